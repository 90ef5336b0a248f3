#include "ui/panel/LightingClicks.h"

#include "ui/frame/MainLayout.h"
#include "ui/panel/MainSliders.h"
#include "model/ModeRules.h"
#include "model/SettingRules.h"

#include <cstdint>

namespace hx {
namespace {

void OpenEffectList(MainWindowState& window) {
    if (window.lightingCollapsed) {
        return;
    }
    window.effectListOpen = true;
}

void DirectionCell(int cell, DeviceImage& image) {
    const std::uint8_t mode = LightingByte(image, image::kLightingMode);
    LightingByte(image, image::kLightingDirection) = RulesFor(mode).directions->cellDirection[cell];
}

// Cell c (1..8): a first click selects a cell, a click on the outlined one edits its colour.
void ColourCell(std::uint8_t c, const MainWindowState& window, DeviceImage& image, UiServices& ui) {
    if (window.lightingCollapsed) {
        return;
    }
    const ModeRules& rules = RulesFor(LightingByte(image, image::kLightingMode));
    std::uint8_t& choice = LightingByte(image, image::kLightingColourChoice);
    if (c == kMultiColourChoice) {
        if (rules.eighthCell) {
            choice = kMultiColourChoice;
        }
        return;
    }
    if (rules.cells != ColourCells::kColoured) {
        return;
    }
    if (ShownColourChoice(rules, choice) == c) {
        // The dialog starts at the cell's own colour, so OK without a change keeps it.
        if (const auto colour = ui.ChooseColour(EffectColourOf(image, c - 1u))) {
            SetEffectColour(image, c - 1u, *colour);
        }
    }
    choice = c;
}

} // namespace

bool LightingClick(int code, MainWindowState& window, DeviceImage& image, UiServices& ui) {
    if (code >= kHitDirection1 && code < kHitDirection1 + 4) {
        DirectionCell(code - kHitDirection1, image);
        return true;
    }
    if (code >= kHitColourCell0 && code < kHitColourCell0 + 8) {
        ColourCell(static_cast<std::uint8_t>(code - kHitColourCell0 + 1), window, image, ui);
        return true;
    }
    switch (code) {
    case kHitEffectBox:
        OpenEffectList(window);
        return true;
    case kHitBrightnessRow:
        return true; // the brightness trackbar's place; the trackbar takes its own clicks
    case kHitKeymapChoice:
        window.perKeyColourMode = false;
        return true;
    case kHitDiyChoice:
        window.perKeyColourMode = true;
        return true;
    default:
        return false;
    }
}

} // namespace hx
