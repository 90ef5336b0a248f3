#pragma once

#include "ui/controls/Canvas.h"
#include "ui/controls/HotRect.h"

namespace hx {

// The keyboard focus ring of the skinned windows: a two-pixel amber frame with a black line
// inside it, so it stands out on the dark panels and on the light key caps alike.
inline constexpr Colour kFocusRingColour = 0xFFB000;
inline constexpr Colour kFocusRingInnerColour = 0x000000;
inline constexpr int kFocusRingWidth = 2;

// Draws the ring on the edges of `r` (every edge inclusive), inside it.
inline void PaintFocusRing(Canvas& canvas, const HotRect& r) {
    if (r.left > r.right || r.top > r.bottom)
        return;
    const auto frame = [&canvas](int l, int t, int rr, int b, int w, Colour c) {
        canvas.FillCell(l, t, rr + 1, t + w, c);
        canvas.FillCell(l, b + 1 - w, rr + 1, b + 1, c);
        canvas.FillCell(l, t + w, l + w, b + 1 - w, c);
        canvas.FillCell(rr + 1 - w, t + w, rr + 1, b + 1 - w, c);
    };
    const int w = kFocusRingWidth;
    frame(r.left, r.top, r.right, r.bottom, w, kFocusRingColour);
    frame(r.left + w, r.top + w, r.right - w, r.bottom - w, 1, kFocusRingInnerColour);
}

} // namespace hx
