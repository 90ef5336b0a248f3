/*
 * Checks that feature reports built for commands keep byte 0 at zero and carry a byte 8 that makes
 * bytes 1..8 sum to 0xFF modulo 256. It also checks that lighting writes are split into a begin
 * and an end report, and that a decoded reply fills only its own image field. The range tests
 * start from ValidImage and damage one value at a time. FindBadFields must then name that value
 * alone, CheckFieldsInRange must report the same text, and ReplaceBadFields must leave an image
 * that passes again.
 */
#include "device/Commands.h"
#include "device/FeatureReports.h"
#include "device/ReplyChecks.h"
#include "model/DefaultRemapTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace hx {
namespace {

// Byte 8 is included (i < 9), so a report with a correct checksum sums to 0xFF here; the modulo
// lets larger totals wrap.
unsigned SumOfBytes1To8(const FeatureReport& r) {
    unsigned sum = 0;
    for (std::size_t i = 1; i < 9; ++i)
        sum += r[i];
    return sum % 256;
}

TEST(FeatureReports, WorkedChecksums) {
    struct Case {
        const char* name;
        FeatureReport report;
        std::uint8_t checksum;
    };
    // The six braced values fill bytes 2..7. For "READ_MACRO_SLOT 5", byte 3 holds 5, and the
    // command byte plus 5 plus 0x69 must come to 0xFF modulo 256.
    const Case cases[] = {
        {"GET_FIRMWARE_VERSION", BuildFeatureReport(GET_FIRMWARE_VERSION), 0x7F},
        {"GET_LIGHTING", BuildFeatureReport(GET_LIGHTING), 0x77},
        {"WRITE_REMAP_TABLE", BuildFeatureReport(WRITE_REMAP_TABLE, {0, 0, 8, 0, 0, 0}), 0xEA},
        {"RESET_TO_FACTORY overflows a byte",
         BuildValueReport(RESET_TO_FACTORY, kResetToFactoryParam), 0xED},
        {"SET_GAME_MODE 1", BuildValueReport(SET_GAME_MODE, 1), 0xF5},
        {"READ_MACRO_SLOT 5", BuildFeatureReport(READ_MACRO_SLOT, {0, 5, 0, 0, 0, 0}), 0x69},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.report[0], 0) << c.name;
        EXPECT_EQ(c.report[8], c.checksum) << c.name;
        EXPECT_EQ(SumOfBytes1To8(c.report), 0xFFu) << c.name;
        // The library's own check must agree with the direct sum above.
        EXPECT_TRUE(HasValidChecksum(c.report)) << c.name;
    }
}

TEST(FeatureReports, EveryCommandSumsToFF) {
    for (const CommandSpec& spec : kCommandTable) {
        // These parameters push the total past 255 several times, so the modulo wrap is exercised
        // for every command in the table.
        const auto r = BuildFeatureReport(spec.code, {0xFF, 0xFE, 0x80, 0x7F, 0x01, 0xAA});
        EXPECT_EQ(SumOfBytes1To8(r), 0xFFu) << spec.name;
    }
    auto r = BuildFeatureReport(GET_LIGHTING);
    // Flipping the low bit of one byte moves the sum by one, so it can no longer be 0xFF.
    r[3] ^= 1;
    EXPECT_FALSE(HasValidChecksum(r));
}

TEST(FeatureReports, LightingStagesAndInvertedSpeed) {
    DeviceImage img;
    auto l = img.span(image::kLightingSettings);
    l[image::kLightingMode] = 13;
    // Speed is inverted on the wire: the stored 7 is sent as 3 (10 - 7), as the expected reports
    // show.
    l[image::kLightingSpeed] = 7;
    l[image::kLightingBrightness] = 40;
    l[image::kLightingColourChoice] = 8;
    l[image::kLightingDirection] = 2;

    const auto begin = BuildLightingReport(LightingStage::kBegin, img);
    const auto end = BuildLightingReport(LightingStage::kEnd, img);
    // Byte 2 is the stage, 1 for begin and 2 for end. The begin report carries 0 where the end
    // report carries brightness 40. Byte 8 is taken from each report itself because the checksum
    // is checked separately below.
    EXPECT_EQ(begin, (FeatureReport{0, SET_LIGHTING, 1, 13, 3, 0, 8, 2, begin[8]}));
    EXPECT_EQ(end, (FeatureReport{0, SET_LIGHTING, 2, 13, 3, 40, 8, 2, end[8]}));
    EXPECT_TRUE(HasValidChecksum(begin));
    EXPECT_TRUE(HasValidChecksum(end));
}

