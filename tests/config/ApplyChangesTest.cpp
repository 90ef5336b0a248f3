/*
 * Tests ApplyChanges against a simulated keyboard. Each test edits the live image in k.state,
 * applies it, and then checks three things: the reports the conversation log recorded, what the
 * keyboard's memory now holds, and whether the snapshot caught up with the image. SetUp reads the
 * keyboard into the state so that image and snapshot start out equal, and only the test's edits
 * count as changes. It then starts the listener and clears the log, so Sent() sees only the
 * apply's traffic. TearDown requires that the simulated keyboard logged no protocol violations.
 */
#include "config/ApplyChanges.h"
#include "device/Listener.h"
#include "support/LinkedKeyboard.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

using test::SetLine;

// A connected keyboard, read into the state with the snapshot taken, its listener running.
class ApplyChangesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT in SetUp ends the test at once if the read fails, so no test runs against a state
        // whose snapshot was never taken.
        ASSERT_TRUE(k.OpenAndReadInto(*k.state));
        listener.Start();
        // Cleared after the read, so the read's own traffic never shows up in Sent().
        k.conversation.Clear();
    }
    void TearDown() override {
        listener.Stop();
        // The streamed message is built only when the expectation fails, so Violations()[0] is
        // indexed only when there is at least one violation.
        EXPECT_TRUE(k.keyboard.Violations().empty()) << k.keyboard.Violations()[0].what;
    }

    // The reports sent, without replies and pauses.
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        // rfind(prefix, 0) == 0 is a prefix test, so only lines starting with SET or OUT are kept.
        for (const std::string& l : k.conversation.Lines())
            if (l.rfind("SET", 0) == 0 || l.rfind("OUT", 0) == 0)
                sent.push_back(l);
        return sent;
    }
    // Returns a reference so a test can assign straight into a lighting byte of the live image.
    std::uint8_t& Lighting(std::size_t i) { return k.state->image.at(image::kLightingSettings, i); }
    std::string Stage(unsigned stage) {
        const auto l = k.state->image.span(image::kLightingSettings);
        // Builds the expected SET_LIGHTING report (command 0x08) from the live lighting bytes.
        // Byte 1 goes out as 10 minus its value, so 3 is sent as 7. Byte 2 is sent only in stage 2
        // and is 0 in stage 1.
        return SetLine({0x08, stage, l[0], 10u - l[1], stage == 2 ? l[2] : 0u, l[3], l[4]});
    }

    // k is declared before listener, so it exists when the listener is built from its link and
    // events, and it outlives the listener.
    test::LinkedKeyboard k;
    Listener listener{k.link, k.events};
};

// With only byte 1 edited, stage 1 is not sent. After success the snapshot equals the image, so a
// repeat apply has nothing to send.
TEST_F(ApplyChangesTest, SpeedAloneSendsOnlyTheClosingLightingReport) {
    Lighting(image::kLightingSpeed) = 3;
    const ApplyResult r = ApplyChanges(k.link, *k.state);
    EXPECT_EQ(r.status, ApplyStatus::kApplied);
    EXPECT_EQ(Sent(), std::vector<std::string>{Stage(2)});
    EXPECT_EQ(k.state->image, k.state->imageSnapshot);
    EXPECT_EQ(k.keyboard.Memory().image.at(image::kLightingSettings, image::kLightingSpeed), 3);

    EXPECT_EQ(ApplyChanges(k.link, *k.state).status, ApplyStatus::kNothingToSend);
    // The log is not cleared in between, so one line here means the second apply added nothing.
    EXPECT_EQ(Sent().size(), 1u) << "a second apply without edits sent something";
}

// A change in one byte of colour 4 resends all seven colour reports (0x14), with index 0..6 and
// three bytes each, from the image.
TEST_F(ApplyChangesTest, OneColourSendsAllSevenBetweenTheStages) {
    k.state->image.at(image::EffectColour(4), 1) = 0x42;
    ASSERT_TRUE(ApplyChanges(k.link, *k.state).ok());
    std::vector<std::string> expected{Stage(1)};
    for (unsigned i = 0; i < 7; ++i) {
        const ByteField e = image::EffectColour(i);
        const auto& img = k.state->image;
        expected.push_back(SetLine({0x14, 0, i, img.at(e, 0), img.at(e, 1), img.at(e, 2)}));
    }
    expected.push_back(Stage(2));
    EXPECT_EQ(Sent(), expected);
    EXPECT_EQ(k.keyboard.Memory().image.at(image::EffectColour(4), 1), 0x42);
}

