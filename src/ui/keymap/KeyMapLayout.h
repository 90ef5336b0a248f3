#pragma once

#include "common/Tr.h"
#include "common/Rect.h"
#include "ui/controls/Canvas.h"
#include "ui/controls/HotRect.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace hx {

// Geometry, images and texts of the key-assignment dialog. Coordinates are client pixels;
// hot-spot rectangles are inclusive on all four sides.

inline constexpr std::string_view kKeyMapBackground = "Custom_BK.png";

inline constexpr std::uint8_t kNoButton = 0xFF;
inline constexpr std::uint8_t kNoCell = 0xFF;

// The dialog's ten skinned buttons: state 0 normal, 1 hover (for the tick box 0 clear,
// 1 ticked). The pressed image is never drawn, so it is not kept.
using DialogButtonSpec = SkinnedButton;
inline constexpr std::size_t kDialogButtonCount = 10;
inline constexpr std::array<DialogButtonSpec, kDialogButtonCount> kDialogButtons{{
    {{303, 2, 318, 17}, "button-close-normal.png", "button-close-over.png"},
    {{0, 31, 81, 57}, "large_button.png", "large_button.png"},
    {{81, 31, 162, 57}, "large_button.png", "large_button.png"},
    {{162, 31, 243, 57}, "large_button.png", "large_button.png"},
    {{243, 31, 324, 57}, "large_button.png", "large_button.png"},
    {{0, 30, 325, 36}, "single_combine_option.png", "single_combine_option.png"},
    {{19, 251, 29, 260}, "Disable.png", "Enable.png"},
    {{156, 246, 197, 268}, "button-cancel-normal.png", "button-cancel-over.png"},
    {{210, 246, 251, 268}, "button-cancel-normal.png", "button-cancel-over.png"},
    {{264, 246, 305, 268}, "button-save-normal.png", "button-save-over.png"},
}};
inline constexpr std::uint8_t kButtonClose = 0;
inline constexpr std::uint8_t kButtonFirstTab = 1; // tabs of pages 0..3 are buttons 1..4
inline constexpr std::uint8_t kButtonTabStrip = 5;
inline constexpr std::uint8_t kButtonTickBox = 6;
inline constexpr std::uint8_t kButtonReset = 7;
inline constexpr std::uint8_t kButtonCancel = 8;
inline constexpr std::uint8_t kButtonSave = 9;

// The tick box is easier to hit than it is drawn.
inline constexpr int kTickBoxMargin = 5;

// The first button under (x, y): the tick box with its margin first, then buttons 0..9 in
// order; kNoButton when none.
std::uint8_t KeyMapButtonHitTest(int x, int y);

// The controls' places.
inline constexpr Rect kSingleKeyEditPlace{20, 89, 280, 15};
inline constexpr Rect kComboEditPlace{20, 139, 280, 15};
inline constexpr Rect kMacroListPlace{20, 79, 280, 150};
// The tree starts under the current tab's marker.
inline constexpr Rect kFunctionTreePlace{10, 62, 295, 158};
// Behind the edits' and the list's white text.
inline constexpr Colour kControlBrush = 0x6D6D6D;

// The advanced page: four rows of four cells (radio, label, path field, browse button),
// numbered row * 4 + column.
inline constexpr std::size_t kAdvancedRows = 4;
inline constexpr int kAdvancedFirstTop = 68;
inline constexpr int kAdvancedRowStep = 30;
constexpr int AdvancedRowTop(std::size_t row) {
    return kAdvancedFirstTop + kAdvancedRowStep * static_cast<int>(row);
}
inline constexpr std::uint8_t kRadioColumn = 0;
inline constexpr std::uint8_t kBrowseColumn = 3;
constexpr std::uint8_t RadioCellOf(std::size_t row) {
    return static_cast<std::uint8_t>(row * 4 + kRadioColumn);
}
// The cell under (x, y), or kNoCell.
std::uint8_t AdvancedCellHitTest(int x, int y);

// Where the radio of a row is drawn and where its browse button sits.
inline constexpr int kRadioX = 15;
inline constexpr int kRadioDrop = 4; // below the row top
inline constexpr int kPathFieldX = 110;
inline constexpr int kBrowseX = 256;
inline constexpr int kPathTextX = 113;

