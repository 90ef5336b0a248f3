#pragma once

#include "model/DeviceImage.h"
#include "ui/controls/Canvas.h"
#include "ui/frame/MainWindowState.h"
#include "ui/panel/PanelSliders.h"

#include <cstdint>

namespace hx {

// The row of the open effect list under a point, or kNone. The list covers
// 28..248 x 173..492; y = 493 is outside it.
std::uint8_t EffectListRowAt(int x, int y);

// Drawn over every panel section while the list is open.
void PaintEffectList(Canvas& canvas, const MainWindowState& window, PanelSliders& sliders);

void EffectListHover(int x, int y, MainWindowState& window);

// Every click closes the list; a click on a row chooses its effect.
void EffectListClick(int x, int y, MainWindowState& window, DeviceImage& image);

// Closes the list and chooses the effect of `row`, as a click on it does; kNone only closes.
void EffectListChoose(std::uint8_t row, MainWindowState& window, DeviceImage& image);

// The list row of the image's effect, or kNone for a mode the list does not offer.
std::uint8_t EffectRowOf(const DeviceImage& image);

} // namespace hx
