/*
 * Checks when an update is offered by comparing the keyboard's major and minor bytes with the
 * version the updater expects. The table offers one only to an older keyboard, and never to 1.9,
 * never when the expected version is 0.0, and never for a minor number too large to be real.
 */
#include "model/FirmwareVersion.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

TEST(FirmwareVersion, WhoIsOfferedAnUpdate) {
    struct Case {
        const char* name;
        std::uint8_t major, minor;
        ExpectedVersion expected;
        bool offered;
    };
    const Case cases[] = {
        {"1.9 is never offered", 1, 9, {2, 0}, false},
        {"1.10 against 2.0", 1, 10, {2, 0}, true},
        {"2.3 against 2.5", 2, 3, {2, 5}, true},
        {"equal versions", 2, 5, {2, 5}, false},
        {"keyboard newer", 3, 0, {2, 9}, false},
        {"missing VER.bin", 1, 12, {0, 0}, false},
        {"minor only newer on the keyboard", 2, 7, {2, 5}, false},
        // A version that cannot be right says nothing about what the keyboard runs.
        {"minor out of range below the updater's major", 1, 100, {2, 0}, false},
    };
    for (const Case& c : cases) {
        FirmwareVersion fw;
        fw.bytes = {c.major, c.minor, 0, 0};
        EXPECT_EQ(ShouldOfferUpdate(fw, c.expected), c.offered) << c.name;
    }
}

} // namespace
} // namespace hx
