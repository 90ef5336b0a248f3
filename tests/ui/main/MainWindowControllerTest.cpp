/*
 * Drives MainWindowController over a virtual keyboard that has been opened and read, as after
 * start-up, with a listener running. Input arrives as clicks, moves, navigation keys, slider calls
 * and settings-read notices. Each returns a MainWindowEffects that EffectsDriver runs through
 * RunEffects, recording the window's actions as strings and answering dialogs as the test sets.
 * Tests then check the keyboard's memory, the SET and OUT lines of the conversation, keymap.bin
 * and MacroDefine.bin in the temp folder, the scripted UI's boxes and questions, and Paint's
 * canvas calls.
 */
#include "config/LocalFiles.h"
#include "model/AssignmentResult.h"
#include "model/KeyLayout.h"
#include "device/DeviceConnection.h"
#include "device/Listener.h"
#include "device/ReadAll.h"
#include "support/FakeServices.h"
#include "support/LinkedKeyboard.h"
#include "support/RecordingCanvas.h"
#include "support/TempDir.h"
#include "ui/frame/KeyRects.h"
#include "ui/frame/MainLayout.h"
#include "model/PerKeyColours.h"
#include "ui/main/KeyboardPicture.h"
#include "ui/main/MainWindowController.h"
#include "ui/panel/MainSliders.h"
#include "ui/main/MainWindowHost.h"
#include "ui/main/NotReadNotice.h"
#include "ui/sync/PendingPaint.h"
#include "ui/panel/PanelFakes.h"
#include "model/EffectTable.h"
#include "ui/controls/FocusRing.h"
#include "ui/main/HelpWindow.h"
#include "ui/panel/EffectList.h"

#include <gtest/gtest.h>

#include <functional>

namespace hx {
namespace {

// Does with the logic's effects what the window does, in the window's order, and records it;
// the dialogs end as the test says.
class EffectsDriver final : public MainWindowHost {
public:
    // Keeps the controller so that dialog results and settings-read notices can be fed back into
    // it. Both references must outlive the driver.
    EffectsDriver(MainWindowController& controller, UiServices& ui)
        : controller_(controller), ui_(ui) {}

    // What the window does with `e`, in the window's own order.
    void Apply(const MainWindowEffects& e) { RunEffects(e, controller_, *this); }

    // How the macro manager dialog ends: false is Cancel, true is OK.
    bool macroManagerOk = false;
    // What the key dialog returns. Empty means Cancel and leaves the controller's assignment
    // untouched.
    std::optional<AssignmentResult> assignment;
    // The window actions in the order RunEffects called them; for example, a Save adds "wait" then
    // "arrow".
    std::vector<std::string> calls;
    // Repaints are only counted, so they never appear in calls.
    int repaints = 0;

private:
    void MoveTrackbars() override { calls.push_back("trackbars"); }
    void HideToTray() override { calls.push_back("hide"); }
    void StartMove() override { calls.push_back("move"); }
    void ShowWaiting(bool waiting) override { calls.push_back(waiting ? "wait" : "arrow"); }
    void ShowWarning(const std::string& text) override {
        // Warnings go to the scripted UI as a shown box, not into calls, so tests find them in
        // ui.shown.
        ui_.ShowMessage(text, kWarningCaption, MessageButtons::kOk);
    }
    void RetryRead() override { calls.push_back("retry"); }
    void SayBusy() override { calls.push_back("busy"); }
    // The notice is recorded as "refresh" and then handled at once, so the effects it returns
    // (such as "trackbars") follow it in calls.
    void SendSettingsRead(SettingsRead kind) override {
        calls.push_back("refresh");
        Apply(controller_.OnSettingsRead(kind));
    }
    void Repaint() override { ++repaints; }
    // Announcements are ignored; nothing here checks them.
    void Announce(bool, bool) override {}
    void End() override { calls.push_back("end"); }
    bool RunDialog(MainWindowDialog dialog, std::uint8_t key) override {
        switch (dialog) {
        // The profile manager always ends with Cancel here, yet the controller still asks for a
        // refresh after it.
        case MainWindowDialog::kProfileManager:
            calls.push_back("profiles");
            return false;
        case MainWindowDialog::kMacroManager:
            calls.push_back("macros");
            return macroManagerOk;
        case MainWindowDialog::kKeyAssignment:
            calls.push_back("assign " + std::to_string(key));
            if (!assignment)
                return false;
            // On OK the result is placed where the controller reads it after the dialog ends; on
            // Cancel it is left as it was.
            controller_.assignment() = *assignment;
            return true;
        case MainWindowDialog::kNone:
            break;
        }
        return false;
    }

    MainWindowController& controller_;
    UiServices& ui_;
};

// The window's logic over a connected virtual keyboard that has been read, as after start-up.
class MainWindowControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both folders are the temp directory, so keymap.bin and MacroDefine.bin land where
        // KeymapFile and the tests read them.
        k.state->folders = {dir.path(), dir.path()};
        // The start-up read fills the state; the test stops here if it fails.
        ASSERT_TRUE(k.OpenAndReadInto(*k.state));
        // The key snapshot is taken after the read, so key edits are measured against what was
        // read.
        k.state->TakeKeySnapshot();
        listener.Start();
        // The read's lines are cleared, so checks that nothing was sent see only what the test
        // itself caused.
        k.conversation.Clear();
    }
    // Stops the listener started in SetUp.
    void TearDown() override { listener.Stop(); }

    std::vector<std::uint8_t> KeymapFile() const { return test::ReadAll(dir / "keymap.bin"); }
    // A full read of the keyboard as it stands, for OnSettingsRead.
    StartupRead ReadTheKeyboard() {
        // A fresh session reads the whole keyboard; status carries any failure, and image and
        // firmware carry what was read.
        StartupRead read;
        auto session = k.link.Begin();
        read.status = ReadEverything(session, read.image, read.firmware);
        return read;
    }
    std::uint8_t& Speed() {
        return k.state->image.at(image::kLightingSettings, image::kLightingSpeed);
    }
    void ClickAt(const HotRect& r) { host.Apply(controller.LeftButtonUp(r.left, r.top)); }
    void ClickAt(int x, int y) { host.Apply(controller.LeftButtonUp(x, y)); }
    void MoveTo(int x, int y, bool leftButtonDown) {
        host.Apply(controller.MouseMove(x, y, leftButtonDown));
    }
    // The layout is recomputed from the current window state on every call, so the rectangle
    // follows whatever that state lays out.
    HotRect Region(int code) {
        return RegionOf(code, ComputePanelLayout(controller.windowState()));
    }
    void Key(NavKey key, int times = 1) {
        for (int i = 0; i < times; ++i)
            host.Apply(controller.NavigationKey(key));
    }
    // Tabs until `stop` has the focus; false when a whole round did not reach it.
    bool TabTo(FocusStop stop) {
        // One more press than there are stops covers a full cycle: 40 stops allow 41 presses
        // before giving up.
        const std::size_t round = controller.FocusStops().size() + 1;
        for (std::size_t i = 0; i < round && controller.windowState().focus != stop; ++i)
            Key(NavKey::kNext);
        return controller.windowState().focus == stop;
    }
    std::uint8_t Lighting(std::size_t at) {
        return k.state->image.at(image::kLightingSettings, at);
    }

    test::TempDir dir;
    test::LinkedKeyboard k;
    Listener listener{k.link, k.events};
    test::ScriptedUi ui;
    test::RecordingShell shell;
    test::FakeSliders sliders;
    MainWindowController controller{*k.state, k.link, ui, shell};
    EffectsDriver host{controller, ui};
};

