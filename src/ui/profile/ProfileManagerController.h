#pragma once

#include "model/AppState.h"
#include "platform/UiServices.h"
#include "ui/controls/DialogEnd.h"
#include "ui/profile/ProfileDialogLayout.h"
#include "profile/ProfileList.h"
#include "profile/ProfileTexts.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace hx {

// What the window has to do after the profile manager's logic handled an event.
struct ProfileManagerEffects {
    // Show profiles() in the list again and select line `select` (-1: none).
    bool relist = false;
    int select = -1;
    // Close the dialog (the manager only ever ends with OK).
    DialogEnd end = DialogEnd::kNone;
    friend bool operator==(const ProfileManagerEffects&, const ProfileManagerEffects&) = default;
};

// The profile manager without its window: its buttons, its context menu and every command, with
// their questions and messages. The window forwards its events with the list's selection
// (`selected`, -1 none) and does what the returned effects say. Every command ends with a
// rescan, so the list always shows the folder.
class ProfileManagerController {
public:
    ProfileManagerController(AppState& state, UiServices& ui);

    // Asked before Open loads a profile into the state; a refusal loads nothing.
    void SetCommitGate(CommitGate gate) { commitGate_ = std::move(gate); }
    const std::filesystem::path& folder() const { return folder_; }
    const std::vector<ProfileEntry>& profiles() const { return profiles_; }
    // Whether a profile was loaded into the live blocks since the manager was made.
    bool loaded() const { return loaded_; }

    // The dialog is shown: the folder is scanned afresh.
    ProfileManagerEffects Open();
    // A left-button release at (x, y) in the dialog: the close, New and Delete buttons.
    ProfileManagerEffects LeftButtonUp(int x, int y, int selected);
    // A right-button release over the list, at the screen point (x, y): the context menu there,
    // and the command chosen from it.
    ProfileManagerEffects ListRightButtonUp(int x, int y, int selected);
    // Runs a command on the profile at list position `selected`; the profile made or acted on is
    // selected afterwards.
    ProfileManagerEffects Run(ProfileCommand command, int selected);
    // The list's editor committed `typed` for the profile at list position `index`.
    ProfileManagerEffects Rename(int index, std::string_view typed);

    // Rescans the folder; one that cannot be read is reported and lists nothing.
    void Refresh();

private:
    int Command(ProfileCommand command, int selected);
    int RenameProfile(int index, std::string_view typed);
    int New();
    int Copy(int selected);
    int Save(int selected);
    int Open(int selected);
    int Delete(int selected);

    const ProfileEntry* Selected(int selected) const;
    FileDialogRequest DialogRequest(FileDialogMode mode) const;
    void Tell(std::string_view text);
    void TellIfFailed(const Status& status);
    // Rescans and finds `name` in the new list.
    int RefreshAndFind(const std::string& name);

    AppState& state_;
    UiServices& ui_;
    std::filesystem::path folder_;
    std::vector<ProfileEntry> profiles_;
    bool loaded_ = false;
    CommitGate commitGate_;
};

} // namespace hx
