/*
 * Tests the lighting section of the main panel: how PaintLightingSection draws it for each
 * lighting mode, and how LightingClick and the effect-list functions change the image's lighting
 * bytes and the window state. The fixture owns one DeviceImage, the window state, fake sliders, a
 * recording canvas and a scripted UI. SetUp gives each colour cell its own colour and sets
 * starting lighting bytes that the tests compare against. Paint wipes the recorded calls and the
 * slider memory first, so each check sees one paint only. Tests match whole call lists, or pick
 * single calls out with Has and Starting.
 */
#include "support/FakeServices.h"
#include "support/RecordingCanvas.h"
#include "ui/panel/PanelFakes.h"

#include "ui/panel/MainSliders.h"
#include "ui/frame/MainLayout.h"
#include "ui/panel/EffectList.h"
#include "model/EffectTable.h"
#include "ui/panel/LightingClicks.h"
#include "ui/panel/LightingSection.h"
#include "model/SettingRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace hx {
namespace {

using test::Has;
using test::Starting;

using Calls = std::vector<std::string>;

class LightingPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (std::size_t n = 0; n < image::kEffectColourCount; ++n) {
            // Cell n gets 0x100000 * (n + 1) + 0x22 * n, so cell 0 is #100000 and cell 6 is
            // 0x700000 + 0xCC = #7000CC, the two fills CellColoursAndChoiceNormalisation looks
            // for.
            SetEffectColour(image, n, 0x100000 * (n + 1) + 0x22 * n); // distinct per cell
        }
        // Mode 2 draws both trackbars and an eighth cell, and choice 3 outlines cell 3 at x 76;
        // later tests rely on these values, e.g. a bottom-edge list click must leave mode 2.
        Set(image::kLightingMode, 2);
        Set(image::kLightingColourChoice, 3);
        Set(image::kLightingDirection, 4);
        Set(image::kLightingSpeed, 5);
        Set(image::kLightingBrightness, 30);
    }

    // LightingByte yields a reference into the image, which Set assigns through.
    std::uint8_t Get(std::size_t i) const { return LightingByte(image, i); }
    void Set(std::size_t i, std::uint8_t v) { LightingByte(image, i) = v; }

    // Opens the list from the effect box and clicks the middle of the row offering `mode`.
    void Choose(std::uint8_t mode) {
        Click(kHitEffectBox);
        // An ASSERT in a void helper returns from Choose only, so the calling test goes on after
        // the failure is recorded.
        ASSERT_TRUE(window.effectListOpen);
        for (std::size_t row = 0; row < kEffects.size(); ++row) {
            if (kEffects[row].mode == mode) {
                // Rows are 20 pixels high from y 173, so row r is clicked at 173 + 20r + 10 (row 2
                // at y 223); only the first row offering the mode is clicked.
                EffectListClick(100, 173 + 20 * static_cast<int>(row) + 10, window, image);
                return;
            }
        }
        // Reached only when no row offers the mode; EachKindOfMode stores such modes directly
        // instead of calling Choose.
        FAIL() << "mode " << int{mode} << " is not offered";
    }
    // Returns whether the code belongs to the lighting section; kHitGameOn gives false.
    bool Click(int code) { return LightingClick(code, window, image, ui); }
    const Calls& Paint() {
        canvas.calls.clear();
        // After Forget, Visible reports nothing for a trackbar this paint never touched, which is
        // why the open-list test only checks that speed is not shown.
        sliders.Forget();
        PaintLightingSection(canvas, window, image, sliders);
        return canvas.calls;
    }

    DeviceImage image;
    MainWindowState window;
    test::FakeSliders sliders;
    test::RecordingCanvas canvas;
    // Hands out the scripted dialog results in order, nullopt acting as Cancel, and records each
    // dialog's starting colour in colourDialogInitial.
    test::ScriptedUi ui;
};

