#pragma once

#include "common/Result.h"
#include "platform/UnixSocket.h"

#include <filesystem>
#include <string>

namespace hx {

// Tells, without polling, when one name in a folder is removed, replaced or created, or the
// folder itself goes (inotify). The owner waits for `fd()` to be readable and then asks
// `NameChanged()`, which drains every pending event.
class FolderWatch {
public:
    // Watches `file`'s folder for changes of `file`'s name.
    static Result<FolderWatch> Of(const std::filesystem::path& file);

    // Watches the folder again, after it was removed and made anew (a new folder at the same
    // path is not the one watched before).
    Status Rearm();

    int fd() const { return fd_.get(); }
    // Whether any event since the last call concerned the watched name or the folder itself.
    bool NameChanged();

private:
    FolderWatch(UniqueFd fd, std::filesystem::path folder, std::string name)
        : fd_(std::move(fd)), folder_(std::move(folder)), name_(std::move(name)) {}

    UniqueFd fd_;
    std::filesystem::path folder_;
    std::string name_;
};

} // namespace hx
