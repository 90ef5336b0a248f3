#include "ui/profile/ProfileDialogFocus.h"

#include "profile/ProfileTexts.h"

#include <algorithm>

namespace hx {
namespace {

constexpr int kRingGap = 3;
constexpr int kButtonImageHeight = 26;

HotRect Around(const HotRect& r, int gap) {
    return {r.left - gap, r.top - gap, r.right + gap, r.bottom + gap};
}

} // namespace

std::vector<int> ProfileFocusOrder() {
    return {StopOf(ProfileClick::kClose), kProfileStopList, StopOf(ProfileClick::kNew),
            StopOf(ProfileClick::kDelete)};
}

int StepProfileFocus(int from, int step) {
    const std::vector<int> order = ProfileFocusOrder();
    const auto at = std::find(order.begin(), order.end(), from);
    if (at == order.end())
        return step >= 0 ? order.front() : order.back();
    const auto n = static_cast<long>(order.size());
    const long i = ((at - order.begin() + step) % n + n) % n;
    return order[static_cast<std::size_t>(i)];
}

HotRect ProfileFocusRect(int stop) {
    if (stop == kProfileStopList) {
        const Rect& r = kProfileListPlace;
        // The list fills the dialog's width; its ring stands just inside the list's edges.
        return {r.x, r.y, r.x + r.width - 1, r.y + r.height - 1};
    }
    HotRect r = ProfileClickRect(static_cast<ProfileClick>(stop));
    if (r.left > r.right)
        return r;
    // The close button sits against the dialog's right edge.
    if (stop == StopOf(ProfileClick::kClose))
        return Around(r, 1);
    // New and Delete take clicks well below their pictures (26 pixels high from a pixel above
    // the hot spot): the ring goes round what is drawn.
    r.top -= 1;
    r.bottom = r.top + kButtonImageHeight - 1;
    return Around(r, kRingGap);
}

StopDescription DescribeProfileStop(int stop, const std::string& selected) {
    StopDescription d;
    switch (stop) {
    case kProfileStopList:
        d.role = AccessibleRole::kList;
        d.name = kProfileTitle;
        d.value = selected;
        break;
    case StopOf(ProfileClick::kClose):
        d.name = kProfileCloseName;
        break;
    case StopOf(ProfileClick::kNew):
        d.name = kProfileNewText;
        break;
    case StopOf(ProfileClick::kDelete):
        d.name = kProfileDeleteText;
        break;
    default:
        break;
    }
    return d;
}

} // namespace hx
