/*
 * Builds the dialog's keyboard focus order for a page, steps through it with wrap-round, and finds
 * the rectangle the focus ring is drawn round for a stop. The controller keeps only the current
 * stop code and asks for the order again whenever it needs it, since the order depends on the
 * page. Ring rectangles come from the fixed layout places and button table, widened by a gap.
 */
#include "ui/keymap/KeyMapFocus.h"

#include "ui/keymap/KeyMapController.h"

#include <algorithm>

namespace hx {
namespace {

// The ring is three pixels wide and stands outside what it marks where there is room.
constexpr int kRingGap = 3;
// The close button sits two pixels below the dialog's top edge.
constexpr int kCloseRingGap = 2;
// The radio image is 11 pixels square, drawn kRadioDrop below the row top.
constexpr int kRadioSize = 11;
// The tick box ring takes its label in, as a click there ticks it too.
constexpr int kTickLabelRight = 134;

// Edges are inclusive, so a gap of 3 turns {10, 10, 20, 20} into {7, 7, 23, 23}.
HotRect Around(const HotRect& r, int gap) {
    return {r.left - gap, r.top - gap, r.right + gap, r.bottom + gap};
}

// Rect holds an origin and a size, hence the minus one: x 10 with width 5 gives right 14.
HotRect Around(const Rect& r, int gap) {
    return Around(HotRect{r.x, r.y, r.x + r.width - 1, r.y + r.height - 1}, gap);
}

} // namespace

std::vector<std::uint8_t> KeyMapFocusOrder(KeyMapPage page) {
    std::vector<std::uint8_t> order{kButtonClose};
    for (std::uint8_t tab = 0; tab < 4; ++tab)
        order.push_back(static_cast<std::uint8_t>(kButtonFirstTab + tab));
    switch (page) {
    case KeyMapPage::kKeys:
        order.insert(order.end(), {kStopSingleKeyEdit, kStopComboEdit});
        break;
    case KeyMapPage::kMacro:
        order.push_back(kStopMacroList);
        break;
    case KeyMapPage::kFunction:
        order.push_back(kStopFunctionTree);
        break;
    case KeyMapPage::kAdvanced:
        for (std::uint8_t row = 0; row < kAdvancedRows; ++row)
            order.insert(order.end(), {static_cast<std::uint8_t>(kStopFirstRadio + row),
                                       static_cast<std::uint8_t>(kStopFirstBrowse + row)});
        break;
    }
    order.insert(order.end(), {kButtonTickBox, kButtonReset, kButtonCancel, kButtonSave});
    return order;
}

std::uint8_t StepKeyMapFocus(const std::vector<std::uint8_t>& order, std::uint8_t from, int step) {
    if (order.empty())
        return kNoButton;
    // A stop that is not in the order, such as kNoButton, starts from an end instead.
    const auto at = std::find(order.begin(), order.end(), from);
    if (at == order.end())
        return step >= 0 ? order.front() : order.back();
    const auto n = static_cast<long>(order.size());
    // Adding n before the second modulo keeps the index non-negative, since % can be negative
    // here: with 9 stops, index 0 stepped by -1 gives ((-1 % 9) + 9) % 9 = 8, the last stop.
    const long i = ((at - order.begin() + step) % n + n) % n;
    return order[static_cast<std::size_t>(i)];
}

HotRect KeyMapFocusRect(std::uint8_t stop) {
    switch (stop) {
    case kStopSingleKeyEdit:
        return Around(kSingleKeyEditPlace, kRingGap);
    case kStopComboEdit:
        return Around(kComboEditPlace, kRingGap);
    case kStopMacroList:
        return Around(kMacroListPlace, kRingGap);
    case kStopFunctionTree:
        return Around(kFunctionTreePlace, kRingGap);
    case kButtonClose:
        return Around(kDialogButtons[kButtonClose], kCloseRingGap);
    case kButtonTickBox: {
        const HotRect& box = kDialogButtons[kButtonTickBox];
        // The box is widened two pixels up and down and runs right to the label's end.
        return Around(HotRect{box.left, box.top - 2, kTickLabelRight, box.bottom + 2}, kRingGap);
    }
    default:
        break;
    }
    // Tabs get their own rectangle with no gap, so the ring sits inside the tab.
    if (IsTabStop(stop))
        return kDialogButtons[stop];
    if (stop == kButtonReset || stop == kButtonCancel || stop == kButtonSave)
        return Around(kDialogButtons[stop], kRingGap);
    if (IsRadioStop(stop)) {
        const int top = AdvancedRowTop(stop - kStopFirstRadio) + kRadioDrop;
        return Around(HotRect{kRadioX, top, kRadioX + kRadioSize - 1, top + kRadioSize - 1},
                      kRingGap);
    }
    if (IsBrowseStop(stop)) {
        const int top = AdvancedRowTop(stop - kStopFirstBrowse);
        return Around(HotRect{kBrowseX, top, 302, top + 15}, kRingGap - 1);
    }
    // A left edge past the right edge marks an empty ring for codes that are not stops.
    return {1, 1, 0, 0};
}

} // namespace hx
