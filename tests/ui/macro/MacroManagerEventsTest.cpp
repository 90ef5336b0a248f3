/*
 * Checks the effects the controller returns for each window event: which parts to redraw, whether
 * to drag the window and how the dialog ends. The controller keeps the selection, delay flag,
 * pointer hover state and a working library, and only an Ok click copies that library into the
 * application state.
 */
#include "MacroManagerFixture.h"

#include "model/AppState.h"
#include "ui/macro/MacroManagerLayout.h"

#include <memory>

namespace hx {
namespace {

using test::kA;
using test::Lines;

// What the window is told to do for each of its events.
class MacroManagerEventsTest : public test::MacroManagerFixture {};

TEST_F(MacroManagerEventsTest, EachEventSaysWhatTheWindowRedraws) {
    AddMacro(u"Fire", {{false, 1, kA}, {true, 1, kA}});
    AddMacro(u"Jump");
    // Opening redraws the lines and the whole window.
    EXPECT_EQ(manager->Open(*library), (MacroManagerEffects{.lines = true, .wholeWindow = true}));
    EXPECT_EQ(manager->MacroLineChosen(0), MacroManagerEffects{}) << "already shown";
    EXPECT_EQ(manager->MacroLineChosen(-1), MacroManagerEffects{}) << "a list between edits";
    // Choosing another macro reloads the lines and repaints the two check boxes, whose states come
    // from the chosen record.
    EXPECT_EQ(manager->MacroLineChosen(1),
              (MacroManagerEffects{.lines = true,
                                   .regions = {kMacroRegionDelayBox, kMacroRegionRepeatBox}}));
    EXPECT_EQ(manager->SelectedMacro(), 1);

    auto state = std::make_unique<AppState>();
    // Clicking the delay box flips delay mode and repaints that box only.
    EXPECT_EQ(manager->RegionClicked(kMacroRegionDelayBox, *state),
              (MacroManagerEffects{.lines = true, .regions = {kMacroRegionDelayBox}}));
    EXPECT_TRUE(manager->DelayMode());
    EXPECT_EQ(manager->RegionClicked(kMacroRegionNone, *state), MacroManagerEffects{});
    // Cancel ends the dialog with kCancel and asks for no redraws.
    EXPECT_EQ(manager->RegionClicked(kMacroRegionCancel, *state),
              (MacroManagerEffects{.end = DialogEnd::kCancel}));
    EXPECT_FALSE(state->macroLibrary[0].HasName()) << "Cancel commits nothing";

    // Renames come as the list shows its lines after an edit.
    EXPECT_TRUE(manager->MacroLinesEdited({u"Fire", u"Leap"}).lines);
    EXPECT_EQ(MacroLines(), (Lines{"Fire", "Leap"}));

    // Ok copies the working library, rename included, into the state.
    EXPECT_EQ(manager->RegionClicked(kMacroRegionOk, *state),
              (MacroManagerEffects{.end = DialogEnd::kOk}));
    EXPECT_EQ(state->macroLibrary[1].Name(), u"Leap");
}

// The pointer as the window reports it: the controller keeps the hover states the picture shows
// and turns a release into a click on the region under it.
TEST_F(MacroManagerEventsTest, ThePointerHoversDragsAndClicksThroughTheController) {
    AddMacro(u"Fire");
    manager->Open(*library);
    const HotRect ok = MacroRegionRect(kMacroRegionOk);
    // The centre of Ok's rectangle, well inside its inclusive bounds.
    const int x = (ok.left + ok.right) / 2, y = (ok.top + ok.bottom) / 2;

    EXPECT_EQ(manager->MouseMove(x, y, false).regions, (std::vector<int>{kMacroRegionOk}));
    EXPECT_TRUE(manager->pointer().hover[kMacroRegionOk]);
    EXPECT_FALSE(manager->MouseMove(x, y, true).startMove) << "a held button over a button";
    EXPECT_FALSE(manager->MouseMove(2, 2, true).regions.empty()) << "the hover ends";
    EXPECT_FALSE(manager->pointer().hover[kMacroRegionOk]);
    EXPECT_TRUE(manager->MouseMove(3, 3, true).startMove)
        << "a held button moving over no region drags the window";
    // A move with the button up never drags.
    EXPECT_FALSE(manager->MouseMove(4, 4, false).startMove);

    auto state = std::make_unique<AppState>();
    // Releasing over Ok counts as clicking it and records Ok as the last region.
    EXPECT_EQ(manager->LeftButtonUp(x, y, *state).end, DialogEnd::kOk);
    EXPECT_EQ(manager->pointer().lastRegion, kMacroRegionOk);
    EXPECT_EQ(state->macroLibrary[0].Name(), u"Fire");
}

} // namespace
} // namespace hx
