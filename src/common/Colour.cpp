/*
 * Turns 0xRRGGBB colours into WCAG relative luminance, compares two colours as a contrast ratio,
 * and picks whichever of black or white contrasts more.
 */
#include "common/Colour.h"

#include <algorithm>
#include <cmath>

namespace hx {
namespace {

double Linear(std::uint32_t channel) {
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(Colour c) {
    return 0.2126 * Linear((c >> 16) & 0xFF) + 0.7152 * Linear((c >> 8) & 0xFF) +
           0.0722 * Linear(c & 0xFF);
}

} // namespace

double ContrastRatio(Colour a, Colour b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The 0.05 added to each side keeps black (luminance 0) from dividing by zero: white on black
    // gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour ReadableTextOn(Colour background) {
    return ContrastRatio(background, 0x000000) >= ContrastRatio(background, 0xFFFFFF) ? 0x000000
                                                                                      : 0xFFFFFF;
}

} // namespace hx
