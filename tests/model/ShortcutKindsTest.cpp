/*
 * Tests the shortcut kinds table and the path handling built on it. The table's rows map to assign
 * types counted up from ASSIGN_PLAY_SOUND. Paths are checked in UTF-16 units, and a picked
 * filesystem path is accepted into an AssignmentResult only when the check passes. The tests also
 * store a path in a KeyRecord, find it again through FindShortcut, shorten it for a label, and
 * build the file dialog request for each row.
 */
#include "config/LaunchShortcut.h"
#include "ui/keymap/ShortcutChooser.h"
#include "model/ShortcutKinds.h"

#include <gtest/gtest.h>

#include <memory>

namespace hx {
namespace {

// A row's index, its row field and its assign type minus ASSIGN_PLAY_SOUND must agree, and
// ShortcutRowOf must invert that. Types outside the table give nullopt.
TEST(ShortcutKinds, RowsAndTypes) {
    for (std::size_t row = 0; row < kShortcutRows; ++row) {
        EXPECT_EQ(kShortcutKinds[row].row, row);
        EXPECT_EQ(kShortcutKinds[row].assignType, ASSIGN_PLAY_SOUND + row);
        EXPECT_EQ(ShortcutRowOf(kShortcutKinds[row].assignType), row);
    }
    EXPECT_EQ(ShortcutRowOf(ASSIGN_FUNCTION), std::nullopt);
    EXPECT_EQ(ShortcutRowOf(ASSIGN_DEFAULT), std::nullopt);
    EXPECT_EQ(ShortcutRowOf(ASSIGN_NONE), std::nullopt);
    EXPECT_EQ(kShortcutKinds[0].filterText, "mp3 Files(*.mp3)");
    EXPECT_EQ(kShortcutKinds[1].pattern, "*.exe");
    EXPECT_EQ(kShortcutKinds[2].defaultExtension, ".txt");
    EXPECT_TRUE(kShortcutKinds[3].folder);
}

TEST(ShortcutKinds, PathChecks) {
    struct Case {
        const char* guards;
        std::u16string path;
        ShortcutPathCheck check;
    };
    // The limit is 255 UTF-16 units. 254 'a's plus a character outside the BMP, which needs two
    // units, makes 256 and is too long. Counting stops at the first zero unit, so "/a" followed by
    // a zero and 300 'b's counts as 2 units.
    const Case cases[] = {
        {"ordinary path", u"/home/u/a.mp3", ShortcutPathCheck::kAccepted},
        {"non-Latin path", u"/home/u/Музика", ShortcutPathCheck::kAccepted},
        {"255 units fit", std::u16string(255, u'a'), ShortcutPathCheck::kAccepted},
        {"256 units do not", std::u16string(256, u'a'), ShortcutPathCheck::kTooLong},
        {"a character outside the BMP takes two units", std::u16string(254, u'a') + u"\U0001F3B5",
         ShortcutPathCheck::kTooLong},
        {"empty folder item", u"", ShortcutPathCheck::kEmpty},
        {"counts up to a zero unit", std::u16string(u"/a\0", 3) + std::u16string(300, u'b'),
         ShortcutPathCheck::kAccepted},
        {"leading zero unit is empty", std::u16string(u"\0/a", 3), ShortcutPathCheck::kEmpty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guards);
        EXPECT_EQ(CheckShortcutPath(c.path), c.check);
    }
    // An accepted path has no message to show.
    EXPECT_EQ(ShortcutPathMessage(ShortcutPathCheck::kAccepted), "");
}

TEST(ShortcutKinds, AcceptSetsPathAndType) {
    AssignmentResult result;
    // Row 1 gives ASSIGN_RUN_PROGRAM and row 0 gives ASSIGN_PLAY_SOUND. The UTF-8 bytes of the
    // picked path must come out as the UTF-16 text shown in the expected value.
    EXPECT_EQ(AcceptShortcutPath(1, "/usr/bin/game", result), ShortcutPathCheck::kAccepted);
    EXPECT_EQ(result.chosenPath, u"/usr/bin/game");
    EXPECT_EQ(result.assignType, ASSIGN_RUN_PROGRAM);
    EXPECT_EQ(AcceptShortcutPath(0, "/home/u/\xD0\x9C\xD1\x83.mp3", result),
              ShortcutPathCheck::kAccepted);
    EXPECT_EQ(result.chosenPath, u"/home/u/Му.mp3");
    EXPECT_EQ(result.assignType, ASSIGN_PLAY_SOUND);
}

TEST(ShortcutKinds, RefusedPathsLeaveTheResult) {
    struct Case {
        const char* guards;
        std::size_t row;
        std::filesystem::path picked;
        ShortcutPathCheck check;
    };
    // "/" plus 255 'x's is 256 units. A Latin-1 byte is invalid UTF-8, and a name holding the
    // replacement character is refused as well.
    const Case cases[] = {
        {"folder item without a path", 3, "", ShortcutPathCheck::kEmpty},
        {"too long", 0, "/" + std::string(255, 'x'), ShortcutPathCheck::kTooLong},
        {"Latin-1 file name", 2, "/home/u/caf\xE9.txt", ShortcutPathCheck::kNotUtf8},
        {"a name whose bytes a host lost", 1, "/home/u/caf\xEF\xBF\xBD",
         ShortcutPathCheck::kNotUtf8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guards);
        AssignmentResult result;
        result.assignType = ASSIGN_OPEN_FOLDER;
        result.chosenPath = u"/before";
        const AssignmentResult before = result;
        // A refused path must leave both the type and the old path untouched.
        EXPECT_EQ(AcceptShortcutPath(c.row, c.picked, result), c.check);
        EXPECT_EQ(result, before);
        EXPECT_FALSE(ShortcutPathMessage(c.check).empty());
    }
    // The empty check's message asks for a folder.
    EXPECT_EQ(ShortcutPathMessage(ShortcutPathCheck::kEmpty), "Please select a folder\n");
}

// FindShortcut finds the record by its default key code 0x1B and splits the stored path at the
// last separator into directory and file.
TEST(ShortcutKinds, StoredPathRoundTripAndLaunchAgree) {
    auto keys = std::make_unique<KeyTable>();
    KeyRecord& r = (*keys)[0];
    r.at(keyrecord::kDefaultVk) = 0x1B;
    r.at(keyrecord::kAssignType) = ASSIGN_OPEN_FOLDER;
    StoreShortcutPath(r, u"/home/u/Music/Pop");
    EXPECT_EQ(StoredShortcutPath(r), u"/home/u/Music/Pop");
    const auto target = FindShortcut(*keys, 0x1B);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->directory, "/home/u/Music");
    EXPECT_EQ(target->file, "Pop");