// Setting game mode in the snapshot as well keeps it unchanged, so only the lock's 0x0E report and
// the bitmap OUT report travel.
TEST_F(ApplyChangesTest, WindowsLockTravelsAsBit1OfTheBitmap) {
    // A keyboard whose game mode is on already: only the lock travels.
    k.state->imageSnapshot.at(image::kGameMode) = 1;
    k.state->image.at(image::kGameMode) = 1;
    k.state->image.at(image::kWinLock) = 1;
    ASSERT_TRUE(ApplyChanges(k.link, *k.state).ok());
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0], Stage(1));
    EXPECT_EQ(sent[1], SetLine({0x0E, 0, 0, 0x12}));
    EXPECT_EQ(sent[2].substr(0, 9), "OUT 00 fd") << "bit 1 of the first data byte must be clear";
    // "OUT" then 65 bytes: bytes 19..64 are zero.
    std::string zeros;
    for (int i = 19; i <= 64; ++i)
        zeros += " 00";
    // "OUT" is 3 characters, and each of the 65 bytes adds " xx", which gives 3 + 195 = 198.
    ASSERT_EQ(sent[2].size(), 3u + 65 * 3);
    // Byte 19 starts at character 3 + 19 * 3 = 60, and from there to the end every byte must be "
    // 00".
    EXPECT_EQ(sent[2].substr(3 + 19 * 3), zeros);
    EXPECT_EQ(sent[3], Stage(2));
}

// The count byte of each stream header matches the OUT lines after it: 3 after the slot header and
// 8 after the table header. That gives 1 + 1 + 3 + 1 + 8 + 1 = 15 lines.
TEST_F(ApplyChangesTest, SlotAndTableGoInOrderBetweenTheStages) {
    k.state->image.at(image::ColourTable(2), 9) ^= 0xFF;
    k.state->image.at(image::MacroSlot(3), 0) = 0x01;
    ASSERT_TRUE(ApplyChanges(k.link, *k.state).ok());
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u + 1 + 3 + 1 + 8 + 1);
    EXPECT_EQ(sent[0], Stage(1));
    EXPECT_EQ(sent[1], SetLine({0x11, 0, 3, 3}));
    EXPECT_EQ(sent[5], SetLine({0x12, 0, 2, 8}));
    EXPECT_EQ(sent.back(), Stage(2));
    EXPECT_TRUE(k.keyboard.Memory().image.SameField(k.state->image, image::kDeviceMacroSlots));
    EXPECT_TRUE(k.keyboard.Memory().image.SameField(k.state->image, image::kPerKeyColourTables));
}

TEST_F(ApplyChangesTest, EverythingChangedGoesInTheFixedOrder) {
    DeviceImage& img = k.state->image;
    img.at(image::EffectColour(0), 0) ^= 0xFF;
    img.at(image::kGameMode) ^= 1;
    img.at(image::kReportRate) = 1;
    img.at(image::kResponseTime) = 5;
    img.at(image::kKeyRemapTable, 42) ^= 0xFF; // entry 10's key code
    img.at(image::kKeyEnableBitmap, 3) ^= 0x10;
    img.at(image::MacroSlot(31), 2) = 9;
    img.at(image::MacroSlot(0), 2) = 9;
    img.at(image::ColourTable(4), 1) = 1;
    Lighting(image::kLightingDirection) = 3;
    ASSERT_TRUE(ApplyChanges(k.link, *k.state).ok());

    // "SET 00 cc b2 b3 ...": the command, with the stage of SET_LIGHTING and the index of a
    // slot or table stream.
    const auto step = [](const std::string& l) {
        const std::string command = l.substr(7, 2);
        if (command == "08")
            return command + " " + l.substr(10, 2);
        if (command == "11" || command == "12")
            return command + " " + l.substr(13, 2);
        return command;
    };
    std::vector<std::string> commands;
    for (const std::string& l : Sent())
        if (l.rfind("SET", 0) == 0)
            commands.push_back(step(l));
    // Slot 31 was edited before slot 0, yet slot 0 goes first: streams follow index order, not
    // edit order.
    EXPECT_EQ(commands, (std::vector<std::string>{"08 01", "14", "14", "14", "14", "14", "14", "14",
                                                  "09", "01", "04", "0d", "0e", "11 00", "11 1f",
                                                  "12 04", "08 02"}));
    EXPECT_EQ(k.keyboard.Memory().image.at(image::kLightingSettings, image::kLightingDirection), 3);
    EXPECT_EQ(k.state->imageSnapshot, k.state->image);
}

