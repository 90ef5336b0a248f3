/*
 * Paints the game-mode and Win-lock, response-time and report-rate sections of the settings panel
 * at tops taken from ComputePanelLayout, and turns their hit codes into changes. Painting only
 * reads the image and the window state, but it moves, draws, shows and hides the report-rate
 * trackbar through PanelSliders. PerformanceClick writes through SetGameMode and SetWinLock, or
 * sets window.responseListOpen for the response box. Its return value tells the caller whether the
 * code belonged to these sections.
 */
#include "ui/panel/PerformanceSections.h"

#include "common/Tr.h"
#include "model/SettingRules.h"

#include "ui/frame/MainLayout.h"
#include "ui/panel/MainSliders.h"

#include <cstdio>
#include <string>

namespace hx {
namespace {

// The label text height used for every caption in these sections.
constexpr int kLabel = 15;
// A header's title starts a few pixels in from the header's edge.
constexpr int kHeaderTextX = 22;
// The Win lock's radio pair, moved in from the panel's right edge so that "off" ends inside it.
constexpr int kWinLockOnX = 158;
constexpr int kWinLockOffX = 212;
// Captions start this far right of their radio image: 158 + 17 = 175 for the Win lock's "on", and
// 212 + 17 = 229 for its "off".
constexpr int kRadioTextOffset = 17;

// A radio pair at y: the "on" image at onX, the "off" image at offX; "Enable.png" marks the
// chosen one.
void PaintRadioPair(Canvas& canvas, bool on, int onX, int offX, int y) {
    // The chosen side gets Enable.png and the other side Disable.png, so the pair shows exactly
    // one selection.
    canvas.DrawSkinImage(on ? "Enable.png" : "Disable.png", onX, y);
    canvas.DrawSkinImage(on ? "Disable.png" : "Enable.png", offX, y);
}

void PaintGameSection(Canvas& canvas, bool collapsed, const DeviceImage& image, int g) {
    // When collapsed, only the header image and both titles are drawn; the radios and their
    // captions are skipped.
    if (collapsed) {
        canvas.DrawSkinImage("gamemode_Close.png", 19, g);
        canvas.DrawLabel(HX_TR("Режим гри"), kHeaderTextX, g, kLabel, kLabelColour);
        canvas.DrawLabel(HX_TR("Режим WIN LOCK"), 149, g, kLabel, kLabelColour);
        return;
    }
    canvas.DrawSkinImage("gamemode_open.png", 19, g);
    canvas.DrawLabel(HX_TR("Режим гри"), kHeaderTextX, g, kLabel, kLabelColour);
    PaintRadioPair(canvas, image.at(image::kGameMode) != 0, 34, 88, g + 33);
    canvas.DrawLabel(HX_TR("ввімк"), 51, g + 31, kLabel, kLabelColour);
    canvas.DrawLabel(HX_TR("вимк"), 105, g + 31, kLabel, kLabelColour);
    canvas.DrawLabel(HX_TR("Режим WIN LOCK"), 149, g, kLabel, kLabelColour);
    PaintRadioPair(canvas, image.at(image::kWinLock) != 0, kWinLockOnX, kWinLockOffX, g + 33);
    canvas.DrawLabel(HX_TR("ввімк"), kWinLockOnX + kRadioTextOffset, g + 31, kLabel, kLabelColour);
    canvas.DrawLabel(HX_TR("вимк"), kWinLockOffX + kRadioTextOffset, g + 31, kLabel, kLabelColour);
}

void PaintResponseSection(Canvas& canvas, bool collapsed, const DeviceImage& image, int q) {
    canvas.DrawSkinImage(collapsed ? "responsetime_close.png" : "responsetime_open.png", 19, q);
    canvas.DrawLabel(HX_TR("Час відповіді кнопки"), kHeaderTextX, q, kLabel, kLabelColour);
    if (collapsed) {
        return;
    }
    canvas.DrawSkinImage("Light_Item.png", 28, q + 28);
    // The box shows twice the stored byte; for example, responseTime 3 gives "6 ms".
    canvas.DrawLabel(ResponseBoxText(image.at(image::kResponseTime)), 100, q + 28, kLabel,
                     kLabelColour);
}

void PaintRateSection(Canvas& canvas, bool collapsed, int r, PanelSliders& sliders) {
    canvas.DrawSkinImage(collapsed ? "reportrate_Close.png" : "reportrate_Open.png", 19, r);
    canvas.DrawLabel(HX_TR("Частота опитування USB"), kHeaderTextX, r, kLabel, kLabelColour);
    // The trackbar is a separate control, not drawn on the canvas, so a collapsed section has to
    // hide it explicitly.
    if (collapsed) {
        sliders.Show(kReportRateSliderId, false);
        return;
    }
    // Placed before it is drawn and shown, so the drawing and the visible control both sit at r +
    // 23.
    sliders.PlaceReportRate(r + 23);
    sliders.DrawSlider(canvas, kReportRateSliderId);
    sliders.Show(kReportRateSliderId, true);
}

} // namespace

std::string ResponseBoxText(std::uint8_t responseTime) {
    char text[16];
    // The doubled value always fits: 2 x 255 = 510, and "510 ms" needs far fewer than 16 bytes.
    std::snprintf(text, sizeof text, "%d ms", 2 * responseTime);
    return text;
}

void PaintPerformanceSections(Canvas& canvas, const MainWindowState& window,
                              const DeviceImage& image, PanelSliders& sliders) {
    // All three tops come from one layout of the current window state, so the sections stack
    // consistently.
    const PanelLayout layout = ComputePanelLayout(window);
    PaintGameSection(canvas, window.gameCollapsed, image, layout.gameTop);
    PaintResponseSection(canvas, window.responseCollapsed, image, layout.responseTop);
    PaintRateSection(canvas, window.rateCollapsed, layout.rateTop, sliders);
}

bool PerformanceClick(int code, MainWindowState& window, DeviceImage& image) {
    switch (code) {
    case kHitGameOn:
        SetGameMode(image, true);
        return true;
    case kHitGameOff:
        SetGameMode(image, false);
        return true;
    case kHitWinLockOn:
        SetWinLock(image, true); // refused while game mode is off: the radio stays as it is
        return true;
    case kHitWinLockOff:
        SetWinLock(image, false);
        return true;
    // The response box only opens the list here; it does not change the image.
    case kHitResponseBox:
        window.responseListOpen = true;
        return true;
    // False tells the caller the code was not one of these sections' codes.
    default:
        return false;
    }
}

} // namespace hx
