#include "app/Options.h"

#include <array>

namespace hx {
namespace {

constexpr std::array kOptionTable{
    OptionSpec{"h", "help", "", "Print this text and exit.", Takes::kNothing, false,
               [](Options& o, std::string) { o.help = true; }},
    OptionSpec{"v", "version", "", "Print the version and exit.", Takes::kNothing, false,
               [](Options& o, std::string) { o.version = true; }},
    OptionSpec{"", "background", "", "Start in the notification area without showing the window.",
               Takes::kNothing, true, [](Options& o, std::string) { o.background = true; }},
    OptionSpec{"", "data-dir", "DIR", "Keep keymap.bin, MacroDefine.bin and Configure/ in DIR.",
               Takes::kValue, true, [](Options& o, std::string v) { o.dataDir = std::move(v); }},
    OptionSpec{"", "virtual-keyboard", "FILE",
               "Use the built-in virtual keyboard; its memory is kept in FILE (given as "
               "--virtual-keyboard=FILE; default: virtual-keyboard.bin in the data folder).",
               Takes::kOptionalValue, true,
               [](Options& o, std::string v) { o.virtualKeyboard = std::move(v); }},
    OptionSpec{"", "hid-trace", "FILE", "Log every report to and from the keyboard in FILE.",
               Takes::kValue, true, [](Options& o, std::string v) { o.hidTrace = std::move(v); }},
    OptionSpec{"", "screenshot", "FILE",
               "Write the main window as PNG to FILE once the keyboard is read, then exit.",
               Takes::kValue, true, [](Options& o, std::string v) { o.screenshot = std::move(v); }},
};

// The row an argument names ("-h", "--help", "--data-dir=x"), or nullptr.
const OptionSpec* RowOf(std::string_view arg) {
    std::string_view name;
    if (arg.starts_with("--"))
        name = arg.substr(2, arg.find('=') == std::string_view::npos ? std::string_view::npos
                                                                     : arg.find('=') - 2);
    else if (arg.starts_with("-"))
        name = arg.substr(1);
    for (const OptionSpec& row : kOptionTable)
        if (!name.empty() && (name == row.name || name == row.shortName))
            return &row;
    return nullptr;
}

} // namespace

std::span<const OptionSpec> OptionTable() {
    return kOptionTable;
}

bool OnlyPrints(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--")
            break;
        if (const OptionSpec* row = RowOf(arg); row && !row->needsDisplay)
            return true;
    }
    return false;
}

} // namespace hx
