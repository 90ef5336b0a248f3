/*
 * Checks the pending-send painters against a recording canvas, which keeps each draw call as one
 * text line. The pill draws nothing for a count of zero, and otherwise draws its image and then a
 * white count label. The list draws its background image, then a fixed number of rows, and ends
 * with a count of the lines it could not show.
 */
#include "ui/sync/PendingPaint.h"

#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

TEST(PendingPaint, ThePillShowsOnlyWhileSomethingIsPending) {
    test::RecordingCanvas none;
    PaintPendingPill(none, 0);
    EXPECT_TRUE(none.calls.empty());

    test::RecordingCanvas three;
    PaintPendingPill(three, 3);
    EXPECT_EQ(three.calls, (std::vector<std::string>{"image pending-pill.png 716 608",
                                                     "label \"3 to send\" 738 613 13 #FFFFFF"}));
}

TEST(PendingPaint, ALongListCountsWhatItCannotShow) {
    std::vector<std::string> lines;
    for (int i = 0; i < 20; ++i)
        lines.push_back("Key " + std::to_string(i));
    test::RecordingCanvas c;
    PaintPendingList(c, lines);
    // With 20 lines the call count is still two plus the row count, so an overflow adds no row;
    // the last row becomes the count label instead.
    ASSERT_EQ(c.calls.size(), 2u + kPendingListRows);
    EXPECT_EQ(c.calls[0], "image pending-list.png 560 250");
    EXPECT_EQ(c.calls[2].substr(0, 14), "label \"Key 0\" ");
    // 20 lines minus 15 shown gives 5. The exact case below ends on "Key 15", which shows there
    // are 16 rows, one of them given up to the count when lines overflow.
    EXPECT_EQ(c.calls.back().substr(0, 23), "label \"... and 5 more\" ");

    test::RecordingCanvas exact;
    lines.resize(kPendingListRows);
    PaintPendingList(exact, lines);
    EXPECT_EQ(exact.calls.back().substr(0, 15), "label \"Key 15\" ") << "all fit: none counted";
}

} // namespace
} // namespace hx
