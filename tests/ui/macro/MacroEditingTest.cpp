/*
 * Drives the macro manager's event-list editing through its menu commands and the keyboard hook.
 * After each edit it checks the shown lines, the device and virtual-key byte lists, and the record
 * stored in the working library. Each test starts from one macro whose five lines come from four
 * events; the second event carries a 250 ms delay shown on its own line. Key insertion is a mode:
 * a menu command picks where and installs the hook, and hooked presses and releases are inserted
 * until every key pressed in it is up. Mouse-button, delay, delete and delay-edit commands change
 * the list at once.
 */
#include "ui/macro/MacroTexts.h"
#include "MacroManagerFixture.h"

namespace hx {
namespace {

using test::kA;
using test::kB;
using test::kC;
using test::Lines;

// Lines: 0 "A  dn", 1 "250 ms", 2 "A  up", 3 "B  dn", 4 "B  up".
class MacroEditingTest : public test::MacroManagerFixture {
protected:
    // Delays are on for this macro, so the 250 ms wait shows as its own line above A up, while
    // events with delay 1 get no delay line. Looping tests call SetUp again to open a new session,
    // and edits never reach the library before Ok, so each case begins from these same five lines.
    void SetUp() override {
        AddMacro(u"M", {{false, 1, kA}, {true, 250, kA}, {false, 1, kB}, {true, 1, kB}}, 1, true);
        Open();
        ASSERT_EQ(EventLines(), (Lines{"A  dn", "250 ms", "A  up", "B  dn", "B  up"}));
    }
    // Selects first because the menu commands act on the current selection; -1 leaves no line
    // selected.
    void Menu(int command, int selectedLine) {
        manager->SelectEventLine(selectedLine);
        manager->RunMenuCommand(command);
    }
};

TEST_F(MacroEditingTest, InsertedKeysGoWhereTheSelectedLineSays) {
    struct Case {
        const char* guards;
        int command;
        int selected;
        int insertLine;
        Lines lines;
        std::string device;
    };
    // Expected device lists for C inserted at each of the four event boundaries; inserting at a
    // line inside an event lands on one of these.
    const std::string atStart = "01 06 81 06 01 04 FF 04 00 FA 01 05 81 05";
    const std::string afterFirst = "01 04 01 06 81 06 FF 04 00 FA 01 05 81 05";
    const std::string afterSecond = "01 04 FF 04 00 FA 01 06 81 06 01 05 81 05";
    const std::string atEnd = "01 04 FF 04 00 FA 01 05 81 05 01 06 81 06";
    const Case cases[] = {
        {"before line 0 is the very start",
         kCmdInsertBefore,
         0,
         0,
         {"C  dn", "C  up", "A  dn", "250 ms", "A  up", "B  dn", "B  up"},
         atStart},
        {"before a delay line",
         kCmdInsertBefore,
         1,
         1,
         {"A  dn", "C  dn", "C  up", "250 ms", "A  up", "B  dn", "B  up"},
         afterFirst},
        {"before a key line goes above its delay",
         kCmdInsertBefore,
         2,
         1,
         {"A  dn", "C  dn", "C  up", "250 ms", "A  up", "B  dn", "B  up"},
         afterFirst},
        {"before a key line without delay",
         kCmdInsertBefore,
         3,
         3,
         {"A  dn", "250 ms", "A  up", "C  dn", "C  up", "B  dn", "B  up"},
         afterSecond},
        {"after a delay line skips its key line",
         kCmdInsertAfter,
         1,
         3,
         {"A  dn", "250 ms", "A  up", "C  dn", "C  up", "B  dn", "B  up"},
         afterSecond},
        {"after a key line",
         kCmdInsertAfter,
         0,
         1,
         {"A  dn", "C  dn", "C  up", "250 ms", "A  up", "B  dn", "B  up"},
         afterFirst},
        {"after the last line",
         kCmdInsertAfter,
         4,
         5,
         {"A  dn", "250 ms", "A  up", "B  dn", "B  up", "C  dn", "C  up"},
         atEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guards);
        // Resets to the unedited macro, since the previous case left C in the list.
        SetUp();
        Menu(c.command, c.selected);
        EXPECT_TRUE(manager->InsertKeyMode());
        EXPECT_TRUE(manager->HookInstalled());
        EXPECT_EQ(manager->InsertLine(), c.insertLine);
        // One press and release of C adds two events without delay lines and leaves no inserted
        // key down.
        Press(kC);
        Release(kC);
        EXPECT_EQ(EventLines(), c.lines);
        EXPECT_EQ(DeviceBytes(), c.device);
        // The edit is written through to record 0 of the working library at once, not only to the
        // working lists.
        EXPECT_EQ(StoredDeviceBytes(0), c.device);
        // The first release ends the insertion and the hook.
        EXPECT_FALSE(manager->InsertKeyMode());
        EXPECT_FALSE(manager->HookInstalled());
    }
}

TEST_F(MacroEditingTest, InsertedKeysHaveNoDelayAndRepeatsInsertMorePresses) {
    Menu(kCmdInsertBefore, 0);
    Press(kC);
    // A second press of C before its release is inserted as another press, and the 100 ms waits
    // are dropped because inserted keys get no delay.
    Press(kC, 100);
    Release(kC, 100);
    EXPECT_EQ(DeviceBytes(), "01 06 01 06 81 06 01 04 FF 04 00 FA 01 05 81 05");
    // The virtual-key list is edited in step with the device list and keeps the same layout, with
    // the test's virtual codes in place of device codes.
    EXPECT_EQ(KeyBytes(), "01 43 01 43 81 43 01 41 FF 41 00 FA 01 42 81 42");
    // The hook was installed once for the insertion and removed when C went up.
    EXPECT_EQ(hook.installs, 1);
    EXPECT_EQ(hook.removals, 1);
    // The keys after the release are not inserted any more.
    Press(kA);
    // Five original lines plus the three inserted ones; A's press reached the hook after the mode
    // had ended.
    EXPECT_EQ(EventLines().size(), 8u);
}

TEST_F(MacroEditingTest, AnInsertionEndsWhenEveryKeyPressedInItIsUp) {
    constexpr std::uint8_t kShift = 0xA0, kEnter = 0x0D;
    Menu(kCmdInsertBefore, 0);
    Release(kEnter); // the key that chose the command from the menu has no press here
    Press(kShift);
    Press(kA);
    Release(kA);
    EXPECT_TRUE(manager->InsertKeyMode());
    EXPECT_TRUE(manager->HookInstalled());
    // Shift was the first key pressed in the insertion, so only its release leaves every inserted
    // key up; A's release alone kept the mode on.
    Release(kShift);
    EXPECT_FALSE(manager->InsertKeyMode());
    EXPECT_FALSE(manager->HookInstalled());
    EXPECT_EQ(DeviceBytes(), "01 E1 01 04 81 04 81 E1 01 04 FF 04 00 FA 01 05 81 05");
    EXPECT_EQ(StoredDeviceBytes(0), DeviceBytes());
}

TEST_F(MacroEditingTest, AnInsertedPressKeepsRoomForItsRelease) {
    // A fresh library, so the nearly full macro becomes record 0.
    library = std::make_unique<MacroLibrary>();
    std::vector<MacroEvent> events;
    for (int i = 0; i < 92; ++i) // 184 bytes: room for three more short events
        events.push_back({i % 2 == 1, 1, kA});
    AddMacro(u"Nearly full", events);
    Open();
    Menu(kCmdInsertAfter, 91);
    Press(kB);
    Press(kC); // its release and B's would not both fit: refused
    Release(kC);
    Release(kB);
    // 184 + 2 for B's press + 2 for its release = 188. The full-list test shows the lists hold 190
    // bytes, so C's press would have left 2 bytes for two releases needing 4; neither C event was
    // added.
    EXPECT_EQ(manager->Working().End(), 188u);
    EXPECT_EQ(EventLines().back(), "B  up");
    EXPECT_FALSE(manager->InsertKeyMode());
}

TEST_F(MacroEditingTest, InsertingWhileRecordingKeepsTheRecordingGoing) {
    manager->RecordButton(); // recording starts an empty macro, in delay mode
    Press(kA);
    Release(kA, 10);
    manager->SelectEventLine(0);
    // Insert mode during recording reuses the recording's hook instead of installing a second one.
    manager->RunMenuCommand(kCmdInsertBefore);
    Press(kC);
    Release(kC);
    // C's release ends the insertion but not the hook, which recording still needs.
    EXPECT_TRUE(manager->HookInstalled());
    EXPECT_EQ(hook.installs, 1);
    // Recording goes on at the end of the list, not where the insertion was.
    Press(kB, 20);
    EXPECT_EQ(EventLines(), (Lines{"C  dn", "C  up", "A  dn", "10 ms", "A  up", "20 ms", "B  dn"}));
    EXPECT_EQ(DeviceBytes(), "01 06 81 06 01 04 8A 04 14 05");
    // AppendPos is the device list's byte count, 10, so recording keeps writing after the last
    // event, behind the inserted C.
    EXPECT_EQ(manager->AppendPos(), 10u);
}

TEST_F(MacroEditingTest, MouseButtonEventsGoAfterTheSelectedEvent) {
    struct Case {
        const char* guards;
        int command;
        int selected;
        Lines lines;
        std::string device;
    };
    // A click adds a press and a release; a press or release command adds one event. As with
    // insert-after, a delay line's event includes the key line below it, so the new event follows
    // that key line.
    const Case cases[] = {
        {"a left click after an event",
         kCmdLeftClick,
         3,
         {"A  dn", "250 ms", "A  up", "B  dn", "MsLB dn", "MsLB up", "B  up"},
         "01 04 FF 04 00 FA 01 05 01 F0 81 F0 81 05"},
        {"after a delay line, behind its key line",
         kCmdRightPress,
         1,
         {"A  dn", "250 ms", "A  up", "MsRB dn", "B  dn", "B  up"},
         "01 04 FF 04 00 FA 01 F1 01 05 81 05"},
        {"a middle release after the last line",
         kCmdMiddleRelease,
         4,
         {"A  dn", "250 ms", "A  up", "B  dn", "B  up", "MsMB up"},
         "01 04 FF 04 00 FA 01 05 81 05 81 F2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guards);
        SetUp();
        Menu(c.command, c.selected);
        EXPECT_EQ(EventLines(), c.lines);
        EXPECT_EQ(DeviceBytes(), c.device);
        EXPECT_EQ(StoredDeviceBytes(0), c.device);
        // The selection is kept, whereas inserting a delay clears it.
        EXPECT_EQ(manager->SelectedEventLine(), c.selected);
    }
    // Without a selected line nothing happens.
    SetUp();
    Menu(kCmdLeftClick, -1);
    EXPECT_EQ(EventLines().size(), 5u);
}

TEST_F(MacroEditingTest, InsertDelayGivesTheEventBelowFiftyMilliseconds) {
    // Below line 2 is "B  dn" without delay: it gets a delay line.
    Menu(kCmdInsertDelay, 2);
    EXPECT_EQ(EventLines(), (Lines{"A  dn", "250 ms", "A  up", "50 ms", "B  dn", "B  up"}));
    EXPECT_EQ(DeviceBytes(), "01 04 FF 04 00 FA 32 05 81 05");
    // Inserting a delay clears the selection.
    EXPECT_EQ(manager->SelectedEventLine(), -1);

    // Below line 0 is the 250 ms event: its delay becomes 50 ms, in the short form.
    Menu(kCmdInsertDelay, 0);
    // The 250 ms event took four bytes; 50 ms fits the short form, so the list shrinks by two
    // bytes.
    EXPECT_EQ(DeviceBytes(), "01 04 B2 04 32 05 81 05");

    // On a delay line: asked to edit it instead; on the last line: nothing.
    Menu(kCmdInsertDelay, 1);
    // Neither earlier insertion showed a message.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Please edit current delay\n");
    EXPECT_EQ(ui.shown[0].caption, "Macro Manager");
    Menu(kCmdInsertDelay, 5);
    EXPECT_EQ(DeviceBytes(), "01 04 B2 04 32 05 81 05");
}

TEST_F(MacroEditingTest, DeletingALine) {
    struct Case {
        const char* guards;
        int selected;
        Lines lines;
        std::string device;
    };
    // Deleting a delay line resets its event's delay to 1, which has no line. Deleting a key line
    // removes the whole event, delay line included.
    const Case cases[] = {
        {"a delay line: the event stays with delay 1",
         1,
         {"A  dn", "A  up", "B  dn", "B  up"},
         "01 04 81 04 01 05 81 05"},
        {"a key line with a delay: both lines go",
         2,
         {"A  dn", "B  dn", "B  up"},
         "01 04 01 05 81 05"},
        {"the first event: the next one has no delay any more",
         0,
         {"A  up", "B  dn", "B  up"},
         "81 04 01 05 81 05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guards);
        SetUp();
        Menu(kCmdDeleteLine, c.selected);
        EXPECT_EQ(EventLines(), c.lines);
        EXPECT_EQ(DeviceBytes(), c.device);
        EXPECT_EQ(StoredDeviceBytes(0), c.device);
        // Each byte takes three hex characters except the last, which has no trailing space, so
        // (size + 1) / 3 is the byte count: 8 bytes give 23 characters and (23 + 1) / 3 = 8.
        EXPECT_EQ(manager->AppendPos(), (c.device.size() + 1) / 3);
    }
}

TEST_F(MacroEditingTest, EditingADelayInPlace) {
    struct Case {
        const char* guards;
        int value;
        std::string line;
        std::string device;
    };
    // 1 is raised to 2, since delay 1 shows no line. Values above 60000 are cut to 60000, and up
    // to 126 the delay keeps the two-byte short form.
    const Case cases[] = {
        {"1 becomes 2", 1, "2 ms", "01 04 82 04 01 05 81 05"},
        {"above 60000 becomes 60000", 70000, "60000 ms", "01 04 FF 04 EA 60 01 05 81 05"},
        {"126 stays short", 126, "126 ms", "01 04 FE 04 01 05 81 05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guards);
        SetUp();
        manager->EditDelay(1, c.value);
        EXPECT_EQ(EventLines()[1], c.line);
        EXPECT_EQ(DeviceBytes(), c.device);
        EXPECT_EQ(StoredDeviceBytes(0), c.device);
        // The edited delay line stays selected.
        EXPECT_EQ(manager->SelectedEventLine(), 1);
    }
    // 127 turns a short delay into the long form.
    SetUp();
    manager->EditDelay(1, 50);
    // 50 is in the short form, so 127 makes the event grow from two bytes to four.
    manager->EditDelay(1, 127);
    EXPECT_EQ(DeviceBytes(), "01 04 FF 04 00 7F 01 05 81 05");
    // A key line is no delay line: nothing changes.
    manager->EditDelay(2, 500);
    EXPECT_EQ(DeviceBytes(), "01 04 FF 04 00 7F 01 05 81 05");
}

TEST_F(MacroEditingTest, EditsEndAPendingInsertionAndItsHook) {
    Menu(kCmdInsertAfter, 0);
    ASSERT_TRUE(manager->HookInstalled());
    Menu(kCmdLeftPress, 0);
    EXPECT_FALSE(manager->InsertKeyMode());
    EXPECT_FALSE(manager->HookInstalled());
    // Keys reaching the window now are neither inserted nor recorded.
    const std::string before = DeviceBytes();
    // Calls the hook entry directly, as a key arriving after the hook's removal would.
    manager->HookKey(kC, false);
    EXPECT_EQ(DeviceBytes(), before);
}

TEST_F(MacroEditingTest, AFullListRefusesInsertions) {
    library = std::make_unique<MacroLibrary>();
    std::vector<MacroEvent> events;
    // 94 two-byte events fill 188 bytes.
    for (int i = 0; i < 94; ++i)
        events.push_back({i % 2 == 1, 1, kA});
    AddMacro(u"Full", events);
    Open();
    // Room for one short event: a click (two) is refused whole, a press goes in.
    Menu(kCmdLeftClick, 0);
    EXPECT_EQ(manager->EventLines().size(), 94u);
    Menu(kCmdLeftPress, 0);
    EXPECT_EQ(manager->EventLines().size(), 95u);
    Menu(kCmdRightPress, 0);
    EXPECT_EQ(manager->EventLines().size(), 95u);
    // The single press took the last 2 bytes, so 190 is the list's end.
    EXPECT_EQ(manager->Working().End(), 190u);
    // No room for a long delay either: the delay stays as it was.
    Menu(kCmdInsertDelay, 0);
    // 300 needs the four-byte long form, two bytes more than the full list has.
    manager->EditDelay(1, 300);
    EXPECT_EQ(EventLines()[1], "50 ms");
}

} // namespace
} // namespace hx