TEST_F(MainWindowControllerTest, SaveSendsTheEditAndKeepsTheLiveBlocksInTheFile) {
    // Speed 2 is saved. The keyboard then holds it, the snapshot equals the image, keymap.bin has
    // it at the lighting block's offset, and the work ran between "wait" and "arrow".
    Speed() = 2;
    ClickAt(Region(kHitSave));
    EXPECT_EQ(k.keyboard.Memory().image.at(image::kLightingSettings, image::kLightingSpeed), 2);
    EXPECT_EQ(k.state->imageSnapshot, k.state->image);
    EXPECT_EQ(KeymapFile()[image::kLightingSettings.offset + image::kLightingSpeed], 2);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"wait", "arrow"}));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(MainWindowControllerTest, SaveFailuresAreSaidAndLoseNothing) {
    // With acks dropped the keyboard never confirms, so Save shows kNotConfirmedText and the
    // snapshot keeps the old response time.
    k.keyboard.SetFaults({.dropAcks = true});
    k.state->image.at(image::kResponseTime) = 9;
    ClickAt(Region(kHitSave));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, kNotConfirmedText);
    EXPECT_NE(k.state->imageSnapshot.at(image::kResponseTime), 9);
    const std::vector<std::uint8_t> file = KeymapFile();
    EXPECT_TRUE(file.empty() || file[image::kResponseTime.offset] != 9)
        << "keymap.bin holds what the keyboard holds, never an edit it did not keep";

    // With the handles closed, Save shows a second box saying no keyboard was found.
    k.link.CloseHandles();
    ClickAt(Region(kHitSave));
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1].text, "No Gaming Keyboard Detected!");
}

TEST_F(MainWindowControllerTest, CancelRevertsHidesAndRewritesTheFile) {
    Speed() = 1;
    // A key edit alongside the speed edit, so Cancel must restore both the image and the keys.
    k.state->keys[4].at(keyrecord::kAssignType) = 3;
    ClickAt(Region(kHitCancel));
    EXPECT_EQ(k.state->image, k.state->imageSnapshot);
    EXPECT_EQ(k.state->keys, k.state->keysSnapshot);
    // Cancel moves the trackbars back, then hides the window.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"trackbars", "hide"}));
    // keymap.bin is rewritten from the snapshot, so the edited speed 1 is not in it.
    EXPECT_NE(KeymapFile()[image::kLightingSettings.offset + image::kLightingSpeed], 1);
    EXPECT_TRUE(k.conversation.Lines().empty()) << "Cancel sent something";
}

// The window and these tests run effects through the same RunEffects, so this is the window's
// own order: what moves comes first, the wait cursor round a work, the refresh before the
// repaint, the end last.
TEST_F(MainWindowControllerTest, EffectsRunInTheWindowsOrder) {
    MainWindowEffects e;
    // Every flag set at once, to pin down the order in which RunEffects runs them.
    e.trackbars = e.hide = e.startMove = e.retryRead = e.repaint = true;
    e.end = DialogEnd::kOk;
    e.warning = "careful";
    e.settingsRead = SettingsRead::kRefresh;
    const int repaintsBefore = host.repaints;
    host.Apply(e);
    // The wait cursor wraps the retry. "refresh" is followed by the "trackbars" its own handling
    // asks for, and "end" comes last.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"trackbars", "hide", "move", "wait", "retry",
                                                    "arrow", "refresh", "trackbars", "end"}));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "careful");
    EXPECT_GT(host.repaints, repaintsBefore);
}

TEST_F(MainWindowControllerTest, ProfileManagerIsFollowedByARefreshThatKeepsTheImage) {
    // Flipping the low bit changes the report rate without picking any particular value.
    k.state->image.at(image::kReportRate) ^= 1; // as a profile loaded there would leave it
    const DeviceImage loaded = k.state->image;
    ClickAt(Region(kHitProfile));
    // The profile dialog answers Cancel here, yet a refresh follows and keeps the image as it was.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"profiles", "refresh", "trackbars"}));
    EXPECT_TRUE(k.state->image == loaded);
    EXPECT_TRUE(k.conversation.Lines().empty()) << "a refresh asks the keyboard nothing";
}

TEST_F(MainWindowControllerTest, MacroManagerOkFillsTheSlotsAndSavesBothFiles) {
    // macroManagerOk is still false, so this is Cancel.
    ClickAt(Region(kHitMacro)); // Cancel: nothing written
    EXPECT_FALSE(std::filesystem::exists(dir / "MacroDefine.bin"));

    k.state->macroLibrary.records[0].SetName(u"Combo");
    // A first device event in record 0, so that filling slot 0 changes it.
    k.state->macroLibrary.records[0].DeviceEvents()[0] = 0x04;
    host.macroManagerOk = true;
    ClickAt(Region(kHitMacro));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"macros", "macros"}));
    EXPECT_EQ(test::ReadAll(dir / "MacroDefine.bin").size(), macrolib::kSize);
    // Slot 0 now differs from the snapshot: an edit not yet sent.
    EXPECT_FALSE(k.state->image.SameField(k.state->imageSnapshot, image::MacroSlot(0)))
        << "the device slot was not filled";
    // keymap.bin is written in full alongside MacroDefine.bin.
    EXPECT_EQ(KeymapFile().size(), kKeymapFileSize);
}

TEST_F(MainWindowControllerTest, KeyClickAssignsTheKeyAndSendsTheRemapTableOnSave) {
    const KeyRect& a = kKeyRects[63];           // "A"
    // The click point is 3 pixels inside A's rect, shifted by the picture's origin at 307,211.
    ClickAt(307 + a.left + 3, 211 + a.top + 3); // Cancel: nothing changes
    EXPECT_EQ(host.calls, std::vector<std::string>{"assign 63"});
    EXPECT_EQ(k.state->image, k.state->imageSnapshot);

    AssignmentResult b;
    b.assignType = ASSIGN_KEY;
    b.chosenKeys[0] = 0x42; // "B "
    b.chosenLength = 1;
    // keyEnabled is set in this result; the pending-pill test leaves it unset and still assigns.
    b.keyEnabled = 1;
    host.assignment = b;
    ClickAt(307 + a.left + 3, 211 + a.top + 3);
    EXPECT_EQ(k.state->keyCustomised[63], 1);
    // The key table sits at the end of keymap.bin, 772 bytes per record here. Byte 2 of key 63's
    // record holds 0x42 as soon as the dialog ends, before any Save.
    EXPECT_EQ(KeymapFile()[kKeymapFileSize - kKeyTableSize + 63 * 772 + 2], 0x42);

    ClickAt(Region(kHitSave));
    // Remap entries are four bytes each; byte 2 of A's entry receives the code sent for B.
    const std::size_t entry = 4 * kKeyLayout[63].remapEntry() + 2;
    EXPECT_EQ(k.keyboard.Memory().image.at(image::kKeyRemapTable, entry), 0x05); // B's code
}

TEST_F(MainWindowControllerTest, UnsavableFilesAreSaid) {
    test::WriteAll(dir / "plain", {0});
    // The data folder would sit under a regular file, so it cannot be made and every save there
    // fails.
    k.state->folders.data = dir / "plain" / "data"; // cannot exist
    host.macroManagerOk = true;
    ClickAt(Region(kHitMacro));
    // At Close the macro slots are still unsent, so Close asks about them; the scripted answer
    // lets it go on to end.
    ui.choiceAnswers = {1}; // discard the slots the macro manager filled
    ClickAt(Region(kHitClose));
    // Two boxes: MacroDefine.bin failing after the macro manager, then keymap.bin failing at
    // Close.
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text.rfind("Could not save: ", 0), 0u) << ui.shown[0].text;
    EXPECT_NE(ui.shown[1].text.find("keymap.bin"), std::string::npos) << ui.shown[1].text;
    EXPECT_EQ(host.calls.back(), "end") << "Close still ends the program";
}

