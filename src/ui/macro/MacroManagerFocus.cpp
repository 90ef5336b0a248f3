/*
 * Builds keyboard focus for the macro manager: the tab order of its stops, stepping through that
 * order with wrap-round, the ring drawn round each stop and its accessible description. A stop is
 * either a skinned region number or one of the three control codes. The ring for a control comes
 * from the control's place in the layout, and the ring for a region comes from MacroRegionRect.
 * Descriptions read the controller's current selection, texts and flags through its getters.
 */
#include "ui/macro/MacroManagerFocus.h"

#include "common/Utf16.h"
#include "ui/macro/MacroManagerLayout.h"
#include "ui/macro/MacroTexts.h"

#include <algorithm>

namespace hx {
namespace {

// The gap in pixels between a stop's edge and its ring, on every side.
constexpr int kRingGap = 3;

HotRect Around(const HotRect& r) {
    return {r.left - kRingGap, r.top - kRingGap, r.right + kRingGap, r.bottom + kRingGap};
}

// Converts x, y, width, height to inclusive corners. The name list {20, 80, 113, 275} becomes {20,
// 80, 132, 354}, and Around then gives {17, 77, 135, 357}.
HotRect PlaceOf(const Rect& r) {
    return {r.x, r.y, r.x + r.width - 1, r.y + r.height - 1};
}

// Returns an empty string when no line is selected (-1) or the index is past the end.
std::string Line(const std::vector<std::u16string>& lines, int selected) {
    if (selected < 0 || selected >= static_cast<int>(lines.size()))
        return {};
    return Utf16ToUtf8(lines[static_cast<std::size_t>(selected)]);
}

// Each label part loses its trailing spaces and empty parts are skipped, so the joined name has
// single spaces between the parts.
std::string DelayBoxName() {
    std::string name;
    for (std::string_view part : kDelayBoxLabel) {
        std::string text(part);
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        if (!text.empty())
            name += (name.empty() ? "" : " ") + text;
    }
    return name;
}

} // namespace

std::vector<int> MacroFocusOrder(bool repeatEnabled) {
    std::vector<int> order{kMacroStopMacroList, kMacroStopEventList, kMacroRegionRecord,
                           kMacroRegionDelayBox, kMacroRegionRepeatBox};
    if (repeatEnabled)
        order.push_back(kMacroStopRepeatEdit);
    order.insert(order.end(),
                 {kMacroRegionNew, kMacroRegionDelete, kMacroRegionOk, kMacroRegionCancel});
    return order;
}

int StepMacroFocus(const std::vector<int>& order, int from, int step) {
    const auto at = std::find(order.begin(), order.end(), from);
    if (at == order.end())
        return step >= 0 ? order.front() : order.back();
    const auto n = static_cast<long>(order.size());
    // The outer "+ n, % n" keeps a backwards step non-negative. With 9 stops at index 0 and step
    // -1, (-1 % 9 + 9) % 9 = 8, the last stop.
    const long i = ((at - order.begin() + step) % n + n) % n;
    return order[static_cast<std::size_t>(i)];
}

HotRect MacroFocusRect(int stop) {
    switch (stop) {
    case kMacroStopMacroList:
        return Around(PlaceOf(kMacroNameListPlace));
    case kMacroStopEventList:
        return Around(PlaceOf(kMacroEventListPlace));
    case kMacroStopRepeatEdit:
        return Around(PlaceOf(kMacroRepeatEditPlace));
    default:
        break;
    }
    const HotRect r = MacroRegionRect(stop);
    // An unknown stop gets the empty {1, 1, 0, 0}, which is returned as it is. Growing it would
    // give {-2, -2, 3, 3}, a real ring.
    return r.left > r.right ? r : Around(r);
}

StopDescription DescribeMacroStop(int stop, const MacroManagerController& manager) {
    StopDescription d;
    switch (stop) {
    case kMacroStopMacroList:
        d.role = AccessibleRole::kList;
        d.name = kMacroListHeading;
        d.value = Line(manager.MacroLines(), manager.SelectedMacro());
        break;
    case kMacroStopEventList:
        d.role = AccessibleRole::kList;
        d.name = kEventListHeading;
        d.value = Line(manager.EventLines(), manager.SelectedEventLine());
        break;
    case kMacroStopRepeatEdit:
        d.role = AccessibleRole::kEdit;
        d.name = kRepeatLabel;
        d.value = Utf16ToUtf8(manager.RepeatText());
        break;
    case kMacroRegionRecord:
        // The record stop keeps the default role. Its value carries the stop hint only while
        // recording.
        d.name = manager.RecordingOn() ? kStopRecordingText : kStartRecordingText;
        if (manager.RecordingOn())
            d.value = kRecordStopHint;
        break;
    case kMacroRegionDelayBox:
        d.role = AccessibleRole::kCheckBox;
        d.name = DelayBoxName();
        d.checkable = true;
        d.checked = manager.DelayMode();
        break;
    case kMacroRegionRepeatBox:
        d.role = AccessibleRole::kCheckBox;
        d.name = kRepeatLabel;
        d.checkable = true;
        d.checked = manager.RepeatEnabled();
        break;
    case kMacroRegionNew:
        d.name = kNewText;
        break;
    case kMacroRegionDelete:
        d.name = kDeleteText;
        break;
    case kMacroRegionOk:
        d.name = kOkText;
        break;
    case kMacroRegionCancel:
        d.name = kCancelText;
        break;
    default:
        break;
    }
    return d;
}

} // namespace hx
