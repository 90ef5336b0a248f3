/*
 * Converts clicks on the skinned sliders to positions, stores and reads the three slider settings
 * in the device image, and draws a slider from its placement. The speed and brightness ids map to
 * lighting settings; every other id is treated as the report-rate slider, in storage, reading,
 * drawing and SliderRedrawMemo's slots alike.
 */
#include "ui/controls/BitSliderModel.h"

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
    // The truncated quotient is rounded half up by the fraction: offset 100, range 4, width 160
    // gives 400/160 = 2 with f = 2.5, so 3. Minimum is not added, and the result is limited only
    // to int, not to the range; 64-bit arithmetic keeps offset times range from overflowing.
    long long p = offset * range / width;
    const double f =
        static_cast<double>(offset) * static_cast<double>(range) / static_cast<double>(width);
    if (f - static_cast<double>(p) >= 0.5) {
        ++p;
    }
    return static_cast<int>(std::clamp<long long>(p, INT_MIN, INT_MAX));
}

void StoreSliderPosition(DeviceImage& image, int id, int position) {
    // Truncates to a byte: position 300 is stored as 44.
    const auto value = static_cast<std::uint8_t>(position);
    if (id == kSpeedSliderId) {
        image.at(image::kLightingSettings, image::kLightingSpeed) = value;
    } else if (id == kBrightnessSliderId) {
        image.at(image::kLightingSettings, image::kLightingBrightness) = value;
    } else {
        image.at(image::kReportRate) = value;
    }
}

std::uint8_t SliderSetting(const DeviceImage& image, int id) {
    if (id == kSpeedSliderId) {
        return image.at(image::kLightingSettings, image::kLightingSpeed);
    }
    if (id == kBrightnessSliderId) {
        return image.at(image::kLightingSettings, image::kLightingBrightness);
    }
    return image.at(image::kReportRate);
}

void DrawSlider(Canvas& canvas, int id, const SliderPlacement& slider) {
    ThumbOffset thumb = slider.thumb;
    if (id != kSpeedSliderId && id != kBrightnessSliderId) {
        thumb.x = std::clamp(thumb.x, 0, kReportRateThumbMaxX);
        thumb.y = std::max(thumb.y, 0);
        // At position 0 the report-rate thumb is drawn two pixels further right.
        if (slider.position == 0) {
            thumb.x += 2;
        }
    }
    const int width = slider.right - slider.left;
    const int height = slider.bottom - slider.top;
    canvas.DrawBitmapPart(BitmapId::kSliderFilledChannel, {0, 0, thumb.x, height}, slider.left,
                          slider.top);
    canvas.DrawBitmapPart(BitmapId::kSliderEmptyChannel, {thumb.x, 0, width - thumb.x, height},
                          slider.left + thumb.x, slider.top);
    canvas.DrawSkinImagePart("Thumb.png", {0, 0, kThumbImageWidth, kThumbImageHeight},
                             slider.left + thumb.x, slider.top + thumb.y + 1);
}

std::size_t SliderRedrawMemo::Slot(int id) {
    if (id == kSpeedSliderId) {
        return 0;
    }
    if (id == kBrightnessSliderId) {
        return 1;
    }
    return 2;
}

// True only when the position differs from the last one taken for that slider's slot, so a run of
// equal positions is reported once.
bool SliderRedrawMemo::TakeReport(int id, int position) {
    int& last = last_[Slot(id)];
    if (last == position) {
        return false;
    }
    last = position;
    return true;
}

} // namespace hx
