/*
 * Local stream sockets for talking to another instance: a listener at a path, a connection to it,
 * and one request-and-answer exchange on a connected descriptor. UniqueFd owns each descriptor, so
 * every early error return closes it. Exchange uses non-blocking calls guarded by poll with one
 * deadline. It keeps reading until the caller's AnswerComplete accepts the bytes gathered so far.
 * Errors carry errno's text. A missing listener or one that closes at once is reported as
 * kNotConnected, which lets a caller tell "nobody there" apart from other failures.
 */
#include "platform/UnixSocket.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace hx {
namespace {

Error SystemError(const std::string& doing) {
    return {doing + ": " + std::strerror(errno), ErrorKind::kFailed};
}

// The path and its terminating NUL must fit in sun_path. With a 108-byte sun_path, a 107-byte path
// fits and a 108-byte one is refused. An empty path is refused as well.
Result<sockaddr_un> AddressOf(const std::filesystem::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string& text = path.native();
    if (text.empty() || text.size() >= sizeof address.sun_path)
        return Error{"the socket path " + text + " is longer than a local socket allows (" +
                         std::to_string(sizeof address.sun_path - 1) + " bytes)",
                     ErrorKind::kFile};
    // Copies the NUL too, so sun_path is always terminated.
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return address;
}

using Clock = std::chrono::steady_clock;

// The result is clamped at 0 because poll with a negative timeout waits without limit. Once the
// end has passed, poll checks once and returns at once.
int MillisecondsLeft(Clock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits for `events` on `fd` until `end`; false when the time ran out.
bool WaitFor(int fd, short events, Clock::time_point end) {
    // Each retry after EINTR works out the remaining time again, so interruptions never stretch
    // the deadline.
    for (;;) {
        pollfd p{fd, events, 0};
        const int ready = ::poll(&p, 1, MillisecondsLeft(end));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    // The self-check matters: without it, self-assignment would close the descriptor and then take
    // back the same, now closed, number.
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

UniqueFd::~UniqueFd() {
    if (fd_ >= 0)
        ::close(fd_);
}

int UniqueFd::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

std::optional<uid_t> SocketPeerUid(int fd) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    // A short answer from getsockopt is treated as no answer, so a partly filled ucred never
    // yields a uid.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof credentials)
        return std::nullopt;
    return credentials.uid;
}

Result<UniqueFd> ListenUnix(const std::filesystem::path& path, int backlog) {
    auto address = AddressOf(path);
    if (!address)
        return address.error();
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!fd)
        return SystemError("cannot make a socket");
    ::unlink(path.c_str()); // left by an instance that ended without removing it
    // The folder already keeps others out; the socket's own mode says the same.
    if (::fchmod(fd.get(), 0600) != 0 ||
        ::bind(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return SystemError("cannot make the socket " + path.string());
    // The bound path is set to 0600 as well. If this or listen fails, the socket file just made is
    // unlinked so that no dead file stays behind; the descriptor is closed by UniqueFd.
    if (::chmod(path.c_str(), 0600) != 0 || ::listen(fd.get(), backlog) != 0) {
        Error e = SystemError("cannot listen on " + path.string());
        ::unlink(path.c_str());
        return e;
    }
    return fd;
}

Result<UniqueFd> ConnectUnix(const std::filesystem::path& path, std::chrono::milliseconds limit) {
    auto address = AddressOf(path);
    if (!address)
        return address.error();
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd)
        return SystemError("cannot make a socket");
    // A local connect waits while the listener's queue is full; bound that wait.
    const timeval wait{static_cast<time_t>(limit.count() / 1000),
                       static_cast<suseconds_t>(limit.count() % 1000 * 1000)};
    ::setsockopt(fd.get(), SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    // The SO_SNDTIMEO set above bounds this connect, and its setsockopt result is not checked. A
    // limit of 2500 ms becomes 2 s plus 500000 µs.
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        Error e = SystemError("cannot connect to " + path.string());
        // ENOENT (no socket file) and ECONNREFUSED (a file nobody listens on) both mean no
        // listener.
        if (errno == ENOENT || errno == ECONNREFUSED)
            e.kind = ErrorKind::kNotConnected;
        return e;
    }
    return fd;
}

Result<std::vector<std::uint8_t>> Exchange(int fd, std::span<const std::uint8_t> bytes,
                                           const AnswerComplete& complete,
                                           std::chrono::milliseconds limit) {
    // Sending and receiving share one deadline, so time spent sending shortens the wait for the
    // answer.
    const auto end = Clock::now() + limit;
    while (!bytes.empty()) {
        if (!WaitFor(fd, POLLOUT, end))
            return Error{"the request could not be sent in time", ErrorKind::kTimedOut};
        // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE. MSG_DONTWAIT keeps
        // a blocking descriptor, such as the one ConnectUnix makes, from blocking after poll.
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (sent <= 0)
            return SystemError("sending the request");
        bytes = bytes.subspan(static_cast<std::size_t>(sent));
    }
    std::vector<std::uint8_t> received;
    std::uint8_t chunk[4096];
    // complete is asked before the first read as well, so a callback that accepts an empty answer
    // returns without reading.
    while (!complete(received)) {
        if (!WaitFor(fd, POLLIN, end))
            return Error{"no whole answer in time", ErrorKind::kTimedOut};
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got < 0)
            return SystemError("reading the answer");
        // End of stream with nothing read is kNotConnected; after some bytes it is a plain error
        // for an answer cut short.
        if (got == 0 && received.empty())
            return Error{"the connection was closed before an answer", ErrorKind::kNotConnected};
        if (got == 0)
            return Error{"the connection was closed in the middle of an answer"};
        received.insert(received.end(), chunk, chunk + got);
    }
    return received;
}

} // namespace hx
