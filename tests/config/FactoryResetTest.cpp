/*
 * Tests ResetKeyboardAndState against a simulated keyboard linked to an AppState. The fixture
 * makes both the keyboard memory and the state differ from factory. Each test then checks the
 * ResetOutcome flags (device, keymapFile, resetSent) and what the call did to the state, the
 * keyboard memory, the conversation log and the keymap file. The cases are a full success, an
 * unwritable keymap, a read-back broken after the reset went out, a reset that never went out, and
 * no connection.
 */
#include "config/FactoryReset.h"
#include "config/LocalFiles.h"
#include "device/ReadAll.h"
#include "model/KeyLayout.h"
#include "support/LinkedKeyboard.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

using test::SetLine;

class FactoryResetTest : public ::testing::Test {
protected:
    // Both folders point into the temp dir, so keymap.bin lands where the tests read it. The
    // keyboard gets a non-factory response time and a disabled Esc key. The state gets chosen
    // codes in every record, every customised flag set and win lock on. A reset that leaves any of
    // these behind shows up as a failure.
    void SetUp() override {
        k.state->folders = {dir.path(), dir.path()};
        sim::KeyboardMemory used = k.keyboard.Memory();
        used.image.at(image::kResponseTime) = 9;
        used.image.SetEnableBit(kKeyLayout[kEscKey].enableBit(), false);
        k.keyboard.SetMemory(used);
        // Without an open handle the reset reports kNotConnected and sends nothing, as
        // NotConnectedChangesNothing shows.
        ASSERT_TRUE(k.link.OpenDeviceHandle());
        for (std::size_t r = 0; r < kKeyRecordCount; ++r)
            k.state->keys[r].at(keyrecord::kChosenCodes, 3) = 0x77;
        k.state->keyCustomised.fill(1);
        k.state->image.at(image::kWinLock) = 1;
    }

    test::TempDir dir;
    test::LinkedKeyboard k;
};

TEST_F(FactoryResetTest, CommandsAndSettlingPausesComeBeforeTheReadBack) {
    ASSERT_TRUE(ResetKeyboardAndState(k.link, *k.state).device);
    // Three commands, each followed by its pauses: the first by two 300 pauses, the other two by a
    // 20 pause then a 300 pause.
    const std::vector<std::string> reset = {SetLine({0x13, 0xFF}), "PAUSE 300", "PAUSE 300",
                                            SetLine({0x09, 1}),    "PAUSE 20",  "PAUSE 300",
                                            SetLine({0x09, 1}),    "PAUSE 20",  "PAUSE 300"};
    const std::vector<std::string> lines = k.conversation.Lines();
    // Strictly greater, so the read-back's lines must follow the reset prefix.
    ASSERT_GT(lines.size(), reset.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + reset.size()), reset);
}

TEST_F(FactoryResetTest, LeavesFactoryStateEverywhere) {
    const ResetOutcome r = ResetKeyboardAndState(k.link, *k.state);
    ASSERT_TRUE(r.device) << r.device.error().message;
    ASSERT_TRUE(r.keymapFile);
    EXPECT_TRUE(r.resetSent);
    EXPECT_TRUE(k.state->keyboardRead);

    const sim::KeyboardMemory factory = sim::FactoryMemory();
    EXPECT_TRUE(k.state->image.SameField(factory.image, image::kKeyEnableBitmap));
    EXPECT_EQ(k.state->image.at(image::kWinLock), 0);
    EXPECT_EQ(k.state->image.at(image::kResponseTime), factory.image.at(image::kResponseTime));
    // Records below kKeyCount should hold only the layout's default code. Records past it should
    // equal a default KeyRecord.
    for (std::size_t r = 0; r < kKeyRecordCount; ++r) {
        KeyRecord expected;
        if (r < kKeyCount)
            expected.at(keyrecord::kDefaultVk) = kKeyLayout[r].defaultVk;
        EXPECT_EQ(k.state->keys[r], expected) << "record " << r;
    }
    EXPECT_TRUE(std::all_of(k.state->keyCustomised.begin(), k.state->keyCustomised.end(),
                            [](auto f) { return f == 0; }));
    // Snapshots equal to the live data mean nothing shows as unapplied after the reset.
    EXPECT_EQ(k.state->image, k.state->imageSnapshot);
    EXPECT_EQ(k.state->keys, k.state->keysSnapshot);
    EXPECT_EQ(test::ReadAll(dir / "keymap.bin").size(), kKeymapFileSize);
    // The simulator records any protocol violation it saw during the exchange.
    EXPECT_TRUE(k.keyboard.Violations().empty()) << k.keyboard.Violations()[0].what;
}

