/*
 * Proxy style that fixes the geometry of horizontal sliders only. The handle is a five-pixel
 * rectangle placed along a groove by ThumbTravelPosition. The hit test rebuilds the drawn thumb
 * image from that same rectangle. Any other control or metric goes to the base style.
 */
#include "ui/controls/SkinnedSliderStyle.h"

#include "ui/controls/SkinnedSliderModel.h"

#include <QStyleOptionSlider>

namespace hx {

QRect SkinnedSliderStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                         SubControl sub, const QWidget* widget) const {
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // Vertical sliders, other controls and options that are not slider options keep the base
    // style's geometry.
    if (control != CC_Slider || slider == nullptr || slider->orientation != Qt::Horizontal) {
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }
    const int height = slider->rect.height();
    switch (sub) {
    case SC_SliderGroove:
        return {kStyleGrooveLeft, 0, kStyleGrooveWidth, height};
    case SC_SliderHandle: {
        // With range 0..100 at position 50, the offset is (2*50*205+100)/200 = 103, so the handle
        // starts at x 108 and the offset rule puts the image at 103. At position 100 the image
        // starts at 205 and ends on the channel's last pixel.
        const int offset = ThumbTravelPosition(slider->minimum, slider->maximum,
                                               slider->sliderPosition, kStyleThumbTravel);
        return {kStyleGrooveLeft + offset, 0, kStyleThumbLength, height};
    }
    default:
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }
}

QStyle::SubControl SkinnedSliderStyle::hitTestComplexControl(ComplexControl control,
                                                             const QStyleOptionComplex* option,
                                                             const QPoint& pos,
                                                             const QWidget* widget) const {
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_Slider || slider == nullptr || slider->orientation != Qt::Horizontal) {
        return QProxyStyle::hitTestComplexControl(control, option, pos, widget);
    }
    const QRect handle = subControlRect(control, option, SC_SliderHandle, widget);
    const ThumbOffset thumb = ThumbOffsetFromRect(handle.left(), handle.left() + handle.width());
    // This is the thumb image's rectangle exactly as the owner draws it, one pixel below the
    // offset, so a press anywhere on the visible thumb takes the handle.
    const QRect image(thumb.x, thumb.y + 1, kThumbImageWidth, kThumbImageHeight);
    if (image.contains(pos)) {
        return SC_SliderHandle;
    }
    // Any other point inside the slider counts as the groove, and SkinnedSlider turns a press
    // there into a jump to that point.
    if (slider->rect.contains(pos)) {
        return SC_SliderGroove;
    }
    return SC_None;
}

int SkinnedSliderStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                    const QWidget* widget) const {
    if (metric == PM_SliderLength) {
        return kStyleThumbLength;
    }
    if (metric == PM_SliderThickness || metric == PM_SliderControlThickness) {
        return kSliderHeight;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace hx
