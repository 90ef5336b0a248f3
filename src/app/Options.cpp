/*
 * Holds the table of every command-line option and hands it out through OptionTable, one row per
 * option naming its spellings, whether it takes a value, what naming it asks of the start, and a
 * function that stores it in GivenOptions. ForWindowProgram uses the Wants summed up from a parsed
 * line, with its mistake, to decide whether the window program answers the start. CommandHelpText
 * builds the part of --help that the rows cannot give: the command rules, the --set fields with
 * their values, the effect names wrapped to width, and the exit codes.
 */
#include "app/Options.h"

#include "common/Tr.h"
#include "common/Utf16.h"

#include <array>

namespace hx {
namespace {

// Value options other than --set overwrite, so the last one given stays: "--language en --language
// uk" leaves "uk"; --set appends, so "--set a=1 --set b=2" keeps both in order. --json and --yes
// are kWindow although only commands read them: they ask nothing of the start themselves, so they
// never turn a line into a command.
constexpr std::array kOptionTable{
    OptionSpec{"h", "help", "", HX_TR("Print this text and exit."), Takes::kNothing, Wants::kPrint,
               [](GivenOptions& g, std::string) { g.options.help = true; }},
    OptionSpec{"v", "version", "", HX_TR("Print the version and exit."), Takes::kNothing,
               Wants::kPrint, [](GivenOptions& g, std::string) { g.options.version = true; }},
    OptionSpec{"", "background", "",
               HX_TR("Start in the notification area without showing the window."), Takes::kNothing,
               Wants::kWindow, [](GivenOptions& g, std::string) { g.options.background = true; }},
    OptionSpec{"", "data-dir", "DIR",
               HX_TR("Keep keymap.bin, MacroDefine.bin and Configure/ in DIR."), Takes::kValue,
               Wants::kWindow,
               [](GivenOptions& g, std::string v) { g.options.dataDir = std::move(v); }},
    OptionSpec{"", "virtual-keyboard", "FILE",
               HX_TR("Use the built-in virtual keyboard; its memory is kept in FILE (given as "
                     "--virtual-keyboard=FILE; default: virtual-keyboard.bin in the data folder)."),
               Takes::kOptionalValue, Wants::kWindow,
               [](GivenOptions& g, std::string v) { g.options.virtualKeyboard = std::move(v); }},
    OptionSpec{"", "hid-trace", "FILE", HX_TR("Log every report to and from the keyboard in FILE."),
               Takes::kValue, Wants::kWindow,
               [](GivenOptions& g, std::string v) { g.options.hidTrace = std::move(v); }},
    OptionSpec{"", "language", "CODE",
               HX_TR("Speak CODE (en, uk) for this run instead of the desktop's language."),
               Takes::kValue, Wants::kWindow,
               [](GivenOptions& g, std::string v) { g.options.language = std::move(v); }},
    OptionSpec{"", "screenshot", "FILE",
               HX_TR("Write the main window as PNG to FILE once the keyboard is read, then exit."),
               Takes::kValue, Wants::kWindow,
               [](GivenOptions& g, std::string v) { g.options.screenshot = std::move(v); }},
    OptionSpec{"", "list", "",
               HX_TR("Command: list the keyboards found, their interfaces, firmware and whether "
                     "this user may open them."),
               Takes::kNothing, Wants::kCommand,
               [](GivenOptions& g, std::string) { g.command.list = true; }},
    OptionSpec{"", "show", "",
               HX_TR("Command: read the keyboard and print its whole configuration (with --json as "
                     "a JSON document)."),
               Takes::kNothing, Wants::kCommand,
               [](GivenOptions& g, std::string) { g.command.show = true; }},
    OptionSpec{"", "json", "", HX_TR("With --show: print JSON."), Takes::kNothing, Wants::kWindow,
               [](GivenOptions& g, std::string) { g.command.json = true; }},
    OptionSpec{"", "load-profile", "NAME|FILE",
               HX_TR("Command: put a profile on the keyboard as opening it in the profile manager "
                     "and pressing Save do. An argument with a '/' is a file."),
               Takes::kValue, Wants::kCommand,
               [](GivenOptions& g, std::string v) { g.command.loadProfile = std::move(v); }},
    OptionSpec{"", "save-profile", "NAME",
               HX_TR("Command: save the keyboard's settings as profile NAME in Configure/."),
               Takes::kValue, Wants::kCommand,
               [](GivenOptions& g, std::string v) { g.command.saveProfile = std::move(v); }},
    OptionSpec{"", "set", "FIELD=VALUE",
               HX_TR("Command: change a setting of the main window (see below); repeat it to send "
                     "several at once."),
               Takes::kValue, Wants::kCommand,
               [](GivenOptions& g, std::string v) { g.command.set.push_back(std::move(v)); }},
    OptionSpec{"", "factory-reset", "",
               HX_TR("Command: return the keyboard to its factory settings (needs --yes)."),
               Takes::kNothing, Wants::kCommand,
               [](GivenOptions& g, std::string) { g.command.factoryReset = true; }},
    OptionSpec{"", "yes", "", HX_TR("Confirms --factory-reset."), Takes::kNothing, Wants::kWindow,
               [](GivenOptions& g, std::string) { g.command.yes = true; }},
};

} // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const OptionSpec> OptionTable() {
    return kOptionTable;
}

