/*
 * Tests how the program picks its folders and handles files in them. ResolveFolders takes the
 * executable's folder, the installed resources folder, an optional data-folder option,
 * XDG_DATA_HOME and HOME, in that order. It returns either the resources and data paths or an
 * error with a message. CheckFileLocation decides whether a path may hold a data file. MoveOldData
 * carries files from an older folder into the data folder without replacing any.
 * RemoveStaleWriteLeftovers deletes old temporary files of the data files and returns the paths it
 * removed.
 */
#include "app/ProgramFolders.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace hx {
namespace {

namespace fs = std::filesystem;

// Resources come from the installed folder unless the executable's folder holds a png/english skin
// tree. The empty temp folder first gives "/usr/share/hxtr720"; once png/english exists, the same
// call gives the executable's folder.
TEST(ProgramFolders, ResourcesBesideTheExecutableOnlyWithItsSkins) {
    test::TempDir exe;
    const std::string home = (exe / "home").string();
    auto f = ResolveFolders({exe.path(), "/usr/share/hxtr720", std::nullopt, std::nullopt, home});
    ASSERT_TRUE(f) << f.error().message;
    EXPECT_EQ(f->resources, "/usr/share/hxtr720");

    fs::create_directories(exe / "png" / "english");
    f = ResolveFolders({exe.path(), "/usr/share/hxtr720", std::nullopt, std::nullopt, home});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->resources, exe.path());
}

TEST(ProgramFolders, DataFolderChoices) {
    test::TempDir tmp;
    const fs::path exe = tmp / "bin";
    fs::create_directories(exe); // writable, yet nothing is written beside the program
    const std::string home = (tmp / "home").string();
    struct Case {
        const char* name;
        std::optional<std::string> option;
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        fs::path expected;
    };
    // The option wins over XDG_DATA_HOME. An absolute XDG_DATA_HOME gets "hxtr720" appended. A
    // relative or empty one falls back to HOME/.local/share/hxtr720.
    const std::vector<Case> cases = {
        {"option first", (tmp / "given").string(), (tmp / "xdg").string(), home, tmp / "given"},
        {"XDG_DATA_HOME", std::nullopt, (tmp / "xdg").string(), home, tmp / "xdg" / "hxtr720"},
        {"relative XDG_DATA_HOME is ignored", std::nullopt, "rel/xdg", home,
         tmp / "home" / ".local" / "share" / "hxtr720"},
        {"empty XDG_DATA_HOME", std::nullopt, "", home,
         tmp / "home" / ".local" / "share" / "hxtr720"},
    };
    for (const Case& c : cases) {
        auto f = ResolveFolders({exe, "/s", c.option, c.xdg, c.home});
        ASSERT_TRUE(f) << c.name << ": " << f.error().message;
        EXPECT_EQ(f->data, c.expected) << c.name;
        // Whichever folder is chosen, resolving creates it with a Configure subfolder inside.
        EXPECT_TRUE(fs::is_directory(c.expected / "Configure")) << c.name;
    }
    // Four resolutions later, the executable's folder is still empty.
    EXPECT_TRUE(fs::is_empty(exe));

    // The marker file beside the executable makes that folder the data folder even with
    // XDG_DATA_HOME set.
    test::WriteAll(exe / kPortableMarker, {});
    auto portable = ResolveFolders({exe, "/s", std::nullopt, (tmp / "xdg").string(), home});
    ASSERT_TRUE(portable);
    EXPECT_EQ(portable->data, exe);

    // With no option, no XDG_DATA_HOME, no HOME and a missing executable folder, resolution must
    // fail rather than guess a place.
    EXPECT_FALSE(ResolveFolders({tmp / "none", "/s", std::nullopt, std::nullopt, std::nullopt}));
}

// Every bad place is an error that names the folder and the reason; nothing throws.
TEST(ProgramFolders, BadDataFoldersAreErrors) {
    test::TempDir tmp;
    test::WriteAll(tmp / "file", {0});
    // Two links that point at each other, so any path through them fails with a symbolic-link
    // loop.
    fs::create_symlink(tmp / "loop1", tmp / "loop2");
    fs::create_symlink(tmp / "loop2", tmp / "loop1");
    struct Case {
        const char* name;
        std::string dir;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"under a file", (tmp / "file" / "x").string(), "Not a directory"},
        {"is a file", (tmp / "file").string(), "Not a directory"},
        {"looping links", (tmp / "loop1" / "x").string(), "symbolic links"},
        {"over-long", (tmp / std::string(5000, 'a')).string(), "too long"},
    };
    for (const Case& c : cases) {
        auto f = ResolveFolders({tmp.path(), "/s", c.dir, std::nullopt, std::nullopt});
        ASSERT_FALSE(f) << c.name;
        // Only the first 40 characters of the folder are looked for, so the over-long case holds
        // whether or not the message carries all 5000 characters.
        EXPECT_NE(f.error().message.find(c.dir.substr(0, 40)), std::string::npos) << c.name;
        EXPECT_NE(f.error().message.find(c.why), std::string::npos)
            << c.name << ": " << f.error().message;
        // A file inside each bad folder is refused by CheckFileLocation as well.
        EXPECT_FALSE(CheckFileLocation(fs::path(c.dir) / "kb.bin")) << c.name;
    }
    // A missing file in an existing folder and an existing plain file are accepted; the folder
    // itself is not.
    EXPECT_TRUE(CheckFileLocation(tmp / "new.bin"));
    EXPECT_TRUE(CheckFileLocation(tmp / "file"));
    EXPECT_FALSE(CheckFileLocation(tmp.path()));
}

