/*
 * Detects when the keyboard has drifted from the last synchronised image, and copies keyboard
 * fields between images to settle that drift. Out-of-range values in the live image are replaced
 * after each copy.
 */
#include "config/Drift.h"

#include "config/StateMerge.h"
#include "device/ReplyChecks.h"

#include <algorithm>

namespace hx {

bool KeyboardDiffers(const DeviceImage& keyboard, const DeviceImage& synced) {
    for (const ByteField f : kKeyboardFields) {
        // Whole-image copies are made for this one field and only the read bit is cleared, so
        // every other bit of the enable bitmap still compares exactly.
        if (f.offset == image::kKeyEnableBitmap.offset) {
            DeviceImage a = keyboard;
            DeviceImage b = synced;
            a.SetEnableBit(image::kWinLockReadBit, false);
            b.SetEnableBit(image::kWinLockReadBit, false);
            if (!a.SameField(b, f))
                return true;
        } else if (!keyboard.SameField(synced, f)) {
            return true;
        }
    }
    return false;
}

bool NeverSynchronised(const DeviceImage& image) {
    const auto remap = image.span(image::kKeyRemapTable);
    return std::all_of(remap.begin(), remap.end(), [](std::uint8_t b) { return b == 0; });
}

void KeepKeyboardSettings(AppState& state, const DeviceImage& keyboard) {
    CopyKeyboardFields(keyboard, state.image);
    CopyKeyboardFields(keyboard, state.imageSnapshot);
    ReplaceBadFields(state.image);
}

void PrepareToSendOurs(AppState& state, const DeviceImage& keyboard, const DeviceImage& ours) {
    CopyKeyboardFields(keyboard, state.imageSnapshot);
    // The snapshot holds the keyboard's values and the live image ours, so their difference is
    // exactly what the next ApplyChanges sends.
    CopyKeyboardFields(ours, state.image);
    ReplaceBadFields(state.image);
}

Reread BeforeReread(const AppState& state) {
    return {state.imageSnapshot, state.image};
}

void KeepUnsavedEdits(AppState& state, const DeviceImage& edited, const DeviceImage& synced) {
    DeviceImage merged = edited;
    MergeImage(merged, synced, state.image);
    state.image = merged;
}

} // namespace hx