TEST_F(MainWindowControllerTest, CloseWithNothingPendingWritesTheSnapshotsAndEnds) {
    ClickAt(Region(kHitClose));
    // With nothing pending, Close asks nothing and only ends.
    EXPECT_EQ(host.calls, std::vector<std::string>{"end"});
    EXPECT_TRUE(ui.questions.empty());
    // keymap.bin is written in full from the snapshots before the end.
    EXPECT_EQ(KeymapFile().size(), kKeymapFileSize);
}

// Edits not sent are never dropped without a word: Close (and the tray's Exit, which runs the
// same path) asks Save, Discard or Cancel.
TEST_F(MainWindowControllerTest, CloseAsksAboutEditsNotSent) {
    struct Case {
        const char* name;
        std::optional<std::size_t> answer;
        bool ends;
        bool sent;
    };
    std::uint8_t edited = 0;
    for (const Case& c :
         {Case{"save", 0, true, true}, Case{"discard", 1, true, false},
          Case{"cancel", 2, false, false}, Case{"closed box", std::nullopt, false, false}}) {
        SCOPED_TRACE(c.name);
        host.calls.clear();
        ui.questions.clear();
        // Each round starts back at the snapshot, then picks a speed different from it: 3 if it is
        // 2, otherwise 2.
        k.state->Revert();
        edited = Speed() == 2 ? 3 : 2;
        Speed() = edited;
        // Answers are indices into Save, Discard and Cancel; nullopt is the box closed without a
        // choice.
        ui.choiceAnswers = {c.answer};
        ClickAt(Region(kHitClose));
        ASSERT_EQ(ui.questions.size(), 1u);
        EXPECT_EQ(ui.questions[0].caption, kUnsavedChangesCaption);
        EXPECT_EQ(ui.questions[0].text, kUnsavedChangeText);
        EXPECT_EQ(!host.calls.empty() && host.calls.back() == "end", c.ends);
        const std::uint8_t kept =
            k.keyboard.Memory().image.at(image::kLightingSettings, image::kLightingSpeed);
        // The keyboard holds the edited speed only in the Save round.
        EXPECT_EQ(kept == edited, c.sent);
        if (c.ends) {
            // When the program ends, keymap.bin holds the snapshot's speed: the edit after Save,
            // the old value after Discard.
            EXPECT_EQ(KeymapFile()[image::kLightingSettings.offset + image::kLightingSpeed],
                      k.state->imageSnapshot.at(image::kLightingSettings, image::kLightingSpeed));
        }
    }
    // A Save that fails keeps the window open and says why.
    host.calls.clear();
    k.state->Revert();
    k.state->image.at(image::kResponseTime) = 9;
    // Dropped acks make the Save chosen below fail.
    k.keyboard.SetFaults({.dropAcks = true});
    ui.choiceAnswers = {0};
    ClickAt(Region(kHitClose));
    ASSERT_FALSE(host.calls.empty());
    EXPECT_NE(host.calls.back(), "end");
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text, kNotConfirmedText);
}

// The question and a warning's sentence are said whole in the user's words, the count and the
// reason put in afterwards, so a language orders them as it needs.
TEST_F(MainWindowControllerTest, CloseAndWarningsSpeakTheUsersWordsWhole) {
    // The scripted translation returns fixed strings with a %1 slot for three source texts and the
    // source itself for any other.
    ui.words = [](std::string_view source) {
        if (source == kUnsavedChangesText)
            return std::string("Змін: %1. Зберегти?");
        if (source == kNotReadText)
            return std::string("Не зчитано.");
        if (source == kNotReadTitleWithReason)
            return std::string("Клавіатуру не зчитано: %1");
        return std::string(source);
    };
    // Two edits, speed and response time, so the question's count reads 2.
    Speed() = Speed() == 2 ? 3 : 2;
    k.state->image.at(image::kResponseTime) = 9;
    // Answer 2 cancels, so the window stays open for the rest of the test.
    ui.choiceAnswers = {2};
    ClickAt(Region(kHitClose));
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].text, "Змін: 2. Зберегти?");

    k.state->keyboardRead = Error{"no report from the keyboard"};
    host.Apply(controller.OnSettingsRead(SettingsRead::kFullRead));
    ASSERT_EQ(ui.shown.size(), 1u);
    // The reason is put after the translated sentence, in parentheses.
    EXPECT_EQ(ui.shown[0].text, "Не зчитано. (no report from the keyboard)");
    test::RecordingCanvas canvas;
    controller.Paint(canvas, sliders);
    EXPECT_FALSE(
        test::Starting(canvas, "label \"Клавіатуру не зчитано: no report from the keyboard\"")
            .empty())
        << ::testing::PrintToString(canvas.calls);
}

TEST_F(MainWindowControllerTest, ResetAsksFirstAndOnOkLeavesFactoryState) {
    // Key 9's assign type is set away from 0, so the reset visibly clears it.
    k.state->keys[9].at(keyrecord::kAssignType) = 5;
    ui.answers = {MessageAnswer::kCancel};
    ClickAt(Region(kHitReset));
    // After Cancel nothing was sent, and the box asked with the factory-setting caption.
    EXPECT_TRUE(k.conversation.Lines().empty());
    EXPECT_EQ(ui.shown[0].text, "Confirm to return Factory Setting?");
    EXPECT_EQ(ui.shown[0].caption, "Factory Setting");

    ui.answers = {MessageAnswer::kOk};
    controller.windowState().lightingCollapsed = false;
    // The collapse states are set before the reset to show that it leaves them alone.
    controller.windowState().rateCollapsed = true;
    ClickAt(Region(kHitReset));
    EXPECT_EQ(k.state->keys[9].at(keyrecord::kAssignType), 0);
    EXPECT_FALSE(controller.windowState().lightingCollapsed) << "the sections stay as they were";
    EXPECT_TRUE(controller.windowState().rateCollapsed);
    EXPECT_EQ(k.state->imageSnapshot, k.state->image);
    // The reset's first write is this SET line.
    EXPECT_EQ(k.conversation.Lines()[0], test::SetLine({0x13, 0xFF}));
}

// A read that failed is said with its reason at the full-read notice, instead of an update
// offer; Save then sends nothing and says why; a reset whose read-back fails says the keyboard
// was reset all the same.
TEST_F(MainWindowControllerTest, UnreadKeyboardIsSaidAndNeverWritten) {
    // An expected 2.0 could offer an update, but the failed read's notice is shown instead.
    k.state->expectedVersion = {2, 0};
    k.state->keyboardRead = Error{"READ_MACRO_SLOT chunk 1: no report from the keyboard"};
    host.Apply(controller.OnSettingsRead(SettingsRead::kFullRead));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, std::string(kNotReadText) +
                                    " (READ_MACRO_SLOT chunk 1: no report from the keyboard)");

    Speed() = 2;
    k.conversation.Clear();
    ClickAt(Region(kHitSave));
    ASSERT_EQ(ui.shown.size(), 2u);
    // rfind at 0 checks the text starts with the not-saved sentence; the reason follows it.
    EXPECT_EQ(ui.shown[1].text.rfind(kNotSavedUnreadText, 0), 0u) << ui.shown[1].text;
    EXPECT_TRUE(k.conversation.Lines().empty()) << "Save sent to an unread keyboard";

    k.state->keyboardRead = Status::Ok();
    const DeviceImage before = k.state->image;
    // Stalled reads make the reset's read-back fail.
    k.keyboard.SetFaults({.stallReads = true});
    ui.answers = {MessageAnswer::kOk};
    ClickAt(Region(kHitReset));
    // The fourth box: after the not-read notice, the refused Save and the reset's confirm question
    // comes this one.
    ASSERT_EQ(ui.shown.size(), 4u);
    EXPECT_EQ(ui.shown[3].text.rfind(kResetNotReadText, 0), 0u) << ui.shown[3].text;
    // The image stays as before the reset because the read-back failed, and keyboardRead becomes
    // false.
    EXPECT_EQ(k.state->image, before);
    EXPECT_FALSE(k.state->keyboardRead);
}