TEST_F(LightingPanelTest, WaveModePaintsInOrder) {
    // Choosing mode 3 moves choice 3 to 8, so the outline sits at 25 * 8 + 1 = 201 and all seven
    // cells are grey; direction 4 lights the B arrow at x 79 after the four disabled buttons, and
    // the mode name is the last call.
    Choose(3);
    const Calls expected{
        "image itemBK.png 19 110",
        "label \"Підсвічування\" 22 110 15 #FFFFFF",
        "image LEDEffect_open.png 19 130",
        "label \"Ефект підсвічування\" 28 137 15 #FFFFFF",
        "image Light_Item.png 28 158",
        "image freq.png 19 245",
        "slider 1007",
        "label \"Швидкість\" 28 290 11 #FFFFFF",
        "label \"Зменшити швидкість\" 28 322 11 #FFFFFF",
        "label \"Збільшити швидкість\" 150 322 11 #FFFFFF",
        "label \"Яскравість\" 28 246 11 #FFFFFF",
        "label \"Зменшити яскравість\" 28 278 11 #FFFFFF",
        "label \"Збільшити яскравість\" 150 278 11 #FFFFFF",
        "slider 1017",
        "image 8.png 203 223",
        "fill 28 223 48 243 #C0C0C0",
        "fill 53 223 73 243 #C0C0C0",
        "fill 78 223 98 243 #C0C0C0",
        "fill 103 223 123 243 #C0C0C0",
        "fill 128 223 148 243 #C0C0C0",
        "fill 153 223 173 243 #C0C0C0",
        "fill 178 223 198 243 #C0C0C0",
        "outline 201 221 23 23",
        "label \"Напрямок\" 29 177 15 #FFFFFF",
        "image Direction-T-Disable.png 29 197",
        "image Direction-B-Disable.png 79 197",
        "image Direction-R-Disable.png 129 197",
        "image Direction-L-Disable.png 179 197",
        "image Direction-B-Enable.png 79 197",
        "label \"Режим хвиля\" 31 158 15 #FFFFFF",
    };
    EXPECT_EQ(Paint(), expected);
    EXPECT_EQ(Get(image::kLightingMode), 3);
    EXPECT_EQ(Get(image::kLightingColourChoice), 8);
    EXPECT_EQ(Get(image::kLightingSpeed), 5);
    EXPECT_EQ(Get(image::kLightingBrightness), 30);
    EXPECT_EQ(sliders.Visible(kSpeedSliderId), true);
    EXPECT_EQ(sliders.Visible(kBrightnessSliderId), true);
}

