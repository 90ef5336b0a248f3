/*
 * Builds the texts that tell a user the keyboard is connected but cannot be opened by them: a full
 * explanation for the log, a window or the command line, and a short one for a tray notice, both
 * naming the udev rule file and said in the given words.
 */
#include "app/PermissionHelp.h"

namespace hx {

std::string NotPermittedHelp(const Error& openError, const std::string& installedRulesDir,
                             const Words& words) {
    // %2 appears twice and both take kUdevRuleFile; %1 is the open error's message and %3 the
    // install folder of the rules.
    return SayWith(words,
                   HX_TR("The keyboard is connected, but this user may not open it (%1).\n"
                         "The udev rule %2 gives access to it. Install it with\n"
                         "  sudo cmake --install <build folder>   (puts it in %3)\n"
                         "or copy dist/%2 to /etc/udev/rules.d/, then run\n"
                         "  sudo udevadm control --reload\n"
                         "and unplug and replug the keyboard."),
                   {openError.message, kUdevRuleFile, installedRulesDir});
}

std::string NotPermittedNotice(const Words& words) {
    // Too short for the error and the install steps, it sends the user to the window, where the
    // full help is shown.
    return SayWith(words,
                   HX_TR("The keyboard is connected but may not be opened. Install the udev rule "
                         "%1 (see the program's window), run 'sudo udevadm control --reload' and "
                         "replug the keyboard."),
                   {kUdevRuleFile});
}

} // namespace hx
