// The recorder: hooked key strokes appended to the selected macro with their delays.
#include "ui/macro/MacroManagerController.h"

#include "model/KeyCatalogue.h"
#include "ui/macro/MacroTexts.h"

#include <algorithm>
#include <chrono>

namespace hx {

void MacroManagerController::HookKey(std::uint8_t vk, bool release) {
    if (insertKeyMode_)
        InsertKeyFromHook(vk, release);
    else if (hookInstalled_ && recordingOn_)
        RecordKey(vk, release);
    StoreWorkingMacro();
}

void MacroManagerController::RecordKey(std::uint8_t vk, bool release) {
    // A key the keyboard has no code for cannot be played; its 0 would also end the list.
    if (DeviceCodeOf(vk) == 0)
        return;
    if (EscapeEndsRecording(vk, release))
        return;
    const std::u16string line = KeyLine(vk, release);
    const std::uint16_t delay = MeasureDelay(release, line);
    // Held-key auto-repeat arrives as the same press again.
    if (line == lastEventText_)
        return;
    if (release) {
        // Releases are not refused at the press limit, but they must still fit in the list.
        if (!InsertMacroToList(vk, delay, true)) {
            StopRecordingFull();
            return;
        }
        std::erase(recordHeld_, vk);
        return;
    }
    if (appendPos_ >= eventlist::kLastPressPosition) {
        StopRecordingFull();
        return;
    }
    if (InsertMacroToList(vk, delay, false) &&
        std::ranges::find(recordHeld_, vk) == recordHeld_.end())
        recordHeld_.push_back(vk);
}

bool MacroManagerController::EscapeEndsRecording(std::uint8_t vk, bool release) {
    if (vk != kRecordStopKey) {
        escapeStage_ = EscapeStage::kNone;
        return false;
    }
    if (release) {
        if (escapeStage_ == EscapeStage::kPressed)
            escapeStage_ = EscapeStage::kStroked;
        return false;
    }
    if (escapeStage_ == EscapeStage::kNone) {
        // The first Escape is recorded like any key; what came before it is kept aside in case
        // a second one follows.
        escapeStage_ = EscapeStage::kPressed;
        beforeEscape_ = {work_, appendPos_, recordHeld_};
        return false;
    }
    if (escapeStage_ == EscapeStage::kPressed)
        return false; // a held Escape repeating, not a second stroke
    // The second stroke in a row: both are taken back and recording stops, so the keys typed
    // to stop it are never part of the macro.
    escapeStage_ = EscapeStage::kNone;
    work_ = beforeEscape_.work;
    appendPos_ = beforeEscape_.appendPos;
    recordHeld_ = beforeEscape_.held;
    RefreshEventLines();
    lastEventText_ = eventLines_.empty() ? std::u16string() : eventLines_.back();
    selectedEvent_ = static_cast<int>(eventLines_.size()) - 1;
    StopRecording();
    return true;
}

void MacroManagerController::StopRecording() {
    // Each still-held key is let go at once, as far as the list has room: a macro that ends with
    // a key down leaves that key held on the computer it plays on.
    if (!recordHeld_.empty()) {
        for (const std::uint8_t vk : recordHeld_) {
            if (!InsertMacroToList(vk, eventlist::kNoDelay, true))
                break;
        }
        recordHeld_.clear();
        StoreWorkingMacro();
    }
    recordingOn_ = false;
    RemoveHook();
}

void MacroManagerController::StopRecordingFull() {
    StopRecording();
    ui_.ShowMessage(std::string(kMacroFullText), std::string(kMacroCaption), MessageButtons::kOk);
}

std::uint16_t MacroManagerController::MeasureDelay(bool release, const std::u16string& line) {
    Clock::Duration interval{};
    if (release || (!eventLines_.empty() && line != lastEventText_)) {
        const Clock::Duration now = clock_.Now();
        interval = now - lastTime_;
        lastTime_ = now;
    } else if (eventLines_.empty()) {
        lastTime_ = clock_.Now();
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(interval).count();
    // Under 1 ms would be a delay of 0, which the lists cannot show: it is stored as 1.
    return ClampDelay(static_cast<std::uint64_t>(std::max<decltype(ms)>(ms, 0)));
}

bool MacroManagerController::InsertMacroToList(std::uint8_t vk, std::uint16_t delay, bool release) {
    // The first event of a recording, and every event outside delay mode, has no delay.
    const bool first = eventLines_.empty();
    const MacroEvent event{release, !delayMode_ || first ? eventlist::kNoDelay : delay, vk};
    if (WriteEventAt(work_, appendPos_, event, DeviceCodeOf(vk)) == 0)
        return false;
    RefreshEventLines();
    lastEventText_ = eventLines_.back();
    selectedEvent_ = static_cast<int>(eventLines_.size()) - 1;
    return true;
}

} // namespace hx
