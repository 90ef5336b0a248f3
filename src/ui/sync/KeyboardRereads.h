#pragma once

#include "common/Tr.h"
#include "config/Drift.h"
#include "device/ConnectionEvents.h"
#include "device/DeviceConnection.h"
#include "device/DeviceLink.h"
#include "model/AppState.h"
#include "work/KeyboardWork.h"

#include <functional>

namespace hx {

// What the window says while the keyboard is read again.
inline constexpr const char* kRereadingText = HX_TR("Reading the keyboard");

// What a re-read tells the window once its outcome is the state, on the window's thread.
struct RereadHooks {
    // The keyboard was read again and found holding `keyboard`, over what the window knew
    // (`before`): the drift question.
    std::function<void(const Reread& before, const DeviceImage& keyboard)> reread;
    // WM_SETTINGS_READ of `kind` for the window.
    std::function<void(SettingsRead kind)> notice;
    // The not-read strip's retry found no keyboard to read.
    std::function<void()> noKeyboard;
    // The program is ending (may be empty): an outcome is still taken into the state, but nothing
    // is asked, said or started.
    std::function<bool()> ending;
};

// The conversations the keyboard's comings and goings start, as jobs for the keyboard worker:
// each waits its turn behind the conversations asked before it, and a read runs on the worker
// into a copy of what it needs. When it ends, the keyboard's side (the snapshot, firmware and
// whether it was read) goes into the state; the live image stays the window's, edits made during
// the read included, and what the keyboard was found holding goes to the drift question. The
// handles are opened and the listener started on the window's thread, around the read.
class KeyboardRereads {
public:
    KeyboardRereads(DeviceConnection& connection, DeviceLink& link, AppState& state,
                    RereadHooks hooks)
        : connection_(connection), link_(link), state_(state), hooks_(std::move(hooks)) {}

    // A USB device appeared (and had its time to settle): the keyboard, when that is what it
    // was, is reopened and read, and asked about when it changed meanwhile.
    KeyboardWork::Job Arrival() { return ReadAgain(false); }
    // The not-read strip was clicked: as an arrival, and "no keyboard" said when none is there.
    KeyboardWork::Job Retry() { return ReadAgain(true); }
    // The computer woke up: the keyboard may have been set up elsewhere meanwhile.
    KeyboardWork::Job Resume();
    // A USB device went away: the probe that tells the keyboard's removal from another device's.
    // It touches no setting, so the window stays as it is meanwhile.
    KeyboardWork::Job Removal();

private:
    KeyboardWork::Job ReadAgain(bool retry);
    bool Ending() const { return hooks_.ending && hooks_.ending(); }

    DeviceConnection& connection_;
    DeviceLink& link_;
    AppState& state_;
    RereadHooks hooks_;
};

} // namespace hx
