#pragma once

#include "model/DeviceImage.h"
#include "ui/controls/SkinnedSliderModel.h"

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

// The highest position of trackbar `id`; each starts at 0.
constexpr int SliderMaximum(int id) {
    return id == kSpeedSliderId ? 9 : id == kBrightnessSliderId ? 50 : 3;
}

// The report-rate trackbar keeps its thumb on the channel; the lighting ones draw it where the
// slider put it.
constexpr ThumbRule ThumbRuleOf(int id) {
    return id == kSpeedSliderId || id == kBrightnessSliderId ? ThumbRule::kAsComputed
                                                             : ThumbRule::kKeptOnChannel;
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
    static std::size_t Slot(int id);
    std::array<int, 3> last_{};
};

} // namespace hx
