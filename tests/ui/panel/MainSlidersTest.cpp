#include "ui/panel/MainSliders.h"

#include "config/ApplyChanges.h"
#include "device/Listener.h"
#include "device/ReadAll.h"
#include "device/ReplyChecks.h"
#include "model/SettingFields.h"
#include "support/LinkedKeyboard.h"
#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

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

// Every position of each trackbar, saved to the keyboard and read back from it: it comes back
// where it was put and the other trackbars keep theirs; one past the end is refused unsent.
TEST(MainSliders, EveryPositionReachesTheKeyboardAndComesBack) {
    const int ids[] = {kSpeedSliderId, kBrightnessSliderId, kReportRateSliderId};
    test::LinkedKeyboard k;
    ASSERT_TRUE(k.OpenAndReadInto(*k.state));
    Listener listener(k.link, k.events); // the confirmations Save waits for
    listener.Start();
    const auto readBack = [&] {
        auto read = std::make_unique<AppState>();
        auto session = k.link.Begin();
        const Status status = ReadEverything(session, read->image, read->firmwareVersion);
        EXPECT_TRUE(status) << status.error().message;
        return read;
    };

    for (const int id : ids) {
        for (int position = 0; position <= SliderMaximum(id); ++position) {
            std::map<int, int> others;
            for (const int other : ids)
                if (other != id)
                    others[other] = SliderSetting(k.state->image, other);
            StoreSliderPosition(k.state->image, id, position);
            const ApplyResult saved = ApplyChanges(k.link, *k.state);
            ASSERT_TRUE(saved.ok()) << saved.step << ": " << saved.detail;

            const auto kept = readBack();
            EXPECT_EQ(SliderSetting(kept->image, id), position) << id;
            for (const auto& [other, was] : others)
                EXPECT_EQ(SliderSetting(kept->image, other), was) << id << " moved " << other;
        }
        StoreSliderPosition(k.state->image, id, SliderMaximum(id) + 1);
        EXPECT_EQ(ApplyChanges(k.link, *k.state).status, ApplyStatus::kOutOfRange) << id;
        StoreSliderPosition(k.state->image, id, SliderMaximum(id));
    }
    listener.Stop();

    // Any other id is the report-rate trackbar, as its thumb rule says.
    StoreSliderPosition(k.state->image, 999, 1);
    EXPECT_EQ(SliderSetting(k.state->image, kReportRateSliderId), 1);
    EXPECT_EQ(SliderSetting(k.state->image, 999), 1);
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

// A trackbar setting's range has one home (range::); the slider, the command line and the check
// of what the keyboard holds all take its ends and refuse what lies past them.
TEST(MainSliders, EveryUserOfASettingsRangeTakesItsEnds) {
    struct Row {
        int slider;
        Field field;
        FieldRange range;
    };
    const Row rows[] = {
        {kSpeedSliderId, Field::kSpeed, range::kLightingSpeed},
        {kBrightnessSliderId, Field::kBrightness, range::kLightingBrightness},
        {kReportRateSliderId, Field::kReportRate, range::kReportRate},
    };
    const DeviceImage factory = sim::FactoryMemory().image;
    for (const Row& r : rows) {
        const std::string name(FieldName(r.field));
        EXPECT_EQ(SliderMaximum(r.slider), r.range.high) << name;
        EXPECT_TRUE(ParseSetting(name + "=" + std::to_string(r.range.high)).ok()) << name;
        EXPECT_FALSE(ParseSetting(name + "=" + std::to_string(r.range.high + 1)).ok()) << name;
        DeviceImage image = factory;
        StoreSliderPosition(image, r.slider, r.range.high);
        EXPECT_TRUE(CheckFieldsInRange(image)) << name;
        StoreSliderPosition(image, r.slider, r.range.high + 1);
        EXPECT_FALSE(CheckFieldsInRange(image)) << name;
    }
}

} // namespace
} // namespace hx
