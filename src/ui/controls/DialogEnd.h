#pragma once

#include <functional>

namespace hx {

// How a window's logic asks its window to end: every controller's effects carry one.
enum class DialogEnd { kNone, kOk, kCancel };

// Asked before a dialog commits its edits into the program's state (its OK, a profile's Open):
// false while the state cannot take them; the refusal has been said, and the dialog stays open
// with its contents. An empty gate admits every commit.
using CommitGate = std::function<bool()>;

inline bool Admitted(const CommitGate& gate) {
    return !gate || gate();
}

} // namespace hx
