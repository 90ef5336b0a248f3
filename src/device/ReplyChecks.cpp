#include "device/ReplyChecks.h"

#include "model/DefaultRemapTable.h"

#include <algorithm>
#include <array>
#include <string>

namespace hx {
namespace {

constexpr std::array kRemapKinds{REMAP_KEYS, REMAP_FN, REMAP_CONSUMER, REMAP_MACRO, REMAP_NOTIFY};
constexpr std::size_t kRemapKindByte = 0;
constexpr std::size_t kRemapSlotByte = 2;
constexpr std::size_t kSlotRepeatHigh = 0;
constexpr std::size_t kSlotRepeatLow = 1;

Status CheckRemapTable(std::span<const std::uint8_t> table) {
    for (std::size_t e = 0; e < image::kRemapEntries; ++e) {
        const auto entry = table.subspan(e * image::kRemapEntrySize, image::kRemapEntrySize);
        const std::uint8_t kind = entry[kRemapKindByte];
        if (std::find(kRemapKinds.begin(), kRemapKinds.end(), kind) == kRemapKinds.end())
            return Error{"remap entry " + std::to_string(e) + " has unknown kind " +
                             std::to_string(kind),
                         ErrorKind::kBadInput};
        if (kind == REMAP_MACRO && entry[kRemapSlotByte] >= image::kMacroSlotCount)
            return Error{"remap entry " + std::to_string(e) + " names macro slot " +
                             std::to_string(entry[kRemapSlotByte]) + ", beyond the last slot " +
                             std::to_string(image::kMacroSlotCount - 1),
                         ErrorKind::kBadInput};
    }
    return Status::Ok();
}

Status CheckMacroSlot(std::span<const std::uint8_t> slot) {
    const unsigned repeat =
        static_cast<unsigned>(slot[kSlotRepeatHigh] << 8 | slot[kSlotRepeatLow]);
    if (repeat > kMaxSlotRepeat)
        return Error{"macro slot repeat count " + std::to_string(repeat) + " out of range 0.." +
                         std::to_string(kMaxSlotRepeat),
                     ErrorKind::kBadInput};
    return Status::Ok();
}

// Each colour entry is 0, red, green, blue: the leading byte is the only one a colour table can
// carry wrong, and the only sign of a damaged table.
Status CheckColourTable(std::span<const std::uint8_t> table) {
    for (std::size_t e = 0; e < table.size() / image::kColourEntrySize; ++e)
        if (const std::uint8_t lead = table[e * image::kColourEntrySize]; lead != 0)
            return Error{"colour entry " + std::to_string(e) + " begins with " +
                             std::to_string(lead) + " where 0 belongs",
                         ErrorKind::kBadInput};
    return Status::Ok();
}

} // namespace

Status CheckStreamRecord(StreamRecord record, std::span<const std::uint8_t> bytes) {
    switch (record) {
    case StreamRecord::kRemapTable:
        return CheckRemapTable(bytes);
    case StreamRecord::kMacroSlot:
        return CheckMacroSlot(bytes);
    case StreamRecord::kColourTable:
        return CheckColourTable(bytes);
    case StreamRecord::kKeyBitmap:
        break;
    }
    return Status::Ok();
}

} // namespace hx
