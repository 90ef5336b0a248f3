/*
 * Checks DescribeStop, which turns a focus stop into the role, name, value, checked, expanded and
 * range facts an assistive tool reads. Each test fills an image by hand through the lighting,
 * remap and colour setters, then compares the description of each region or key. The last argument
 * is the pending count: 3 makes Save's value and the pill's name "3 to send", and 0 leaves Save's
 * value empty.
 */
#include "model/AppState.h"
#include "model/PerKeyColours.h"
#include "model/RemapEntry.h"
#include "ui/frame/MainLayout.h"
#include "ui/main/MainAccessibleText.h"
#include "model/SettingRules.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

// F1's index in the key layout; key index 0 is Esc.
constexpr std::size_t kF1 = 1;

// One region of each kind, described from one image: names are the window's own texts.
TEST(MainAccessibleText, EachRegionKindHasItsRoleNameStateAndValue) {
    AppState state;
    MainWindowState window;
    // Collapsing the game section makes its header report not expanded, while the lighting header
    // stays expanded.
    window.gameCollapsed = true;
    DeviceImage& image = state.image;
    LightingByte(image, image::kLightingMode) = 3; // wave: arrows and the eighth cell
    LightingByte(image, image::kLightingBrightness) = 40;
    LightingByte(image, image::kLightingSpeed) = 7;
    LightingByte(image, image::kLightingDirection) = 2; // right
    // Game mode 1 checks the On radio. Win lock 0 checks the Off radio.
    image.at(image::kGameMode) = 1;
    image.at(image::kWinLock) = 0;
    // Response time 2 is said as "4 ms". Elsewhere value 1, the list's first row, is 2 ms.
    image.at(image::kResponseTime) = 2;
    image.at(image::kReportRate) = 3;
    // Record 1 named here is the macro F1 plays, so F1's value names it.
    state.macroLibrary.records[1].SetName(u"Macro_002");
    WriteRemapEntry(image, kF1, MacroEntry(1));
    // Esc's own default entry is said as its own function rather than as a remap.
    WriteRemapEntry(image, 0, DefaultRemapOf(0)); // Esc as it comes

    struct Case {
        FocusStop stop;
        AccessibleRole role;
        const char* name;
        const char* value;
        bool checked;
    };
    const Case cases[] = {
        {{FocusKind::kRegion, kHitBrightnessRow},
         AccessibleRole::kSlider,
         "Яскравість",
         "40",
         false},
        {{FocusKind::kRegion, kHitSpeedRow}, AccessibleRole::kSlider, "Швидкість", "7", false},
        {{FocusKind::kRegion, kHitRateRow},
         AccessibleRole::kSlider,
         "Частота опитування USB",
         "3",
         false},
        {{FocusKind::kRegion, kHitGameOn},
         AccessibleRole::kRadioButton,
         "Режим гри ввімк",
         "",
         true},
        {{FocusKind::kRegion, kHitGameOff},
         AccessibleRole::kRadioButton,
         "Режим гри вимк",
         "",
         false},
        {{FocusKind::kRegion, kHitWinLockOff},
         AccessibleRole::kRadioButton,
         "Режим WIN LOCK вимк",
         "",
         true},
        {{FocusKind::kRegion, kHitEffectBox},
         AccessibleRole::kComboBox,
         "Ефект підсвічування",
         "Режим хвиля",
         false},
        {{FocusKind::kRegion, kHitResponseBox},
         AccessibleRole::kComboBox,
         "Час відповіді кнопки",
         "4 ms",
         false},
        {{FocusKind::kRegion, kHitColourCell0 + 7},
         AccessibleRole::kRadioButton,
         "Колір 8",
         "усі кольори",
         true},
        {{FocusKind::kRegion, kHitDirection1 + 2},
         AccessibleRole::kRadioButton,
         "Напрямок праворуч",
         "",
         true},
        {{FocusKind::kRegion, kHitDirection1},
         AccessibleRole::kRadioButton,
         "Напрямок вгору",
         "",
         false},
        {{FocusKind::kRegion, kHitSave}, AccessibleRole::kButton, "Зберегти", "3 to send", false},
        {{FocusKind::kRegion, kHitPendingPill}, AccessibleRole::kButton, "3 to send", "", false},
        {{FocusKind::kKey, static_cast<int>(kF1)},
         AccessibleRole::kKey,
         "Key F1",
         "plays Macro_002",
         false},
        {{FocusKind::kKey, 0}, AccessibleRole::kKey, "Key Esc", "its own function", false},
    };
    for (const Case& c : cases) {
        // Every case gets pending count 3, which only Save's value and the pill's name use.
        const RegionDescription d = DescribeStop(c.stop, window, state, 3);
        EXPECT_EQ(d.role, c.role) << c.name;
        // The name is compared without a trace message because the name is itself the case's
        // label.
        EXPECT_EQ(d.name, c.name);
        EXPECT_EQ(d.value, c.value) << c.name;
        EXPECT_EQ(d.checked, c.checked) << c.name;
        // Only radio buttons are checkable, whether checked or not.
        EXPECT_EQ(d.checkable, c.role == AccessibleRole::kRadioButton) << c.name;
    }

    const RegionDescription brightness =
        DescribeStop({FocusKind::kRegion, kHitBrightnessRow}, window, state, 0);
    EXPECT_EQ(brightness.current, 40);
    // Brightness runs up to 50 and report rate up to 3.
    EXPECT_EQ(brightness.maximum, 50);
    EXPECT_EQ(DescribeStop({FocusKind::kRegion, kHitRateRow}, window, state, 0).maximum, 3);
    EXPECT_EQ(DescribeStop({FocusKind::kRegion, kHitSave}, window, state, 0).value, "")
        << "nothing pending, nothing said";

    const RegionDescription game =
        DescribeStop({FocusKind::kRegion, kHitGameHeader}, window, state, 0);
    EXPECT_EQ(game.role, AccessibleRole::kSectionHeader);
    EXPECT_EQ(game.name, "Режим гри");
    EXPECT_FALSE(game.expanded);
    EXPECT_TRUE(DescribeStop({FocusKind::kRegion, kHitLightingHeader}, window, state, 0).expanded);
}

