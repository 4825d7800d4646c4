#pragma once
// View > Language: the person's choice of the editor's language, or "as the system". The
// choice is remembered and takes effect at the next start, as the menu says.

class QMenu;
class QWidget;

namespace bv3::editor {

class EditorSettings;

// Adds the Language submenu to menu; its actions are owned by the menu.
QMenu* addLanguageMenu(QMenu* menu, EditorSettings& settings, QWidget* window);

}  // namespace bv3::editor
