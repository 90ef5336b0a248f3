/*
 * Lays out the settings panel from its collapse flags, maps hit codes to rectangles, paints the
 * fixed button strips and finds the region under a point. Regions below the lighting section move
 * with the layout's offsets, so HitTest computes the layout from the same state RegionOf is given.
 */
#include "ui/frame/MainLayout.h"

#include "model/ModeRules.h"

#include <initializer_list>

namespace hx {
namespace {

// These are the lighting section's expanded and collapsed heights, and every later section moves
// down by this value.
constexpr int kLightingExpanded = 225;
constexpr int kLightingCollapsed = 30;

// Returns the first listed code whose region contains the point. `hit` is written only on a match.
bool InAny(int x, int y, const PanelLayout& l, std::initializer_list<int> codes, int& hit) {
    for (int code : codes) {
        if (RegionOf(code, l).Contains(x, y)) {
            hit = code;
            return true;
        }
    }
    return false;
}

} // namespace

PanelLayout ComputePanelLayout(const MainWindowState& s) {
    const int l = s.lightingCollapsed ? kLightingCollapsed : kLightingExpanded;
    // Example, all expanded: l = 225 gives the macro row at 335, game at 390, response at 445,
    // rate at 520 and the response list at 272. A collapsed response section puts rate at 485.
    return {l, l + 110, l + 165, l + 220, l + 220 + (s.responseCollapsed ? 40 : 75), l + 47};
}

HotRect RegionOf(int code, const PanelLayout& layout) {
    const int L = layout.lightingHeight;
    const int R = layout.rateTop;
    // Direction buttons sit 50 pixels apart (code 6 spans 129 to 164) and colour cells 25 apart
    // (code 29 spans 203 to 223), at fixed heights.
    if (code >= kHitDirection1 && code < kHitDirection1 + 4) {
        const int n = code - kHitDirection1;
        return {29 + 50 * n, 197, 64 + 50 * n, 212};
    }
    if (code >= kHitColourCell0 && code < kHitColourCell0 + 8) {
        const int n = code - kHitColourCell0;
        return {28 + 25 * n, 223, 48 + 25 * n, 243};
    }
    if (const MainButton* button = FindMainButton(code))
        return button->look;
    // Lighting regions are fixed, those below move with L, and the rate regions move with R.
    switch (code) {
    case kHitEffectBox:
        return {28, 158, 248, 173};
    case kHitBrightnessRow:
        return {28, 258, 245, 276};
    case kHitHelpHome:
        return {830, 22, 996, 46};
    case kHitHelpUpdate:
        return {830, 47, 996, 71};
    case kHitSpeedRow:
        return {28, 302, 245, 320};
    case kHitRateRow:
        return {28, R + 21, 245, R + 43};
    case kHitMacro:
        return {19, L + 120, 259, L + 138};
    case kHitGameOn:
        return {34, L + 198, 44, L + 207};
    case kHitGameOff:
        return {88, L + 198, 115, L + 207};
    case kHitResponseBox:
        return {28, L + 248, 248, L + 264};
    case kHitLightingHeader:
        return {19, 110, 261, 130};
    case kHitGameHeader:
        return {19, L + 165, 261, L + 185};
    case kHitResponseHeader:
        return {19, L + 220, 261, L + 240};
    case kHitRateHeader:
        return {19, R, 261, R + 20};
    case kHitWinLockOn:
        return {158, L + 198, 168, L + 207};
    case kHitWinLockOff:
        return {212, L + 198, 239, L + 207};
    case kHitKeymapChoice:
        return {28, 200, 42, 214};
    case kHitDiyChoice:
        return {130, 200, 144, 214};
    default:
        return {1, 1, 0, 0}; // contains nothing
    }
}

void PaintMainButtons(Canvas& canvas, MainButtonStrip strip) {
    for (const MainButton& b : kMainButtons)
        if (b.strip == strip)
            DrawSkinnedButton(canvas, b.look, false);
}

int HitTest(int x, int y, const MainWindowState& s, std::uint8_t effectMode) {
    const PanelLayout l = ComputePanelLayout(s);
    int hit = kHitNone;
    // Checks run in a fixed order and the first match wins.
    if (InAny(x, y, l, {kHitHelp, kHitHide, kHitClose, kHitLightingHeader}, hit))
        return hit;
    if (!s.lightingCollapsed) {
        if (RulesFor(effectMode).perKeyChoice &&
            InAny(x, y, l, {kHitKeymapChoice, kHitDiyChoice}, hit))
            return hit;
        // 4 to 7 are the direction buttons and 22 to 29 the colour cells, tested here whatever the
        // effect.
        if (InAny(x, y, l,
                  {kHitEffectBox, 4, 5, 6, 7, kHitBrightnessRow, kHitMacro, 22, 23, 24, 25, 26, 27,
                   28, 29},
                  hit))
            return hit;
    } else if (InAny(x, y, l, {kHitMacro}, hit)) {
        return hit;
    }
    // A collapsed section answers only on its header.
    if (!s.gameCollapsed) {
        if (InAny(x, y, l, {kHitGameOn, kHitGameOff, kHitGameHeader, kHitWinLockOn, kHitWinLockOff},
                  hit))
            return hit;
    } else if (InAny(x, y, l, {kHitGameHeader}, hit)) {
        return hit;
    }
    if (!s.responseCollapsed) {
        if (InAny(x, y, l, {kHitResponseBox, kHitResponseHeader}, hit))
            return hit;
    } else if (InAny(x, y, l, {kHitResponseHeader}, hit)) {
        return hit;
    }
    // The speed and rate rows are never returned here.
    if (InAny(x, y, l, {kHitRateHeader, kHitProfile, kHitReset, kHitCancel, kHitSave, kHitLogo},
              hit))
        return hit;
    return kHitNone;
}

} // namespace hx
