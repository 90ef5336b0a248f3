#pragma once

#include "config/ApplyChanges.h"
#include "model/ChangeFlags.h"

#include <string>
#include <vector>

namespace hx {

// ApplyChanges, then a read-back of every part it wrote, compared with what was sent. The
// snapshot afterwards holds only what the keyboard really has: a part it did not keep, or that
// could not be read back, keeps its difference from the live image, so the next apply sends it
// again. kNotKept names the parts in `detail`; kNotVerified names the read that failed in `step`.
ApplyResult ApplyAndVerify(DeviceLink& link, AppState& state);

// The parts an apply with these flags writes, by name ("lighting", "macro slot 3", ...), in the
// order they go out. The lighting record goes out whenever anything does.
std::vector<std::string> WrittenPartNames(const ChangeFlags& flags);

} // namespace hx
