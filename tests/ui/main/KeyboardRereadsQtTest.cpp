// The keyboard read again when it comes back or when the not-read strip is clicked: the read runs
// on the keyboard worker into a copy of the state while the window keeps its event loop, and its
// outcome replaces the state when it ends; a removal and the arrival after it keep their order.
#include "device/DeviceConnection.h"
#include "model/KeyboardFields.h"
#include "work/QtKeyboardWork.h"
#include "sim/VirtualKeyboard.h"
#include "support/FakeServices.h"
#include "support/GatePacer.h"
#include "support/RecordingPacer.h"
#include "support/TempDir.h"
#include "ui/main/MainWindow.h"
#include "ui/main/QtConnectionEvents.h"
#include "config/LocalFiles.h"
#include "device/ReplyChecks.h"
#include "model/KeyLayout.h"
#include "platform/FileIo.h"
#include "profile/ProfileFile.h"
#include "ui/frame/KeyRects.h"
#include "ui/frame/MainLayout.h"
#include "ui/profile/ProfileManagerController.h"
#include "ui/sync/KeyboardRereads.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

namespace hx {
namespace {

std::uint8_t Brightness(const DeviceImage& image) {
    return image.at(image::kLightingSettings, image::kLightingBrightness);
}

class KeyboardRereadsQtTest : public ::testing::Test {
protected:
    void SetUp() override {
        state->folders = {std::filesystem::path(HX_SKIN_DIR).parent_path().parent_path(),
                          dir.path()};
        ASSERT_TRUE(connection.Connect());
        // The start-up read reaches the window as in the program, and the window merges it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return state->keyboardRead.ok(); }));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void TearDown() override {
        gate.Open();
        work.Finish();
    }

    // The keyboard is set up elsewhere: its brightness differs from what the window shows.
    std::uint8_t SetUpElsewhere() {
        sim::KeyboardMemory memory = keyboard.Memory();
        const std::uint8_t brightness = Brightness(memory.image) == 21 ? 22 : 21;
        memory.image.at(image::kLightingSettings, image::kLightingBrightness) = brightness;
        keyboard.SetMemory(memory);
        return brightness;
    }

    test::TempDir dir;
    ManualClock clock;
    sim::VirtualKeyboard keyboard{sim::FactoryMemory(), &clock};
    std::unique_ptr<HidBackend> backend = keyboard.MakeBackend();
    test::RecordingPacer recorded{&clock};
    test::GatePacer gate{recorded};
    DeviceLink link{*backend, gate, nullptr};
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    test::ScriptedUi ui;
    test::RecordingShell shell;
    MainWindow window{*state, link, ui, shell};
    QtConnectionEvents events{&window};
    DeviceConnection connection{link, *state, events};
    // What the re-reads told the window.
    std::vector<SettingsRead> notices;
    int rereadsAsked = 0;
    int noKeyboard = 0;
    bool ending = false;
    KeyboardRereads rereads{connection, link, *state,
                            RereadHooks{[this](const Reread& before, const DeviceImage& read) {
                                            ++rereadsAsked;
                                            window.OnKeyboardReread(before, read);
                                        },
                                        [this](SettingsRead kind) {
                                            notices.push_back(kind);
                                            events.PostSettingsRead(kind);
                                        },
                                        [this] { ++noKeyboard; }, [this] { return ending; }}};
    QtKeyboardWork work{
        [this](const std::string& what, bool holds) { window.SetBusy(what, holds); }};
};

// An arrival after a quick replug (the removal handled first closes the dead handles, so the
// arrival reopens and reads) and the not-read strip's retry: while the read waits on the keyboard
// timers fire and the window paints, the state stays as it was; then the keyboard's settings are
// the state, the window was told, and the drift question was asked.
TEST_F(KeyboardRereadsQtTest, TheWindowKeepsItsEventLoopWhileTheKeyboardIsReadAgain) {
    struct Case {
        const char* name;
        std::function<void()> queue;
        std::vector<SettingsRead> notices;
    };
    const Case cases[] = {
        {"removal, then arrival",
         [this] {
             keyboard.Unplug();
             keyboard.Replug();
             work.Queue(rereads.Removal());
             work.Queue(rereads.Arrival());
         },
         // Both handles reopened: two notices, as the connection announces them.
         {SettingsRead::kFullRead, SettingsRead::kFullRead}},
        {"retry",
         [this] {
             state->keyboardRead = Error{"GET_LIGHTING: no reply from the keyboard"};
             work.Queue(rereads.Retry());
         },
         {SettingsRead::kFullRead}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        rereadsAsked = 0;
        ui.questions.clear();
        const std::uint8_t shown = Brightness(state->image);
        const std::uint8_t elsewhere = SetUpElsewhere();
        gate.Close();
        c.queue();
        ASSERT_TRUE(QTest::qWaitFor([&] { return gate.Holding(); }));

        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }));
        EXPECT_TRUE(gate.Holding()) << "the timer fired while the read waited on the keyboard";
        EXPECT_EQ(window.controller().busy(), kRereadingText);
        EXPECT_EQ(Brightness(state->image), shown) << "the worker reads into a copy";

