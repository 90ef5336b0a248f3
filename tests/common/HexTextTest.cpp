/*
 * Checks that single bytes print with a 0x prefix in uppercase, that sequences print as
 * space-separated pairs, and that an empty sequence prints as empty.
 */
#include "common/HexText.h"

#include <array>

#include <gtest/gtest.h>

namespace hx {
namespace {

TEST(HexText, BytesReadAsInMessages) {
    EXPECT_EQ(HexByte(0x00), "0x00");
    EXPECT_EQ(HexByte(0xAF), "0xAF");
    const std::array<std::uint8_t, 4> entry{0x00, 0x1F, 0xA0, 0x04};
    EXPECT_EQ(HexBytes(entry), "00 1F A0 04");
    EXPECT_EQ(HexBytes({}), "");
}

} // namespace
} // namespace hx
