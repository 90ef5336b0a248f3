/*
 * Drives the macro recorder through the fixture's manager, fake hook and fake UI, feeding
 * virtual-key strokes with gaps and checking the event lines, the device and key byte lists and
 * what reaches the working library. Each test opens the manager over one or more macros and
 * presses the record button to install the hook. It then sends keys and ends recording by the
 * button, by two Escape strokes or by filling the list. In the hex strings a short event is two
 * bytes: byte 0 holds the release bit 0x80 and a delay of 1 to 126 ms, or the marker 0x7F, which
 * puts the delay in two big-endian bytes after the code.
 */
#include "MacroManagerFixture.h"

namespace hx {
namespace {

using test::kA;
using test::kB;
using test::kC;
using test::Lines;

class MacroRecorderTest : public test::MacroManagerFixture {
protected:
    // One macro, selected, recording started in the given mode.
    void StartRecording(bool delayMode) {
        // The macro starts with a C press and release, yet the cases expect only the recorded
        // keys, so starting a recording replaces the selected macro's events.
        AddMacro(u"M", {{false, 1, kC}, {true, 1, kC}});
        Open();
        // Delay mode is set before recording starts; the macro is stored with the mode it was
        // recorded in, as the last check of each case shows.
        if (delayMode)
            manager->ToggleDelayMode();
        manager->RecordButton();
        ASSERT_TRUE(manager->RecordingOn());
        ASSERT_TRUE(manager->HookInstalled());
    }
};

TEST_F(MacroRecorderTest, RecordsKeyStrokesWithTheirDelays) {
    // afterMs is the gap before the stroke, counted from the previous stroke even when that one
    // was not recorded: in the skipped-key case A up comes 20 + 30 = 50 ms after A dn, stored as
    // B2.
    struct Stroke {
        std::uint8_t vk;
        bool release;
        int afterMs;
    };
    struct Case {
        const char* guards;
        bool delayMode;
        std::vector<Stroke> strokes;
        Lines lines;
        std::string device;
        std::string keys;
    };
    // First case: the 5000 ms before the first press is dropped (01 04), 300 ms needs the long
    // form FF 04 01 2C since 0x012C is 300, and 50 ms fits short as 0x32. Held key: the three 40
    // ms gaps add up to 120 = 0x78, so the release byte is 0x80 | 0x78 = F8.
    const Case cases[] = {
        {"the first event has no delay, later ones their gap",
         true,
         {{kA, false, 5000}, {kA, true, 300}, {kB, false, 50}, {kB, true, 1}},
         {"A  dn", "300 ms", "A  up", "50 ms", "B  dn", "B  up"},
         "01 04 FF 04 01 2C 32 05 81 05",
         "01 41 FF 41 01 2C 32 42 81 42"},
        {"a held key is one press; the delay runs from that press",
         true,
         {{kA, false, 0}, {kA, false, 40}, {kA, false, 40}, {kA, true, 40}},
         {"A  dn", "120 ms", "A  up"},
         "01 04 F8 04",
         "01 41 F8 41"},
        {"a gap of 80 s is stored as 60000 ms in the long form",
         true,
         {{kA, false, 0}, {kA, true, 80000}},
         {"A  dn", "60000 ms", "A  up"},
         "01 04 FF 04 EA 60",
         "01 41 FF 41 EA 60"},
        {"127 ms is the first long delay",
         true,
         {{kA, false, 0}, {kA, true, 127}},
         {"A  dn", "127 ms", "A  up"},
         "01 04 FF 04 00 7F",
         "01 41 FF 41 00 7F"},
        {"under 1 ms is stored as delay 1, not 0",
         true,
         {{kA, false, 0}, {kB, false, 0}},
         {"A  dn", "B  dn"},
         "01 04 01 05",
         "01 41 01 42"},
        {"without delay mode every event has delay 1",
         false,
         {{kA, false, 0}, {kA, true, 500}, {kB, false, 900}},
         {"A  dn", "A  up", "B  dn"},
         "01 04 81 04 01 05",
         "01 41 81 41 01 42"},
        {"a key the keyboard has no code for is left out",
         true,
         {{kA, false, 0}, {0x10, false, 20}, {kA, true, 30}},
         {"A  dn", "50 ms", "A  up"},
         "01 04 B2 04",
         "01 41 B2 41"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guards);
        // A fresh library per case, so StartRecording's AddMacro puts M at index 0 each time and
        // StoredDeviceBytes(0) reads this case's macro.
        library = std::make_unique<MacroLibrary>();
        StartRecording(c.delayMode);
        for (const Stroke& s : c.strokes)
            Key(s.vk, s.release, s.afterMs);
        EXPECT_EQ(EventLines(), c.lines);
        EXPECT_EQ(DeviceBytes(), c.device);
        EXPECT_EQ(KeyBytes(), c.keys);
        EXPECT_EQ(manager->SelectedEventLine(), static_cast<int>(c.lines.size()) - 1);
        // Every event is in the working library at once, with the mode it was recorded in.
        EXPECT_EQ(StoredDeviceBytes(0), c.device);
        EXPECT_EQ(manager->EditLibrary()[0].HasDelays(), c.delayMode);
    }
}

// Stopping right after starting keeps the name but leaves no events, because the C events were
// cleared when recording began; the hook is removed exactly once.
TEST_F(MacroRecorderTest, RecordingTwiceWithoutAKeyLeavesTheMacroEmpty) {
    StartRecording(true);
    manager->RecordButton();
    EXPECT_FALSE(manager->RecordingOn());
    EXPECT_FALSE(manager->HookInstalled());
    EXPECT_EQ(hook.removals, 1);
    EXPECT_TRUE(EventLines().empty());
    EXPECT_EQ(StoredDeviceBytes(0), "");
    EXPECT_EQ(manager->EditLibrary()[0].Name(), u"M");

    // Keys after recording stopped are not recorded.
    Press(kA);
    EXPECT_TRUE(EventLines().empty());
}

TEST_F(MacroRecorderTest, AFullMacroEndsRecordingVisiblyAndLetsItsKeysGo) {
    constexpr std::uint8_t kShift = 0xA0;
    // With delay mode off every event is two bytes, so Shift plus 71 presses is 72 events and 144
    // bytes.
    StartRecording(false);
    Press(kShift);
    for (int i = 0; i < 71; ++i) // with Shift, 72 two-byte events fill bytes 0..143
        Key(i % 2 == 0 ? kA : kB, false, 0);
    ASSERT_EQ(manager->AppendPos(), 144u);
    ASSERT_TRUE(ui.shown.empty());
    // This C press is not recorded: recording stops, one message is shown, and the three keys
    // still down get releases, 144 + 3 × 2 = 150.
    Press(kC);
    EXPECT_FALSE(manager->RecordingOn()); // the button shows it is idle again
    EXPECT_FALSE(manager->HookInstalled());
    EXPECT_EQ(hook.removals, 1);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "The macro is full: recording has stopped.\n");
    EXPECT_EQ(ui.shown[0].caption, "Macro Manager");
    // The keys still down are released at the end, so the macro leaves none held.
    const Lines lines = EventLines();
    EXPECT_EQ(Lines(lines.end() - 4, lines.end()),
              (Lines{"A  dn", "LShift  up", "A  up", "B  up"}));
    EXPECT_EQ(manager->AppendPos(), 150u);
    // Hex uses three characters per byte, so offset 3 × 144 is byte 144: the releases of LShift
    // (E1), A (04) and B (05), each with the release bit and delay 1.
    EXPECT_EQ(StoredDeviceBytes(0).substr(3 * 144), "81 E1 81 04 81 05");
    // Keys after the end are not recorded.
    Press(kC);
    EXPECT_EQ(manager->AppendPos(), 150u);
}

// Keys typed while recording are the macro, Escape and Tab included; only two Escape strokes
// in a row stop it from the keyboard, and neither is kept.
TEST_F(MacroRecorderTest, EscapeTwiceStopsRecordingAndKeepsNeitherStroke) {
    constexpr std::uint8_t kEscape = 0x1B, kTab = 0x09;
    // Delay mode is off, so no delay lines appear and only the order of strokes matters.
    StartRecording(false);
    Key(kA, false, 0);
    Key(kEscape, false, 0);
    Key(kEscape, false, 0); // held: a repeat, not a second stroke
    Key(kEscape, true, 0);
    Key(kTab, false, 0);
    Key(kTab, true, 0);
    EXPECT_TRUE(manager->RecordingOn());
    EXPECT_EQ(EventLines(), (Lines{"A  dn", "Esc  dn", "Esc  up", "Tab  dn", "Tab  up"}));

    // The earlier Escape was followed by Tab, so it stays in the macro; these two strokes in a row
    // stop recording, and both, release included, are dropped.
    Key(kEscape, false, 0);
    Key(kEscape, true, 0);
    Key(kEscape, false, 0);
    EXPECT_FALSE(manager->RecordingOn());
    EXPECT_FALSE(manager->HookInstalled());
    EXPECT_EQ(EventLines(), (Lines{"A  dn", "Esc  dn", "Esc  up", "Tab  dn", "Tab  up", "A  up"}))
        << "the two Escapes are gone; the A still held is let go";
}

TEST_F(MacroRecorderTest, StoppingLetsTheKeysStillHeldGo) {
    StartRecording(true);
    Press(kA);
    Press(kB, 30);
    Release(kB, 30);
    manager->RecordButton();
    EXPECT_EQ(EventLines(), (Lines{"A  dn", "30 ms", "B  dn", "30 ms", "B  up", "A  up"}));
    // A dn is 01 04, B dn 30 ms later is 1E 05, B up is 9E 05 (0x80 | 30), and the release of A
    // added at the stop is 81 04 with delay 1 and no delay line.
    EXPECT_EQ(StoredDeviceBytes(0), "01 04 1E 05 9E 05 81 04");
}

TEST_F(MacroRecorderTest, ReleasesAfterTheLimitNeverPassTheEndOfTheList) {
    StartRecording(true);
    // 35 long-form presses (140 bytes), each 1 s after the last, then their releases.
    std::uint8_t keys[35];
    for (int i = 0; i < 35; ++i) {
        keys[i] = static_cast<std::uint8_t>(0x41 + i % 26);
        if (i >= 26)
            keys[i] = static_cast<std::uint8_t>(0x31 + (i - 26)); // digits 1..9
        Press(keys[i], 1000);
    }
    // The first press has delay 1 and two bytes; the other 34 need the long form for 1000 ms, so 2
    // + 34 × 4 = 138.
    ASSERT_EQ(manager->AppendPos(), 138u); // the first press is short
    for (int i = 0; i < 35; ++i)
        Release(keys[i], 1000);
    // 13 long releases fill the list to its last byte; the 14th ends recording.
    EXPECT_EQ(manager->AppendPos(), eventlist::kSize);
    EXPECT_EQ(EventListEnd(manager->Working().device), eventlist::kSize);
    // 35 presses, a delay line before each of the 34 long ones, then 13 releases each with a delay
    // line; no automatic releases follow once the list is full.
    EXPECT_EQ(manager->EventLines().size(), 35u + 34u + 13u + 13u);
    EXPECT_FALSE(manager->HookInstalled());
    EXPECT_FALSE(manager->RecordingOn());
    EXPECT_EQ(hook.removals, 1);
    EXPECT_EQ(ui.shown.size(), 1u);
}

// With the hook refused the manager still shows recording but gets no keys, and stopping removes
// nothing.
TEST_F(MacroRecorderTest, AFailedInstallRecordsNothing) {
    AddMacro(u"M");
    Open();
    hook.installResult = false;
    manager->RecordButton();
    EXPECT_TRUE(manager->RecordingOn());
    EXPECT_FALSE(manager->HookInstalled());
    Press(kA);
    EXPECT_TRUE(EventLines().empty());
    manager->RecordButton();
    EXPECT_EQ(hook.removals, 0);
}

// Recording follows the selection: One keeps the A press, Two keeps its four bytes, and the A
// release is appended after them, so a switch appends rather than clears.
TEST_F(MacroRecorderTest, SwitchingMacroWhileRecordingAppendsToTheOther) {
    AddMacro(u"One");
    AddMacro(u"Two", {{false, 1, kB}, {true, 1, kB}});
    Open();
    manager->RecordButton();
    Press(kA);
    manager->SelectMacro(1);
    EXPECT_EQ(manager->AppendPos(), 4u);
    Release(kA, 10);
    EXPECT_EQ(EventLines(), (Lines{"B  dn", "B  up", "A  up"}));
    EXPECT_EQ(StoredDeviceBytes(0), "01 04");
    EXPECT_EQ(StoredDeviceBytes(1), "01 05 81 05 81 04");
}

// Bytes 2 and 3 stay zero, so Two ends after its first event; the junk at 4 and 5 would join the
// list once A's press fills the gap, and the check shows it is gone.
TEST_F(MacroRecorderTest, BytesAFileLeftBehindTheEndDoNotComeBack) {
    AddMacro(u"One");
    MacroRecord& two = AddMacro(u"Two", {{false, 1, kB}});
    // Junk after the list's end that would read as the event "81 05" once the gap is filled.
    two.DeviceEvents()[4] = 0x81;
    two.DeviceEvents()[5] = 0x05;
    Open();
    manager->RecordButton();
    manager->SelectMacro(1);
    Press(kA);
    EXPECT_EQ(EventLines(), (Lines{"B  dn", "A  dn"}));
    EXPECT_EQ(StoredDeviceBytes(1), "01 05 01 04");
}

} // namespace
} // namespace hx
