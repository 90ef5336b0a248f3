#pragma once

#include "common/Result.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include <sys/types.h>

namespace hx {

// A file descriptor that closes itself.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd();

    int get() const { return fd_; }
    int release();
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// The user id of the process at the other end of a connected local socket (SO_PEERCRED).
// Tests replace it to play a peer of another user.
using PeerUidOf = std::function<std::optional<uid_t>(int fd)>;
std::optional<uid_t> SocketPeerUid(int fd);

// A non-blocking listening socket at `path` (a file left there is replaced), readable and
// writable by its owner only.
Result<UniqueFd> ListenUnix(const std::filesystem::path& path, int backlog);
// A connection to the socket at `path`, waiting up to `limit` for room in a full queue;
// kNotConnected when nothing listens there.
Result<UniqueFd> ConnectUnix(const std::filesystem::path& path, std::chrono::milliseconds limit);

// Sends all of `bytes` and then reads until `complete` says the bytes read so far hold a whole
// answer (returns true), the peer closes, or `limit` passes. Returns the bytes read; an error
// when the peer closed (kNotConnected when it sent nothing at all) or the time ran out before
// `complete` was satisfied.
using AnswerComplete = std::function<bool(std::span<const std::uint8_t> received)>;
Result<std::vector<std::uint8_t>> Exchange(int fd, std::span<const std::uint8_t> bytes,
                                           const AnswerComplete& complete,
                                           std::chrono::milliseconds limit);

} // namespace hx