TEST_F(MainWindowControllerTest, WindowDragsOnlyFromEmptySpots) {
    const KeyRect& esc = kKeyRects[kEscKey];
    controller.LeftButtonDown();
    // Dragging over a key or a hot spot starts no move; only the gap just right of Esc does.
    MoveTo(307 + esc.left + 3, 211 + esc.top + 3, true); // over a key
    const HotRect save = Region(kHitSave);
    MoveTo(save.left, save.top, true); // over a hot spot
    EXPECT_TRUE(host.calls.empty());
    MoveTo(307 + esc.right + 1, 211 + esc.top + 3, true); // the gap after Esc
    EXPECT_EQ(host.calls, std::vector<std::string>{"move"});

    host.calls.clear();
    // A move with the button up ends the hold, so a later move with it down starts nothing until a
    // new LeftButtonDown.
    MoveTo(600, 150, false); // button up: the hold ends
    MoveTo(600, 160, true);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(MainWindowControllerTest, PaintOrderAndHelpWindow) {
    test::RecordingCanvas canvas;
    controller.Paint(canvas, sliders);
    // The first six calls: background, three title-bar buttons at x 936, 957 and 978, the logo,
    // then the keyboard picture at 307,211.
    const std::vector<std::string> head(canvas.calls.begin(), canvas.calls.begin() + 6);
    EXPECT_EQ(head, (std::vector<std::string>{
                        "image main.png 0 0", "image button-help-normal.png 936 5",
                        "image button-min-normal.png 957 5", "image button-close-normal.png 978 5",
                        "image logo.png 19 35", "image kb_BK.png 307 211"}));
    EXPECT_TRUE(test::Has(canvas, "label \"Диспетчер макросів\" 25 347 15 #FFFFFF"));

    ClickAt(Region(kHitHelp));
    EXPECT_TRUE(controller.windowState().helpVisible);
    canvas.calls.clear();
    controller.Paint(canvas, sliders);
    // With help shown, its version label is painted last, over everything else.
    EXPECT_EQ(canvas.calls.back(), "label \"Ver: 1.0\" 850 75 15 #FFFFFF");
    ClickAt(Region(kHitSave)); // goes to the help window, which only closes
    EXPECT_FALSE(controller.windowState().helpVisible);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(MainWindowControllerTest, FullReadNoticeOffersTheUpdateOnlyWhenNewer) {
    k.state->expectedVersion = {2, 0}; // the keyboard reports 1.12
    // A refresh never offers the update; only a full read does.
    controller.OnSettingsRead(SettingsRead::kRefresh);
    EXPECT_TRUE(ui.shown.empty());
    controller.OnSettingsRead(SettingsRead::kFullRead);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Firmware Update");
    // The full-read notice also writes keymap.bin in full.
    EXPECT_EQ(KeymapFile().size(), kKeymapFileSize);
}

TEST_F(MainWindowControllerTest, RefreshShowsTheImageAndAsksTheKeyboardNothing) {
    // What a profile just loaded, or the user's unsaved edits, left in the image.
    const std::uint8_t rate = k.state->image.at(image::kReportRate);
    // Report rate is stepped mod 4 and speed mod 10, so each differs from the value read.
    k.state->image.at(image::kReportRate) = static_cast<std::uint8_t>((rate + 1) % 4);
    Speed() = static_cast<std::uint8_t>((Speed() + 1) % 10);
    const DeviceImage edited = k.state->image;
    host.Apply(controller.OnSettingsRead(SettingsRead::kRefresh));
    EXPECT_TRUE(k.state->image == edited);
    EXPECT_TRUE(k.conversation.Lines().empty()) << k.conversation.Lines().front();
    EXPECT_EQ(host.calls, std::vector<std::string>{"trackbars"});
    EXPECT_EQ(KeymapFile()[image::kReportRate.offset], rate)
        << "keymap.bin keeps what the keyboard holds, never an edit not sent";

    // A full read brings the keyboard's word with it; the window itself asks nothing.
    StartupRead read = ReadTheKeyboard();
    k.conversation.Clear();
    // The read passed in carries the keyboard's image, which replaces the edits, so the report
    // rate is the one read; nothing new was asked.
    controller.OnSettingsRead(SettingsRead::kFullRead, &read);
    EXPECT_EQ(k.state->image.at(image::kReportRate), rate);
    EXPECT_TRUE(k.conversation.Lines().empty()) << k.conversation.Lines().front();
}

// The reports sent: SET lines of write commands in full, data reports counted by their
// announcement. Save's read-back (commands with bit 7 set) is left out.
std::vector<std::string> SetLines(const test::Conversation& c) {
    // Reads the command as the hex byte at characters 7 and 8. "SET 00 08 02 03" gives 0x08 and is
    // kept; a 0x88 line would be dropped.
    std::vector<std::string> sent;
    for (const std::string& l : c.Lines())
        if (l.rfind("SET", 0) == 0 && std::stoi(l.substr(7, 2), nullptr, 16) < 0x80)
            sent.push_back(l);
    return sent;
}

int DataReports(const test::Conversation& c) {
    // One OUT line per data report.
    int n = 0;
    for (const std::string& l : c.Lines())
        n += l.rfind("OUT", 0) == 0;
    return n;
}

TEST_F(MainWindowControllerTest, SpeedFromTheSliderSendsOneClosingReport) {
    // Moving the slider to 8 without a press still records the edit, and Save sends it as one SET
    // line.
    controller.OnSliderMoved(kSpeedSliderId, 8);
    ClickAt(Region(kHitSave));
    const auto sent = SetLines(k.conversation);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].substr(0, 15), "SET 00 08 02 03"); // stage 2, mode 3
    EXPECT_EQ(sent[0].substr(15, 3), " 02");             // speed 8 travels as 2
}

TEST_F(MainWindowControllerTest, ColourSwatchEditedThroughThePanel) {
    ClickAt(Region(kHitEffectBox));
    ASSERT_TRUE(controller.windowState().effectListOpen);
    // Effect-list rows are 20 pixels tall from y 173; row 1 plus 5 pixels lands inside the second
    // row.
    ClickAt(100, 173 + 20 * 1 + 5);       // "Режим дихания", mode 2
    ClickAt(Region(kHitColourCell0 + 1)); // select cell 2
    ui.colours = {0x00FF00};
    ClickAt(Region(kHitColourCell0 + 1)); // second click edits it
    ClickAt(Region(kHitSave));

    const auto sent = SetLines(k.conversation);
    // Nine writes: an opening 0x08 report, seven 0x14 colour reports (one per cell), then the
    // closing 0x08 report for mode 2.
    ASSERT_EQ(sent.size(), 9u);
    EXPECT_EQ(sent[0].substr(0, 12), "SET 00 08 01");
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(sent[i].substr(0, 9), "SET 00 14") << i;
    // The report for cell index 1 carries the chosen 0x00FF00.
    EXPECT_EQ(sent[2].substr(0, 27), "SET 00 14 00 01 00 ff 00 00");
    EXPECT_EQ(sent[8].substr(0, 15), "SET 00 08 02 02");
    EXPECT_EQ(k.keyboard.Memory().image.at(image::EffectColour(1), 1), 0xFF);
}

