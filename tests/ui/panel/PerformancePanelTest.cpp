/*
 * Tests the game-mode, response-time and report-rate sections: PaintPerformanceSections draws them
 * on a recording canvas, while PerformanceClick and the response-list functions change image bytes
 * and window state. SetUp stores response time 3 and report rate 2, and Paint clears recorded
 * calls and slider memory before each paint. Section positions shift with whichever sections above
 * them are collapsed, and the tests trace those offsets down to the report-rate trackbar's top.
 */
#include "support/RecordingCanvas.h"
#include "ui/panel/PanelFakes.h"

#include "ui/panel/MainSliders.h"
#include "ui/frame/MainLayout.h"
#include "ui/panel/PerformanceSections.h"
#include "ui/panel/ResponseList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hx {
namespace {

using test::Has;
using test::Starting;

using Calls = std::vector<std::string>;

class PerformancePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A stored response time is shown doubled in milliseconds: 3 reads "6 ms".
        image.at(image::kResponseTime) = 3;
        image.at(image::kReportRate) = 2;
    }
    const Calls& Paint() {
        canvas.calls.clear();
        sliders.Forget();
        PaintPerformanceSections(canvas, window, image, sliders);
        return canvas.calls;
    }
    // References into the image, so tests both set and read these bytes through them.
    std::uint8_t& GameMode() { return image.at(image::kGameMode); }
    std::uint8_t& WinLock() { return image.at(image::kWinLock); }
    std::uint8_t& ResponseTime() { return image.at(image::kResponseTime); }

    DeviceImage image;
    MainWindowState window;
    test::FakeSliders sliders;
    test::RecordingCanvas canvas;
};

// Game mode 1 lights the first button (Enable at 34) and Win lock 0 the second (Enable at 212);
// the rate trackbar is placed at 543, 23 below its header at 520.
TEST_F(PerformancePanelTest, ExpandedSectionsPaintInOrder) {
    GameMode() = 1;
    WinLock() = 0;
    // G = 225 + 165, Q = 225 + 220, R = Q + 75.
    const Calls expected{
        "image gamemode_open.png 19 390",
        "label \"Режим гри\" 22 390 15 #FFFFFF",
        "image Enable.png 34 423",
        "image Disable.png 88 423",
        "label \"ввімк\" 51 421 15 #FFFFFF",
        "label \"вимк\" 105 421 15 #FFFFFF",
        "label \"Режим WIN LOCK\" 149 390 15 #FFFFFF",
        "image Disable.png 158 423",
        "image Enable.png 212 423",
        "label \"ввімк\" 175 421 15 #FFFFFF",
        "label \"вимк\" 229 421 15 #FFFFFF",
        "image responsetime_open.png 19 445",
        "label \"Час відповіді кнопки\" 22 445 15 #FFFFFF",
        "image Light_Item.png 28 473",
        "label \"6 ms\" 100 473 15 #FFFFFF",
        "image reportrate_Open.png 19 520",
        "label \"Частота опитування USB\" 22 520 15 #FFFFFF",
        "slider 1010",
    };
    EXPECT_EQ(Paint(), expected);
    EXPECT_EQ(sliders.rateTops, std::vector<int>{543});
    EXPECT_EQ(sliders.Visible(kReportRateSliderId), true);
    EXPECT_EQ(image.at(image::kReportRate), 2);
}

// With the response section collapsed the rate header moves from 520 to 485; a collapsed rate
// section neither places nor shows its trackbar.
TEST_F(PerformancePanelTest, CollapsedSectionsPaintTheirHeaders) {
    window.gameCollapsed = window.responseCollapsed = window.rateCollapsed = true;
    const Calls expected{
        "image gamemode_Close.png 19 390",
        "label \"Режим гри\" 22 390 15 #FFFFFF",
        "label \"Режим WIN LOCK\" 149 390 15 #FFFFFF",
        "image responsetime_close.png 19 445",
        "label \"Час відповіді кнопки\" 22 445 15 #FFFFFF",
        "image reportrate_Close.png 19 485",
        "label \"Частота опитування USB\" 22 485 15 #FFFFFF",
    };
    EXPECT_EQ(Paint(), expected);
    EXPECT_EQ(sliders.Visible(kReportRateSliderId), false);
    EXPECT_TRUE(sliders.rateTops.empty());
}

// Turning game mode on also locks Win, turning it off clears the lock, and Win lock turns on only
// while game mode is on; a lock read with game mode off survives until game mode is turned off.
TEST_F(PerformancePanelTest, GameModeAndWinLockCoupling) {
    struct Case {
        const char* name;
        std::uint8_t game, lock;
        int code;
        std::uint8_t gameAfter, lockAfter;
    };
    const Case cases[] = {
        {"game mode on also locks Win", 0, 0, kHitGameOn, 1, 1},
        {"game mode on again changes nothing", 1, 0, kHitGameOn, 1, 0},
        {"Win lock on refused with game mode off", 0, 0, kHitWinLockOn, 0, 0},
        {"Win lock on with game mode on", 1, 0, kHitWinLockOn, 1, 1},
        {"Win lock off keeps game mode", 1, 1, kHitWinLockOff, 1, 0},
        {"game mode off clears Win lock", 1, 1, kHitGameOff, 0, 0},
        {"read lock without game mode: off clears it", 0, 1, kHitGameOff, 0, 0},
        {"read lock without game mode: on keeps it", 0, 1, kHitGameOn, 1, 1},
    };
    for (const Case& c : cases) {
        GameMode() = c.game;
        WinLock() = c.lock;
        EXPECT_TRUE(PerformanceClick(c.code, window, image)) << c.name;
        EXPECT_EQ(GameMode(), c.gameAfter) << c.name;
        EXPECT_EQ(WinLock(), c.lockAfter) << c.name;
        Paint();
        // Enable at 158 means Win lock is on, at 212 that it is off.
        EXPECT_TRUE(
            Has(canvas, c.lockAfter ? "image Enable.png 158 423" : "image Enable.png 212 423"))
            << c.name;
    }
    // kHitEffectBox belongs to the lighting section, so the click is not taken.
    EXPECT_FALSE(PerformanceClick(kHitEffectBox, window, image));
}

