/*
 * Tests finding and opening key launch shortcuts in a KeyTable, and the UTF-16 helpers they rest
 * on. Assign fills a record's code, assignment type and UTF-16LE path. A RecordingShell captures
 * each file opened and the directory it was opened in.
 */
#include "common/Utf16.h"
#include "config/LaunchShortcut.h"
#include "support/FakeServices.h"

#include <gtest/gtest.h>

#include <memory>

namespace hx {
namespace {

// The path is written as UTF-16LE into the launch-path field only, bounded by that field's size.
void Assign(KeyRecord& r, std::uint8_t vk, std::uint8_t type, std::u16string_view path) {
    r.at(keyrecord::kDefaultVk) = vk;
    r.at(keyrecord::kAssignType) = type;
    WriteUtf16Le(path, std::span(r.bytes).subspan(keyrecord::kLaunchPath.offset,
                                                  keyrecord::kLaunchPath.size));
}

TEST(LaunchShortcut, FirstLaunchRecordWithTheCodeWins) {
    auto keys = std::make_unique<KeyTable>();
    // Three records share code 0x70. Record 1 is skipped for its type, and record 200 loses
    // because record 5 comes first.
    Assign((*keys)[1], 0x70, 2, u"/not/a/launch");               // wrong type
    Assign((*keys)[5], 0x70, 5, u"/home/u/M\u00fcsic/song.mp3"); // the match
    Assign((*keys)[200], 0x70, 6, u"/later/record");             // later record
    test::RecordingShell shell;

    ASSERT_TRUE(LaunchShortcut(*keys, 0x70, shell));
    ASSERT_EQ(shell.opened.size(), 1u);
    // The UTF-16 path comes back as UTF-8, with ü as the two bytes C3 BC. The directory is
    // everything before the last separator.
    EXPECT_EQ(shell.opened[0], "/home/u/M\xC3\xBCsic/song.mp3");
    EXPECT_EQ(shell.openedIn[0], "/home/u/M\xC3\xBCsic");

    // A code with no record is still a success; nothing is opened.
    ASSERT_TRUE(LaunchShortcut(*keys, 0x71, shell)); // no record: nothing happens
    EXPECT_EQ(shell.opened.size(), 1u);
}

TEST(LaunchShortcut, SplitAtTheLastSeparator) {
    struct Case {
        std::u16string path;
        std::string dir, file;
    };
    // With no separator the whole text becomes the directory. A trailing separator leaves the file
    // empty, and a single leading one leaves the directory empty.
    const Case cases[] = {
        {u"/a/b/c.txt", "/a/b", "c.txt"},
        {u"/folder/", "/folder", ""},
        {u"nodir", "nodir", ""},
        {u"/top", "", "top"},
    };
    for (const Case& c : cases) {
        auto keys = std::make_unique<KeyTable>();
        Assign((*keys)[0], 0x1B, 4, c.path);
        const auto t = FindShortcut(*keys, 0x1B);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->directory, c.dir);
        EXPECT_EQ(t->file, c.file);
    }
}

TEST(LaunchShortcut, UnterminatedPathStopsAt255Characters) {
    auto keys = std::make_unique<KeyTable>();
    KeyRecord& r = (*keys)[0];
    r.at(keyrecord::kDefaultVk) = 0x1B;
    r.at(keyrecord::kAssignType) = 7;
    // Only even bytes are set, so every UTF-16 unit is 'x' and no zero unit ends the path. The
    // reader stops after 255 units, all of which go to the directory since there is no separator.
    for (std::size_t i = 0; i < keyrecord::kLaunchPath.size; i += 2)
        r.at(keyrecord::kLaunchPath, i) = 'x';
    const auto t = FindShortcut(*keys, 0x1B);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->directory.size(), 255u);
}

TEST(Utf16, RoundTripsAndReplacesBrokenInput) {
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16("Caf\xC3\xA9 \xF0\x9F\x8E\xB9")),
              "Caf\xC3\xA9 \xF0\x9F\x8E\xB9");
    // A lone high surrogate cannot be converted and becomes U+FFFD, the bytes EF BF BD.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8ToUtf16("a\xFF"), u"a\uFFFD");
    std::array<std::uint8_t, 6> small{};
    // Six bytes hold three units, so two characters fit and the third unit is the terminator.
    WriteUtf16Le(u"abcdef", small);
    EXPECT_EQ(ReadUtf16Le(small), u"ab"); // truncated, still terminated
}

} // namespace
} // namespace hx
