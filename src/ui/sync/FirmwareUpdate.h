#pragma once

#include "common/Tr.h"
#include "model/AppState.h"
#include "platform/Shell.h"
#include "platform/UiServices.h"

#include <filesystem>
#include <optional>

namespace hx {

inline constexpr const char* kUpdateOfferText = HX_TR("Update new firmware\uFF1F");
inline constexpr const char* kUpdateOfferCaption = HX_TR("Firmware Update");

// The updater in the resource folder: "HXTR-720_Update", or the ".exe" name when only that
// one is there.
std::optional<std::filesystem::path> FindUpdater(const std::filesystem::path& resourceDir);

// The missing-updater message, naming where it was looked for.
std::string MissingUpdaterText(const std::filesystem::path& resourceDir, const Words& words = {});

// Asks the user and, on OK, starts the updater; a missing updater is said, not ignored.
void OfferFirmwareUpdate(const AppState& state, UiServices& ui, Shell& shell);

// Starts the updater or says that it is missing; shared with the help window.
void LaunchUpdater(const std::filesystem::path& resourceDir, UiServices& ui, Shell& shell);

} // namespace hx
