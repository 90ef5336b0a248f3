#pragma once

#include "model/AppState.h"
#include "platform/UiServices.h"

#include <cstddef>

namespace hx {

// A click on key k in per-key colour mode: the colour dialog, and the key's entry on OK.
// Nothing outside modes 51..55.
void PerKeyColourClick(std::size_t key, AppState& state, UiServices& ui);

} // namespace hx
