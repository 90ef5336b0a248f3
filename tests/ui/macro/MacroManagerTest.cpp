/*
 * Covers the controller's session over a working copy of the library: opening, selecting,
 * creating, deleting and renaming macros, the repeat and delay settings, recording with its hook,
 * and Ok. Messages go through a scripted UI whose queued answers reply to confirmations. Edits
 * change the working library at once. The library the session was opened from stays as it was
 * until Ok copies the working one into the application state.
 */
#include "ui/macro/MacroTexts.h"
#include "MacroManagerFixture.h"

namespace hx {
namespace {

using test::kA;
using test::kB;
using test::Lines;

class MacroManagerTest : public test::MacroManagerFixture {};

TEST_F(MacroManagerTest, OpeningAnEmptyLibraryShowsNothingAndRefusesRecordAndDelete) {
    Open();
    EXPECT_TRUE(MacroLines().empty());
    EXPECT_EQ(manager->SelectedMacro(), -1);
    EXPECT_TRUE(EventLines().empty());
    EXPECT_EQ(manager->RepeatText(), u"");

    manager->RecordButton();
    // Record's message came at once. This Ok answers Delete's confirmation, which is asked before
    // the check for a selection.
    ui.answers = {MessageAnswer::kOk};
    manager->DeleteMacro();
    ASSERT_EQ(ui.shown.size(), 3u);
    EXPECT_EQ(ui.shown[0].text, "Please select a Macro file to record \n");
    EXPECT_EQ(ui.shown[0].caption, "Macro Manager");
    EXPECT_EQ(ui.shown[0].buttons, MessageButtons::kOk);
    EXPECT_EQ(ui.shown[1].text, "Confirm to delete?");
    EXPECT_EQ(ui.shown[1].buttons, MessageButtons::kOkCancel);
    EXPECT_EQ(ui.shown[2].text, "Please select a Macro file to delete\n");
    EXPECT_FALSE(manager->RecordingOn());
    // Recording was refused before any hook install.
    EXPECT_EQ(hook.installs, 0);
}

TEST_F(MacroManagerTest, OpeningSelectsTheFirstMacroAndShowsItsEvents) {
    // Repeat 3 with delays on.
    AddMacro(u"Fire", {{false, 1, kA}, {true, 300, kA}}, 3, true);
    AddMacro(u"Jump");
    Open();
    EXPECT_EQ(MacroLines(), (Lines{"Fire", "Jump"}));
    EXPECT_EQ(manager->SelectedMacro(), 0);
    EXPECT_EQ(EventLines(), (Lines{"A  dn", "300 ms", "A  up"}));
    EXPECT_EQ(DeviceBytes(), "01 04 FF 04 01 2C");
    EXPECT_EQ(KeyBytes(), "01 41 FF 41 01 2C");
    // Six device bytes, so appending starts after the last one.
    EXPECT_EQ(manager->AppendPos(), 6u);
    EXPECT_TRUE(manager->DelayMode());
    EXPECT_TRUE(manager->RepeatEnabled());
    EXPECT_EQ(manager->RepeatText(), u"3");
}

TEST_F(MacroManagerTest, TheFirstMacrosRepeatCountOf0IsShownAndKeptAs0) {
    AddMacro(u"Zero", {}, 0);
    AddMacro(u"Two", {}, 2);
    Open();
    // The macro loaded on opening shows its stored 0 and keeps it, whereas SelectMacro turns 0
    // into 1.
    EXPECT_EQ(manager->RepeatText(), u"0");
    EXPECT_FALSE(manager->RepeatEnabled());
    auto state = std::make_unique<AppState>();
    manager->Ok(*state);
    EXPECT_EQ(state->macroLibrary[0].RepeatCount(), 0);
}

TEST_F(MacroManagerTest, SelectingAMacroTakesItsRepeatCountAndDelayFlag) {
    struct Case {
        const char* guards;
        std::uint16_t stored;
        bool delays;
        std::u16string shown;
        bool enabled;
        std::uint16_t afterwards; // the edit's text is stored back at once
    };
    // SelectMacro writes the shown text back as the record's count at once, so a stored 0 becomes
    // 1; counts above 1 switch repeating on.
    const Case cases[] = {
        {"0 shows as 1 with repeating off", 0, false, u"1", false, 1},
        {"1 is repeating off", 1, true, u"1", false, 1},
        {"above 1 switches repeating on", 250, false, u"250", true, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guards);
        // A fresh library each case, so the two records are always at 0 and 1.
        library = std::make_unique<MacroLibrary>();
        AddMacro(u"First", {}, 7);
        AddMacro(u"Second", {{false, 1, kB}}, c.stored, c.delays);
        Open();
        manager->SelectMacro(1);
        EXPECT_EQ(manager->RepeatText(), c.shown);
        EXPECT_EQ(manager->RepeatEnabled(), c.enabled);
        EXPECT_EQ(manager->DelayMode(), c.delays);
        EXPECT_EQ(manager->EditLibrary()[1].RepeatCount(), c.afterwards);
        EXPECT_EQ(EventLines(), Lines{"B  dn"});
    }
}

TEST_F(MacroManagerTest, OpeningPutsNamedRecordsFirstSoLinesAndRecordsAgree) {
    (*library)[1].SetName(u"Second");
    (*library)[3].SetName(u"Fourth");
    (*library)[5].SetRepeatCount(9); // unnamed leftovers are dropped
    // Opening packs named records to the front in order and clears the rest, so line i of the
    // macro list is record i of the working library.
    Open();
    EXPECT_EQ(MacroLines(), (Lines{"Second", "Fourth"}));
    EXPECT_EQ(manager->EditLibrary()[0].Name(), u"Second");
    EXPECT_EQ(manager->EditLibrary()[1].Name(), u"Fourth");
    for (std::size_t i = 2; i < macrolib::kRecordCount; ++i)
        ASSERT_EQ(manager->EditLibrary()[i], MacroRecord{}) << i;
}

TEST_F(MacroManagerTest, NewMacroNames) {
    struct Case {
        const char* guards;
        std::vector<std::u16string> existing;
        std::u16string expected;
    };
    // Takes the lowest free Macro_ number, written with three digits; names differing in case or
    // digit count do not block a number.
    const Case cases[] = {
        {"first", {}, u"Macro_001"},
        {"the first gap", {u"Macro_001", u"Macro_003"}, u"Macro_002"},
        {"other names do not count", {u"macro_001", u"Macro_01"}, u"Macro_001"},
        {"two digits from 10",
         {u"Macro_001", u"Macro_002", u"Macro_003", u"Macro_004", u"Macro_005", u"Macro_006",
          u"Macro_007", u"Macro_008", u"Macro_009"},
         u"Macro_010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guards);
        EXPECT_EQ(NextMacroName(c.existing), c.expected);
    }
}

TEST_F(MacroManagerTest, NewMacroStartsEmptyAndSelected) {
    AddMacro(u"Macro_001", {{false, 1, kA}}, 5, true);
    Open();
    manager->RecordButton();
    ASSERT_TRUE(manager->HookInstalled());

    // New stops the running recording, removes its hook, and selects an empty record named with
    // the lowest free number.
    manager->NewMacro();
    EXPECT_EQ(MacroLines(), (Lines{"Macro_001", "Macro_002"}));
    EXPECT_EQ(manager->SelectedMacro(), 1);
    EXPECT_TRUE(EventLines().empty());
    EXPECT_EQ(manager->Working(), WorkingEvents{});
    EXPECT_FALSE(manager->RecordingOn());
    EXPECT_FALSE(manager->DelayMode());
    EXPECT_FALSE(manager->RepeatEnabled());
    EXPECT_FALSE(manager->HookInstalled());
    EXPECT_EQ(hook.removals, 1);
    EXPECT_EQ(manager->RepeatText(), u"1");
    MacroRecord expected;
    expected.SetName(u"Macro_002");
    expected.SetRepeatCount(1);
    EXPECT_EQ(manager->EditLibrary()[1], expected);
    // The previous record keeps its settings.
    EXPECT_EQ(manager->EditLibrary()[0].RepeatCount(), 5);
}

TEST_F(MacroManagerTest, NewIsRefusedAtThirtyTwoMacros) {
    Open();
    // The 33rd call is refused: the session holds at most 32 named records.
    for (int i = 0; i < 33; ++i)
        manager->NewMacro();
    EXPECT_EQ(manager->MacroLines().size(), 32u);
    EXPECT_EQ(manager->MacroLines().back(), u"Macro_032");
    EXPECT_FALSE(manager->EditLibrary()[32].HasName());
}

TEST_F(MacroManagerTest, DeleteAsksAndMovesTheMacrosBehindDown) {
    AddMacro(u"A", {{false, 1, kA}});
    AddMacro(u"B", {{false, 1, kB}}, 4);
    AddMacro(u"C");
    Open();
    manager->SelectMacro(1);

    manager->DeleteMacro(); // unscripted: Cancel
    EXPECT_EQ(MacroLines().size(), 3u);

    ui.answers = {MessageAnswer::kOk};
    // Records behind the deleted one move down a slot and the freed last slot is cleared. The
    // selection stays at index 1, now C, which has no events.
    manager->DeleteMacro();
    EXPECT_EQ(MacroLines(), (Lines{"A", "C"}));
    EXPECT_EQ(manager->EditLibrary()[1].Name(), u"C");
    EXPECT_EQ(manager->EditLibrary()[2], MacroRecord{});
    EXPECT_EQ(manager->SelectedMacro(), 1);
    EXPECT_TRUE(EventLines().empty());

    // The last line: the one before it is selected and loaded.
    ui.answers = {MessageAnswer::kOk};
    manager->DeleteMacro();
    EXPECT_EQ(manager->SelectedMacro(), 0);
    EXPECT_EQ(EventLines(), Lines{"A  dn"});
}

TEST_F(MacroManagerTest, DeletingTheOnlyMacroLeavesNoSelectionAndStopsRecording) {
    AddMacro(u"Only");
    Open();
    manager->RecordButton();
    ui.answers = {MessageAnswer::kOk};
    // Deleting the only macro also ends recording and removes the hook once.
    manager->DeleteMacro();
    EXPECT_TRUE(MacroLines().empty());
    EXPECT_EQ(manager->SelectedMacro(), -1);
    EXPECT_FALSE(manager->RecordingOn());
    EXPECT_FALSE(manager->HookInstalled());
    EXPECT_EQ(hook.removals, 1);
    EXPECT_EQ(manager->EditLibrary()[0], MacroRecord{});
}

TEST_F(MacroManagerTest, RenameIsStoredAtOnceAndKeepsTheRecordValid) {
    AddMacro(u"Old");
    Open();
    // The name goes into the working record at once, and the list line follows.
    manager->RenameMacro(0, u"New name");
    EXPECT_EQ(MacroLines(), Lines{"New name"});
    EXPECT_EQ(manager->EditLibrary()[0].Name(), u"New name");

    // An empty name would mark the record unused: refused.
    manager->RenameMacro(0, u"");
    EXPECT_EQ(manager->EditLibrary()[0].Name(), u"New name");
    EXPECT_EQ(MacroLines(), Lines{"New name"});

    // Longer than the record holds: cut.
    manager->RenameMacro(0, std::u16string(300, u'x'));
    // Names are cut to 254 characters, in the record and the list line alike.
    EXPECT_EQ(manager->EditLibrary()[0].Name(), std::u16string(254, u'x'));
    EXPECT_EQ(manager->MacroLines()[0], std::u16string(254, u'x'));
}

TEST_F(MacroManagerTest, RepeatEditAndCheckBox) {
    AddMacro(u"M", {}, 1);
    Open();
    manager->ToggleRepeat();
    EXPECT_TRUE(manager->RepeatEnabled());
    // The edit keeps 123 from this text, and the record takes that count at once.
    manager->SetRepeatText(u"1a23 4");
    EXPECT_EQ(manager->RepeatText(), u"123");
    EXPECT_EQ(manager->EditLibrary()[0].RepeatCount(), 123);

    // Off: the edit says 1 again, and so does the record.
    manager->ToggleRepeat();
    EXPECT_EQ(manager->RepeatText(), u"1");
    EXPECT_EQ(manager->EditLibrary()[0].RepeatCount(), 1);
}

TEST_F(MacroManagerTest, NothingReachesTheLibraryBeforeOk) {
    AddMacro(u"M", {{false, 1, kA}});
    Open();
    // A copy of the source library to compare against after the edits.
    const MacroLibrary before = *library;
    manager->NewMacro();
    manager->ToggleRepeat();
    manager->SetRepeatText(u"9");
    EXPECT_EQ(*library, before);

    manager->RecordButton();
    auto state = std::make_unique<AppState>();
    // Ok removes the recording's hook and copies the whole working library into the state.
    manager->Ok(*state);
    EXPECT_FALSE(manager->HookInstalled());
    EXPECT_EQ(NamedMacroCount(state->macroLibrary), 2u);
    EXPECT_EQ(state->macroLibrary[1].RepeatCount(), 9);
    EXPECT_EQ(state->macroLibrary, manager->EditLibrary());
}

TEST_F(MacroManagerTest, EditingALineStopsRecordingAndClosingRemovesTheHook) {
    AddMacro(u"M");
    Open();
    manager->RecordButton();
    // Starting a line edit stops recording and removes its hook.
    manager->EditStart();
    EXPECT_FALSE(manager->RecordingOn());
    EXPECT_FALSE(manager->HookInstalled());
    EXPECT_EQ(hook.removals, 1);

    manager->RecordButton();
    manager->Close();
    EXPECT_EQ(hook.removals, 2);
    // A second Close finds no hook installed and removes nothing.
    manager->Close();
    EXPECT_EQ(hook.removals, 2);
}

} // namespace
} // namespace hx
