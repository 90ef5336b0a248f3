#include "ui/panel/MainSliders.h"

#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

TEST(MainSliders, OnlyTheReportRateKeepsItsThumbOnTheChannel) {
    EXPECT_EQ(ThumbRuleOf(kSpeedSliderId), ThumbRule::kAsComputed);
    EXPECT_EQ(ThumbRuleOf(kBrightnessSliderId), ThumbRule::kAsComputed);
    EXPECT_EQ(ThumbRuleOf(kReportRateSliderId), ThumbRule::kKeptOnChannel);
    EXPECT_EQ(ThumbRuleOf(4242), ThumbRule::kKeptOnChannel); // any other id: report rate

    test::RecordingCanvas canvas;
    DrawSlider(canvas, kReportRateSliderId, {28, 530, 248, 547, {230, 0}, 3});
    ASSERT_EQ(canvas.calls.size(), 3u);
    EXPECT_EQ(canvas.calls[2], "part Thumb.png 0 0 15 14 -> 233 531");
}

TEST(MainSliders, EachIdStoresIntoItsOwnSetting) {
    DeviceImage image;
    const auto lighting = [&](std::size_t i) { return image.at(image::kLightingSettings, i); };
    StoreSliderPosition(image, kSpeedSliderId, 7);
    StoreSliderPosition(image, kBrightnessSliderId, 42);
    StoreSliderPosition(image, kReportRateSliderId, 2);
    EXPECT_EQ(lighting(image::kLightingSpeed), 7);
    EXPECT_EQ(lighting(image::kLightingBrightness), 42);
    EXPECT_EQ(image.at(image::kReportRate), 2);
    StoreSliderPosition(image, 999, 3);
    EXPECT_EQ(image.at(image::kReportRate), 3);
    EXPECT_EQ(SliderSetting(image, kSpeedSliderId), 7);
    EXPECT_EQ(SliderSetting(image, kBrightnessSliderId), 42);
    EXPECT_EQ(SliderSetting(image, 999), 3);
}

TEST(SliderRedrawMemo, RedrawsOnlyWhenThePositionChangedForThatSlider) {
    SliderRedrawMemo memo;
    EXPECT_FALSE(memo.TakeReport(kSpeedSliderId, 0)); // nothing drawn yet counts as 0
    EXPECT_TRUE(memo.TakeReport(kSpeedSliderId, 4));
    EXPECT_FALSE(memo.TakeReport(kSpeedSliderId, 4));
    EXPECT_TRUE(memo.TakeReport(kBrightnessSliderId, 4)); // slots are per slider
    EXPECT_TRUE(memo.TakeReport(kReportRateSliderId, 2));
    EXPECT_FALSE(memo.TakeReport(555, 2)); // an unknown id is the report-rate slider
    EXPECT_TRUE(memo.TakeReport(kSpeedSliderId, 3));
}

} // namespace
} // namespace hx
