// The editor in each language it ships: every menu of the main window in that language, and
// the core's field words handed to the translators.
#include "editor_language.h"
#include "field_texts.h"
#include "main_window.h"
#include "user_prompts.h"

#include "edit/record_fields.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include <cstdlib>
#include <memory>

namespace bv3::editor {
namespace {

const QString builtTranslations = QStringLiteral(BV3_BINARY_DIR "/share/bv3-editor/translations");

class EditorLanguages : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("BV3-test"));
        QCoreApplication::setApplicationName(QStringLiteral("bv3-editor-languages"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch_.filePath("settings"));
        ::setenv("XDG_DATA_HOME", qPrintable(scratch_.filePath("data")), 1);
        ::setenv("XDG_STATE_HOME", qPrintable(scratch_.filePath("state")), 1);
    }

    static QStringList menuTitles(const MainWindow& window) {
        QStringList titles;
        for (const QAction* menu : window.menuBar()->actions()) {
            titles << menu->text();
        }
        return titles;
    }

    QTemporaryDir scratch_;
};

TEST_P(EditorLanguages, EveryMenuTitleIsTranslated) {
    const QStringList english = menuTitles(MainWindow());
    ASSERT_FALSE(english.isEmpty());

    const EditorTranslations translations(QString::fromLatin1(GetParam()), {builtTranslations});
    ASSERT_EQ(translations.language(), QString::fromLatin1(GetParam())) << qPrintable(translations.file());
    const QStringList shown = menuTitles(MainWindow());
    ASSERT_EQ(shown.size(), english.size());
    for (qsizetype i = 0; i < english.size(); ++i) {
        // The translation itself, not a comparison with English: "File" is Italian too.
        const QString expected =
            translations.editorTranslator()->translate("bv3::editor::MainWindow", english[i].toUtf8().constData());
        EXPECT_FALSE(expected.isEmpty()) << GetParam() << ": the menu \"" << qPrintable(english[i])
                                         << "\" has no translation";
        EXPECT_EQ(shown[i], expected) << GetParam();
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EditorLanguages, ::testing::Values("de", "fr", "it", "es", "pl", "tr"));

TEST(EditorLanguageChoice, AnUnknownLanguageShowsTheTextsAsWrittenWithTheirPlurals) {
    const EditorTranslations translations(QStringLiteral("xx"), {builtTranslations});
    EXPECT_EQ(translations.language(), QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate("bv3::editor::FindingsDock", "%n error(s)", nullptr, 1),
              QStringLiteral("1 error"));
    EXPECT_EQ(QCoreApplication::translate("bv3::editor::FindingsDock", "%n error(s)", nullptr, 3),
              QStringLiteral("3 errors"));
}

TEST(EditorFieldTexts, EveryFieldTitleAndMeaningIsOfferedToTranslators) {
    using edit::RecordType;
    for (RecordType type : {RecordType::Service, RecordType::TransportStream, RecordType::Antenna, RecordType::Provider,
                            RecordType::Network}) {
        for (const edit::RecordField& field : edit::recordFields(type)) {
            EXPECT_TRUE(fieldTextKnown(field.title)) << field.id << ": \"" << field.title << "\"";
            EXPECT_TRUE(fieldTextKnown(field.meaning)) << field.id << ": \"" << field.meaning << "\"";
        }
    }
}

}  // namespace
}  // namespace bv3::editor