// The list top T is 272 below an expanded lighting section and 77, 195 pixels higher, below a
// collapsed one; hover covers x 27..247 and ten 20-pixel rows from T.
TEST_F(PerformancePanelTest, ResponseListFollowsTheLightingSection) {
    struct Case {
        bool lightingCollapsed;
        int top; // T
    };
    for (const Case c : {Case{false, 272}, Case{true, 77}}) {
        window.lightingCollapsed = c.lightingCollapsed;
        EXPECT_TRUE(PerformanceClick(kHitResponseBox, window, image));
        EXPECT_TRUE(window.responseListOpen);

        ResponseListHover(27, c.top, window);
        EXPECT_EQ(window.hoverResponseRow, 0);
        ResponseListHover(247, c.top + 199, window);
        EXPECT_EQ(window.hoverResponseRow, 9);
        ResponseListHover(100, c.top + 200, window);
        EXPECT_EQ(window.hoverResponseRow, kNone);
        ResponseListHover(26, c.top, window);
        EXPECT_EQ(window.hoverResponseRow, kNone);

        window.hoverResponseRow = 4;
        canvas.calls.clear();
        PaintResponseList(canvas, window, sliders);
        // Two calls per row, fill then label: hovered row 4 fills #500000 at T + 80, and the last
        // label "20ms" sits at T + 180.
        ASSERT_EQ(canvas.calls.size(), 20u);
        EXPECT_EQ(canvas.calls[0], "fill 27 " + std::to_string(c.top) + " 247 " +
                                       std::to_string(c.top + 20) + " #3B3B3B");
        EXPECT_EQ(canvas.calls[8], "fill 27 " + std::to_string(c.top + 80) + " 247 " +
                                       std::to_string(c.top + 100) + " #500000");
        EXPECT_EQ(canvas.calls[19],
                  "label \"20ms\" 97 " + std::to_string(c.top + 180) + " 18 #FFFFFF");
        EXPECT_EQ(sliders.Visible(kSpeedSliderId), false);
        EXPECT_EQ(sliders.Visible(kBrightnessSliderId), false);

        ResponseTime() = 3;
        // T + 200 is one pixel below the last row, so the list just closes and keeps the hover
        // row.
        ResponseListClick(100, c.top + 200, window, image); // bottom edge: only closes
        EXPECT_FALSE(window.responseListOpen);
        EXPECT_EQ(ResponseTime(), 3);
        EXPECT_EQ(window.hoverResponseRow, 4);

        PerformanceClick(kHitResponseBox, window, image);
        ResponseListClick(100, c.top + 199, window, image);
        EXPECT_FALSE(window.responseListOpen);
        // The last row (9) stores 10, then shown as "20 ms" at T - 47 + 248: 473 for T = 272, 278
        // for T = 77.
        EXPECT_EQ(ResponseTime(), 10);
        EXPECT_EQ(window.hoverResponseRow, 9);
        Paint();
        EXPECT_TRUE(
            Has(canvas, "label \"20 ms\" 100 " + std::to_string(c.top - 47 + 248) + " 15 #FFFFFF"));
    }
}

TEST_F(PerformancePanelTest, ResponseTimeOutsideTheListIsShownAndKept) {
    struct Case {
        std::uint8_t value;
        const char* shown;
    };
    for (const Case c : {Case{0, "label \"0 ms\" 100 473 15 #FFFFFF"},
                         Case{11, "label \"22 ms\" 100 473 15 #FFFFFF"},
                         Case{255, "label \"510 ms\" 100 473 15 #FFFFFF"}}) {
        // Values outside the list are still shown doubled, 11 as 22 ms and 255 as 510 ms, and
        // painting leaves them as stored.
        ResponseTime() = c.value;
        Paint();
        EXPECT_TRUE(Has(canvas, c.shown)) << int{c.value};
        EXPECT_EQ(ResponseTime(), c.value);
    }
}

// The trackbar's top rises with each collapsed section above it: 543, then 508 without the
// response section, then 313 without lighting; expanding lighting again brings it back to 508.
TEST_F(PerformancePanelTest, RateTrackbarFollowsItsSection) {
    Paint();
    EXPECT_EQ(sliders.rateTops, std::vector<int>{543});

    window.responseCollapsed = true; // 35 pixels up
    Paint();
    EXPECT_EQ(sliders.rateTops, std::vector<int>{508});
    EXPECT_TRUE(Has(canvas, "image reportrate_Open.png 19 485"));

    window.lightingCollapsed = true; // 195 pixels further up
    Paint();
    EXPECT_EQ(sliders.rateTops, std::vector<int>{313});

    window.rateCollapsed = true; // hidden with its section
    Paint();
    EXPECT_EQ(sliders.Visible(kReportRateSliderId), false);
    EXPECT_FALSE(Has(canvas, "slider 1010"));
    // Hiding the trackbar leaves the stored report rate at 2.
    EXPECT_EQ(image.at(image::kReportRate), 2);

    window.rateCollapsed = false;
    window.lightingCollapsed = false;
    Paint();
    EXPECT_EQ(sliders.rateTops, std::vector<int>{508});
    EXPECT_EQ(sliders.Visible(kReportRateSliderId), true);
    EXPECT_EQ(image.at(image::kReportRate), 2) << "painting never stores the trackbar";
}

} // namespace
} // namespace hx
