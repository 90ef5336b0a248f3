/*
 * Carries out a controller's effects on a host in one fixed order. It recurses into whatever a
 * work or a modal dialog answers with, so the Qt window and a test recorder see the same sequence
 * of calls.
 */
#include "ui/main/MainWindowHost.h"

#include "ui/main/MainWindowController.h"

namespace hx {

void RunEffects(const MainWindowEffects& e, MainWindowController& controller,
                MainWindowHost& host) {
    if (e.trackbars)
        host.MoveTrackbars();
    if (e.hide)
        host.HideToTray();
    if (e.startMove)
        host.StartMove();
    if (e.work != MainWindowWork::kNone) {
        host.ShowWaiting(true);
        // The work runs inside the wait cursor, and its answer is carried out in full before this
        // event's warning, dialog and later steps.
        const MainWindowEffects done = controller.RunWork(e.work);
        host.ShowWaiting(false);
        RunEffects(done, controller, host);
    }
    if (!e.warning.empty())
        host.ShowWarning(e.warning);
    if (e.retryRead) {
        host.ShowWaiting(true);
        host.RetryRead();
        host.ShowWaiting(false);
    }
    if (e.dialog != MainWindowDialog::kNone) {
        const bool ok = host.RunDialog(e.dialog, e.dialogKey);
        // The dialog's outcome goes back to the controller, and its answer runs before this
        // event's settings read and repaint.
        RunEffects(controller.DialogEnded(e.dialog, ok), controller, host);
    }
    if (e.settingsRead)
        host.SendSettingsRead(*e.settingsRead);
    if (e.repaint)
        host.Repaint();
    if (e.focusMoved || e.valueChanged)
        host.Announce(e.focusMoved, e.valueChanged);
    if (e.refusedBusy)
        host.SayBusy();
    if (e.end == DialogEnd::kOk)
        host.End();
}

} // namespace hx
