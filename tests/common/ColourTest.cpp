#include "common/Colour.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

TEST(Colour, ContrastRatioFollowsWcag) {
    EXPECT_DOUBLE_EQ(ContrastRatio(0x000000, 0xFFFFFF), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(0xFFFFFF, 0x000000), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(0x3A3E46, 0x3A3E46), 1.0);
    EXPECT_NEAR(ContrastRatio(0x767676, 0xFFFFFF), 4.54, 0.01); // the usual AA grey
}

// Text on any fill stays readable: the inverse of a mid grey would be that grey.
TEST(Colour, ReadableTextOnAnyFillKeepsAA) {
    struct Case {
        Colour fill;
        Colour text;
    };
    const Case cases[] = {{0x000000, 0xFFFFFF}, {0xFFFFFF, 0x000000}, {0x808080, 0x000000},
                          {0x1020F0, 0xFFFFFF}, {0xFFFF00, 0x000000}, {0xDC2239, 0xFFFFFF}};
    for (const Case& c : cases)
        EXPECT_EQ(ReadableTextOn(c.fill), c.text) << std::hex << c.fill;
    for (Colour fill = 0; fill <= 0xFFFFFF; fill += 0x0F0F0F / 3)
        EXPECT_GE(ContrastRatio(fill, ReadableTextOn(fill)), 4.5) << std::hex << fill;
}

} // namespace
} // namespace hx
