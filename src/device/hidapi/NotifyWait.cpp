/*
 * Lets the listener sleep on two descriptors at once: a second read-only descriptor of its hidraw
 * node and an eventfd. It wakes either for input or for another thread's Wake. Wake adds one to
 * the eventfd counter and TakeWake reads the counter back to zero, so several wakes before one
 * take count as a single wake.
 */
#include "device/hidapi/NotifyWait.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>

namespace hx::hid {

NotifyWait::NotifyWait(const std::string& nodePath) {
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    node_ = ::open(nodePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

NotifyWait::~NotifyWait() {
    if (node_ >= 0)
        ::close(node_);
    if (wake_ >= 0)
        ::close(wake_);
}

void NotifyWait::Wake() {
    if (wake_ < 0)
        return;
    const std::uint64_t one = 1;
    // Only fails when the counter is near overflow, and then a wake is pending anyway.
    [[maybe_unused]] const ssize_t n = ::write(wake_, &one, sizeof one);
}

bool NotifyWait::TakeWake() {
    std::uint64_t count = 0;
    return wake_ >= 0 && ::read(wake_, &count, sizeof count) == sizeof count;
}

bool NotifyWait::DrainNode() {
    std::array<std::uint8_t, 256> scrap{};
    for (;;) {
        const ssize_t n = ::read(node_, scrap.data(), scrap.size());
        if (n > 0)
            continue;
        if (n < 0 && errno == EINTR)
            continue;
        // On the non-blocking node, EAGAIN means every waiting copy was thrown away. End of file
        // or any other error means the node is gone.
        return n < 0 && errno == EAGAIN;
    }
}

WaitOutcome NotifyWait::Wait(std::chrono::milliseconds timeout) {
    if (node_ < 0 || wake_ < 0)
        return WaitOutcome::kUnavailable;
    std::array<pollfd, 2> fds{{{node_, POLLIN, 0}, {wake_, POLLIN, 0}}};
    const int wait =
        static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(timeout.count(), 0, INT_MAX));
    const int ready = ::poll(fds.data(), fds.size(), wait);
    if (ready < 0)
        return errno == EINTR ? WaitOutcome::kTimeout : WaitOutcome::kGone;
    if (ready == 0)
        return WaitOutcome::kTimeout;
    // The wake is checked before the node, so it wins when both are ready. A TakeWake that finds
    // the counter already taken falls through to the node's events.
    if (fds[1].revents != 0 && TakeWake())
        return WaitOutcome::kWoken;
    if ((fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0)
        return WaitOutcome::kGone;
    if ((fds[0].revents & POLLIN) != 0 && !DrainNode())
        return WaitOutcome::kGone;
    return WaitOutcome::kInput;
}

} // namespace hx::hid