// Each kind of mode, chosen from the list or (modes the list does not offer) read from the
// keyboard: what the section then draws; painting leaves the stored choice as it is.
TEST_F(LightingPanelTest, EachKindOfMode) {
    // One row per mode: how to reach it, and which trackbar, cells, direction buttons and
    // keymap/DIY choice it draws.
    struct Case {
        std::uint8_t mode;
        bool fromList;
        bool speed;
        bool eighthCell;
        int greyCells;
        std::uint8_t shownChoice; // the cell outlined, from choice 3
        Calls directionButtons;   // the disabled looks, in drawing order
        bool perKeyChoice;
        const char* name; // nullptr: no name drawn
    };
    const std::string d = "image Direction-";
    const Case cases[] = {
        {1, true, false, false, 0, 3, {}, false, "Постійний режим"},
        {2, true, true, true, 0, 3, {}, false, "Режим дихання"},
        {3,
         true,
         true,
         true,
         7,
         8,
         {d + "T-Disable.png 29 197", d + "B-Disable.png 79 197", d + "R-Disable.png 129 197",
          d + "L-Disable.png 179 197"},
         false,
         "Режим хвиля"},
        {8, true, true, true, 7, 8, {}, false, "Режим \"режим притемнення\""},
        // Read from the keyboard with another choice: shown on the eighth cell, stored as read.
        {8, false, true, true, 7, 8, {}, false, "Режим \"режим притемнення\""},
        {10, true, true, true, 7, 8, {}, false, "Режим крапкового підсвічування)"},
        {13,
         true,
         true,
         true,
         0,
         3,
         {d + "R-Disable.png 29 197", d + "L-Disable.png 79 197"},
         false,
         "Режим Radar"},
        {15,
         false,
         true,
         true,
         0,
         3,
         {d + "R-Disable.png 29 197", d + "L-Disable.png 79 197"},
         false,
         nullptr},
        {16,
         false,
         true,
         true,
         0,
         3,
         {d + "T-Disable.png 29 197", d + "B-Disable.png 79 197"},
         false,
         nullptr},
        {53, true, false, false, 0, 3, {}, true, "DIY3"},
        {7, false, true, true, 0, 3, {}, false, nullptr},   // not offered: plain rules
        {50, false, false, true, 0, 3, {}, false, nullptr}, // no speed, but still cells
        {200, false, false, false, 0, 3, {}, true, nullptr},
    };
    // Each case starts again from mode 2, choice 3 and fresh window state, since Choose and
    // earlier cases change all three.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int{c.mode});
        Set(image::kLightingMode, 2);
        Set(image::kLightingColourChoice, 3);
        window = {};
        if (c.fromList) {
            Choose(c.mode);
        } else {
            Set(image::kLightingMode, c.mode);
            // For modes stored directly, per-key colour mode is set as the list sets it; the next
            // check confirms the same rule for listed modes.
            window.perKeyColourMode = c.mode >= 51;
        }
        EXPECT_FALSE(window.effectListOpen);
        EXPECT_EQ(window.perKeyColourMode, c.mode >= 51);
        // Read after choosing, because choosing may change it (3 becomes 8 for mode 3); painting
        // must then leave it alone.
        const std::uint8_t storedChoice = Get(image::kLightingColourChoice);
        Paint();
        EXPECT_EQ(Get(image::kLightingMode), c.mode);
        EXPECT_EQ(Get(image::kLightingColourChoice), storedChoice);
        // The outlined cell sits at x = 25 * choice + 1: 76 for choice 3, 201 for choice 8;
        // per-key modes (51 and up) draw no cells and no outline.
        EXPECT_EQ(Has(canvas, "outline " + std::to_string(25 * c.shownChoice + 1) + " 221 23 23"),
                  c.mode < 51);
        EXPECT_EQ(sliders.Visible(kSpeedSliderId), c.speed);
        EXPECT_EQ(Has(canvas, "slider 1007"), c.speed);
        EXPECT_EQ(Has(canvas, "image freq.png 19 245"), c.speed);
        EXPECT_EQ(sliders.Visible(kBrightnessSliderId), true);
        EXPECT_EQ(Has(canvas, "image 8.png 203 223"), c.eighthCell);
        EXPECT_EQ(Starting(canvas, "fill ").size(), c.mode >= 51 ? 0u : 7u);
        EXPECT_EQ(Starting(canvas, "outline ").size(), c.mode >= 51 ? 0u : 1u);
        // Counts the cells drawn grey; each bool adds 0 or 1.
        int grey = 0;
        for (const std::string& fill : Starting(canvas, "fill ")) {
            grey += fill.ends_with("#C0C0C0");
        }
        EXPECT_EQ(grey, c.greyCells);
        Calls disabled;
        // Keeps only the disabled button images, which list the buttons drawn for this mode in
        // order; the heading is expected only when there are buttons.
        for (const std::string& call : Starting(canvas, d)) {
            if (call.find("-Disable") != std::string::npos) {
                disabled.push_back(call);
            }
        }
        EXPECT_EQ(disabled, c.directionButtons);
        EXPECT_EQ(Has(canvas, "label \"Напрямок\" 29 177 15 #FFFFFF"), !c.directionButtons.empty());
        EXPECT_EQ(Has(canvas, "label \"Keymap\" 45 197 15 #FFFFFF"), c.perKeyChoice);
        if (c.perKeyChoice) {
            // Choosing a per-key mode switches the picture to colour editing.
            EXPECT_TRUE(Has(canvas, "image Disable.png 28 199"));
            EXPECT_TRUE(Has(canvas, "image Enable.png 130 199"));
        }
        const std::string nameCall =
            c.name ? "label \"" + std::string(c.name) + "\" 31 158 15 #FFFFFF" : std::string();
        // A mode's name, when it has one, is the last call; with no name nameCall is empty and the
        // last call must differ from it.
        EXPECT_EQ(canvas.calls.back() == nameCall, c.name != nullptr) << canvas.calls.back();
    }
}

// Stored choices outside 1..8 are drawn on an end cell: 0 on cell 1, 9 and 255 on cell 8, while 7
// stays on cell 7; painting never writes the choice back.
TEST_F(LightingPanelTest, CellColoursAndChoiceNormalisation) {
    struct Case {
        std::uint8_t storedChoice, shownChoice;
    };
    for (const Case c : {Case{0, 1}, Case{9, 8}, Case{255, 8}, Case{7, 7}}) {
        Set(image::kLightingColourChoice, c.storedChoice);
        Paint();
        EXPECT_EQ(Get(image::kLightingColourChoice), c.storedChoice) << "painting only reads";
        EXPECT_TRUE(
            Has(canvas, "outline " + std::to_string(25 * c.shownChoice + 1) + " 221 23 23"));
    }
    // Cells sit 25 pixels apart from x 28 and are 20 wide: cell 1 at 28..48 shows #100000 and cell
    // 7 at 178..198 shows #7000CC.
    EXPECT_TRUE(Has(canvas, "fill 28 223 48 243 #100000"));
    EXPECT_TRUE(Has(canvas, "fill 178 223 198 243 #7000CC"));
}

