/*
 * Carries out the profile manager's commands against the profile folder and tells the dialog what
 * to show. Most handlers return a relist with the row to select, found by rescanning the folder
 * and looking up the affected profile by name, so the selection follows the profile rather than
 * its old row; -1 selects nothing. profiles_ holds the last scan, and selected rows index into it.
 * Errors are shown through UiServices messages. loaded_ records whether any Open succeeded.
 */
#include "ui/profile/ProfileManagerController.h"

#include "common/Log.h"
#include "profile/ProfileNames.h"
#include "profile/ProfileOperations.h"

#include <algorithm>
#include <string>

namespace hx {

ProfileManagerController::ProfileManagerController(AppState& state, UiServices& ui)
    : state_(state), ui_(ui), folder_(ProfileFolderOf(state.folders)) {}

void ProfileManagerController::Refresh() {
    // A failed scan empties the list, so no stale row can be selected, and the reason is shown.
    auto scanned = ScanProfiles(folder_);
    if (!scanned) {
        profiles_.clear();
        Tell(scanned.error().message);
        return;
    }
    profiles_ = std::move(*scanned);
}

int ProfileManagerController::RefreshAndFind(const std::string& name) {
    Refresh();
    const auto it = std::find_if(profiles_.begin(), profiles_.end(),
                                 [&](const ProfileEntry& e) { return e.name == name; });
    // Returns -1 when the profile no longer exists after the rescan.
    return it == profiles_.end() ? -1 : static_cast<int>(it - profiles_.begin());
}

const ProfileEntry* ProfileManagerController::Selected(int selected) const {
    // Both negative rows, which the dialog uses for "none", and rows past the last scan give
    // nullptr.
    if (selected < 0 || selected >= static_cast<int>(profiles_.size()))
        return nullptr;
    return &profiles_[static_cast<std::size_t>(selected)];
}

void ProfileManagerController::Tell(std::string_view text) {
    ui_.ShowMessage(std::string(text), std::string(kProfileCaption), MessageButtons::kOk);
}

void ProfileManagerController::TellIfFailed(const Status& status) {
    if (!status)
        Tell(status.error().message);
}

FileDialogRequest ProfileManagerController::DialogRequest(FileDialogMode mode) const {
    FileDialogRequest r;
    r.mode = mode;
    r.folder = state_.folders.data;
    r.initialName = std::string(kProfileFilterPattern);
    r.filter = std::string(kProfileFilterName);
    r.defaultSuffix = std::string(kProfileDefaultSuffix);
    r.mustExist = true;
    return r;
}

ProfileManagerEffects ProfileManagerController::Open() {
    Refresh();
    return {.relist = true, .select = -1};
}

ProfileManagerEffects ProfileManagerController::LeftButtonUp(int x, int y, int selected) {
    switch (ProfileDialogHitTest(x, y)) {
    case ProfileClick::kClose:
        // Close needs no relist, only the end of the dialog.
        return {.end = DialogEnd::kOk};
    case ProfileClick::kNew:
        return Run(ProfileCommand::kNew, selected);
    case ProfileClick::kDelete:
        return Run(ProfileCommand::kDelete, selected);
    case ProfileClick::kNone:
        break;
    }
    return {};
}

ProfileManagerEffects ProfileManagerController::ListRightButtonUp(int x, int y, int selected) {
    std::vector<std::string> items;
    for (const ProfileMenuItem& item : kProfileMenu)
        items.emplace_back(item.text);
    const auto chosen = ui_.ShowContextMenu(items, x, y);
    // A dismissed menu or an out-of-range index does nothing.
    if (!chosen || *chosen >= kProfileMenu.size())
        return {};
    return Run(kProfileMenu[*chosen].command, selected);
}

ProfileManagerEffects ProfileManagerController::Run(ProfileCommand command, int selected) {
    return {.relist = true, .select = Command(command, selected)};
}

ProfileManagerEffects ProfileManagerController::Rename(int index, std::string_view typed) {
    return {.relist = true, .select = RenameProfile(index, typed)};
}

int ProfileManagerController::Command(ProfileCommand command, int selected) {
    switch (command) {
    case ProfileCommand::kNew:
        return New();
    case ProfileCommand::kCopy:
        return Copy(selected);
    case ProfileCommand::kSave:
        return Save(selected);
    case ProfileCommand::kOpen:
        return Open(selected);
    case ProfileCommand::kDelete:
        return Delete(selected);
    }
    // Reached only for a value outside the commands listed in the switch.
    return -1;
}

int ProfileManagerController::New() {
    auto created = CreateProfile(folder_, profiles_);
    if (!created) {
        Tell(created.error().message);
        // The folder is rescanned even after a failure, so the list matches what is on disk.
        Refresh();
        return -1;
    }
    return RefreshAndFind(*created);
}

int ProfileManagerController::Copy(int selected) {
    const ProfileEntry* source = Selected(selected);
    if (!source) {
        Tell(kSelectToCopyText);
        return -1;
    }
    // A seventh profile is refused without a word, as the list is simply full.
    if (profiles_.size() >= kMaxProfiles)
        return selected;
    auto copied = CopyProfile(folder_, profiles_, *source);
    if (!copied) {
        // The name is copied because RefreshAndFind replaces profiles_, which source points into.
        const std::string name = source->name;
        Tell(copied.error().message);
        return RefreshAndFind(name);
    }
    return RefreshAndFind(*copied);
}

int ProfileManagerController::Save(int selected) {
    const ProfileEntry* target = Selected(selected);
    if (!target) {
        Tell(kSelectToSaveText);
        return -1;
    }
    // Copied because the rescan below replaces profiles_, which target points into.
    const ProfileEntry entry = *target;
    // The dialog only offers a second, optional place; the profile itself is saved either way.
    const auto chosen = ui_.ChooseFile(DialogRequest(FileDialogMode::kSave));
    TellIfFailed(SaveIntoProfile(folder_, entry, state_));
    // Exported only when a file was chosen and it is not the profile's own file, which was just
    // saved.
    if (chosen && *chosen != entry.path)
        TellIfFailed(ExportProfile(*chosen, state_));
    return RefreshAndFind(entry.name);
}

int ProfileManagerController::Open(int selected) {
    const ProfileEntry* target = Selected(selected);
    if (!target) {
        Tell(kSelectToOpenText);
        return -1;
    }
    const ProfileEntry entry = *target;
    // Without a confirmed file nothing is loaded, and the profile keeps what it holds.
    const auto chosen = ui_.ChooseFile(DialogRequest(FileDialogMode::kOpen));
    // Loading needs both a chosen file and admission through commitGate_; otherwise only the list
    // is refreshed.
    if (chosen && Admitted(commitGate_)) {
        const Status opened = OpenProfile(*chosen, folder_, entry, state_);
        TellIfFailed(opened);
        // Once any open succeeds during this dialog, loaded_ stays true.
        loaded_ = loaded_ || opened.ok();
    }
    return RefreshAndFind(entry.name);
}

int ProfileManagerController::Delete(int selected) {
    // Checked before the selection, so with a single profile the refusal comes even when nothing
    // is selected, and the row is kept.
    if (profiles_.size() == 1) {
        Tell(kKeepOneProfileText);
        return selected;
    }
    const ProfileEntry* target = Selected(selected);
    if (!target) {
        Tell(kSelectToDeleteText);
        return -1;
    }
    const ProfileEntry entry = *target;
    if (ui_.ShowMessage(std::string(kDeleteQuestion), std::string(kProfileCaption),
                        MessageButtons::kOkCancel) == MessageAnswer::kOk) {
        TellIfFailed(DeleteProfile(folder_, entry));
        Refresh();
        // Nothing is selected after a confirmed delete, whether or not it succeeded.
        return -1;
    }
    return RefreshAndFind(entry.name);
}

int ProfileManagerController::RenameProfile(int index, std::string_view typed) {
    // An index outside the last scan only rescans and selects nothing.
    if (index < 0 || index >= static_cast<int>(profiles_.size())) {
        Refresh();
        return -1;
    }
    const ProfileEntry entry = profiles_[static_cast<std::size_t>(index)];
    auto target =
        RenameTarget(folder_, profiles_, static_cast<std::size_t>(index), typed, ui_.TextWords());
    if (!target) {
        Tell(target.error().message);
        return RefreshAndFind(entry.name);
    }
    // No target means there is nothing to move, and the profile stays selected under its current
    // name.
    if (!*target)
        return RefreshAndFind(entry.name);
    if (Status moved = MoveProfile(folder_, entry, **target); !moved) {
        // The manager's own short answer; the reason goes to the log.
        Log(LogLevel::kError, WithContext(moved.error(), "renaming a profile").message);
        ui_.ShowMessage(std::string(kRenameFailedText), "", MessageButtons::kOk);
        return RefreshAndFind(entry.name);
    }
    // Selected by the normalised form of the typed text, the name the moved profile is looked up
    // under.
    return RefreshAndFind(NormaliseTypedName(typed));
}

} // namespace hx
