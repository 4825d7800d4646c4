#pragma once
// The language of the editor's own texts: the translations shipped beside the program (and
// Qt's own, for its standard dialogs), chosen by the person or following the system.
// The library's dialogs, the command line and the files stay in English whatever is chosen:
// hosts and the receiver's files rely on those texts exactly.

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class QTranslator;

namespace bv3::editor {

class EditorSettings;

struct EditorLanguage {
    QString code;        // "de", as in bv3-editor_de.qm; "en" for the texts as written
    QString nativeName;  // "Deutsch": how its speakers find it in a list
};

// The languages the editor speaks, English first.
const QList<EditorLanguage>& editorLanguages();

// Where translations are looked for: below the program (bin/../share/bv3-editor/translations,
// the same in the build tree and when installed).
QStringList translationFolders();

// A local time stamp as the editing core writes it ("2026-12-11 03:45:12") the way the editor's
// language writes a date and time; a stamp of another form is shown as it is.
QString localStamp(const std::string& stamp);

// The language the person chose in View > Language; empty means "as the system".
QString chosenLanguage(const EditorSettings& settings);
void setChosenLanguage(EditorSettings& settings, const QString& code);

// Installs the editor's translation and Qt's own into the application for as long as it lives.
// An empty language follows the system (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads
// them); a language without a translation leaves the texts as written. English has a small
// translation of its own: the plural forms of the counts ("1 error", "2 errors").
class EditorTranslations {
public:
    explicit EditorTranslations(const QString& language, const QStringList& folders = translationFolders());
    ~EditorTranslations();
    EditorTranslations(const EditorTranslations&) = delete;
    EditorTranslations& operator=(const EditorTranslations&) = delete;

    // The language the editor's texts are shown in ("de", "en"...).
    QString language() const;
    // The file the editor's texts came from; empty when none.
    QString file() const { return file_; }
    const QTranslator* editorTranslator() const { return editor_.get(); }

private:
    std::unique_ptr<QTranslator> editor_;
    std::vector<std::unique_ptr<QTranslator>> qt_;
    QString file_;
    QLocale previousLocale_;
};

}  // namespace bv3::editor