TEST(MainAccessibleText, ColoursAreSaidAsTheCellsAndKeysShowThem) {
    AppState state;
    MainWindowState window;
    LightingByte(state.image, image::kLightingMode) = 2; // breathing: seven coloured cells
    // Colour choice 2 picks the second cell, so "Колір 2" is checked and the first cell is not.
    LightingByte(state.image, image::kLightingColourChoice) = 2;
    // The second cell's colour is said as hex, as the cell shows it.
    SetEffectColour(state.image, 1, 0x00FF80);
    const RegionDescription cell =
        DescribeStop({FocusKind::kRegion, kHitColourCell0 + 1}, window, state, 0);
    EXPECT_EQ(cell.name, "Колір 2");
    EXPECT_EQ(cell.value, "#00FF80");
    EXPECT_TRUE(cell.checked);
    EXPECT_FALSE(DescribeStop({FocusKind::kRegion, kHitColourCell0}, window, state, 0).checked);

    // Per-key colour mode: a key's value is its colour, not its assignment.
    LightingByte(state.image, image::kLightingMode) = 51;
    window.perKeyColourMode = true;
    // Only F1 gets a colour in mode 51's table. Esc's entry stays zero, which is said as unlit.
    SetPerKeyColour(state.image, 51, kF1, 0xFF0000);
    EXPECT_EQ(DescribeStop({FocusKind::kKey, static_cast<int>(kF1)}, window, state, 0).value,
              "#FF0000");
    EXPECT_EQ(DescribeStop({FocusKind::kKey, 0}, window, state, 0).value, "unlit");
    const RegionDescription diy =
        DescribeStop({FocusKind::kRegion, kHitDiyChoice}, window, state, 0);
    EXPECT_EQ(diy.name, "DIY");
    // The DIY choice is checked because the mode is 51.
    EXPECT_TRUE(diy.checked);
}

} // namespace
} // namespace hx