// A folder below a plain file cannot be created, so the device part succeeds while the keymap
// write fails and the old snapshot stays.
TEST_F(FactoryResetTest, UnwritableKeymapKeepsTheOldSnapshots) {
    test::WriteAll(dir / "file", {0});
    k.state->folders.data = dir / "file" / "sub";
    const DeviceImage oldSnapshot = k.state->imageSnapshot;
    const ResetOutcome r = ResetKeyboardAndState(k.link, *k.state);
    EXPECT_TRUE(r.device);
    EXPECT_FALSE(r.keymapFile);
    EXPECT_EQ(k.state->imageSnapshot, oldSnapshot);
}

// The reset goes out, then the read-back breaks in each way a keyboard can break it: the
// outcome says the keyboard was reset, nothing local changes, and Save waits for a new read.
TEST_F(FactoryResetTest, AFailedReadBackSaysSoAndChangesNothingLocal) {
    struct Case {
        const char* name;
        sim::Faults faults;
    };
    // Three reset commands go out first; the fault falls in the read-back after them. Damage
    // that starts part way makes the read that found it differ from the one that confirms it.
    const Case cases[] = {
        {"corrupt replies", {.corruptReplies = true, .afterTransfers = 20}},
        {"stalled stream", {.stallReads = true, .afterTransfers = 3}},
        {"short stream", {.shortReads = true, .afterTransfers = 3}},
        {"transfer errors", {.failTransfers = true, .afterTransfers = 5}},
        {"unplugged", {.unplug = true, .afterTransfers = 40}},
    };
    // Each case gets a fresh keyboard and folder, so one case's faults and files cannot leak into
    // the next.
    for (const Case& c : cases) {
        test::TempDir folder;
        test::LinkedKeyboard kb;
        kb.state->folders = {folder.path(), folder.path()};
        ASSERT_TRUE(kb.link.OpenDeviceHandle());
        // A non-factory response time and a standing read let the test see whether either is
        // touched.
        kb.state->image.at(image::kResponseTime) = 7;
        kb.state->keyboardRead = Status::Ok();
        const AppState before = *kb.state;

        kb.keyboard.SetFaults(c.faults);
        const ResetOutcome r = ResetKeyboardAndState(kb.link, *kb.state);
        EXPECT_FALSE(r.device) << c.name;
        EXPECT_TRUE(r.resetSent) << c.name;
        // The keyboard's own memory is back at factory, which proves the reset reached it even
        // though the read-back failed.
        EXPECT_EQ(kb.keyboard.Memory().image.at(image::kResponseTime),
                  sim::FactoryMemory().image.at(image::kResponseTime))
            << c.name;
        EXPECT_EQ(kb.state->image, before.image) << c.name;
        EXPECT_EQ(kb.state->imageSnapshot, before.imageSnapshot) << c.name;
        EXPECT_EQ(kb.state->keys, before.keys) << c.name;
        EXPECT_FALSE(kb.state->keyboardRead) << c.name;
        EXPECT_FALSE(std::filesystem::exists(folder / "keymap.bin")) << c.name;
    }
}

// With no afterTransfers the fault hits the very first transfer, so no reset command goes out and
// the earlier read still counts.
TEST_F(FactoryResetTest, AResetThatDidNotGoOutLeavesTheReadStanding) {
    k.state->keyboardRead = Status::Ok();
    k.keyboard.SetFaults({.failTransfers = true});
    const ResetOutcome r = ResetKeyboardAndState(k.link, *k.state);
    EXPECT_FALSE(r.device);
    EXPECT_FALSE(r.resetSent);
    EXPECT_TRUE(k.state->keyboardRead);
}

// With handles closed nothing is sent at all: the error is kNotConnected, the key table is
// unchanged and the conversation is empty.
TEST_F(FactoryResetTest, NotConnectedChangesNothing) {
    k.link.CloseHandles();
    const KeyTable before = k.state->keys;
    const ResetOutcome r = ResetKeyboardAndState(k.link, *k.state);
    ASSERT_FALSE(r.device);
    EXPECT_EQ(r.device.error().kind, ErrorKind::kNotConnected);
    EXPECT_EQ(k.state->keys, before);
    EXPECT_TRUE(k.conversation.Lines().empty());
}

} // namespace
} // namespace hx
