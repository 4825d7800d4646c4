// The editor for the keyboard and for screen readers: every control of the main window and of
// each dialog it opens has a name a screen reader can say and can be reached by Tab; every
// dialog goes away by Escape; the rows' context menu opens by the keys people use for it; the
// text size follows the keys, reaches the tables' rows and is remembered.
#include "editor_test_support.h"

#include "backups_dialog.h"
#include "diff_dialog.h"
#include "send_preview_dialog.h"
#include "text_size.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>

namespace bv3::editor::testing {
namespace {

bool interactive(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

// A part of a control (a combo box's line, a table's corner button, a tab bar's scroll
// arrows): the control it belongs to is what is named and focused.
bool partOfAnother(const QWidget* w, const QWidget* root) {
    for (const QWidget* p = w->parentWidget(); p != nullptr && p != root; p = p->parentWidget()) {
        if (interactive(p)) {
            return true;
        }
    }
    return false;
}

QString describe(const QWidget* w) {
    QStringList path;
    for (const QWidget* p = w; p != nullptr; p = p->parentWidget()) {
        path.prepend(QStringLiteral("%1(%2)").arg(QString::fromLatin1(p->metaObject()->className()), p->objectName()));
    }
    return path.join(QStringLiteral(" > "));
}

// What a screen reader or a keyboard user would miss in root, as it shows now.
QStringList accessFaults(QWidget* root) {
    QStringList faults;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!interactive(w) || !w->isVisibleTo(root) || partOfAnother(w, root) ||
            w->objectName().startsWith(QLatin1String("qt_"))) {
            continue;
        }
        // A tool bar's buttons stand for the menus' actions, which are the keyboard's way.
        const auto* tool = qobject_cast<QToolButton*>(w);
        if (tool != nullptr && tool->defaultAction() != nullptr && qobject_cast<QToolBar*>(w->parentWidget())) {
            continue;
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
        const QString name =
            accessible != nullptr ? accessible->text(QAccessible::Name).remove('&').trimmed() : QString();
        if (name.isEmpty()) {
            faults << QStringLiteral("no accessible name: ") + describe(w);
        }
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) {
            faults << QStringLiteral("not reachable by Tab: ") + describe(w);
        }
    }
    return faults;
}

// Runs check on the next modal dialog, then sends Escape to the control that has the focus,
// as a person would; a dialog that stays open is a fault and is closed.
class NextDialog {
public:
    explicit NextDialog(std::function<void(QWidget*)> check) : check_(std::move(check)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    bool seen() const { return seen_; }
    bool dismissedByEscape() const { return dismissed_; }

private:
    void poll() {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        timer_.stop();
        seen_ = true;
        check_(dialog);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr && dialog->isAncestorOf(focus) ? focus : dialog, Qt::Key_Escape);
        dismissed_ = !dialog->isVisible();
        if (!dismissed_) {
            dialog->close();
        }
    }

    std::function<void(QWidget*)> check_;
    QTimer timer_;
    bool seen_ = false;
    bool dismissed_ = false;
};

class EditorAccess : public EditorWindowTest {
protected:
    // Opens a dialog through open, checks it and dismisses it by Escape.
    void checkDialog(const char* what, const std::function<void()>& open) {
        QStringList faults;
        NextDialog next([&](QWidget* dialog) { faults = accessFaults(dialog); });
        open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return next.seen(); }, 5000)) << what << ": no dialog opened";
        EXPECT_TRUE(faults.isEmpty()) << what << ":\n" << faults.join('\n').toStdString();
        EXPECT_TRUE(next.dismissedByEscape()) << what << ": Escape did not close it";
    }
};

TEST_F(EditorAccess, EveryControlOfEveryTabHasANameAndTakesTheFocus) {
    openSample();
    auto* tabs = window_->findChild<QTabWidget*>(QStringLiteral("tabs"));
    ASSERT_NE(tabs, nullptr);
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        const QStringList faults = accessFaults(window_.get());
        EXPECT_TRUE(faults.isEmpty()) << "tab " << tabs->tabText(i).toStdString() << ":\n"
                                      << faults.join('\n').toStdString();
    }
}

TEST_F(EditorAccess, EveryDialogHasNamedControlsAndClosesByEscape) {
    openSample();
    DialogPrompts prompts(window_.get());
    checkDialog("settings", [&] { window_->action(QStringLiteral("settings"))->trigger(); });
    checkDialog("model and variant of a list",
                [&] { prompts.askListKind(QStringLiteral("channels.qnf"), ImageKind{}); });
    checkDialog("model and variant of an image",
                [&] { prompts.askImageKind(QStringLiteral("upload.raw"), ImageKind{}); });
    checkDialog("reorder", [&] { prompts.askReorder(QStringLiteral("reference.qnf"), ReorderChoice{}); });
    checkDialog("text", [&] { prompts.askText(QStringLiteral("Add provider"), QStringLiteral("Name:"), QString()); });
    checkDialog("choice", [&] {
        prompts.askChoice(QStringLiteral("Set provider"), QStringLiteral("Provider:"),
                          {QStringLiteral("a"), QStringLiteral("b")}, 0);
    });
    checkDialog("unsaved changes", [&] { prompts.askUnsavedChanges(QStringLiteral("channels.qnf")); });
    checkDialog("send preview", [&] {
        SendPreviewDialog dialog(QStringLiteral("3 services change"), QStringLiteral("+ Das Erste\n- ZDF"),
                                 window_.get());
        dialog.exec();
    });
    checkDialog("comparison", [&] {
        DiffDialog dialog(QStringLiteral("Compare"), QStringLiteral("2 differences"), QStringLiteral("+ a\n- b"),
                          window_.get());
        dialog.exec();
    });
}

