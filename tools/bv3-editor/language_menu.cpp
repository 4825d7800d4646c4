#include "language_menu.h"

#include "editor_language.h"
#include "editor_settings.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>

namespace bv3::editor {

QMenu* addLanguageMenu(QMenu* menu, EditorSettings& settings, QWidget* window) {
    QMenu* languages = menu->addMenu(QCoreApplication::translate("LanguageMenu", "&Language (at the next start)"));
    languages->setObjectName(QStringLiteral("languageMenu"));
    languages->setToolTipsVisible(true);
    auto* group = new QActionGroup(languages);
    group->setExclusive(true);
    const QString chosen = chosenLanguage(settings);
    const auto add = [&](const QString& code, const QString& text) {
        QAction* a = languages->addAction(text);
        a->setObjectName(QStringLiteral("language_") + (code.isEmpty() ? QStringLiteral("system") : code));
        a->setCheckable(true);
        a->setChecked(code == chosen);
        a->setToolTip(
            QCoreApplication::translate("LanguageMenu", "The editor speaks this language from its next start"));
        group->addAction(a);
        QObject::connect(a, &QAction::triggered, languages, [&settings, window, code] {
            setChosenLanguage(settings, code);
            if (auto* main = qobject_cast<QMainWindow*>(window)) {
                main->statusBar()->showMessage(
                    QCoreApplication::translate("LanguageMenu", "The language changes when the editor starts again"));
            }
        });
    };
    add(QString(), QCoreApplication::translate("LanguageMenu", "As the system"));
    languages->addSeparator();
    for (const EditorLanguage& language : editorLanguages()) {
        // Each language by its own name, so that its speakers find it whatever is shown now.
        add(language.code, language.nativeName);
    }
    return languages;
}

}  // namespace bv3::editor
