/*
 * Tests how command text such as "speed=4" becomes a FieldSetting and how a list of settings
 * changes a DeviceImage. ParseSetting returns a result that is either a FieldSetting or an error
 * with a message, and SettingText must turn each accepted setting back into text that parses to
 * the same value. ApplySettings is checked for its order rules: the effect is applied before the
 * colour, and game mode before the win lock. A refused list must leave the image as it was. Each
 * field's InfoOf(...).writes list must name every byte that a setting of that field can change.
 */
#include "model/KeyboardFields.h"
#include "model/SettingFields.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

// One table case: the row name becomes the test's name, and expected is only compared when ok is
// true.
struct ParseRow {
    const char* name;
    const char* text;
    bool ok;
    FieldSetting expected;
};

// The rows mark each range's edges: speed takes 9 but not 10, and brightness takes 50 but not 51.
// Response time takes "4ms" as 2 and 20 as 10, and refuses 5, 0 and 22. Colour 8 is the
// multi-colour choice and cannot take an RGB edit. An edit needs six hex digits, with or without
// '#', and the field may also be spelt "color".
const ParseRow kParseRows[] = {
    {"EffectByName", "effect=wave", true, {Field::kEffect, 3}},
    {"EffectByMode", "effect=51", true, {Field::kEffect, 51}},
    {"EffectNotInTheList", "effect=7", false, {}},
    {"EffectUnknownName", "effect=disco", false, {}},
    {"SpeedTop", "speed=9", true, {Field::kSpeed, 9}},
    {"SpeedPastTop", "speed=10", false, {}},
    {"SpeedNegative", "speed=-1", false, {}},
    {"SpeedTrailingJunk", "speed=3x", false, {}},
    {"BrightnessTop", "brightness=50", true, {Field::kBrightness, 50}},
    {"BrightnessPastTop", "brightness=51", false, {}},
    {"BrightnessEmpty", "brightness=", false, {}},
    {"ColourChoice", "colour=7", true, {Field::kColour, 7}},
    {"ColourZero", "colour=0", false, {}},
    {"ColourMulti", "colour=multi", true, {Field::kColour, 8}},
    {"ColourEdit", "colour=2:#00ff80", true, {Field::kColour, 2, true, 0x00FF80}},
    {"ColourEditNoHash", "color=2:00FF80", true, {Field::kColour, 2, true, 0x00FF80}},
    {"ColourEditShortRgb", "colour=2:#0F0", false, {}},
    {"ColourEditMulti", "colour=8:#00FF00", false, {}},
    {"Direction", "direction=up", true, {Field::kDirection, 3}},
    {"DirectionUnknown", "direction=north", false, {}},
    {"GameModeOn", "game-mode=on", true, {Field::kGameMode, 1}},
    {"GameModeYes", "game-mode=yes", false, {}},
    {"WinLockOff", "win-lock=0", true, {Field::kWinLock, 0}},
    {"ResponseMs", "response-time=4ms", true, {Field::kResponseTime, 2}},
    {"ResponseTop", "response-time=20", true, {Field::kResponseTime, 10}},
    {"ResponseOdd", "response-time=5", false, {}},
    {"ResponseZero", "response-time=0", false, {}},
    {"ResponsePastTop", "response-time=22", false, {}},
    {"ReportRateTop", "report-rate=3", true, {Field::kReportRate, 3}},
    {"ReportRatePastTop", "report-rate=4", false, {}},
    {"UnknownField", "volume=3", false, {}},
    {"NoEquals", "speed", false, {}},
};

class ParseSettingTest : public ::testing::TestWithParam<ParseRow> {};

