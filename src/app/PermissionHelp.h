#pragma once

#include "common/Tr.h"
#include "common/Result.h"

#include <string>

namespace hx {

inline constexpr const char* kUdevRuleFile = "70-hxtr720.rules";
inline constexpr const char* kNotPermittedTitle = HX_TR("Keyboard not permitted");

// What to tell a user whose keyboard is connected but may not be opened: what failed (the
// node and hidapi's words in `openError`) and how to install the udev rule that fixes it.
// `installedRulesDir` is where the installed program put the rule. Said in `words`.
std::string NotPermittedHelp(const Error& openError, const std::string& installedRulesDir,
                             const Words& words = {});

// The same in the few words a tray notice holds.
std::string NotPermittedNotice(const Words& words = {});

} // namespace hx
