/*
 * Paints the lighting section from the image's mode byte. The header is always drawn; unless the
 * section is collapsed, so are the effect box, trackbars, colour cells, direction buttons, Keymap
 * / DIY choice and effect name, each drawn or skipped by the mode's ModeRules. The trackbars are
 * shown apart from the canvas, so every paint sets their visibility through PanelSliders. Both are
 * hidden while collapsed, the speed one for a mode without it, and the brightness one while the
 * effect list is open. Later draws cover earlier ones, so box images come before their labels.
 */
#include "ui/panel/LightingSection.h"

#include "common/Tr.h"
#include "model/EffectTable.h"
#include "ui/panel/MainSliders.h"
#include "model/ModeRules.h"
#include "model/SettingRules.h"

#include <cstdint>

namespace hx {
namespace {

constexpr int kLabel = 15;
constexpr int kDirectionY = 197;
// A header's title and the effect's name start a few pixels in from their box's edge.
constexpr int kHeaderTextX = 22;
constexpr int kEffectNameX = 31;

// The trackbars' labels: each title above its trackbar, the two ends' words below it, every
// line two pixels clear of the trackbar and of the next line, all inside the section's box.
constexpr int kTrackbarLabel = 11;
// With 11-pixel labels, a title 13 above the trackbar's top ends 2 pixels clear of it.
constexpr int kTitleAbove = 13;
constexpr int kEndsBelow = 19;

void PaintHeader(Canvas& canvas) {
    canvas.DrawSkinImage("itemBK.png", 19, 110);
    canvas.DrawLabel(HX_TR("Підсвічування"), kHeaderTextX, 110, kLabel, kLabelColour);
}

void PaintTrackbars(Canvas& canvas, const MainWindowState& window, const ModeRules& rules,
                    PanelSliders& sliders) {
    if (rules.speedTrackbar) {
        canvas.DrawSkinImage("freq.png", 19, 245);
        // The speed trackbar is drawn even with the list open, but it is only shown and labelled
        // when the list is closed.
        sliders.DrawSlider(canvas, kSpeedSliderId);
        if (!window.effectListOpen) {
            sliders.Show(kSpeedSliderId, true);
            const int top = kSpeedSliderTop;
            canvas.DrawLabel(HX_TR("Швидкість"), kSliderLeft, top - kTitleAbove, kTrackbarLabel,
                             kLabelColour);
            canvas.DrawLabel(HX_TR("Зменшити швидкість"), kSliderLeft, top + kEndsBelow,
                             kTrackbarLabel, kLabelColour);
            canvas.DrawLabel(HX_TR("Збільшити швидкість"), 150, top + kEndsBelow, kTrackbarLabel,
                             kLabelColour);
        }
    } else {
        sliders.Show(kSpeedSliderId, false);
    }
    // The brightness labels are drawn in every mode, whether the list is open or not.
    const int top = kBrightnessSliderTop;
    canvas.DrawLabel(HX_TR("Яскравість"), kSliderLeft, top - kTitleAbove, kTrackbarLabel,
                     kLabelColour);
    canvas.DrawLabel(HX_TR("Зменшити яскравість"), kSliderLeft, top + kEndsBelow, kTrackbarLabel,
                     kLabelColour);
    canvas.DrawLabel(HX_TR("Збільшити яскравість"), 150, top + kEndsBelow, kTrackbarLabel,
                     kLabelColour);
    if (!window.effectListOpen) {
        sliders.Show(kBrightnessSliderId, true);
        sliders.DrawSlider(canvas, kBrightnessSliderId);
    } else {
        sliders.Show(kBrightnessSliderId, false);
    }
}

void PaintColourCells(Canvas& canvas, const ModeRules& rules, const DeviceImage& image) {
    if (rules.eighthCell) {
        canvas.DrawSkinImage("8.png", 203, 223);
    }
    const std::uint8_t choice =
        ShownColourChoice(rules, LightingByte(image, image::kLightingColourChoice));
    const bool grey = rules.cells == ColourCells::kGreyEighth;
    for (int n = 0; n < static_cast<int>(image::kEffectColourCount); ++n) {
        const Colour colour = grey ? kGreyCellColour : EffectColourOf(image, n);
        // Cell n is 20 x 20 at x = 28 + 25n, so cell 2 fills 78..97 by 223..242.
        canvas.FillCell(28 + 25 * n, 223, 48 + 25 * n, 243, colour);
    }
    // Choice c outlines the cell at 28 + 25(c - 1). Choice 1 gives x 26, 23 wide, around cell 0,
    // and choice 8 surrounds the eighth cell image at 203.
    canvas.DrawOutline(25 * choice + 1, 221, 23, 23);
}

void PaintDirections(Canvas& canvas, const DirectionSet& set, std::uint8_t direction) {
    // A mode with no direction buttons gets no title either.
    if (set.buttonCount == 0) {
        return;
    }
    canvas.DrawLabel(HX_TR("Напрямок"), 29, 177, kLabel, kLabelColour);
    for (int b = 0; b < set.buttonCount; ++b) {
        canvas.DrawSkinImage(set.buttons[b].disabled, set.buttons[b].x, kDirectionY);
    }
    // The lit image is drawn over the disabled one at the same x. A direction out of range or
    // mapped to kNoDirectionButton leaves every button disabled.
    if (direction < set.litButton.size() && set.litButton[direction] != kNoDirectionButton) {
        const DirectionButton& lit = set.buttons[set.litButton[direction]];
        canvas.DrawSkinImage(lit.enabled, lit.x, kDirectionY);
    }
}

void PaintPerKeyChoice(Canvas& canvas, bool perKeyColourMode) {
    // Keymap at 28 gets Enable.png when per-key mode is off, and DIY at 130 gets it when per-key
    // mode is on.
    canvas.DrawSkinImage(perKeyColourMode ? "Disable.png" : "Enable.png", 28, 199);
    canvas.DrawSkinImage(perKeyColourMode ? "Enable.png" : "Disable.png", 130, 199);
    canvas.DrawLabel("Keymap", 45, 197, kLabel, kLabelColour);
    canvas.DrawLabel("DIY", 147, 197, kLabel, kLabelColour);
}

} // namespace

void PaintLightingSection(Canvas& canvas, const MainWindowState& window, const DeviceImage& image,
                          PanelSliders& sliders) {
    PaintHeader(canvas);
    if (window.lightingCollapsed) {
        // Collapsed hides both trackbars, since nothing else of the section is drawn to sit under
        // them.
        sliders.Show(kSpeedSliderId, false);
        sliders.Show(kBrightnessSliderId, false);
        return;
    }
    const std::uint8_t mode = LightingByte(image, image::kLightingMode);
    const ModeRules& rules = RulesFor(mode);

    canvas.DrawSkinImage("LEDEffect_open.png", 19, 130);
    canvas.DrawLabel(HX_TR("Ефект підсвічування"), 28, 137, kLabel, kLabelColour);
    canvas.DrawSkinImage("Light_Item.png", 28, 158);
    PaintTrackbars(canvas, window, rules, sliders);
    if (rules.cells != ColourCells::kNone) {
        PaintColourCells(canvas, rules, image);
    }
    PaintDirections(canvas, *rules.directions, LightingByte(image, image::kLightingDirection));
    if (rules.perKeyChoice) {
        PaintPerKeyChoice(canvas, window.perKeyColourMode);
    }
    if (const std::string_view name = EffectName(mode); !name.empty()) {
        canvas.DrawLabel(name, kEffectNameX, 158, kLabel, kLabelColour);
    }
}

} // namespace hx
