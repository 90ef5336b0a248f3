#include "ui/controls/SkinnedSlider.h"

#include "ui/controls/SkinnedSliderStyle.h"
#include "platform/WindowMessageEvent.h"
#include "common/WindowMessages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QWheelEvent>

namespace hx {

SkinnedSlider::SkinnedSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    auto* style = new SkinnedSliderStyle;
    style->setParent(this); // the slider owns its style
    setStyle(style);
    setTickPosition(QSlider::NoTicks);
    setFocusPolicy(Qt::StrongFocus);
    // Reports follow every move over the slider, not only drags.
    setMouseTracking(true);
    // Nothing of the slider's own look is ever drawn, not even a background.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    connect(this, &QSlider::valueChanged, this, [this](int position) {
        if (!settingPosition_) {
            emit movedByUser(reportingId_, position);
        }
    });
    // A thumb held without the mouse (assistive technology, a test) ends its gesture here; a
    // mouse press ends its own at the release.
    connect(this, &QSlider::sliderReleased, this, [this] {
        if (!pressed_)
            emit gestureEnded(reportingId_);
    });
}

void SkinnedSlider::SetPosition(int position) {
    settingPosition_ = true;
    setValue(position);
    settingPosition_ = false;
}

void SkinnedSlider::SetReportTarget(QObject* owner, int reportingId) {
    owner_ = owner;
    reportingId_ = reportingId;
}

void SkinnedSlider::SetUpSlider() {
    resize(kSliderWidth, kSliderHeight);
}

SliderPlacement SkinnedSlider::Placement(const QWidget* owner) const {
    QPoint topLeft = pos();
    if (owner != nullptr && parentWidget() != nullptr && parentWidget() != owner) {
        topLeft = parentWidget()->mapTo(owner, topLeft);
    }
    // Worked out afresh: the owner may draw after a position change the slider has not
    // painted (and so not reported) yet, or while the slider is hidden.
    return {topLeft.x(),          topLeft.y(), topLeft.x() + width(), topLeft.y() + height(),
            CurrentThumbOffset(), value()};
}

ThumbOffset SkinnedSlider::CurrentThumbOffset() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    return ThumbOffsetFromRect(thumb.left(), thumb.left() + thumb.width());
}

void SkinnedSlider::ComputeThumbOffset() {
    thumb_ = CurrentThumbOffset();
}

void SkinnedSlider::Report() {
    ComputeThumbOffset();
    if (owner_) {
        // Sent, not posted: the owner draws before the slider goes on.
        WindowMessageEvent report(WM_SLIDER_CHANGED, reportingId_, 0);
        QCoreApplication::sendEvent(owner_, &report);
    }
}

void SkinnedSlider::paintEvent(QPaintEvent*) {
    Report();
}

void SkinnedSlider::mouseMoveEvent(QMouseEvent* event) {
    Report();
    QSlider::mouseMoveEvent(event);
}

void SkinnedSlider::mousePressEvent(QMouseEvent* event) {
    // Set before QSlider's own handling, whose page step towards the pointer already moves.
    if (!pressed_ && event->button() == Qt::LeftButton) {
        pressed_ = true;
        emit gestureStarted(reportingId_);
    }
    QSlider::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) {
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect channel =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const auto position =
        ClickPosition(static_cast<int>(event->position().x()), channel.left(),
                      channel.left() + channel.width(), rect().left(), minimum(), maximum());
    if (!position) {
        return;
    }
    // The thumb is now where the user pressed; paging on towards it would overshoot.
    setRepeatAction(SliderNoAction);
    setValue(*position);
    update();
}

void SkinnedSlider::mouseReleaseEvent(QMouseEvent* event) {
    QSlider::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        EndGesture();
}

void SkinnedSlider::EndGesture() {
    if (!pressed_)
        return;
    pressed_ = false;
    emit gestureEnded(reportingId_);
}

void SkinnedSlider::changeEvent(QEvent* event) {
    QSlider::changeEvent(event);
    // A disabled slider gets no release.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        EndGesture();
}

void SkinnedSlider::wheelEvent(QWheelEvent* event) {
    event->accept();
}

} // namespace hx
