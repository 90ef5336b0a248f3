/*
 * Maps the three main-window trackbar ids onto the image bytes they edit, and remembers the last
 * position drawn for each trackbar. StoreSliderPosition, SliderSetting and SliderRedrawMemo::Slot
 * share one dispatch: speed, then brightness, and any other id counts as the report rate. The
 * static_asserts tie each trackbar's maximum to its setting's range, so a position can be stored
 * as the byte itself.
 */
#include "ui/panel/MainSliders.h"

#include "model/SettingRules.h"

namespace hx {
namespace {

// A trackbar spans exactly the range of the setting it stores into.
constexpr bool SpansItsRange(int id, const FieldRange& range) {
    return range.low == 0 && SliderMaximum(id) == range.high;
}

} // namespace

// Checked at compile time; if a range stopped starting at 0, or a maximum drifted from it, a
// position would no longer equal the stored value.
static_assert(SpansItsRange(kSpeedSliderId, range::kLightingSpeed));
static_assert(SpansItsRange(kBrightnessSliderId, range::kLightingBrightness));
static_assert(SpansItsRange(kReportRateSliderId, range::kReportRate));

void StoreSliderPosition(DeviceImage& image, int id, int position) {
    // The cast keeps only the low byte, so this relies on positions staying within 0..maximum,
    // which the asserts above match to each setting's range.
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

// Uses the same fallback as the setters: any id other than speed and brightness shares slot 2 with
// the report rate.
std::size_t SliderRedrawMemo::Slot(int id) {
    if (id == kSpeedSliderId) {
        return 0;
    }
    if (id == kBrightnessSliderId) {
        return 1;
    }
    return 2;
}

// last_ starts at zero, so the first report of position 0 for an id returns false and is not
// drawn.
bool SliderRedrawMemo::TakeReport(int id, int position) {
    int& last = last_[Slot(id)];
    if (last == position) {
        return false;
    }
    last = position;
    return true;
}

} // namespace hx
