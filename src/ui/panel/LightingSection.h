#pragma once

#include "model/DeviceImage.h"
#include "ui/controls/Canvas.h"
#include "ui/frame/MainWindowState.h"
#include "ui/panel/PanelSliders.h"

namespace hx {

// Section 1 of the settings panel. It only reads the image: a colour choice outside the cells
// is shown as the cell it stands for (ShownColourChoice) and stays stored as it is.
void PaintLightingSection(Canvas& canvas, const MainWindowState& window, const DeviceImage& image,
                          PanelSliders& sliders);

} // namespace hx
