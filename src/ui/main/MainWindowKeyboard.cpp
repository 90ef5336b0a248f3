// The main window's keyboard use: focus walk, clicks by key, arrows on trackbars, lists and keys.
#include "ui/main/MainWindowController.h"
#include "ui/main/NotReadNotice.h"
#include "ui/main/BusyNotice.h"

#include "model/EffectTable.h"
#include "ui/frame/MainLayout.h"
#include "ui/main/HelpWindow.h"
#include "ui/panel/EffectList.h"
#include "ui/panel/MainSliders.h"
#include "ui/panel/ResponseList.h"
#include "ui/sync/PendingPaint.h"

#include <algorithm>

namespace hx {
namespace {

// -1, 0 or 1 along the row or list for an arrow key; Up goes back in a list.
int ArrowStep(NavKey key) {
    // Any key other than Right or Down gives -1, Left and Up included.
    return key == NavKey::kRight || key == NavKey::kDown ? 1 : -1;
}

// Steps from the hovered row, else from the current choice, else from just before the first row
// (forward) or the first row (back), clamped to 0..rows-1. Example: no hover, no current, step 1
// gives -1+1 = 0; hover 0, step -1 clamps to 0.
std::uint8_t StepRow(std::uint8_t row, std::uint8_t current, int step, std::size_t rows) {
    const int from = row != kNone ? row : current != kNone ? current : (step > 0 ? -1 : 0);
    return static_cast<std::uint8_t>(std::clamp(from + step, 0, static_cast<int>(rows) - 1));
}

} // namespace

std::vector<FocusStop> MainWindowController::FocusStops() const {
    std::vector<FocusStop> order = FocusOrder(window_, EffectMode());
    // The pending pill stands left of Reset while something waits for Save.
    if (sync_.PendingCount() > 0) {
        // When Reset is not in the order, find yields end and the pill is appended last.
        const auto reset =
            std::find(order.begin(), order.end(), FocusStop{FocusKind::kRegion, kHitReset});
        order.insert(reset, FocusStop{FocusKind::kRegion, kHitPendingPill});
    }
    return order;
}

HotRect MainWindowController::FocusRingRect() const {
    // The pending pill's ring is built here from kPendingPill, grown by 3 on each side; every
    // other stop goes to FocusRect.
    if (window_.focus == FocusStop{FocusKind::kRegion, kHitPendingPill})
        return {kPendingPill.left - 3, kPendingPill.top - 3, kPendingPill.right + 3,
                kPendingPill.bottom + 3};
    return FocusRect(window_.focus, window_);
}

// Only region stops for the brightness, speed and report-rate rows map to a trackbar; key stops
// and other regions give 0, which callers test as false.
int MainWindowController::SliderOfStop(FocusStop stop) {
    if (stop.kind != FocusKind::kRegion)
        return 0;
    switch (stop.code) {
    case kHitBrightnessRow:
        return kBrightnessSliderId;
    case kHitSpeedRow:
        return kSpeedSliderId;
    case kHitRateRow:
        return kReportRateSliderId;
    default:
        return 0;
    }
}

void MainWindowController::StepSlider(int id, int step) {
    // Adds step to the stored setting and clamps to 0..SliderMaximum(id), so a step past an end
    // stores the end again; with a maximum of 4, 4+1 stores 4.
    const int position = std::clamp(SliderSetting(state_.image, id) + step, 0, SliderMaximum(id));
    StoreSliderPosition(state_.image, id, position);
}

MainWindowEffects MainWindowController::NavigationKey(NavKey key) {
    MainWindowEffects effects;
    // Every navigation key repaints and shows the focus ring, also when it is refused or swallowed
    // below.
    effects.repaint = true;
    window_.focusVisible = true;
    // Any key closes an open pending list; Escape and Enter do only that, while other keys go on
    // to their usual action.
    if (pendingListOpen_) {
        pendingListOpen_ = false;
        if (key == NavKey::kEscape || key == NavKey::kActivate)
            return effects;
    }
    // Admission is judged by what the key would do here: Tab passes as a view while busy, an arrow
    // on a trackbar is refused as an edit.
    if (!Admit(KindOfNavigation(key), effects))
        return effects;
    // An open drop-down takes the key first. ListKey answers false for Tab and Shift+Tab after
    // closing the list, so the focus still moves below.
    if ((window_.effectListOpen || window_.responseListOpen) && ListKey(key, effects)) {
        sync_.Record();
        return effects;
    }
    switch (key) {
    case NavKey::kNext:
    case NavKey::kPrevious:
        MoveFocus(StepFocus(FocusStops(), window_.focus, key == NavKey::kNext ? 1 : -1), effects);
        break;
    case NavKey::kActivate:
        Activate(effects);
        break;
    case NavKey::kOpenList:
        // kOpenList opens a drop-down only when a box has the focus; elsewhere it does nothing.
        if (window_.focus == FocusStop{FocusKind::kRegion, kHitEffectBox} ||
            window_.focus == FocusStop{FocusKind::kRegion, kHitResponseBox})
            Activate(effects);
        break;
    case NavKey::kEscape:
        // Escape closes the help and returns the focus to its Help region; with the help hidden it
        // does nothing here.
        if (window_.helpVisible) {
            window_.helpVisible = false;
            MoveFocus({FocusKind::kRegion, kHitHelp}, effects);
        }
        break;
    default:
        ArrowKey(key, effects);
        break;
    }
    // Each admitted key ends with sync_.Record, also when it changed nothing.
    sync_.Record();
    return effects;
}

// An open list takes the arrows, Enter and Escape; Tab closes it and moves on.
bool MainWindowController::ListKey(NavKey key, MainWindowEffects& effects) {
    const bool effectList = window_.effectListOpen;
    // A reference, so stepping writes the open list's hover row in place.
    std::uint8_t& hover = effectList ? window_.hoverEffectRow : window_.hoverResponseRow;
    // The response list's current row is the stored response time less one, so a stored 1 is row
    // 0.
    const std::uint8_t current =
        effectList ? EffectRowOf(state_.image)
                   : static_cast<std::uint8_t>(state_.image.at(image::kResponseTime) - 1);
    const std::size_t rows = effectList ? kEffects.size() : kResponseRows;
    switch (key) {
    case NavKey::kUp:
    case NavKey::kDown:
        hover = StepRow(hover, current, ArrowStep(key), rows);
        return true;
    case NavKey::kActivate:
    case NavKey::kOpenList:
        if (effectList)
            EffectListChoose(hover, window_, state_.image);
        else
            ResponseListChoose(hover, window_, state_.image);
        effects.valueChanged = true;
        effects.trackbars = true;
        return true;
    case NavKey::kEscape:
    case NavKey::kNext:
    case NavKey::kPrevious:
        // Escape, Tab and Shift+Tab close both lists; only Escape counts as handled, so Tab goes
        // on to move the focus.
        window_.effectListOpen = window_.responseListOpen = false;
        return key == NavKey::kEscape;
    // Any other key, Left and Right included, is swallowed while a list is open.
    default:
        return true;
    }
}

void MainWindowController::ArrowKey(NavKey key, MainWindowEffects& effects) {
    const FocusStop focus = window_.focus;
    const bool vertical = key == NavKey::kUp || key == NavKey::kDown;
    // Before a read, or while a conversation holds the settings, arrows on a region only walk the
    // focus.
    if (!EditsAllowed() && focus.kind == FocusKind::kRegion) {
        // Nothing to edit before a read: the arrows walk on.
        MoveFocus(StepFocus(FocusStops(), focus, ArrowStep(key)), effects);
    } else if (const int slider = SliderOfStop(focus)) {
        // Up and Right raise a trackbar, as they do on any slider.
        StepSlider(slider, key == NavKey::kRight || key == NavKey::kUp ? 1 : -1);
        effects.trackbars = true;
        effects.valueChanged = true;
    } else if (focus.kind == FocusKind::kKey) {
        // Left and Right move along a row of the picture, Up and Down across rows; at an edge
        // NeighbourKey gives kNone and the focus stays.
        const int dx = vertical ? 0 : ArrowStep(key);
        const int dy = vertical ? ArrowStep(key) : 0;
        const std::uint8_t next =
            NeighbourKey(static_cast<std::uint8_t>(focus.code), dx, dy, window_.perKeyColourMode);
        if (next != kNone)
            MoveFocus({FocusKind::kKey, next}, effects);
    } else if (vertical && focus.code == kHitEffectBox) {
        // A closed drop-down steps through its choices, as a combo box does.
        const std::uint8_t row = EffectRowOf(state_.image);
        // kNone as hover makes StepRow start from the current row: row 2 with Down chooses row 3,
        // and the last effect stays the last.
        EffectListChoose(StepRow(kNone, row, ArrowStep(key), kEffects.size()), window_,
                         state_.image);
        effects.trackbars = effects.valueChanged = true;
    } else if (vertical && focus.code == kHitResponseBox) {
        const std::uint8_t row =
            static_cast<std::uint8_t>(state_.image.at(image::kResponseTime) - 1);
        // A stored response time outside the rows counts as no current choice; a stored 0 is one
        // of these, since 0-1 cast to a byte is 255. Then both Up and Down pick row 0.
        ResponseListChoose(
            StepRow(kNone, row < kResponseRows ? row : kNone, ArrowStep(key), kResponseRows),
            window_, state_.image);
        effects.valueChanged = true;
    } else {
        // Any other focus, a button for example, walks the focus order with the arrows.
        MoveFocus(StepFocus(FocusStops(), focus, ArrowStep(key)), effects);
    }
}

void MainWindowController::Activate(MainWindowEffects& effects) {
    const FocusStop focus = window_.focus;
    // A keyboard not read takes no edits from the keys either; the notice says why.
    if (!state_.keyboardRead && (focus.kind == FocusKind::kKey || !WorksWithoutARead(focus.code)))
        return;
    effects.valueChanged = true;
    if (focus.kind == FocusKind::kKey) {
        window_.selectedKey = static_cast<std::uint8_t>(focus.code);
        KeyClick(window_.selectedKey, effects);
        return;
    }
    if (focus.code == kHitPendingPill) {
        // The pill opens the pending list only while something is pending.
        pendingListOpen_ = sync_.PendingCount() > 0;
        return;
    }
    if (focus.code == kHitHelpHome || focus.code == kHitHelpUpdate) {
        // A help link is clicked through HelpWindowClick one pixel inside its region, the same
        // path a mouse click takes; the focus then returns to Help.
        const HotRect r = RegionOf(focus.code, ComputePanelLayout(window_));
        HelpWindowClick(r.left + 1, r.top + 1, window_, state_, ui_, shell_);
        MoveFocus({FocusKind::kRegion, kHitHelp}, effects);
        return;
    }
    Dispatch(focus.code, effects);
    // The list opens on the current choice, so the arrows start from there.
    if (window_.effectListOpen)
        window_.hoverEffectRow = EffectRowOf(state_.image);
    if (window_.responseListOpen)
        window_.hoverResponseRow =
            static_cast<std::uint8_t>(state_.image.at(image::kResponseTime) - 1);
}

ActionKind MainWindowController::KindOfNavigation(NavKey key) const {
    const bool listOpen = window_.effectListOpen || window_.responseListOpen;
    const FocusStop focus = window_.focus;
    const bool box = focus == FocusStop{FocusKind::kRegion, kHitEffectBox} ||
                     focus == FocusStop{FocusKind::kRegion, kHitResponseBox};
    switch (key) {
    case NavKey::kNext:
    case NavKey::kPrevious:
    case NavKey::kEscape:
        return ActionKind::kView;
    case NavKey::kActivate:
    case NavKey::kOpenList:
        // With a list open, Enter and kOpenList choose a row, an edit whatever stop has the focus.
        if (listOpen)
            return ActionKind::kEdit; // chooses the row
        if (key == NavKey::kOpenList && !box)
            return ActionKind::kView;
        if (focus.kind == FocusKind::kKey)
            return ActionKind::kEdit;
        // Help's update link is a conversation only when StartsUpdater says a click there would
        // start one; otherwise it is a view.
        if (focus.code == kHitHelpUpdate) {
            const HotRect r = RegionOf(focus.code, ComputePanelLayout(window_));
            return StartsUpdater(r.left + 1, r.top + 1, state_) ? ActionKind::kConversation
                                                                : ActionKind::kView;
        }
        return KindOfRegion(focus.code);
    default:
        // Arrows move a trackbar or step a closed list's choice; elsewhere they only walk.
        if (listOpen || focus.kind == FocusKind::kKey)
            return ActionKind::kView;
        const bool vertical = key == NavKey::kUp || key == NavKey::kDown;
        // A trackbar stop, or Up and Down on a box, edits; every other arrow is a view.
        return SliderOfStop(focus) || (vertical && box) ? ActionKind::kEdit : ActionKind::kView;
    }
}

MainWindowEffects MainWindowController::FocusOn(FocusStop stop) {
    MainWindowEffects effects;
    // Focus set by assistive technology is not passed through Admit, and it acts on nothing.
    effects.repaint = true;
    MoveFocus(stop, effects);
    return effects;
}

MainWindowEffects MainWindowController::SetSliderPosition(int id, int position) {
    MainWindowEffects effects;
    // The position is clamped to 0..SliderMaximum(id), so a requested -5 stores 0.
    if (!Admit(ActionKind::kEdit, effects))
        return effects;
    StoreSliderPosition(state_.image, id, std::clamp(position, 0, SliderMaximum(id)));
    effects.trackbars = effects.repaint = effects.valueChanged = true;
    sync_.Record();
    return effects;
}

MainWindowEffects MainWindowController::ActivateRegion(int code) {
    MainWindowEffects effects;
    effects.repaint = true;
    if (!Admit(KindOfRegion(code), effects))
        return effects;
    // A region that needs a read is skipped before the read without any refusal; Record runs
    // either way.
    if (state_.keyboardRead || WorksWithoutARead(code))
        Dispatch(code, effects);
    sync_.Record();
    return effects;
}

void MainWindowController::MoveFocus(FocusStop to, MainWindowEffects& effects) {
    // focusMoved is set only on a real change, so focusing the stop already focused announces
    // nothing.
    effects.focusMoved = to != window_.focus;
    window_.focus = to;
    // A key with the focus lights up as the hovered key does.
    window_.selectedKey = to.kind == FocusKind::kKey ? static_cast<std::uint8_t>(to.code) : kNone;
}

} // namespace hx