TEST(FeatureReports, RepliesLandInTheirFields) {
    struct Case {
        const char* name;
        std::uint8_t command;
        std::size_t index;
        FeatureReport reply;
        ByteField field;
        std::vector<std::uint8_t> expected;
    };
    // Index is used only by effect colours: entry 6 is asked for, and its reply echoes 6 in byte
    // 3.
    const Case cases[] = {
        {"report rate", GET_REPORT_RATE, 0, {0, 0x81, 2}, image::kReportRate, {2}},
        {"response time", GET_RESPONSE_TIME, 0, {0, 0x84, 7}, image::kResponseTime, {7}},
        {"game mode", GET_GAME_MODE, 0, {0, 0x89, 1}, image::kGameMode, {1}},
        {"lighting, speed inverted, byte 2 ignored",
         GET_LIGHTING,
         0,
         {0, 0x88, 9, 5, 3, 50, 4, 3},
         image::kLightingSettings,
         {5, 7, 50, 4, 3}},
        {"effect colour 6",
         GET_EFFECT_COLOUR,
         6,
         {0, 0x94, 0, 6, 0x11, 0x22, 0x33},
         image::EffectColour(6),
         {0x11, 0x22, 0x33}},
    };
    for (const Case& c : cases) {
        DeviceImage img;
        FirmwareVersion fw;
        EXPECT_TRUE(DecodeReply(c.command, c.index, c.reply, img, fw)) << c.name;
        const auto got = img.span(c.field);
        EXPECT_EQ(std::vector<std::uint8_t>(got.begin(), got.end()), c.expected) << c.name;
        // Zeroing the field in a copy and comparing it with a default image proves that no byte
        // outside the field was written.
        DeviceImage untouched = img;
        for (std::size_t i = 0; i < c.field.size; ++i)
            untouched.at(c.field, i) = 0;
        EXPECT_EQ(untouched, DeviceImage{}) << c.name << " wrote outside its field";
    }
    DeviceImage img;
    FirmwareVersion fw;
    // Only bytes 2 and 3 are kept as major and minor; the trailing 9s reach neither the version
    // nor the image.
    EXPECT_TRUE(DecodeReply(GET_FIRMWARE_VERSION, 0, {0, 0x80, 1, 12, 9, 9, 9, 9, 0}, img, fw));
    EXPECT_EQ(fw.bytes, (std::array<std::uint8_t, 4>{1, 12, 0, 0}));
    EXPECT_EQ(img, DeviceImage{});
}

// An image every check passes: factory remap entries, lighting and response time in range,
// everything else zero.
DeviceImage ValidImage() {
    DeviceImage img;
    // Each remap entry is 4 bytes, so entry e starts at byte 4 * e of the table.
    for (std::size_t e = 0; e < image::kRemapEntries; ++e)
        std::copy(kDefaultRemapTable[e].begin(), kDefaultRemapTable[e].end(),
                  img.span(image::kKeyRemapTable).begin() + 4 * e);
    img.at(image::kResponseTime) = 2;
    // Colour choice 0 is out of range, as a case below shows, so a valid image sets it to 1.
    for (const auto& [i, v] :
         {std::pair{image::kLightingColourChoice, 1}, std::pair{image::kLightingDirection, 1}})
        img.at(image::kLightingSettings, i) = static_cast<std::uint8_t>(v);
    return img;
}

