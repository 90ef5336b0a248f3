#pragma once

#include "model/AppState.h"
#include "model/MacroLibrary.h"

#include <array>

namespace hx {

// What a manager session did to the numbers of the macros it opened with, by old number: the
// macro's number now, kMacroDeleted, or the old number itself when it did not change or named no
// macro. Only the numbers a device slot has matter: a key can be bound to no other.
inline constexpr int kMacroDeleted = -1;
using MacroRenumbering = std::array<int, macrolib::kMaxMacros>;

MacroRenumbering UnchangedMacroNumbers();

// Makes the keys follow their macros after `state.macroLibrary` took the session's library:
// a key bound to a macro that moved is bound to its new number, a key bound to a deleted macro
// gets its own function back (and counts as customised only while it is disabled), in both the
// key's record and its remap entry. Every device slot a moved or deleted macro left and no macro
// fills now is cleared, so no key and no stale slot can play it.
void FollowMacroNumbers(AppState& state, const MacroRenumbering& renumbering);

} // namespace hx
