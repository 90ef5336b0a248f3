/*
 * Paints the pill that counts what Save will send and the list that spells it out. The pill draws
 * nothing when nothing is pending. The list draws its background image, then a title chosen by
 * whether there is anything to send, then the rows at a fixed step. A list longer than
 * kPendingListRows gives its last row to a count of the rest.
 */
#include "ui/sync/PendingPaint.h"

#include "common/Tr.h"
#include "ui/sync/ChangeLines.h"

namespace hx {
namespace {

constexpr int kPillLabelHeight = 13;
constexpr int kTitleHeight = 15;
constexpr int kRowLabelHeight = 13;
constexpr int kFirstRowY = 34;
// Row i sits at top + 34 + 19·i, so the sixteenth row starts at 319 and ends at 332, inside the
// area's 347-pixel height.
constexpr int kRowStep = 19;
constexpr int kTextX = 14;

} // namespace

std::string PendingPillText(std::size_t count, const Words& words) {
    return SayWith(words, HX_TR("%1 to send"), {std::to_string(count)});
}

void PaintPendingPill(Canvas& canvas, std::size_t count, const Words& words) {
    // Zero pending leaves the pill undrawn, so a "0 to send" label never shows.
    if (count == 0)
        return;
    DrawSkinnedButton(canvas, kPendingPill, false);
    canvas.DrawLabel(PendingPillText(count, words), kPendingPill.left + 22, kPendingPill.top + 5,
                     kPillLabelHeight, kLabelColour);
}

void PaintPendingList(Canvas& canvas, const std::vector<std::string>& lines, const Words& words) {
    const int x = kPendingListArea.left;
    const int y = kPendingListArea.top;
    canvas.DrawSkinImage("pending-list.png", x, y);
    canvas.DrawLabel(lines.empty() ? HX_TR("Nothing to send: the keyboard holds what is shown")
                                   : HX_TR("Save will send:"),
                     x + kTextX, y + 7, kTitleHeight, kLabelColour);
    // With 20 lines, 15 are drawn and the sixteenth row reads as 5 more. Exactly 16 lines are all
    // drawn, with no count row.
    const bool cut = lines.size() > kPendingListRows;
    const std::size_t shown = cut ? kPendingListRows - 1 : lines.size();
    for (std::size_t i = 0; i < shown; ++i)
        canvas.DrawLabel(lines[i], x + kTextX, y + kFirstRowY + static_cast<int>(i) * kRowStep,
                         kRowLabelHeight, kLabelColour);
    if (cut)
        canvas.DrawLabel(MoreChangesLine(lines.size() - shown, words), x + kTextX,
                         y + kFirstRowY + static_cast<int>(shown) * kRowStep, kRowLabelHeight,
                         kLabelColour);
}

} // namespace hx
