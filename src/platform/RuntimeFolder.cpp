/*
 * Finds a folder that only the current user can enter, preferring $XDG_RUNTIME_DIR and otherwise
 * making a per-host folder under the user's cache. Every check runs on a descriptor opened with
 * O_NOFOLLOW, so a symbolic link in the folder's place is refused. Such a descriptor is checked
 * for being a directory, for its owner, and for having no group or other access. The fallback
 * folder is made and narrowed to 0700 first, and is then put through the same checks as the
 * environment's folder.
 */
#include "platform/RuntimeFolder.h"

#include "common/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hx {
namespace {

// An unset variable and an empty one both give nullopt, so an empty XDG variable falls through to
// the next choice just as a missing one does.
std::optional<std::string> Env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::optional<std::string>(value) : std::nullopt;
}

Error FolderError(const std::filesystem::path& folder, const std::string& why) {
    return {"the runtime folder " + folder.string() + " " + why, ErrorKind::kFile};
}

// Keeps the permission, setuid, setgid and sticky bits and prints at least four octal digits, so a
// directory whose st_mode is 040755 reads "0755".
std::string Octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// The checks on an open descriptor, so that what is checked is what is used.
Status CheckOpenFolder(int fd, const std::filesystem::path& folder, uid_t uid) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return FolderError(folder, std::string("cannot be examined: ") + std::strerror(errno));
    if (!S_ISDIR(st.st_mode))
        return FolderError(folder, "is not a folder");
    if (st.st_uid != uid)
        return FolderError(folder, "belongs to user " + std::to_string(st.st_uid) +
                                       ", not to user " + std::to_string(uid));
    // Any group or other bit refuses the folder: 0750 gives 050 and fails, and only modes ending
    // in 00 pass.
    if ((st.st_mode & 077) != 0)
        return FolderError(folder, "has mode " + Octal(st.st_mode) + "; others may enter it");
    return Status::Ok();
}

// Makes `folder` and its missing parents; the last one with mode 0700.
Status MakeFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // The parents get the default mode from create_directories; only the last folder is made with
    // 0700 and checked later.
    std::filesystem::create_directories(folder.parent_path(), ec);
    if (ec)
        return FolderError(folder, "cannot be made: " + ec.message());
    // A folder that already exists (EEXIST) is accepted here; PrepareFallback then opens and
    // checks whatever is there.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return FolderError(folder, std::string("cannot be made: ") + std::strerror(errno));
    return Status::Ok();
}

// Our own fallback folder: made when missing, its mode put back to 0700 when it is ours (a
// umask or a user's chmod may have widened it). Opened without following a link, so a link
// planted in its place is refused rather than followed.
Status PrepareFallback(const std::filesystem::path& folder, uid_t uid) {
    if (Status made = MakeFolder(folder); !made)
        return made;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return FolderError(folder, std::string("cannot be opened: ") + std::strerror(errno));
    struct stat st {};
    // The mode is narrowed only on a directory of this user. A failed fchmod is not reported here;
    // it shows up as the mode error from the check on the same descriptor.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid &&
        (st.st_mode & 0777) != 0700)
        ::fchmod(fd, 0700);
    Status checked = CheckOpenFolder(fd, folder, uid);
    ::close(fd);
    return checked;
}

} // namespace

RuntimeFolderInputs ThisProcessRuntimeInputs() {
    char host[256] = {};
    // One byte less than the buffer is offered, so the zeroed last byte always ends the name. On
    // failure the host is empty, which RuntimeFolder turns into "localhost".
    if (::gethostname(host, sizeof host - 1) != 0)
        host[0] = '\0';
    return {Env("XDG_RUNTIME_DIR"), Env("XDG_CACHE_HOME"), Env("HOME"), ::getuid(), host};
}

Status CheckPrivateFolder(const std::filesystem::path& folder, uid_t uid) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return FolderError(folder, std::string("cannot be opened: ") + std::strerror(errno));
    Status checked = CheckOpenFolder(fd, folder, uid);
    ::close(fd);
    return checked;
}

Result<std::filesystem::path> RuntimeFolder(const RuntimeFolderInputs& inputs) {
    // A relative value is ignored, not resolved against the working directory.
    if (inputs.xdgRuntimeDir && std::filesystem::path(*inputs.xdgRuntimeDir).is_absolute()) {
        const std::filesystem::path runtime(*inputs.xdgRuntimeDir);
        Status checked = CheckPrivateFolder(runtime, inputs.uid);
        if (checked)
            return runtime;
        // A failed check is only logged, and the cache fallback is used instead.
        Log(LogLevel::kWarning, "XDG_RUNTIME_DIR is not used: " + checked.error().message);
    }
    std::filesystem::path cache;
    if (inputs.xdgCacheHome && std::filesystem::path(*inputs.xdgCacheHome).is_absolute())
        cache = *inputs.xdgCacheHome;
    else if (inputs.home && std::filesystem::path(*inputs.home).is_absolute())
        cache = std::filesystem::path(*inputs.home) / ".cache";
    else
        return Error{"no runtime folder: XDG_RUNTIME_DIR is not usable and neither "
                     "XDG_CACHE_HOME nor HOME is an absolute path",
                     ErrorKind::kFile};
    // Slashes are replaced so the host stays one path component: host "a/b" gives
    // <cache>/hxtr720/run-a_b.
    std::string host = inputs.host.empty() ? std::string("localhost") : inputs.host;
    for (char& c : host)
        if (c == '/')
            c = '_';
    const std::filesystem::path folder = cache / "hxtr720" / ("run-" + host);
    if (Status prepared = PrepareFallback(folder, inputs.uid); !prepared)
        return prepared.error();
    return folder;
}

} // namespace hx
