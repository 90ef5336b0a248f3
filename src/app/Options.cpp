#include "app/Options.h"

#include <array>
#include <string_view>

namespace hx {
namespace {

enum class Takes { kNothing, kValue, kOptionalValue };

struct OptionSpec {
    std::string_view name;
    Takes takes;
    void (*apply)(Options&, std::string);
};

constexpr std::array kOptionSpecs{
    OptionSpec{"--help", Takes::kNothing, [](Options& o, std::string) { o.help = true; }},
    OptionSpec{"--version", Takes::kNothing, [](Options& o, std::string) { o.version = true; }},
    OptionSpec{"--data-dir", Takes::kValue,
               [](Options& o, std::string v) { o.dataDir = std::move(v); }},
    OptionSpec{"--virtual-keyboard", Takes::kOptionalValue,
               [](Options& o, std::string v) { o.virtualKeyboard = std::move(v); }},
    OptionSpec{"--hid-trace", Takes::kValue,
               [](Options& o, std::string v) { o.hidTrace = std::move(v); }},
    OptionSpec{"--screenshot", Takes::kValue,
               [](Options& o, std::string v) { o.screenshot = std::move(v); }},
    OptionSpec{"--list", Takes::kNothing, [](Options& o, std::string) { o.command.list = true; }},
    OptionSpec{"--show", Takes::kNothing, [](Options& o, std::string) { o.command.show = true; }},
    OptionSpec{"--json", Takes::kNothing, [](Options& o, std::string) { o.command.json = true; }},
    OptionSpec{"--load-profile", Takes::kValue,
               [](Options& o, std::string v) { o.command.loadProfile = std::move(v); }},
    OptionSpec{"--save-profile", Takes::kValue,
               [](Options& o, std::string v) { o.command.saveProfile = std::move(v); }},
    OptionSpec{"--set", Takes::kValue,
               [](Options& o, std::string v) { o.command.set.push_back(std::move(v)); }},
    OptionSpec{"--factory-reset", Takes::kNothing,
               [](Options& o, std::string) { o.command.factoryReset = true; }},
    OptionSpec{"--yes", Takes::kNothing, [](Options& o, std::string) { o.command.yes = true; }},
};

} // namespace

Result<Options> ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const std::size_t eq = arg.find('=');
        const std::string_view name = arg.substr(0, eq);
        const OptionSpec* spec = nullptr;
        for (const OptionSpec& s : kOptionSpecs)
            if (s.name == name)
                spec = &s;
        if (!spec)
            return Error{"unknown option '" + std::string(arg) + "' (try --help)"};
        if (spec->takes == Takes::kNothing) {
            if (eq != std::string_view::npos)
                return Error{"option " + std::string(name) + " takes no value"};
            spec->apply(options, {});
            continue;
        }
        std::string value;
        if (spec->takes == Takes::kOptionalValue) {
            // Only the "=VALUE" form: a following argument is never taken as its value.
            if (eq != std::string_view::npos && eq + 1 == arg.size())
                return Error{"option " + std::string(name) + " needs a non-empty value after '='"};
            spec->apply(options, eq == std::string_view::npos ? std::string()
                                                              : std::string(arg.substr(eq + 1)));
            continue;
        }
        if (eq != std::string_view::npos)
            value = std::string(arg.substr(eq + 1));
        else if (i + 1 < args.size())
            value = args[++i];
        else
            return Error{"option " + std::string(name) + " needs a value"};
        if (value.empty())
            return Error{"option " + std::string(name) + " needs a non-empty value"};
        spec->apply(options, std::move(value));
    }
    return options;
}

std::string UsageText(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "Configuration utility of the HXTR-720 keyboard.\n\n"
           "  --virtual-keyboard[=FILE]  use the built-in virtual keyboard; its memory is kept\n"
           "                             in FILE (default: virtual-keyboard.bin in the data "
           "folder)\n"
           "  --hid-trace=FILE           log every report to and from the keyboard in FILE\n"
           "  --data-dir=DIR             keep keymap.bin, MacroDefine.bin and Configure/ in DIR\n"
           "  --screenshot=FILE          write the main window as PNG once the keyboard is read, "
           "exit\n"
           "  --version                  print the version and exit\n"
           "  --help                     print this text and exit\n" +
           CommandUsageText();
}

std::string CommandUsageText() {
    std::string text =
        "\nCommands (one at a time; without one the window starts). When the program is\n"
        "already running, the running program carries the command out and its window shows\n"
        "the result; otherwise the keyboard is opened directly, without a window or display.\n"
        "  --list                     the keyboards found, their interfaces, firmware and\n"
        "                             whether this user may open them\n"
        "  --show [--json]            read the keyboard and print its whole configuration\n"
        "  --load-profile NAME|FILE   put a profile on the keyboard as the profile manager's\n"
        "                             Open and Save do (FILE: any argument with a '/')\n"
        "  --save-profile NAME        save the keyboard's settings as profile NAME\n"
        "  --set FIELD=VALUE          change a setting; repeat for several, sent together:\n";
    for (const cli::FieldInfo& f : cli::kFields)
        text += "      " + std::string(f.name) + std::string(16 - f.name.size(), ' ') +
                std::string(f.values) + "\n";
    std::string line = "      effects:";
    for (const cli::EffectAlias& e : cli::kEffectAliases) {
        if (line.size() + e.name.size() > 76) {
            text += line + "\n";
            line = "              ";
        }
        line += " " + std::string(e.name);
    }
    text += line + " (or the mode number)\n";
    text += "  --factory-reset --yes      return the keyboard to its factory settings\n"
            "\nExit status: 0 done, 1 failed (the reason is printed), 2 bad command line or\n"
            "value, 3 no keyboard found, 4 keyboard found but this user may not open it.\n";
    return text;
}

} // namespace hx