// An accepted row must also survive a round trip through SettingText and ParseSetting.
TEST_P(ParseSettingTest, ChecksTheRange) {
    const ParseRow& row = GetParam();
    const auto parsed = ParseSetting(row.text);
    // The failure message is streamed only when parsing failed, so error() is never read from a
    // successful result.
    ASSERT_EQ(parsed.ok(), row.ok) << (parsed ? "" : parsed.error().message);
    if (!row.ok) {
        // A refused setting must always explain itself with a non-empty message.
        EXPECT_FALSE(parsed.error().message.empty());
        return;
    }
    EXPECT_EQ(*parsed, row.expected);
    // The text a running window receives reads back as the same setting.
    const auto again = ParseSetting(SettingText(*parsed));
    ASSERT_TRUE(again) << SettingText(*parsed);
    EXPECT_EQ(*again, *parsed);
}

// gtest accepts only letters, digits and underscores in a parameter name, which is why every row
// name is a plain identifier.
INSTANTIATE_TEST_SUITE_P(Rows, ParseSettingTest, ::testing::ValuesIn(kParseRows),
                         [](const auto& info) { return std::string(info.param.name); });

// "brightness=80" must name both the field and its accepted range "0..50", and a list that sets
// the same field twice is refused as a whole.
TEST(ParseSettings, ErrorsNameTheFieldAndWhatItTakes) {
    const auto bad = ParseSetting("brightness=80");
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.error().message.find("brightness"), std::string::npos);
    EXPECT_NE(bad.error().message.find("0..50"), std::string::npos);
    const std::vector<std::string> twice{"speed=1", "speed=2"};
    EXPECT_FALSE(ParseSettings(twice));
}

// Starts from a default image and sets only the lighting mode, the colour choice and the game-mode
// byte.
DeviceImage ImageWith(std::uint8_t mode, std::uint8_t choice, std::uint8_t gameMode = 0) {
    DeviceImage image;
    image.at(image::kLightingSettings, image::kLightingMode) = mode;
    image.at(image::kLightingSettings, image::kLightingColourChoice) = choice;
    image.at(image::kGameMode) = gameMode;
    return image;
}

// Dereferences each parse result unchecked, so every text passed in must be one that parses.
std::vector<FieldSetting> Settings(std::initializer_list<const char*> texts) {
    std::vector<FieldSetting> settings;
    for (const char* t : texts)
        settings.push_back(*ParseSetting(t));
    return settings;
}

std::uint8_t LightingOf(const DeviceImage& image, std::size_t i) {
    return image.at(image::kLightingSettings, i);
}

// Mode 2 with choice 3: wave forces choice 8, and steady then resets it to 1.
TEST(ApplySettings, FollowTheWindowsRulesForEffectAndColour) {
    // A grey-cell effect fixes the multi-colour choice; steady has none and falls back to 1.
    DeviceImage image = ImageWith(2, 3);
    ASSERT_TRUE(ApplySettings(Settings({"effect=wave"}), image));
    EXPECT_EQ(LightingOf(image, image::kLightingColourChoice), 8);
    ASSERT_TRUE(ApplySettings(Settings({"effect=steady"}), image));
    EXPECT_EQ(LightingOf(image, image::kLightingColourChoice), 1);

    // The effect is applied first whatever the order given.
    image = ImageWith(3, 8);
    // The colour is given first but applied after breathing (mode 2). Choice 4's RGB edit lands in
    // EffectColour(3), with 0x10 in byte 0 and 0x30 in byte 2.
    ASSERT_TRUE(ApplySettings(Settings({"colour=4:#102030", "effect=breathing"}), image));
    EXPECT_EQ(LightingOf(image, image::kLightingMode), 2);
    EXPECT_EQ(LightingOf(image, image::kLightingColourChoice), 4);
    EXPECT_EQ(image.at(image::EffectColour(3), 0), 0x10);
    EXPECT_EQ(image.at(image::EffectColour(3), 2), 0x30);
}

struct RefusedRow {
    const char* name;
    std::uint8_t mode;
    std::uint8_t gameMode;
    const char* setting;
};

