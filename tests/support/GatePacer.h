#pragma once

#include "device/Pacer.h"

#include <condition_variable>
#include <mutex>

namespace hx::test {

// Holds every pause of the link while closed, as a slow keyboard would hold the worker; the
// test opens it when it has seen what it wants to see.
class GatePacer final : public Pacer {
public:
    explicit GatePacer(Pacer& inner) : inner_(inner) {}
    void Pause(std::chrono::milliseconds d) override {
        {
            std::unique_lock lock(mutex_);
            ++held_;
            changed_.notify_all();
            changed_.wait(lock, [this] { return open_; });
        }
        inner_.Pause(d);
    }
    void Close() {
        std::lock_guard lock(mutex_);
        open_ = false;
        held_ = 0;
    }
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    // A conversation waits at the gate.
    bool Holding() {
        std::lock_guard lock(mutex_);
        return held_ > 0 && !open_;
    }

private:
    Pacer& inner_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = true;
    int held_ = 0;
};

} // namespace hx::test
