/*
 * Takes an exclusive, non-blocking flock on a file owned by this user, and keeps it for as long as
 * a KeyboardLock owns the descriptor; closing the descriptor lets the lock go. Moves hand the
 * descriptor on and leave -1 behind, so only one object closes it. TryTake writes the pid and role
 * into the file. Holder parses them back in any process, and DescribeHolder turns the result into
 * words for messages.
 */
#include "platform/KeyboardLock.h"

#include <cerrno>
#include <charconv>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hx {
namespace {

// A pid and a short role: anything longer was not written by this program.
constexpr std::size_t kMaxHolderText = 64;

Error LockError(const std::filesystem::path& file, const char* doing) {
    return {std::string(doing) + " " + file.string() + ": " + std::strerror(errno),
            ErrorKind::kFile};
}

} // namespace

KeyboardLock::KeyboardLock(KeyboardLock&& other) noexcept : fd_(other.fd_) {
    other.fd_ = -1;
}

KeyboardLock& KeyboardLock::operator=(KeyboardLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

KeyboardLock::~KeyboardLock() {
    if (fd_ >= 0)
        ::close(fd_); // releases the lock
}

Result<std::optional<KeyboardLock>> KeyboardLock::TryTake(const std::filesystem::path& file,
                                                          std::string_view role) {
    // Close-on-exec: a program started from a launch key must not keep the keyboard locked.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return LockError(file, "cannot open the keyboard lock");
    // Wrapped before the checks, so each early return below closes the descriptor through the
    // destructor.
    KeyboardLock lock(fd);
    struct stat st {};
    // Refuses anything but a regular file owned by the current user, such as a folder or another
    // user's file already at the path.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid())
        return Error{"the keyboard lock " + file.string() + " is not a file of this user",
                     ErrorKind::kFile};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // EWOULDBLOCK means another descriptor holds the lock, so the result is an empty optional
        // rather than an error.
        if (errno == EWOULDBLOCK)
            return std::optional<KeyboardLock>();
        return LockError(file, "cannot lock");
    }
    const std::string text = std::to_string(::getpid()) + " " + std::string(role) + "\n";
    // Who holds it is only for messages; a failed write leaves the lock as good.
    if (::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()))
        errno = 0;
    return std::optional<KeyboardLock>(std::move(lock));
}

std::optional<LockHolder> KeyboardLock::Holder(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    char text[kMaxHolderText] = {};
    const ssize_t got = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (got <= 0)
        return std::nullopt;
    const char* end = text + got;
    LockHolder holder;
    // For "4211 window\n" this gives pid 4211 and stops at the space. A non-positive pid, or no
    // space after the pid, names no holder.
    auto [rest, ec] = std::from_chars(text, end, holder.pid);
    if (ec != std::errc() || holder.pid <= 0 || rest == end || *rest != ' ')
        return std::nullopt;
    // The role is the run of lowercase letters after the space, so the newline ends it; any other
    // character there leaves the role empty.
    for (const char* c = rest + 1; c < end && *c >= 'a' && *c <= 'z'; ++c)
        holder.role += *c;
    return holder;
}

std::string DescribeHolder(const std::optional<LockHolder>& holder) {
    if (!holder)
        return "another hxtr720";
    std::string text = "hxtr720 (process " + std::to_string(holder->pid);
    if (holder->role == "window")
        text += ", its window";
    else if (holder->role == "command")
        text += ", a command";
    return text + ")";
}

} // namespace hx
