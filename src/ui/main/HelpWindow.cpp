/*
 * The help window over the main window's top-right corner, painted as a skin image with three
 * labels and clicked by row. Rows are 25-pixel bands from the top of its area. Row 0 opens the
 * home page; row 1 starts the firmware updater only when the version checks pass and an updater is
 * found, and otherwise shows where updates come from. StartsUpdater runs the same checks, so
 * callers know beforehand whether a click would start it.
 */
#include "ui/main/HelpWindow.h"

#include "common/Tr.h"
#include "common/Log.h"
#include "ui/sync/FirmwareUpdate.h"
#include "ui/frame/MainLayout.h"

namespace hx {
namespace {

constexpr HotRect kArea{830, 22, 996, 99};
constexpr int kRowHeight = 25;
constexpr int kLabelHeight = 15;

} // namespace

std::string UpdatesText(const std::filesystem::path& resourceDir, const Words& words) {
    return SayWith(words,
                   HX_TR("This program is updated with its package (for example: sudo apt "
                         "upgrade).\nThe keyboard's firmware is updated with the maker's firmware "
                         "updater, from %1. Placed as HXTR-720_Update in %2, it is started from "
                         "here when the keyboard's firmware is older than the one it carries."),
                   {kHomePageUrl, resourceDir.string()});
}

void PaintHelpWindow(Canvas& canvas) {
    canvas.DrawSkinImage("HelpWindow.png", 830, 22);
    canvas.DrawLabel(kHomePageHost, 850, 25, kLabelHeight, kLabelColour);
    canvas.DrawLabel(HX_TR("Оновлення драйвера"), 850, 50, kLabelHeight, kLabelColour);
    canvas.DrawLabel("Ver: 1.0", 850, 75, kLabelHeight, kLabelColour);
}

namespace {

constexpr int kHomeRow = 0;
constexpr int kUpdaterRow = 1;

// Rows count down from the area's top in 25-pixel bands: y 47 gives (47 - 22) / 25 = 1, the
// updater row. Points outside the area give -1.
int RowAt(int x, int y) {
    return kArea.Contains(x, y) ? (y - kArea.top) / kRowHeight : -1;
}

// A version that cannot be right says nothing about being older than the updater's.
bool UpdaterOffered(const AppState& state) {
    // All four must hold: a version that passes the check, a major version of at least 1, an
    // expected major above 1, and an updater found in the resources folder.
    return CheckFirmwareVersion(state.firmwareVersion) && state.firmwareVersion.major() >= 1 &&
           state.expectedVersion.major > 1 && FindUpdater(state.folders.resources);
}

} // namespace

bool StartsUpdater(int x, int y, const AppState& state) {
    return RowAt(x, y) == kUpdaterRow && UpdaterOffered(state);
}

void HelpWindowClick(int x, int y, MainWindowState& window, const AppState& state, UiServices& ui,
                     Shell& shell) {
    // Hidden before any row is acted on, including clicks outside both rows.
    window.helpVisible = false;
    switch (RowAt(x, y)) {
    case kHomeRow:
        // A failed open is only logged; the user sees nothing.
        if (Status opened = shell.OpenUrl(kHomePageUrl); !opened)
            Log(LogLevel::kError, WithContext(opened.error(), "opening the home page").message);
        break;
    case kUpdaterRow:
        if (UpdaterOffered(state))
            LaunchUpdater(state.folders.resources, ui, shell);
        else
            ui.ShowMessage(UpdatesText(state.folders.resources, ui.TextWords()), kUpdatesCaption,
                           MessageButtons::kOk);
        break;
    default:
        break;
    }
}

} // namespace hx
