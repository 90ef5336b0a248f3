#include "platform/QtKeyHook.h"

#include "platform/WindowMessageEvent.h"
#include "common/WindowMessages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace hx {
namespace {

// What the hook reported: the virtual-key code and lParam.
using Report = HookMessage;
constexpr Report Press(std::uintptr_t vk) {
    return {vk, kHookPressParam};
}
constexpr Report Repeat(std::uintptr_t vk) {
    return {vk, kHookRepeatParam};
}
constexpr Report Release(std::uintptr_t vk) {
    return {vk, kHookReleaseParam};
}

// A top-level window with an edit and a list, that keeps what the hook posts to it.
class Window final : public QWidget {
public:
    Window() {
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        list = new QListWidget(this);
        list->addItems({"one", "two", "three"});
        layout->addWidget(edit);
        layout->addWidget(list);
        resize(200, 200);
    }
    QLineEdit* edit;
    QListWidget* list;
    std::vector<Report> reports;

protected:
    bool event(QEvent* e) override {
        if (static_cast<int>(e->type()) == WM_HOOK_KEY) {
            const auto* m = static_cast<WindowMessageEvent*>(e);
            reports.push_back({static_cast<std::uintptr_t>(m->wParam()), m->lParam()});
            return true;
        }
        return QWidget::event(e);
    }
};

class QtKeyHookTest : public ::testing::Test {
protected:
    void SetUp() override { Activate(window); }
    static void Activate(QWidget& w) {
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // A key as the platform delivers it: to the top-level window first.
    static void Click(QWidget& w, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(w.windowHandle(), key, modifiers);
        QCoreApplication::processEvents();
    }
    void Click(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { Click(window, key, modifiers); }
    // One key event with the time stamp and auto-repeat mark the window system gave it, as an X
    // server's scan code 38 (A) comes.
    void Send(QEvent::Type type, std::uint64_t time, bool autoRepeat = false) {
        QKeyEvent e(type, Qt::Key_A, Qt::NoModifier, 38, 0, 0, QStringLiteral("a"), autoRepeat);
        e.setTimestamp(time);
        QCoreApplication::sendEvent(window.windowHandle(), &e);
    }
    // Lets the release the hook held back go, as its short timer does.
    static void Settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }

    Window window;
    // No hold in tests: a held-back release is settled by the next event loop pass.
    QtKeyHook hook{std::chrono::milliseconds{0}};
};

TEST_F(QtKeyHookTest, RecordingModeReportsEveryKeyAndKeepsItFromTheControls) {
    window.edit->setFocus();
    ASSERT_TRUE(hook.installhook(&window, kHookPressesAndReleases));
    Click(Qt::Key_A);
    Click(Qt::Key_F5);
    Click(Qt::Key_5, Qt::KeypadModifier);
    Settle();
    EXPECT_EQ(window.reports, (std::vector<Report>{Press(0x41), Release(0x41), Press(0x74),
                                                   Release(0x74), Press(0x65), Release(0x65)}));
    EXPECT_EQ(window.edit->text(), "");

    // A list with the focus would move its selection with these.
    window.list->setFocus();
    window.list->setCurrentRow(0);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown, Qt::Key_T})
        Click(key);
    EXPECT_EQ(window.list->currentRow(), 0);

    hook.removehook();
    Click(Qt::Key_Down);
    EXPECT_EQ(window.list->currentRow(), 1);
}

TEST_F(QtKeyHookTest, StrokeModeReportsEachStrokeOnceAndLetsItThrough) {
    window.edit->setFocus();
    ASSERT_TRUE(hook.installhook(&window, kHookStrokes));
    Click(Qt::Key_Return);
    Click(Qt::Key_Enter, Qt::KeypadModifier);
    Click(Qt::Key_B);
    Settle();
    EXPECT_EQ(window.reports, (std::vector<Report>{Press(0x0D), Press(0x6C), Press(0x42)}));
    EXPECT_EQ(window.edit->text(), "b");
}