TEST_F(MainWindowControllerTest, WindowsLockFromTheRadios) {
    // The start-up read left game mode as the keyboard had it: off.
    ASSERT_EQ(k.state->image.at(image::kGameMode), 0);
    ClickAt(Region(kHitGameOn));
    ClickAt(Region(kHitWinLockOn));
    ClickAt(Region(kHitSave));
    const auto sent = SetLines(k.conversation);
    // Game mode and the Win lock together give four SET lines and one OUT data report.
    ASSERT_EQ(sent.size(), 4u) << ::testing::PrintToString(sent);
    EXPECT_EQ(sent[1], test::SetLine({0x09, 1}));
    EXPECT_EQ(sent[2], test::SetLine({0x0E, 0, 0, 0x12}));
    EXPECT_EQ(DataReports(k.conversation), 1);
    // With the lock on, the Win key's send bit is clear on the keyboard.
    EXPECT_FALSE(k.keyboard.Memory().image.EnableBit(image::kWinKeySendBit));
}

TEST_F(MainWindowControllerTest, DiyKeyColourReachesTheKeyboardInOneTableStream) {
    ClickAt(Region(kHitEffectBox));
    ClickAt(100, 173 + 20 * 12 + 5); // DIY2, table 1
    ASSERT_TRUE(controller.windowState().perKeyColourMode);
    const KeyRect& q = kKeyRects[42];
    ui.colours = {0x102030};
    // The click lands 4 pixels inside Q's rect.
    ClickAt(307 + q.left + 4, 211 + q.top + 4);
    ClickAt(Region(kHitSave));

    const auto sent = SetLines(k.conversation);
    ASSERT_EQ(sent.size(), 3u);
    // The table travels as eight OUT reports after this announcing line.
    EXPECT_EQ(sent[1], test::SetLine({0x12, 0, 1, 8}));
    EXPECT_EQ(DataReports(k.conversation), 8);
    EXPECT_EQ(PerKeyColour(k.keyboard.Memory().image, 52, 42), 0x102030u);
}

TEST_F(MainWindowControllerTest, PendingPillListUndoAndRedo) {
    const auto painted = [&] {
        test::RecordingCanvas canvas;
        controller.Paint(canvas, sliders);
        return canvas;
    };
    // As at start-up: keymap.bin loaded, its key codes stamped, the snapshots taken.
    StampDefaultKeyCodes(k.state->keys);
    k.state->TakeKeySnapshot();
    ASSERT_TRUE(SaveKeymapFromLive(*k.state));
    controller.sync().Synchronised();
    // After the snapshots and keymap.bin agree, no pill is painted.
    EXPECT_FALSE(test::Has(painted(), "image pending-pill.png 716 608")) << "nothing pending";

    const std::uint8_t speed = Speed();
    Speed() = static_cast<std::uint8_t>(speed == 2 ? 3 : 2);
    ClickAt(700, 150); // any click records what changed before it
    AssignmentResult b;
    b.assignType = ASSIGN_KEY;
    b.chosenKeys[0] = 0x42;
    b.chosenLength = 1;
    host.assignment = b;
    const KeyRect& a = kKeyRects[63];
    ClickAt(307 + a.left + 3, 211 + a.top + 3);
    // Two pending: the speed and key A.
    EXPECT_TRUE(test::Has(painted(), "label \"2 to send\" 738 613 13 #FFFFFF"));

    ClickAt(kPendingPill);
    // Clicking the pill opens the list, which names A's change.
    EXPECT_TRUE(test::Has(painted(), "image pending-list.png 560 250"));
    EXPECT_TRUE(test::Has(painted(), "label \"Key A: now B\" 574 303 13 #FFFFFF"));
    ClickAt(700, 400); // any other click closes the list and does nothing else
    EXPECT_FALSE(test::Has(painted(), "image pending-list.png 560 250"));
    EXPECT_TRUE(k.conversation.Lines().empty());

    host.Apply(controller.Undo()); // the key
    EXPECT_EQ(k.state->keys, k.state->keysSnapshot);
    // Undo takes back only the key; the speed edit stays.
    EXPECT_NE(Speed(), speed) << "one step at a time";
    EXPECT_EQ(KeymapFile()[kKeymapFileSize - kKeyTableSize + 63 * 772 + 2],
              k.state->keys[63].at(keyrecord::kChosenCodes))
        << "the key dialog reopens from the file";
    const std::vector<std::uint8_t> file = KeymapFile();
    // Only the key table changed in the file; its image part still equals the snapshot.
    const auto snapshot = k.state->imageSnapshot.span(image::kKeyRemapTable);
    EXPECT_TRUE(
        std::equal(snapshot.begin(), snapshot.end(), file.begin() + image::kKeyRemapTable.offset))
        << "keymap.bin's image stays what the keyboard holds";
    host.Apply(controller.Undo()); // the slider
    EXPECT_EQ(k.state->image, k.state->imageSnapshot);
    EXPECT_FALSE(test::Has(painted(), "image pending-pill.png 716 608"));
    // Two redos restore both steps, so two are pending again.
    host.Apply(controller.Redo());
    host.Apply(controller.Redo());
    EXPECT_TRUE(test::Has(painted(), "label \"2 to send\" 738 613 13 #FFFFFF"));

    ClickAt(kPendingPill);
    ClickAt(Region(kHitSave)); // Save through the open list closes it and saves
    EXPECT_FALSE(test::Has(painted(), "image pending-list.png 560 250"));
    EXPECT_FALSE(test::Has(painted(), "image pending-pill.png 716 608"));
    host.Apply(controller.Undo());
    EXPECT_EQ(k.state->image, k.state->imageSnapshot) << "Save ends the history";
}

TEST_F(MainWindowControllerTest, SaveNamesWhatTheKeyboardDidNotKeep) {
    // The keyboard drops writes, so Save's read-back finds response time missing and names it.
    k.keyboard.SetFaults({.dropWrites = true});
    k.state->image.at(image::kResponseTime) = 9;
    ClickAt(Region(kHitSave));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, kNotKeptCaption);
    EXPECT_NE(ui.shown[0].text.find("Response time"), std::string::npos) << ui.shown[0].text;

    k.keyboard.SetFaults({});
    // With faults cleared, the same edit is still pending; this Save sends it and shows no new
    // box.
    ClickAt(Region(kHitSave));
    EXPECT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(k.keyboard.Memory().image.at(image::kResponseTime), 9) << "sent again";
}

TEST_F(MainWindowControllerTest, AKeyboardChangedSinceTheLastRunIsAskedAbout) {
    DeviceImage fromFile = k.state->image;
    // The file remembered from the last run differs from the keyboard only in response time's low
    // bit.
    fromFile.at(image::kResponseTime) ^= 1;
    ui.choiceAnswers = {1}; // send ours again
    controller.sync().RememberKeymapFile(fromFile);
    const StartupRead read{Status::Ok(), k.state->image, k.state->firmwareVersion};
    host.Apply(controller.OnSettingsRead(SettingsRead::kFullRead, &read));
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].caption, kDriftCaption);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"trackbars", "wait", "arrow"}))
        << "sending ours again is a Save under the wait cursor";
    EXPECT_EQ(k.keyboard.Memory().image.at(image::kResponseTime),
              fromFile.at(image::kResponseTime));
    EXPECT_EQ(k.state->image, k.state->imageSnapshot);
    // keymap.bin holds the file's value, which the keyboard now holds as well.
    EXPECT_EQ(KeymapFile()[image::kResponseTime.offset], fromFile.at(image::kResponseTime));

    host.Apply(controller.OnSettingsRead(SettingsRead::kFullRead, &read));
    // A second full read asks nothing.
    EXPECT_EQ(ui.questions.size(), 1u) << "one start-up, one question";
}

