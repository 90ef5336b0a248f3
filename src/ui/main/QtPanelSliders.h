#pragma once

#include "ui/panel/PanelSliders.h"

class QWidget;

namespace hx {

class SkinnedSlider;

// The main window's three trackbars as the panel painters draw them, in the coordinates of the
// window that owns them.
class QtPanelSliders final : public PanelSliders {
public:
    QtPanelSliders(QWidget& owner, SkinnedSlider& speed, SkinnedSlider& brightness,
                   SkinnedSlider& reportRate)
        : owner_(owner), speed_(speed), brightness_(brightness), reportRate_(reportRate) {}

    SkinnedSlider& slider(int id);
    void Show(int id, bool visible) override;
    void DrawSlider(Canvas& canvas, int id) override;
    void PlaceReportRate(int top) override;

private:
    QWidget& owner_;
    SkinnedSlider& speed_;
    SkinnedSlider& brightness_;
    SkinnedSlider& reportRate_;
};

} // namespace hx
