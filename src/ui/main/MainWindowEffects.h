#pragma once

#include "device/ConnectionEvents.h"
#include "ui/controls/DialogEnd.h"
#include "ui/frame/MainWindowState.h"

#include <cstdint>
#include <optional>
#include <string>

namespace hx {

// The modal dialogs the main window runs for its logic.
enum class MainWindowDialog { kNone, kProfileManager, kMacroManager, kKeyAssignment };
// The conversations with the keyboard a click asks for; RunWork queues them as keyboard jobs.
enum class MainWindowWork { kNone, kSave, kFactoryReset };

// What the window has to do after its logic handled an event, in this order: move the
// trackbars, hide, start a move, hand the work to RunWork (which queues it on the keyboard worker;
// its end comes back later as effects of its own) and then show the warning, run the dialog, send
// itself WM_SETTINGS_READ, compose again, end. The window reports the end of a dialog
// (DialogEnded) and does what that answers in turn.
struct MainWindowEffects {
    // Moves the speed, brightness and report-rate trackbars to the image's values.
    bool trackbars = false;
    bool hide = false;
    // Hands the held left button to the window manager, which moves the window.
    bool startMove = false;
    MainWindowWork work = MainWindowWork::kNone;
    // Shown with the caption "Warning" once the wait cursor is gone.
    std::string warning;
    MainWindowDialog dialog = MainWindowDialog::kNone;
    // The key the key-assignment dialog edits.
    std::uint8_t dialogKey = kNone;
    // Sent (not posted) to the window itself, so it is handled before anything else.
    std::optional<SettingsRead> settingsRead;
    // Opens and reads the keyboard again (the not-read notice was clicked).
    bool retryRead = false;
    // Composes the whole window again from the state.
    bool repaint = false;
    // For assistive technology: the keyboard focus moved to another stop, or what the focused
    // stop shows (its value, its checked state) may have changed.
    bool focusMoved = false;
    bool valueChanged = false;
    // An edit, Save or reset was refused because the keyboard is busy: the window says so.
    bool refusedBusy = false;
    // Ends the dialog as with OK, which ends the program.
    DialogEnd end = DialogEnd::kNone;
};

} // namespace hx
