#pragma once

#include "common/Tr.h"
#include "config/ApplyChanges.h"
#include "device/DeviceLink.h"
#include "model/AppState.h"

namespace hx {

// The window's words of a Save the keyboard did not fully keep; the parts follow. They send the
// user to the Save button, so a command line says its own.
inline constexpr const char* kNotKeptText =
    HX_TR("The keyboard confirmed the changes but does not hold all of them. Press Save to send "
          "these again:");
inline constexpr const char* kNotVerifiedText =
    HX_TR("The changes were sent, but reading them back failed; press Save to send the parts that "
          "could not be checked again.");

// What one Save did to the keyboard and to keymap.bin.
struct SaveOutcome {
    ApplyResult result;
    Status keymapFile;
    // Something reached the keyboard, kept or not: the key table's snapshot moved with it.
    bool sent() const {
        return result.ok() || result.status == ApplyStatus::kNotKept ||
               result.status == ApplyStatus::kNotVerified;
    }
};

// The one road of every change to the keyboard, from the window's Save or from a command:
// applies what differs, reads back what it wrote (the snapshot keeps only what the keyboard
// holds), takes the key table's snapshot once something was sent, and writes keymap.bin once
// with what the keyboard now holds.
SaveOutcome SaveToKeyboard(DeviceLink& link, AppState& state);

} // namespace hx
