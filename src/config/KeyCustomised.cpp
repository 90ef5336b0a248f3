/*
 * Derives each key's keyCustomised flag from its remap entry, enable bit and key record, then
 * clears Fn and the left Windows key last.
 */
#include "config/KeyCustomised.h"

#include "model/DefaultRemapTable.h"
#include "model/KeyLayout.h"
#include "model/RemapEntry.h"

namespace hx {

void RecomputeCustomised(AppState& state) {
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        const KeyPosition& pos = kKeyLayout[k];
        const RemapBytes e = ReadRemapEntry(state.image, k);
        const KeyRecord& r = state.keys[k];
        bool customised = e[0] == REMAP_MACRO;
        if (!customised) {
            // Otherwise it is customised when entry byte 2 differs from the default table's, the
            // record has any assign type, or a single first chosen code differs from byte 0.
            customised = e[2] != DefaultRemapOf(k)[2] || r.at(keyrecord::kAssignType) != 0 ||
                         (r.at(keyrecord::kChosenCodes) != r.at(keyrecord::kDefaultVk) &&
                          r.at(keyrecord::kChosenCount) == 1);
        }
        if (!state.image.EnableBit(pos.enableBit()))
            customised = true;
        state.keyCustomised[k] = customised ? 1 : 0;
    }
    state.keyCustomised[kFnKey] = 0;
    state.keyCustomised[kLeftWinKey] = 0;
}

} // namespace hx
