#include "common/Tr.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

TEST(SayWith, FillsTheTranslatedSentenceOnce) {
    EXPECT_EQ(SayWith({}, "Brightness %1 → %2", {"40", "12"}), "Brightness 40 → 12");
    EXPECT_EQ(SayWith({}, "%2 before %1", {"a", "b"}), "b before a");
    // A part is not read again for marks: a name the user gave may hold "%1".
    EXPECT_EQ(SayWith({}, "plays %1", {"100%1"}), "plays 100%1");
    // A mark with no part, a lone % and one at the end stay as written.
    EXPECT_EQ(SayWith({}, "%1 of %3", {"x"}), "x of %3");
    EXPECT_EQ(SayWith({}, "50% done %", {}), "50% done %");

    const Words swapped = [](std::string_view) { return std::string("%2/%1"); };
    EXPECT_EQ(SayWith(swapped, "%1 then %2", {"a", "b"}), "b/a");
}

} // namespace
} // namespace hx
