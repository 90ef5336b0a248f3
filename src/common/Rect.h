#pragma once

namespace hx {

// A rectangle by its top-left corner and its size: where a control is placed in its window, or
// the part of an image that is copied. (Hot spots are HotRect, every edge inclusive; the
// controls' own drawing uses PixelRect, right and bottom exclusive.)
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace hx
