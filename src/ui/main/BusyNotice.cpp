#include "ui/main/BusyNotice.h"

#include "ui/frame/MainLayout.h"
#include "ui/main/NotReadNotice.h"

#include <algorithm>
#include <iterator>

namespace hx {
namespace {

constexpr Colour kBusyFill = 0x1F4A7A;

// The help window's rows are views too: the controller refuses the one that would start the
// updater, which talks to the keyboard.
constexpr int kViews[] = {
    kHitNone,       kHitHelp,           kHitHide,       kHitClose,
    kHitLogo,       kHitLightingHeader, kHitGameHeader, kHitResponseHeader,
    kHitRateHeader, kHitPendingPill,    kHitHelpHome,   kHitHelpUpdate,
};
constexpr int kConversations[] = {kHitSave, kHitReset, kHitCancel};

template <std::size_t N> bool Lists(const int (&hits)[N], int hit) {
    return std::find(std::begin(hits), std::end(hits), hit) != std::end(hits);
}

} // namespace

ActionKind KindOfRegion(int hit) {
    if (Lists(kViews, hit))
        return ActionKind::kView;
    return Lists(kConversations, hit) ? ActionKind::kConversation : ActionKind::kEdit;
}

std::vector<std::string> BusyLines(const std::string& what, bool holdsSettings) {
    return {what, holdsSettings ? kBusyRefusedText : kBusyKeepsEditsText};
}

void PaintBusyNotice(Canvas& canvas, const std::string& what, bool holdsSettings) {
    if (!what.empty())
        PaintNoticeStrip(canvas, kBusyFill, BusyLines(what, holdsSettings));
}

} // namespace hx
