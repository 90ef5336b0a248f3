/*
 * Tests the macro manager window's layout functions without a controller: hit testing of fixed
 * rectangles, hover tracking from pointer moves, and painting into a canvas that logs each draw
 * call. It also covers the keyboard focus ring and its accessible descriptions. MacroPointerState
 * is the shared state: pointer moves update its hover flags, and painting reads them to choose
 * normal or over images. The three paint flags are recording, delay mode and repeat.
 */
#include "ui/macro/MacroManagerLayout.h"
#include "ui/macro/MacroManagerFocus.h"
#include "MacroManagerFixture.h"
#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hx {
namespace {

using Calls = std::vector<std::string>;

TEST(MacroManagerLayout, HitRegionsAreInclusive) {
    struct Case {
        int x, y, region;
    };
    // Both corners of each rectangle hit. Record spans x 290..379 and y 100..124, so x 380 misses,
    // and x 78 falls in the gap between New, ending at 77, and Delete, starting at 80.
    const Case cases[] = {
        {290, 100, kMacroRegionRecord},    {379, 124, kMacroRegionRecord},
        {380, 124, kMacroRegionNone},      {368, 168, kMacroRegionDelayBox},
        {382, 182, kMacroRegionDelayBox},  {296, 315, kMacroRegionRepeatBox},
        {310, 329, kMacroRegionRepeatBox}, {20, 368, kMacroRegionNew},
        {77, 392, kMacroRegionNew},        {78, 380, kMacroRegionNone},
        {80, 368, kMacroRegionDelete},     {137, 392, kMacroRegionDelete},
        {280, 400, kMacroRegionOk},        {337, 424, kMacroRegionOk},
        {340, 400, kMacroRegionCancel},    {397, 424, kMacroRegionCancel},
        {397, 425, kMacroRegionNone},      {0, 0, kMacroRegionNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MacroRegionAt(c.x, c.y), c.region) << c.x << "," << c.y;
}

TEST(MacroManagerLayout, PointerMovesRepaintOnlyWhatChanged) {
    MacroPointerState pointer;
    struct Step {
        const char* guards;
        int x, y;
        MacroMouseMove expected;
        // One hover flag per region id; ids 0 and 3 to 6 are the five buttons.
        std::array<bool, kMacroRegionCount> hover;
    };
    // Moves within a region or onto a check box repaint nothing, and the check-box move leaves
    // Delete marked as hovered. Moving between buttons repaints only the new one. Leaving all
    // regions repaints all five buttons, and the next move outside reports a drag.
    const Step steps[] = {
        {"onto New", 30, 380, {false, {kMacroRegionNew}}, {0, 0, 0, 1, 0, 0, 0}},
        {"within New", 40, 380, {false, {}}, {0, 0, 0, 1, 0, 0, 0}},
        {"straight onto Delete repaints only Delete",
         100,
         380,
         {false, {kMacroRegionDelete}},
         {0, 0, 0, 0, 1, 0, 0}},
        {"a check box changes nothing", 300, 320, {false, {}}, {0, 0, 0, 0, 1, 0, 0}},
        {"outside all regions repaints all five buttons",
         200,
         30,
         {false, {0, 3, 4, 5, 6}},
         {0, 0, 0, 0, 0, 0, 0}},
        {"outside again drags the window", 210, 30, {true, {}}, {0, 0, 0, 0, 0, 0, 0}},
        {"onto Record", 300, 110, {false, {kMacroRegionRecord}}, {1, 0, 0, 0, 0, 0, 0}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.guards);
        EXPECT_EQ(MacroPointerMoved(pointer, s.x, s.y), s.expected);
        EXPECT_EQ(pointer.hover, s.hover);
    }
}

TEST(MacroManagerLayout, FullPaintWhileRecording) {
    test::RecordingCanvas canvas;
    MacroPointerState pointer;
    pointer.hover[kMacroRegionOk] = true;
    // Recording and delay mode are on and Ok is hovered. The record button shows its stop caption
    // and keyboard hint, Ok uses the over image, and the delay box tick is painted last.
    PaintMacroManager(canvas, pointer, {true, true, false});
    const Calls expected{
        "image MacroManagement.png 0 0",
        "label \"Диспетчер макросів\" 16 9 18 #FFFFFF",
        "label \"Обрати макрос\" 32 60 15 #FFFFFF",
        "label \"Кнопка\" 185 60 15 #FFFFFF",
        "label \"Параметри запису\" 280 60 15 #FFFFFF",
        "image Record-normal.png 290 100",
        "label \"Зупинити запис\" 14 #FFFFFF in 293 103 84 19",
        "label \"Стоп: Esc двічі\" 292 128 12 #FFFFFF",
        "label \"Кнопка часу  \" 290 153 15 #FFFFFF",
        "label \"затримки\" 290 168 15 #FFFFFF",
        "label \"запису\" 290 183 15 #FFFFFF",
        "image Pane.png 296 315",
        "label \"Індекс циклу\" 295 298 15 #FFFFFF",
        "image button-new-normal.png 20 368",
        "image button-new-normal.png 80 368",
        "image button-new-over.png 280 400",
        "image button-new-normal.png 340 400",
        "label \"Новий\" 12 #FFFFFF in 23 371 52 19",
        "label \"Видалити\" 12 #FFFFFF in 83 371 52 19",
        "label \"Підтвердити\" 12 #FFFFFF in 283 403 52 19",
        "label \"Скасувати\" 12 #FFFFFF in 343 403 52 19",
        "image PaneMakingTick.png 368 168",
    };
    EXPECT_EQ(canvas.calls, expected);
}

TEST(MacroManagerLayout, RegionRepaints) {
    // Every single-region repaint redraws all four button captions after the region's image.
    const Calls captions{
        "label \"Новий\" 12 #FFFFFF in 23 371 52 19",
        "label \"Видалити\" 12 #FFFFFF in 83 371 52 19",
        "label \"Підтвердити\" 12 #FFFFFF in 283 403 52 19",
        "label \"Скасувати\" 12 #FFFFFF in 343 403 52 19",
    };
    MacroPointerState pointer;
    pointer.hover[kMacroRegionRecord] = true;

    test::RecordingCanvas record;
    // Record is hovered, so it uses the over image; recording is off, so the start caption comes
    // after the button captions.
    PaintMacroRegion(record, kMacroRegionRecord, pointer, {false, false, false});
    Calls expected{"image Record-over.png 290 100"};
    expected.insert(expected.end(), captions.begin(), captions.end());
    expected.push_back("label \"Почати запис\" 14 #FFFFFF in 293 103 84 19");
    EXPECT_EQ(record.calls, expected);

    // The check boxes show their flags.
    test::RecordingCanvas repeat;
    // With the repeat flag set, the tick image replaces the plain pane.
    PaintMacroRegion(repeat, kMacroRegionRepeatBox, pointer, {false, false, true});
    expected = {"image PaneMakingTick.png 296 315"};
    expected.insert(expected.end(), captions.begin(), captions.end());
    EXPECT_EQ(repeat.calls, expected);
}

} // namespace
} // namespace hx