    // A shorter path over a longer one: the old tail stays behind the terminator.
    StoreShortcutPath(r, u"/a");
    EXPECT_EQ(StoredShortcutPath(r), u"/a");
    // Byte 6 past the path offset holds unit 3 of "/home/u/Music/Pop". This shows that storing
    // "/a" writes only its own units and the terminator, with two bytes per unit.
    EXPECT_EQ(r.bytes[keyrecord::kLaunchPath.offset + 6], 'm'); // unit 3 of the old path
}

// Paths of up to 13 characters stay whole. Longer ones become ".." plus everything from the last
// separator that is neither the first nor the final character.
TEST(ShortcutKinds, PathLabel) {
    struct Case {
        std::u16string path, label;
    };
    const Case cases[] = {
        {u"/short/a.mp3", u"/short/a.mp3"},   // 12 characters
        {u"/home/u/a.mp3", u"/home/u/a.mp3"}, // 13: still whole
        {u"/home/uu/a.mp3", u"../a.mp3"},     // 14: cut
        {u"/home/user/music/song.mp3", u"../song.mp3"},
        {u"/home/user/music/", u"../music/"},           // a final separator is no cut point
        {u"/abcdefghijklmnop", u"../abcdefghijklmnop"}, // nor is the first: the whole path
        {u"abcdefghijklmnop", u"..abcdefghijklmnop"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortcutPathLabel(c.path), c.label);
}

// The program row adds an all-files filter and sets no default suffix, the sound row keeps only
// mp3 with suffix "mp3", and row 3 opens a folder chooser.
TEST(ShortcutChooser, ProgramsAreNotLimitedToExeFiles) {
    const FileDialogRequest program = ShortcutChooserRequest(1);
    EXPECT_EQ(program.filter, "exe Files(*.exe);;All files (*)");
    EXPECT_TRUE(program.defaultSuffix.empty());
    const FileDialogRequest sound = ShortcutChooserRequest(0);
    EXPECT_EQ(sound.filter, "mp3 Files(*.mp3)");
    EXPECT_EQ(sound.defaultSuffix, "mp3");
    EXPECT_EQ(ShortcutChooserRequest(3).mode, FileDialogMode::kFolder);
}

} // namespace
} // namespace hx
