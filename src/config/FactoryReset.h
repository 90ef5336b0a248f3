#pragma once

#include "model/AppState.h"
#include "device/DeviceLink.h"

namespace hx {

// RESET_TO_FACTORY, then game mode on twice, each followed by its settling pause. No
// acknowledgement is awaited.
Status FactoryReset(DeviceLink::Session& session);

struct ResetOutcome {
    Status device;     // the keyboard's part; on failure the local state is untouched
    Status keymapFile; // keymap.bin; when it failed the snapshots were left alone
    bool connected = true;
    // RESET_TO_FACTORY went out: the keyboard holds its factory settings even when `device`
    // failed later, in the settling commands or the read-back.
    bool resetSent = false;
};

// The whole reset after the user confirmed it: the keyboard is reset and read back, the local
// key table is emptied, and when keymap.bin could be written the snapshots follow. When the
// read-back fails nothing local changes except `keyboardRead`, which then holds the error, so
// nothing is sent until the keyboard has been read again.
ResetOutcome ResetKeyboardAndState(DeviceLink& link, AppState& state);

} // namespace hx
