/*
 * Builds and paints the strip shown while the keyboard read holds an error. Reason cuts that error
 * down to a one-line reason. NotReadLines puts the reason into the title and adds what the panel
 * is showing and how to retry. PaintNoticeStrip fills the strip and stacks the lines, and
 * PaintNotReadNotice uses it only after a failed read. WorksWithoutARead lists the hit codes still
 * allowed in that state.
 */
#include "ui/main/NotReadNotice.h"

#include "config/Drift.h"
#include "ui/frame/MainLayout.h"

#include <algorithm>
#include <iterator>

namespace hx {
namespace {

constexpr Colour kNoticeFill = 0x7A1F1F;
constexpr int kTitleHeight = 15;
constexpr int kLineHeight = 13;
constexpr int kTextX = 12;
constexpr int kFirstLineY = 6;
constexpr int kTitleStep = 22;
constexpr int kLineStep = 17;
// The strip is one line of text wide; a longer reason is cut with an ellipsis.
constexpr std::size_t kLongestReason = 80;

std::string Reason(const AppState& state) {
    if (state.keyboardRead)
        return {};
    std::string reason = state.keyboardRead.error().message;
    // Before the first read the title says it all.
    if (reason == kNotReadYet)
        return {};
    // A 100-character message keeps its first 77 characters and gains "...", for exactly 80.
    if (reason.size() > kLongestReason)
        reason = reason.substr(0, kLongestReason - 3) + "...";
    return reason;
}

constexpr int kHitsWithoutARead[] = {
    kHitHelp, kHitHide,           kHitClose,      kHitLogo,           kHitReset,      kHitCancel,
    kHitSave, kHitLightingHeader, kHitGameHeader, kHitResponseHeader, kHitRateHeader,
};

} // namespace

bool WorksWithoutARead(int hit) {
    // This is a linear search over the eleven listed codes, so any code not listed gives false.
    return std::find(std::begin(kHitsWithoutARead), std::end(kHitsWithoutARead), hit) !=
           std::end(kHitsWithoutARead);
}

std::vector<std::string> NotReadLines(const AppState& state, const Words& words) {
    const std::string reason = Reason(state);
    return {reason.empty() ? Say(words, kNotReadTitle)
                           : SayWith(words, kNotReadTitleWithReason, {reason}),
            NeverSynchronised(state.imageSnapshot) ? kShowingNothingKnown : kShowingLastSaved,
            kClickToRetry};
}

void PaintNoticeStrip(Canvas& canvas, Colour fill, const std::vector<std::string>& lines) {
    const HotRect& r = kNotReadNotice;
    // HotRect edges are inclusive while FillCell's right and bottom are exclusive, hence the +1:
    // 307..990 fills 684 pixels wide.
    canvas.FillCell(r.left, r.top, r.right + 1, r.bottom + 1, fill);
    int y = r.top + kFirstLineY;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        canvas.DrawLabel(lines[i], r.left + kTextX, y, i == 0 ? kTitleHeight : kLineHeight,
                         kLabelColour);
        y += i == 0 ? kTitleStep : kLineStep;
    }
}

void PaintNotReadNotice(Canvas& canvas, const AppState& state, const Words& words) {
    if (!state.keyboardRead)
        PaintNoticeStrip(canvas, kNoticeFill, NotReadLines(state, words));
}

} // namespace hx