        gate.Open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !work.Busy() && !notices.empty(); }));
        QTest::qWait(10); // the notices posted to the window
        EXPECT_TRUE(link.DeviceOpen());
        EXPECT_TRUE(link.NotifyOpen());
        EXPECT_TRUE(connection.listener().Running());
        EXPECT_TRUE(state->keyboardRead);
        EXPECT_EQ(Brightness(state->image), elsewhere);
        EXPECT_EQ(Brightness(state->imageSnapshot), elsewhere);
        EXPECT_EQ(notices, c.notices);
        EXPECT_EQ(rereadsAsked, 1);
        EXPECT_EQ(ui.questions.size(), 1u) << "the keyboard changed elsewhere: asked about it";
        EXPECT_TRUE(window.controller().busy().empty());
        EXPECT_EQ(noKeyboard, 0);
    }
}

// A keyboard that comes back set up elsewhere with a value out of range: the drift question is
// asked about what it holds, and keeping its settings leaves that value in the snapshot (so it
// is named, and Save sends the valid one the window shows in its place), never a replacement
// passed off as the keyboard's.
TEST_F(KeyboardRereadsQtTest, AKeptKeyboardsValueOutOfRangeStaysTheKeyboards) {
    sim::KeyboardMemory memory = keyboard.Memory();
    memory.image.at(image::kLightingSettings, image::kLightingBrightness) = 0xEE;
    keyboard.SetMemory(memory);
    keyboard.Unplug();
    keyboard.Replug();
    work.Queue(rereads.Removal());
    work.Queue(rereads.Arrival());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !work.Busy() && !notices.empty(); }));
    ASSERT_EQ(ui.questions.size(), 1u) << "asked about the keyboard set up elsewhere";
    EXPECT_EQ(Brightness(state->imageSnapshot), 0xEE) << "the snapshot says what it holds";
    EXPECT_NE(Brightness(state->image), 0xEE) << "the window shows a valid value";
    EXPECT_FALSE(FindBadFields(state->imageSnapshot).empty());
    EXPECT_GE(window.controller().PendingCount(), 1u) << "Save sends the valid value";
}

// Quitting while the keyboard is read again: the read finishes, its outcome is the state (so
// keymap.bin can be written from it), and nothing is asked, said or started.
TEST_F(KeyboardRereadsQtTest, QuittingDuringARereadTakesItsOutcomeAndAsksNothing) {
    state->keyboardRead = Error{"GET_LIGHTING: no reply from the keyboard"};
    const std::uint8_t elsewhere = SetUpElsewhere();
    gate.Close();
    work.Queue(rereads.Retry());
    work.Queue(rereads.Removal());
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.Holding(); }));

    ending = true;
    std::thread keyboardAnswers([this] { gate.Open(); });
    work.Finish();
    keyboardAnswers.join();
    EXPECT_TRUE(state->keyboardRead);
    EXPECT_EQ(Brightness(state->imageSnapshot), elsewhere);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(rereadsAsked, 0);
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_TRUE(link.DeviceOpen()) << "the removal's probe, not begun, was dropped";
}

