/*
 * Checks that the window's clicks and the `--set` command line change a device image in exactly
 * the same way. For each effect, with game mode off and then on, the test selects the effect both
 * by clicking the effect list and by `--set effect=N`. It then replays every edit from
 * EveryFieldEdit both ways, on fresh copies of that image. Each edit pairs a `--set` text with a
 * lambda that drives the panel code, either through a hit code routed by ClickCode or, for
 * sliders, by storing the position directly. When `--set` refuses a value, the click must leave
 * the image untouched.
 */
#include "model/SettingFields.h"
#include "model/EffectTable.h"
#include "model/SettingRules.h"
#include "sim/KeyboardMemory.h"
#include "support/FakeServices.h"
#include "ui/frame/MainLayout.h"
#include "ui/panel/EffectList.h"
#include "ui/panel/LightingClicks.h"
#include "ui/panel/MainSliders.h"
#include "ui/panel/PerformanceSections.h"
#include "ui/panel/ResponseList.h"

#include <gtest/gtest.h>

#include <functional>

namespace hx {
namespace {

// One setting as the window's click makes it and as `--set` makes it.
struct Edit {
    std::string set;
    std::function<void(MainWindowState&, DeviceImage&, UiServices&)> click;
};

// Lighting hit codes are tried first; only a code that LightingClick reports as unhandled reaches
// PerformanceClick, so one dispatcher serves both panels.
void ClickCode(int code, MainWindowState& w, DeviceImage& image, UiServices& ui) {
    if (!LightingClick(code, w, image, ui))
        PerformanceClick(code, w, image);
}

std::vector<Edit> EveryFieldEdit() {
    std::vector<Edit> edits;
    // Colours 1..7 use their number and 8 is spelled multi. For example, c=3 builds colour=3 and
    // clicks the cell at offset 2 from kHitColourCell0.
    for (int c = 1; c <= 8; ++c)
        edits.push_back({"colour=" + (c == 8 ? std::string("multi") : std::to_string(c)),
                         [c](MainWindowState& w, DeviceImage& i, UiServices& ui) {
                             ClickCode(kHitColourCell0 + c - 1, w, i, ui);
                         }});
    static constexpr const char* kDirections[] = {"", "left", "right", "up", "down"};
    for (std::uint8_t d = 1; d <= 4; ++d)
        edits.push_back(
            {std::string("direction=") + kDirections[d],
             [d](MainWindowState& w, DeviceImage& i, UiServices& ui) {
                 // The cell that stores d; none for an effect without it.
                 const auto& cells =
                     RulesFor(LightingByte(i, image::kLightingMode)).directions->cellDirection;
                 // If no cell of the current effect holds d, the lambda returns without clicking,
                 // so the image stays as it was and the test then requires `--set` to refuse that
                 // direction.
                 for (int cell = 0; cell < 4; ++cell)
                     if (cells[cell] == d) {
                         ClickCode(kHitDirection1 + cell, w, i, ui);
                         return;
                     }
             }});
    for (const auto& [set, code] :
         {std::pair{"game-mode=on", kHitGameOn}, std::pair{"game-mode=off", kHitGameOff},
          std::pair{"win-lock=on", kHitWinLockOn}, std::pair{"win-lock=off", kHitWinLockOff}})
        edits.push_back({set, [code](MainWindowState& w, DeviceImage& i, UiServices& ui) {
                             ClickCode(code, w, i, ui);
                         }});
    for (int row = 0; row < 10; ++row)
        edits.push_back({"response-time=" + std::to_string(2 * (row + 1)),
                         [row](MainWindowState& w, DeviceImage& i, UiServices&) {
                             // The list must be open before ComputePanelLayout gives its top. The
                             // click lands at x=30, 5 px into a 20 px row, so row 3, which is
                             // response-time=8, is hit at top+65.
                             w.responseListOpen = true;
                             const int top = ComputePanelLayout(w).responseListTop;
                             ResponseListClick(30, top + 20 * row + 5, w, i);
                         }});
    for (const auto& [name, id, top] :
         {std::tuple{"speed", kSpeedSliderId, 9}, std::tuple{"brightness", kBrightnessSliderId, 50},
          std::tuple{"report-rate", kReportRateSliderId, 3}})
        for (const int position : {0, top / 2, top})
            edits.push_back({std::string(name) + "=" + std::to_string(position),
                             [id, position](MainWindowState&, DeviceImage& i, UiServices&) {
                                 StoreSliderPosition(i, id, position);
                             }});
    return edits;
}

// Parses one FIELD=VALUE text and applies it to a copy of start, so the caller's image is not
// modified; a parse or apply failure is returned as the error instead of an image.
Result<DeviceImage> BySet(const DeviceImage& start, const std::string& text) {
    auto setting = ParseSetting(text);
    if (!setting)
        return setting.error();
    DeviceImage image = start;
    const FieldSetting one[] = {*setting};
    if (Status applied = ApplySettings(one, image); !applied)
        return applied.error();
    return image;
}

// Every effect, then every field: the window's click and --set leave the same bytes, and what
// --set refuses the window's click leaves as it was. A rule changed in its one home changes both.
TEST(SameRules, TheWindowsClicksAndSetLeaveTheSameImage) {
    test::ScriptedUi ui; // a second click on an outlined cell opens the colour dialog: closed
    DeviceImage factory = sim::FactoryMemory().image;
    // Both game-mode states are run because whether some settings, such as win-lock=on, are
    // accepted depends on that byte.
    for (const bool gameMode : {false, true}) {
        factory.at(image::kGameMode) = gameMode;
        for (std::size_t row = 0; row < kEffects.size(); ++row) {
            const std::uint8_t mode = kEffects[row].mode;
            SCOPED_TRACE("effect " + std::to_string(mode));
            MainWindowState w;
            // The lighting section must be expanded and the list open for EffectListClick to hit a
            // row. Rows start at y=173 and are 20 px tall, so row 2 is clicked at y=218.
            w.lightingCollapsed = false;
            w.effectListOpen = true;
            DeviceImage byClick = factory;
            EffectListClick(30, 173 + 20 * static_cast<int>(row) + 5, w, byClick);
            auto bySet = BySet(factory, "effect=" + std::to_string(mode));
            ASSERT_TRUE(bySet) << bySet.error().message;
            ASSERT_EQ(byClick, *bySet);

            for (const Edit& e : EveryFieldEdit()) {
                SCOPED_TRACE(e.set);
                // Fresh copies of the image and the window state keep one edit's result from
                // feeding into the next.
                DeviceImage clicked = byClick;
                MainWindowState ww = w;
                e.click(ww, clicked, ui);
                const auto set = BySet(byClick, e.set);
                // A refused `--set` is not a failure by itself; it only demands that the click
                // changed nothing.
                if (set)
                    EXPECT_EQ(clicked, *set);
                else
                    EXPECT_EQ(clicked, byClick)
                        << "--set refused what a click does: " << set.error().message;
            }
        }
    }
}

} // namespace
} // namespace hx
