/*
 * Hit-tests client points against the key-assignment dialog's fixed geometry. One function maps a
 * point to a dialog button index. The other maps it to an advanced-page cell numbered row * 4 +
 * column.
 */
#include "ui/keymap/KeyMapLayout.h"

namespace hx {
namespace {

// Column spans of the advanced cells, and their vertical extent from the row top.
struct CellSpan {
    int left, right, top, bottom;
};
constexpr std::array<CellSpan, 4> kCellSpans{{
    {15, 25, 4, 13},   // radio
    {30, 72, 1, 16},   // label
    {83, 243, 0, 15},  // path field
    {256, 302, 0, 15}, // browse button
}};

} // namespace

std::uint8_t KeyMapButtonHitTest(int x, int y) {
    const DialogButtonSpec& tick = kDialogButtons[kButtonTickBox];
    if (HotRect{tick.left - kTickBoxMargin, tick.top - kTickBoxMargin, tick.right + kTickBoxMargin,
                tick.bottom + kTickBoxMargin}
            .Contains(x, y))
        return kButtonTickBox;
    // Buttons overlap, so order decides. The tab strip {0,30,325,36} covers the tabs' tops, and
    // (40, 33) returns tab 1 because it is checked before strip 5.
    for (std::size_t i = 0; i < kDialogButtons.size(); ++i) {
        const DialogButtonSpec& b = kDialogButtons[i];
        if (b.Contains(x, y))
            return static_cast<std::uint8_t>(i);
    }
    return kNoButton;
}

std::uint8_t AdvancedCellHitTest(int x, int y) {
    for (std::size_t row = 0; row < kAdvancedRows; ++row) {
        const int top = AdvancedRowTop(row);
        for (std::size_t column = 0; column < kCellSpans.size(); ++column) {
            const CellSpan& c = kCellSpans[column];
            // (20, 105) lies in row 1 (top 98) within the radio span 102..111, giving cell 4. Gaps
            // between spans, such as x 26..29, fall through to kNoCell.
            if (HotRect{c.left, top + c.top, c.right, top + c.bottom}.Contains(x, y))
                return static_cast<std::uint8_t>(row * 4 + column);
        }
    }
    return kNoCell;
}

} // namespace hx
