#pragma once

#include "cli/Command.h"
#include "common/Result.h"
#include "common/Tr.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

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
    // The command for the keyboard instead of the window: none, one checked command, or why the
    // command options given make none (said in the program's language).
    Result<std::optional<cli::Command>> command = std::optional<cli::Command>();
};

// What the options of a command line ask of the start, whatever else it holds: --help and
// --version only print, a command runs without the window, the rest go with either (the
// window when nothing else is asked). A line asks the greatest its options ask.
enum class Wants { kWindow, kCommand, kPrint };

// The command line, read once.
struct ParsedCommandLine {
    // As far as it was understood.
    Options options;
    // Asked by the options named, mistakes or not.
    Wants wants = Wants::kWindow;
    // The first thing not understood, said in the program's language.
    std::optional<std::string> mistake;
};

// Whether the window program answers this start: the window, a screenshot, and a line that
// names no command, its mistakes too, since Qt's own options (-platform, -style, ...) are only
// taken out there; --help and --version as well when the line holds a mistake. Commands, their
// mistakes, and --help and --version are answered without it.
bool ForWindowProgram(const ParsedCommandLine& line);

// What the rows of the table store: the options, and the command's options as given, which the
// parser checks into Options::command once all are read.
struct GivenOptions {
    Options options;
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
    // What naming it asks of the start; kWindow: nothing of its own (it goes with what the rest
    // ask, the window when nothing else).
    Wants wants;
    // Stores the option; the value is "" for kNothing and a bare kOptionalValue. An option given
    // several times is stored once for each value, in order.
    void (*apply)(GivenOptions&, std::string value);
};

std::span<const OptionSpec> OptionTable();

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
