#pragma once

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

// Undo and redo of the unsaved edits: whole-state checkpoints of the live image, the key table,
// the macro library and keyCustomised, from the last synchronisation on. A block that did not
// change between two checkpoints is shared by them, so a step costs the blocks it changed.
// Snapshots are never touched: what Save would send follows the live blocks.
class EditHistory {
public:
    // Enough for a long session of edits; past it the oldest step is forgotten.
    static constexpr std::size_t kDefaultLimit = 200;
    explicit EditHistory(std::size_t limit = kDefaultLimit);

    // The state as synchronised (start-up, Save, Cancel, a drift settled): nothing to undo.
    void Reset(const AppState& state);
    // After an edit: when the state differs from the current checkpoint it becomes a new one and
    // the steps that could be redone are dropped. Returns whether a step was added.
    bool Record(const AppState& state);

    bool CanUndo() const { return current_ > 0; }
    bool CanRedo() const { return current_ + 1 < steps_.size(); }
    // Edits not yet recorded are recorded first, so a redo brings them back.
    Restored Undo(AppState& state);
    Restored Redo(AppState& state);

private:
    struct Checkpoint {
        std::shared_ptr<const DeviceImage> image;
        std::shared_ptr<const KeyTable> keys;
        std::shared_ptr<const MacroLibrary> macros;
        std::array<std::uint8_t, kKeyRecordCount> keyCustomised{};
    };
    Checkpoint Capture(const AppState& state) const;
    Restored MoveTo(std::size_t step, AppState& state);

    std::size_t limit_;
    std::vector<Checkpoint> steps_;
    std::size_t current_ = 0;
};

} // namespace hx
