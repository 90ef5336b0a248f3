#include "model/KeyTableRules.h"

#include "model/AssignmentResult.h"
#include "model/KeyLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace hx {
namespace {

// Every key on its own function, byte 0 holding its code, as a load leaves the table.
std::unique_ptr<KeyTable> OwnFunctions() {
    auto keys = std::make_unique<KeyTable>();
    for (std::size_t k = 0; k < kKeyCount; ++k)
        (*keys)[k].at(keyrecord::kDefaultVk) = kKeyLayout[k].defaultVk;
    return keys;
}

void SetPath(KeyRecord& r, std::u16string_view units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        r.at(keyrecord::kLaunchPath, 2 * i) = static_cast<std::uint8_t>(units[i] & 0xFF);
        r.at(keyrecord::kLaunchPath, 2 * i + 1) = static_cast<std::uint8_t>(units[i] >> 8);
    }
}

// Each damage is found alone, named with its key and field, and cleared to the key's own
// function without touching byte 0 or any other record.
TEST(KeyTableRules, RecordsTheProgramCouldNotHaveStoredAreNamedAndCleared) {
    ASSERT_TRUE(FindBadKeyRecords(*OwnFunctions()).empty());
    struct Case {
        const char* name;
        std::size_t record;
        std::function<void(KeyRecord&)> damage;
        const char* text;
    };
    const auto type = [](KeyRecord& r, std::uint8_t t) { r.at(keyrecord::kAssignType) = t; };
    const Case cases[] = {
        {"type 8 is only the dialog's", 0, [&](KeyRecord& r) { type(r, ASSIGN_DEFAULT); },
         "key Esc (record 0): assignment type 8 is unknown"},
        {"type 0x7F", 1, [&](KeyRecord& r) { type(r, 0x7F); },
         "key F1 (record 1): assignment type 127 is unknown"},
        {"single key without a device code", 0,
         [&](KeyRecord& r) { r.at(keyrecord::kChosenCodes, 0) = 0x07; },
         "key Esc (record 0): captured key 1 is virtual key 0x07, which the keyboard has no code "
         "for"},
        {"third key of a combination", 0,
         [&](KeyRecord& r) {
             type(r, ASSIGN_COMBO);
             r.at(keyrecord::kChosenCodes, 0) = 0xA2; // LCtrl
             r.at(keyrecord::kChosenCodes, 2) = 0x07;
         },
         "key Esc (record 0): captured key 3 is virtual key 0x07"},
        {"macro slot 32", 0,
         [&](KeyRecord& r) {
             type(r, ASSIGN_MACRO);
             r.at(keyrecord::kChosenCodes, 0) = 4;
             r.at(keyrecord::kChosenCodes, 1) = 1;
             r.at(keyrecord::kChosenCodes, 2) = 32;
         },
         "key Esc (record 0): macro assignment names slot 32, beyond the last slot 31"},
        {"path without its end", 0,
         [&](KeyRecord& r) {
             type(r, ASSIGN_RUN_PROGRAM);
             SetPath(r, std::u16string(256, u'a'));
         },
         "key Esc (record 0): launch path has no end within its 255 characters"},
        {"unpaired surrogate", 0,
         [&](KeyRecord& r) {
             type(r, ASSIGN_OPEN_FILE);
             SetPath(r, u"/tmp/\xD800x");
         },
         "key Esc (record 0): launch path is not valid UTF-16"},
        {"launch in a record of no key", 200,
         [&](KeyRecord& r) {
             type(r, ASSIGN_OPEN_FOLDER);
             SetPath(r, u"/tmp");
         },
         "key record 200: holds a launch assignment but belongs to no key"},
    };
    for (const Case& c : cases) {
        const auto pristine = OwnFunctions();
        auto keys = OwnFunctions();
        c.damage((*keys)[c.record]);
        const std::vector<BadKeyRecord> bad = FindBadKeyRecords(*keys);
        ASSERT_EQ(bad.size(), 1u) << c.name << ": " << DescribeBadKeyRecords(bad);
        EXPECT_EQ(bad[0].record, c.record) << c.name;
        EXPECT_TRUE(bad[0].text.starts_with(c.text)) << c.name << ": " << bad[0].text;
        EXPECT_TRUE(ClearBadKeyRecords(*keys)) << c.name;
        EXPECT_EQ(*keys, *pristine) << c.name;
    }
}

// What the program stores and what it leaves alone are not findings: a combination of three
// keys, macro slot 31, a 255-character path, the advanced tab's "nothing chosen", a function the
// catalogue does not know (the encoder keeps such data), and an empty launch path.
TEST(KeyTableRules, RecordsTheProgramMayStoreAreAccepted) {
    auto keys = OwnFunctions();
    KeyRecord& combo = (*keys)[0];
    combo.at(keyrecord::kAssignType) = ASSIGN_COMBO;
    combo.at(keyrecord::kChosenCodes, 0) = 0xA2; // LCtrl, LAlt, Del
    combo.at(keyrecord::kChosenCodes, 1) = 0xA4;
    combo.at(keyrecord::kChosenCodes, 2) = 0x2E;
    combo.at(keyrecord::kChosenCount) = 3;
    KeyRecord& macro = (*keys)[1];
    macro.at(keyrecord::kAssignType) = ASSIGN_MACRO;
    macro.at(keyrecord::kChosenCodes, 0) = 4;
    macro.at(keyrecord::kChosenCodes, 2) = 31;
    KeyRecord& path = (*keys)[2];
    path.at(keyrecord::kAssignType) = ASSIGN_PLAY_SOUND;
    SetPath(path, std::u16string(255, u'\x0444'));
    (*keys)[3].at(keyrecord::kAssignType) = ASSIGN_NONE;
    (*keys)[4].at(keyrecord::kAssignType) = ASSIGN_FUNCTION;
    (*keys)[4].at(keyrecord::kChosenCodes, 0) = 0x99;
    (*keys)[5].at(keyrecord::kAssignType) = ASSIGN_OPEN_FOLDER;
    EXPECT_TRUE(FindBadKeyRecords(*keys).empty())
        << DescribeBadKeyRecords(FindBadKeyRecords(*keys));
}

} // namespace
} // namespace hx
