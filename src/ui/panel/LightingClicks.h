#pragma once

#include "model/DeviceImage.h"
#include "platform/UiServices.h"
#include "ui/frame/MainWindowState.h"

namespace hx {

// The click action of a lighting-section hit code: 3 (effect box), 4..7 (direction cells),
// 8 (brightness row), 22..29 (colour cells), 33 and 34 (Keymap / DIY choice). False for any
// other code, which is left to its owner. The trackbars follow at the next paint.
bool LightingClick(int code, MainWindowState& window, DeviceImage& image, UiServices& ui);

} // namespace hx