TEST(ProgramFolders, OldDataMovesOnceAndNothingIsReplaced) {
    test::TempDir tmp;
    const fs::path old = tmp / "bin";
    const fs::path data = tmp / "data";
    fs::create_directories(old / "Configure");
    test::WriteAll(old / "keymap.bin", {1, 2});
    test::WriteAll(old / "Configure" / "Game.ini", {3});
    fs::create_directories(data / "Configure"); // as ResolveFolders leaves it

    // The result is an error, or else an optional text: present and naming the moved files when
    // something moved, empty when nothing did.
    auto moved = MoveOldData(old, data);
    ASSERT_TRUE(moved) << moved.error().message;
    ASSERT_TRUE(*moved);
    EXPECT_NE((*moved)->find("keymap.bin"), std::string::npos) << **moved;
    EXPECT_EQ(test::ReadAll(data / "keymap.bin"), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(test::ReadAll(data / "Configure" / "Game.ini"), std::vector<std::uint8_t>{3});
    // The file was moved, not copied.
    EXPECT_FALSE(fs::exists(old / "keymap.bin"));

    // Data already in the new place is never replaced by older files.
    test::WriteAll(old / "keymap.bin", {9});
    // keymap.bin already exists in the data folder, so nothing moves and the old copy stays.
    moved = MoveOldData(old, data);
    ASSERT_TRUE(moved);
    EXPECT_FALSE(*moved);
    EXPECT_EQ(test::ReadAll(data / "keymap.bin"), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_TRUE(fs::exists(old / "keymap.bin"));
}

// Only temporary files of the data files' own naming, plain, and unchanged for an hour go; a
// fresh one may belong to a write in progress, and nothing else is touched.
TEST(ProgramFolders, StaleTemporaryFilesOfOurWritesAreRemovedAtStart) {
    test::TempDir dir;
    // Both values given to Folders are the same temporary folder.
    const Folders folders{dir.path(), dir.path()};
    fs::create_directories(dir / "Configure");
    // Two hours back, well past the one hour after which a leftover counts as stale.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    const auto make = [](const fs::path& p, std::optional<fs::file_time_type> when) {
        test::WriteAll(p, std::vector<std::uint8_t>{1, 2, 3});
        if (when)
            fs::last_write_time(p, *when);
    };
    // Each name is a data file's name plus a six-letter-or-digit suffix, including a nested ".bad"
    // name and one in Configure.
    const std::vector<fs::path> stale = {dir / "keymap.bin.Ab12Cd", dir / "MacroDefine.bin.zzzzzz",
                                         dir / "keymap.bin.bad.q1w2e3",
                                         dir / "Configure" / "Gaming.bin.X9y8Z7"};
    for (const fs::path& p : stale)
        make(p, old);
    const std::vector<fs::path> kept = {dir / "keymap.bin.Fresh1", // a write may be under way
                                        dir / "notes.txt.Ab12Cd",  // not a file of ours
                                        dir / "keymap.bin.Ab12C",  // not mkstemp's six characters
                                        dir / "keymap.bin.Ab-2Cd", // nor these
                                        dir / "keymap.bin",        // the file itself
                                        dir / "Configure" / "readme.Ab12Cd"};
    for (const fs::path& p : kept)
        make(p, p.filename() == "keymap.bin.Fresh1" ? std::nullopt : std::optional(old));
    // A link whose name matches the pattern is not a plain file, so it must survive.
    fs::create_directory_symlink(dir / "Configure", dir / "MacroDefine.bin.L1nk00");

    // The removal order is not fixed, so both lists are sorted before comparing.
    std::vector<fs::path> removed = RemoveStaleWriteLeftovers(folders);
    std::sort(removed.begin(), removed.end());
    std::vector<fs::path> expected = stale;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(removed, expected);
    for (const fs::path& p : stale)
        EXPECT_FALSE(fs::exists(p)) << p;
    for (const fs::path& p : kept)
        EXPECT_TRUE(fs::exists(p)) << p;
    EXPECT_TRUE(fs::is_symlink(dir / "MacroDefine.bin.L1nk00"));
}

} // namespace
} // namespace hx