// The rows' context menu by each of its keys, with the row actions in it.
TEST_F(EditorAccess, TheRowMenuOpensByKeyWithTheRowActions) {
    openSample();
    window_->showTab(EditorTab::Video);
    window_->selectServices(ServiceKind::Video, {1});
    QTableView* view = window_->serviceView(ServiceKind::Video);
    view->setFocus();
    const QKeyCombination keys[] = {QKeyCombination(Qt::Key_Menu), QKeyCombination(Qt::SHIFT, Qt::Key_F10)};
    for (const QKeyCombination key : keys) {
        QStringList shown;
        bool opened = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            poll.stop();
            opened = true;
            for (QAction* a : menu->actions()) {
                if (!a->isSeparator() && a->isEnabled()) {
                    shown << (a->objectName().isEmpty() && a->menu() ? a->menu()->objectName() : a->objectName());
                }
            }
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        poll.start();
        // The closed menu may leave no window active, and a window's keys need an active one.
        QApplication::setActiveWindow(window_.get());
        view->setFocus();
        QTest::keyClick(view, key.key(), key.keyboardModifiers());
        ASSERT_TRUE(QTest::qWaitFor([&] { return opened; }, 5000)) << QKeySequence(key).toString().toStdString();
        for (const char* name : {"rename", "delete", "moveUp", "moveDown", "setProvider", "setTs", "selectDuplicates",
                                 "addToFavouritesMenu"}) {
            EXPECT_TRUE(shown.contains(QLatin1String(name)))
                << name << " missing from " << shown.join(',').toStdString();
        }
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

TEST_F(EditorAccess, AddToFavouritesFromTheRowMenuAppendsTheSelectedServices) {
    openSample();
    window_->showTab(EditorTab::Video);
    window_->selectServices(ServiceKind::Video, {0, 1});
    QApplication::setActiveWindow(window_.get());
    window_->serviceView(ServiceKind::Video)->setFocus();
    const auto before = doc().database().favCount[0][2];
    bool added = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (shown == nullptr) {
            return;
        }
        poll.stop();
        // The menu and its actions last as long as it is open.
        if (QAction* add = shown->findChild<QAction*>(QStringLiteral("addToFavourites3"))) {
            add->trigger();
            added = true;
        }
        shown->close();
    });
    poll.start();
    QTest::keyClick(window_->serviceView(ServiceKind::Video), Qt::Key_Menu);
    ASSERT_TRUE(QTest::qWaitFor([&] { return added; }, 5000));
    EXPECT_EQ(doc().database().favCount[0][2], before + 2);
}

TEST_F(EditorAccess, TheTextSizeFollowsTheKeysReachesTheRowsAndIsRemembered) {
    openSample();
    const QFont normal = QApplication::font();
    QTableView* view = window_->serviceView(ServiceKind::Video);
    const int providerWidth = view->columnWidth(ServiceTableModel::Provider);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);  // beyond the largest: stays there
    const QFont largest = QApplication::font();
    EXPECT_NEAR(largest.pointSizeF(), normal.pointSizeF() * textScale(TextSize::Largest), 0.5);
    EXPECT_GE(view->verticalHeader()->defaultSectionSize(), QFontMetrics(largest).height());
    EXPECT_GT(view->columnWidth(ServiceTableModel::Provider), providerWidth) << "the columns grow with the text";
    EXPECT_EQ(window_->settings().value(QStringLiteral("textSize")), QByteArray("largest"));

    // A new window starts at the remembered size; Ctrl+0 goes back to the desktop's own.
    script_->unsaved.assign(2, UnsavedChoice::Discard);
    window_.reset();
    EXPECT_EQ(QApplication::font().pointSizeF(), normal.pointSizeF());
    window_ = std::make_unique<MainWindow>(std::make_unique<ScriptedPrompts>(script_));
    window_->show();
    EXPECT_NEAR(QApplication::font().pointSizeF(), largest.pointSizeF(), 0.01);
    QApplication::setActiveWindow(window_.get());
    window_->serviceView(ServiceKind::Video)->setFocus();
    QTest::keyClick(window_->serviceView(ServiceKind::Video), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(QApplication::font().pointSizeF(), normal.pointSizeF());
}

double luminance(const QColor& c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Under a dark palette every service cell, tinted by a finding or not, keeps its text readable
// (the contrast ratio readers need for normal text).
TEST_F(EditorAccess, EveryServiceCellIsReadableOnADarkPalette) {
    const QPalette before = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(50, 50, 50));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    std::string text = sampleText();
    const auto at = text.find("Polaris Weather");
    text.replace(at, 15, "Polaris Weather and Traffic Channel");  // longer than the receiver keeps: a finding
    writeText(file("long.qnf"), text);
    ASSERT_TRUE(window_->openFile(path("long.qnf")));
    const ServiceTableModel* model = window_->serviceModel(ServiceKind::Video);
    int tinted = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QVariant background = index.data(Qt::BackgroundRole);
            const QVariant foreground = index.data(Qt::ForegroundRole);
            const QColor base = background.isValid() ? background.value<QColor>() : dark.color(QPalette::Base);
            const QColor text = foreground.isValid() ? foreground.value<QColor>() : dark.color(QPalette::Text);
            tinted += background.isValid() ? 1 : 0;
            ASSERT_GE(contrast(base, text), 4.5) << "row " << row << ", column " << column;
        }
    }
    EXPECT_GT(tinted, 0) << "no row was tinted: the check proved nothing";
    QApplication::setPalette(before);
}

}  // namespace
}  // namespace bv3::editor::testing
