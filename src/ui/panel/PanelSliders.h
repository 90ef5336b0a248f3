#pragma once

#include "ui/controls/Canvas.h"

namespace hx {

// The three trackbars of the main window (ids kSpeedSliderId, kBrightnessSliderId,
// kReportRateSliderId of ui/panel/MainSliders.h) as the panel painters use them. The window
// owns the real controls and implements this.
class PanelSliders {
public:
    virtual ~PanelSliders() = default;
    virtual void Show(int id, bool visible) = 0;
    // Draws slider `id` from its channel bitmaps and thumb, as the free function DrawSlider of
    // MainSliders.h does; it stores nothing.
    virtual void DrawSlider(Canvas& canvas, int id) = 0;
    // Keeps the report-rate trackbar at (28, top): when it is elsewhere, moves it there, 30 by
    // 10, then sizes it to its channel image again (SetUpSlider).
    virtual void PlaceReportRate(int top) = 0;
};

} // namespace hx
