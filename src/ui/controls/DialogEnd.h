#pragma once

namespace hx {

// How a window's logic asks its window to end: every controller's effects carry one.
enum class DialogEnd { kNone, kOk, kCancel };

} // namespace hx
