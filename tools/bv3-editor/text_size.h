#pragma once
// View > Text size: the editor's text at one of four sizes (smaller, normal, larger, largest),
// by menu or by the keys other desktop programs use (Ctrl+Plus, Ctrl+Minus, Ctrl+0). The size
// scales the application's font, so the tables, the findings and every dialog the editor opens
// follow it; table rows are made as tall as the text. The choice is remembered.

#include <QFont>
#include <QObject>

class QMenu;
class QWidget;

namespace bv3::editor {

class EditorSettings;

enum class TextSize { Smaller, Normal, Larger, Largest };

// The factor a size scales the desktop's own font by.
double textScale(TextSize size);

class TextSizeControl final : public QObject {
    Q_OBJECT
public:
    // Applies the remembered size at once.
    TextSizeControl(EditorSettings& settings, QWidget* window);
    ~TextSizeControl() override;

    // Adds View > Text size with its four sizes and the zoom keys.
    QMenu* addMenu(QMenu* view);

    TextSize size() const { return size_; }
    void setSize(TextSize size);
    void larger();
    void smaller();

    // The row height of a table whose text has the given font.
    static int rowHeight(const QFont& font);
    // Makes every table's rows as tall as their text is now.
    static void fitRows();

private:
    // Scales the window's tables' column widths by factor.
    void widenColumns(double factor);

    EditorSettings& settings_;
    QWidget* window_;
    QFont baseFont_;  // the desktop's own font, which the sizes scale
    TextSize size_ = TextSize::Normal;
    QMenu* menu_ = nullptr;
};

// The fixed-width font of the previews, at the editor's text size.
QFont editorFixedFont();

}  // namespace bv3::editor
