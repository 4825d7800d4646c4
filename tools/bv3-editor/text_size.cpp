#include "text_size.h"

#include "editor_settings.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenu>
#include <QTableView>

#include <array>

namespace bv3::editor {

namespace {

const QString sizeKey = QStringLiteral("textSize");

struct SizeEntry {
    TextSize size;
    const char* name;  // the settings' word and the action's object name
    const char* text;
    double scale;
};

// The texts are marked here and translated where the menu is made.
const std::array<SizeEntry, 4> sizes = {{
    {TextSize::Smaller, "smaller", QT_TRANSLATE_NOOP("TextSize", "&Smaller"), 0.85},
    {TextSize::Normal, "normal", QT_TRANSLATE_NOOP("TextSize", "&Normal"), 1.0},
    {TextSize::Larger, "larger", QT_TRANSLATE_NOOP("TextSize", "&Larger"), 1.25},
    {TextSize::Largest, "largest", QT_TRANSLATE_NOOP("TextSize", "L&argest"), 1.6},
}};

const SizeEntry& entryOf(TextSize size) {
    return sizes[static_cast<std::size_t>(size)];
}

// The desktop font's size in points, whether it was given in points or in pixels.
QFont scaled(const QFont& base, double scale) {
    QFont font = base;
    if (base.pointSizeF() > 0) {
        font.setPointSizeF(base.pointSizeF() * scale);
    } else {
        font.setPixelSize(qRound(base.pixelSize() * scale));
    }
    return font;
}

}  // namespace

double textScale(TextSize size) {
    return entryOf(size).scale;
}

TextSizeControl::TextSizeControl(EditorSettings& settings, QWidget* window)
    : QObject(window), settings_(settings), window_(window), baseFont_(QApplication::font()) {
    const QByteArray stored = settings_.value(sizeKey);
    for (const SizeEntry& entry : sizes) {
        if (stored == entry.name) {
            size_ = entry.size;
        }
    }
    if (size_ != TextSize::Normal) {
        QApplication::setFont(scaled(baseFont_, textScale(size_)));
        fitRows();
        widenColumns(textScale(size_));
    }
}

TextSizeControl::~TextSizeControl() {
    // The application outlives the window (the tests open many): it gets its own font back.
    if (size_ != TextSize::Normal) {
        QApplication::setFont(baseFont_);
    }
}

QMenu* TextSizeControl::addMenu(QMenu* view) {
    menu_ = view->addMenu(tr("&Text size"));
    menu_->setObjectName(QStringLiteral("textSizeMenu"));
    auto* group = new QActionGroup(menu_);
    group->setExclusive(true);
    for (const SizeEntry& entry : sizes) {
        QAction* a = menu_->addAction(QCoreApplication::translate("TextSize", entry.text));
        a->setObjectName(QStringLiteral("textSize_") + QLatin1String(entry.name));
        a->setCheckable(true);
        a->setChecked(entry.size == size_);
        group->addAction(a);
        const TextSize size = entry.size;
        connect(a, &QAction::triggered, this, [this, size] { setSize(size); });
    }
    menu_->addSeparator();
    QAction* larger = menu_->addAction(tr("&Bigger text"));
    larger->setObjectName(QStringLiteral("textLarger"));
    // Ctrl+= too: on many keyboards Plus is Shift and Equals.
    larger->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(larger, &QAction::triggered, this, &TextSizeControl::larger);
    QAction* smaller = menu_->addAction(tr("S&maller text"));
    smaller->setObjectName(QStringLiteral("textSmaller"));
    smaller->setShortcut(QKeySequence::ZoomOut);
    connect(smaller, &QAction::triggered, this, &TextSizeControl::smaller);
    QAction* reset = menu_->addAction(tr("N&ormal text"));
    reset->setObjectName(QStringLiteral("textNormal"));
    reset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(reset, &QAction::triggered, this, [this] { setSize(TextSize::Normal); });
    for (QAction* a : {larger, smaller, reset}) {
        a->setShortcutContext(Qt::WindowShortcut);
        window_->addAction(a);
    }
    return menu_;
}

void TextSizeControl::setSize(TextSize size) {
    const double factor = textScale(size) / textScale(size_);
    size_ = size;
    settings_.setValue(sizeKey, entryOf(size).name);
    QApplication::setFont(scaled(baseFont_, textScale(size)));
    fitRows();
    widenColumns(factor);
    if (menu_ != nullptr) {
        for (QAction* a : menu_->actions()) {
            if (a->objectName() == QStringLiteral("textSize_") + QLatin1String(entryOf(size).name)) {
                a->setChecked(true);
            }
        }
    }
}

void TextSizeControl::larger() {
    if (size_ != TextSize::Largest) {
        setSize(static_cast<TextSize>(static_cast<int>(size_) + 1));
    }
}

void TextSizeControl::smaller() {
    if (size_ != TextSize::Smaller) {
        setSize(static_cast<TextSize>(static_cast<int>(size_) - 1));
    }
}

int TextSizeControl::rowHeight(const QFont& font) {
    return QFontMetrics(font).height() + 6;
}

void TextSizeControl::fitRows() {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* table = qobject_cast<QTableView*>(widget)) {
            table->verticalHeader()->setDefaultSectionSize(rowHeight(QApplication::font(table)));
        }
    }
}

void TextSizeControl::widenColumns(double factor) {
    // The columns were given widths for the text as it was: they grow and shrink with it, so
    // that a larger text is not cut off in its column.
    for (QTableView* table : window_->findChildren<QTableView*>()) {
        QHeaderView* header = table->horizontalHeader();
        for (int section = 0; section < header->count(); ++section) {
            if (!header->isSectionHidden(section) && header->sectionResizeMode(section) == QHeaderView::Interactive) {
                header->resizeSection(section, qRound(header->sectionSize(section) * factor));
            }
        }
    }
}

QFont editorFixedFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QFont base = QApplication::font();
    if (base.pointSizeF() > 0) {
        font.setPointSizeF(base.pointSizeF());
    } else if (base.pixelSize() > 0) {
        font.setPixelSize(base.pixelSize());
    }
    return font;
}

}  // namespace bv3::editor