TEST_F(LightingPanelTest, EighthCellInConstantMode) {
    Choose(3);
    Paint();
    ASSERT_EQ(Get(image::kLightingColourChoice), 8);
    // Choosing mode 1 also outlines cell 1 at x 26.
    Choose(1); // the multi-colour choice has no cell here: back to the first cell
    EXPECT_EQ(Get(image::kLightingColourChoice), 1);
    Paint();
    EXPECT_FALSE(Has(canvas, "image 8.png 203 223"));
    EXPECT_TRUE(Has(canvas, "outline 26 221 23 23"));

    // The eighth cell's code is still taken as a lighting click, but in constant mode it neither
    // selects nor opens the dialog.
    EXPECT_TRUE(Click(kHitColourCell0 + 7));
    EXPECT_EQ(Get(image::kLightingColourChoice), 1);
    EXPECT_TRUE(ui.colourDialogInitial.empty());
}

TEST_F(LightingPanelTest, SelectThenEditColour) {
    // The first dialog returns 0x123456; the second returns nothing, as Cancel does.
    ui.colours = {0x123456, std::nullopt};
    // Codes count from kHitColourCell0 at zero while choices count from 1: offset 4 is cell 5,
    // stored as choice 5 and coloured through EffectColourOf(image, 4).
    Click(kHitColourCell0 + 4); // cell 5: only selected
    EXPECT_EQ(Get(image::kLightingColourChoice), 5);
    EXPECT_TRUE(ui.colourDialogInitial.empty());

    const Colour before = EffectColourOf(image, 4);
    Click(kHitColourCell0 + 4); // again: the dialog, starting from the cell's colour
    EXPECT_EQ(ui.colourDialogInitial, std::vector<std::uint32_t>{before});
    // The dialog's result becomes the cell's colour, painted at x 28 + 25 * 4 = 128.
    EXPECT_EQ(EffectColourOf(image, 4), 0x123456u);
    Paint();
    EXPECT_TRUE(Has(canvas, "fill 128 223 148 243 #123456"));

    Click(kHitColourCell0 + 4); // Cancel: no colour change, the cell stays chosen
    // The second dialog starts from the colour the first one stored.
    EXPECT_EQ(ui.colourDialogInitial, (std::vector<std::uint32_t>{before, 0x123456}));
    EXPECT_EQ(EffectColourOf(image, 4), 0x123456u);
    EXPECT_EQ(Get(image::kLightingColourChoice), 5);

    Click(kHitColourCell0 + 7); // the eighth cell never opens the dialog
    // The first click selects the eighth cell; the second opens no dialog, so the count stays at
    // two.
    EXPECT_EQ(Get(image::kLightingColourChoice), 8);
    Click(kHitColourCell0 + 7);
    EXPECT_EQ(ui.colourDialogInitial.size(), 2u);
}

// A stored 0 is drawn on cell 1 and clicks treat it as cell 1: another cell is only selected,
// while cell 1 opens the dialog and the choice becomes 1.
TEST_F(LightingPanelTest, StoredChoiceOutsideTheCellsActsAsTheCellItIsShownOn) {
    Set(image::kLightingColourChoice, 0); // as read: shown on the first cell
    Click(kHitColourCell0 + 1);
    EXPECT_TRUE(ui.colourDialogInitial.empty()) << "another cell is only selected";
    // Reset, since the previous click selected cell 2.
    Set(image::kLightingColourChoice, 0);
    Click(kHitColourCell0); // the outlined cell: its colour is edited
    EXPECT_EQ(ui.colourDialogInitial.size(), 1u);
    EXPECT_EQ(Get(image::kLightingColourChoice), 1);
}

// Clicks that open no dialog: a grey cell in mode 8, cells 3 and 8 in per-key mode 52, and cell 3
// in a collapsed section all keep choice 3; the eighth cell in mode 10 is selected (choice 8) but
// opens no dialog either.
TEST_F(LightingPanelTest, ColourCellsThatDoNotAct) {
    struct Case {
        const char* name;
        std::uint8_t mode;
        bool collapsed;
        int cell;
        std::uint8_t choiceAfter; // from choice 3
    };
    const Case cases[] = {
        {"grey cell in mode 8", 8, false, 2, 3}, {"eighth cell in mode 10", 10, false, 8, 8},
        {"per-key mode", 52, false, 3, 3},       {"per-key mode, eighth", 52, false, 8, 3},
        {"collapsed section", 2, true, 3, 3},
    };
    // Window state carries over between cases; only the last case collapses the section.
    for (const Case& c : cases) {
        Set(image::kLightingMode, c.mode);
        Set(image::kLightingColourChoice, 3);
        window.lightingCollapsed = c.collapsed;
        Click(kHitColourCell0 + c.cell - 1);
        EXPECT_EQ(Get(image::kLightingColourChoice), c.choiceAfter) << c.name;
    }
    EXPECT_TRUE(ui.colourDialogInitial.empty());
}

