#include "common/Log.h"
#include "device/DeviceConnection.h"
#include "model/KeyLayout.h"
#include "support/LinkedKeyboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace hx {
namespace {

using namespace std::chrono_literals;

// Polls a condition the worker threads make true; bounded so a fault fails instead of hanging.
template <class F> bool Eventually(F condition) {
    for (int i = 0; i < 1000 && !condition(); ++i)
        std::this_thread::sleep_for(5ms);
    return condition();
}

void GiveLaunchEntry(sim::VirtualKeyboard& kb, std::size_t keyIndex, std::uint8_t code) {
    sim::KeyboardMemory m = kb.Memory();
    const std::size_t entry = kKeyLayout[keyIndex].remapEntry();
    m.image.at(image::kKeyRemapTable, entry * 4) = 0x0A;
    m.image.at(image::kKeyRemapTable, entry * 4 + 2) = code;
    kb.SetMemory(m);
}

TEST(Listener, AcknowledgementsAreRecordedKeysArePosted) {
    test::LinkedKeyboard k;
    ASSERT_TRUE(k.link.OpenDeviceHandle());
    ASSERT_TRUE(k.link.OpenNotifyHandle());
    GiveLaunchEntry(k.keyboard, 1, 0x70);
    Listener listener(k.link, k.events);
    listener.Start();

    k.link.ClearAck();
    {
        auto session = k.link.Begin();
        ASSERT_TRUE(session.Send(BuildValueReport(SET_GAME_MODE, 1)));
    }
    EXPECT_TRUE(k.link.WaitForAck());
    EXPECT_TRUE(k.events.Keys().empty()) << "an acknowledgement was taken for a key";

    k.keyboard.PressKey(1);
    k.keyboard.PressKey(2); // an ordinary key: the keyboard reports nothing
    ASSERT_TRUE(Eventually([&] { return !k.events.Keys().empty(); }));
    EXPECT_EQ(k.events.Keys(), std::vector<std::uint8_t>{0x70});

    listener.Stop();
    EXPECT_FALSE(listener.Running());
}

TEST(Connection, StartupReadIsMergedOverTheLoadedFile) {
    test::LinkedKeyboard k;
    DeviceConnection connection(k.link, *k.state, k.events);
    ASSERT_TRUE(connection.Connect());
    // Meanwhile the main thread loads keymap.bin: the reserved bytes come from it.
    k.state->image.at(image::kReservedHead, 3) = 0x5A;
    k.state->image.at(image::kResponseTime) = 99;
    ASSERT_TRUE(Eventually([&] { return !k.events.Reads().empty(); }));

    const StartupRead read = k.events.Reads()[0];
    ASSERT_TRUE(read.status);
    ASSERT_TRUE(MergeStartupRead(read, *k.state));
    EXPECT_EQ(k.state->image.at(image::kReservedHead, 3), 0x5A);
    EXPECT_EQ(k.state->image.at(image::kResponseTime),
              k.keyboard.Memory().image.at(image::kResponseTime));
    EXPECT_EQ(k.state->imageSnapshot, k.state->image);
    EXPECT_EQ(k.state->firmwareVersion.major(), 1);
    EXPECT_EQ(k.state->firmwareVersion.minor(), 12);
    connection.Shutdown();
}

// The keyboard stops answering part way through the start-up read: nothing of it reaches the
// image or the snapshot, and the reason is kept for the window and for Save.
TEST(Connection, AFailedStartupReadIsNotMerged) {
    struct Case {
        const char* name;
        sim::Faults faults;
        const char* mentions;
    };
    const Case cases[] = {
        {"unplugged", {.unplug = true, .afterTransfers = 1}, "unplugged"},
        {"stalled", {.stallReads = true, .afterTransfers = 30}, "timed out"},
        {"short", {.shortReads = true, .afterTransfers = 30}, "timed out"},
        {"corrupt part way",
         {.corruptReplies = true, .afterTransfers = 10},
         "reads of the keyboard differ"},
        {"transfer errors", {.failTransfers = true, .afterTransfers = 2}, "input/output error"},
    };
    for (const Case& c : cases) {
        test::LinkedKeyboard k;
        k.keyboard.SetFaults(c.faults);
        DeviceConnection connection(k.link, *k.state, k.events);
        ASSERT_TRUE(connection.Connect());
        k.state->image.at(image::kResponseTime) = 99; // as keymap.bin held it
        k.state->TakeSnapshot();
        const AppState loaded = *k.state;
        ASSERT_TRUE(Eventually([&] { return !k.events.Reads().empty(); })) << c.name;

        const Status merged = MergeStartupRead(k.events.Reads()[0], *k.state);
        ASSERT_FALSE(merged) << c.name;
        EXPECT_NE(merged.error().message.find(c.mentions), std::string::npos)
            << c.name << ": " << merged.error().message;
        EXPECT_EQ(k.state->image, loaded.image) << c.name;
        EXPECT_EQ(k.state->imageSnapshot, loaded.imageSnapshot) << c.name;
        EXPECT_EQ(k.state->keyboardRead.error().message, merged.error().message) << c.name;
        connection.Shutdown();
    }
}

// The start-up read ends by asking the report rate and the lighting once more, on its own
// thread before it is handed over; the keyboard failing them fails the read as a whole.
TEST(Connection, TheStartupReadEndsWithTheRateAndLightingAskedAgain) {
    std::size_t transfers = 0;
    {
        test::LinkedKeyboard k;
        DeviceConnection connection(k.link, *k.state, k.events);
        ASSERT_TRUE(connection.Connect());
        ASSERT_TRUE(Eventually([&] { return !k.events.Reads().empty(); }));
        connection.Shutdown();
        ASSERT_TRUE(k.events.Reads()[0].status) << k.events.Reads()[0].status.error().message;
        std::vector<std::string> sets;
        for (const std::string& line : k.conversation.Lines()) {
            transfers += line.rfind("PAUSE", 0) != 0;
            if (line.rfind("SET", 0) == 0)
                sets.push_back(line);
        }
        ASSERT_GE(sets.size(), 2u);
        EXPECT_EQ(sets[sets.size() - 2], test::SetLine({GET_REPORT_RATE}));
        EXPECT_EQ(sets.back(), test::SetLine({GET_LIGHTING}));
    }
    const struct {
        std::size_t fromEnd;
        const char* names;
    } cases[] = {{4, "GET_REPORT_RATE"}, {1, "GET_LIGHTING"}};
    for (const auto& c : cases) {
        test::LinkedKeyboard k;
        k.keyboard.SetFaults({.failTransfers = true, .afterTransfers = transfers - c.fromEnd});
        DeviceConnection connection(k.link, *k.state, k.events);
        ASSERT_TRUE(connection.Connect());
        ASSERT_TRUE(Eventually([&] { return !k.events.Reads().empty(); }));
        connection.Shutdown();
        const Status read = k.events.Reads()[0].status;
        ASSERT_FALSE(read) << c.names;
        EXPECT_NE(read.error().message.find(c.names), std::string::npos) << read.error().message;
    }
}

// After a failed read any arrival reads again, handles open or not; a failed re-read is kept
// out of the image like a failed start-up read.
TEST(Connection, ArrivalReadsAgainUntilARereadSucceeds) {
    test::LinkedKeyboard k;
    DeviceConnection connection(k.link, *k.state, k.events);
    k.keyboard.SetFaults({.corruptReplies = true, .afterTransfers = 10});
    ASSERT_TRUE(connection.Connect());
    ASSERT_TRUE(Eventually([&] { return !k.events.Reads().empty(); }));
    ASSERT_FALSE(MergeStartupRead(k.events.Reads()[0], *k.state));
    const DeviceImage unread = k.state->image;

    k.keyboard.SetFaults({.shortReads = true});
    EXPECT_EQ(connection.OnArrival(), 1) << "a failed re-read is one notice";
    EXPECT_FALSE(connection.lastArrivalRead());
    EXPECT_FALSE(k.state->keyboardRead);
    EXPECT_EQ(k.state->image, unread);

    k.keyboard.SetFaults({});
    EXPECT_EQ(connection.OnArrival(), 1);
    ASSERT_TRUE(connection.lastArrivalRead()) << connection.lastArrivalRead().error().message;
    EXPECT_TRUE(k.state->keyboardRead);
    EXPECT_TRUE(k.state->image.SameField(k.keyboard.Memory().image, image::kKeyRemapTable));
    EXPECT_EQ(k.state->imageSnapshot, k.state->image);
    EXPECT_EQ(connection.OnArrival(), 0) << "read and open: nothing more to do";
    connection.Shutdown();
}

// The resume re-read runs on a worker into a copy of the state; the connection's own state,
// which the window reads meanwhile, is left alone. A read that fails leaves the copy's image as
// it was and says why in it.
TEST(Connection, TheResumeRereadIntoACopyLeavesTheStateAlone) {
    test::LinkedKeyboard k;
    DeviceConnection connection(k.link, *k.state, k.events);
    ASSERT_TRUE(connection.Connect());
    ASSERT_TRUE(Eventually([&] { return !k.events.Reads().empty(); }));
    ASSERT_TRUE(MergeStartupRead(k.events.Reads()[0], *k.state));
    const AppState before = *k.state;
    sim::KeyboardMemory changed = k.keyboard.Memory();
    changed.image.at(image::kLightingSettings, image::kLightingSpeed) ^= 1;
    k.keyboard.SetMemory(changed); // set up elsewhere while asleep

    auto copy = std::make_unique<AppState>(*k.state);
    Status read = Error{"not run"};
    std::thread worker([&] { read = connection.RereadAfterResume(*copy); });
    worker.join();
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_TRUE(copy->image.SameField(changed.image, image::kLightingSettings));
    EXPECT_EQ(k.state->image, before.image);
    EXPECT_TRUE(k.state->keyboardRead);

    k.keyboard.SetFaults({.shortReads = true});
    const DeviceImage copied = copy->image;
    std::thread failing([&] { read = connection.RereadAfterResume(*copy); });
    failing.join();
    EXPECT_FALSE(read);
    EXPECT_EQ(copy->image, copied);
    EXPECT_FALSE(copy->keyboardRead);
    EXPECT_TRUE(k.state->keyboardRead) << "the state learns it when the copy replaces it";
    connection.Shutdown();
}

TEST(Connection, RemovalOfAnotherDeviceKeepsTheKeyboard) {
    test::LinkedKeyboard k;
    DeviceConnection connection(k.link, *k.state, k.events);
    ASSERT_TRUE(connection.Connect());
    connection.OnRemoval();
    EXPECT_TRUE(k.link.DeviceOpen());
    EXPECT_TRUE(connection.listener().Running());
    connection.Shutdown();
}

// Unplugged and back before the removal is handled, while nothing is sent: the removal finds
// the keyboard present but its handles dead, so they are closed, and the arrival reopens them,
// reads the keyboard again and restarts the listener, which delivers launch keys again.
TEST(Connection, AQuickReplugWhileIdleEndsWithFreshHandlesAndARead) {
    test::LinkedKeyboard k;
    GiveLaunchEntry(k.keyboard, 1, 0x70);
    DeviceConnection connection(k.link, *k.state, k.events);
    ASSERT_TRUE(connection.Connect());
    ASSERT_TRUE(Eventually([&] { return !k.events.Reads().empty(); }));
    ASSERT_TRUE(MergeStartupRead(k.events.Reads()[0], *k.state));

    sim::KeyboardMemory m = k.keyboard.Memory();
    m.image.at(image::kResponseTime) = 7;
    k.keyboard.Unplug();
    k.keyboard.SetMemory(m);
    k.keyboard.Replug();
    connection.OnRemoval();
    EXPECT_FALSE(k.link.DeviceOpen());
    EXPECT_FALSE(connection.listener().Running());
    EXPECT_EQ(connection.OnArrival(), 2);
    EXPECT_TRUE(connection.lastArrivalRead());
    EXPECT_EQ(k.state->image.at(image::kResponseTime), 7) << "read again";
    ASSERT_TRUE(connection.listener().Running());
    k.keyboard.PressKey(1);
    ASSERT_TRUE(Eventually([&] { return !k.events.Keys().empty(); }));
    EXPECT_EQ(k.events.Keys(), std::vector<std::uint8_t>{0x70});
    connection.Shutdown();
    EXPECT_TRUE(k.keyboard.Violations().empty()) << k.keyboard.Violations()[0].what;
}

TEST(Connection, UnplugAndReplug) {
    test::LinkedKeyboard k;
    DeviceConnection connection(k.link, *k.state, k.events);
    ASSERT_TRUE(connection.Connect());
    ASSERT_TRUE(Eventually([&] { return !k.events.Reads().empty(); }));

    k.keyboard.Unplug();
    connection.OnRemoval();
    EXPECT_FALSE(k.link.DeviceOpen());
    EXPECT_FALSE(k.link.NotifyOpen());
    EXPECT_FALSE(connection.listener().Running());
    {
        // Another device's arrival is no error, but the log says what could not be opened.
        std::vector<std::string> ignored;
        ScopedLogSink capture([&ignored](LogLevel level, std::string_view text) {
            if (level == LogLevel::kDebug)
                ignored.emplace_back(text);
        });
        EXPECT_EQ(connection.OnArrival(), 0) << "nothing to reopen while unplugged";
        EXPECT_EQ(ignored, std::vector<std::string>{
                               "opening the keyboard's notify interface on arrival failed "
                               "(ignored): no keyboard interface matching \"ol04\""});
    }

    sim::KeyboardMemory m = k.keyboard.Memory();
    m.image.at(image::kResponseTime) = 8;
    k.keyboard.SetMemory(m);
    k.keyboard.Replug();
    EXPECT_EQ(connection.OnArrival(), 2) << "both handles reopened: two full-read notices";
    EXPECT_TRUE(connection.lastArrivalRead());
    EXPECT_EQ(k.state->image.at(image::kResponseTime), 8);
    EXPECT_TRUE(connection.listener().Running());
    EXPECT_EQ(connection.OnArrival(), 0) << "a further arrival with both open does nothing";
    connection.Shutdown();
    EXPECT_TRUE(k.keyboard.Violations().empty()) << k.keyboard.Violations()[0].what;
}

} // namespace
} // namespace hx
