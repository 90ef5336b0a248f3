/*
 * Tests the tray icon's click handling and menu against a harness whose callbacks drive a plain
 * QWidget and count exits and "no keyboard" notices. Clicks toggle the window, a Trigger followed
 * by a DoubleClick is handled as a single show, and without a keyboard a click only notifies. The
 * menu is rebuilt when aboutToShow fires, so it shows a "N to send" item only when the pending
 * count is non-zero. Follow ties that rebuild to the window hiding, so a menu exported over D-Bus
 * stays current without being opened.
 */
#include "ui/main/TrayIcon.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace hx {
namespace {

using Reason = QSystemTrayIcon::ActivationReason;

// The tray's actions on a plain window, counting what the window could not show.
struct TrayHarness {
    // The callbacks are, in order: keyboard present, window visible, show, hide, exit, notice, and
    // pending count. `tray` is declared last, so every member these lambdas capture is already
    // built when it is constructed.
    TrayHarness()
        : tray({[this] { return keyboard; }, [this] { return window.isVisible(); },
                [this] { window.show(); }, [this] { window.hide(); }, [this] { ++exits; },
                [this] { ++notices; }, [this] { return pending; }}) {}

    // Emitting aboutToShow lets the tray rebuild its items as a real opening of the menu would;
    // only visible, non-separator entries are listed.
    QStringList VisibleItems() {
        emit tray.menu()->aboutToShow();
        QStringList items;
        for (QAction* a : tray.menu()->actions())
            if (a->isVisible() && !a->isSeparator())
                items << a->text();
        return items;
    }
    // Returns the first action with exactly this text, or nullptr when none has it.
    QAction* Item(const QString& text) {
        for (QAction* a : tray.menu()->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }

    bool keyboard = true;
    std::size_t pending = 0;
    int notices = 0;
    int exits = 0;
    QWidget window;
    TrayIcon tray;
};

TEST(TrayIcon, ClicksShowAndHideTheWindowAndADoubleClickKeepsItShown) {
    // The interval a double click must come in; the test lets it pass instead of waiting.
    QApplication::setDoubleClickInterval(1);
    struct Case {
        const char* name;
        bool keyboard, shownBefore;
        std::vector<Reason> reasons;
        bool shownAfter;
        int notices;
    };
    const Case cases[] = {
        {"a click shows a hidden window", true, false, {Reason::Trigger}, true, 0},
        {"a click hides a shown window", true, true, {Reason::Trigger}, false, 0},
        {"an XEmbed double click on a shown window changes nothing",
         true,
         true,
         {Reason::Trigger, Reason::DoubleClick},
         true,
         0},
        {"an XEmbed double click on a hidden window shows it",
         true,
         false,
         {Reason::Trigger, Reason::DoubleClick},
         true,
         0},
        {"a double click alone shows it", true, false, {Reason::DoubleClick}, true, 0},
        {"no keyboard: a click says so once, also when it is a double click",
         false,
         false,
         {Reason::Trigger, Reason::DoubleClick},
         false,
         1},
        {"a middle click does nothing", true, false, {Reason::MiddleClick}, false, 0},
    };
    for (const Case& c : cases) {
        TrayHarness h;
        h.keyboard = c.keyboard;
        h.window.setVisible(c.shownBefore);
        // The reasons arrive back to back, the way a platform reports a double click as a Trigger
        // followed by a DoubleClick.
        for (Reason r : c.reasons)
            h.tray.OnActivated(r);
        // A pending hide happens once the double-click interval is over; then nothing moves.
        EXPECT_TRUE(QTest::qWaitFor([&] { return h.window.isVisible() == c.shownAfter; }, 2000))
            << c.name;
        // Waiting a little longer proves that no delayed hide fires after the expected state was
        // reached.
        QTest::qWait(20);
        EXPECT_EQ(h.window.isVisible(), c.shownAfter) << c.name;
        EXPECT_EQ(h.notices, c.notices) << c.name;
    }
    // Restores a normal interval so that later tests see regular double-click timing.
    QApplication::setDoubleClickInterval(400);
}

TEST(TrayIcon, MenuShowsTheWindowCountsWhatSaveWouldSendAndExits) {
    TrayHarness h;
    EXPECT_EQ(h.VisibleItems(), (QStringList{kShowWindowItem, kExitItem}));
    h.pending = 3;
    // With 3 pending, the menu gains a "3 to send" entry between its two fixed items.
    EXPECT_EQ(h.VisibleItems(), (QStringList{kShowWindowItem, "3 to send", kExitItem}));

    h.Item("3 to send")->trigger();
    EXPECT_TRUE(h.window.isVisible()) << "the pending item opens the window, which lists them";
    h.window.hide();
    h.Item(kShowWindowItem)->trigger();
    EXPECT_TRUE(h.window.isVisible());

    h.keyboard = false;
    h.window.hide();
    h.Item(kShowWindowItem)->trigger();
    // Without a keyboard, the show item leaves the window hidden and sends a notice instead.
    EXPECT_FALSE(h.window.isVisible());
    EXPECT_EQ(h.notices, 1) << "without a keyboard the menu says why, as a click does";

    h.Item(kExitItem)->trigger();
    EXPECT_EQ(h.exits, 1);
}

TEST(TrayIcon, FollowsTheWindowSoAnExportedMenuIsCurrent) {
    // A menu exported over D-Bus is read without being opened here: the count follows the
    // window's hide instead.
    TrayHarness h;
    h.tray.Follow(&h.window);
    h.window.show();
    // Lets the show go through before the hide, so the hide is a real change of visibility.
    QTest::qWait(0);
    h.pending = 2;
    h.window.hide();
    // The entry appears without VisibleItems, which shows that the window's hide alone rebuilt the
    // menu.
    EXPECT_TRUE(QTest::qWaitFor([&] { return h.Item("2 to send") != nullptr; }, 1000));
    EXPECT_TRUE(h.Item("2 to send")->isVisible());
}

} // namespace
} // namespace hx
