/*
 * Runs KeyboardSync against a simulated linked keyboard. SetUp reads the keyboard into the state,
 * takes the key snapshot, marks the state as synchronised and starts the listener; TearDown stops
 * the listener and requires that the keyboard recorded no violations. Save() works as the window
 * does: SaveToKeyboard runs on a copy, the copy replaces the state, and sync.Saved gets the
 * outcome. The tests cover writes the keyboard does not keep, undo and redo with keymap.bin, drift
 * found at start-up or after a re-read, and edits that stay pending whatever the answer to a
 * drift.
 */
#include "ui/sync/KeyboardSync.h"

#include "model/ChangeFlags.h"
#include "config/LocalFiles.h"
#include "config/SaveToKeyboard.h"
#include "device/Listener.h"
#include "support/FakeServices.h"
#include "support/LinkedKeyboard.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace hx {
namespace {

// The main window's situation after start-up: the keyboard read, the snapshot taken, keymap.bin
// in a folder of its own.
class KeyboardSyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        k.state->folders.data = dir.path();
        ASSERT_TRUE(k.OpenAndReadInto(*k.state));
        k.state->TakeKeySnapshot();
        // Marks the state just read as the synchronised baseline before any test edits it.
        sync.Synchronised();
        listener.Start();
    }
    void TearDown() override {
        listener.Stop();
        // gtest streams the message only when the check fails, so Violations()[0] is read only
        // when at least one violation exists.
        EXPECT_TRUE(k.keyboard.Violations().empty()) << k.keyboard.Violations()[0].what;
    }
    std::uint8_t& Brightness(DeviceImage& image) {
        return image.at(image::kLightingSettings, image::kLightingBrightness);
    }
    // A copy of the image the simulated keyboard now holds.
    DeviceImage Held() const { return k.keyboard.Memory().image; }
    // Save as the window runs it: the conversation on a copy of the state, which then becomes
    // the state, and KeyboardSync's half after it.
    SaveOutcome Save() {
        AppState copy = *k.state;
        const SaveOutcome outcome = SaveToKeyboard(k.link, copy);
        *k.state = std::move(copy);
        sync.Saved(outcome);
        return outcome;
    }
    // The image part of keymap.bin.
    DeviceImage FileImage() const {
        const auto bytes = test::ReadAll(dir / kKeymapFileName);
        DeviceImage image;
        EXPECT_GE(bytes.size(), image::kSize);
        // A file shorter than image::kSize leaves a default image; EXPECT_GE has already recorded
        // that failure.
        if (bytes.size() >= image::kSize)
            std::memcpy(image.bytes.data(), bytes.data(), image::kSize);
        return image;
    }

    test::TempDir dir;
    test::LinkedKeyboard k;
    Listener listener{k.link, k.events};
    test::ScriptedUi ui;
    KeyboardSync sync{*k.state, ui};
};

TEST_F(KeyboardSyncTest, AWriteNotKeptIsShownAndSentAgain) {
    Brightness(k.state->image) = 12;
    // The line for this change is kept, so it can be looked for in the message after a Save that
    // is not kept.
    const std::string line = sync.PendingLines().at(0);
    EXPECT_EQ(sync.PendingCount(), 1u);

    // With writes dropped, Save reports NotKept, its message quotes the pending line, and the
    // change stays pending.
    k.keyboard.SetFaults({.dropWrites = true});
    EXPECT_EQ(Save().result.status, ApplyStatus::kNotKept);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_NE(ui.shown[0].text.find(line), std::string::npos) << ui.shown[0].text;
    EXPECT_EQ(sync.PendingLines(), std::vector<std::string>{line}) << "still pending";

    k.keyboard.SetFaults({});
    EXPECT_EQ(Save().result.status, ApplyStatus::kApplied);
    EXPECT_EQ(Held().at(image::kLightingSettings, image::kLightingBrightness), 12);
    EXPECT_EQ(sync.PendingCount(), 0u);
    // Still one message, so the successful Save added none.
    EXPECT_EQ(ui.shown.size(), 1u) << "a kept Save says nothing";
}

