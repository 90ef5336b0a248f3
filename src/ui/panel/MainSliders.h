#pragma once

#include "model/DeviceImage.h"
#include "model/SettingRules.h"
#include "ui/controls/SkinnedSliderModel.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace hx {

// The main window's three trackbars, by their control ids. Every id other than speed and
// brightness is taken for the report rate.
inline constexpr int kSpeedSliderId = 1007;
inline constexpr int kBrightnessSliderId = 1017;
inline constexpr int kReportRateSliderId = 1010;

// Where the lighting trackbars stand in the main window (the report rate's moves with its
// section: PanelSliders::PlaceReportRate); their labels are laid out around them.
inline constexpr int kSliderLeft = 28;
inline constexpr int kBrightnessSliderTop = 259;
inline constexpr int kSpeedSliderTop = 303;

// What each trackbar shows and stores. Every id other than speed and brightness is taken for the
// report rate, the last row. The report-rate trackbar keeps its thumb on the channel; the
// lighting ones draw it where the slider put it.
struct SliderRow {
    int id;
    ByteField setting;
    FieldRange range;
    ThumbRule thumb;
};
inline constexpr std::array<SliderRow, 3> kTrackbars{{
    {kSpeedSliderId, image::LightingField(image::kLightingSpeed), range::kLightingSpeed,
     ThumbRule::kAsComputed},
    {kBrightnessSliderId, image::LightingField(image::kLightingBrightness),
     range::kLightingBrightness, ThumbRule::kAsComputed},
    {kReportRateSliderId, image::kReportRate, range::kReportRate, ThumbRule::kKeptOnChannel},
}};
// Each trackbar starts at 0, so a position is the stored value itself.
static_assert(std::ranges::all_of(kTrackbars, [](const SliderRow& r) { return r.range.low == 0; }));

constexpr std::size_t SliderSlot(int id) {
    for (std::size_t i = 0; i + 1 < kTrackbars.size(); ++i)
        if (kTrackbars[i].id == id)
            return i;
    return kTrackbars.size() - 1;
}

// The highest position of trackbar `id`.
constexpr int SliderMaximum(int id) {
    return kTrackbars[SliderSlot(id)].range.high;
}

constexpr ThumbRule ThumbRuleOf(int id) {
    return kTrackbars[SliderSlot(id)].thumb;
}

// The owner's drawing of slider `id`. The setting follows the slider when the user moves it
// (StoreSliderPosition), never when it is drawn.
inline void DrawSlider(Canvas& canvas, int id, const SliderPlacement& slider) {
    DrawSlider(canvas, slider, ThumbRuleOf(id));
}

// The setting behind slider `id`: speed, brightness, or the report rate.
void StoreSliderPosition(DeviceImage& image, int id, int position);
std::uint8_t SliderSetting(const DeviceImage& image, int id);

// The owner's redraw rule: a report is drawn only when the slider's position differs from the
// one last drawn for its id.
class SliderRedrawMemo {
public:
    // True, and remembered, when `position` differs from the last one drawn for `id`.
    bool TakeReport(int id, int position);

private:
    std::array<int, kTrackbars.size()> last_{};
};

} // namespace hx
