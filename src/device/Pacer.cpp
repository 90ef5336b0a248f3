#include "device/Pacer.h"

#include <sys/prctl.h>
#include <time.h>

#include <cerrno>
#include <cstdint>

namespace hx {
namespace {

using Nanoseconds = std::int64_t;

// How long before the deadline the sleep ends; the spin covers the rest. With a 1 ns timer slack
// an absolute CLOCK_MONOTONIC sleep woke 40-55 us late at the median and 55-70 us at the 90th
// percentile (2-core machine, 1-10 ms sleeps); 100 us covers that, so most pauses end on the
// spin, and the spin costs about 75 x 50 us of processor per full read. A wake-up later than
// this is the scheduler handing the core to someone else, which no spin can win back.
constexpr Nanoseconds kWakeMargin = 100'000;
// The kernel's default slack (50 us) would add to every wake-up; 1 ns asks for none.
constexpr unsigned long kTimerSlackNs = 1;

Nanoseconds Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return Nanoseconds{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

void SleepUntil(Nanoseconds when) {
    const timespec t{static_cast<time_t>(when / 1'000'000'000),
                     static_cast<long>(when % 1'000'000'000)};
    // An absolute deadline: a signal that cuts the sleep short costs nothing to resume.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}

} // namespace

void SleepingPacer::Pause(std::chrono::milliseconds duration) {
    if (duration.count() <= 0)
        return;
    const Nanoseconds deadline =
        Now() + std::chrono::duration_cast<std::chrono::nanoseconds>(duration).count();
    // Per thread and cheap; set at every pause so any thread that paces gets it.
    prctl(PR_SET_TIMERSLACK, kTimerSlackNs, 0, 0, 0);
    if (deadline - Now() > kWakeMargin)
        SleepUntil(deadline - kWakeMargin);
    // No yield: a yield under load can lose the core for several milliseconds.
    while (Now() < deadline) {
    }
}

} // namespace hx
