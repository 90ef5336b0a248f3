/*
 * Tests the slider widget inside an owner that stands in for the main window. The slider sends
 * WM_SLIDER_CHANGED with its id to the target set by SetReportTarget. The owner records each
 * report and asks its SliderRedrawMemo whether to redraw, and if so draws through DrawSlider at
 * the placement in owner coordinates. The fixture connects movedByUser to StoreSliderPosition, so
 * only the user's moves reach the DeviceImage. The tests cover sizing, click and drag mapping, the
 * wheel, reporting, thumb offsets and storing.
 */
#include "ui/controls/SkinnedSlider.h"

#include "platform/WindowMessageEvent.h"
#include "common/WindowMessages.h"
#include "ui/panel/MainSliders.h"

#include "support/RecordingCanvas.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace hx {
namespace {

// Stands in for the main window: keeps every report and answers it the way the owner does,
// drawing the slider when its position changed, and stores what the user moves.
class Owner final : public QWidget {
public:
    std::vector<std::pair<int, std::intptr_t>> reports; // (wParam, lParam)
    std::vector<std::string> drawn;
    int wheelEvents = 0;
    SkinnedSlider* slider = nullptr;
    DeviceImage image;
    // Judging by AReportWithAnUnchangedPositionDrawsNothing, TakeReport lets a draw through only
    // when the slider's value differs from the value at the last report.
    SliderRedrawMemo memo;

protected:
    // The report is caught here as a custom event type and answered synchronously. Its drawing is
    // recorded into `drawn`, so the tests see exactly what the owner draws after each report.
    bool event(QEvent* e) override {
        if (e->type() == static_cast<QEvent::Type>(WM_SLIDER_CHANGED)) {
            auto* message = static_cast<WindowMessageEvent*>(e);
            reports.emplace_back(static_cast<int>(message->wParam()), message->lParam());
            if (slider != nullptr && memo.TakeReport(slider->reportingId(), slider->value())) {
                test::RecordingCanvas canvas;
                DrawSlider(canvas, slider->reportingId(), slider->Placement(this));
                drawn.insert(drawn.end(), canvas.calls.begin(), canvas.calls.end());
            }
            return true;
        }
        return QWidget::event(e);
    }
    // Counts wheel events that reach the owner; the wheel test expects none to get past the
    // slider.
    void wheelEvent(QWheelEvent*) override { ++wheelEvents; }
};

class SkinnedSliderTest : public ::testing::Test {
protected:
    // The report target and the movedByUser connection are set before SetUpSlider and the range,
    // so every report and user move from then on reaches the owner. The starting value of 1 lets
    // later tests set 0 or 25 as a real change.
    void SetUp() override {
        owner.resize(300, 600);
        slider = new SkinnedSlider(&owner);
        owner.slider = slider;
        slider->move(30, 10);
        slider->SetReportTarget(&owner, kBrightnessSliderId);
        QObject::connect(slider, &SkinnedSlider::movedByUser, &owner, [this](int id, int position) {
            StoreSliderPosition(owner.image, id, position);
        });
        slider->SetUpSlider();
        slider->setRange(0, 50);
        slider->setValue(1);
        owner.show();
        QApplication::processEvents();
    }

    // Runs the event loop five times so pending paints, and the reports and draws they cause, are
    // delivered before the checks.
    void Settle() {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
    }

    // The thumb image's centre, where a user would grab it.
    QPoint ThumbCentre() const { return {slider->thumbOffset().x + kThumbImageWidth / 2, 8}; }

    Owner owner;
    SkinnedSlider* slider = nullptr;
};

// SetUpSlider resizes the slider to the 220-by-17 channel bitmap and leaves its position at (30,
// 10), whatever size it had before.
TEST_F(SkinnedSliderTest, SetUpSizesItToTheChannelBitmapKeepingItsPlace) {
    slider->resize(30, 10);
    slider->SetUpSlider();
    EXPECT_EQ(slider->geometry(), QRect(30, 10, 220, 17));
}

// One click jumps straight to the clicked value, rather than stepping toward it.
TEST_F(SkinnedSliderTest, ClickOnTheChannelMiddleMovesTheThumbThereAtOnce) {
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(110, 8));
    EXPECT_EQ(slider->value(), 25);
}

TEST_F(SkinnedSliderTest, ClicksAlongTheChannelLandOnTheNearestPosition) {
    struct Case {
        int x;
        int expected;
    };
    // Channel 5..215: a step of 0..50 is 4.2 pixels.
    const Case cases[] = {{0, 0}, {5, 0}, {7, 0}, {8, 1}, {215, 50}, {219, 50}, {162, 37}};
    // Starting from 20 each time: x 7 gives 2 / 4.2 = 0.48, which is 0, and x 8 gives 0.71, which
    // is 1. x 162 gives 157 / 4.2 = 37.4, which is 37. At x 0 and x 219 the model gives -1 and 51,
    // and the slider keeps these inside 0..50.
    for (const Case& c : cases) {
        slider->setValue(20);
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(c.x, 8));
        EXPECT_EQ(slider->value(), c.expected) << "x " << c.x;
    }
}

// The press lands 5 pixels left of the thumb's centre and still grabs it; moving 41 pixels from
// value 10 adds ten steps, giving 20.
TEST_F(SkinnedSliderTest, TheThumbCanBeDraggedFromAnywhereOnItsImage) {
    slider->setValue(10);
    Settle();
    const QPoint grab = ThumbCentre() + QPoint(-5, 0);
    QTest::mousePress(slider, Qt::LeftButton, {}, grab);
    // 41 pixels is ten steps of 0..50 over 205 pixels.
    QTest::mouseMove(slider, grab + QPoint(41, 0));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, grab + QPoint(41, 0));
    EXPECT_EQ(slider->value(), 20);
}