// With acknowledgements dropped, the apply stops after stage 1. The snapshot is left as it was, so
// the edits stay pending and a later apply can send them again.
TEST_F(ApplyChangesTest, MissingAcknowledgementStopsAndKeepsTheEdits) {
    k.keyboard.SetFaults({.dropAcks = true});
    k.state->image.at(image::kResponseTime) = 9;
    Lighting(image::kLightingBrightness) = 11;
    const DeviceImage before = k.state->imageSnapshot;

    const ApplyResult r = ApplyChanges(k.link, *k.state);
    EXPECT_EQ(r.status, ApplyStatus::kNotAcknowledged);
    EXPECT_EQ(r.step, "SET_LIGHTING stage 1");
    EXPECT_EQ(Sent(), std::vector<std::string>{Stage(1)});
    EXPECT_EQ(k.state->imageSnapshot, before);
    EXPECT_EQ(k.state->image.at(image::kResponseTime), 9);

    k.keyboard.SetFaults({});
    k.conversation.Clear();
    ASSERT_EQ(ApplyChanges(k.link, *k.state).status, ApplyStatus::kApplied);
    // The retry resends what is still pending. The response time goes as report 0x04, and the
    // brightness edit travels inside the two stage reports.
    EXPECT_EQ(Sent(), (std::vector<std::string>{Stage(1), SetLine({0x04, 9}), Stage(2)}));
    EXPECT_EQ(k.keyboard.Memory().image.at(image::kResponseTime), 9);
}

// A failed read stored in keyboardRead blocks the apply before any report, and its message comes
// back as detail.
TEST_F(ApplyChangesTest, NothingIsSentBeforeAFullRead) {
    k.state->keyboardRead = Error{"GET_LIGHTING: lighting mode 252 out of range 0..55"};
    Lighting(image::kLightingSpeed) = 1;
    const ApplyResult r = ApplyChanges(k.link, *k.state);
    EXPECT_EQ(r.status, ApplyStatus::kNotRead);
    EXPECT_EQ(r.detail, "GET_LIGHTING: lighting mode 252 out of range 0..55");
    EXPECT_TRUE(Sent().empty());
}

// The keyboard is pulled and back at once, before the removal is handled: the Save that meets
// the dead handles fails and looks for the keyboard again, so the next one goes through.
TEST_F(ApplyChangesTest, QuickReplugDropsTheDeadHandles) {
    k.state->image.at(image::kResponseTime) = 9;
    k.keyboard.SetFaults({.unplug = true, .replug = true});
    const ApplyResult failed = ApplyChanges(k.link, *k.state);
    EXPECT_EQ(failed.status, ApplyStatus::kTransferFailed);
    EXPECT_NE(failed.detail.find("unplugged"), std::string::npos) << failed.detail;
    EXPECT_TRUE(k.link.DeviceOpen());
    EXPECT_TRUE(k.link.NotifyOpen());

    k.keyboard.SetFaults({});
    const ApplyResult again = ApplyChanges(k.link, *k.state);
    ASSERT_EQ(again.status, ApplyStatus::kApplied) << again.step << ": " << again.detail;
    EXPECT_EQ(k.keyboard.Memory().image.at(image::kResponseTime), 9);
}

// A value out of range in a part that would be sent stops the apply before its first report and
// names the value; one in a part that is not sent (its snapshot holds it too) does not.
TEST_F(ApplyChangesTest, AValueOutOfRangeToSendIsRefusedBeforeAnythingIsSent) {
    // Each row starts again from the same image and snapshot. Flipping the response time ensures
    // there is always something to send, so only the range check decides the outcome.
    const DeviceImage start = k.state->image;
    struct Row {
        const char* name;
        std::size_t offset;
        std::uint8_t value;
        bool inSnapshotToo;
        const char* says; // empty: applied
    };
    // Remap entries are 4 bytes each, so entry 3 starts 12 bytes into the table.
    const std::size_t remap = image::kKeyRemapTable.offset + 4 * 3;
    for (const Row row :
         {Row{"brightness, always sent", image::kLightingSettings.offset + 2, 60, true,
              "lighting brightness 60 out of range 0..50"},
          Row{"remap entry edited", remap, 0x09, false, "remap entry 3 has unknown kind 9"},
          Row{"remap entry not sent", remap, 0x09, true, ""}}) {
        k.state->image = start;
        k.state->imageSnapshot = start;
        k.state->image.bytes[row.offset] = row.value;
        if (row.inSnapshotToo)
            k.state->imageSnapshot.bytes[row.offset] = row.value;
        k.state->image.at(image::kResponseTime) ^= 3;
        k.conversation.Clear();
        const ApplyResult r = ApplyChanges(k.link, *k.state);
        if (*row.says) {
            EXPECT_EQ(r.status, ApplyStatus::kOutOfRange) << row.name;
            EXPECT_EQ(r.detail, row.says) << row.name;
            EXPECT_TRUE(Sent().empty()) << row.name;
        } else {
            EXPECT_EQ(r.status, ApplyStatus::kApplied) << row.name << ": " << r.detail;
        }
    }
}

// With the handles closed the apply ends with kNotConnected before sending anything, even though
// an edit is pending.
TEST_F(ApplyChangesTest, NotConnectedSendsNothing) {
    k.link.CloseHandles();
    Lighting(image::kLightingSpeed) = 1;
    EXPECT_EQ(ApplyChanges(k.link, *k.state).status, ApplyStatus::kNotConnected);
    EXPECT_TRUE(Sent().empty());
}

} // namespace
} // namespace hx
