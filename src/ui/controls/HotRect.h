#pragma once

#include "ui/controls/Canvas.h"

#include <string_view>

namespace hx {

// A hot spot of a skinned window: every edge inclusive, as the skin's click regions were
// measured (a PixelRect leaves its right and bottom edges out; a Rect is a corner and a size).
struct HotRect {
    int left, top, right, bottom;
    constexpr bool Contains(int x, int y) const {
        return left <= x && x <= right && top <= y && y <= bottom;
    }
};

// A skinned button or box: its hot spot, and the images drawn at its top-left corner moved by
// (imageDx, imageDy); a few skin images sit a pixel or two off their hot spot.
struct SkinnedButton : HotRect {
    std::string_view normal;
    std::string_view active; // hovered, or checked
    int imageDx = 0;
    int imageDy = 0;
};

// How far a caption keeps inside its button's image: past the one-pixel frame, two pixels clear.
inline constexpr int kCaptionInset = 3;

// Where a button's caption may lie, for a button whose image is as large as its hot spot.
constexpr Rect CaptionArea(const SkinnedButton& b) {
    return {b.left + b.imageDx + kCaptionInset, b.top + b.imageDy + kCaptionInset,
            b.right - b.left + 1 - 2 * kCaptionInset, b.bottom - b.top + 1 - 2 * kCaptionInset};
}

inline void DrawSkinnedButton(Canvas& canvas, const SkinnedButton& button, bool active) {
    canvas.DrawSkinImage(active ? button.active : button.normal, button.left + button.imageDx,
                         button.top + button.imageDy);
}

} // namespace hx
