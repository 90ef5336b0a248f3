#pragma once

#include "model/AppState.h"

namespace hx {

// Rebuilds which keys no longer do what they did from the factory. Fn and the left Windows key,
// which the picture never offers for assignment, are never marked.
void RecomputeCustomised(AppState& state);

} // namespace hx
