#include "platform/FolderWatch.h"

#include <cerrno>
#include <cstring>

#include <sys/inotify.h>
#include <unistd.h>

namespace hx {

namespace {

// Every way a name can stop being the file it was, or the folder stop being there.
constexpr std::uint32_t kNameEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
constexpr std::uint32_t kFolderEvents = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED;

Error WatchError(const std::filesystem::path& folder, int error) {
    return Error{"cannot watch " + folder.string() + ": " + std::strerror(error)};
}

} // namespace

Result<FolderWatch> FolderWatch::Of(const std::filesystem::path& file) {
    UniqueFd fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!fd)
        return WatchError(file.parent_path(), errno);
    FolderWatch watch(std::move(fd), file.parent_path(), file.filename().string());
    if (Status armed = watch.Rearm(); !armed)
        return armed.error();
    return watch;
}

Status FolderWatch::Rearm() {
    // The same folder gives back the same watch; a new one at the path gets its own.
    if (::inotify_add_watch(fd_.get(), folder_.c_str(), kNameEvents | kFolderEvents | IN_ONLYDIR) <
        0)
        return WatchError(folder_, errno);
    return Status::Ok();
}

bool FolderWatch::NameChanged() {
    bool changed = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd_.get(), buffer, sizeof buffer);
        if (got <= 0)
            return changed || (got < 0 && errno != EAGAIN && errno != EINTR);
        for (ssize_t at = 0; at < got;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            const char* name = buffer + at + sizeof event;
            if ((event.mask & (kFolderEvents | IN_Q_OVERFLOW)) != 0 ||
                (event.len > 0 && name_ == name))
                changed = true;
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
}

} // namespace hx
