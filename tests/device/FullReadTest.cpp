#include "device/ReadAll.h"
#include "platform/ShortSlice.h"
#include "support/LinkedKeyboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace hx {
namespace {

using test::SetLine;

// The start-up read as the keyboard must see it: each row a report kind (SET rows in full),
// interleaved with the pauses. The game mode is asked first and, when it was off, switched off
// again at the end, so a read leaves the keyboard as it found it.
std::vector<std::string> ExpectedStartupConversation(bool gameModeWasOn) {
    std::vector<std::string> c;
    const auto pause = [&](int ms) { c.push_back("PAUSE " + std::to_string(ms)); };
    const auto read = [&](std::vector<unsigned> cmd, int afterSet, int afterGet) {
        c.push_back(SetLine(cmd));
        if (afterSet >= 0)
            pause(afterSet);
        c.push_back("GET");
        if (afterGet >= 0)
            pause(afterGet);
    };
    read({0x89}, 5, -1);
    c.push_back(SetLine({0x09, 1}));
    pause(20);
    read({0x80}, 10, 10);
    read({0x88}, 10, -1);
    for (unsigned i = 0; i < 7; ++i)
        read({0x94, 0, i}, 1, 1);
    read({0x89}, 5, -1);
    read({0x81}, 10, 10);
    read({0x84}, 10, 10);
    read({0x8D}, -1, -1);
    c.insert(c.end(), 8, "IN");
    read({0x8E, 0, 0, 0x12}, -1, -1);
    c.push_back("IN");
    for (unsigned slot = 0; slot < 32; ++slot) {
        read({0x91, 0, slot}, -1, -1);
        c.insert(c.end(), 3, "IN");
        pause(0);
    }
    for (unsigned t = 0; t < 5; ++t) {
        read({0x92, 0, t, 8}, 5, 5);
        for (int i = 0; i < 8; ++i) {
            c.push_back("IN");
            pause(5);
        }
    }
    read({0x81}, 10, 10);
    if (!gameModeWasOn) {
        c.push_back(SetLine({0x09, 0}));
        pause(20);
        read({0x89}, 5, -1); // the keyboard is asked whether it kept game mode off
    }
    return c;
}

// GET and IN lines carry the keyboard's bytes; only their kind is compared.
std::vector<std::string> KindsOfReplies(std::vector<std::string> lines) {
    for (std::string& l : lines)
        if (l.rfind("GET", 0) == 0 || l.rfind("IN", 0) == 0)
            l = l.substr(0, l.find(' '));
    return lines;
}

sim::KeyboardMemory DistinctMemory() {
    sim::KeyboardMemory m = sim::FactoryMemory(2, 3);
    for (const ByteField f : {image::kKeyRemapTable, image::kDeviceMacroSlots,
                              image::kPerKeyColourTables, image::kEffectColours}) {
        for (std::size_t i = 0; i < f.size; ++i)
            m.image.at(f, i) = static_cast<std::uint8_t>(i * 13 + f.offset);
    }
    // Distinct, yet what a keyboard can hold: key entries, colour entries led by 0, and repeat
    // counts a slot may have.
    for (std::size_t e = 0; e < image::kRemapEntries; ++e)
        m.image.at(image::kKeyRemapTable, e * image::kRemapEntrySize) = 0;
    for (std::size_t i = 0; i < image::kPerKeyColourTables.size; i += image::kColourEntrySize)
        m.image.at(image::kPerKeyColourTables, i) = 0;
    for (std::size_t slot = 0; slot < image::kMacroSlotCount; ++slot) {
        m.image.at(image::MacroSlot(slot), 0) = 0;
        m.image.at(image::MacroSlot(slot), 1) = static_cast<std::uint8_t>(slot);
    }
    m.image.span(image::kLightingSettings)[image::kLightingSpeed] = 7;
    m.image.at(image::kReportRate) = 2;
    m.image.at(image::kResponseTime) = 6;
    return m;
}

// A keyboard that drops the read's switch-off keeps game mode on: the image says so rather than
// an off the keyboard never kept.
TEST(FullRead, AGameModeSwitchOffTheKeyboardDropsIsReportedAsOn) {
    sim::KeyboardMemory m = DistinctMemory();
    m.image.at(image::kGameMode) = 0;
    std::size_t beforeSwitchOff = 0;
    {
        test::LinkedKeyboard k(m);
        ASSERT_TRUE(k.link.OpenDeviceHandle());
        DeviceImage image;
        FirmwareVersion fw;
        auto session = k.link.Begin();
        ASSERT_TRUE(ReadEverything(session, image, fw));
        const std::vector<std::string> lines = KindsOfReplies(k.conversation.Lines());
        const auto at = std::find(lines.begin(), lines.end(), SetLine({0x09, 0}));
        ASSERT_NE(at, lines.end());
        // Transfers only: the conversation also notes its pauses.
        beforeSwitchOff =
            static_cast<std::size_t>(std::count_if(lines.begin(), at, [](const std::string& l) {
                return l.rfind("SET", 0) == 0 || l.rfind("GET", 0) == 0 || l.rfind("IN", 0) == 0 ||
                       l.rfind("OUT", 0) == 0;
            }));
    }
    test::LinkedKeyboard k(m);
    ASSERT_TRUE(k.link.OpenDeviceHandle());
    k.keyboard.SetFaults({.dropWrites = true, .afterTransfers = beforeSwitchOff});
    DeviceImage image;
    FirmwareVersion fw;
    {
        auto session = k.link.Begin();
        ASSERT_TRUE(ReadEverything(session, image, fw));
    }
    EXPECT_EQ(k.keyboard.Memory().image.at(image::kGameMode), 1)
        << "the fault missed the switch-off";
    EXPECT_EQ(image.at(image::kGameMode), 1);
}

TEST(FullRead, FillsTheImageWithTheKeyboardsMemoryInTheProtocolsOrder) {
    for (const bool gameModeOn : {true, false}) {
        SCOPED_TRACE(gameModeOn ? "game mode on" : "game mode off");
        sim::KeyboardMemory m = DistinctMemory();
        m.image.at(image::kGameMode) = gameModeOn ? 1 : 0;
        test::LinkedKeyboard k(m);
        ASSERT_TRUE(k.link.OpenDeviceHandle());
        DeviceImage image;
        FirmwareVersion fw;
        {
            auto session = k.link.Begin();
            ASSERT_TRUE(ReadEverything(session, image, fw));
        }
        EXPECT_EQ(KindsOfReplies(k.conversation.Lines()), ExpectedStartupConversation(gameModeOn));
        EXPECT_EQ(k.conversation.TotalPause(),
                  kFullReadPauses + (gameModeOn ? milliseconds{0} : kGameModeRestorePause));
        EXPECT_TRUE(k.keyboard.Violations().empty()) << k.keyboard.Violations()[0].what;
        // A read never changes what the user saved.
        EXPECT_EQ(image.at(image::kGameMode), gameModeOn ? 1 : 0);
        EXPECT_EQ(k.keyboard.Memory().image.at(image::kGameMode), gameModeOn ? 1 : 0);
    }
    test::LinkedKeyboard k(DistinctMemory());
    ASSERT_TRUE(k.link.OpenDeviceHandle());
    DeviceImage image;
    FirmwareVersion fw;
    {
        auto session = k.link.Begin();
        ASSERT_TRUE(ReadEverything(session, image, fw));
    }
    const sim::KeyboardMemory memory = k.keyboard.Memory();
    EXPECT_EQ(fw.bytes, (std::array<std::uint8_t, 4>{2, 3, 0, 0}));
    for (const ByteField f : {image::kReportRate, image::kKeyRemapTable, image::kDeviceMacroSlots,
                              image::kResponseTime, image::kLightingSettings, image::kEffectColours,
                              image::kKeyEnableBitmap, image::kPerKeyColourTables}) {
        EXPECT_TRUE(image.SameField(memory.image, f)) << "field at " << f.offset;
    }
    EXPECT_EQ(image.at(image::kWinLock), 0); // factory bitmap has bit 8 set
}

TEST(FullRead, ClearBit8MeansTheWindowsKeyIsLocked) {
    sim::KeyboardMemory m = sim::FactoryMemory();
    m.image.SetEnableBit(image::kWinLockReadBit, false);
    test::LinkedKeyboard k(m);
    ASSERT_TRUE(k.link.OpenDeviceHandle());
    DeviceImage image;
    auto session = k.link.Begin();
    ASSERT_TRUE(session.ReadStream(StreamRecord::kKeyBitmap, 0, image));
    EXPECT_EQ(image.at(image::kWinLock), 1);
}

TEST(FullRead, SequencesFromTwoThreadsNeverInterleave) {
    test::LinkedKeyboard k;
    ASSERT_TRUE(k.link.OpenDeviceHandle());
    const auto readAll = [&k] {
        DeviceImage image;
        auto session = k.link.Begin();
        EXPECT_TRUE(ReadAllSettings(session, image));
    };
    std::thread other(readAll);
    readAll();
    other.join();
    EXPECT_TRUE(k.keyboard.Violations().empty()) << k.keyboard.Violations()[0].what;
}

// The kind is what callers act on: a keyboard gone is "no keyboard", the rest is a failure.
TEST(FullRead, FailuresNameTheStepCarryTheirKindAndNeverHang) {
    struct Case {
        const char* name;
        void (*breakIt)(sim::VirtualKeyboard&);
        const char* mentions;
        ErrorKind kind;
    };
    const Case cases[] = {
        {"stalled input reports",
         [](sim::VirtualKeyboard& kb) { kb.SetFaults({.stallReads = true}); },
         "READ_REMAP_TABLE chunk 0", ErrorKind::kTimedOut},
        {"unplugged", [](sim::VirtualKeyboard& kb) { kb.Unplug(); }, "GET_GAME_MODE",
         ErrorKind::kNotConnected},
        {"failed transfers",
         [](sim::VirtualKeyboard& kb) { kb.SetFaults({.failTransfers = true}); }, "GET_GAME_MODE",
         ErrorKind::kFailed},
        // Values out of range are read again; damage that began part way does not repeat.
        {"corrupt replies",
         [](sim::VirtualKeyboard& kb) {
             kb.SetFaults({.corruptReplies = true, .afterTransfers = 10});
         },
         "two reads of the keyboard differ", ErrorKind::kBadInput},
    };
    for (const Case& c : cases) {
        test::LinkedKeyboard k;
        ASSERT_TRUE(k.link.OpenDeviceHandle());
        c.breakIt(k.keyboard);
        DeviceImage image;
        auto session = k.link.Begin();
        const Status s = ReadAllSettings(session, image);
        ASSERT_FALSE(s) << c.name;
        EXPECT_NE(s.error().message.find(c.mentions), std::string::npos)
            << c.name << ": " << s.error().message;
        EXPECT_EQ(s.error().kind, c.kind) << c.name << ": " << s.error().message;
    }
}

TEST(FullRead, NotConnectedSendsNothing) {
    test::LinkedKeyboard k;
    DeviceImage image;
    auto session = k.link.Begin();
    const Status read = ReadAllSettings(session, image);
    ASSERT_FALSE(read);
    // Callers tell a missing keyboard from a failed one by the kind; the words name the step.
    EXPECT_EQ(read.error().kind, ErrorKind::kNotConnected);
    EXPECT_EQ(read.error().message, "GET_GAME_MODE: the keyboard is not connected");
    EXPECT_TRUE(k.conversation.Lines().empty());
}

// A stream cut short leaves the keyboard mid-stream; the next session finishes it before its own
// first report: the input reports a stalled read left are taken, and a write whose transfer
// failed gets the rest of its output reports, so the keyboard keeps the record it was sent.
TEST(FullRead, AnInterruptedStreamIsFinishedBeforeTheNextCommand) {
    test::LinkedKeyboard k;
    ASSERT_TRUE(k.link.OpenDeviceHandle());
    DeviceImage image;
    FirmwareVersion fw;

    k.keyboard.SetFaults({.stallReads = true});
    ASSERT_FALSE(k.link.Begin().ReadStream(StreamRecord::kRemapTable, 0, image));
    k.keyboard.SetFaults({});
    EXPECT_TRUE(k.link.Begin().Read(GET_GAME_MODE, image, fw));
    EXPECT_TRUE(k.keyboard.Violations().empty()) << k.keyboard.Violations()[0].what;

    DeviceImage sent = k.keyboard.Memory().image;
    sent.at(image::kKeyRemapTable, 4 * 100 + 2) ^= 0x01;
    // The announcement and two output reports go through; the third fails.
    k.keyboard.SetFaults({.failTransfers = true, .afterTransfers = 3});
    ASSERT_FALSE(k.link.Begin().WriteStream(StreamRecord::kRemapTable, 0, sent));
    k.keyboard.SetFaults({});
    EXPECT_TRUE(k.link.Begin().Read(GET_GAME_MODE, image, fw));
    EXPECT_TRUE(k.keyboard.Violations().empty()) << k.keyboard.Violations()[0].what;
    EXPECT_TRUE(k.keyboard.Memory().image.SameField(sent, image::kKeyRemapTable));
}

// A conversation asks for a short slice on its own thread while it holds the keyboard, so its
// pauses end on time on a busy machine; ended, it gives the kernel's own slice back.
TEST(LinkSession, HoldsAShortSliceOnlyWhileItHoldsTheKeyboard) {
    const std::chrono::nanoseconds own = ShortSlice::CurrentSlice();
    if (own == std::chrono::nanoseconds{0})
        GTEST_SKIP() << "this kernel keeps no slice for a normal thread";
    test::LinkedKeyboard k;
    ASSERT_TRUE(k.link.OpenDeviceHandle());
    {
        auto session = k.link.Begin();
        EXPECT_EQ(ShortSlice::CurrentSlice(), std::chrono::microseconds{300});
        DeviceImage image;
        FirmwareVersion fw;
        EXPECT_TRUE(session.Read(GET_GAME_MODE, image, fw));
    }
    EXPECT_EQ(ShortSlice::CurrentSlice(), own);
}

} // namespace
} // namespace hx
