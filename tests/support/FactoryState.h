#pragma once

#include "model/AppState.h"
#include "model/DefaultRemapTable.h"
#include "model/KeyLayout.h"
#include "model/RemapEntry.h"

#include <algorithm>
#include <memory>

namespace hx::test {

// A state whose remap table and bitmap are the factory ones: nothing customised.
inline std::unique_ptr<AppState> FactoryState() {
    auto s = std::make_unique<AppState>();
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        WriteRemapEntry(s->image, k, DefaultRemapOf(k));
        s->keys[k].at(keyrecord::kDefaultVk) = kKeyLayout[k].defaultVk;
    }
    auto bitmap = s->image.span(image::kKeyEnableBitmap);
    std::fill(bitmap.begin(), bitmap.end(), std::uint8_t{0xFF});
    return s;
}

} // namespace hx::test
