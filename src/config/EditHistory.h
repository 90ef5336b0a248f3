#pragma once

#include "config/ByteDelta.h"
#include "model/AppState.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace hx {

// What an undo or redo put back, so the host refreshes and saves only what moved.
struct Restored {
    bool image = false;
    bool keys = false;
    bool macros = false;
    bool Any() const { return image || keys || macros; }
};

// Undo and redo of the unsaved edits of the live image, the key table, the macro library and
// keyCustomised, from the last synchronisation on. One copy of the state as last recorded is
// kept; each step holds only the bytes it changed, before and after, so a step costs what it
// changed rather than the blocks it touched. Snapshots are never touched: what Save would send
// follows the live blocks.
class EditHistory {
public:
    // Enough for a long session of edits; past it the oldest step is forgotten.
    static constexpr std::size_t kDefaultLimit = 200;
    explicit EditHistory(std::size_t limit = kDefaultLimit);
    ~EditHistory();
    EditHistory(EditHistory&&) noexcept;
    EditHistory& operator=(EditHistory&&) noexcept;

    // The state as synchronised (start-up, Save, Cancel, a drift settled): nothing to undo.
    void Reset(const AppState& state);
    // After an edit: when the state differs from the last recorded one the difference becomes a
    // new step and the steps that could be redone are dropped. Returns whether a step was added.
    bool Record(const AppState& state);

    bool CanUndo() const { return current_ > 0; }
    bool CanRedo() const { return current_ < steps_.size(); }
    // Edits not yet recorded are recorded first, so a redo brings them back.
    Restored Undo(AppState& state);
    Restored Redo(AppState& state);

    // Memory the history holds: the recorded state's copy and every step.
    std::size_t HeldBytes() const;

private:
    struct Recorded;
    Restored Step(const ByteDelta& step, ByteDelta::Side side, AppState& state);

    std::size_t limit_;
    std::unique_ptr<Recorded> recorded_; // the state as last recorded; null before Reset
    std::vector<ByteDelta> steps_;
    std::size_t current_ = 0; // steps applied
};

} // namespace hx
