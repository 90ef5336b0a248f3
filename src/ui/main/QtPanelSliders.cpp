/*
 * Maps slider ids to the owner's three SkinnedSliders; any id that is neither speed nor brightness
 * selects the report-rate one.
 */
#include "ui/main/QtPanelSliders.h"

#include "ui/controls/SkinnedSlider.h"
#include "ui/panel/MainSliders.h"

namespace hx {

SkinnedSlider& QtPanelSliders::slider(int id) {
    return id == kSpeedSliderId ? speed_ : id == kBrightnessSliderId ? brightness_ : reportRate_;
}

void QtPanelSliders::Show(int id, bool visible) {
    if (SkinnedSlider& s = slider(id); s.isVisible() != visible)
        s.setVisible(visible);
}

void QtPanelSliders::DrawSlider(Canvas& canvas, int id) {
    hx::DrawSlider(canvas, id, slider(id).Placement(&owner_));
}

void QtPanelSliders::PlaceReportRate(int top) {
    // When the slider is already in place, this skips the geometry change and SetUpSlider on
    // repeated paints.
    if (reportRate_.pos() == QPoint(28, top))
        return;
    reportRate_.setGeometry(28, top, 30, 10);
    reportRate_.SetUpSlider();
}

} // namespace hx
