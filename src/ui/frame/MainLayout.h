#pragma once

#include "ui/controls/HotRect.h"
#include "ui/frame/MainWindowState.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace hx {

// Where the collapsible sections of the settings panel sit, from the collapse flags.
struct PanelLayout {
    int lightingHeight;
    int macroRowTop;
    int gameTop;
    int responseTop;
    int rateTop;
    int responseListTop;
};

PanelLayout ComputePanelLayout(const MainWindowState& s);

// Hit codes of the main window's click regions.
enum HitCode : int {
    kHitNone = -1,
    kHitHelp = 0,
    kHitHide = 1,
    kHitClose = 2,
    kHitEffectBox = 3,
    kHitDirection1 = 4, // 4..7
    kHitBrightnessRow = 8,
    kHitMacro = 9,
    kHitGameOn = 10,
    kHitGameOff = 11,
    kHitResponseBox = 12,
    kHitProfile = 14,
    kHitReset = 15,
    kHitCancel = 16,
    kHitSave = 17,
    kHitLightingHeader = 18,
    kHitGameHeader = 19,
    kHitResponseHeader = 20,
    kHitRateHeader = 21,
    kHitColourCell0 = 22, // 22..29
    kHitLogo = 30,
    kHitWinLockOn = 31,
    kHitWinLockOff = 32,
    kHitKeymapChoice = 33,
    kHitDiyChoice = 34,
    // The speed and report-rate trackbars' places, as focus stops: the trackbars take their
    // own clicks, so the hit test never returns these.
    kHitSpeedRow = 35,
    kHitRateRow = 36,
    // The help window's two rows (home page, updater), focus stops while it is shown.
    kHitHelpHome = 37,
    kHitHelpUpdate = 38,
    // The pill that counts what Save will send (its place is the sync panel's), a focus stop
    // while something is pending.
    kHitPendingPill = 39,
};

// The main window's skin background; it also sets the window's size.
inline constexpr std::string_view kMainBackground = "main.png";

// The main window's buttons and pictures that never move: their hit codes, hot spots and
// images. They do not light up under the pointer, so their active image is the normal one.
enum class MainButtonStrip { kTitle, kBottom };
struct MainButton {
    int code;
    MainButtonStrip strip;
    SkinnedButton look;
};
inline constexpr std::array<MainButton, 8> kMainButtons{{
    {kHitHelp,
     MainButtonStrip::kTitle,
     {{936, 5, 952, 20}, "button-help-normal.png", "button-help-normal.png"}},
    {kHitHide,
     MainButtonStrip::kTitle,
     {{957, 5, 973, 20}, "button-min-normal.png", "button-min-normal.png"}},
    {kHitClose,
     MainButtonStrip::kTitle,
     {{978, 5, 994, 20}, "button-close-normal.png", "button-close-normal.png"}},
    {kHitLogo, MainButtonStrip::kTitle, {{19, 32, 261, 102}, "logo.png", "logo.png", 0, 3}},
    // Reset wears the Cancel image; the frames of Cancel and Save lie a pixel right of their
    // hot spots, the profile button's two pixels up and left of its own.
    {kHitReset,
     MainButtonStrip::kBottom,
     {{800, 605, 857, 635}, "button-cancel-normal.png", "button-cancel-normal.png"}},
    {kHitCancel,
     MainButtonStrip::kBottom,
     {{861, 605, 918, 635}, "button-cancel-normal.png", "button-cancel-normal.png", 1, 0}},
    {kHitSave,
     MainButtonStrip::kBottom,
     {{923, 605, 980, 635}, "button-save-normal.png", "button-save-normal.png", 1, 0}},
    {kHitProfile,
     MainButtonStrip::kBottom,
     {{19, 605, 119, 633}, "Config.png", "Config.png", -2, -2}},
}};

// The button of a hit code, or nullptr for a region that is no fixed button.
constexpr const MainButton* FindMainButton(int code) {
    for (const MainButton& b : kMainButtons)
        if (b.code == code)
            return &b;
    return nullptr;
}

// Draws the strip's buttons in table order.
void PaintMainButtons(Canvas& canvas, MainButtonStrip strip);

// The rectangle of a hit code under the given layout.
HotRect RegionOf(int code, const PanelLayout& layout);

// The first region, in the window's fixed order, that contains the point, or kHitNone.
// `effectMode` matters only for the Keymap / DIY choice, which exists in per-key modes.
int HitTest(int x, int y, const MainWindowState& s, std::uint8_t effectMode);

} // namespace hx
