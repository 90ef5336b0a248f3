#pragma once

#include "model/Hxtr720.h"

#include <cstddef>

namespace hx {

// The keys of the keyboard the program drives, in keyIndex order.
inline constexpr const auto& kKeyLayout = hxtr720::kKeyLayout;
inline constexpr std::size_t kKeyCount = kKeyLayout.size();

// Keys the rest of the program singles out by index.
inline constexpr std::size_t kEscKey = 0;
inline constexpr std::size_t kLeftWinKey = 96;
inline constexpr std::size_t kFnKey = 100;
inline constexpr std::size_t kAppsKey = 101;
inline constexpr std::size_t kBackslashKey = 54;

} // namespace hx
