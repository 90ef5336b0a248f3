#pragma once

#include "common/Tr.h"
#include "model/AppState.h"
#include "platform/Shell.h"
#include "platform/UiServices.h"
#include "ui/controls/Canvas.h"
#include "ui/frame/MainWindowState.h"

#include <filesystem>
#include <string>

namespace hx {

inline constexpr const char* kHomePageUrl = "https://hxtr720.example.org/";
inline constexpr const char* kHomePageHost = "hxtr720.example.org";

inline constexpr const char* kUpdatesCaption = HX_TR("Оновлення драйвера");

// What the updater line says when it starts nothing: where this program's updates and the
// keyboard's firmware come from, and when the line itself starts the firmware updater.
std::string UpdatesText(const std::filesystem::path& resourceDir, const Words& words = {});

// Drawn over the main window's top-right corner while it is visible.
void PaintHelpWindow(Canvas& canvas);

// Whether a click at (x, y), the help window shown, would start the firmware updater.
bool StartsUpdater(int x, int y, const AppState& state);

// Any click closes the help window; row 0 opens the home page, row 1 starts the updater when
// the versions allow it and it is installed, and otherwise says where updates come from.
void HelpWindowClick(int x, int y, MainWindowState& window, const AppState& state, UiServices& ui,
                     Shell& shell);

} // namespace hx
