#pragma once

#include "ui/panel/PanelSliders.h"

class QWidget;

namespace hx {

class CBitSlider;

// The main window's three trackbars as the panel painters draw them, in the coordinates of the
// window that owns them.
class QtPanelSliders final : public PanelSliders {
public:
    QtPanelSliders(QWidget& owner, CBitSlider& speed, CBitSlider& brightness,
                   CBitSlider& reportRate)
        : owner_(owner), speed_(speed), brightness_(brightness), reportRate_(reportRate) {}

    CBitSlider& slider(int id);
    void Show(int id, bool visible) override;
    void DrawSlider(Canvas& canvas, int id) override;
    void PlaceReportRate(int top) override;

private:
    QWidget& owner_;
    CBitSlider& speed_;
    CBitSlider& brightness_;
    CBitSlider& reportRate_;
};

} // namespace hx
