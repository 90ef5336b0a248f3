#pragma once

#include "ui/controls/SkinnedSliderModel.h"

#include <QPointer>
#include <QSlider>

namespace hx {

// A slider that never draws itself. After every paint and on every mouse move over it, it works
// out where its thumb image belongs and sends WM_SLIDER_CHANGED (its reporting id) to its owner,
// which draws it from the channel bitmaps and the thumb image (DrawSlider). A press on the
// channel moves the thumb straight to the pressed point; the mouse wheel does nothing.
// A move by the user (press, drag, arrow keys) is announced by movedByUser, which is where the
// owner stores the setting; a position set by the program (SetPosition) is not announced. A
// press, whatever the thumb does before its release (a page step towards the pointer, the jump
// to it, a drag), is one gesture, whose end is announced once by gestureEnded.
class SkinnedSlider final : public QSlider {
    Q_OBJECT

public:
    explicit SkinnedSlider(QWidget* parent = nullptr);

    // Who gets the reports, and the id they carry.
    void SetReportTarget(QObject* owner, int reportingId);
    int reportingId() const { return reportingId_; }

    // Sizes the slider to its channel bitmap, 220 by 17, keeping its place.
    void SetUpSlider();

    // Moves the thumb to `position` (clamped to the range) for the program, without
    // movedByUser.
    void SetPosition(int position);

    // Where the owner draws the thumb image, as last computed before a report.
    ThumbOffset thumbOffset() const { return thumb_; }

    // What the owner needs to draw this slider, in the coordinates of `owner`.
    SliderPlacement Placement(const QWidget* owner) const;

    // The mouse button is down on the slider, or its thumb is held: its moves belong to one
    // gesture.
    bool InGesture() const { return pressed_ || isSliderDown(); }
    // Ends a press whose release will not come here (the slider disabled, a modal box over its
    // window): announced as a release would be.
    void EndGesture();

signals:
    // The user moved the thumb to `position`; `reportingId` names the slider.
    void movedByUser(int reportingId, int position);
    // A press on the slider began a gesture, before anything of it moved the thumb.
    void gestureStarted(int reportingId);
    // A press on the slider (or a held thumb) was released.
    void gestureEnded(int reportingId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void ComputeThumbOffset();
    ThumbOffset CurrentThumbOffset() const;
    void Report();

    QPointer<QObject> owner_;
    int reportingId_ = 0;
    ThumbOffset thumb_;
    bool settingPosition_ = false;
    bool pressed_ = false;
};

} // namespace hx