// Each reply carries one value just outside its field's range, the rest valid: the reply is
// stored as the keyboard holds it, FindBadFields names that field alone, and the stand-in is the
// nearest end of the range. A firmware version out of range is stored as reported and named.
TEST(FeatureReports, SettingsOutOfRangeAreStoredNamedAndReplaced) {
    struct Case {
        const char* field;
        std::uint8_t command;
        FeatureReport reply;
        ByteField at;
        std::uint8_t standIn;
    };
    // A one-byte field at position i of the stored lighting settings, in the order mode, speed,
    // brightness, colour choice, direction used by the lighting reply.
    const auto light = [](std::size_t i) {
        return ByteField{image::kLightingSettings.offset + i, 1};
    };
    // The speed cases give wire values 0 and 11. Through the inversion these land outside the
    // stored range, and both are replaced by 9.
    const Case cases[] = {
        {"report rate", GET_REPORT_RATE, {0, 0x81, 4}, image::kReportRate, 3},
        {"response time", GET_RESPONSE_TIME, {0, 0x84, 0}, image::kResponseTime, 1},
        {"response time", GET_RESPONSE_TIME, {0, 0x84, 11}, image::kResponseTime, 10},
        {"game mode", GET_GAME_MODE, {0, 0x89, 2}, image::kGameMode, 1},
        {"lighting mode", GET_LIGHTING, {0, 0x88, 0, 221, 5, 40, 8, 1}, light(0), 55},
        {"lighting speed", GET_LIGHTING, {0, 0x88, 0, 3, 0, 40, 8, 1}, light(1), 9},
        {"lighting speed", GET_LIGHTING, {0, 0x88, 0, 3, 11, 40, 8, 1}, light(1), 9},
        {"lighting brightness", GET_LIGHTING, {0, 0x88, 0, 3, 5, 51, 8, 1}, light(2), 50},
        {"lighting colour choice", GET_LIGHTING, {0, 0x88, 0, 3, 5, 40, 9, 1}, light(3), 8},
        {"lighting colour choice", GET_LIGHTING, {0, 0x88, 0, 3, 5, 40, 0, 1}, light(3), 1},
        {"lighting direction", GET_LIGHTING, {0, 0x88, 0, 3, 5, 40, 8, 5}, light(4), 4},
    };
    for (const Case& c : cases) {
        DeviceImage img = ValidImage();
        FirmwareVersion fw;
        ASSERT_TRUE(DecodeReply(c.command, 0, c.reply, img, fw)) << c.field;
        const std::vector<BadField> bad = FindBadFields(img);
        ASSERT_EQ(bad.size(), 1u) << c.field << ": " << DescribeBadFields(bad);
        // Each message begins with the field's name, which is the case's own name.
        EXPECT_TRUE(bad[0].text.starts_with(c.field)) << bad[0].text;
        EXPECT_TRUE(Overlap(bad[0].field, c.at)) << c.field;
        EXPECT_TRUE(ReplaceBadFields(img)) << c.field;
        EXPECT_EQ(img.at(c.at), c.standIn) << c.field;
        EXPECT_TRUE(FindBadFields(img).empty()) << c.field;
    }
    // 0xED is printed in decimal as 237. The version keeps the reported bytes and only
    // CheckFirmwareVersion rejects them.
    for (const auto& [reply, says] :
         {std::pair{FeatureReport{0, 0x80, 100, 12}, "firmware major version 100 out of range"},
          std::pair{FeatureReport{0, 0x80, 1, 0xED}, "firmware minor version 237 out of range"}}) {
        DeviceImage img;
        FirmwareVersion fw;
        ASSERT_TRUE(DecodeReply(GET_FIRMWARE_VERSION, 0, reply, img, fw)) << says;
        EXPECT_EQ(fw.major(), reply[2]);
        EXPECT_EQ(fw.minor(), reply[3]);
        const Status version = CheckFirmwareVersion(fw);
        ASSERT_FALSE(version) << says;
        EXPECT_TRUE(version.error().message.starts_with(says)) << version.error().message;
    }
}

// Block records: each damage is named alone and replaced by a valid value; a factory image has
// nothing to name and nothing to replace.
TEST(FeatureReports, BlockValuesOutOfRangeAreNamedAndReplaced) {
    const DeviceImage factory = ValidImage();
    ASSERT_TRUE(FindBadFields(factory).empty()) << DescribeBadFields(FindBadFields(factory));
    DeviceImage untouched = factory;
    // ReplaceBadFields returns false when it had nothing to change, and it leaves the image as it
    // was.
    EXPECT_FALSE(ReplaceBadFields(untouched));
    EXPECT_EQ(untouched, factory);

    const std::size_t remap7 = image::kKeyRemapTable.offset + 4 * 7;
    const std::size_t slot3 = image::MacroSlot(3).offset;
    // Colour entries are 4 bytes, so entry 127 of table 2 starts 508 bytes into that table.
    const std::size_t entry127 = image::ColourTable(2).offset + 4 * 127;
    struct Case {
        std::vector<std::pair<std::size_t, std::uint8_t>> poke;
        const char* text;
    };
    // The repeat count is the slot's first two bytes, high byte first: 0x03, 0xE8 gives 1000, one
    // above the 999 limit.
    const Case cases[] = {
        {{{remap7, 0x05}}, "remap entry 7 has unknown kind 5"},
        {{{remap7, REMAP_MACRO}, {remap7 + 2, 32}},
         "remap entry 7 names macro slot 32, beyond the last slot 31"},
        {{{slot3, 0x03}, {slot3 + 1, 0xE8}}, "macro slot 3 repeat count 1000 out of range 0..999"},
        {{{entry127, 1}}, "colour table 2 entry 127 begins with 1 where 0 belongs"},
    };
    for (const Case& c : cases) {
        DeviceImage img = factory;
        for (const auto& [at, value] : c.poke)
            img.bytes[at] = value;
        EXPECT_EQ(DescribeBadFields(FindBadFields(img)), c.text);
        EXPECT_EQ(CheckFieldsInRange(img).error().message, c.text);
        EXPECT_TRUE(ReplaceBadFields(img));
        EXPECT_TRUE(FindBadFields(img).empty()) << c.text;
    }
    DeviceImage slot = factory;
    slot.bytes[slot3] = 0x03;
    slot.bytes[slot3 + 1] = 0xE7; // 999, the largest count
    EXPECT_TRUE(CheckFieldsInRange(slot));
    DeviceImage remap = factory;
    remap.bytes[remap7] = 0x05;
    // An entry of unknown kind is replaced by the key's factory entry, not by a nearest value.
    ReplaceBadFields(remap);
    EXPECT_TRUE(std::equal(kDefaultRemapTable[7].begin(), kDefaultRemapTable[7].end(),
                           remap.span(image::kKeyRemapTable).begin() + 4 * 7))
        << "the key's factory entry";
}

} // namespace
} // namespace hx