TEST_F(QtKeyHookTest, OnlyTheInstallingWindowReports) {
    ASSERT_TRUE(hook.installhook(&window, kHookPressesAndReleases));

    // Another window of the program, say a message box, keeps its keys.
    Window other;
    Activate(other);
    other.edit->setFocus();
    Click(other, Qt::Key_X);
    Settle();
    EXPECT_TRUE(window.reports.empty());
    EXPECT_TRUE(other.reports.empty());
    EXPECT_EQ(other.edit->text(), "x");

    // A menu open over the window: the keys that choose its item arrive at the window but are
    // the menu's.
    Activate(window);
    QMenu menu(&window);
    QAction* first = menu.addAction("Insert before");
    QAction* second = menu.addAction("Insert after");
    menu.popup(window.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    menu.setActiveAction(first);
    QTest::keyClick(window.windowHandle(), Qt::Key_Down);
    QCoreApplication::processEvents();
    Settle();
    EXPECT_TRUE(window.reports.empty());
    EXPECT_EQ(menu.activeAction(), second);
    menu.close();

    Click(Qt::Key_C);
    Settle();
    EXPECT_EQ(window.reports, (std::vector<Report>{Press(0x43), Release(0x43)}));
}

TEST_F(QtKeyHookTest, AHeldKeyIsOnePressAndOneReleaseHoweverX11SendsItsRepeats) {
    ASSERT_TRUE(hook.installhook(&window, kHookPressesAndReleases));
    Send(QEvent::KeyPress, 1000);
    // X11 repeats: release and press with one time stamp, unmarked when Qt had not yet read the
    // press; marked when it had.
    for (std::uint64_t t = 1500; t < 1700; t += 40) {
        Send(QEvent::KeyRelease, t);
        Send(QEvent::KeyPress, t);
    }
    Send(QEvent::KeyRelease, 1700, true);
    Send(QEvent::KeyPress, 1700, true);
    Send(QEvent::KeyRelease, 1730);
    Settle();
    std::vector<Report> expected{Press(0x41)};
    expected.insert(expected.end(), 6, Repeat(0x41));
    expected.push_back(Release(0x41));
    EXPECT_EQ(window.reports, expected);

    // Let go and pressed again a few ms later: two strokes.
    window.reports.clear();
    Send(QEvent::KeyPress, 2000);
    Send(QEvent::KeyRelease, 2050);
    Send(QEvent::KeyPress, 2060);
    Send(QEvent::KeyRelease, 2100);
    Settle();
    EXPECT_EQ(window.reports,
              (std::vector<Report>{Press(0x41), Release(0x41), Press(0x41), Release(0x41)}));
}

TEST_F(QtKeyHookTest, NothingIsReportedWithoutAnInstalledHookOrTarget) {
    QObject notAWindow;
    EXPECT_FALSE(hook.installhook(nullptr, kHookStrokes));
    EXPECT_FALSE(hook.installhook(&notAWindow, kHookStrokes));
    EXPECT_FALSE(hook.installhook(&window, 2));
    Click(Qt::Key_A);
    EXPECT_TRUE(window.reports.empty());

    ASSERT_TRUE(hook.installhook(&window, kHookStrokes));
    hook.removehook();
    Click(Qt::Key_A);
    EXPECT_TRUE(window.reports.empty());

    auto gone = std::make_unique<Window>();
    ASSERT_TRUE(hook.installhook(gone.get(), kHookStrokes));
    gone.reset();
    Activate(window);
    Click(Qt::Key_A); // the window went away: no report, no crash
    ASSERT_TRUE(hook.installhook(&window, kHookStrokes));
    Click(Qt::Key_B);
    EXPECT_EQ(window.reports, (std::vector<Report>{Press(0x42)}));
}

// The pair rule itself, event by event.
TEST(KeyRepeatFilterTest, SettlesEachKeyEvent) {
    constexpr std::uint64_t kKeyA = 38, kKeyB = 56;
    const auto P = [](std::uint64_t key, std::uint64_t t, bool marked = false) {
        return RawKeyEvent{true, marked, key, t, static_cast<std::uint8_t>(key)};
    };
    const auto R = [](std::uint64_t key, std::uint64_t t, bool marked = false) {
        return RawKeyEvent{false, marked, key, t, static_cast<std::uint8_t>(key)};
    };
    const auto Down = [](std::uint64_t key, bool repeat = false) {
        return KeyStrokeEvent{true, repeat, static_cast<std::uint8_t>(key)};
    };
    const auto Up = [](std::uint64_t key) {
        return KeyStrokeEvent{false, false, static_cast<std::uint8_t>(key)};
    };
    struct Case {
        const char* guards;
        std::vector<RawKeyEvent> events;
        std::vector<KeyStrokeEvent> expected; // with a Flush() at the end
    };
    const Case cases[] = {
        {"an unmarked release/press pair with one time stamp is a repeat",
         {P(kKeyA, 1), R(kKeyA, 9), P(kKeyA, 9), R(kKeyA, 9), P(kKeyA, 9), R(kKeyA, 12)},
         {Down(kKeyA), Down(kKeyA, true), Down(kKeyA, true), Up(kKeyA)}},
        {"a marked pair is a repeat",
         {P(kKeyA, 1), R(kKeyA, 9, true), P(kKeyA, 9, true), R(kKeyA, 12)},
         {Down(kKeyA), Down(kKeyA, true), Up(kKeyA)}},
        {"a press at another time is a new stroke",
         {P(kKeyA, 1), R(kKeyA, 9), P(kKeyA, 10), R(kKeyA, 12)},
         {Down(kKeyA), Up(kKeyA), Down(kKeyA), Up(kKeyA)}},
        {"another key at the same time settles the release first",
         {P(kKeyA, 1), R(kKeyA, 9), P(kKeyB, 9), R(kKeyB, 12)},
         {Down(kKeyA), Up(kKeyA), Down(kKeyB), Up(kKeyB)}},
        {"presses alone while the key is down are repeats (detectable auto-repeat)",
         {P(kKeyA, 1), P(kKeyA, 9), P(kKeyA, 10), R(kKeyA, 12)},
         {Down(kKeyA), Down(kKeyA, true), Down(kKeyA, true), Up(kKeyA)}},
        {"a held key under another's strokes stays down",
         {P(kKeyA, 1), P(kKeyB, 2), R(kKeyB, 3), R(kKeyA, 4)},
         {Down(kKeyA), Down(kKeyB), Up(kKeyB), Up(kKeyA)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guards);
        KeyRepeatFilter filter;
        std::vector<KeyStrokeEvent> got;
        for (const RawKeyEvent& e : c.events) {
            const auto settled = filter.Feed(e);
            got.insert(got.end(), settled.begin(), settled.end());
        }
        if (const auto last = filter.Flush())
            got.push_back(*last);
        EXPECT_EQ(got, c.expected);
        EXPECT_FALSE(filter.HasPending());
    }
}

TEST(KeyRepeatFilterTest, AReleaseWaitsAndAKeyLetGoElsewhereIsUp) {
    KeyRepeatFilter filter;
    EXPECT_EQ(filter.Feed({true, false, 38, 1, 0x41}).size(), 1u);
    EXPECT_TRUE(filter.Feed({false, false, 38, 5, 0x41}).empty());
    EXPECT_TRUE(filter.HasPending());
    EXPECT_EQ(filter.Flush(), (KeyStrokeEvent{false, false, 0x41}));
    EXPECT_EQ(filter.Flush(), std::nullopt);

    filter.Feed({true, false, 38, 10, 0x41});
    filter.Forget(38);
    EXPECT_EQ(filter.Feed({true, false, 38, 20, 0x41}),
              (std::vector<KeyStrokeEvent>{{true, false, 0x41}}));
}

} // namespace
} // namespace hx