// A keyboard holding a value out of range is read all the same: the window says which field,
// shows a valid value in its place as a change to send, and Save puts that value on the keyboard.
TEST_F(MainWindowControllerTest, AKeyboardHoldingAValueOutOfRangeIsNamedAndRepairedBySave) {
    auto memory = k.keyboard.Memory();
    // 200 is outside brightness's range, yet the read itself succeeds.
    memory.image.at(image::kLightingSettings, image::kLightingBrightness) = 200;
    k.keyboard.SetMemory(memory);
    StartupRead read = ReadTheKeyboard();
    ASSERT_TRUE(read.status) << read.status.error().message;
    host.Apply(controller.OnSettingsRead(SettingsRead::kFullRead, &read));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_NE(ui.shown[0].text.find(kKeyboardHoldsBadValueText), std::string::npos);
    EXPECT_NE(ui.shown[0].text.find("lighting brightness 200 out of range 0..50"),
              std::string::npos)
        << ui.shown[0].text;
    EXPECT_TRUE(k.state->keyboardRead);
    // The image shows 50 in place of 200 while the snapshot keeps 200, so the difference is
    // pending.
    EXPECT_EQ(Lighting(image::kLightingBrightness), 50);
    EXPECT_EQ(k.state->imageSnapshot.at(image::kLightingSettings, image::kLightingBrightness), 200)
        << "the snapshot keeps what the keyboard holds";
    EXPECT_FALSE(controller.sync().PendingLines().empty());

    ClickAt(Region(kHitSave));
    // Save adds no box and puts 50 on the keyboard.
    EXPECT_EQ(ui.shown.size(), 1u) << ui.shown.back().text;
    EXPECT_EQ(k.keyboard.Memory().image.at(image::kLightingSettings, image::kLightingBrightness),
              50);
    // The virtual keyboard recorded no violation during Save.
    EXPECT_TRUE(k.keyboard.Violations().empty()) << k.keyboard.Violations()[0].what;
    EXPECT_EQ(k.state->imageSnapshot, k.state->image);
}

// A firmware version that cannot be right is said after the read, in place of the update offer
// it might otherwise have made; the settings are read and usable.
TEST_F(MainWindowControllerTest, AFirmwareVersionOutOfRangeIsSaidAndOffersNoUpdate) {
    k.state->expectedVersion = {2, 0};
    auto memory = k.keyboard.Memory();
    memory.firmwareMajor = 1;
    memory.firmwareMinor = 100; // 1.100 would be offered 2.0 if it were a version
    k.keyboard.SetMemory(memory);
    StartupRead read = ReadTheKeyboard();
    ASSERT_TRUE(read.status) << read.status.error().message;
    host.Apply(controller.OnSettingsRead(SettingsRead::kFullRead, &read));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, std::string(kKeyboardReportsBadFirmwareText) +
                                    " (firmware minor version 100 out of range 0..99)");
    EXPECT_TRUE(k.state->keyboardRead);
    // The minor version stays as read, not replaced.
    EXPECT_EQ(k.state->firmwareVersion.minor(), 100);
}

// A keyboard that was not read is said where the settings are, edits are refused (a read that
// succeeds would replace them), nothing counts as pending, and the notice reads it again.
TEST_F(MainWindowControllerTest, KeyboardNotReadIsShownAndEditsWaitForARead) {
    k.state->keyboardRead = Error{"GET_LIGHTING: no reply from the keyboard"};
    Speed() ^= 1; // whatever differs from a keyboard not read is not a change
    // With the keyboard not read, nothing counts as pending.
    EXPECT_EQ(controller.sync().PendingCount(), 0u);
    test::RecordingCanvas canvas;
    controller.Paint(canvas, sliders);
    EXPECT_FALSE(test::Starting(canvas, "label \"The keyboard has not been read: GET_LIGHTING: no "
                                        "reply from the keyboard\"")
                     .empty())
        << ::testing::PrintToString(canvas.calls);
    // No pill is painted since nothing is pending.
    EXPECT_FALSE(test::Has(canvas, "image pending-pill.png 716 608"));

    const DeviceImage before = k.state->image;
    // A radio, the effect box and a key each do nothing here: no dialog, no calls, no change, and
    // the list stays closed.
    ClickAt(Region(kHitGameOff));
    ClickAt(Region(kHitEffectBox));
    const KeyRect& a = kKeyRects[63];
    ClickAt(307 + a.left + 3, 211 + a.top + 3);
    EXPECT_EQ(k.state->image, before);
    EXPECT_TRUE(host.calls.empty()) << host.calls[0];
    EXPECT_FALSE(controller.windowState().effectListOpen);

    // The strip's click asks for a re-read through retryRead, checked here without running the
    // effects.
    EXPECT_TRUE(controller.LeftButtonUp(kNotReadNotice.left + 5, kNotReadNotice.top + 5).retryRead);
    ClickAt(Region(kHitHelp));
    EXPECT_TRUE(controller.windowState().helpVisible) << "help still opens";

    k.state->keyboardRead = Status::Ok();
    test::RecordingCanvas afterRead;
    controller.Paint(afterRead, sliders);
    EXPECT_TRUE(test::Starting(afterRead, "label \"The keyboard has not been read").empty());
}

// While a conversation that holds the settings (a factory reset) talks to the keyboard, every
// way to edit, send or reset is refused and said, nothing reaches the keyboard or the state, and
// what edits nothing still works.
TEST_F(MainWindowControllerTest, WhileTheSettingsAreHeldEditsSavesAndResetsAreRefused) {
    Speed() ^= 1; // an edit made before: it stays pending
    controller.windowState().effectListOpen = true;
    // With holdsSettings set every edit is refused, unlike the busy state of the next test, which
    // takes edits.
    controller.SetBusy("A command (--show) is reading the keyboard", /*holdsSettings=*/true);
    EXPECT_FALSE(controller.windowState().effectListOpen) << "an open list closes";
    test::RecordingCanvas canvas;
    controller.Paint(canvas, sliders);
    EXPECT_FALSE(test::Starting(canvas, "label \"A command (--show) is reading").empty())
        << ::testing::PrintToString(canvas.calls);

    const DeviceImage before = k.state->image;
    const KeyRect& a = kKeyRects[63];
    struct Attempt {
        const char* what;
        std::function<void()> act;
    };
    // Every route to an edit, a send, a reset or the updater, by mouse, key or assistive call.
    const Attempt refused[] = {
        {"Save", [&] { ClickAt(Region(kHitSave)); }},
        {"Reset", [&] { ClickAt(Region(kHitReset)); }},
        {"Cancel", [&] { ClickAt(Region(kHitCancel)); }},
        {"a radio", [&] { ClickAt(Region(kHitGameOff)); }},
        {"a key", [&] { ClickAt(307 + a.left + 3, 211 + a.top + 3); }},
        {"the effect box", [&] { ClickAt(Region(kHitEffectBox)); }},
        {"Enter on the effect box",
         [&] {
             host.Apply(controller.FocusOn({FocusKind::kRegion, kHitEffectBox}));
             Key(NavKey::kActivate);
         }},
        {"Down on the effect box",
         [&] {
             host.Apply(controller.FocusOn({FocusKind::kRegion, kHitEffectBox}));
             Key(NavKey::kDown);
         }},
        {"the strip", [&] { ClickAt(kNotReadNotice.left + 5, kNotReadNotice.top + 5); }},
        {"Ctrl+S", [&] { host.Apply(controller.ActivateRegion(kHitSave)); }},
        {"Ctrl+Z", [&] { host.Apply(controller.Undo()); }},
        {"a trackbar by assistive technology",
         [&] { host.Apply(controller.SetSliderPosition(kSpeedSliderId, 0)); }},
        {"Space on a key",
         [&] {
             host.Apply(controller.FocusOn({FocusKind::kKey, 63}));
             Key(NavKey::kActivate);
         }},
        {"an arrow on a trackbar",
         [&] {
             host.Apply(controller.FocusOn({FocusKind::kRegion, kHitSpeedRow}));
             Key(NavKey::kRight);
         }},
        // The updater talks to the keyboard itself.
        {"the help window's updater",
         [&] {
             controller.windowState().helpVisible = true;
             ClickAt(900, 60);
         }},
        {"Space on the help window's updater",
         [&] {
             controller.windowState().helpVisible = true;
             host.Apply(controller.FocusOn({FocusKind::kRegion, kHitHelpUpdate}));
             Key(NavKey::kActivate);
         }},
    };
    // A keyboard the installed updater would be offered for.
    test::WriteAll(dir / "HXTR-720_Update", {0});
    // An expected 2.0 with the updater file present makes the updater row eligible, so only the
    // refusal stops it.
    k.state->expectedVersion = {2, 0};
    k.conversation.Clear();
    for (const Attempt& attempt : refused) {
        host.calls.clear();
        attempt.act();
        // Each refusal is said through SayBusy alone, recorded as "busy", with no box.
        EXPECT_EQ(host.calls, std::vector<std::string>{"busy"}) << attempt.what;
        EXPECT_EQ(k.state->image, before) << attempt.what;
    }
    EXPECT_TRUE(ui.shown.empty()) << "no box: " << ui.shown.front().text;
    EXPECT_TRUE(k.conversation.Lines().empty()) << "nothing reached the keyboard";
    EXPECT_TRUE(shell.started.empty()) << "the updater was started";
    EXPECT_TRUE(controller.windowState().helpVisible) << "a refused row leaves the help shown";
    // Help's home row opens no conversation and still works while the settings are held.
    host.Apply(controller.FocusOn({FocusKind::kRegion, kHitHelpHome}));
    Key(NavKey::kActivate);
    EXPECT_EQ(shell.urls, std::vector<std::string>{kHomePageUrl}) << "the home page still opens";

    host.calls.clear();
    controller.windowState().helpVisible = false;
    ClickAt(Region(kHitHelp));
    EXPECT_TRUE(controller.windowState().helpVisible) << "help still opens";
    // The second help click closes it; Hide then works too.
    ClickAt(Region(kHitHelp));
    ClickAt(Region(kHitHide));
    EXPECT_EQ(host.calls, std::vector<std::string>{"hide"});

    // An empty busy text frees the keyboard.
    controller.SetBusy("");
    controller.windowState().helpVisible = true;
    ClickAt(900, 60);
    EXPECT_EQ(shell.started.size(), 1u) << "the updater starts once the keyboard is free";
    // The speed edit from before the hold is still the one pending.
    EXPECT_EQ(controller.sync().PendingCount(), 1u);
    ClickAt(Region(kHitSave));
    EXPECT_EQ(k.keyboard.Memory().image.at(image::kLightingSettings, image::kLightingSpeed),
              Speed())
        << "once it is done, Save sends the edit";
}

