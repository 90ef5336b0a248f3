#pragma once

#include "ui/main/MainWindowEffects.h"

#include <cstdint>
#include <string>

namespace hx {

class MainWindowController;

// What the main window can do for its logic. The window implements it with Qt; the tests with a
// recorder. RunEffects decides the order, so both run the same one.
class MainWindowHost {
public:
    virtual ~MainWindowHost() = default;
    virtual void MoveTrackbars() = 0;
    virtual void HideToTray() = 0;
    virtual void StartMove() = 0;
    // The wait cursor, shown round a long work.
    virtual void ShowWaiting(bool waiting) = 0;
    virtual void ShowWarning(const std::string& text) = 0;
    virtual void RetryRead() = 0;
    // Runs the dialog modally; true when it ended with OK.
    virtual bool RunDialog(MainWindowDialog dialog, std::uint8_t key) = 0;
    // WM_SETTINGS_READ sent to the window itself, handled before anything else.
    virtual void SendSettingsRead(SettingsRead kind) = 0;
    virtual void Repaint() = 0;
    // Tells assistive technology that the focus moved or the focused stop's value changed.
    virtual void Announce(bool focusMoved, bool valueChanged) = 0;
    // An edit, Save or reset was refused while the keyboard is busy: says so and why.
    virtual void SayBusy() = 0;
    virtual void End() = 0;
};

// Does what `effects` ask, in their order, and what the works and dialogs they start answer in
// turn.
void RunEffects(const MainWindowEffects& effects, MainWindowController& controller,
                MainWindowHost& host);

} // namespace hx
