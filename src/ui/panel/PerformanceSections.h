#pragma once

#include "model/DeviceImage.h"
#include "ui/controls/Canvas.h"
#include "ui/frame/MainWindowState.h"
#include "ui/panel/PanelSliders.h"

#include <cstdint>
#include <string>

namespace hx {

// The value text of the response box: "%d ms" of 2 x responseTime.
std::string ResponseBoxText(std::uint8_t responseTime);

// Sections 2 (game mode, Win lock), 3 (response time) and 4 (report rate). The report-rate
// trackbar follows its section; the image is only read.
void PaintPerformanceSections(Canvas& canvas, const MainWindowState& window,
                              const DeviceImage& image, PanelSliders& sliders);

// The click action of hit codes 10, 11 (game mode on, off), 12 (response box), 31 and 32 (Win
// lock on, off). False for any other code. Win lock can only be switched on while game mode is
// on, and game mode switches it along with itself.
bool PerformanceClick(int code, MainWindowState& window, DeviceImage& image);

} // namespace hx
