#include "config/EditHistory.h"

#include <algorithm>

namespace hx {
namespace {

// The block as a checkpoint keeps it: the previous checkpoint's copy when it is unchanged.
template <class Block>
std::shared_ptr<const Block> Share(const Block& live,
                                   const std::shared_ptr<const Block>& previous) {
    if (previous && *previous == live)
        return previous;
    return std::make_shared<const Block>(live);
}

} // namespace

EditHistory::EditHistory(std::size_t limit) : limit_(std::max<std::size_t>(limit, 1)) {}

EditHistory::Checkpoint EditHistory::Capture(const AppState& state) const {
    const Checkpoint* previous = steps_.empty() ? nullptr : &steps_[current_];
    Checkpoint c;
    c.image = Share(state.image, previous ? previous->image : nullptr);
    c.keys = Share(state.keys, previous ? previous->keys : nullptr);
    c.macros = Share(state.macroLibrary, previous ? previous->macros : nullptr);
    c.keyCustomised = state.keyCustomised;
    return c;
}

void EditHistory::Reset(const AppState& state) {
    steps_.clear();
    current_ = 0;
    steps_.push_back(Capture(state));
}

bool EditHistory::Record(const AppState& state) {
    if (steps_.empty()) {
        Reset(state);
        return false;
    }
    Checkpoint next = Capture(state);
    const Checkpoint& now = steps_[current_];
    if (next.image == now.image && next.keys == now.keys && next.macros == now.macros &&
        next.keyCustomised == now.keyCustomised)
        return false;
    steps_.resize(current_ + 1);
    steps_.push_back(std::move(next));
    if (steps_.size() > limit_ + 1)
        steps_.erase(steps_.begin());
    current_ = steps_.size() - 1;
    return true;
}

Restored EditHistory::MoveTo(std::size_t step, AppState& state) {
    const Checkpoint& to = steps_[step];
    Restored r;
    r.image = state.image != *to.image;
    r.keys = state.keys != *to.keys;
    r.macros = state.macroLibrary != *to.macros;
    if (r.image)
        state.image = *to.image;
    if (r.keys)
        state.keys = *to.keys;
    if (r.macros)
        state.macroLibrary = *to.macros;
    state.keyCustomised = to.keyCustomised;
    current_ = step;
    return r;
}

Restored EditHistory::Undo(AppState& state) {
    Record(state);
    if (!CanUndo())
        return {};
    return MoveTo(current_ - 1, state);
}

Restored EditHistory::Redo(AppState& state) {
    Record(state); // an edit made since the last step drops what could be redone
    if (!CanRedo())
        return {};
    return MoveTo(current_ + 1, state);
}

} // namespace hx
