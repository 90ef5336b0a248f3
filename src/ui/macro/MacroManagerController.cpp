/*
 * Runs the macro-manager dialog on a private copy of the macro library and hands it back on OK.
 * StartSession copies and compacts the library so named records come first; macroLines_ holds
 * their names, and lineOrigins_ holds each line's index in the library as opened, or -1 for new
 * macros. Selecting a macro copies its events into work_ and rebuilds the event lines, and
 * StoreWorkingMacro writes edits back. Ok stores the copy and remaps macro numbers by comparing
 * openedWith_ with lineOrigins_. Recording and key insertion share one keyboard hook, tracked in
 * hookInstalled_.
 */
#include "ui/macro/MacroManagerController.h"

#include "ui/macro/MacroTexts.h"

#include <algorithm>

namespace hx {
namespace {

constexpr std::size_t kRepeatDigits = 3;

// For an unsigned value std::to_string gives only ASCII digits, so widening each char is enough:
// 25 becomes u"25".
std::u16string DecimalText(unsigned value) {
    std::u16string text;
    for (char c : std::to_string(value))
        text += static_cast<char16_t>(c);
    return text;
}

} // namespace

MacroManagerController::MacroManagerController(UiServices& ui, MacroHookControl& hook,
                                               const Clock& clock)
    : ui_(ui), hook_(hook), clock_(clock) {}

void MacroManagerController::StartSession(const MacroLibrary& library) {
    editLibrary_ = library;
    CompactMacroLibrary(editLibrary_);
    lastEventText_.clear();
    hookInstalled_ = delayMode_ = repeatEnabled_ = recordingOn_ = insertKeyMode_ = false;
    insertLine_ = 0;
    macroLines_.clear();
    lineOrigins_.clear();
    recordHeld_.clear();
    insertHeld_.clear();
    selectedMacro_ = -1;
    eventLines_.clear();
    lineRefs_.clear();
    selectedEvent_ = -1;
    work_.Clear();
    appendPos_ = 0;
    repeatText_.clear();
    // Compacting gave the named records their line numbers; keys know them by the old ones.
    for (std::size_t i = 0; i < library.records.size(); ++i) {
        if (library[i].HasName())
            lineOrigins_.push_back(static_cast<int>(i));
    }
    for (const MacroRecord& record : editLibrary_.records) {
        if (record.HasName())
            macroLines_.push_back(record.Name());
    }
    openedWith_ = lineOrigins_;
    if (macroLines_.empty())
        return;
    // The first macro shows its repeat count as it is: 0 stays 0, unlike a later selection.
    const std::uint16_t firstRepeat = editLibrary_[0].RepeatCount();
    SelectMacro(0);
    if (firstRepeat == 0)
        SetRepeatTextByProgram(DecimalText(firstRepeat));
}

void MacroManagerController::Close() {
    RemoveHook();
}

void MacroManagerController::Ok(AppState& state) {
    RemoveHook();
    if (repeatEnabled_ && selectedMacro_ >= 0)
        editLibrary_[static_cast<std::size_t>(selectedMacro_)].SetRepeatCount(RepeatNumber());
    state.macroLibrary = editLibrary_;
    FollowMacroNumbers(state, Renumbering());
}

MacroRenumbering MacroManagerController::Renumbering() const {
    MacroRenumbering renumbering = UnchangedMacroNumbers();
    for (const int origin : openedWith_) {
        if (static_cast<std::size_t>(origin) >= renumbering.size())
            continue;
        const auto line = std::ranges::find(lineOrigins_, origin);
        renumbering[static_cast<std::size_t>(origin)] =
            line == lineOrigins_.end() ? kMacroDeleted
                                       : static_cast<int>(line - lineOrigins_.begin());
    }
    return renumbering;
}

void MacroManagerController::SelectMacro(int line) {
    if (line < 0 || static_cast<std::size_t>(line) >= macroLines_.size())
        return;
    // A pending key insertion belongs to the macro that was shown.
    if (insertKeyMode_)
        EndInsertKeyMode();
    selectedMacro_ = line;
    // Keys held now were pressed in the macro shown before.
    recordHeld_.clear();
    eventLines_.clear();
    selectedEvent_ = -1;
    const MacroRecord& record = editLibrary_[static_cast<std::size_t>(line)];
    delayMode_ = record.HasDelays();
    unsigned repeat = record.RepeatCount();
    // 0 is shown as 1 with repeating off; only a count above 1 switches it on.
    repeatEnabled_ = repeat > 1;
    if (repeat == 0)
        repeat = 1;
    SetRepeatTextByProgram(DecimalText(repeat));
    LoadMacroEvents(line);
}

void MacroManagerController::NewMacro() {
    if (macroLines_.size() >= macrolib::kMaxMacros)
        return;
    const std::u16string name = NextMacroName(macroLines_);
    // Named records stay contiguous from index 0, so the record at the name count is the first
    // unused one.
    const std::size_t i = macroLines_.size();
    macroLines_.push_back(name);
    lineOrigins_.push_back(-1);
    selectedMacro_ = static_cast<int>(i);
    editLibrary_[i] = MacroRecord{};
    editLibrary_[i].SetName(name);
    eventLines_.clear();
    lineRefs_.clear();
    selectedEvent_ = -1;
    work_.Clear();
    appendPos_ = 0;
    recordingOn_ = false;
    delayMode_ = false;
    SetRepeatTextByProgram(u"1");
    RemoveHook();
    repeatEnabled_ = false;
}

void MacroManagerController::DeleteMacro() {
    if (ui_.ShowMessage(std::string(kConfirmDeleteText), std::string(kMacroCaption),
                        MessageButtons::kOkCancel) != MessageAnswer::kOk)
        return;
    if (selectedMacro_ < 0) {
        ui_.ShowMessage(std::string(kSelectToDeleteMacroText), std::string(kMacroCaption),
                        MessageButtons::kOk);
        return;
    }
    const auto i = static_cast<std::size_t>(selectedMacro_);
    macroLines_.erase(macroLines_.begin() + selectedMacro_);
    lineOrigins_.erase(lineOrigins_.begin() + selectedMacro_);
    eventLines_.clear();
    lineRefs_.clear();
    selectedEvent_ = -1;
    // The macros behind move down one place, so their numbers (and device slots) go down too.
    auto& records = editLibrary_.records;
    // Shifting every later record down one place and blanking the last keeps the named records
    // contiguous. Afterwards the macro now at the same place is selected, or the new last one.
    std::copy(records.begin() + static_cast<std::ptrdiff_t>(i) + 1, records.end(),
              records.begin() + static_cast<std::ptrdiff_t>(i));
    records.back() = MacroRecord{};
    selectedMacro_ = -1;
    if (!macroLines_.empty())
        SelectMacro(std::min(static_cast<int>(i), static_cast<int>(macroLines_.size()) - 1));
    RemoveHook();
    recordingOn_ = false;
}

void MacroManagerController::RenameMacro(int line, std::u16string_view text) {
    if (line < 0 || static_cast<std::size_t>(line) >= macroLines_.size())
        return;
    // An empty name would mark the record unused and break the library's order.
    if (text.empty())
        return;
    // Truncated to kNameMaxChars UTF-16 code units.
    const std::u16string name(text.substr(0, macrorecord::kNameMaxChars));
    macroLines_[static_cast<std::size_t>(line)] = name;
    // Stored at once, so an OK right after the edit keeps it.
    editLibrary_[static_cast<std::size_t>(line)].SetName(name);
}

void MacroManagerController::RecordButton() {
    if (selectedMacro_ < 0) {
        ui_.ShowMessage(std::string(kSelectToRecordText), std::string(kMacroCaption),
                        MessageButtons::kOk);
        return;
    }
    if (recordingOn_) {
        StopRecording();
        return;
    }
    // Starting a recording discards the macro's events. The work buffer and both of the record's
    // event arrays are zeroed, so a recording stopped at once leaves the macro empty.
    recordingOn_ = true;
    // Recording takes the hook over from a key insertion that has not seen its key yet.
    insertKeyMode_ = false;
    InstallHookIfNeeded();
    recordHeld_.clear();
    escapeStage_ = EscapeStage::kNone;
    work_.Clear();
    lastEventText_.clear();
    eventLines_.clear();
    selectedEvent_ = -1;
    RefreshEventLines();
    MacroRecord& record = editLibrary_[static_cast<std::size_t>(selectedMacro_)];
    std::ranges::fill(record.DeviceEvents(), std::uint8_t{0});
    std::ranges::fill(record.KeyEvents(), std::uint8_t{0});
}

void MacroManagerController::ToggleDelayMode() {
    delayMode_ = !delayMode_;
}

void MacroManagerController::ToggleRepeat() {
    repeatEnabled_ = !repeatEnabled_;
    if (!repeatEnabled_)
        SetRepeatTextByProgram(u"1");
}

// Keeps only the first three digits and drops everything else, so "1a2b34" becomes "123" and the
// count stays at most 999.
void MacroManagerController::SetRepeatText(std::u16string_view text) {
    std::u16string digits;
    for (char16_t c : text) {
        if (c >= u'0' && c <= u'9' && digits.size() < kRepeatDigits)
            digits += c;
    }
    SetRepeatTextByProgram(std::move(digits));
}

void MacroManagerController::SetRepeatTextByProgram(std::u16string text) {
    repeatText_ = std::move(text);
    if (selectedMacro_ >= 0)
        editLibrary_[static_cast<std::size_t>(selectedMacro_)].SetRepeatCount(RepeatNumber());
}

// Parses the leading digits. An empty text gives 0, and a value above 65535 saturates there
// instead of wrapping.
std::uint16_t MacroManagerController::RepeatNumber() const {
    unsigned value = 0;
    for (char16_t c : repeatText_) {
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + static_cast<unsigned>(c - u'0');
        if (value > 0xFFFF)
            return 0xFFFF;
    }
    return static_cast<std::uint16_t>(value);
}

void MacroManagerController::SelectEventLine(int line) {
    selectedEvent_ = line >= 0 && static_cast<std::size_t>(line) < eventLines_.size() ? line : -1;
}

void MacroManagerController::EditStart() {
    RemoveHook();
    recordingOn_ = false;
}

// The macro index must be a valid record. The work buffer is filled from the record, then
// everything from End() on is zeroed.
void MacroManagerController::LoadMacroEvents(int macro) {
    const MacroRecord& record = editLibrary_[static_cast<std::size_t>(macro)];
    std::ranges::copy(record.DeviceEvents(), work_.device.begin());
    std::ranges::copy(record.KeyEvents(), work_.key.begin());
    // Whatever a file left behind the end would turn into events once something is appended.
    const std::size_t end = work_.End();
    std::fill(work_.device.begin() + static_cast<std::ptrdiff_t>(end), work_.device.end(),
              std::uint8_t{0});
    std::fill(work_.key.begin() + static_cast<std::ptrdiff_t>(end), work_.key.end(),
              std::uint8_t{0});
    RefreshEventLines();
}

void MacroManagerController::StoreWorkingMacro() {
    if (selectedMacro_ < 0 || static_cast<std::size_t>(selectedMacro_) >= macroLines_.size())
        return;
    MacroRecord& record = editLibrary_[static_cast<std::size_t>(selectedMacro_)];
    record.SetName(macroLines_[static_cast<std::size_t>(selectedMacro_)]);
    // With repeating off, the record always gets 1, whatever the text says.
    record.SetRepeatCount(repeatEnabled_ ? RepeatNumber() : 1);
    record.SetHasDelays(delayMode_);
    std::ranges::copy(work_.device, record.DeviceEvents().begin());
    std::ranges::copy(work_.key, record.KeyEvents().begin());
}

void MacroManagerController::RefreshEventLines() {
    eventLines_ = hx::EventLines(work_.device, work_.key);
    lineRefs_ = EventLineRefs(work_.device);
    // appendPos_ follows the list's end after every rebuild, and a selection past the new last
    // line is dropped.
    appendPos_ = work_.End();
    if (selectedEvent_ >= static_cast<int>(eventLines_.size()))
        selectedEvent_ = -1;
}

void MacroManagerController::InstallHookIfNeeded() {
    if (!hookInstalled_)
        hookInstalled_ = hook_.Install();
}

void MacroManagerController::RemoveHook() {
    // Without the hook no key can end an insertion, so none stays pending.
    insertKeyMode_ = false;
    if (!hookInstalled_)
        return;
    hook_.Remove();
    hookInstalled_ = false;
}

void MacroManagerController::EndInsertKeyMode() {
    insertKeyMode_ = false;
    // A running recording still needs the hook, so the hook is removed only when no recording is
    // on.
    if (!recordingOn_)
        RemoveHook();
}

std::u16string NextMacroName(const std::vector<std::u16string>& lines) {
    // Tries k = 1, 2, 3 and so on, with the prefix chosen by whether k has one digit or two, and
    // returns the first name not already listed. With the names for 1 and 2 taken, the result uses
    // 3. The list is finite, so the loop ends.
    for (unsigned k = 1;; ++k) {
        const std::u16string name =
            std::u16string(k <= 9 ? kNewMacroPrefixOneDigit : kNewMacroPrefixTwoDigits) +
            DecimalText(k);
        if (std::ranges::find(lines, name) == lines.end())
            return name;
    }
}

void CompactMacroLibrary(MacroLibrary& library) {
    auto& records = library.records;
    // stable_partition moves named records to the front in their old order, and every record
    // behind them is reset to an empty MacroRecord.
    const auto unnamed = std::stable_partition(records.begin(), records.end(),
                                               [](const MacroRecord& r) { return r.HasName(); });
    std::fill(unnamed, records.end(), MacroRecord{});
}

} // namespace hx
