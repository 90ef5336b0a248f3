#pragma once

#include "cli/Command.h"
#include "common/Result.h"

#include <optional>
#include <string>
#include <vector>

namespace hx {

struct Options {
    bool help = false;
    bool version = false;
    std::optional<std::string> dataDir;
    // The virtual keyboard instead of real hardware; its memory lives in this file ("" means
    // the data folder's virtual-keyboard.bin).
    std::optional<std::string> virtualKeyboard;
    std::optional<std::string> hidTrace;
    std::optional<std::string> screenshot;
    // A command for the keyboard instead of the window (cli::CommandFrom checks them).
    cli::CommandFlags command;
};

Result<Options> ParseOptions(const std::vector<std::string>& args);

std::string UsageText(const std::string& program);
// The commands' part of the usage text, with the settings and effect names.
std::string CommandUsageText();
inline constexpr const char* kVersionText = "hxtr720 1.0";

} // namespace hx
