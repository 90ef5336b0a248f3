#pragma once

#include "common/Result.h"
#include "model/AppState.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hx {

struct FolderInputs {
    std::filesystem::path executableDir;
    std::filesystem::path installedShareDir; // <prefix>/share/hxtr720
    std::optional<std::string> dataDirOption;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
};

// A file beside the executable that keeps the data there (a portable copy of the program).
inline constexpr const char* kPortableMarker = "portable";

// Resources (skins, VER.bin, updater) sit beside the executable when its skin folder is there,
// else in the installed share folder. Data goes to --data-dir, else beside the executable when
// the portable marker is there, else to $XDG_DATA_HOME/hxtr720 (an absolute XDG_DATA_HOME
// only), else to ~/.local/share/hxtr720. The data folder and its Configure/ are created; a
// folder that cannot be created, entered or written is an error naming the folder and why.
Result<Folders> ResolveFolders(const FolderInputs& in);

// Earlier versions kept the data beside the executable. When `oldDir` holds data files and
// `dataDir` holds none, they are moved (copied when they cannot be moved) once; returns what
// was done, for the user, or nullopt when there was nothing to do.
Result<std::optional<std::string>> MoveOldData(const std::filesystem::path& oldDir,
                                               const std::filesystem::path& dataDir);

// A file the program will read and write (the virtual keyboard's memory): fine when it is a
// readable and writable file or does not exist in a folder that can hold it; otherwise an
// error naming the file and why.
Status CheckFileLocation(const std::filesystem::path& file);

// Removes the temporary files interrupted writes left of the data files (keymap.bin,
// MacroDefine.bin, the virtual keyboard's memory, the kept ".bad" copies and the profiles in
// Configure/), once they are stale; nothing else. Returns what it removed.
std::vector<std::filesystem::path> RemoveStaleWriteLeftovers(const Folders& folders);

} // namespace hx
