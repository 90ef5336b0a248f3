#include "ui/sync/KeyboardSync.h"

#include "config/LocalFiles.h"
#include "ui/sync/ChangeLines.h"

namespace hx {
namespace {

// A box shows this many lines of a list; the rest are counted.
constexpr std::size_t kLinesInABox = 12;

// The box's text in the user's words: the message, then the lines (already in them).
std::string WithLines(const Words& words, std::string_view text,
                      const std::vector<std::string>& lines) {
    std::string out = Say(words, text);
    for (std::size_t i = 0; i < lines.size() && i < kLinesInABox; ++i)
        out += "\n  " + lines[i];
    if (lines.size() > kLinesInABox)
        out += "\n  " + SayWith(words, HX_TR("... and %1 more"),
                                {std::to_string(lines.size() - kLinesInABox)});
    return out;
}

} // namespace

KeyboardSync::KeyboardSync(AppState& state, UiServices& ui) : state_(state), ui_(ui) {
    history_.Reset(state_);
}

std::vector<std::string> KeyboardSync::PendingLines() const {
    // Differences from a keyboard that was never read are not changes: Save sends nothing then.
    if (!state_.keyboardRead)
        return {};
    return DescribePendingChanges(state_, ui_.TextWords());
}

void KeyboardSync::Saved(const SaveOutcome& outcome) {
    const ApplyResult& result = outcome.result;
    if (result.status == ApplyStatus::kNotKept)
        ui_.ShowMessage(WithLines(ui_.TextWords(), kNotKeptText, PendingLines()), kNotKeptCaption,
                        MessageButtons::kOk);
    else if (result.status == ApplyStatus::kNotVerified)
        ui_.ShowMessage(kNotVerifiedText, kNotKeptCaption, MessageButtons::kOk);
    history_.Reset(state_);
}

void KeyboardSync::Synchronised() {
    history_.Reset(state_);
}

void KeyboardSync::Record() {
    history_.Record(state_);
}

Status KeyboardSync::SaveFiles(const Restored& moved) const {
    Status keymap = Status::Ok();
    if (moved.keys)
        keymap = SaveKeymapKeepingKnownImage(state_);
    Status macros = Status::Ok();
    if (moved.macros)
        macros = SaveMacroLibrary(state_);
    return keymap.ok() ? macros : keymap;
}

Restored KeyboardSync::Undo(Status& saved) {
    const Restored moved = history_.Undo(state_);
    saved = SaveFiles(moved);
    return moved;
}

Restored KeyboardSync::Redo(Status& saved) {
    const Restored moved = history_.Redo(state_);
    saved = SaveFiles(moved);
    return moved;
}

DriftDecision KeyboardSync::Ask(const DeviceImage& keyboard, const DeviceImage& ours,
                                bool oursFromFile) {
    const auto lines = DescribeImageChanges(keyboard, ours, state_.macroLibrary, ui_.TextWords());
    // A file that could not be written is said, so it does not pass for what was last sent.
    const Words words = ui_.TextWords();
    const std::string drift = Say(words, kDriftText);
    const std::string text = oursFromFile && KeymapMayBeStale(state_.folders.data)
                                 ? Say(words, kStaleKeymapText) + " " + drift
                                 : drift;
    const auto answer = ui_.AskChoice(WithLines({}, text, lines), kDriftCaption,
                                      {kKeepKeyboardChoice, kSendOursChoice});
    // Closing the box keeps the keyboard's settings: nothing is sent without a yes.
    if (answer == std::size_t{1}) {
        PrepareToSendOurs(state_, keyboard, ours);
        return DriftDecision::kSendOurs;
    }
    KeepKeyboardSettings(state_, keyboard);
    history_.Reset(state_);
    return DriftDecision::kKeptKeyboard;
}

DriftDecision KeyboardSync::AfterStartupRead(const DeviceImage& fromFile) {
    if (NeverSynchronised(fromFile) || !KeyboardDiffers(state_.imageSnapshot, fromFile))
        return DriftDecision::kNoDrift;
    const DeviceImage keyboard = state_.imageSnapshot;
    return Ask(keyboard, fromFile, true);
}

DriftDecision KeyboardSync::AfterStartupRead() {
    if (!fromFile_)
        return DriftDecision::kNoDrift;
    const DeviceImage fromFile = *fromFile_;
    fromFile_.reset(); // one start-up, one comparison
    return AfterStartupRead(fromFile);
}

DriftDecision KeyboardSync::AfterReread(const Reread& before) {
    if (!hx::AfterReread(before, state_))
        return DriftDecision::kNoDrift;
    if (NeverSynchronised(before.synced)) {
        KeepKeyboardSettings(state_, state_.image);
        history_.Reset(state_);
        return DriftDecision::kKeptKeyboard;
    }
    const DeviceImage keyboard = state_.image;
    return Ask(keyboard, before.synced, false);
}

} // namespace hx
