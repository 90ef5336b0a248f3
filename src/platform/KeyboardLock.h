#pragma once

#include "common/Result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hx {

// Who holds a KeyboardLock, as it wrote itself into the file.
struct LockHolder {
    long pid = 0;
    std::string role; // "window" or "command"
};

// One process talks to the keyboard at a time: an advisory lock (flock) on a file in the
// runtime folder, held for a whole conversation and released when the holder ends, however it
// ends. The holder writes its process id and role into the file so that a waiting process can
// say who has the keyboard.
class KeyboardLock {
public:
    KeyboardLock(KeyboardLock&& other) noexcept;
    KeyboardLock& operator=(KeyboardLock&& other) noexcept;
    KeyboardLock(const KeyboardLock&) = delete;
    KeyboardLock& operator=(const KeyboardLock&) = delete;
    ~KeyboardLock();

    // Takes the lock without waiting: the lock, nullopt when another process holds it, or an
    // error when the file cannot be used.
    static Result<std::optional<KeyboardLock>> TryTake(const std::filesystem::path& file,
                                                       std::string_view role);
    // The holder the file names, when it names one.
    static std::optional<LockHolder> Holder(const std::filesystem::path& file);

private:
    explicit KeyboardLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// "hxtr720 (process 123, its window)" for messages.
std::string DescribeHolder(const std::optional<LockHolder>& holder);

} // namespace hx
