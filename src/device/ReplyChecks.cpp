/*
 * Checks a DeviceImage against the value rules the keyboard's fields follow, and can repair what
 * breaks them. The rules are: single-byte settings inside their ranges; remap entries of a known
 * kind whose macro slot exists; macro repeat counts up to kMaxSlotRepeat; colour-table entries
 * that begin with 0. FindBadFields lists each offending field with a message. DescribeBadFields
 * and CheckFieldsInRange turn that list into text or a Status. ReplaceBadFields repairs the same
 * set of fields. Both use the same location helpers, so they always look at the same bytes.
 */
#include "device/ReplyChecks.h"

#include "model/DefaultRemapTable.h"

#include <algorithm>
#include <array>
#include <string>

namespace hx {
namespace {

// Every remap kind an entry may carry; any other first byte is reported.
constexpr std::array kRemapKinds{REMAP_KEYS, REMAP_FN, REMAP_CONSUMER, REMAP_MACRO, REMAP_NOTIFY};
constexpr std::size_t kRemapKindByte = 0;
constexpr std::size_t kRemapSlotByte = 2;
constexpr std::size_t kSlotRepeatHigh = 0;
constexpr std::size_t kSlotRepeatLow = 1;

// Pairs a setting's byte in the image with the range its value must lie in.
struct SingleValue {
    FieldRange range;
    ByteField field;
};

// The image holds the speed itself; the wire's inverted byte is turned round when it is read.
constexpr std::array kSingleValues{
    SingleValue{range::kReportRate, image::kReportRate},
    SingleValue{range::kResponseTime, image::kResponseTime},
    SingleValue{range::kGameMode, image::kGameMode},
    SingleValue{range::kWinLock, image::kWinLock},
    SingleValue{range::kLightingMode, image::LightingField(image::kLightingMode)},
    SingleValue{range::kLightingSpeed, image::LightingField(image::kLightingSpeed)},
    SingleValue{range::kLightingBrightness, image::LightingField(image::kLightingBrightness)},
    SingleValue{range::kLightingColourChoice, image::LightingField(image::kLightingColourChoice)},
    SingleValue{range::kLightingDirection, image::LightingField(image::kLightingDirection)},
};
// at(field) reads a single byte, so these fields must be one byte wide.
static_assert(image::kReportRate.size == 1 && image::kResponseTime.size == 1 &&
              image::kGameMode.size == 1 && image::kWinLock.size == 1);

// Entry e starts e whole entries into the remap table; e = 2 starts at the table offset plus twice
// kRemapEntrySize.
ByteField RemapEntry(std::size_t e) {
    return {image::kKeyRemapTable.offset + e * image::kRemapEntrySize, image::kRemapEntrySize};
}

// The two repeat bytes of a slot, high byte first.
ByteField SlotRepeat(std::size_t slot) {
    return {image::MacroSlot(slot).offset + kSlotRepeatHigh, 2};
}

ByteField ColourLead(std::size_t table, std::size_t entry) {
    return {image::ColourTable(table).offset + entry * image::kColourEntrySize, 1};
}

// Big-endian: bytes 0x01 and 0x2C give 300.
unsigned RepeatOf(const DeviceImage& image, std::size_t slot) {
    const ByteField f = image::MacroSlot(slot);
    return static_cast<unsigned>(image.at(f, kSlotRepeatHigh) << 8 | image.at(f, kSlotRepeatLow));
}

// Returns an empty string when the entry is acceptable. The slot byte is checked only for macro
// entries, and only once the kind is known.
std::string RemapProblem(const DeviceImage& image, std::size_t e) {
    const ByteField f = RemapEntry(e);
    const std::uint8_t kind = image.at(f, kRemapKindByte);
    if (std::find(kRemapKinds.begin(), kRemapKinds.end(), kind) == kRemapKinds.end())
        return "remap entry " + std::to_string(e) + " has unknown kind " + std::to_string(kind);
    if (kind == REMAP_MACRO && image.at(f, kRemapSlotByte) >= image::kMacroSlotCount)
        return "remap entry " + std::to_string(e) + " names macro slot " +
               std::to_string(image.at(f, kRemapSlotByte)) + ", beyond the last slot " +
               std::to_string(image::kMacroSlotCount - 1);
    return {};
}

} // namespace

// Messages come in a fixed order: single values, then remap entries, then macro slots, then colour
// tables.
std::vector<BadField> FindBadFields(const DeviceImage& image) {
    std::vector<BadField> found;
    for (const SingleValue& v : kSingleValues)
        if (Status valid = CheckRange(v.range, image.at(v.field)); !valid)
            found.push_back({v.field, valid.error().message});
    for (std::size_t e = 0; e < image::kRemapEntries; ++e)
        if (std::string problem = RemapProblem(image, e); !problem.empty())
            found.push_back({RemapEntry(e), std::move(problem)});
    for (std::size_t slot = 0; slot < image::kMacroSlotCount; ++slot)
        if (const unsigned repeat = RepeatOf(image, slot); repeat > kMaxSlotRepeat)
            found.push_back({SlotRepeat(slot), "macro slot " + std::to_string(slot) +
                                                   " repeat count " + std::to_string(repeat) +
                                                   " out of range 0.." +
                                                   std::to_string(kMaxSlotRepeat)});
    for (std::size_t t = 0; t < image::kColourTableCount; ++t)
        for (std::size_t e = 0; e < image::kColourTableSize / image::kColourEntrySize; ++e)
            if (const std::uint8_t lead = image.at(ColourLead(t, e)); lead != 0)
                found.push_back({ColourLead(t, e), "colour table " + std::to_string(t) + " entry " +
                                                       std::to_string(e) + " begins with " +
                                                       std::to_string(lead) + " where 0 belongs"});
    return found;
}

std::string DescribeBadFields(const std::vector<BadField>& found) {
    std::string text;
    for (const BadField& f : found)
        text += (text.empty() ? "" : "; ") + f.text;
    return text;
}

Status CheckFieldsInRange(const DeviceImage& image) {
    const std::vector<BadField> found = FindBadFields(image);
    if (found.empty())
        return Status::Ok();
    // Only the first problem is reported.
    return Error{found.front().text, ErrorKind::kBadInput};
}

// Returns true when any byte was changed.
bool ReplaceBadFields(DeviceImage& image) {
    bool changed = false;
    for (const SingleValue& v : kSingleValues) {
        std::uint8_t& value = image.at(v.field);
        // Pulls a value to the nearest end of its range; 12 against a range of 0..10 becomes 10.
        const std::uint8_t valid = std::clamp(value, v.range.low, v.range.high);
        changed |= valid != value;
        value = valid;
    }
    for (std::size_t e = 0; e < image::kRemapEntries; ++e) {
        if (RemapProblem(image, e).empty())
            continue;
        // The whole entry is replaced with the factory default, so the kind byte and the slot byte
        // stay consistent.
        const RemapBytes& factory = kDefaultRemapTable[e];
        std::copy(factory.begin(), factory.end(), image.span(RemapEntry(e)).begin());
        changed = true;
    }
    for (std::size_t slot = 0; slot < image::kMacroSlotCount; ++slot) {
        if (RepeatOf(image, slot) <= kMaxSlotRepeat)
            continue;
        // The cap is stored high byte first, in the same layout RepeatOf reads.
        image.at(SlotRepeat(slot), 0) = static_cast<std::uint8_t>(kMaxSlotRepeat >> 8);
        image.at(SlotRepeat(slot), 1) = static_cast<std::uint8_t>(kMaxSlotRepeat & 0xFF);
        changed = true;
    }
    for (std::size_t t = 0; t < image::kColourTableCount; ++t)
        for (std::size_t e = 0; e < image::kColourTableSize / image::kColourEntrySize; ++e)
            if (std::uint8_t& lead = image.at(ColourLead(t, e)); lead != 0) {
                lead = 0;
                changed = true;
            }
    return changed;
}

} // namespace hx