// Each case pairs an acceptable "speed=4" with the refused setting, so the speed must not land
// either; the whole list fails or none of it applies.
TEST(ApplySettings, RefuseWhatTheEffectOrGameModeDoesNotAllowAndChangeNothing) {
    const RefusedRow rows[] = {
        {"MultiOnSteady", 1, 0, "colour=multi"},   {"ChoiceOnGreyCells", 3, 0, "colour=2"},
        {"ColourOnDiy", 52, 0, "colour=1"},        {"UpOnRadar", 13, 0, "direction=up"},
        {"LeftOnMode16", 16, 0, "direction=left"}, {"WinLockWithoutGameMode", 2, 0, "win-lock=on"},
    };
    for (const RefusedRow& row : rows) {
        // Colour choice 1 in every case, so only the mode and game mode vary between rows.
        DeviceImage image = ImageWith(row.mode, 1, row.gameMode);
        const DeviceImage before = image;
        const Status applied = ApplySettings(Settings({"speed=4", row.setting}), image);
        EXPECT_FALSE(applied) << row.name;
        EXPECT_EQ(image, before) << row.name << ": a refused command changed the image";
    }
}

// Switching game mode on also sets the win lock to 1, and switching the lock off leaves game mode
// on.
TEST(ApplySettings, GameModeCarriesTheWinLockAsTheRadiosDo) {
    DeviceImage image = ImageWith(1, 1, 0);
    ASSERT_TRUE(ApplySettings(Settings({"game-mode=on"}), image));
    EXPECT_EQ(image.at(image::kWinLock), 1);
    ASSERT_TRUE(ApplySettings(Settings({"win-lock=off"}), image));
    EXPECT_EQ(image.at(image::kGameMode), 1);
    EXPECT_EQ(image.at(image::kWinLock), 0);
    // Game mode is applied before the lock, whatever the order given.
    EXPECT_FALSE(ApplySettings(Settings({"win-lock=on", "game-mode=off"}), image));
    // With game mode on applied first, the lock is allowed even though it is listed first.
    ASSERT_TRUE(ApplySettings(Settings({"win-lock=on", "game-mode=on"}), image));
    EXPECT_EQ(image.at(image::kWinLock), 1);
}

// Each field's table row names every byte a setting of it changes, so a command's result carried
// over field by field loses nothing and touches nothing else.
TEST(ApplySettings, ChangeOnlyTheBytesTheirFieldNames) {
    constexpr std::uint8_t kWave = 3;      // four directions, only the multi-colour choice
    constexpr std::uint8_t kBreathing = 2; // seven colours and the multi-colour one
    const std::pair<const char*, std::uint8_t> cases[] = {
        {"effect=diy2", kWave},     {"effect=breathing", kWave}, {"speed=3", kWave},
        {"brightness=7", kWave},    {"colour=5", kBreathing},    {"colour=2:#123456", kBreathing},
        {"direction=right", kWave}, {"game-mode=off", kWave},    {"win-lock=off", kWave},
        {"response-time=8", kWave}, {"report-rate=1", kWave},
    };
    // Every case starts with game mode, the win lock and the multi-colour choice all on, so each
    // setting has a byte it can change.
    for (const auto& [text, mode] : cases) {
        DeviceImage before;
        LightingByte(before, image::kLightingMode) = mode;
        LightingByte(before, image::kLightingColourChoice) = kMultiColourChoice;
        before.at(image::kGameMode) = 1;
        before.at(image::kWinLock) = 1;
        DeviceImage after = before;
        const auto setting = ParseSetting(text);
        ASSERT_TRUE(setting.ok()) << text;
        ASSERT_TRUE(ApplySettings(std::span(&*setting, 1), after)) << text;
        // A setting that changed nothing would make the byte check below pass vacuously.
        EXPECT_FALSE(before == after) << text << " changed nothing";
        // Copying back only the bytes the field names must restore the original exactly; any
        // difference left is a byte written outside that list.
        for (const ByteField f : InfoOf(setting->field).writes)
            CopyField(before, after, f);
        EXPECT_TRUE(before == after) << text << " changed a byte its field does not name";
    }
}

} // namespace
} // namespace hx
