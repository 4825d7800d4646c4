// The window for the keyboard and for screen readers: each table's rows have a context menu
// with the row actions, and every control has a name a screen reader can say (its tooltip, when
// it says more, is read as the description).
#include "main_window.h"

#include "favourites_view.h"
#include "row_context_menu.h"

#include "channeldb/channel_database.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTableView>

#include <string_view>

namespace bv3::editor {

void MainWindow::setUpKeyboardAndAccess() {
    for (ServiceKind kind : {ServiceKind::Video, ServiceKind::Audio}) {
        attachRowMenu(serviceView(kind), [this, kind](QMenu& menu) { fillServiceMenu(menu, kind); });
    }
    const std::pair<QTableView*, const char*> recordTables[] = {
        {findChild<QTableView*>(QStringLiteral("providerTable")), "deleteProvider"},
        {findChild<QTableView*>(QStringLiteral("networkTable")), "deleteNetwork"},
        {findChild<QTableView*>(QStringLiteral("tsTable")), nullptr},
        {findChild<QTableView*>(QStringLiteral("antennaTable")), nullptr},
    };
    for (const auto& [view, remove] : recordTables) {
        attachRowMenu(view, [this, remove = remove](QMenu& menu) {
            menu.addAction(action("rename"));
            if (remove != nullptr) {
                menu.addAction(action(remove));
            }
            if (remove != nullptr && std::string_view(remove) == "deleteProvider") {
                menu.addAction(action("addProvider"));
            }
        });
    }

    // The names a screen reader says for the controls that have no label of their own.
    for (int i = 0; i < tabs_->count(); ++i) {
        if (auto* view = qobject_cast<QTableView*>(tabs_->widget(i))) {
            view->setAccessibleName(tabs_->tabText(i).remove('&'));
            view->setAccessibleDescription(tabs_->tabToolTip(i));
        }
    }
    tabs_->tabBar()->setAccessibleName(tr("Parts of the list"));
    favourites_->table()->setAccessibleName(tr("Entries of the favourite list"));
    findings_->tree()->setAccessibleName(tr("Findings"));
    filter_->setAccessibleName(tr("Find"));
    counts_->setAccessibleName(tr("Counts and findings"));
    // Status messages go to the status bar; each one is also raised as an alert, so that a
    // screen reader says it (a send ended, a check found something) wherever the focus is.
    statusBar()->setAccessibleName(tr("Status"));
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& text) {
        if (!text.isEmpty()) {
            statusBar()->setAccessibleDescription(text);
            QAccessibleEvent alert(statusBar(), QAccessible::Alert);
            QAccessible::updateAccessibility(&alert);
        }
    });
}

void MainWindow::fillServiceMenu(QMenu& menu, ServiceKind kind) {
    for (const char* name : {"rename", "cut", "paste", "delete"}) {
        menu.addAction(action(name));
    }
    menu.addSeparator();
    for (const char* name : {"moveUp", "moveDown", "moveTop", "moveBottom"}) {
        menu.addAction(action(name));
    }
    menu.addSeparator();
    QMenu* favourites = menu.addMenu(tr("Add to &favourites"));
    favourites->setObjectName(QStringLiteral("addToFavouritesMenu"));
    const int group = kind == ServiceKind::Video ? 0 : 1;
    for (int list = 0; list < static_cast<int>(channeldb::favouriteListsPerGroup); ++list) {
        QAction* add = favourites->addAction(tr("Favourite list &%1").arg(list + 1));
        add->setObjectName(QStringLiteral("addToFavourites%1").arg(list + 1));
        connect(add, &QAction::triggered, this, [this, group, list] {
            if (controller_.hasDocument()) {
                const auto& db = controller_.document().database();
                addFavourites(group, list,
                              db.favCount[static_cast<std::size_t>(group)][static_cast<std::size_t>(list)]);
            }
        });
    }
    favourites->setEnabled(!selectedServiceRows().empty());
    menu.addAction(action("setProvider"));
    menu.addAction(action("setTs"));
    menu.addSeparator();
    menu.addAction(action("selectDuplicates"));
}

}  // namespace bv3::editor
