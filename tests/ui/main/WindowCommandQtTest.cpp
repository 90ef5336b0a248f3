// A command handed to the running window talks to the keyboard on a worker: the window keeps
// its event loop, shows that it is busy, takes edits meanwhile but no Save, and merges the
// outcome when the conversation ends, its own edits kept on top.
#include "cli/WindowCommand.h"
#include "device/Listener.h"
#include "device/ReadAll.h"
#include "model/KeyboardFields.h"
#include "work/QtKeyboardWork.h"
#include "sim/VirtualKeyboard.h"
#include "support/FakeServices.h"
#include "support/GatePacer.h"
#include "support/LinkedKeyboard.h"
#include "support/RecordingPacer.h"
#include "support/TempDir.h"
#include "ui/controls/SkinnedSlider.h"
#include "ui/frame/MainLayout.h"
#include "ui/main/BusyNotice.h"
#include "ui/main/MainWindow.h"
#include "ui/panel/MainSliders.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace hx {
namespace {

cli::Command SetBrightness(int value) {
    cli::Command command;
    command.action = cli::Action::kSet;
    command.settings = {*ParseSetting("brightness=" + std::to_string(value))};
    return command;
}

// The brightness a --show report gives, or -1.
int ShownBrightness(const std::string& report) {
    const std::size_t at = report.find("brightness:");
    if (at == std::string::npos)
        return -1;
    return std::stoi(report.substr(report.find_first_not_of(' ', at + 11)));
}

std::uint8_t Brightness(const DeviceImage& image) {
    return image.at(image::kLightingSettings, image::kLightingBrightness);
}

class WindowCommandQtTest : public ::testing::Test {
protected:
    void SetUp() override {
        state->folders = {std::filesystem::path(HX_SKIN_DIR).parent_path().parent_path(),
                          dir.path()};
        ASSERT_TRUE(link.OpenDeviceHandle());
        // The listener counts the keyboard's confirmations of a write.
        ASSERT_TRUE(link.OpenNotifyHandle());
        listener.Start();
        {
            auto session = link.Begin();
            ASSERT_TRUE(ReadEverything(session, state->image, state->firmwareVersion));
        }
        state->TakeSnapshot();
        state->keyboardRead = Status::Ok();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.installEventFilter(&paints);
    }

    void TearDown() override {
        gate.Open();
        work.Finish();
        listener.Stop();
    }

    // Queues `command` as the program does for a later start; the reply lands in `reply`.
    void Send(cli::Command command, std::optional<cli::CommandReply>& reply) {
        cli::CommandHost host{*backend, link, *state, [] { return true; }, "", {}, {}, {}};
        work.Queue(cli::CommandJob(std::move(command), std::move(host),
                                   [&reply](cli::CommandReply r) { reply = std::move(r); }));
    }

    // Counts the window's paints.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } paints;

    test::TempDir dir;
    ManualClock clock;
    sim::VirtualKeyboard keyboard{sim::FactoryMemory(), &clock};
    std::unique_ptr<HidBackend> backend = keyboard.MakeBackend();
    test::RecordingPacer recorded{&clock};
    test::GatePacer gate{recorded};
    DeviceLink link{*backend, gate, nullptr};
    test::RecordingEvents events;
    Listener listener{link, events};
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    test::ScriptedUi ui;
    test::RecordingShell shell;
    MainWindow window{*state, link, ui, shell};
    QtKeyboardWork work{
        [this](const std::string& what, bool holds) { window.SetBusy(what, holds); }};
};

// While the worker waits on the keyboard, timers fire and the window paints; the busy strip is
// up and assistive technology reads it; a Save is refused, an edit is taken; the command's
// outcome lands in the state and in its reply once the keyboard answered, the edit on top.
TEST_F(WindowCommandQtTest, TheWindowKeepsItsEventLoopWhileACommandTalksToTheKeyboard) {
    const std::uint8_t before = Brightness(state->image);
    const int wanted = before == 21 ? 22 : 21;
    gate.Close();
    std::optional<cli::CommandReply> reply;
    Send(SetBrightness(wanted), reply);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.Holding(); }));

    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(1);
    const int paintsBefore = paints.paints;
    window.update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3 && paints.paints > paintsBefore; }));
    EXPECT_TRUE(gate.Holding()) << "all of that while the conversation is under way";
    EXPECT_FALSE(reply);
    EXPECT_EQ(window.controller().busy(), cli::CommandBusyText(cli::Action::kSet));
    EXPECT_TRUE(window.slider(kBrightnessSliderId)->isEnabled());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(accessible, nullptr);
    EXPECT_TRUE(accessible->text(QAccessible::Description).contains(QStringLiteral("--set")));

    // Ctrl+S is refused; an edit from assistive technology is taken.
    window.SetSliderFromAccessibility(kBrightnessSliderId, 3);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Brightness(state->image), 3);
    EXPECT_EQ(Brightness(state->imageSnapshot), before);

    gate.Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply.has_value(); }));
    EXPECT_EQ(reply->code, cli::ExitCode::kDone) << reply->err;
    EXPECT_NE(reply->out.find("brightness"), std::string::npos) << reply->out;
    EXPECT_EQ(Brightness(state->imageSnapshot), wanted);
    EXPECT_EQ(Brightness(keyboard.Memory().image), wanted);
    EXPECT_EQ(Brightness(state->image), 3) << "the window's edit stays on top";
    EXPECT_EQ(window.controller().PendingCount(), 1u);
    EXPECT_EQ(window.slider(kBrightnessSliderId)->value(), 3);
    EXPECT_TRUE(window.controller().busy().empty());
    EXPECT_TRUE(window.Disagreements().empty()) << window.Disagreements().front();
}

