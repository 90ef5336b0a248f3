#pragma once

#include "common/Tr.h"
#include "common/Result.h"

#include <string>

namespace hx {

inline constexpr const char* kUdevRuleFile = "70-hxtr720.rules";
inline constexpr const char* kNotPermittedTitle = HX_TR("Keyboard not permitted");

// What to tell a user whose keyboard is connected but may not be opened: what failed (the
// node and hidapi's words in `openError`) and how to install the udev rule that fixes it.
// `installedRulesDir` is where the installed program put the rule.
std::string NotPermittedHelp(const Error& openError, const std::string& installedRulesDir);

// The same in the few words a tray notice holds.
std::string NotPermittedNotice();

} // namespace hx