namespace hx {
namespace {

TEST(MacroManagerFocus, TabWalksListsRecordBoxesAndButtonsInReadingOrder) {
    const std::vector<int> withEdit{
        kMacroStopMacroList,   kMacroStopEventList,  kMacroRegionRecord, kMacroRegionDelayBox,
        kMacroRegionRepeatBox, kMacroStopRepeatEdit, kMacroRegionNew,    kMacroRegionDelete,
        kMacroRegionOk,        kMacroRegionCancel};
    EXPECT_EQ(MacroFocusOrder(true), withEdit);
    std::vector<int> withoutEdit = withEdit;
    std::erase(withoutEdit, kMacroStopRepeatEdit);
    EXPECT_EQ(MacroFocusOrder(false), withoutEdit) << "the edit takes no input then";
    EXPECT_EQ(StepMacroFocus(withoutEdit, kMacroRegionRepeatBox, 1), kMacroRegionNew);
    // Stepping wraps at both ends of the ring.
    EXPECT_EQ(StepMacroFocus(withoutEdit, kMacroRegionCancel, 1), kMacroStopMacroList);
    EXPECT_EQ(StepMacroFocus(withoutEdit, kMacroStopMacroList, -1), kMacroRegionCancel);
    // A stop missing from the ring, here the repeat edit, steps back to the last stop, Cancel.
    EXPECT_EQ(StepMacroFocus(withoutEdit, kMacroStopRepeatEdit, -1), kMacroRegionCancel);
    // Every ring lies inside the 410 x 440 window and round what it marks.
    for (int stop : withEdit) {
        const HotRect r = MacroFocusRect(stop);
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right < 410 && r.bottom < 440) << stop;
        // Stop ids below kMacroRegionCount are hit regions with rectangles; the list and edit
        // stops lie above them.
        if (stop < kMacroRegionCount) {
            const HotRect hot = MacroRegionRect(stop);
            EXPECT_TRUE(r.left < hot.left && r.right > hot.right && r.top < hot.top &&
                        r.bottom > hot.bottom)
                << stop;
        }
    }
}

TEST(MacroManagerFocus, StopsAreNamedFromTheWindowsTexts) {
    test::RecordingHook hook;
    test::ScriptedUi ui;
    ManualClock clock;
    MacroManagerController manager(ui, hook, clock);
    MacroLibrary library{};
    library[0].SetName(u"Fire");
    library[0].SetRepeatCount(3);
    // Record 0 has a name and repeat 3, so the macro list's value is that name and the repeat box
    // is checked.
    manager.StartSession(library);
    struct Case {
        int stop;
        AccessibleRole role;
        std::string name, value;
        bool checked;
    };
    // The delay box name joins its three label lines with single spaces, dropping the first line's
    // trailing blanks.
    const std::vector<Case> cases{
        {kMacroStopMacroList, AccessibleRole::kList, "Обрати макрос", "Fire", false},
        {kMacroStopEventList, AccessibleRole::kList, "Кнопка", "", false},
        {kMacroRegionRecord, AccessibleRole::kButton, "Почати запис", "", false},
        {kMacroRegionDelayBox, AccessibleRole::kCheckBox, "Кнопка часу затримки запису", "", false},
        {kMacroRegionRepeatBox, AccessibleRole::kCheckBox, "Індекс циклу", "", true},
        {kMacroStopRepeatEdit, AccessibleRole::kEdit, "Індекс циклу", "3", false},
        {kMacroRegionNew, AccessibleRole::kButton, "Новий", "", false},
        {kMacroRegionCancel, AccessibleRole::kButton, "Скасувати", "", false},
    };
    for (const Case& c : cases) {
        const StopDescription d = DescribeMacroStop(c.stop, manager);
        EXPECT_EQ(d.role, c.role) << c.stop;
        EXPECT_EQ(d.name, c.name) << c.stop;
        EXPECT_EQ(d.value, c.value) << c.stop;
        EXPECT_EQ(d.checked, c.checked) << c.stop;
    }
    // Turning recording on changes the Record stop's name and gives it a value.
    manager.RecordButton();
    ASSERT_TRUE(manager.RecordingOn());
    const StopDescription record = DescribeMacroStop(kMacroRegionRecord, manager);
    EXPECT_EQ(record.name, "Зупинити запис");
    EXPECT_EQ(record.value, "Стоп: Esc двічі") << "how to stop it from the keyboard";
}

} // namespace
} // namespace hx