// A second command during one waits its turn and works on the first one's outcome.
TEST_F(WindowCommandQtTest, ASecondCommandWaitsForTheFirstAndSeesItsOutcome) {
    gate.Close();
    std::optional<cli::CommandReply> first;
    std::optional<cli::CommandReply> second;
    Send(SetBrightness(7), first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.Holding(); }));
    cli::Command show;
    show.action = cli::Action::kShow;
    Send(show, second);
    QTest::qWait(20);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);

    gate.Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.has_value(); }));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->code, cli::ExitCode::kDone) << first->err;
    EXPECT_EQ(second->code, cli::ExitCode::kDone) << second->err;
    EXPECT_EQ(ShownBrightness(second->out), 7) << second->out;
}

// Quitting while the keyboard talks: the conversation finishes, its outcome is taken without
// the event loop, and a command still waiting is answered that nothing was done.
TEST_F(WindowCommandQtTest, QuittingLetsTheConversationFinishAndRefusesTheWaitingOnes) {
    gate.Close();
    std::optional<cli::CommandReply> first;
    std::optional<cli::CommandReply> second;
    Send(SetBrightness(9), first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.Holding(); }));
    Send(SetBrightness(11), second);

    std::thread keyboardAnswers([this] { gate.Open(); });
    work.Finish();
    keyboardAnswers.join();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->code, cli::ExitCode::kDone) << first->err;
    EXPECT_EQ(Brightness(state->imageSnapshot), 9);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->code, cli::ExitCode::kFailed);
    EXPECT_EQ(Brightness(keyboard.Memory().image), 9) << "the second never reached the keyboard";
}

// The window's own Save talks on the worker too: the window paints meanwhile, a second Save is
// refused as busy, an edit made meanwhile stays pending, a command sent meanwhile waits for the
// Save and reports what it sent.
TEST_F(WindowCommandQtTest, TheWindowsSaveRunsOnTheWorkerAndASecondOneIsRefused) {
    window.SetKeyboardWork(work);
    window.SetSliderFromAccessibility(kBrightnessSliderId, 13);
    ASSERT_EQ(Brightness(state->image), 13);
    ASSERT_EQ(window.controller().PendingCount(), 1u);

    gate.Close();
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.Holding(); }));
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }));
    EXPECT_EQ(window.controller().busy(), "Saving the changes to the keyboard");
    std::optional<cli::CommandReply> shown;
    cli::Command show;
    show.action = cli::Action::kShow;
    Send(show, shown);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier); // refused: one Save at a time
    window.SetSliderFromAccessibility(kBrightnessSliderId, 30);
    EXPECT_EQ(Brightness(state->image), 30);

    gate.Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.has_value(); }));
    EXPECT_EQ(ShownBrightness(shown->out), 13) << shown->out;
    EXPECT_EQ(Brightness(keyboard.Memory().image), 13);
    EXPECT_EQ(Brightness(state->imageSnapshot), 13);
    EXPECT_EQ(Brightness(state->image), 30) << "the edit made during the Save stays";
    EXPECT_EQ(window.controller().PendingCount(), 1u);
    EXPECT_TRUE(window.controller().busy().empty());
    EXPECT_TRUE(ui.shown.empty()) << "no box: " << ui.shown.front().text;
}

