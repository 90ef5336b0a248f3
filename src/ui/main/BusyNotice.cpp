#include "ui/main/BusyNotice.h"

#include "ui/frame/MainLayout.h"
#include "ui/main/NotReadNotice.h"

#include <algorithm>
#include <iterator>

namespace hx {
namespace {

constexpr Colour kBusyFill = 0x1F4A7A;

// The help window's rows too: the controller refuses the one that would start the updater.
constexpr int kHitsWhileBusy[] = {
    kHitHelp,           kHitHide,       kHitClose,          kHitLogo,
    kHitLightingHeader, kHitGameHeader, kHitResponseHeader, kHitRateHeader,
    kHitPendingPill,    kHitHelpHome,   kHitHelpUpdate,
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
    if (!what.empty())
        PaintNoticeStrip(canvas, kBusyFill, BusyLines(what));
}

} // namespace hx