// kCommand never goes to the window; kPrint goes there only with a mistake, so "--help --bogus"
// reaches the window program.
bool ForWindowProgram(const ParsedCommandLine& line) {
    return line.wants == Wants::kWindow || (line.wants == Wants::kPrint && line.mistake);
}

std::string CommandHelpText(const Words& words) {
    std::string text =
        Say(words,
            HX_TR("\nCommands (one at a time; without one the window starts): when the program is\n"
                  "already running for this user, with or without a display, the running program\n"
                  "carries the command out and its window shows the result; otherwise the keyboard "
                  "is\nopened directly, without a window or display.\n"));
    text +=
        Say(words,
            HX_TR("\nSettings for --set FIELD=VALUE, checked against what the window allows:\n"));
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a literal added before a
    // temporary string.
    for (const FieldInfo& f : kFields) {
        // Each field row is two spaces, the name padded to 16 columns, then the values the window
        // allows in `words`; a 10-letter name gets 6 spaces, so the values start at column 18.
        text += "  ";
        text += f.name;
        text.append(16 - f.name.size(), ' ');
        text += FieldValues(f, words);
        text += '\n';
    }
    // The effect names are wrapped into lines that start with the translated label; continuation
    // lines are indented one column wider than the label's display width.
    std::string line = "  ";
    line += Say(words, HX_TR("effects:"));
    // Utf8Width, not size(), since the translated label may hold multi-byte letters whose bytes
    // outnumber their columns.
    const std::string indent(Utf8Width(line) + 1, ' ');
    for (const EffectAlias& e : kEffectAliases) {
        // A line is flushed before a name would take it past 78 columns: at width 75, a 5-letter
        // name gives 80, so that name starts the next line after the indent. The space added
        // before each name is not counted in the check.
        if (Utf8Width(line) + e.name.size() > 78) {
            text += line + "\n";
            line = indent;
        }
        line += ' ';
        line += e.name;
    }
    // The last, unfinished line is added even when no name was put on it, leaving just the label.
    text += line;
    text += "\n";
    // These numbers are only the text of the help; it lists codes 0 to 5 and their meanings.
    text +=
        Say(words, HX_TR("\nExit status: 0 done, 1 failed (the reason is printed: timed out, not "
                         "confirmed,\na file error), 2 bad command line or value, 3 no keyboard "
                         "found, 4 keyboard found\nbut this user may not open it, 5 sent and "
                         "confirmed but the keyboard does not hold\nall of it, or reading it back "
                         "failed (the parts are named).\n"));
    return text;
}

} // namespace hx
