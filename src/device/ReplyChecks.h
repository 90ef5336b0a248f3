#pragma once

#include "common/Result.h"
#include "device/Commands.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace hx {

// The values a field read from the keyboard may hold. A reply outside them is a read failure:
// a keyboard that answers garbage must not reach the image, the window or the next Save.
struct FieldRange {
    std::string_view name;
    std::uint8_t low;
    std::uint8_t high;
};

namespace range {
inline constexpr FieldRange kReportRate{"report rate", 0, 3};
inline constexpr FieldRange kResponseTime{"response time", 1, 10};
inline constexpr FieldRange kGameMode{"game mode", 0, 1};
// Modes the effect list offers and the ones the keyboard may report itself reach 55.
inline constexpr FieldRange kLightingMode{"lighting mode", 0, 55};
// The wire carries 10 - speed for a speed of 0..9.
inline constexpr FieldRange kLightingSpeedByte{"lighting speed", 1, 10};
inline constexpr FieldRange kLightingBrightness{"lighting brightness", 0, 50};
inline constexpr FieldRange kLightingColourChoice{"lighting colour choice", 1, 8};
inline constexpr FieldRange kLightingDirection{"lighting direction", 1, 4};
// Versions are two decimal numbers; 1.12 travels as 1, 12.
inline constexpr FieldRange kFirmwareMajor{"firmware major version", 0, 99};
inline constexpr FieldRange kFirmwareMinor{"firmware minor version", 0, 99};
} // namespace range

// The repeat edit of the macro manager takes three digits.
inline constexpr unsigned kMaxSlotRepeat = 999;

Status CheckRange(const FieldRange& range, std::uint8_t value);

// A stream record as it came from the keyboard: remap entries of a known kind (a macro entry
// naming an existing slot), macro slots with a repeat count the program can show, colour
// entries that begin with their 0 byte. Every bit pattern is a valid key bitmap.
Status CheckStreamRecord(StreamRecord record, std::span<const std::uint8_t> bytes);

} // namespace hx
