#pragma once

#include <cstdint>

namespace hx {

// The key under a main-window point, or kNone. In keymap mode the Windows and Fn keys cannot
// be chosen.
std::uint8_t KeyHitTest(int x, int y, bool perKeyColourMode);

} // namespace hx
