/*
 * Maps points to rows of the open effect list, one 20-pixel row per kEffects entry from y 173. It
 * paints those rows with the hovered one filled differently, and turns a chosen row into the
 * image's lighting mode and per-key colour flag. Hover and click both go through EffectListRowAt,
 * so they share its bounds.
 */
#include "ui/panel/EffectList.h"

#include "model/EffectTable.h"
#include "ui/panel/MainSliders.h"
#include "model/ModeRules.h"
#include "model/SettingRules.h"

namespace hx {
namespace {

constexpr int kLeft = 28;
// Where a row's name starts, as in the closed box; a pixel down, so that it sits in the row's
// middle.
constexpr int kTextIndent = 3;
constexpr int kRight = 248;
constexpr int kTop = 173;
constexpr int kRowHeight = 20;
constexpr int kBottom = kTop + kRowHeight * static_cast<int>(kEffects.size()) - 1; // 492
constexpr Colour kHoverFill = 0x500000;
constexpr Colour kRowFill = 0x3B3B3B;

} // namespace

std::uint8_t EffectListRowAt(int x, int y) {
    if (x < kLeft || x > kRight || y < kTop || y > kBottom) {
        return kNone;
    }
    // y = 213 gives (213 - 173) / 20 = row 2, and y = 492 gives 15, the last of sixteen.
    return static_cast<std::uint8_t>((y - kTop) / kRowHeight);
}

void PaintEffectList(Canvas& canvas, const MainWindowState& window, PanelSliders& sliders) {
    // The trackbars are shown apart from the canvas drawing, so they are hidden while the list
    // covers them.
    sliders.Show(kSpeedSliderId, false);
    sliders.Show(kBrightnessSliderId, false);
    for (int i = 0; i < static_cast<int>(kEffects.size()); ++i) {
        const int top = kTop + kRowHeight * i;
        canvas.FillCell(kLeft, top, kRight, top + kRowHeight,
                        i == window.hoverEffectRow ? kHoverFill : kRowFill);
        canvas.DrawLabel(kEffects[i].name, kLeft + kTextIndent, top + 1, 15, kLabelColour);
    }
}

void EffectListHover(int x, int y, MainWindowState& window) {
    window.hoverEffectRow = EffectListRowAt(x, y);
}

void EffectListClick(int x, int y, MainWindowState& window, DeviceImage& image) {
    EffectListChoose(EffectListRowAt(x, y), window, image);
}

std::uint8_t EffectRowOf(const DeviceImage& image) {
    const std::uint8_t mode = LightingByte(image, image::kLightingMode);
    // The first entry with the mode wins.
    for (std::size_t i = 0; i < kEffects.size(); ++i) {
        if (kEffects[i].mode == mode) {
            return static_cast<std::uint8_t>(i);
        }
    }
    return kNone;
}

void EffectListChoose(std::uint8_t row, MainWindowState& window, DeviceImage& image) {
    // The list closes before the range check, so kNone only closes it.
    window.effectListOpen = false;
    if (row >= kEffects.size()) {
        return;
    }
    window.hoverEffectRow = row;
    const std::uint8_t mode = kEffects[row].mode;
    SelectEffect(image, mode);
    // The Keymap / DIY choice follows whether the new mode is per-key.
    window.perKeyColourMode = IsPerKeyMode(mode);
}

} // namespace hx