std::uint8_t Mode(const DeviceImage& image) {
    return image.at(image::kLightingSettings, image::kLightingMode);
}

// The effect list opened, then a command from a shell: Down and Enter while the blue strip
// shows choose an effect, which the command's end keeps; the pending list counts it and Save
// sends it. What the window shows and what memory holds agree after every step.
TEST_F(WindowCommandQtTest, AnEffectChosenDuringACommandIsKeptAndSaved) {
    window.SetKeyboardWork(work);
    const std::uint8_t before = Mode(state->image);
    window.ActOnStop({FocusKind::kRegion, kHitEffectBox}, NavKey::kActivate);
    ASSERT_TRUE(window.controller().windowState().effectListOpen);

    gate.Close();
    std::optional<cli::CommandReply> shown;
    cli::Command show;
    show.action = cli::Action::kShow;
    Send(show, shown);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.Holding(); }));
    QTest::keyClick(&window, Qt::Key_Down);
    QTest::keyClick(&window, Qt::Key_Return);
    const std::uint8_t chosen = Mode(state->image);
    EXPECT_NE(chosen, before) << "the list took its Enter";
    EXPECT_TRUE(window.Disagreements().empty()) << window.Disagreements().front();

    gate.Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.has_value() && !work.Busy(); }));
    EXPECT_EQ(shown->code, cli::ExitCode::kDone) << shown->err;
    EXPECT_EQ(Mode(state->image), chosen) << "the command's end kept the choice";
    EXPECT_EQ(window.controller().PendingCount(), 1u);
    EXPECT_TRUE(window.Disagreements().empty()) << window.Disagreements().front();

    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !work.Busy(); }));
    EXPECT_EQ(Mode(keyboard.Memory().image), chosen) << "Save sent it";
    EXPECT_EQ(window.controller().PendingCount(), 0u);
}

// While a factory reset from a shell runs, the settings are held: an open list closes, its keys,
// a trackbar and a dialog's OK are refused and said (the beep and strip, a box over a dialog),
// and the window then shows what the keyboard holds.
TEST_F(WindowCommandQtTest, DuringAFactoryResetEditsAreRefusedVisibly) {
    window.SetKeyboardWork(work);
    window.SetSliderFromAccessibility(kBrightnessSliderId, 3); // an edit before: the reset drops it
    window.ActOnStop({FocusKind::kRegion, kHitEffectBox}, NavKey::kActivate);
    ASSERT_TRUE(window.controller().windowState().effectListOpen);

    gate.Close();
    std::optional<cli::CommandReply> reset;
    cli::Command command;
    command.action = cli::Action::kFactoryReset;
    Send(command, reset);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.Holding(); }));
    EXPECT_TRUE(window.controller().holdsSettings());
    EXPECT_FALSE(window.controller().windowState().effectListOpen) << "the open list closed";
    EXPECT_FALSE(window.slider(kBrightnessSliderId)->isEnabled());
    const DeviceImage during = state->image;
    QTest::keyClick(&window, Qt::Key_Down);
    QTest::keyClick(&window, Qt::Key_Return);
    window.SetSliderFromAccessibility(kBrightnessSliderId, 9);
    EXPECT_EQ(state->image, during) << "nothing was taken";
    EXPECT_FALSE(window.AdmitCommit()) << "a dialog's OK is refused";
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_NE(ui.shown[0].text.find(kBusyRefusedText), std::string::npos) << ui.shown[0].text;
    EXPECT_TRUE(window.Disagreements().empty()) << window.Disagreements().front();

    gate.Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reset.has_value() && !work.Busy(); }));
    EXPECT_EQ(reset->code, cli::ExitCode::kDone) << reset->err;
    EXPECT_EQ(Mode(state->image), Mode(keyboard.Memory().image));
    EXPECT_EQ(Brightness(state->image), Brightness(keyboard.Memory().image));
    EXPECT_EQ(window.slider(kBrightnessSliderId)->value(),
              SliderSetting(state->image, kBrightnessSliderId));
    EXPECT_EQ(window.controller().PendingCount(), 0u);
    EXPECT_TRUE(window.AdmitCommit()) << "edits are taken again";
    EXPECT_TRUE(window.Disagreements().empty()) << window.Disagreements().front();
}

} // namespace
} // namespace hx