// What clicking direction cell k stores depends on the mode: mode 3 stores 3, 4, 2, 1, as do modes
// 1, 2, 51 and 99; modes 13 and 15 store 2, 1, 2, 1; mode 16 stores 3, 4, 3, 4. Every click is
// taken.
TEST_F(LightingPanelTest, DirectionCellsStorePerMode) {
    struct Case {
        std::uint8_t mode;
        std::uint8_t byCell[4]; // codes 4, 5, 6, 7
    };
    const Case cases[] = {
        {3, {3, 4, 2, 1}}, {13, {2, 1, 2, 1}}, {15, {2, 1, 2, 1}}, {16, {3, 4, 3, 4}},
        {2, {3, 4, 2, 1}}, {1, {3, 4, 2, 1}},  {51, {3, 4, 2, 1}}, {99, {3, 4, 2, 1}},
    };
    for (const Case& c : cases) {
        Set(image::kLightingMode, c.mode);
        for (int cell = 0; cell < 4; ++cell) {
            // Cleared first, so the value read back comes from this click alone.
            Set(image::kLightingDirection, 0);
            EXPECT_TRUE(Click(kHitDirection1 + cell));
            EXPECT_EQ(Get(image::kLightingDirection), c.byCell[cell])
                << "mode " << int{c.mode} << " code " << kHitDirection1 + cell;
        }
    }
}

// Which arrow a stored direction lights: in mode 3, 3 lights T at 29, 4 B at 79, 2 R at 129 and 1
// L at 179, while 0 or 5 light none; in mode 13 both 1 and 3 light L at 79; mode 2 draws no
// arrows.
TEST_F(LightingPanelTest, LitDirectionButton) {
    struct Case {
        std::uint8_t mode;
        std::uint8_t direction;
        const char* lit; // nullptr: no arrow
    };
    const Case cases[] = {
        {3, 1, "Direction-L-Enable.png 179 197"},
        {3, 2, "Direction-R-Enable.png 129 197"},
        {3, 3, "Direction-T-Enable.png 29 197"},
        {3, 4, "Direction-B-Enable.png 79 197"},
        {3, 0, nullptr},
        {3, 5, nullptr},
        {13, 2, "Direction-R-Enable.png 29 197"},
        {13, 1, "Direction-L-Enable.png 79 197"},
        {13, 3, "Direction-L-Enable.png 79 197"},
        {15, 4, "Direction-L-Enable.png 79 197"},
        {15, 9, nullptr},
        {16, 3, "Direction-T-Enable.png 29 197"},
        {16, 1, "Direction-B-Enable.png 79 197"},
        {16, 2, "Direction-B-Enable.png 79 197"},
        {16, 0, nullptr},
        {2, 2, nullptr},
    };
    for (const Case& c : cases) {
        Set(image::kLightingMode, c.mode);
        Set(image::kLightingDirection, c.direction);
        Paint();
        Calls expected;
        if (c.lit) {
            expected.push_back(std::string("image ") + c.lit);
        }
        Calls lit;
        // Keeps only enabled arrows; each case expects at most one.
        for (const std::string& call : Starting(canvas, "image Direction-")) {
            if (call.find("-Enable") != std::string::npos) {
                lit.push_back(call);
            }
        }
        EXPECT_EQ(lit, expected) << "mode " << int{c.mode} << " direction " << int{c.direction};
    }
}

