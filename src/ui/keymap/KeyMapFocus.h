#pragma once

#include "ui/controls/HotRect.h"
#include "ui/keymap/KeyMapLayout.h"

#include <cstdint>
#include <vector>

namespace hx {

enum class KeyMapPage : int;

// Focus stops of the key-assignment dialog: its skinned buttons by button number (kButtonClose,
// the four tabs, the tick box, Reset, Cancel, Save), then the page's controls by these codes.
inline constexpr std::uint8_t kStopSingleKeyEdit = 20;
inline constexpr std::uint8_t kStopComboEdit = 21;
inline constexpr std::uint8_t kStopMacroList = 22;
inline constexpr std::uint8_t kStopFunctionTree = 23;
inline constexpr std::uint8_t kStopFirstRadio = 30;  // the advanced rows' radios, 30..33
inline constexpr std::uint8_t kStopFirstBrowse = 40; // and their browse buttons, 40..43

constexpr bool IsRadioStop(std::uint8_t stop) {
    return stop >= kStopFirstRadio && stop < kStopFirstRadio + kAdvancedRows;
}
constexpr bool IsBrowseStop(std::uint8_t stop) {
    return stop >= kStopFirstBrowse && stop < kStopFirstBrowse + kAdvancedRows;
}
constexpr bool IsTabStop(std::uint8_t stop) {
    return stop >= kButtonFirstTab && stop < kButtonFirstTab + 4;
}

// Every stop of `page` in reading order: the close button, the four tabs, the page's controls
// (the two edits; the macro list; the function tree; each advanced row's radio and browse
// button), the tick box, Reset, Cancel and Save. Tab walks it forwards, Shift+Tab backwards.
std::vector<std::uint8_t> KeyMapFocusOrder(KeyMapPage page);

// The stop `step` places after (or before) `from` in `order`, wrapping round; a stop the order
// does not hold starts from the first (forwards) or the last (backwards).
std::uint8_t StepKeyMapFocus(const std::vector<std::uint8_t>& order, std::uint8_t from, int step);

// Where the focus ring goes round a stop, in dialog pixels; empty (left > right) for none.
// Round the controls and the bottom buttons it stands just outside them; the tabs touch each
// other, so there it is drawn inside the tab.
HotRect KeyMapFocusRect(std::uint8_t stop);

} // namespace hx
