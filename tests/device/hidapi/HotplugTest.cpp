/*
 * Tests that only the exact actions "add" and "remove" become arrival and removal calls on a
 * handler, and that a udev watcher starts without root, hands out a non-blocking descriptor and
 * calls no handler when nothing is pending.
 */
#include "device/hidapi/HotplugAction.h"
#include "device/hidapi/UdevWatcher.h"

#include <gtest/gtest.h>

#include <fcntl.h>

#include <string>

namespace hx::hid {
namespace {

struct CountingHandler final : HotplugHandler {
    void OnArrival() override { ++arrivals; }
    void OnRemoval() override { ++removals; }
    int arrivals = 0;
    int removals = 0;
};

TEST(HotplugActionTest, OnlyAddAndRemoveCount) {
    const struct {
        const char* action;
        int arrivals;
        int removals;
    } cases[] = {{"add", 1, 0},     {"remove", 0, 1}, {"bind", 0, 0},
                 {"unbind", 0, 0},  {"change", 0, 0}, {"move", 0, 0},
                 {"offline", 0, 0}, {"", 0, 0},       {"ADD", 0, 0}};
    // The match is exact and case-sensitive: "ADD" and the empty string count nothing.
    for (const auto& c : cases) {
        // A fresh handler for each case, so one case's counts never carry into the next.
        CountingHandler handler;
        Deliver(HotplugEventFromAction(c.action), handler);
        EXPECT_EQ(handler.arrivals, c.arrivals) << c.action;
        EXPECT_EQ(handler.removals, c.removals) << c.action;
    }
}

// Without root or a udev daemon: the monitor starts, and with nothing received processing
// returns at once and tells nobody.
TEST(UdevWatcherTest, StartsAndProcessesNothingPending) {
    CountingHandler handler;
    auto watcher = UdevWatcher::Create(handler);
    ASSERT_TRUE(watcher.ok()) << watcher.error().message;
    const int fd = (*watcher)->fd();
    ASSERT_GE(fd, 0);
    // The watcher's descriptor must be non-blocking, so processing with nothing received cannot
    // stall the caller.
    EXPECT_TRUE(fcntl(fd, F_GETFL) & O_NONBLOCK);
    (*watcher)->ProcessPendingEvents();
    EXPECT_EQ(handler.arrivals + handler.removals, 0);
}

} // namespace
} // namespace hx::hid