TEST_F(KeyboardSyncTest, UndoAndRedoFollowTheFileAndThePendingList) {
    const std::uint8_t synced = Brightness(k.state->image);
    Brightness(k.state->image) = 12;
    // Each Record closes one undo step, so two edits give two pending changes.
    sync.Record();
    k.state->macroLibrary[0].SetName(u"Macro_001");
    k.state->image.at(image::MacroSlot(0), 4) = 0x21;
    sync.Record();
    EXPECT_EQ(sync.PendingCount(), 2u);

    Status saved;
    // Undo reports what it changed (here the macros) and sets saved from its write of keymap.bin.
    EXPECT_TRUE(sync.Undo(saved).macros);
    EXPECT_TRUE(saved);
    EXPECT_EQ(sync.PendingCount(), 1u);
    EXPECT_FALSE(k.state->macroLibrary[0].HasName());
    EXPECT_TRUE(!std::filesystem::exists(dir / kKeymapFileName) ||
                FileImage() == k.state->imageSnapshot)
        << "keymap.bin keeps what the keyboard holds, never an edit not sent";

    sync.Undo(saved);
    EXPECT_EQ(Brightness(k.state->image), synced);
    EXPECT_EQ(sync.PendingCount(), 0u);
    EXPECT_FALSE(sync.CanUndo());

    // Two redos bring back both steps and both pending changes.
    sync.Redo(saved);
    sync.Redo(saved);
    EXPECT_EQ(sync.PendingCount(), 2u);
    EXPECT_TRUE(k.state->macroLibrary[0].HasName());

    EXPECT_EQ(Save().result.status, ApplyStatus::kApplied);
    EXPECT_FALSE(sync.CanUndo()) << "Save starts the history again";
}

TEST_F(KeyboardSyncTest, DriftAtStartOffersBothWays) {
    // fromFile plays the image left by the last run; it differs from the keyboard in brightness
    // and in one colour byte.
    DeviceImage fromFile = k.state->imageSnapshot;
    Brightness(fromFile) = 3; // the last run left 3; the keyboard now says otherwise
    fromFile.at(image::ColourTable(0), 5) ^= 0xFF;

    // A closed box (nullopt) keeps the keyboard's settings. The second call answers 1, which sends
    // ours and leaves two changes pending.
    ui.choiceAnswers = {std::nullopt, 1};
    EXPECT_EQ(sync.AfterStartupRead(fromFile), DriftDecision::kKeptKeyboard)
        << "closing the box keeps the keyboard's settings";
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].choices,
              (std::vector<std::string>{kKeepKeyboardChoice, kSendOursChoice}));
    EXPECT_NE(ui.questions[0].text.find("→ 3"), std::string::npos) << ui.questions[0].text;
    EXPECT_NE(ui.questions[0].text.find("DIY table 1: 1 key recoloured"), std::string::npos);
    EXPECT_EQ(sync.PendingCount(), 0u);

    EXPECT_EQ(sync.AfterStartupRead(fromFile), DriftDecision::kSendOurs);
    EXPECT_EQ(sync.PendingCount(), 2u);
    EXPECT_EQ(Save().result.status, ApplyStatus::kApplied);
    EXPECT_EQ(Held().at(image::kLightingSettings, image::kLightingBrightness), 3);
    // After Save, the keyboard holds exactly what the file held.
    EXPECT_FALSE(KeyboardDiffers(Held(), fromFile));
}

// keymap.bin that could not be written is older than what was sent: its write left the marker,
// and the question about it says so until a write succeeds again.
TEST_F(KeyboardSyncTest, AKeymapThatCouldNotBeWrittenIsSaidInTheQuestion) {
    // A directory at the keymap path makes the write fail, and that failure leaves the stale
    // marker.
    std::filesystem::create_directory(dir / kKeymapFileName); // a folder: no file can go there
    EXPECT_FALSE(SaveKeymapFromSnapshots(*k.state));
    EXPECT_TRUE(KeymapMayBeStale(dir.path()));
    DeviceImage fromFile = k.state->imageSnapshot;
    Brightness(fromFile) = 3;
    ui.choiceAnswers = {0};
    EXPECT_EQ(sync.AfterStartupRead(fromFile), DriftDecision::kKeptKeyboard);
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_TRUE(ui.questions[0].text.starts_with(kStaleKeymapText)) << ui.questions[0].text;

    std::filesystem::remove(dir / kKeymapFileName);
    EXPECT_TRUE(SaveKeymapFromSnapshots(*k.state));
    EXPECT_FALSE(KeymapMayBeStale(dir.path()));
    ui.choiceAnswers = {0};
    EXPECT_EQ(sync.AfterStartupRead(fromFile), DriftDecision::kKeptKeyboard);
    ASSERT_EQ(ui.questions.size(), 2u);
    EXPECT_TRUE(ui.questions[1].text.starts_with(kDriftText)) << ui.questions[1].text;
}

