#pragma once

#include <cstdint>

namespace hx {

// A colour written 0xRRGGBB.
using Colour = std::uint32_t;

} // namespace hx
