#pragma once

#include "common/Result.h"

#include <filesystem>
#include <optional>
#include <string>

#include <sys/types.h>

namespace hx {

// What decides the folder for the program's socket and keyboard lock.
struct RuntimeFolderInputs {
    std::optional<std::string> xdgRuntimeDir;
    std::optional<std::string> xdgCacheHome;
    std::optional<std::string> home;
    uid_t uid = 0;
    std::string host;
};

// The inputs of this process: its environment, user and host name.
RuntimeFolderInputs ThisProcessRuntimeInputs();

// A folder only this user can enter, for files other users must not take over:
// $XDG_RUNTIME_DIR when it is an absolute folder of this user with no access for others;
// otherwise <cache>/hxtr720/run-<host> ($XDG_CACHE_HOME when absolute, else ~/.cache), made
// with mode 0700 when missing and put back to 0700 when it is this user's. Never a shared
// temporary folder, where another user could make the name first.
Result<std::filesystem::path> RuntimeFolder(const RuntimeFolderInputs& inputs);

// Whether `folder` is a real folder (not a link) owned by `uid` that others cannot enter.
Status CheckPrivateFolder(const std::filesystem::path& folder, uid_t uid);

} // namespace hx
