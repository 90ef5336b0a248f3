/*
 * Finds the firmware updater in the resource folder and starts it, telling the user in a box,
 * under the update caption, when it is missing or fails to start. OfferFirmwareUpdate first checks
 * the firmware against the expected version, then asks with OK and Cancel. Only on OK does it hand
 * the resource folder to LaunchUpdater, which looks the updater up through FindUpdater.
 */
#include "ui/sync/FirmwareUpdate.h"

namespace hx {
namespace {

// Tried in this order, so the name without an extension wins when both files are there.
constexpr const char* kUpdaterNames[] = {"HXTR-720_Update", "HXTR-720_Update.exe"};

} // namespace

std::optional<std::filesystem::path> FindUpdater(const std::filesystem::path& resourceDir) {
    for (const char* name : kUpdaterNames) {
        // The error_code overload makes an unreadable folder or path count as not found instead of
        // throwing.
        std::error_code ec;
        const auto path = resourceDir / name;
        if (std::filesystem::is_regular_file(path, ec))
            return path;
    }
    return std::nullopt;
}

std::string MissingUpdaterText(const std::filesystem::path& resourceDir, const Words& words) {
    return SayWith(words, HX_TR("The firmware updater HXTR-720_Update was not found in %1."),
                   {resourceDir.string()});
}

void LaunchUpdater(const std::filesystem::path& resourceDir, UiServices& ui, Shell& shell) {
    const auto updater = FindUpdater(resourceDir);
    if (!updater) {
        ui.ShowMessage(MissingUpdaterText(resourceDir, ui.TextWords()), kUpdateOfferCaption,
                       MessageButtons::kOk);
        return;
    }
    // The resource folder goes along as the second argument; a failed start shows the status's own
    // message.
    if (Status started = shell.StartProgram(*updater, resourceDir); !started)
        ui.ShowMessage(started.error().message, kUpdateOfferCaption, MessageButtons::kOk);
}

void OfferFirmwareUpdate(const AppState& state, UiServices& ui, Shell& shell) {
    if (!ShouldOfferUpdate(state.firmwareVersion, state.expectedVersion))
        return;
    if (ui.ShowMessage(kUpdateOfferText, kUpdateOfferCaption, MessageButtons::kOkCancel) !=
        MessageAnswer::kOk)
        return;
    LaunchUpdater(state.folders.resources, ui, shell);
}

} // namespace hx
