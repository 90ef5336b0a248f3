#include "platform/ShortSlice.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace hx {
namespace {

using std::chrono::microseconds;
using std::chrono::nanoseconds;

// The kernel reports a normal thread's slice only since it lets one be asked for; before that
// the request is accepted and has no effect there is to see.
class ShortSliceTest : public ::testing::Test {
protected:
    void SetUp() override {
        own = ShortSlice::CurrentSlice();
        if (own == nanoseconds{0})
            GTEST_SKIP() << "this kernel keeps no slice for a normal thread";
        ASSERT_GT(own, microseconds{300}) << "the kernel's own slice is longer than asked";
    }
    nanoseconds own{};
};

TEST_F(ShortSliceTest, HoldsTheSliceWhileItLivesAndGivesTheKernelsBack) {
    {
        ShortSlice slice(microseconds{300});
        EXPECT_TRUE(slice.active());
        EXPECT_EQ(ShortSlice::CurrentSlice(), microseconds{300});
        // Moved, it is given back once, by the one that ends last.
        std::optional<ShortSlice> moved(std::move(slice));
        EXPECT_FALSE(slice.active());
        moved.reset();
        EXPECT_EQ(ShortSlice::CurrentSlice(), own);
        EXPECT_EQ(ShortSlice::CurrentSlice(), own) << "the moved-from one gives nothing back";
    }
    EXPECT_EQ(ShortSlice::CurrentSlice(), own);
}

TEST_F(ShortSliceTest, AShorterSliceAlreadyHeldIsLeftAsItIs) {
    ShortSlice outer(microseconds{100});
    {
        ShortSlice inner(microseconds{300});
        EXPECT_FALSE(inner.active());
        EXPECT_EQ(ShortSlice::CurrentSlice(), microseconds{100});
    }
    EXPECT_EQ(ShortSlice::CurrentSlice(), microseconds{100}) << "the inner one took nothing back";
}

TEST_F(ShortSliceTest, EndedOnAnotherThreadItGivesTheSliceBackToItsOwn) {
    std::optional<ShortSlice> slice(std::in_place, microseconds{300});
    std::thread([&] {
        const nanoseconds othersOwn = ShortSlice::CurrentSlice();
        slice.reset();
        EXPECT_EQ(ShortSlice::CurrentSlice(), othersOwn) << "this thread's slice is untouched";
    }).join();
    EXPECT_EQ(ShortSlice::CurrentSlice(), own);
}

} // namespace
} // namespace hx
