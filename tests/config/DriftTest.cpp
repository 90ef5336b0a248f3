#include "config/Drift.h"
#include "config/VerifyApply.h"
#include "device/DeviceConnection.h"
#include "support/LinkedKeyboard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace hx {
namespace {

template <class F> bool Eventually(F condition) {
    for (int i = 0; i < 500; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    return false;
}

// A running connection whose start-up read has been merged, as the window does it.
class DriftTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(connection.Connect());
        ASSERT_TRUE(Eventually([&] { return !k.events.Reads().empty(); }));
        ASSERT_TRUE(MergeStartupRead(k.events.Reads()[0], *k.state).ok());
    }
    void TearDown() override {
        connection.Shutdown();
        EXPECT_TRUE(k.keyboard.Violations().empty()) << k.keyboard.Violations()[0].what;
    }
    // Unplugs the keyboard, lets `away` happen to it, plugs it back in and re-reads it.
    template <class Away> bool Replug(Away away) {
        k.keyboard.Unplug();
        connection.OnRemoval();
        away();
        before = BeforeReread(*k.state);
        k.keyboard.Replug();
        // Read into the state as into a job's copy, whose image goes to the drift question while
        // the live image stays as the window had it.
        EXPECT_EQ(connection.OnArrival(), 2);
        EXPECT_TRUE(connection.lastArrivalRead());
        read = k.state->image;
        k.state->image = before.live;
        return KeyboardDiffers(read, before.synced);
    }
    DeviceImage Held() const { return k.keyboard.Memory().image; }
    bool Pending() const {
        return ComputeChangeFlags(k.state->image, k.state->imageSnapshot).Any();
    }
    static std::uint8_t& Brightness(DeviceImage& image) {
        return image.at(image::kLightingSettings, image::kLightingBrightness);
    }

    test::LinkedKeyboard k;
    DeviceConnection connection{k.link, *k.state, k.events};
    Reread before;
    DeviceImage read;
};

TEST_F(DriftTest, ChangedWhileAwayThenKeepTheKeyboardsSettings) {
    k.keyboard.SetFaults({.changeWhileAway = true});
    ASSERT_TRUE(Replug([] {}));
    EXPECT_FALSE(KeyboardDiffers(Held(), read)) << "the read shows the keyboard";

    KeepKeyboardSettings(*k.state, Held());
    EXPECT_FALSE(Pending());
    EXPECT_FALSE(KeyboardDiffers(Held(), k.state->imageSnapshot));
}

TEST_F(DriftTest, ChangedWhileAwayThenSendOursAgain) {
    k.keyboard.SetFaults({.changeWhileAway = true});
    ASSERT_TRUE(Replug([] {}));
    k.keyboard.SetFaults({});

    PrepareToSendOurs(*k.state, Held(), before.synced);
    EXPECT_TRUE(Pending());
    EXPECT_EQ(ApplyAndVerify(k.link, *k.state).status, ApplyStatus::kApplied);
    EXPECT_FALSE(KeyboardDiffers(Held(), before.synced)) << "the keyboard holds ours again";
    EXPECT_FALSE(Pending());
}

TEST_F(DriftTest, AMemoryEditBehindTheProgramsBackIsNoticed) {
    EXPECT_TRUE(Replug([&] {
        sim::KeyboardMemory m = k.keyboard.Memory();
        m.image.at(image::MacroSlot(7), 3) ^= 0x10;
        k.keyboard.SetMemory(m);
    }));
}

// What the start-up read of a keyboard with this memory brings.
DeviceImage StartupImage(const sim::KeyboardMemory& memory) {
    test::LinkedKeyboard k(memory);
    DeviceConnection connection(k.link, *k.state, k.events);
    EXPECT_TRUE(connection.Connect());
    EXPECT_TRUE(Eventually([&] { return !k.events.Reads().empty(); }));
    const StartupRead read = k.events.Reads().at(0);
    EXPECT_TRUE(read.status);
    connection.Shutdown();
    return read.image;
}

// At start the keyboard is compared with what keymap.bin held from the last run.
TEST(DriftAtStart, TheStartupReadIsComparedWithTheFile) {
    struct Case {
        const char* name;
        void (*keyboard)(DeviceImage&);
        void (*file)(DeviceImage&);
        bool drift;
    };
    const auto none = [](DeviceImage&) {};
    const Case cases[] = {
        {"unchanged", none, none, false},
        {"remap entry", [](DeviceImage& i) { i.at(image::kKeyRemapTable, 6) ^= 1; }, none, true},
        {"brightness",
         [](DeviceImage& i) { i.at(image::kLightingSettings, image::kLightingBrightness) ^= 1; },
         none, true},
        {"colour table", [](DeviceImage& i) { i.at(image::ColourTable(4), 511) ^= 1; }, none, true},
        {"report rate", [](DeviceImage& i) { i.at(image::kReportRate) ^= 1; }, none, true},
        {"lock read by the keyboard",
         [](DeviceImage& i) {
             i.SetEnableBit(image::kWinLockReadBit, !i.EnableBit(image::kWinLockReadBit));
         },
         none, true},
        // A lock set here is written to another bit; the file's copy of the read-back bit lags.
        {"lock read-back bit of the file", none,
         [](DeviceImage& i) {
             i.SetEnableBit(image::kWinLockReadBit, !i.EnableBit(image::kWinLockReadBit));
         },
         false},
        {"bytes the keyboard does not keep", none,
         [](DeviceImage& i) { i.at(image::kReservedHead, 2) = 9; }, false},
    };
    const DeviceImage synced = StartupImage(sim::FactoryMemory());
    for (const Case& c : cases) {
        sim::KeyboardMemory memory = sim::FactoryMemory();
        c.keyboard(memory.image);
        DeviceImage fromFile = synced;
        c.file(fromFile);
        EXPECT_EQ(KeyboardDiffers(StartupImage(memory), fromFile), c.drift) << c.name;
    }
}

} // namespace
} // namespace hx
