#include "config/EditHistory.h"

#include <algorithm>
#include <span>
#include <type_traits>

namespace hx {

// The blocks a step may change, numbered for ByteDelta.
enum Block : std::uint8_t { kImageBlock, kKeysBlock, kMacrosBlock, kCustomisedBlock };

struct EditHistory::Recorded {
    DeviceImage image;
    KeyTable keys;
    MacroLibrary macros;
    std::array<std::uint8_t, kKeyRecordCount> keyCustomised{};
};

namespace {

// The object representation of a block; the blocks are byte records without padding (each has
// a static_assert on its size).
template <class T> std::span<std::uint8_t> BytesOf(T& block) {
    static_assert(std::is_trivially_copyable_v<std::remove_const_t<T>>);
    return {reinterpret_cast<std::uint8_t*>(&block), sizeof(T)};
}
template <class T> std::span<const std::uint8_t> BytesOf(const T& block) {
    static_assert(std::is_trivially_copyable_v<T>);
    return {reinterpret_cast<const std::uint8_t*>(&block), sizeof(T)};
}

// Calls `each(block, recordedBytes, stateBytes)` for every block the history covers.
template <class R, class S, class Each> void ForEachBlock(R& recorded, S& state, Each each) {
    each(kImageBlock, BytesOf(recorded.image), BytesOf(state.image));
    each(kKeysBlock, BytesOf(recorded.keys), BytesOf(state.keys));
    each(kMacrosBlock, BytesOf(recorded.macros), BytesOf(state.macroLibrary));
    each(kCustomisedBlock, BytesOf(recorded.keyCustomised), BytesOf(state.keyCustomised));
}

} // namespace

EditHistory::EditHistory(std::size_t limit) : limit_(std::max<std::size_t>(limit, 1)) {}
EditHistory::~EditHistory() = default;
EditHistory::EditHistory(EditHistory&&) noexcept = default;
EditHistory& EditHistory::operator=(EditHistory&&) noexcept = default;

void EditHistory::Reset(const AppState& state) {
    if (!recorded_)
        recorded_ = std::make_unique<Recorded>();
    ForEachBlock(
        *recorded_, state,
        [](std::uint8_t, std::span<std::uint8_t> kept, std::span<const std::uint8_t> live) {
            std::copy(live.begin(), live.end(), kept.begin());
        });
    steps_.clear();
    current_ = 0;
}

bool EditHistory::Record(const AppState& state) {
    if (!recorded_) {
        Reset(state);
        return false;
    }
    ByteDelta step;
    ForEachBlock(
        *recorded_, state,
        [&](std::uint8_t block, std::span<std::uint8_t> kept, std::span<const std::uint8_t> live) {
            step.AddDifferences(block, kept, live);
        });
    if (step.Empty())
        return false;
    ForEachBlock(*recorded_, state, [&](std::uint8_t block, std::span<std::uint8_t> kept, auto) {
        step.Apply(block, ByteDelta::Side::kAfter, kept);
    });
    steps_.resize(current_);
    steps_.push_back(std::move(step));
    if (steps_.size() > limit_)
        steps_.erase(steps_.begin());
    current_ = steps_.size();
    return true;
}

// The state equals the recorded one here (Undo and Redo record first), so one side of the step
// takes both to the neighbouring step.
Restored EditHistory::Step(const ByteDelta& step, ByteDelta::Side side, AppState& state) {
    ForEachBlock(
        *recorded_, state,
        [&](std::uint8_t block, std::span<std::uint8_t> kept, std::span<std::uint8_t> live) {
            step.Apply(block, side, kept);
            step.Apply(block, side, live);
        });
    Restored r;
    r.image = step.Touches(kImageBlock);
    r.keys = step.Touches(kKeysBlock);
    r.macros = step.Touches(kMacrosBlock);
    return r;
}

Restored EditHistory::Undo(AppState& state) {
    Record(state);
    if (!CanUndo())
        return {};
    --current_;
    return Step(steps_[current_], ByteDelta::Side::kBefore, state);
}

Restored EditHistory::Redo(AppState& state) {
    Record(state); // an edit made since the last step drops what could be redone
    if (!CanRedo())
        return {};
    ++current_;
    return Step(steps_[current_ - 1], ByteDelta::Side::kAfter, state);
}

std::size_t EditHistory::HeldBytes() const {
    std::size_t held = sizeof(*this) + (recorded_ ? sizeof(Recorded) : 0) +
                       (steps_.capacity() - steps_.size()) * sizeof(ByteDelta);
    for (const ByteDelta& step : steps_)
        held += step.HeldBytes();
    return held;
}

} // namespace hx