// Hover covers x 28..248 and y 173..492 in 20-pixel rows, so row = (y - 173) / 20: y 213 gives row
// 2, y 492 row 15; one pixel past any edge gives kNone.
TEST_F(LightingPanelTest, EffectListEdges) {
    struct Case {
        int x, y;
        std::uint8_t row; // kNone: outside
    };
    for (const Case c :
         {Case{28, 173, 0}, Case{248, 492, 15}, Case{100, 493, kNone}, Case{100, 172, kNone},
          Case{27, 300, kNone}, Case{249, 300, kNone}, Case{100, 213, 2}}) {
        EffectListHover(c.x, c.y, window);
        EXPECT_EQ(window.hoverEffectRow, c.row) << c.x << "," << c.y;
    }

    // A click on the bottom edge only closes the list.
    Set(image::kLightingColourChoice, 8);
    // Set so the check below can show that a bottom-edge click leaves it unchanged.
    window.perKeyColourMode = true;
    Click(kHitEffectBox);
    window.hoverEffectRow = 4;
    // y 493 is just below the last row: the list closes and mode, choice, per-key mode and hover
    // row stay as they were.
    EffectListClick(100, 493, window, image);
    EXPECT_FALSE(window.effectListOpen);
    EXPECT_EQ(Get(image::kLightingMode), 2);
    EXPECT_EQ(Get(image::kLightingColourChoice), 8);
    EXPECT_TRUE(window.perKeyColourMode);
    EXPECT_EQ(window.hoverEffectRow, 4);

    // One pixel higher is the last row.
    Click(kHitEffectBox);
    // Row 15 offers mode 55, and the click also moves the hover row onto it.
    EffectListClick(100, 492, window, image);
    EXPECT_EQ(Get(image::kLightingMode), 55);
    EXPECT_EQ(window.hoverEffectRow, 15);
}

// The effect box opens the list only while the lighting section is expanded.
TEST_F(LightingPanelTest, OpenListHidesTrackbars) {
    window.lightingCollapsed = true;
    Click(kHitEffectBox);
    EXPECT_FALSE(window.effectListOpen);

    window.lightingCollapsed = false;
    Click(kHitEffectBox);
    EXPECT_TRUE(window.effectListOpen);

    // The section under the list keeps the trackbars hidden and draws no speed labels.
    Paint();
    // The speed trackbar may be hidden or never told; either way it is not shown.
    EXPECT_NE(sliders.Visible(kSpeedSliderId), true);
    EXPECT_EQ(sliders.Visible(kBrightnessSliderId), false);
    EXPECT_FALSE(Has(canvas, "label \"Швидкість\" 28 290 11 #FFFFFF"));

    canvas.calls.clear();
    window.hoverEffectRow = 2;
    PaintEffectList(canvas, window, sliders);
    EXPECT_EQ(sliders.Visible(kSpeedSliderId), false);
    EXPECT_EQ(sliders.Visible(kBrightnessSliderId), false);
    // Two calls per row, fill then label, for 16 rows: hovered row 2 (calls 4 and 5) is filled
    // #500000 at y 213 with its label one pixel lower, and row 3 at call 6 has the plain #3B3B3B
    // fill.
    EXPECT_EQ(canvas.calls.size(), 32u);
    EXPECT_EQ(canvas.calls[4], "fill 28 213 248 233 #500000");
    EXPECT_EQ(canvas.calls[5], "label \"Режим хвиля\" 31 214 15 #FFFFFF");
    EXPECT_EQ(canvas.calls[15], "label \"Режим крапкового підсвічування)\" 31 314 15 #FFFFFF");
    EXPECT_EQ(canvas.calls[6], "fill 28 233 248 253 #3B3B3B");
}

TEST_F(LightingPanelTest, CollapsedSectionDrawsItsHeaderOnly) {
    // A collapsed section draws only its background and title and hides both trackbars.
    window.lightingCollapsed = true;
    const Calls expected{"image itemBK.png 19 110", "label \"Підсвічування\" 22 110 15 #FFFFFF"};
    EXPECT_EQ(Paint(), expected);
    EXPECT_EQ(sliders.Visible(kSpeedSliderId), false);
    EXPECT_EQ(sliders.Visible(kBrightnessSliderId), false);
}

TEST_F(LightingPanelTest, KeymapAndDiyChoice) {
    // Mode 51 is per-key, so choosing it turns per-key colour mode on; the keymap choice turns it
    // off and lights its button at x 28, DIY turns it on again, and choosing mode 2 turns it off.
    Choose(51);
    EXPECT_TRUE(window.perKeyColourMode);
    Click(kHitKeymapChoice);
    EXPECT_FALSE(window.perKeyColourMode);
    Paint();
    EXPECT_TRUE(Has(canvas, "image Enable.png 28 199"));
    EXPECT_TRUE(Has(canvas, "image Disable.png 130 199"));
    Click(kHitDiyChoice);
    EXPECT_TRUE(window.perKeyColourMode);
    Choose(2);
    EXPECT_FALSE(window.perKeyColourMode);
    EXPECT_FALSE(Click(kHitGameOn)); // not a lighting code
}

} // namespace
} // namespace hx
