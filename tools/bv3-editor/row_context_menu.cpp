#include "row_context_menu.h"

#include <QAbstractItemView>
#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace bv3::editor {

void attachRowMenu(QAbstractItemView* view, std::function<void(QMenu&)> fill) {
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position is in the viewport's coordinates, as the view reports a context menu's.
    const auto show = [view, fill = std::move(fill)](const QPoint& position) {
        QMenu menu(view);
        menu.setObjectName(QStringLiteral("rowMenu"));
        menu.setToolTipsVisible(true);
        fill(menu);
        if (!menu.isEmpty()) {
            menu.exec(view->viewport()->mapToGlobal(position));
        }
    };
    QObject::connect(view, &QWidget::customContextMenuRequested, view, show);
    auto* byKey = new QAction(view);
    byKey->setObjectName(QStringLiteral("rowMenuKey"));
    byKey->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    byKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    view->addAction(byKey);
    QObject::connect(byKey, &QAction::triggered, view, [view, show] {
        const QRect row = view->visualRect(view->currentIndex());
        show(row.isValid() ? row.center() : QPoint(0, 0));
    });
}

}  // namespace bv3::editor
