#pragma once

#include "common/Result.h"
#include "model/AppState.h"

#include <cstdint>

namespace hx {

// What a WM_SETTINGS_READ asks of the window: a full read was handed over, the image changed and
// is to be shown (kRefresh), or a command the window carried out changed it; that command wrote
// its own files and is one step of the window's undo history (kAfterCommand).
enum class SettingsRead { kFullRead = 0, kRefresh = 1, kAfterCommand = 2 };

// What the start-up read found, handed to the main thread in one piece.
struct StartupRead {
    Status status;
    DeviceImage image;
    FirmwareVersion firmware;
};

// How the connection's own threads (the start-up read and the listener) reach the main window;
// the keyboard jobs report through their `end` instead. Implementations post to the main thread
// and return at once: a thread must never wait for the main thread, which may itself be waiting
// for it (shutdown) or for an acknowledgement only the listener can deliver.
class ConnectionEvents {
public:
    virtual ~ConnectionEvents() = default;
    // WM_DEVICE_KEY: the keyboard reported a launch key.
    virtual void PostDeviceKey(std::uint8_t code) = 0;
    // The start-up read has ended; the main thread merges it (MergeStartupRead) and then
    // handles WM_SETTINGS_READ with a full read.
    virtual void PostStartupRead(StartupRead read) = 0;
};

// Copies the fields the keyboard carries into the image and takes the snapshot, so the snapshot
// equals what the keyboard returned while the rest of the image keeps what keymap.bin held.
// A failed read changes nothing but `keyboardRead`, which then holds its error; returns it.
Status MergeStartupRead(const StartupRead& read, AppState& state);

} // namespace hx
