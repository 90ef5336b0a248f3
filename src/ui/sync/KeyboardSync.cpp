#include "ui/sync/KeyboardSync.h"

#include "config/LocalFiles.h"
#include "ui/sync/ChangeLines.h"

namespace hx {
namespace {

// A box shows this many lines of a list; the rest are counted.
constexpr std::size_t kLinesInABox = 12;

// The box's text: the message and the lines, each already in the user's words, the lines cut
// short with a count of the rest.
std::string WithLines(std::string said, const std::vector<std::string>& lines, const Words& words) {
    for (std::size_t i = 0; i < lines.size() && i < kLinesInABox; ++i)
        said += "\n  " + lines[i];
    if (lines.size() > kLinesInABox)
        said += "\n  " + MoreChangesLine(lines.size() - kLinesInABox, words);
    return said;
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
        ui_.ShowMessage(
            WithLines(Say(ui_.TextWords(), kNotKeptText), PendingLines(), ui_.TextWords()),
            kNotKeptCaption, MessageButtons::kOk);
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
                                bool oursFromFile, const DeviceImage* edited) {
    const Words words = ui_.TextWords();
    const auto lines = DescribeImageChanges(keyboard, ours, state_.macroLibrary, words);
    // A file that could not be written is said, so it does not pass for what was last sent.
    std::string text = Say(words, kDriftText);
    if (oursFromFile && KeymapMayBeStale(state_.folders.data))
        text = Say(words, kStaleKeymapText) + " " + text;
    const bool unsaved = edited && KeyboardDiffers(*edited, ours);
    text = WithLines(text, lines, words);
    if (unsaved)
        text += "\n" + Say(words, kUnsavedStayText);
    const auto answer = ui_.AskChoice(text, kDriftCaption, {kKeepKeyboardChoice, kSendOursChoice});
    // Closing the box keeps the keyboard's settings: nothing is sent without a yes.
    const bool sendOurs = answer == std::size_t{1};
    if (sendOurs)
        PrepareToSendOurs(state_, keyboard, ours);
    else
        KeepKeyboardSettings(state_, keyboard);
    if (unsaved)
        KeepUnsavedEdits(state_, *edited, ours);
    if (sendOurs)
        return DriftDecision::kSendOurs;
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

DriftDecision KeyboardSync::AfterReread(const Reread& before, const DeviceImage& keyboard) {
    if (!KeyboardDiffers(keyboard, before.synced))
        return DriftDecision::kNoDrift;
    if (NeverSynchronised(before.synced)) {
        KeepKeyboardSettings(state_, keyboard);
        history_.Reset(state_);
        return DriftDecision::kKeptKeyboard;
    }
    const DeviceImage edited = state_.image;
    return Ask(keyboard, before.synced, false, &edited);
}

} // namespace hx