// Every wheel event, up or down and of any size, is accepted by the slider, the value stays at 30,
// and the owner's wheel handler never runs.
TEST_F(SkinnedSliderTest, TheWheelIsSwallowed) {
    slider->setValue(30);
    for (int delta : {120, -120, 480}) {
        QWheelEvent wheel(QPointF(100, 8), slider->mapToGlobal(QPointF(100, 8)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &wheel);
        EXPECT_TRUE(wheel.isAccepted());
    }
    EXPECT_EQ(slider->value(), 30);
    EXPECT_EQ(owner.wheelEvents, 0);
}

// A repaint sends exactly one report, with the slider's id as wParam and 0 as lParam. Mouse moves
// without a button held report as well. Once the slider is hidden, an update produces no report.
TEST_F(SkinnedSliderTest, ReportsAfterEveryPaintAndMouseMoveWithItsId) {
    owner.reports.clear();
    slider->repaint();
    ASSERT_EQ(owner.reports.size(), 1u);
    EXPECT_EQ(owner.reports[0], std::make_pair(kBrightnessSliderId, std::intptr_t{0}));

    QTest::mouseMove(slider, QPoint(60, 8)); // no button held
    QTest::mouseMove(slider, QPoint(61, 8));
    EXPECT_GE(owner.reports.size(), 3u);

    slider->hide();
    owner.reports.clear();
    slider->update();
    Settle();
    EXPECT_TRUE(owner.reports.empty()); // a hidden slider never paints, so never reports
}

// The offsets 0, 103 and 205 for the values 0, 25 and 50 are the same pixels ThumbTravelPosition
// gives over a 205-pixel travel.
TEST_F(SkinnedSliderTest, ThumbOffsetFollowsTheStyleThumbRectangle) {
    const std::pair<int, int> cases[] = {{0, 0}, {25, 103}, {50, 205}};
    for (const auto& [value, x] : cases) {
        slider->setValue(value);
        slider->repaint();
        EXPECT_EQ(slider->thumbOffset(), (ThumbOffset{x, 0})) << value;
    }
}

// The arrow key moves the value from 25 to 26. The value is stored through movedByUser, and the
// owner's redraw splits the channel at tx, offset by the slider's position.
TEST_F(SkinnedSliderTest, ArrowKeysRedrawAndStoreTheValueThroughTheOwner) {
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(110, 8));
    Settle();
    owner.drawn.clear();
    QTest::keyClick(slider, Qt::Key_Right);
    Settle();
    EXPECT_EQ(slider->value(), 26);
    EXPECT_EQ(owner.image.at(image::kLightingSettings, image::kLightingBrightness), 26);
    // Drawn in owner coordinates: the slider sits at (30, 10).
    const int tx = ThumbTravelPosition(0, 50, 26, kStyleThumbTravel);
    EXPECT_EQ(owner.drawn,
              (std::vector<std::string>{
                  "bitmap 140 0 0 " + std::to_string(tx) + " 17 -> 30 10",
                  "bitmap 139 " + std::to_string(tx) + " 0 " + std::to_string(220 - tx) +
                      " 17 -> " + std::to_string(30 + tx) + " 10",
                  "part Thumb.png 0 0 15 14 -> " + std::to_string(30 + tx) + " 11",
              }));
}

// SetPosition changes the value and still leads to a draw, but it never stores into the image, so
// the 40 written by hand survives. SetPosition(99) is held at the maximum, 50.
TEST_F(SkinnedSliderTest, OnlyTheUsersMovesAreStoredNeverTheProgramsOrADraw) {
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(110, 8));
    EXPECT_EQ(owner.image.at(image::kLightingSettings, image::kLightingBrightness), 25);
    owner.image.at(image::kLightingSettings, image::kLightingBrightness) = 40;
    slider->SetPosition(7); // the program follows the image elsewhere
    Settle();
    slider->repaint();
    EXPECT_EQ(slider->value(), 7);
    EXPECT_FALSE(owner.drawn.empty());
    EXPECT_EQ(owner.image.at(image::kLightingSettings, image::kLightingBrightness), 40);
    slider->SetPosition(99);
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(owner.image.at(image::kLightingSettings, image::kLightingBrightness), 40);
}

// A second repaint and a hover at the same value still send reports, but the memo lets no draw
// through.
TEST_F(SkinnedSliderTest, AReportWithAnUnchangedPositionDrawsNothing) {
    slider->setValue(12);
    slider->repaint();
    owner.drawn.clear();
    slider->repaint();
    QTest::mouseMove(slider, QPoint(150, 8));
    EXPECT_TRUE(owner.drawn.empty());
}

// The report-rate id draws its thumb 2 pixels right of the offset the style gives at position 0;
// the image's report-rate entry reads 0 afterwards.
TEST_F(SkinnedSliderTest, ReportRateThumbSitsTwoPixelsFurtherRightAtPositionZero) {
    slider->SetReportTarget(&owner, kReportRateSliderId);
    slider->setRange(0, 3);
    slider->setValue(1);
    slider->repaint();
    owner.drawn.clear();
    slider->setValue(0);
    slider->repaint();
    const int ruleX = slider->thumbOffset().x;
    ASSERT_FALSE(owner.drawn.empty());
    EXPECT_EQ(owner.drawn.back(),
              "part Thumb.png 0 0 15 14 -> " + std::to_string(30 + ruleX + 2) + " 11");
    EXPECT_EQ(owner.image.at(image::kReportRate), 0);
}

} // namespace
} // namespace hx
