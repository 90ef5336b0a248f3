#include "ui/main/BusyNotice.h"

#include "ui/frame/MainLayout.h"
#include "ui/main/NotReadNotice.h"

#include <algorithm>
#include <iterator>

namespace hx {
namespace {

constexpr Colour kBusyFill = 0x1F4A7A;
constexpr int kTitleHeight = 15;
constexpr int kLineHeight = 13;
constexpr int kTextX = 12;
constexpr int kFirstLineY = 6;
constexpr int kTitleStep = 22;

constexpr int kHitsWhileBusy[] = {
    kHitHelp,       kHitHide,           kHitClose,      kHitLogo,        kHitLightingHeader,
    kHitGameHeader, kHitResponseHeader, kHitRateHeader, kHitPendingPill,
};

} // namespace

std::vector<std::string> BusyLines(const std::string& what) {
    return {what, kBusyRefusedText};
}

bool WorksWhileBusy(int hit) {
    return std::find(std::begin(kHitsWhileBusy), std::end(kHitsWhileBusy), hit) !=
           std::end(kHitsWhileBusy);
}

void PaintBusyNotice(Canvas& canvas, const std::string& what) {
    if (what.empty())
        return;
    const HotRect& r = kNotReadNotice;
    canvas.FillCell(r.left, r.top, r.right + 1, r.bottom + 1, kBusyFill);
    const std::vector<std::string> lines = BusyLines(what);
    int y = r.top + kFirstLineY;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        canvas.DrawLabel(lines[i], r.left + kTextX, y, i == 0 ? kTitleHeight : kLineHeight,
                         kLabelColour);
        y += kTitleStep;
    }
}

} // namespace hx
