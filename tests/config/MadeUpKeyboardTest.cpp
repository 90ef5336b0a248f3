#include "config/SaveToKeyboard.h"
#include "device/Listener.h"
#include "model/KeyCatalogue.h"
#include "model/KeyboardDescription.h"
#include "model/RemapEntry.h"
#include "support/LinkedKeyboard.h"
#include "support/RecordingPacer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <thread>

namespace hx {
namespace {

// A keyboard model of four keys on ids of its own, described as a second model would be: the
// emulator, the discovery, the factory tables and a Save must follow the description alone.
constexpr std::array<HidInterfaceSpec, 3> kTinyInterfaces{{
    {0, 0, InterfaceUse::kNone},
    {1, 2, InterfaceUse::kNotify},
    {2, 0, InterfaceUse::kCommands},
}};
constexpr std::array<KeyPosition, 4> kTinyKeys{{
    {0x1B, 5, 0}, // Esc
    {0x41, 2, 1}, // A
    {0x20, 0, 3}, // Space
    {0x70, 5, 2}, // F1
}};
constexpr std::array<KeyRect, 4> kTinyRects{{
    {"Esc", 0, 0, 20, 20, 10, 10},
    {"A", 22, 0, 42, 20, 32, 10},
    {"Space", 44, 0, 84, 20, 64, 10},
    {"F1", 86, 0, 106, 20, 96, 10},
}};
// Space plays and pauses from the factory.
constexpr std::array<FactoryRemap, 1> kTinyFactory{{{2, {REMAP_CONSUMER, 0x00, 0xCD, 0x00}}}};
constexpr KeyboardDescription kTiny{"Tiny-4", 0x1234,    0x5678,     kTinyInterfaces, "mi_02",
                                    "ol02",   kTinyKeys, kTinyRects, kTinyFactory,    {}};
static_assert(WellFormed(kTiny));

TEST(MadeUpKeyboard, IsFoundByItsOwnDescriptionOnly) {
    test::LinkedKeyboard tiny(sim::FactoryMemory(kTiny), kTiny);
    EXPECT_TRUE(tiny.link.KeyboardPresent());
    const auto interfaces = tiny.backend->Enumerate();
    ASSERT_EQ(interfaces.size(), kTinyInterfaces.size());
    EXPECT_EQ(interfaces[1].matchKey, "hid#vid_1234&pid_5678&mi_01&col02");
    // The HXTR-720's link looks for other ids and other interfaces.
    test::RecordingPacer pacer;
    DeviceLink other(*tiny.backend, pacer);
    EXPECT_FALSE(other.KeyboardPresent());
    EXPECT_FALSE(other.OpenDeviceHandle());
}

TEST(MadeUpKeyboard, LeavesTheFactoryWithItsOwnKeyEntries) {
    const DeviceImage image = sim::FactoryMemory(kTiny).image;
    EXPECT_EQ(ReadRemapEntry(image, kTinyKeys[1]),
              (RemapBytes{REMAP_KEYS, 0, DeviceCodeOf(0x41), 0}));
    EXPECT_EQ(ReadRemapEntry(image, kTinyKeys[2]), (RemapBytes{REMAP_CONSUMER, 0x00, 0xCD, 0x00}));
    // A place where the HXTR-720 has a key and this model none keeps no entry.
    EXPECT_EQ(ReadRemapEntry(image, KeyPosition{0x51, 3, 1}), (RemapBytes{}));
    const DefaultRemapTable table = MakeDefaultRemapTable(kTiny);
    EXPECT_EQ(std::ranges::count(table, RemapBytes{}), static_cast<long>(table.size() - 4));
}

TEST(MadeUpKeyboard, TakesASaveOfAKeyAndTheLightingAndSaysWhichKeyReports) {
    test::TempDir dir;
    test::LinkedKeyboard tiny(sim::FactoryMemory(kTiny), kTiny);
    AppState& state = *tiny.state;
    state.folders.data = dir.path();
    ASSERT_TRUE(tiny.OpenAndReadInto(state));
    state.TakeKeySnapshot();
    // Confirmations come through the listener, as in the program.
    Listener listener{tiny.link, tiny.events};
    listener.Start();
    EXPECT_EQ(ReadRemapEntry(state.image, kTinyKeys[2]),
              (RemapBytes{REMAP_CONSUMER, 0x00, 0xCD, 0x00}));

    // A types B; F1 reports itself to the program; the lights dim.
    const RemapBytes typesB = SingleKeyEntry(DeviceCodeOf(0x42));
    WriteRemapEntry(state.image, kTinyKeys[1], typesB);
    WriteRemapEntry(state.image, kTinyKeys[3], ReportEntry(0x70));
    LightingByte(state.image, image::kLightingBrightness) = 7;
    const SaveOutcome outcome = SaveToKeyboard(tiny.link, state);
    ASSERT_TRUE(outcome.result.ok()) << outcome.result.step << ": " << outcome.result.detail;

    const DeviceImage held = tiny.keyboard.Memory().image;
    EXPECT_EQ(ReadRemapEntry(held, kTinyKeys[1]), typesB);
    EXPECT_EQ(LightingByte(held, image::kLightingBrightness), 7);
    EXPECT_TRUE(tiny.keyboard.Violations().empty());

    // The emulator presses the model's own keys: F1 is its fourth, and a key it lacks does
    // nothing.
    tiny.keyboard.PressKey(kTinyKeys.size());
    tiny.keyboard.PressKey(3);
    for (int i = 0; i < 200 && tiny.events.Keys().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    listener.Stop();
    EXPECT_EQ(tiny.events.Keys(), std::vector<std::uint8_t>{0x70});
}

} // namespace
} // namespace hx
