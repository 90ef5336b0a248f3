#pragma once

#include "config/ApplyChanges.h"
#include "config/ChangeFlags.h"

namespace hx {

// ApplyChanges, then a read-back of every part it wrote, compared with what was sent. The
// snapshot afterwards holds only what the keyboard really has: a part it did not keep, or that
// could not be read back, keeps its difference from the live image, so the next apply sends it
// again. kNotKept names the parts in `detail`; kNotVerified names the read that failed in `step`.
ApplyResult ApplyAndVerify(DeviceLink& link, AppState& state);

} // namespace hx
