#pragma once

#include "common/Result.h"
#include "device/Commands.h"
#include "model/SettingRules.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace hx {

// A field read from the keyboard outside its range (model/SettingRules.h) is a read failure: a
// keyboard that answers garbage must not reach the image, the window or the next Save.

// The repeat edit of the macro manager takes three digits.
inline constexpr unsigned kMaxSlotRepeat = 999;

// A stream record as it came from the keyboard: remap entries of a known kind (a macro entry
// naming an existing slot), macro slots with a repeat count the program can show, colour
// entries that begin with their 0 byte. Every bit pattern is a valid key bitmap.
Status CheckStreamRecord(StreamRecord record, std::span<const std::uint8_t> bytes);

} // namespace hx
