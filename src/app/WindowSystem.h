#pragma once

#include <optional>
#include <string>

namespace hx {

// What the process knows, before Qt starts, about the window system it would draw on.
struct WindowSystemInputs {
    std::optional<std::string> display;        // $DISPLAY
    std::optional<std::string> waylandDisplay; // $WAYLAND_DISPLAY
    std::optional<std::string> sessionType;    // $XDG_SESSION_TYPE
    std::optional<std::string> qpaPlatform;    // $QT_QPA_PLATFORM
    std::optional<std::string> platformOption; // the value of -platform
};

// The platform list to give Qt: the one it would try by itself (the -platform option, else
// $QT_QPA_PLATFORM, else Wayland and then X11 as the session names them) with "offscreen"
// last, so that a display that does not answer ends in a clear message rather than Qt's
// abort. nullopt when no window system is named at all, or the list already ends offscreen.
std::optional<std::string> PlatformsWithFallback(const WindowSystemInputs& inputs);

// Why no window could be shown, naming the displays that were tried.
std::string NoWindowSystemMessage(const WindowSystemInputs& inputs);

} // namespace hx
