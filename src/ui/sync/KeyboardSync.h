#pragma once

#include "common/Tr.h"
#include "model/AppState.h"
#include "config/ApplyChanges.h"
#include "config/Drift.h"
#include "config/EditHistory.h"
#include "config/SaveToKeyboard.h"
#include "platform/UiServices.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace hx {

inline constexpr const char* kNotKeptCaption = HX_TR("Not kept");
inline constexpr const char* kDriftCaption = HX_TR("Keyboard settings changed");
inline constexpr const char* kDriftText = HX_TR(
    "The keyboard holds other settings than the ones this program last saved to it: another "
    "computer or program, a factory reset, or another keyboard of the same kind may have changed "
    "them. Sending ours again would change:");
// Before the drift text when keymap.bin could not be written last time.
inline constexpr const char* kStaleKeymapText =
    HX_TR("keymap.bin could not be written the last time, so \"ours\" may be older than what "
          "was last sent to the keyboard.");
// After the drift text when the window holds edits not yet sent.
inline constexpr const char* kUnsavedStayText =
    HX_TR("Your changes not yet saved stay on top of either choice; Save sends them.");
inline constexpr const char* kKeepKeyboardChoice = HX_TR("Keep the keyboard's settings");
inline constexpr const char* kSendOursChoice = HX_TR("Send ours again");

// What the user decided about a keyboard that changed while the program was away.
enum class DriftDecision { kNoDrift, kKeptKeyboard, kSendOurs };

// The main window's side of trusting Save: what it will send, undo and redo of the unsaved
// edits, the read-back after it, and the question when the keyboard changed behind the
// program's back. Qt-free; the window forwards to it and refreshes itself from the state.
class KeyboardSync {
public:
    KeyboardSync(AppState& state, UiServices& ui);

    // What Save will send, one line per change; the count is its size.
    std::vector<std::string> PendingLines() const;
    std::size_t PendingCount() const { return PendingLines().size(); }
    // The user's words, for the texts the window puts together around the pending lines.
    Words TextWords() const { return ui_.TextWords(); }

    // The window's half of Save once SaveToKeyboard ran (on a copy of the state, on a worker,
    // which the state has taken since): a part the keyboard did not keep is named in a box and
    // stays pending, and the history starts again from here.
    void Saved(const SaveOutcome& outcome);
    // The state is synchronised (start-up, Cancel, a factory reset): nothing to undo.
    void Synchronised();
    // After anything that may have edited the state.
    void Record();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    // Steps back or forward and writes keymap.bin's key table (and MacroDefine.bin when the
    // library moved) so the dialogs open on what the window shows; the file's image stays what
    // the keyboard holds. A failed write is returned; memory moved.
    Restored Undo(Status& saved);
    Restored Redo(Status& saved);

    // Start-up, after the keyboard's read was merged: `fromFile` is the image keymap.bin held
    // from the last run. On drift the user chooses; kSendOurs leaves the differences pending
    // for the caller's Save.
    DriftDecision AfterStartupRead(const DeviceImage& fromFile);
    // The image keymap.bin held when it was loaded at start-up, before anything could touch it;
    // the start-up read is compared with it.
    void RememberKeymapFile(const DeviceImage& fromFile) { fromFile_ = fromFile; }
    DriftDecision AfterStartupRead();
    // After the keyboard was read again (arrival, resume) and found holding `keyboard`; the live
    // image is the window's, edits made during the read included.
    DriftDecision AfterReread(const Reread& before, const DeviceImage& keyboard);

private:
    // `oursFromFile`: ours is keymap.bin as the last run left it. `edited`: the window's image
    // with edits not yet sent, which stay on top of the choice.
    DriftDecision Ask(const DeviceImage& keyboard, const DeviceImage& ours, bool oursFromFile,
                      const DeviceImage* edited = nullptr);
    Status SaveFiles(const Restored& moved) const;

    AppState& state_;
    UiServices& ui_;
    EditHistory history_;
    std::optional<DeviceImage> fromFile_;
};

} // namespace hx
