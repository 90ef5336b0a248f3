/*
 * Gives a keyboard job its own AppState to work on and merges the result back. The constructor
 * copies the folders, expected version, edit version and every part the job reads or writes. For
 * each edited part it writes, it also keeps a base copy. MergeInto merges each such part against
 * its base, so the window's edits since the job began stay on top. It then copies the
 * keyboard-side parts the job writes straight over. SettleMerge runs after it, logging an overlap
 * for a settings-holding job and rewriting keymap.bin when key edits were kept.
 */
#include "work/JobCopy.h"

#include "common/Log.h"
#include "config/LocalFiles.h"
#include "config/StateMerge.h"

namespace hx {

// The edited parts the job writes, as they stood when it began: what tells the window's edits
// made meanwhile from the job's.
struct JobCopy::Base {
    // Each base member is filled only when the job writes that part; an empty one means MergeInto
    // leaves that part of the state alone.
    std::optional<DeviceImage> image;
    std::unique_ptr<KeyTable> keys;
    std::unique_ptr<MacroLibrary> macros;
    std::optional<std::array<std::uint8_t, kKeyRecordCount>> customised;
};

namespace {

// Copies one member of the state when `parts` names it.
template <typename Member>
void CopyPart(const AppState& from, AppState& to, StateParts parts, StateParts part,
              Member AppState::*member) {
    // Has tests for any shared bit, so a combined mask like reads | writes copies every member it
    // names.
    if (parts.Has(part))
        to.*member = from.*member;
}

// Members the mask does not name stay default-constructed in the job's copy.
void CopyParts(const AppState& from, AppState& to, StateParts parts) {
    CopyPart(from, to, parts, part::kImage, &AppState::image);
    CopyPart(from, to, parts, part::kKeys, &AppState::keys);
    CopyPart(from, to, parts, part::kMacros, &AppState::macroLibrary);
    CopyPart(from, to, parts, part::kCustomised, &AppState::keyCustomised);
    CopyPart(from, to, parts, part::kImageSnapshot, &AppState::imageSnapshot);
    CopyPart(from, to, parts, part::kKeysSnapshot, &AppState::keysSnapshot);
    CopyPart(from, to, parts, part::kFirmware, &AppState::firmwareVersion);
    CopyPart(from, to, parts, part::kReadStatus, &AppState::keyboardRead);
}

} // namespace

JobCopy::JobCopy(const AppState& state, const JobParts& parts)
    : work_(std::make_unique<AppState>()), base_(std::make_unique<Base>()), parts_(parts),
      editVersion_(state.editVersion) {
    const StateParts reads = parts.reads;
    const StateParts writes = parts.writes;
    work_->folders = state.folders;
    work_->expectedVersion = state.expectedVersion;
    work_->editVersion = state.editVersion;
    // A part that is written but not read is still copied: the worker starts from the state's
    // value. kResumeRead, for example, copies the image and keyboard side but writes only the read
    // status.
    CopyParts(state, *work_, reads | writes);
    if (writes.Has(part::kImage))
        base_->image = state.image;
    if (writes.Has(part::kKeys))
        base_->keys = std::make_unique<KeyTable>(state.keys);
    if (writes.Has(part::kMacros))
        base_->macros = std::make_unique<MacroLibrary>(state.macroLibrary);
    if (writes.Has(part::kCustomised))
        base_->customised = state.keyCustomised;
}

JobCopy::~JobCopy() = default;

MergeOutcome JobCopy::MergeInto(AppState& state) const {
    MergeOutcome out;
    // Compares with the edit version taken at construction; any edit admitted since marks the
    // merge as overlapped.
    out.overlapped = state.editVersion != editVersion_;
    const AppState& w = *work_;
    // A true return from a merge marks that part as having the window's edits kept on top.
    if (base_->image && MergeImage(state.image, *base_->image, w.image))
        out.editedMeanwhile = out.editedMeanwhile | part::kImage;
    if (base_->keys && MergeKeys(state.keys, *base_->keys, w.keys))
        out.editedMeanwhile = out.editedMeanwhile | part::kKeys;
    if (base_->macros && MergeMacros(state.macroLibrary, *base_->macros, w.macroLibrary))
        out.editedMeanwhile = out.editedMeanwhile | part::kMacros;
    if (base_->customised &&
        MergeUnits(state.keyCustomised, *base_->customised, w.keyCustomised, 1))
        out.editedMeanwhile = out.editedMeanwhile | part::kCustomised;
    // The keyboard's side is copied whole, masked by what the job writes: kArrivalRead brings the
    // snapshot, firmware and read status, while kResumeRead brings only the read status.
    CopyParts(w, state,
              parts_.writes & (part::kImageSnapshot | part::kKeysSnapshot | part::kFirmware |
                               part::kReadStatus));
    return out;
}

Status SettleMerge(const MergeOutcome& merged, const AppState& state, bool heldSettings) {
    // An overlap is only logged; the edit stays in the state.
    if (heldSettings && merged.overlapped)
        Log(LogLevel::kWarning, "an edit came in while the keyboard's settings were being "
                                "replaced; it is kept on top of them and waits for Save");
    // keymap.bin is rewritten only when key edits made meanwhile were kept; otherwise nothing is
    // written and Ok is returned.
    if (!merged.editedMeanwhile.Has(part::kKeys))
        return Status::Ok();
    return SaveKeymapKeepingKnownImage(state);
}

} // namespace hx
