#pragma once

#include "model/AppState.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace hx {

// The parts of the state a keyboard job reads or leaves changed. The first four are the ones the
// window edits; the others say what the keyboard holds, which only a conversation changes.
struct StateParts {
    std::uint8_t bits = 0;

    constexpr bool Has(StateParts other) const { return (bits & other.bits) != 0; }
    constexpr bool Empty() const { return bits == 0; }
    friend constexpr StateParts operator|(StateParts a, StateParts b) {
        return {static_cast<std::uint8_t>(a.bits | b.bits)};
    }
    friend constexpr StateParts operator&(StateParts a, StateParts b) {
        return {static_cast<std::uint8_t>(a.bits & b.bits)};
    }
    friend constexpr bool operator==(StateParts, StateParts) = default;
};

namespace part {
inline constexpr StateParts kImage{1u << 0};
inline constexpr StateParts kKeys{1u << 1};
inline constexpr StateParts kMacros{1u << 2};
inline constexpr StateParts kCustomised{1u << 3};
inline constexpr StateParts kImageSnapshot{1u << 4};
inline constexpr StateParts kKeysSnapshot{1u << 5};
inline constexpr StateParts kFirmware{1u << 6};
inline constexpr StateParts kReadStatus{1u << 7};

inline constexpr StateParts kNone{};
inline constexpr StateParts kEdited = kImage | kKeys | kMacros | kCustomised;
// What any read of the keyboard may leave: the image it holds, its firmware, whether it was read.
inline constexpr StateParts kKeyboardSide = kImageSnapshot | kFirmware | kReadStatus;
inline constexpr StateParts kAll{0xFF};
} // namespace part

// What a keyboard job reads from the state and leaves changed in it.
struct JobParts {
    StateParts reads;
    StateParts writes;
    // The job's outcome replaces the settings: the window takes no edit meanwhile.
    bool holdsSettings = false;
};

// What a job's end did to the state.
struct MergeOutcome {
    // Edited parts in which the window's edits made while the job ran were kept on top.
    StateParts editedMeanwhile;
    // The state's edit version moved while the job ran: edits were admitted meanwhile.
    bool overlapped = false;
};

// A keyboard job's own copy of the state: taken on the window's thread when the job begins,
// worked on by the worker alone, and merged back on the window's thread when it ends. Only what
// the job reads or writes is copied; the rest of its copy stays empty.
class JobCopy {
public:
    JobCopy(const AppState& state, const JobParts& parts);
    ~JobCopy();
    JobCopy(const JobCopy&) = delete;
    JobCopy& operator=(const JobCopy&) = delete;

    // The worker's state: the parts read or written, as they stood when the job began.
    AppState& work() { return *work_; }
    const AppState& work() const { return *work_; }
    const JobParts& parts() const { return parts_; }

    // Each part the job writes goes into `state`: the keyboard's side as the job left it, and in
    // the edited parts the window's edits since the job began stay on top of the job's.
    MergeOutcome MergeInto(AppState& state) const;

private:
    struct Base;
    std::unique_ptr<AppState> work_;
    std::unique_ptr<Base> base_;
    JobParts parts_;
    std::uint64_t editVersion_ = 0;
};

// What every job's end does after its merge: keymap.bin, which the job wrote from its copy, takes
// the window's key edits made meanwhile, and an edit that came in while the job held the
// settings (which the window's gate refuses) is said in the log. Returns the file's write.
Status SettleMerge(const MergeOutcome& merged, const AppState& state, bool heldSettings);

} // namespace hx
