/*
 * Works out, before Qt starts, both the platform list handed to Qt and the message shown when no
 * window system answers, from the same WindowSystemInputs.
 */
#include "app/WindowSystem.h"

namespace hx {

std::optional<std::string> PlatformsWithFallback(const WindowSystemInputs& inputs) {
    std::string platforms;
    // An explicit -platform wins over QT_QPA_PLATFORM, and an empty value counts as not given.
    if (inputs.platformOption && !inputs.platformOption->empty())
        platforms = *inputs.platformOption;
    else if (inputs.qpaPlatform && !inputs.qpaPlatform->empty())
        platforms = *inputs.qpaPlatform;
    else {
        // Qt's own order on this system when nothing is forced.
        if (inputs.waylandDisplay || inputs.sessionType == "wayland")
            platforms = "wayland";
        // With both WAYLAND_DISPLAY and DISPLAY set the list is "wayland;xcb", so
        // "wayland;xcb;offscreen" is returned.
        if (inputs.display)
            platforms += platforms.empty() ? "xcb" : ";xcb";
    }
    // A list naming offscreen anywhere is left as Qt would use it, so offscreen is never added
    // twice.
    if (platforms.empty() || platforms.find("offscreen") != std::string::npos)
        return std::nullopt;
    return platforms + ";offscreen";
}

std::string NoWindowSystemMessage(const WindowSystemInputs& inputs) {
    std::string tried;
    auto add = [&tried](const std::string& what) { tried += (tried.empty() ? "" : ", ") + what; };
    if (inputs.platformOption)
        add("-platform " + *inputs.platformOption);
    else if (inputs.qpaPlatform)
        add("QT_QPA_PLATFORM=" + *inputs.qpaPlatform);
    if (inputs.waylandDisplay)
        add("WAYLAND_DISPLAY=" + *inputs.waylandDisplay);
    if (inputs.display)
        add("DISPLAY=" + *inputs.display);
    return "no window system answers (" + tried +
           "); check that the desktop session is running and that these name it. Commands "
           "such as --show and --set work without one";
}

} // namespace hx