// While any other conversation talks to the keyboard (a command, a Save, a re-read), edits are
// taken (its end keeps them on top of its own), and counted in the state's edit version; Save,
// Reset, Cancel, undo and the not-read strip's re-read wait and say so.
TEST_F(MainWindowControllerTest, WhileTheKeyboardIsBusyEditsAreTakenAndConversationsWait) {
    // Without holdsSettings the busy state takes edits and makes only conversations wait.
    controller.SetBusy("A command (--show) is reading the keyboard");
    test::RecordingCanvas canvas;
    controller.Paint(canvas, sliders);
    EXPECT_FALSE(test::Starting(canvas, "label \"Changes made meanwhile are kept").empty())
        << ::testing::PrintToString(canvas.calls);
    struct Attempt {
        const char* what;
        std::function<void()> act;
        bool edits;
    };
    const std::uint8_t mode = Lighting(image::kLightingMode);
    const Attempt attempts[] = {
        {"Save", [&] { ClickAt(Region(kHitSave)); }, false},
        {"Reset", [&] { ClickAt(Region(kHitReset)); }, false},
        {"Cancel", [&] { ClickAt(Region(kHitCancel)); }, false},
        {"the strip", [&] { ClickAt(kNotReadNotice.left + 5, kNotReadNotice.top + 5); }, false},
        {"Ctrl+S", [&] { host.Apply(controller.ActivateRegion(kHitSave)); }, false},
        {"Ctrl+Z", [&] { host.Apply(controller.Undo()); }, false},
        {"a radio", [&] { ClickAt(Region(kHitGameOn)); }, true},
        {"a trackbar by assistive technology",
         [&] { host.Apply(controller.SetSliderPosition(kSpeedSliderId, 0)); }, true},
        {"an arrow on a trackbar",
         [&] {
             host.Apply(controller.FocusOn({FocusKind::kRegion, kHitBrightnessRow}));
             Key(NavKey::kLeft);
         },
         true},
        {"Down and Enter in the open effect list",
         [&] {
             host.Apply(controller.FocusOn({FocusKind::kRegion, kHitEffectBox}));
             Key(NavKey::kActivate);
             ASSERT_TRUE(controller.windowState().effectListOpen);
             Key(NavKey::kDown);
             Key(NavKey::kActivate);
         },
         true},
    };
    k.conversation.Clear();
    for (const Attempt& attempt : attempts) {
        host.calls.clear();
        const DeviceImage before = k.state->image;
        // editVersion rises with every edit taken, so the end of the conversation can keep them.
        const std::uint64_t version = k.state->editVersion;
        attempt.act();
        if (attempt.edits) {
            EXPECT_NE(k.state->image, before) << attempt.what;
            EXPECT_GT(k.state->editVersion, version) << attempt.what;
            EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "busy"), 0) << attempt.what;
        } else {
            EXPECT_EQ(host.calls, std::vector<std::string>{"busy"}) << attempt.what;
            EXPECT_EQ(k.state->image, before) << attempt.what;
        }
    }
    EXPECT_NE(Lighting(image::kLightingMode), mode) << "the effect chosen while busy";
    EXPECT_TRUE(ui.shown.empty()) << "no box: " << ui.shown.front().text;
    EXPECT_TRUE(k.conversation.Lines().empty()) << "nothing reached the keyboard";
    const std::size_t pending = controller.sync().PendingCount();
    // At least four pending, one from each of the four edits.
    EXPECT_GE(pending, 4u);

    controller.SetBusy("");
    ClickAt(Region(kHitSave));
    EXPECT_EQ(controller.sync().PendingCount(), 0u) << "once it is done, Save sends the edits";
    EXPECT_EQ(k.keyboard.Memory().image.at(image::kLightingSettings, image::kLightingMode),
              Lighting(image::kLightingMode));
}

