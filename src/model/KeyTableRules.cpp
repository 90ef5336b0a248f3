/*
 * Checks each key record against what the assignment encoder could have written, and turns each
 * failure into a sentence naming the record. FindBadKeyRecords runs RecordProblem over all 255
 * records. RecordProblem tests the type first, then launch assignments outside the key range, then
 * the type's own data, and reports only the first problem it meets. DescribeBadKeyRecords joins
 * the texts, and ClearBadKeyRecords repeats the same search before zeroing what it found.
 */
#include "model/KeyTableRules.h"

#include "common/Utf16.h"
#include "model/AssignmentResult.h"
#include "model/DefaultRemapTable.h"
#include "model/DeviceImage.h"
#include "model/KeyCatalogue.h"
#include "model/KeyLayout.h"
#include "model/ShortcutKinds.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace hx {
namespace {

// Macro records are judged by the same data-kind byte that the remap table uses for a macro; the
// build stops if the two constants differ.
static_assert(assignment::kMacroDataKind == REMAP_MACRO);

// The types the encoder stores, and the advanced tab's "nothing chosen yet".
constexpr std::array kStoredTypes{ASSIGN_KEY,       ASSIGN_COMBO,       ASSIGN_MACRO,
                                  ASSIGN_FUNCTION,  ASSIGN_PLAY_SOUND,  ASSIGN_RUN_PROGRAM,
                                  ASSIGN_OPEN_FILE, ASSIGN_OPEN_FOLDER, ASSIGN_NONE};

// Byte i of the chosen-codes field: the captured virtual keys for a key or combination, or the
// data-kind and slot bytes for a macro.
std::uint8_t Data(const KeyRecord& r, std::size_t i) {
    return r.at(keyrecord::kChosenCodes, i);
}

// Upper-case with two digits: 9 gives "0x09". The eight-byte buffer holds the longest result,
// "0xFF", plus its terminator.
std::string Hex(std::uint8_t v) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(v));
    return text;
}

// Records beyond the keyboard's keys have no key name to show, so index 200 gives "key record
// 200".
std::string RecordName(std::size_t index) {
    if (index >= kKeyCount)
        return "key record " + std::to_string(index);
    return "key " + DisplayName(KeyName(kKeyLayout[index].defaultVk)) + " (record " +
           std::to_string(index) + ")";
}

// The captured keys the encoder turns into a remap entry: the first alone for a single key.
std::string CapturedKeysProblem(const KeyRecord& r, std::uint8_t type) {
    // A single key uses only byte 0, so later bytes are not judged. A zero byte is an empty place
    // and passes. The first non-zero byte without a device code is reported, numbered from 1: byte
    // 1 holding 0xFF gives "captured key 2 is virtual key 0xFF".
    const std::size_t used = type == ASSIGN_KEY ? 1 : assignment::kMaxComboKeys;
    for (std::size_t i = 0; i < used; ++i)
        if (const std::uint8_t vk = Data(r, i); vk != 0 && DeviceCodeOf(vk) == 0)
            return "captured key " + std::to_string(i + 1) + " is virtual key " + Hex(vk) +
                   ", which the keyboard has no code for";
    return {};
}

std::string LaunchPathProblem(const KeyRecord& r) {
    const auto bytes = r.span(keyrecord::kLaunchPath);
    bool terminated = false;
    // Looks for a zero UTF-16 unit at even offsets only, so a zero byte that is half of a unit
    // does not count; the 512-byte field holds 256 units.
    for (std::size_t i = 0; i + 1 < bytes.size() && !terminated; i += 2)
        terminated = bytes[i] == 0 && bytes[i + 1] == 0;
    if (!terminated)
        return "launch path has no end within its " +
               std::to_string(keyrecord::kLaunchPathMaxChars) + " characters";
    const std::u16string path = StoredShortcutPath(r);
    // The path passes only when a round trip through UTF-8 returns exactly the same units.
    if (Utf8ToUtf16(Utf16ToUtf8(path)) != path)
        return "launch path is not valid UTF-16";
    return {};
}

std::string RecordProblem(const KeyRecord& r, std::size_t index) {
    const std::uint8_t type = r.at(keyrecord::kAssignType);
    if (std::find(kStoredTypes.begin(), kStoredTypes.end(), type) == kStoredTypes.end())
        return "assignment type " + std::to_string(type) + " is unknown";
    // Tested before the type's own data, because such a record has no key to launch for, whatever
    // its path holds.
    if (IsShortcutType(type) && index >= kKeyCount)
        return "holds a launch assignment but belongs to no key";
    switch (type) {
    case ASSIGN_KEY:
    case ASSIGN_COMBO:
        return CapturedKeysProblem(r, type);
    case ASSIGN_MACRO:
        // Only data of the macro kind has its slot checked; a slot byte equal to
        // image::kMacroSlotCount is the first value rejected.
        if (Data(r, 0) == assignment::kMacroDataKind &&
            Data(r, assignment::kMacroDataSlot) >= image::kMacroSlotCount)
            return "macro assignment names slot " +
                   std::to_string(Data(r, assignment::kMacroDataSlot)) + ", beyond the last slot " +
                   std::to_string(image::kMacroSlotCount - 1);
        return {};
    default:
        // A type not handled above passes unless IsShortcutType counts it, in which case its
        // launch path is checked.
        return IsShortcutType(type) ? LaunchPathProblem(r) : std::string();
    }
}

} // namespace

std::vector<BadKeyRecord> FindBadKeyRecords(const KeyTable& keys) {
    std::vector<BadKeyRecord> found;
    // Covers all kKeyRecordCount records, not only those of real keys, so records past kKeyCount
    // are checked too.
    for (std::size_t i = 0; i < kKeyRecordCount; ++i)
        if (std::string problem = RecordProblem(keys[i], i); !problem.empty())
            found.push_back({i, RecordName(i) + ": " + problem});
    return found;
}

std::string DescribeBadKeyRecords(const std::vector<BadKeyRecord>& found) {
    std::string text;
    for (const BadKeyRecord& bad : found)
        text += (text.empty() ? "" : "; ") + bad.text;
    return text;
}

bool ClearBadKeyRecords(KeyTable& keys) {
    // The search finishes before any change, so clearing one record cannot affect which others are
    // found.
    const std::vector<BadKeyRecord> found = FindBadKeyRecords(keys);
    for (const BadKeyRecord& bad : found) {
        KeyRecord& r = keys[bad.record];
        // Zeroes everything from the type byte to the record's end but keeps byte 0, the default
        // virtual key. The type byte, the data, the reserved bytes and the path all become 0.
        std::fill(r.bytes.begin() + keyrecord::kAssignType.offset, r.bytes.end(), std::uint8_t{0});
    }
    return !found.empty();
}

} // namespace hx
