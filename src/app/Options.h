#pragma once

#include "cli/Command.h"
#include "common/Tr.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

struct Options {
    bool help = false;
    bool version = false;
    // Start in the tray without showing the window (autostart at log-in).
    bool background = false;
    std::optional<std::string> dataDir;
    // The virtual keyboard instead of real hardware; its memory lives in this file ("" means
    // the data folder's virtual-keyboard.bin).
    std::optional<std::string> virtualKeyboard;
    std::optional<std::string> hidTrace;
    std::optional<std::string> screenshot;
    // The language for this run ("en", "uk"), instead of the desktop's.
    std::optional<std::string> language;
    // A command for the keyboard instead of the window (cli::CommandFrom checks them).
    cli::CommandFlags command;
};

enum class Takes {
    kNothing,
    kValue,
    // "--name" alone or "--name=VALUE"; a following argument is never taken as its value.
    kOptionalValue,
};

// One row of the command line. New options and commands are new rows.
struct OptionSpec {
    std::string_view shortName; // "" when there is none
    std::string_view name;
    std::string_view valueName; // shown in the help text
    std::string_view description;
    Takes takes;
    // False for a run that only prints and ends, and for a command: it needs no window system.
    bool needsDisplay;
    // Stores the option in Options; the value is "" for kNothing and a bare kOptionalValue.
    // An option given several times is stored once for each value, in order.
    void (*apply)(Options&, std::string value);
    // Names a command carried out on the keyboard without a window.
    bool command = false;
};

std::span<const OptionSpec> OptionTable();

// Whether the arguments ask for a run that only prints (help, version), decided on the raw
// arguments before the window system is started. Unknown arguments do not count.
bool OnlyPrints(const std::vector<std::string>& args);

// Whether the arguments name a command (--list, --show, ...), decided on the raw arguments
// before Qt starts, so a command needs no window system. Unknown arguments do not count.
bool NamesCommand(const std::vector<std::string>& args);

// What --help says about the commands beyond their rows: the settings, the effect names and the
// exit codes, in `words`.
std::string CommandHelpText(const Words& words = {});

inline constexpr std::string_view kProgramName = "hxtr720";
inline constexpr std::string_view kProgramVersion = "1.0";
inline constexpr std::string_view kProgramSummary =
    HX_TR("Configuration utility of the HXTR-720 keyboard.");
inline constexpr std::string_view kQtOptionsNote =
    HX_TR("Qt's own options (-platform, -display, -style, ...) work as well.");

} // namespace hx
