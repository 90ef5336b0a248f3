#pragma once

#include "common/Result.h"
#include "sim/KeyboardMemory.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

namespace hx::sim {

// Keeps the keyboard's state file up to date on a thread of its own, so that a confirmed write
// never waits for the disk. Changes that come close together are saved once; whatever is still
// pending is saved by Flush and when the saver is destroyed, so nothing confirmed is lost.
class StateSaver {
public:
    // `snapshot` is called on the saver's thread for the memory to save.
    StateSaver(std::filesystem::path file, std::function<KeyboardMemory()> snapshot);
    ~StateSaver();
    StateSaver(const StateSaver&) = delete;
    StateSaver& operator=(const StateSaver&) = delete;

    // The memory changed: it is saved soon.
    void MarkChanged();
    // Returns once every change marked before the call is in the file, with how the save that
    // covered the last of them went.
    Status Flush();
    // Saves the memory now, changed or not (one save also covers what was pending).
    Status SaveNow();

private:
    void Run();
    void SaveOnce(std::unique_lock<std::mutex>& lock);

    const std::filesystem::path file_;
    const std::function<KeyboardMemory()> snapshot_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::condition_variable saved_;
    std::uint64_t marked_ = 0; // changes marked so far
    std::uint64_t savedUpTo_ = 0;
    bool saving_ = false;
    Status lastSave_;
    bool stopping_ = false;
    std::thread thread_; // last: starts once everything it uses exists
};

} // namespace hx::sim
