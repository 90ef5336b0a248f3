#pragma once

#include "model/KeyLayout.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace hx {

// Where the keyboard picture sits in the main window, and the point its key captions are
// measured from (five pixels left of and above it).
inline constexpr int kKeyPictureX = 307;
inline constexpr int kKeyPictureY = 211;
inline constexpr int kKeyCaptionOriginX = 302;
inline constexpr int kKeyCaptionOriginY = 206;

// Each key's place on the picture, in KeyLayout order.
inline constexpr const auto& kKeyRects = hxtr720::kKeyRects;

} // namespace hx
