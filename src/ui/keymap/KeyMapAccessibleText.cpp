/*
 * Builds the StopDescription of a key-assignment focus stop from the texts the dialog draws and
 * the controller's state. DescribeKeyMapStop handles the close button, the tabs, the tick box and
 * the buttons from kButtonReset to kButtonSave, and passes every other stop to
 * DescribePageControl. That covers the edits, macro list, function tree, radio and browse stops; a
 * stop matching none keeps a default description.
 */
#include "ui/keymap/KeyMapAccessibleText.h"

#include "common/Utf16.h"
#include "model/FunctionCatalogue.h"
#include "model/ShortcutKinds.h"
#include "ui/keymap/KeyMapFocus.h"
#include "ui/keymap/KeyMapPaint.h"

namespace hx {
namespace {

// Key names carry a trailing space to separate them in the edits; a name read aloud has none.
std::string Trimmed(const std::u16string& text) {
    // With ComboText's "+ " joins, names "Ctrl " and "C " read "Ctrl + C " and are trimmed to
    // "Ctrl + C".
    std::string utf8 = Utf16ToUtf8(text);
    while (!utf8.empty() && utf8.back() == ' ')
        utf8.pop_back();
    return utf8;
}

// Joins a label's two drawn lines with a space; when the second line is empty the first stands
// alone.
std::string Lines(const std::array<std::string_view, 2>& lines) {
    std::string text(lines[0]);
    if (!lines[1].empty())
        text += " " + std::string(lines[1]);
    return text;
}

std::string RowLabel(std::size_t row) {
    return std::string(kShortcutKinds[row].labelTop) + " " +
           std::string(kShortcutKinds[row].labelBottom);
}

void DescribePageControl(StopDescription& d, std::uint8_t stop, const KeyMapController& dialog) {
    if (stop == kStopSingleKeyEdit || stop == kStopComboEdit) {
        const bool single = stop == kStopSingleKeyEdit;
        d.role = AccessibleRole::kEdit;
        d.name = kKeyPageLabels[single ? 0 : 1].text;
        d.value = Trimmed(single ? dialog.singleKeyText() : dialog.comboText());
    } else if (stop == kStopMacroList) {
        d.role = AccessibleRole::kList;
        d.name = Lines(kTabLabels[static_cast<std::size_t>(KeyMapPage::kMacro)]);
        const int line = dialog.macroSelection();
        if (line >= 0)
            d.value = Utf16ToUtf8(dialog.macroNames()[static_cast<std::size_t>(line)]);
    } else if (stop == kStopFunctionTree) {
        d.role = AccessibleRole::kTree;
        d.name = Lines(kTabLabels[static_cast<std::size_t>(KeyMapPage::kFunction)]);
        if (const auto item = dialog.treeSelection())
            d.value = Utf16ToUtf8(kFunctionTree[*item].text);
    } else if (IsRadioStop(stop)) {
        // Radio stops are numbered by row from kStopFirstRadio.
        const std::size_t row = stop - kStopFirstRadio;
        d.role = AccessibleRole::kRadioButton;
        d.name = RowLabel(row);
        d.checkable = true;
        // The advanced grid has four cells per row, so radio cell 9 belongs to row 2; either the
        // stored row or a clicked radio cell checks it.
        d.checked = dialog.shortcutRow() == row ||
                    (dialog.radioCell() != kNoCell && dialog.radioCell() / 4 == row);
        // Only the chosen row carries the shortcut path as its value.
        if (dialog.shortcutRow() == row)
            d.value = AdvancedPathText(dialog.result().chosenPath);
    } else if (IsBrowseStop(stop)) {
        d.name = std::string(kBrowseButtonName) + " " + RowLabel(stop - kStopFirstBrowse);
    }
}

} // namespace

StopDescription DescribeKeyMapStop(std::uint8_t stop, const KeyMapController& dialog) {
    StopDescription d;
    if (stop == kButtonClose) {
        d.name = kCloseButtonName;
    } else if (IsTabStop(stop)) {
        // Tab stops are numbered in page order from kButtonFirstTab, so the offset is the page
        // index.
        const std::size_t page = stop - kButtonFirstTab;
        d.role = AccessibleRole::kPageTab;
        d.name = Lines(kTabLabels[page]);
        d.checkable = true;
        d.checked = static_cast<std::size_t>(dialog.page()) == page;
    } else if (stop == kButtonTickBox) {
        d.role = AccessibleRole::kCheckBox;
        d.name = kTickBoxLabel;
        d.checkable = true;
        d.checked = dialog.disableTicked();
    } else if (stop >= kButtonReset && stop <= kButtonSave) {
        // kButtonTexts is indexed from the reset button onward.
        d.name = kButtonTexts[stop - kButtonReset];
    } else {
        DescribePageControl(d, stop, dialog);
    }
    return d;
}

} // namespace hx
