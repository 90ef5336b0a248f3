// The macro manager's window events: each runs its commands and says what the window redraws.
#include "ui/macro/MacroManagerController.h"

#include "ui/macro/MacroManagerLayout.h"

#include <algorithm>

namespace hx {
namespace {

// Lines asks for the list lines to be redrawn together with the given regions; called with no
// regions, only the lines are redrawn.
MacroManagerEffects Lines(std::vector<int> regions = {}) {
    return {.lines = true, .regions = std::move(regions)};
}

} // namespace

// Nothing has been drawn for the session yet, so the whole window is asked for as well as the
// lines.
MacroManagerEffects MacroManagerController::Open(const MacroLibrary& library) {
    StartSession(library);
    MacroManagerEffects effects = Lines();
    effects.wholeWindow = true;
    return effects;
}

// A window drag starts only when MacroPointerMoved reports the pointer still off every region and
// the left button is down; the regions to repaint come from the hover change.
MacroManagerEffects MacroManagerController::MouseMove(int x, int y, bool leftButtonDown) {
    const MacroMouseMove move = MacroPointerMoved(pointer_, x, y);
    MacroManagerEffects effects;
    effects.regions = move.repaint;
    effects.startMove = move.dragWindow && leftButtonDown;
    return effects;
}

MacroManagerEffects MacroManagerController::LeftButtonUp(int x, int y, AppState& state) {
    return RegionClicked(MacroRegionAt(x, y), state);
}

// The region is kept as lastRegion before its command runs. New and Delete redraw the record
// button and both check boxes as well as the lines. OK applies the session to state before ending.
// Cancel ends without running anything. A miss (kMacroRegionNone) changes nothing.
MacroManagerEffects MacroManagerController::RegionClicked(int region, AppState& state) {
    pointer_.lastRegion = region;
    switch (region) {
    case kMacroRegionRecord:
        RecordButton();
        return Lines({kMacroRegionRecord});
    case kMacroRegionDelayBox:
        ToggleDelayMode();
        return Lines({kMacroRegionDelayBox});
    case kMacroRegionRepeatBox:
        ToggleRepeat();
        return Lines({kMacroRegionRepeatBox});
    case kMacroRegionNew:
        NewMacro();
        return Lines({kMacroRegionRecord, kMacroRegionDelayBox, kMacroRegionRepeatBox});
    case kMacroRegionDelete:
        DeleteMacro();
        return Lines({kMacroRegionRecord, kMacroRegionDelayBox, kMacroRegionRepeatBox});
    case kMacroRegionOk:
        Ok(state);
        return {.end = DialogEnd::kOk};
    case kMacroRegionCancel:
        return {.end = DialogEnd::kCancel};
    default:
        return {};
    }
}

MacroManagerEffects MacroManagerController::MacroLineChosen(int line) {
    // A line taken out while an edit finishes leaves no selection for a moment; the user cannot
    // clear this list's selection, so that is no change.
    if (line < 0 || line == selectedMacro_)
        return {};
    // The check boxes are drawn from the delay and repeat flags, so a new selection redraws both.
    SelectMacro(line);
    return Lines({kMacroRegionDelayBox, kMacroRegionRepeatBox});
}

// A negative line is ignored. Choosing an event line asks for no redraw.
MacroManagerEffects MacroManagerController::EventLineChosen(int line) {
    if (line >= 0)
        SelectEventLine(line);
    return {};
}

MacroManagerEffects MacroManagerController::RepeatEdited(std::u16string_view text) {
    SetRepeatText(text);
    return Lines();
}

MacroManagerEffects MacroManagerController::MenuChosen(int id) {
    RunMenuCommand(id);
    return Lines();
}

MacroManagerEffects
MacroManagerController::MacroLinesEdited(const std::vector<std::u16string>& shown) {
    // Copied: a rename changes the lines.
    const std::vector<std::u16string> lines = macroLines_;
    for (std::size_t i = 0; i < std::min(shown.size(), lines.size()); ++i) {
        if (shown[i] != lines[i])
            RenameMacro(static_cast<int>(i), shown[i]);
    }
    return Lines();
}

MacroManagerEffects MacroManagerController::HookReport(std::uint8_t vk, bool release) {
    // This is read before HookKey, which may stop recording; the two values are then compared.
    const bool wasRecording = recordingOn_;
    HookKey(vk, release);
    // A full macro ends recording: the button shows it at once.
    return recordingOn_ != wasRecording ? Lines({kMacroRegionRecord}) : Lines();
}

MacroManagerEffects MacroManagerController::EditStarted() {
    EditStart();
    return Lines();
}

MacroManagerEffects MacroManagerController::DelayEdited(int line, int value) {
    EditDelay(line, value);
    return Lines();
}

} // namespace hx
