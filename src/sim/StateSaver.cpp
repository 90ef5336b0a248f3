#include "sim/StateSaver.h"

#include "common/Log.h"
#include "sim/StateFile.h"

#include <algorithm>
#include <chrono>

namespace hx::sim {
namespace {

// A Save confirms its writes within a few tens of milliseconds of each other; waiting this long
// after the first lets one file write cover them all.
constexpr std::chrono::milliseconds kSettle{50};

} // namespace

StateSaver::StateSaver(std::filesystem::path file, std::function<KeyboardMemory()> snapshot)
    : file_(std::move(file)), snapshot_(std::move(snapshot)), thread_([this] { Run(); }) {}

StateSaver::~StateSaver() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join(); // the thread saves what is pending before it ends
}

void StateSaver::MarkChanged() {
    {
        std::lock_guard lock(mutex_);
        ++marked_;
    }
    changed_.notify_all();
}

Status StateSaver::Flush() {
    std::unique_lock lock(mutex_);
    const std::uint64_t wanted = marked_;
    // Saving here rather than waiting out the settle time; the thread may be saving already.
    saved_.wait(lock, [&] { return savedUpTo_ >= wanted || !saving_; });
    if (savedUpTo_ < wanted)
        SaveOnce(lock);
    return lastSave_;
}

Status StateSaver::SaveNow() {
    {
        std::lock_guard lock(mutex_);
        ++marked_;
    }
    return Flush();
}

// With the lock held on entry and on return; the file is written without it.
void StateSaver::SaveOnce(std::unique_lock<std::mutex>& lock) {
    saving_ = true;
    const std::uint64_t covering = marked_;
    lock.unlock();
    const Status status = SaveMemory(file_, snapshot_());
    if (!status)
        Log(LogLevel::kError, "virtual keyboard: " + status.error().message);
    lock.lock();
    saving_ = false;
    lastSave_ = status;
    // A failed save is not retried until the next change: the error is said once, not in a loop.
    savedUpTo_ = std::max(savedUpTo_, covering);
    saved_.notify_all();
}

void StateSaver::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || marked_ > savedUpTo_; });
        if (!stopping_)
            changed_.wait_for(lock, kSettle, [this] { return stopping_; });
        if (marked_ > savedUpTo_ && !saving_)
            SaveOnce(lock);
        else if (saving_)
            saved_.wait(lock, [this] { return !saving_; });
        if (stopping_ && marked_ <= savedUpTo_)
            return;
    }
}

} // namespace hx::sim
