#pragma once

#include <chrono>
#include <string>

namespace hx::hid {

enum class WaitOutcome { kInput, kWoken, kTimeout, kGone, kUnavailable };

// Blocks the listener until its hidraw node has input or another thread wakes it, with no
// periodic wake-ups. hidapi keeps its descriptor to itself, so the node is opened a second
// time, read-only, only to be waited on: the kernel gives every open file a copy of each
// report, and the copies read here are thrown away.
class NotifyWait {
public:
    explicit NotifyWait(const std::string& nodePath);
    ~NotifyWait();
    NotifyWait(const NotifyWait&) = delete;
    NotifyWait& operator=(const NotifyWait&) = delete;

    // kUnavailable when the node could not be opened (not a hidraw node, or no eventfd): the
    // caller then waits in slices instead.
    WaitOutcome Wait(std::chrono::milliseconds timeout);
    // The waiting thread, or the next Wait when none waits, returns kWoken.
    void Wake();
    // True once, after a Wake nobody has taken yet.
    bool TakeWake();

private:
    // Throws away the copies of the reports waiting on the node; false when the node is gone.
    bool DrainNode();

    int node_ = -1;
    int wake_ = -1;
};

} // namespace hx::hid
