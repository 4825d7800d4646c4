// The editor's test programs: one QApplication for all their windows.
#include "editor_language.h"

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    // The windows never need a display; the test listing runs without CTest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // The texts as written, with their counts in the right number, as the editor shows them in
    // English; the build tree's translations, whatever the test program's own folder.
    const bv3::editor::EditorTranslations english(QStringLiteral("en"),
                                                  {QStringLiteral(BV3_BINARY_DIR "/share/bv3-editor/translations")});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