// While the keyboard is unplugged and plugged in again, the window's edits go on: a key assigned
// through the key dialog's commit and a profile opened in the profile manager land in the state
// while the re-read is held at the keyboard. When it ends they are still there, keymap.bin holds
// the key, the pending list counts them, and Save sends them.
TEST_F(KeyboardRereadsQtTest, EditsCommittedDuringAReplugAreKeptAndSaved) {
    window.SetKeyboardWork(work);
    constexpr std::uint8_t kKeyA = 63; // keyIndex of A
    const std::uint8_t brightness = Brightness(state->image) == 9 ? 8 : 9;
    const std::filesystem::path profiles = dir / "Configure";
    std::filesystem::create_directories(profiles);
    {
        DeviceImage image = state->image;
        image.at(image::kLightingSettings, image::kLightingBrightness) = brightness;
        ASSERT_TRUE(WriteFileAtomically(profiles / "P.bin", {BlockBytes(image)}));
    }

    gate.Close();
    keyboard.Unplug();
    keyboard.Replug();
    work.Queue(rereads.Removal());
    work.Queue(rereads.Arrival());
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.Holding(); }));

    // The key dialog's OK, as the window runs it: the key clicked, A assigned B.
    MainWindowController& controller = window.controller();
    const KeyRect& key = kKeyRects[kKeyA];
    controller.LeftButtonDown();
    controller.LeftButtonUp(kKeyPictureX + key.left + 3, kKeyPictureY + key.top + 3);
    AssignmentResult b;
    b.assignType = ASSIGN_KEY;
    b.chosenKeys[0] = 0x42;
    b.chosenLength = 1;
    controller.assignment() = b;
    controller.DialogEnded(MainWindowDialog::kKeyAssignment, true);
    const KeyRecord assigned = state->keys[kKeyA];
    // The profile manager's Open of a profile with another brightness.
    ProfileManagerController manager(*state, ui);
    manager.Refresh();
    ui.files = {profiles / "P.bin"};
    manager.SetCommitGate([&window = window] { return window.AdmitCommit(); });
    manager.Run(ProfileCommand::kOpen, 0);
    ASSERT_TRUE(manager.loaded());
    EXPECT_TRUE(gate.Holding()) << "all of that while the re-read waits on the keyboard";

    gate.Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !work.Busy() && !notices.empty(); }));
    QTest::qWait(10);
    EXPECT_TRUE(state->keyboardRead);
    EXPECT_EQ(state->keys[kKeyA], assigned) << "the key's assignment is lost";
    EXPECT_EQ(Brightness(state->image), brightness) << "the profile's brightness is lost";
    const auto file = test::ReadAll(dir / kKeymapFileName);
    EXPECT_EQ(file[image::kSize + kKeyA * keyrecord::kSize + 2], 0x42) << "keymap.bin lacks it";
    EXPECT_GE(window.controller().PendingCount(), 2u);
    EXPECT_TRUE(window.Disagreements().empty()) << window.Disagreements().front();

    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !work.Busy(); }));
    EXPECT_EQ(Brightness(keyboard.Memory().image), brightness);
    EXPECT_EQ(keyboard.Memory().image.at(image::RemapEntry(kKeyLayout[kKeyA].remapEntry()), 2),
              state->image.at(image::RemapEntry(kKeyLayout[kKeyA].remapEntry()), 2));
    EXPECT_EQ(window.controller().PendingCount(), 0u);
}

// The retry finds no keyboard: it says so and reads nothing.
TEST_F(KeyboardRereadsQtTest, ARetryWithoutAKeyboardSaysSo) {
    keyboard.Unplug();
    work.Queue(rereads.Removal());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !work.Busy(); }));
    EXPECT_FALSE(link.DeviceOpen());
    state->keyboardRead = Error{"the keyboard is not connected"};

    work.Queue(rereads.Retry());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !work.Busy(); }));
    EXPECT_EQ(noKeyboard, 1);
    EXPECT_TRUE(notices.empty());
    EXPECT_FALSE(state->keyboardRead);
}

} // namespace
} // namespace hx
