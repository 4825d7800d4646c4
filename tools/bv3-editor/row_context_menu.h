#pragma once
// A table's context menu, offered the ways people ask for one: a right click on a row, the
// Menu key, and Shift+F10. By key the menu opens at the current row, so it stays beside what
// it acts on and the keyboard never needs the mouse.

#include <functional>

class QAbstractItemView;
class QMenu;

namespace bv3::editor {

// fill puts the row actions into the menu as they stand at that moment; an empty menu is not
// shown.
void attachRowMenu(QAbstractItemView* view, std::function<void(QMenu&)> fill);

}  // namespace bv3::editor
