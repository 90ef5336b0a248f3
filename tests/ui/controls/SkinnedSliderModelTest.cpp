/*
 * Tests the slider's pure geometry and drawing helpers without any widget. ThumbOffsetFromRect
 * turns a style thumb rectangle into an offset, ThumbTravelPosition and ClickPosition map between
 * range values and pixels, and DrawSlider issues its draws to a RecordingCanvas that stores each
 * one as a string. The checks are worked numbers for a 220-pixel channel with a 15-pixel-wide
 * thumb.
 */
#include "ui/controls/SkinnedSliderModel.h"

#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hx {
namespace {

using test::RecordingCanvas;
using Calls = std::vector<std::string>;

// In every case the vertical part of the offset is 0; only x depends on the rectangle's edges.
TEST(ThumbOffset, FollowsTheRuleWithTruncatingDivision) {
    struct Case {
        int left, right;
        ThumbOffset expected;
    };
    const Case cases[] = {
        {5, 10, {0, 0}},      // our 5-pixel thumb at the channel start
        {210, 215, {205, 0}}, // ... and at its end
        {3, 14, {-5, 0}},     // an 11-pixel thumb: (15 - 11) / 2 - 10
        {20, 36, {10, 0}},    // 16 wide: -1 / 2 truncates to 0
        {20, 38, {9, 0}},     // 18 wide: -3 / 2 truncates to -1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThumbOffsetFromRect(c.left, c.right), c.expected) << c.left << ".." << c.right;
    }
}

// The travel of 205 pixels is split evenly across the range and rounded to the nearest pixel. For
// a range of 0..3, value 1 gives 205/3 = 68.33, which is 68, and value 2 gives 136.67, which is
// 137. For 0..50, value 25 gives 102.5, and the half rounds up to 103. Values past either end are
// clamped to 0 or 205, and an empty range 0..0 gives 0.
TEST(ThumbTravelPosition, RoundsToTheNearestPixelAndStaysInTheSpan) {
    EXPECT_EQ(ThumbTravelPosition(0, 3, 0, 205), 0);
    EXPECT_EQ(ThumbTravelPosition(0, 3, 1, 205), 68);
    EXPECT_EQ(ThumbTravelPosition(0, 3, 2, 205), 137);
    EXPECT_EQ(ThumbTravelPosition(0, 3, 3, 205), 205);
    EXPECT_EQ(ThumbTravelPosition(0, 50, 25, 205), 103);
    EXPECT_EQ(ThumbTravelPosition(0, 50, 60, 205), 205);
    EXPECT_EQ(ThumbTravelPosition(0, 50, -1, 205), 0);
    EXPECT_EQ(ThumbTravelPosition(0, 0, 0, 205), 0);
}

// The position is the click's share of the channel times the range, rounded with halves up. For
// example, (110 - 5) / 210 * 50 = 25. In the client-left case, (60 - 10) / 100 * 10 = 5. The
// result is not clamped: x = 0 gives -1.19, which is -1, and x = 219 gives 50.95, which is 51.
TEST(ClickPosition, MapsTheClickOntoTheRangeRoundingHalvesUp) {
    struct Case {
        const char* name;
        int x, channelLeft, channelRight, clientLeft, minimum, maximum;
        int expected;
    };
    const Case cases[] = {
        {"middle of the brightness channel", 110, 5, 215, 0, 0, 50, 25},
        {"channel start", 5, 5, 215, 0, 0, 50, 0},
        {"channel end", 215, 5, 215, 0, 0, 50, 50},
        {"exactly half a step rounds up", 50, 0, 100, 0, 0, 3, 2},
        {"just under half a step stays", 49, 0, 100, 0, 0, 3, 1},
        {"0.48 of a step stays", 16, 0, 100, 0, 0, 3, 0},
        {"0.51 of a step rounds up", 17, 0, 100, 0, 0, 3, 1},
        {"client left is taken off", 60, 0, 100, 10, 0, 10, 5},
        {"left of the channel goes below the range", 0, 5, 215, 0, 0, 50, -1},
        {"right of the channel goes past it", 219, 5, 215, 0, 0, 50, 51},
    };
    for (const Case& c : cases) {
        const auto p =
            ClickPosition(c.x, c.channelLeft, c.channelRight, c.clientLeft, c.minimum, c.maximum);
        ASSERT_TRUE(p.has_value()) << c.name;
        EXPECT_EQ(*p, c.expected) << c.name;
    }
}

// A channel of zero width (5..5), or one whose right edge is left of its left edge (8..5), gives
// no value at all.
TEST(ClickPosition, AChannelWithoutWidthGivesNoPosition) {
    EXPECT_FALSE(ClickPosition(10, 5, 5, 0, 0, 50).has_value());
    EXPECT_FALSE(ClickPosition(10, 8, 5, 0, 0, 50).has_value());
}

// The placement holds the left, top, right and bottom edges, the thumb offset and the position.
// Bitmap 140 fills 0..103, the thumb x, at the channel's origin. Bitmap 139 covers the remaining
// 220 - 103 = 117 pixels from x 131. The 15-by-14 thumb is drawn at x 131, one pixel below the
// top.
TEST(DrawSlider, CopiesFilledChannelEmptyChannelAndThumb) {
    RecordingCanvas canvas;
    DrawSlider(canvas, {28, 260, 248, 277, {103, 0}, 25}, ThumbRule::kAsComputed);
    EXPECT_EQ(canvas.calls, (Calls{
                                "bitmap 140 0 0 103 17 -> 28 260",
                                "bitmap 139 103 0 117 17 -> 131 260",
                                "part Thumb.png 0 0 15 14 -> 131 261",
                            }));
}

// Under the kept rule, position 0 moves both the split between the bitmaps and the thumb 2 pixels
// to the right: the filled part is 2 pixels wide and the thumb sits at 30.
TEST(DrawSlider, AThumbKeptOnTheChannelMovesTwoPixelsRightAtPositionZero) {
    RecordingCanvas canvas;
    DrawSlider(canvas, {28, 530, 248, 547, {0, 0}, 0}, ThumbRule::kKeptOnChannel);
    EXPECT_EQ(canvas.calls, (Calls{
                                "bitmap 140 0 0 2 17 -> 28 530",
                                "bitmap 139 2 0 218 17 -> 30 530",
                                "part Thumb.png 0 0 15 14 -> 30 531",
                            }));
}

// The kept rule holds the thumb inside the channel: an x of 28 + 230 = 258 becomes 248 - 15 = 233,
// and 28 - 7 becomes 28 at position 1 but 30 at position 0. The vertical offset is also dropped,
// so y stays at 531. Under kAsComputed the offsets apply unchanged: 28 - 7 = 21 and 531 - 3 = 528.
TEST(DrawSlider, OnlyTheKeptRuleHoldsTheThumbOnTheChannel) {
    struct Case {
        ThumbRule rule;
        ThumbOffset thumb;
        int position;
        std::string thumbCall;
    };
    const Case cases[] = {
        {ThumbRule::kKeptOnChannel, {230, 0}, 3, "part Thumb.png 0 0 15 14 -> 233 531"},
        {ThumbRule::kKeptOnChannel, {-7, -3}, 1, "part Thumb.png 0 0 15 14 -> 28 531"},
        {ThumbRule::kKeptOnChannel, {-7, 0}, 0, "part Thumb.png 0 0 15 14 -> 30 531"},
        {ThumbRule::kAsComputed, {-7, -3}, 0, "part Thumb.png 0 0 15 14 -> 21 528"},
        {ThumbRule::kAsComputed, {230, 0}, 50, "part Thumb.png 0 0 15 14 -> 258 531"},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        DrawSlider(canvas, {28, 530, 248, 547, c.thumb, c.position}, c.rule);
        ASSERT_EQ(canvas.calls.size(), 3u);
        EXPECT_EQ(canvas.calls[2], c.thumbCall) << static_cast<int>(c.rule) << " " << c.thumb.x;
    }
}

} // namespace
} // namespace hx
