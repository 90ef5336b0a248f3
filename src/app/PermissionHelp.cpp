#include "app/PermissionHelp.h"

namespace hx {

std::string NotPermittedHelp(const Error& openError, const std::string& installedRulesDir) {
    const std::string rule = kUdevRuleFile;
    return "The keyboard is connected, but this user may not open it (" + openError.message +
           ").\n"
           "The udev rule " +
           rule +
           " gives access to it. Install it with\n"
           "  sudo cmake --install <build folder>   (puts it in " +
           installedRulesDir +
           ")\n"
           "or copy dist/" +
           rule +
           " to /etc/udev/rules.d/, then run\n"
           "  sudo udevadm control --reload\n"
           "and unplug and replug the keyboard.";
}

std::string NotPermittedNotice() {
    return std::string("The keyboard is connected but may not be opened. Install the udev rule ") +
           kUdevRuleFile +
           " (see the program's window), run 'sudo udevadm control --reload' "
           "and replug the keyboard.";
}

} // namespace hx