// The marker under the current tab, on the tab bar's lower edge and pointing into the page, so
// that it stays clear of the tab's label.
inline constexpr std::array<int, 4> kTabMarkerX{35, 115, 200, 280};
inline constexpr int kTabMarkerY = 57;

// Texts, UTF-8.
inline constexpr std::string_view kCaptionPrefix = "Current Key:";
inline constexpr std::string_view kTickBoxLabel = HX_TR("Відключена кнопка");
// Names of the picture-only buttons, for assistive technology.
inline constexpr std::string_view kCloseButtonName = HX_TR("Закрити");
inline constexpr std::string_view kBrowseButtonName = HX_TR("Огляд");
inline constexpr std::string_view kNoSubItemMessage = HX_TR("Please select Sub item");
// Message boxes of the dialog carry the program's name.
inline constexpr std::string_view kKeyMapMessageCaption = "HXTR-720";

struct PlacedText {
    std::string_view text;
    int x, y;
};
// Tab labels, one or two lines per tab, each line centred in its band of the tab's face.
inline constexpr std::array<std::array<std::string_view, 2>, 4> kTabLabels{{
    {{HX_TR("Клавіша"), HX_TR("комбінації")}},
    {{HX_TR("Макрос"), {}}},
    {{HX_TR("Основна"), HX_TR("функція")}},
    {{HX_TR("Розширені"), HX_TR("функції")}},
}};
inline constexpr int kTabTextHeight = 10;
// The rows a tab's label takes: below the strip over the tabs, above the face's lower frame, two
// lines in two bands.
inline constexpr int kTabTextTop = 34;
inline constexpr int kTabTextRows = 21;
inline constexpr int kTabLineRows = 10;
constexpr Rect TabLineArea(std::size_t tab, std::size_t line, bool twoLines) {
    const DialogButtonSpec& face = kDialogButtons[kButtonFirstTab + tab];
    const int left = face.left + kCaptionInset;
    const int width = face.right - face.left + 1 - 2 * kCaptionInset;
    if (!twoLines)
        return {left, kTabTextTop, width, kTabTextRows};
    const int top = line == 0 ? kTabTextTop : kTabTextTop + kTabTextRows - kTabLineRows;
    return {left, top, width, kTabLineRows};
}
inline constexpr std::array<PlacedText, 2> kKeyPageLabels{
    {{HX_TR("Клавіша"), 20, 69}, {HX_TR("комбінації"), 20, 119}}};
// Reset, Cancel and Save, each centred on its button.
inline constexpr std::array<std::string_view, 3> kButtonTexts{HX_TR("Скинути"), HX_TR("Скасувати"),
                                                              HX_TR("Зберегти")};
inline constexpr int kTextHeight = 14;
inline constexpr int kButtonTextHeight = 11;
inline constexpr Colour kCurrentTabColour = 0xFFFFFF;
inline constexpr Colour kOtherTabColour = 0xC0C0C0;
inline constexpr Colour kKeyPageLabelColour = 0xC0C0C0;
// Under the edits: how the keyboard leaves capture, and what it does once it has.
inline constexpr std::array<PlacedText, 2> kCaptureHints{
    {{HX_TR("Esc двічі: клавіші керують вікном"), 20, 175}, {"", 20, 192}}};
// In place of the capture hints' second line while the single-key edit has taken a key without
// the modifier held with it.
inline constexpr PlacedText kOneKeyHint{HX_TR("Тут лише одна клавіша; Ctrl — у полі комбінації"),
                                        20, 192};
inline constexpr std::array<PlacedText, 2> kCommandHints{
    {{HX_TR("Enter: зберегти   Esc: скасувати   Tab: далі"), 20, 175},
     {HX_TR("Пробіл на полі: знову захоплювати клавіші"), 20, 192}}};
inline constexpr int kHintHeight = 12;
// Behind the tick box label when only the tick box is redrawn.
inline constexpr Colour kTickBoxEraseColour = 0x232323;

} // namespace hx
