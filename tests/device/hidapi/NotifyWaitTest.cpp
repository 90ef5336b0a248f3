#include "device/hidapi/NotifyWait.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <string>

namespace hx::hid {
namespace {

using std::chrono::milliseconds;

// A pipe stands in for the hidraw node: opened again through /proc it is a second reader of the
// same data, readable when a report is waiting and hung up when the other end goes away.
class NotifyWaitTest : public ::testing::Test {
protected:
    NotifyWaitTest() {
        EXPECT_EQ(::pipe(ends_), 0);
        node_ = "/proc/self/fd/" + std::to_string(ends_[0]);
    }
    ~NotifyWaitTest() override {
        for (int fd : ends_)
            if (fd >= 0)
                ::close(fd);
    }
    void Report() { ASSERT_EQ(::write(ends_[1], "\x04\x01\x00\x00", 4), 4); }
    void Unplug() {
        ::close(ends_[1]);
        ends_[1] = -1;
    }

    int ends_[2] = {-1, -1};
    std::string node_;
};

TEST_F(NotifyWaitTest, WakesForInputOrAWakeAndThrowsTheCopiesAway) {
    NotifyWait wait(node_);
    EXPECT_EQ(wait.Wait(milliseconds{0}), WaitOutcome::kTimeout);

    Report();
    Report();
    EXPECT_EQ(wait.Wait(milliseconds{1000}), WaitOutcome::kInput);
    EXPECT_EQ(wait.Wait(milliseconds{0}), WaitOutcome::kTimeout) << "both copies were drained";

    wait.Wake(); // before the wait: the next one returns at once, once
    EXPECT_EQ(wait.Wait(std::chrono::hours(1)), WaitOutcome::kWoken);
    EXPECT_EQ(wait.Wait(milliseconds{0}), WaitOutcome::kTimeout);
    EXPECT_FALSE(wait.TakeWake());
    wait.Wake();
    EXPECT_TRUE(wait.TakeWake());
}

TEST_F(NotifyWaitTest, AVanishedNodeIsGoneAndAMissingOneLeavesTheCallerToPoll) {
    NotifyWait wait(node_);
    Unplug();
    EXPECT_EQ(wait.Wait(std::chrono::hours(1)), WaitOutcome::kGone);

    NotifyWait none("/nonexistent/hidraw9");
    EXPECT_EQ(none.Wait(milliseconds{0}), WaitOutcome::kUnavailable);
    none.Wake(); // still woken through the slices the caller falls back to
    EXPECT_TRUE(none.TakeWake());
}

} // namespace
} // namespace hx::hid
