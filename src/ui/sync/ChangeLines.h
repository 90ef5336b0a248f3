#pragma once

#include "common/Tr.h"
#include "model/AppState.h"

#include <string>
#include <vector>

namespace hx {

// One line per difference in plain words, from what the keyboard holds (`from`) to what an apply
// would give it (`to`), in the order an apply sends them: "Brightness 40 → 12", "Key A: now B",
// "Key F1: plays Macro_002", "Macro slot 3 rewritten", "DIY table 2: 14 keys recoloured".
// Values are named as the window shows them: "Direction left → down", "Chosen colour 2 →
// multi-colour", "USB report rate 125Hz → 1000Hz".
// Macro slots, tables and effect colours are numbered from 1, as the window shows them; a macro
// is named from `macros`. Only the fields the keyboard keeps are compared. The window's own names
// in them (an effect, a function) are put into the user's language by `words`.
std::vector<std::string> DescribeImageChanges(const DeviceImage& from, const DeviceImage& to,
                                              const MacroLibrary& macros, const Words& words = {});

// What key `key` does with the remap entry `image` holds for it, in the words of the lines above:
// "plays Macro_002", "now B", "does nothing"; "its own function" for its default entry.
std::string KeyAssignmentText(const DeviceImage& image, std::size_t key, const MacroLibrary& macros,
                              const Words& words = {});

// What Save will send: the live image against its snapshot, then every key whose assignment
// changed without changing what the keyboard is told (a shortcut's path, say). Empty when
// nothing is pending.
std::vector<std::string> DescribePendingChanges(const AppState& state, const Words& words = {});

// The last line of a list of changes cut short, counting the `more` lines not shown.
std::string MoreChangesLine(std::size_t more, const Words& words = {});

} // namespace hx
