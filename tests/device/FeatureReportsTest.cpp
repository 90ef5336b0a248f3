#include "device/Commands.h"
#include "device/FeatureReports.h"
#include "device/ReplyChecks.h"
#include "model/DefaultRemapTable.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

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
        EXPECT_TRUE(HasValidChecksum(c.report)) << c.name;
    }
}

TEST(FeatureReports, EveryCommandSumsToFF) {
    for (const CommandSpec& spec : kCommandTable) {
        const auto r = BuildFeatureReport(spec.code, {0xFF, 0xFE, 0x80, 0x7F, 0x01, 0xAA});
        EXPECT_EQ(SumOfBytes1To8(r), 0xFFu) << spec.name;
    }
    auto r = BuildFeatureReport(GET_LIGHTING);
    r[3] ^= 1;
    EXPECT_FALSE(HasValidChecksum(r));
}

TEST(FeatureReports, LightingStagesAndInvertedSpeed) {
    DeviceImage img;
    auto l = img.span(image::kLightingSettings);
    l[image::kLightingMode] = 13;
    l[image::kLightingSpeed] = 7;
    l[image::kLightingBrightness] = 40;
    l[image::kLightingColourChoice] = 8;
    l[image::kLightingDirection] = 2;

    const auto begin = BuildLightingReport(LightingStage::kBegin, img);
    const auto end = BuildLightingReport(LightingStage::kEnd, img);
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
        DeviceImage untouched = img;
        for (std::size_t i = 0; i < c.field.size; ++i)
            untouched.at(c.field, i) = 0;
        EXPECT_EQ(untouched, DeviceImage{}) << c.name << " wrote outside its field";
    }
    DeviceImage img;
    FirmwareVersion fw;
    EXPECT_TRUE(DecodeReply(GET_FIRMWARE_VERSION, 0, {0, 0x80, 1, 12, 9, 9, 9, 9, 0}, img, fw));
    EXPECT_EQ(fw.bytes, (std::array<std::uint8_t, 4>{1, 12, 0, 0}));
    EXPECT_EQ(img, DeviceImage{});
}

// Each reply carries one value just outside its field's range, the rest valid: the read fails
// naming that field, and neither the image nor the version changes.
TEST(FeatureReports, RepliesOutOfRangeAreRefusedWhole) {
    struct Case {
        const char* field;
        std::uint8_t command;
        FeatureReport reply;
    };
    const Case cases[] = {
        {"report rate", GET_REPORT_RATE, {0, 0x81, 4}},
        {"response time", GET_RESPONSE_TIME, {0, 0x84, 0}},
        {"response time", GET_RESPONSE_TIME, {0, 0x84, 11}},
        {"game mode", GET_GAME_MODE, {0, 0x89, 2}},
        {"lighting mode", GET_LIGHTING, {0, 0x88, 0, 56, 5, 40, 8, 1}},
        {"lighting speed", GET_LIGHTING, {0, 0x88, 0, 3, 0, 40, 8, 1}},
        {"lighting speed", GET_LIGHTING, {0, 0x88, 0, 3, 11, 40, 8, 1}},
        {"lighting brightness", GET_LIGHTING, {0, 0x88, 0, 3, 5, 51, 8, 1}},
        {"lighting colour choice", GET_LIGHTING, {0, 0x88, 0, 3, 5, 40, 9, 1}},
        {"lighting colour choice", GET_LIGHTING, {0, 0x88, 0, 3, 5, 40, 0, 1}},
        {"lighting direction", GET_LIGHTING, {0, 0x88, 0, 3, 5, 40, 8, 5}},
        {"firmware major version", GET_FIRMWARE_VERSION, {0, 0x80, 100, 12}},
        {"firmware minor version", GET_FIRMWARE_VERSION, {0, 0x80, 1, 0xED}},
    };
    for (const Case& c : cases) {
        DeviceImage img;
        FirmwareVersion fw;
        const Status decoded = DecodeReply(c.command, 0, c.reply, img, fw);
        ASSERT_FALSE(decoded) << c.field;
        EXPECT_NE(decoded.error().message.find(c.field), std::string::npos)
            << decoded.error().message;
        EXPECT_EQ(img, DeviceImage{}) << c.field;
        EXPECT_EQ(fw.bytes, FirmwareVersion{}.bytes) << c.field;
    }
}

TEST(FeatureReports, StreamRecordsOutOfRangeAreNamed) {
    std::array<std::uint8_t, image::kKeyRemapTable.size> remap{};
    EXPECT_TRUE(CheckStreamRecord(StreamRecord::kRemapTable, remap));
    remap[4 * 7] = 0x05;
    EXPECT_EQ(CheckStreamRecord(StreamRecord::kRemapTable, remap).error().message,
              "remap entry 7 has unknown kind 5");
    remap[4 * 7] = REMAP_MACRO;
    remap[4 * 7 + 2] = 32;
    EXPECT_FALSE(CheckStreamRecord(StreamRecord::kRemapTable, remap));
    remap[4 * 7 + 2] = 31;
    EXPECT_TRUE(CheckStreamRecord(StreamRecord::kRemapTable, remap));

    std::array<std::uint8_t, image::kMacroSlotSize> slot{};
    slot[0] = 0x03;
    slot[1] = 0xE7; // 999
    EXPECT_TRUE(CheckStreamRecord(StreamRecord::kMacroSlot, slot));
    slot[1] = 0xE8;
    EXPECT_EQ(CheckStreamRecord(StreamRecord::kMacroSlot, slot).error().message,
              "macro slot repeat count 1000 out of range 0..999");

    std::array<std::uint8_t, image::kColourTableSize> table{};
    table.fill(0x80);
    for (std::size_t i = 0; i < table.size(); i += image::kColourEntrySize)
        table[i] = 0;
    EXPECT_TRUE(CheckStreamRecord(StreamRecord::kColourTable, table));
    table[4 * 127] = 1;
    EXPECT_EQ(CheckStreamRecord(StreamRecord::kColourTable, table).error().message,
              "colour entry 127 begins with 1 where 0 belongs");
    EXPECT_TRUE(CheckStreamRecord(StreamRecord::kKeyBitmap, table));
}

} // namespace
} // namespace hx