TEST_F(KeyboardSyncTest, NoQuestionWithoutDriftOrWithoutAnEarlierSynchronisation) {
    EXPECT_EQ(sync.AfterStartupRead(k.state->imageSnapshot), DriftDecision::kNoDrift);
    EXPECT_EQ(sync.AfterStartupRead(DeviceImage{}), DriftDecision::kNoDrift)
        << "a keymap.bin created before any read records no synchronisation";
    EXPECT_TRUE(ui.questions.empty());
}

TEST_F(KeyboardSyncTest, ARereadIsAskedAboutOnlyWhenTheKeyboardMoved) {
    // BeforeReread records the state before a re-read; when the keyboard is unchanged there is no
    // drift.
    Reread before = BeforeReread(*k.state);
    DeviceImage keyboard = k.state->imageSnapshot;
    EXPECT_EQ(sync.AfterReread(before, keyboard), DriftDecision::kNoDrift);

    Brightness(keyboard) ^= 1; // the re-read found another brightness
    ui.choiceAnswers = {0};
    EXPECT_EQ(sync.AfterReread(before, keyboard), DriftDecision::kKeptKeyboard);
    EXPECT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(sync.PendingCount(), 0u);
    // Keeping the keyboard's settings copies its brightness into the live state and leaves nothing
    // pending.
    EXPECT_EQ(Brightness(k.state->image), Brightness(keyboard));

    // With no synchronised baseline, a changed keyboard is kept without asking.
    before.synced = DeviceImage{}; // first run: nothing was ever synchronised
    Brightness(keyboard) ^= 1;
    EXPECT_EQ(sync.AfterReread(before, keyboard), DriftDecision::kKeptKeyboard);
    EXPECT_EQ(ui.questions.size(), 1u) << "nothing to ask about";
}

// A keyboard set up elsewhere while the window held unsaved edits: the question says the edits
// stay, and whichever the answer they stay pending on top of it.
TEST_F(KeyboardSyncTest, UnsavedEditsStayOnTopOfEitherAnswerToADrift) {
    // Both answers run on the same fixture, and the end of each round resets the state for the
    // next.
    for (const std::size_t answer : {std::size_t{0}, std::size_t{1}}) {
        SCOPED_TRACE(answer == 0 ? "keep the keyboard's" : "send ours again");
        Reread before = BeforeReread(*k.state);
        DeviceImage keyboard = k.state->imageSnapshot;
        Brightness(keyboard) ^= 1;
        k.state->image.at(image::kResponseTime) ^= 3; // edited while the keyboard was away
        const std::uint8_t edited = k.state->image.at(image::kResponseTime);
        ui.choiceAnswers = {answer};
        ui.questions.clear();
        sync.AfterReread(before, keyboard);
        ASSERT_EQ(ui.questions.size(), 1u);
        EXPECT_NE(ui.questions[0].text.find(kUnsavedStayText), std::string::npos);
        EXPECT_EQ(k.state->image.at(image::kResponseTime), edited) << "the edit was lost";
        // Answer 0 takes the keyboard's brightness and answer 1 restores the synchronised one. The
        // snapshot follows the keyboard either way, so sending ours leaves a change pending.
        EXPECT_EQ(Brightness(k.state->image),
                  answer == 0 ? Brightness(keyboard) : Brightness(before.synced));
        EXPECT_EQ(Brightness(k.state->imageSnapshot), Brightness(keyboard));
        EXPECT_GE(sync.PendingCount(), 1u) << "the edit is counted for Save";
        // As a Save would leave it, for the next round.
        k.state->image = keyboard;
        k.state->TakeSnapshot();
    }
}

} // namespace
} // namespace hx