// A trackbar pressed when a conversation ends (a command's outcome recorded, a Save's history
// started again): the press is still one undo step of its own, back to where it was pressed,
// and the command's change is a step apart.
TEST_F(MainWindowControllerTest, APressSpanningAConversationsEndIsOneUndoStep) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"a command's end",
         [&] {
             // The command's own change is placed in both image and snapshot before its
             // after-command notice.
             Speed() = Speed() == 3 ? 4 : 3; // what the command left
             k.state->TakeSnapshot();
             host.Apply(controller.OnSettingsRead(SettingsRead::kAfterCommand));
         }},
        {"a Save's end", [&] { ClickAt(Region(kHitSave)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first move goes to 10, or to 11 when already at 10, so it always changes the value.
        const int pressedAt = SliderSetting(k.state->image, kBrightnessSliderId);
        controller.OnSliderPressed(kBrightnessSliderId);
        controller.OnSliderMoved(kBrightnessSliderId, pressedAt == 10 ? 11 : 10);
        c.end();
        const std::uint8_t afterEnd = Speed();
        controller.OnSliderMoved(kBrightnessSliderId, 30);
        // The move ends after the conversation's end, yet the whole press stays one undo step.
        controller.OnSliderMoveEnded();
        ASSERT_EQ(SliderSetting(k.state->image, kBrightnessSliderId), 30);
        host.Apply(controller.Undo());
        EXPECT_EQ(SliderSetting(k.state->image, kBrightnessSliderId), pressedAt)
            << "one step back to where it was pressed";
        EXPECT_EQ(Speed(), afterEnd) << "the conversation's change is a step of its own";
        // Back to where the case began, as saved.
        ClickAt(Region(kHitSave));
    }
}

TEST_F(MainWindowControllerTest, KeyboardAloneChangesEffectBrightnessAndAKeyAndSaves) {
    // The current effect's row; nextMode is the row below it, or the last row when already at the
    // end.
    const std::uint8_t row = EffectRowOf(k.state->image);
    ASSERT_NE(row, kNone);
    const std::uint8_t nextMode =
        kEffects[std::min<std::size_t>(row + 1, kEffects.size() - 1)].mode;
    ASSERT_TRUE(TabTo({FocusKind::kRegion, kHitEffectBox}));
    Key(NavKey::kActivate);
    EXPECT_TRUE(controller.windowState().effectListOpen);
    EXPECT_EQ(controller.windowState().hoverEffectRow, row) << "the list opens on the effect";
    Key(NavKey::kDown);
    Key(NavKey::kActivate);
    EXPECT_FALSE(controller.windowState().effectListOpen);
    EXPECT_EQ(Lighting(image::kLightingMode), nextMode);

    ASSERT_TRUE(TabTo({FocusKind::kRegion, kHitBrightnessRow}));
    const int brightness = Lighting(image::kLightingBrightness);
    Key(NavKey::kLeft, 3);
    // Left lowers by one per press and stops at 0; for example 2 pressed three times gives 0.
    EXPECT_EQ(Lighting(image::kLightingBrightness), std::max(brightness - 3, 0));
    Key(NavKey::kUp, 60);
    EXPECT_EQ(Lighting(image::kLightingBrightness), 50) << "held at the top of its range";
    // From 50, ten Down presses give 40.
    Key(NavKey::kDown, 10);
    EXPECT_EQ(Lighting(image::kLightingBrightness), 40);

    // Esc, then the arrows down the picture and along the row to A.
    ASSERT_TRUE(TabTo({FocusKind::kKey, 0}));
    Key(NavKey::kDown, 3);
    Key(NavKey::kRight);
    ASSERT_EQ(controller.windowState().focus, (FocusStop{FocusKind::kKey, 63}));
    EXPECT_EQ(controller.windowState().selectedKey, 63) << "the focused key lights up";
    AssignmentResult b;
    b.assignType = ASSIGN_KEY;
    b.chosenKeys[0] = 0x42;
    b.chosenLength = 1;
    b.keyEnabled = 1;
    host.assignment = b;
    host.calls.clear();
    Key(NavKey::kActivate);
    EXPECT_EQ(host.calls, std::vector<std::string>{"assign 63"});

    host.Apply(controller.ActivateRegion(kHitSave)); // Ctrl+S
    const DeviceImage& kept = k.keyboard.Memory().image;
    EXPECT_EQ(kept.at(image::kLightingSettings, image::kLightingMode), nextMode);
    EXPECT_EQ(kept.at(image::kLightingSettings, image::kLightingBrightness), 40);
    // B's code 0x05 sits in byte 2 of A's remap entry.
    EXPECT_EQ(kept.at(image::kKeyRemapTable, 4 * kKeyLayout[63].remapEntry() + 2), 0x05);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(MainWindowControllerTest, ListsHelpAndDropDownsAnswerTheirKeys) {
    const std::uint8_t time = k.state->image.at(image::kResponseTime);
    ASSERT_TRUE(TabTo({FocusKind::kRegion, kHitResponseBox}));
    Key(NavKey::kOpenList); // Alt+Down
    EXPECT_TRUE(controller.windowState().responseListOpen);
    Key(NavKey::kDown);
    Key(NavKey::kEscape);
    EXPECT_FALSE(controller.windowState().responseListOpen);
    EXPECT_EQ(k.state->image.at(image::kResponseTime), time) << "Escape chooses nothing";
    Key(NavKey::kOpenList);
    // Twenty Up presses reach the first row, whatever row was highlighted.
    Key(NavKey::kUp, 20);
    Key(NavKey::kActivate);
    EXPECT_EQ(k.state->image.at(image::kResponseTime), 1) << "2 ms, the first row";
    Key(NavKey::kDown); // a closed drop-down steps through its choices
    EXPECT_EQ(k.state->image.at(image::kResponseTime), 2);

    // Help: its rows join the order after its button; Escape closes it and keeps the place.
    ASSERT_TRUE(TabTo({FocusKind::kRegion, kHitHelp}));
    Key(NavKey::kActivate);
    EXPECT_TRUE(controller.windowState().helpVisible);
    Key(NavKey::kNext);
    // Help's rows follow its button in the Tab order.
    EXPECT_EQ(controller.windowState().focus, (FocusStop{FocusKind::kRegion, kHitHelpHome}));
    Key(NavKey::kActivate);
    EXPECT_EQ(shell.urls, std::vector<std::string>{kHomePageUrl});
    EXPECT_FALSE(controller.windowState().helpVisible);
    // Activating the home row opens it, closes help, and puts the focus back on the help button.
    EXPECT_EQ(controller.windowState().focus, (FocusStop{FocusKind::kRegion, kHitHelp}));

    // Game mode by Space; the Win lock follows it as a click does.
    ASSERT_TRUE(TabTo({FocusKind::kRegion, kHitGameOff}));
    Key(NavKey::kActivate);
    EXPECT_EQ(k.state->image.at(image::kGameMode), 0);
    EXPECT_EQ(k.state->image.at(image::kWinLock), 0);
    // Previous moves to the On radio; choosing it sets the Win lock too.
    Key(NavKey::kPrevious);
    Key(NavKey::kActivate);
    EXPECT_EQ(k.state->image.at(image::kGameMode), 1);
    EXPECT_EQ(k.state->image.at(image::kWinLock), 1);
}

TEST_F(MainWindowControllerTest, TheFocusRingShowsAfterTheKeyboardUntilAClick) {
    const auto ringFills = [this] {
        test::RecordingCanvas canvas;
        controller.Paint(canvas, sliders);
        // Counts paint calls ending in the ring's colour; the ring is drawn as four edge fills.
        return std::count_if(canvas.calls.begin(), canvas.calls.end(), [](const std::string& c) {
            return c.ends_with(test::ColourHex(kFocusRingColour));
        });
    };
    EXPECT_EQ(ringFills(), 0) << "no ring before the keyboard is used";
    ASSERT_TRUE(TabTo({FocusKind::kRegion, kHitSave}));
    // Four fills, one per edge of the ring around Save.
    EXPECT_EQ(ringFills(), 4);
    test::RecordingCanvas canvas;
    controller.Paint(canvas, sliders);
    const HotRect save = Region(kHitSave);
    EXPECT_TRUE(test::Has(
        canvas, "fill " + std::to_string(save.left - 3) + " " + std::to_string(save.top - 3) + " " +
                    std::to_string(save.right + 4) + " " + std::to_string(save.top - 1) + " " +
                    test::ColourHex(kFocusRingColour)))
        << "the ring's top edge, three pixels above the button";
    // A click on empty space hides the ring.
    ClickAt(600, 150); // nothing there
    EXPECT_EQ(ringFills(), 0);
    // A click moves the focus too: Tab goes on from what was clicked.
    ClickAt(Region(kHitMacro));
    Key(NavKey::kNext);
    // Tab after the macro button reaches the game header, so the click moved the focus.
    EXPECT_EQ(controller.windowState().focus, (FocusStop{FocusKind::kRegion, kHitGameHeader}));
}

} // namespace
} // namespace hx
