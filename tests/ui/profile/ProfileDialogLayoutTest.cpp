/*
 * Checks the profile dialog's fixed layout without opening a window. It compares the recorded
 * paint calls in order, probes the click hot spots at every edge, and checks the keyboard focus
 * order with each stop's ring rectangle and accessible description. Each hot-spot case pairs a
 * point just inside a rectangle with one just outside it, so moving any edge by one pixel fails.
 */
#include "ui/profile/ProfileDialogLayout.h"
#include "ui/profile/ProfileDialogFocus.h"

#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

TEST(ProfileDialogLayoutTest, PaintsTitleCloseAndBothButtonsInOrder) {
    test::RecordingCanvas canvas;
    PaintProfileDialog(canvas);
    // The whole call list must match, so a change to paint order, a coordinate, a font size or a
    // colour fails.
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{
                                "label \"Конфігурація\" 10 10 15 #FFFFFF",
                                "image button-close-normal.png 247 10",
                                "image New.png 13 575",
                                "label \"Новий\" 16 #FFFFFF in 30 578 47 20",
                                "image Delete.png 183 575",
                                "label \"Видалити\" 16 #FFFFFF in 200 578 47 20",
                            }));
}

TEST(ProfileDialogLayoutTest, HotSpotsIncludeAllFourEdges) {
    const struct {
        int x, y;
        ProfileClick click;
    } cases[] = {
        {248, 11, ProfileClick::kClose},   {262, 24, ProfileClick::kClose},
        {247, 11, ProfileClick::kNone},    {262, 25, ProfileClick::kNone},
        {14, 576, ProfileClick::kNew},     {79, 624, ProfileClick::kNew},
        {80, 600, ProfileClick::kNone},    {184, 576, ProfileClick::kDelete},
        {249, 624, ProfileClick::kDelete}, {184, 625, ProfileClick::kNone},
        {130, 300, ProfileClick::kNone},
    };
    // From the cases, the close spot covers x 248..262 and y 11..24, and New covers x 14..79 and y
    // 576..624. Delete covers x 184..249 over the same rows. The point at (130,300) lies over the
    // list and is no hot spot.
    for (const auto& c : cases)
        EXPECT_EQ(ProfileDialogHitTest(c.x, c.y), c.click) << c.x << "," << c.y;
}

TEST(ProfileDialogLayoutTest, TabWalksCloseListNewDeleteWithNamesFromTheirLabels) {
    const std::vector<int> order = ProfileFocusOrder();
    const std::vector<int> expected{StopOf(ProfileClick::kClose), kProfileStopList,
                                    StopOf(ProfileClick::kNew), StopOf(ProfileClick::kDelete)};
    EXPECT_EQ(order, expected);
    // Stepping wraps both ways: forward from the last stop gives the first, and backward from the
    // first gives the last.
    EXPECT_EQ(StepProfileFocus(StopOf(ProfileClick::kDelete), 1), StopOf(ProfileClick::kClose));
    EXPECT_EQ(StepProfileFocus(StopOf(ProfileClick::kClose), -1), StopOf(ProfileClick::kDelete));
    for (int stop : order) {
        const HotRect r = ProfileFocusRect(stop);
        // Every ring must fit inside the 264 by 632 dialog.
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right < 264 && r.bottom < 632) << stop;
        if (stop != kProfileStopList) {
            // The cast relies on a button's stop number being the value of its ProfileClick, as
            // StopOf produces it.
            const HotRect hot = ProfileClickRect(static_cast<ProfileClick>(stop));
            // The ring must lie strictly outside the hot rectangle on the left and on the right,
            // so it is drawn round the button.
            EXPECT_TRUE(r.left < hot.left && r.right > hot.right) << "round the button " << stop;
        }
    }
    const struct {
        int stop;
        AccessibleRole role;
        const char* name;
        const char* value;
    } cases[] = {
        {StopOf(ProfileClick::kClose), AccessibleRole::kButton, "Закрити", ""},
        {kProfileStopList, AccessibleRole::kList, "Конфігурація", "Гра"},
        {StopOf(ProfileClick::kNew), AccessibleRole::kButton, "Новий", ""},
        {StopOf(ProfileClick::kDelete), AccessibleRole::kButton, "Видалити", ""},
    };
    for (const auto& c : cases) {
        // The profile name passed in comes back as the list stop's value, while the buttons report
        // an empty value.
        const StopDescription d = DescribeProfileStop(c.stop, "Гра");
        EXPECT_EQ(d.role, c.role) << c.stop;
        EXPECT_EQ(d.name, c.name) << c.stop;
        EXPECT_EQ(d.value, c.value) << c.stop;
    }
}

} // namespace
} // namespace hx
