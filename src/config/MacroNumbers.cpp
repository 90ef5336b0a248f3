/*
 * Moves macro bindings after a manager session, using a table indexed by each macro's old slot
 * number. A key holds its slot in two places, its remap entry in the device image and its record,
 * and each is looked up in the table on its own. A deletion seen in either place gives the key its
 * own function back instead. Device slots the library no longer fills are then zeroed if their old
 * number moved or was deleted.
 */
#include "config/MacroNumbers.h"

#include "model/AssignmentResult.h"
#include "config/EncodeAssignment.h"
#include "model/KeyLayout.h"
#include "model/RemapEntry.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace hx {
namespace {

// The slot a key's remap entry plays, if it plays one.
std::optional<std::uint8_t> EntrySlot(const RemapBytes& entry) {
    if (entry[0] != REMAP_MACRO)
        return std::nullopt;
    return entry[2];
}

// The slot a key's record is bound to, if it is a macro assignment.
std::optional<std::uint8_t> RecordSlot(const KeyRecord& r) {
    if (r.at(keyrecord::kAssignType) != ASSIGN_MACRO)
        return std::nullopt;
    return r.at(keyrecord::kChosenCodes, 2);
}

// The number `slot` has now, or nothing when it did not change.
std::optional<int> Moved(const MacroRenumbering& renumbering, std::optional<std::uint8_t> slot) {
    // Numbers outside the table count as unchanged; with renumbering[3] == 1 a slot of 3 gives 1,
    // and with renumbering[3] == 3 it gives nothing.
    if (!slot || *slot >= renumbering.size() || renumbering[*slot] == *slot)
        return std::nullopt;
    return renumbering[*slot];
}

} // namespace

MacroRenumbering UnchangedMacroNumbers() {
    MacroRenumbering same{};
    std::iota(same.begin(), same.end(), 0);
    return same;
}

void FollowMacroNumbers(AppState& state, const MacroRenumbering& renumbering) {
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        KeyRecord& r = state.keys[k];
        const auto entryTo = Moved(renumbering, EntrySlot(ReadRemapEntry(state.image, k)));
        const auto recordTo = Moved(renumbering, RecordSlot(r));
        // A deletion seen in either copy wins over a move in the other, so neither the record nor
        // the remap entry keeps the gone macro.
        if (entryTo == kMacroDeleted || recordTo == kMacroDeleted) {
            RestoreOwnFunction(state, k);
            state.keyCustomised[k] = state.image.EnableBit(kKeyLayout[k].enableBit()) ? 0 : 1;
            continue;
        }
        if (entryTo)
            WriteRemapEntry(state.image, k, MacroEntry(static_cast<std::uint8_t>(*entryTo)));
        if (recordTo)
            r.at(keyrecord::kChosenCodes, 2) = static_cast<std::uint8_t>(*recordTo);
    }
    // With 5 named macros the loop starts at slot 5, and among those slots only one whose old
    // number changed is zeroed.
    const std::size_t filled = std::min(NamedMacroCount(state.macroLibrary), macrolib::kMaxMacros);
    for (std::size_t slot = filled; slot < renumbering.size(); ++slot) {
        if (renumbering[slot] != static_cast<int>(slot))
            std::ranges::fill(state.image.span(image::MacroSlot(slot)), std::uint8_t{0});
    }
}

} // namespace hx
