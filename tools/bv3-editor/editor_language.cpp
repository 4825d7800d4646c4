#include "editor_language.h"

#include "editor_settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace bv3::editor {

namespace {

const QString languageKey = QStringLiteral("language");

QLocale localeFor(const QString& language) {
    return language.isEmpty() ? QLocale::system() : QLocale(language);
}

std::unique_ptr<QTranslator> loadEditorTranslation(const QLocale& locale, const QStringList& folders) {
    for (const QString& folder : folders) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(locale, QStringLiteral("bv3-editor"), QStringLiteral("_"), folder)) {
            return translator;
        }
    }
    return nullptr;
}

}  // namespace

const QList<EditorLanguage>& editorLanguages() {
    static const QList<EditorLanguage> languages = {
        {QStringLiteral("en"), QStringLiteral("English")},  {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")}, {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("es"), QStringLiteral("Español")},  {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
    };
    return languages;
}

QStringList translationFolders() {
    return {QDir(QCoreApplication::applicationDirPath())
                .absoluteFilePath(QStringLiteral("../share/bv3-editor/translations"))};
}

QString localStamp(const std::string& stamp) {
    const QString text = QString::fromStdString(stamp);
    const QDateTime when = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return when.isValid() ? QLocale().toString(when, QLocale::ShortFormat) : text;
}

QString chosenLanguage(const EditorSettings& settings) {
    const QString code = QString::fromUtf8(settings.value(languageKey));
    for (const EditorLanguage& language : editorLanguages()) {
        if (language.code == code) {
            return code;
        }
    }
    return {};  // nothing chosen, or a language this editor no longer has
}

void setChosenLanguage(EditorSettings& settings, const QString& code) {
    settings.setValue(languageKey, code.toUtf8());
}

EditorTranslations::EditorTranslations(const QString& language, const QStringList& folders)
    : previousLocale_(QLocale()) {
    const QLocale locale = localeFor(language);
    if (!language.isEmpty()) {
        // Dates and numbers the editor shows follow the chosen language too.
        QLocale::setDefault(locale);
    }
    editor_ = loadEditorTranslation(locale, folders);
    if (editor_ == nullptr) {
        // A language the editor does not speak: the texts as written, with their plural forms.
        editor_ = loadEditorTranslation(QLocale(QLocale::English), folders);
    }
    if (editor_ == nullptr) {
        return;
    }
    file_ = editor_->filePath();
    QCoreApplication::installTranslator(editor_.get());
    if (editor_->language().startsWith(QLatin1String("en"))) {
        return;  // Qt's own dialogs stay English too, so the two never mix
    }
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* name : {"qtbase", "qt"}) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(locale, QString::fromLatin1(name), QStringLiteral("_"), qtFolder)) {
            QCoreApplication::installTranslator(translator.get());
            qt_.push_back(std::move(translator));
            break;  // qt_xx is a catalogue that includes qtbase_xx; one of them is enough
        }
    }
}

QString EditorTranslations::language() const {
    return editor_ != nullptr ? editor_->language() : QStringLiteral("en");
}

EditorTranslations::~EditorTranslations() {
    for (const auto& translator : qt_) {
        QCoreApplication::removeTranslator(translator.get());
    }
    if (editor_ != nullptr) {
        QCoreApplication::removeTranslator(editor_.get());
    }
    QLocale::setDefault(previousLocale_);
}

}  // namespace bv3::editor
