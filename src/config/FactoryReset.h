#pragma once

#include "config/AppState.h"
#include "device/DeviceLink.h"

namespace hx {

struct ResetOutcome {
    // The keyboard's part; on failure the local state is untouched. kNotConnected when there
    // was no keyboard to reset.
    Status device;
    Status keymapFile; // keymap.bin; when it failed the snapshots were left alone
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
