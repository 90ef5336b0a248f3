#pragma once

#include "common/Colour.h"
#include "model/DeviceImage.h"
#include "model/SettingRules.h"

#include <cstddef>
#include <cstdint>

namespace hx {

// Key k's entry in the colour table of per-key mode `mode`: a zero byte, then red, green, blue.
ByteField PerKeyEntry(std::uint8_t mode, std::size_t key);

// The colour of key k in the table of per-key mode `mode`, as 0xRRGGBB.
Colour PerKeyColour(const DeviceImage& image, std::uint8_t mode, std::size_t key);
void SetPerKeyColour(DeviceImage& image, std::uint8_t mode, std::size_t key, Colour colour);

} // namespace hx
