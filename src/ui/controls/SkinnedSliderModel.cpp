/*
 * Geometry and drawing for the skinned slider that take only plain numbers and a Canvas:
 * SkinnedSlider calls ClickPosition to turn a press into a range position, and the owner calls
 * DrawSlider with a SliderPlacement to paint both channel bitmaps and the thumb image.
 */
#include "ui/controls/SkinnedSliderModel.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace hx {

std::optional<int> ClickPosition(int x, int channelLeft, int channelRight, int clientLeft,
                                 int minimum, int maximum) {
    const long long width = static_cast<long long>(channelRight) - channelLeft;
    if (width <= 0) {
        // A channel without width (a slider not yet sized) gives no place to click.
        return std::nullopt;
    }
    const long long offset = static_cast<long long>(x) - channelLeft - clientLeft;
    const long long range = static_cast<long long>(maximum) - minimum;
    // The quotient is truncated, then rounded up when the exact quotient is at least half a step
    // past it. Channel 5 to 215, range 0..100, x 7: offset 2, p 0, f about 0.95, so the result is
    // 1.
    long long p = offset * range / width;
    const double f =
        static_cast<double>(offset) * static_cast<double>(range) / static_cast<double>(width);
    if (f - static_cast<double>(p) >= 0.5) {
        ++p;
    }
    return static_cast<int>(std::clamp<long long>(p, INT_MIN, INT_MAX));
}

void DrawSlider(Canvas& canvas, const SliderPlacement& slider, ThumbRule rule) {
    ThumbOffset thumb = slider.thumb;
    if (rule == ThumbRule::kKeptOnChannel) {
        thumb.x = std::clamp(thumb.x, 0, kReportRateThumbMaxX);
        thumb.y = std::max(thumb.y, 0);
        if (slider.position == 0) {
            thumb.x += 2;
        }
    }
    const int width = slider.right - slider.left;
    const int height = slider.bottom - slider.top;
    // With thumb x 100 on a 220-wide slider, the filled channel covers columns 0..99 and the empty
    // channel covers 120 columns from x 100.
    canvas.DrawBitmapPart(BitmapId::kSliderFilledChannel, {0, 0, thumb.x, height}, slider.left,
                          slider.top);
    canvas.DrawBitmapPart(BitmapId::kSliderEmptyChannel, {thumb.x, 0, width - thumb.x, height},
                          slider.left + thumb.x, slider.top);
    canvas.DrawSkinImagePart("Thumb.png", {0, 0, kThumbImageWidth, kThumbImageHeight},
                             slider.left + thumb.x, slider.top + thumb.y + 1);
}

} // namespace hx
