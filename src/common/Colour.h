#pragma once

#include <cstdint>

namespace hx {

// A colour written 0xRRGGBB.
using Colour = std::uint32_t;

// The WCAG contrast ratio of two colours, 1 (none) to 21 (black on white).
double ContrastRatio(Colour a, Colour b);

// Black or white, whichever reads better on `background` (at least 4.5:1 for any colour).
Colour ReadableTextOn(Colour background);

} // namespace hx
