#pragma once

#include "model/AppState.h"
#include "model/KeyboardFields.h"

#include <array>

namespace hx {

// Whether the keyboard holds something other than `synced`, the state last synchronised with it.
// The bit the keyboard reports the Windows-key lock in is compared through the lock itself: a
// host that set the lock writes another bit, which the keyboard mirrors into it.
bool KeyboardDiffers(const DeviceImage& keyboard, const DeviceImage& synced);

// A keymap.bin written before any keyboard was read holds no remap table: it records no
// synchronisation to compare with, and no settings worth showing.
bool NeverSynchronised(const DeviceImage& image);

// The keyboard's settings stand: the live image and the snapshot take them.
void KeepKeyboardSettings(AppState& state, const DeviceImage& keyboard);

// Ours go out again: the snapshot takes what the keyboard holds and the live image `ours`, so the
// next apply sends every difference.
void PrepareToSendOurs(AppState& state, const DeviceImage& keyboard, const DeviceImage& ours);

// Around a re-read of the keyboard (arrival, resume): what was synchronised and what was being
// edited before it. The read goes into a job's copy; the live image stays the window's.
struct Reread {
    DeviceImage synced;
    DeviceImage live;
};
Reread BeforeReread(const AppState& state);

// After a drift was settled either way (the live image and the snapshot hold the choice): the
// unsaved edits, where `edited` (the window's image when it was asked) differs from `synced`,
// go back on top of the live image, so they stay pending and Save sends them.
void KeepUnsavedEdits(AppState& state, const DeviceImage& edited, const DeviceImage& synced);

} // namespace hx
