/*
 * Checks the rules for profile names: numbered default names, the next free default name, copy
 * names, trimming of typed names, and ValidateProfileName's limits on characters, bytes and
 * path-like or control content. Each check reads the returned value or Status and, on a refusal,
 * the error text.
 */
#include "profile/ProfileNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace hx {
namespace {

// The number picks the format. 1 and 9 get an underscore and one digit, 10 and 98 get a leading
// zero before two digits, and 99 and 150 appear bare, as "Конфігурація99" and "Конфігурація150".
TEST(ProfileNamesTest, DefaultNamesFollowTheThreeNumberFormats) {
    const struct {
        int number;
        const char* name;
    } cases[] = {
        {1, "Конфігурація_1"},   {9, "Конфігурація_9"},  {10, "Конфігурація010"},
        {98, "Конфігурація098"}, {99, "Конфігурація99"}, {150, "Конфігурація150"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DefaultProfileName(c.number), c.name) << c.number;
}

// The predicate reports which names are taken, and the first default name it reports free is
// returned, so the gap at 2 is used before 4.
TEST(ProfileNamesTest, NextNameFillsTheFirstGap) {
    const std::set<std::string> taken{"Конфігурація_1", "Конфігурація_3"};
    auto name = NextProfileName([&](const std::string& n) { return taken.count(n) > 0; });
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, "Конфігурація_2");
}

// A copy name is the prefix, two blanks and the source name. When that is taken, a blank and a
// number follow, starting at 1.
TEST(ProfileNamesTest, CopyNamesUseTwoBlanksThenANumber) {
    EXPECT_EQ(CopyProfileName("A", 0), "Скопіювати of  A");
    const std::set<std::string> taken{"Скопіювати of  A"};
    auto name = NextCopyName("A", [&](const std::string& n) { return taken.count(n) > 0; });
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, "Скопіювати of  A 1");
}

// A name already at kMaxProfileNameChars leaves no room for the copy prefix, so NextCopyName fails
// with an "at most" message instead of producing a name over the limit.
TEST(ProfileNamesTest, CopyOfALongNameIsAnErrorNotAnOverlongFile) {
    const std::string longName(kMaxProfileNameChars, 'x');
    auto name = NextCopyName(longName, [](const std::string&) { return false; });
    ASSERT_FALSE(name);
    EXPECT_NE(name.error().message.find("at most"), std::string::npos);
}

// A name too long is refused, never cut, naming both limits and what the name has, whichever
// limit it passes: 63 four-byte characters are within the characters but beyond the bytes.
TEST(ProfileNamesTest, ANameTooLongIsRefusedNamingTheLimits) {
    // Each sequence is one four-byte UTF-8 character, so 63 of them make 63 characters in 252
    // bytes: within the 100-character limit but one byte over 251.
    std::string emoji63;
    for (int i = 0; i < 63; ++i)
        emoji63 += "\xF0\x9F\x98\x80";
    const struct {
        std::string name;
        const char* has;
    } cases[] = {
        {std::string(kMaxProfileNameChars + 1, 'x'), "101 characters in 101 bytes"},
        {emoji63, "63 characters in 252 bytes"},
    };
    for (const auto& c : cases) {
        const Status valid = ValidateProfileName(c.name);
        ASSERT_FALSE(valid);
        EXPECT_EQ(valid.error().message,
                  "A profile name can have at most 100 characters and 251 bytes (as UTF-8); this "
                  "one has " +
                      std::string(c.has) + ".");
    }
}

// Blanks are trimmed around the extension too: "Game .bin " loses its outer blank, then ".bin",
// then the blank before it. A bare ".bin" comes back unchanged rather than empty.
TEST(ProfileNamesTest, TypedNamesLoseBlanksAndATypedExtension) {
    EXPECT_EQ(NormaliseTypedName("  Game  "), "Game");
    EXPECT_EQ(NormaliseTypedName("Game.bin"), "Game");
    EXPECT_EQ(NormaliseTypedName("Game .bin "), "Game");
    // Only an ending ".bin" is the extension; the name keeps one in its middle.
    EXPECT_EQ(NormaliseTypedName("my.binder"), "my.binder");
    EXPECT_EQ(NormaliseTypedName(".bin"), ".bin");
}

// Refused names include separators, "." and "..", a leading dot, control bytes, invalid or
// overlong UTF-8, and names over 100 characters or 251 bytes, each with a non-empty message.
// "a..b" passes because its dots are neither the whole name nor leading.
TEST(ProfileNamesTest, OnlyNamesThatStayOneFileInTheFolderAreValid) {
    std::string cyrillic100;
    for (std::size_t i = 0; i < kMaxProfileNameChars; ++i)
        cyrillic100 += "ж";
    std::string emoji64;
    for (int i = 0; i < 64; ++i)
        emoji64 += "\xF0\x9F\x98\x80"; // 256 bytes: more than a file name holds
    const struct {
        std::string name;
        bool valid;
    } cases[] = {
        {"Конфігурація_1", true},
        {"Скопіювати of  A 1", true},
        {"a..b", true},
        {cyrillic100, true},
        {"", false},
        {"   ", false},
        {"a/b", false},
        {"../x", false},
        {"a\\b", false},
        {".", false},
        {"..", false},
        {".hidden", false},
        {"a\nb", false},
        {std::string("a\0b", 3), false},
        {"a\x7F", false},
        {"\xFF\xFE", false},
        {"\xC0\xAF", false}, // overlong "/"
        {cyrillic100 + "ж", false},
        {emoji64, false},
    };
    for (const auto& c : cases) {
        const Status valid = ValidateProfileName(c.name);
        EXPECT_EQ(valid.ok(), c.valid) << "[" << c.name << "]";
        if (!valid) {
            EXPECT_FALSE(valid.error().message.empty());
        }
    }
}

} // namespace
} // namespace hx
