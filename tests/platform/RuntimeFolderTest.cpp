/*
 * Checks how RuntimeFolder chooses a runtime folder for a user, and how KeyboardLock lets only one
 * holder at a time take a lock file. The fixture makes an xdg folder and a home folder, both 0700,
 * inside a temporary folder, and builds inputs from them with the current uid. RuntimeFolder must
 * use the XDG folder when it is private to that uid. Otherwise it must make or repair a 0700
 * fallback under home/.cache, and it must fail rather than follow a link or accept another user's
 * folder. The lock tests take, query and release a lock file, and read back the pid and role the
 * holder wrote.
 */
#include "platform/KeyboardLock.h"
#include "platform/RuntimeFolder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace hx {
namespace {

// lstat reports a symbolic link's own mode, not its target's. Masking with 07777 drops the
// file-type bits, so a private folder compares equal to 0700. If lstat fails, st stays zeroed and
// the result is 0.
mode_t ModeOf(const std::filesystem::path& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode & 07777;
}

class RuntimeFolderTest : public ::testing::Test {
protected:
    // Every case starts from these inputs and changes one thing: the XDG path, an optional left
    // empty, the home path, this process's uid and the name "box".
    RuntimeFolderInputs Inputs() const {
        return {(dir / "xdg").string(), std::nullopt, (dir / "home").string(), ::getuid(), "box"};
    }
    // With the "box" name from Inputs, the expected fallback is home/.cache/hxtr720/run-box.
    std::filesystem::path Fallback() const {
        return dir / "home" / ".cache" / "hxtr720" / "run-box";
    }
    // Both folders start at 0700, so the XDG folder is private to this user until a row changes
    // it.
    void SetUp() override {
        ::mkdir((dir / "xdg").c_str(), 0700);
        ::mkdir((dir / "home").c_str(), 0700);
    }
    test::TempDir dir;
};

TEST_F(RuntimeFolderTest, APrivateXdgRuntimeDirIsUsedAsItIs) {
    auto folder = RuntimeFolder(Inputs());
    ASSERT_TRUE(folder) << folder.error().message;
    EXPECT_EQ(*folder, dir / "xdg");
    EXPECT_FALSE(std::filesystem::exists(dir / "home" / ".cache"));
}

// Whatever is wrong with XDG_RUNTIME_DIR, the fallback is a 0700 folder of this user in its
// home, never a shared temporary folder.
TEST_F(RuntimeFolderTest, ElseAPrivateFolderOfTheUsersOwn) {
    struct Row {
        const char* name;
        std::function<void(RuntimeFolderInputs&)> change;
    };
    const std::vector<Row> rows = {
        {"unset", [](RuntimeFolderInputs& in) { in.xdgRuntimeDir.reset(); }},
        {"relative", [](RuntimeFolderInputs& in) { in.xdgRuntimeDir = "run/user"; }},
        {"missing",
         [this](RuntimeFolderInputs& in) { in.xdgRuntimeDir = (dir / "none").string(); }},
        {"others may enter",
         [this](RuntimeFolderInputs&) { ::chmod((dir / "xdg").c_str(), 0755); }},
        {"another user's", [](RuntimeFolderInputs& in) { in.uid += 1; }},
        {"a link to a private folder",
         [this](RuntimeFolderInputs& in) {
             std::filesystem::create_directory_symlink(dir / "xdg", dir / "link");
             in.xdgRuntimeDir = (dir / "link").string();
         }},
    };
    // Each row starts clean: the fallback tree and any link from an earlier row are removed, and
    // the XDG folder is reset to 0700, so one row's change cannot carry into the next.
    for (const Row& row : rows) {
        std::filesystem::remove_all(dir / "home" / ".cache");
        std::filesystem::remove(dir / "link");
        ::chmod((dir / "xdg").c_str(), 0700);
        RuntimeFolderInputs in = Inputs();
        row.change(in);
        if (in.uid != ::getuid()) {
            // Another user's XDG folder: the fallback must be that user's too, so only the
            // refusal of the XDG folder is checked here.
            EXPECT_FALSE(CheckPrivateFolder(dir / "xdg", in.uid)) << row.name;
            continue;
        }
        auto folder = RuntimeFolder(in);
        ASSERT_TRUE(folder) << row.name << ": " << folder.error().message;
        EXPECT_EQ(*folder, Fallback()) << row.name;
        // The mode is read from disk, not taken from the returned path, so a fallback created with
        // a wider umask would show here.
        EXPECT_EQ(ModeOf(Fallback()), 0700u) << row.name;
        EXPECT_TRUE(CheckPrivateFolder(*folder, ::getuid())) << row.name;
    }
}

TEST_F(RuntimeFolderTest, TheFallbackIsCheckedNotAssumed) {
    RuntimeFolderInputs in = Inputs();
    in.xdgRuntimeDir.reset();
    // Ours but widened (a umask, a chmod): put back to 0700.
    std::filesystem::create_directories(Fallback());
    ::chmod(Fallback().c_str(), 0777);
    // The mode was widened to 0777 beforehand, so success alone proves nothing; the mode is read
    // again and must be back at 0700.
    auto widened = RuntimeFolder(in);
    ASSERT_TRUE(widened) << widened.error().message;
    EXPECT_EQ(ModeOf(Fallback()), 0700u);

    // A link planted in its place is refused, not followed.
    std::filesystem::remove(Fallback());
    std::filesystem::create_directory_symlink(dir / "xdg", Fallback());
    auto link = RuntimeFolder(in);
    ASSERT_FALSE(link);
    // The refusal must name the fallback path; only its presence in the message is checked, not
    // the whole text.
    EXPECT_NE(link.error().message.find(Fallback().string()), std::string::npos);

    // Another user's folder, where the machine lets the test make one.
    if (::geteuid() == 0) {
        std::filesystem::remove(Fallback());
        ::mkdir(Fallback().c_str(), 0700);
        // Handing the folder to uid 65534 keeps it 0700 but not this user's, and RuntimeFolder
        // must refuse it and name that uid.
        ASSERT_EQ(::chown(Fallback().c_str(), 65534, 65534), 0);
        auto taken = RuntimeFolder(in);
        ASSERT_FALSE(taken);
        EXPECT_NE(taken.error().message.find("belongs to user 65534"), std::string::npos)
            << taken.error().message;
    }

    // With neither an XDG folder nor a home, there is nowhere left to fall back to, so
    // RuntimeFolder fails.
    in.home.reset();
    EXPECT_FALSE(RuntimeFolder(in));
}

TEST(KeyboardLock, OneHolderAtATimeWhoSaysWhoItIs) {
    test::TempDir dir;
    const auto file = dir / "kb.lock";
    // The result is checked at two levels: the outer value says the attempt ran, and the inner one
    // is false when the lock is held elsewhere.
    auto first = KeyboardLock::TryTake(file, "window");
    ASSERT_TRUE(first && *first);
    // flock is per open file, so a second take in this process is refused as another's is.
    auto second = KeyboardLock::TryTake(file, "command");
    ASSERT_TRUE(second);
    EXPECT_FALSE(*second);
    // Holder reads back what the winning taker wrote into the file: its pid and the role it passed
    // to TryTake.
    const auto holder = KeyboardLock::Holder(file);
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->pid, ::getpid());
    EXPECT_EQ(holder->role, "window");
    EXPECT_NE(DescribeHolder(holder).find("process " + std::to_string(::getpid()) + ", its window"),
              std::string::npos);

    // Resetting the held value releases the lock; a later TryTake then wins, and its role replaces
    // "window" in the file.
    first->reset(); // released with its holder
    auto again = KeyboardLock::TryTake(file, "command");
    ASSERT_TRUE(again && *again);
    EXPECT_EQ(KeyboardLock::Holder(file)->role, "command");
}

TEST(KeyboardLock, AFileNotItsOwnIsRefusedOrNamesNoOne) {
    test::TempDir dir;
    test::WriteAll(dir / "junk", {'x', 'y', '\n'});
    // Content that is not in the holder format gives no holder, and DescribeHolder then falls back
    // to the generic "another hxtr720".
    EXPECT_FALSE(KeyboardLock::Holder(dir / "junk"));
    EXPECT_EQ(DescribeHolder(std::nullopt), "another hxtr720");
    std::filesystem::create_symlink(dir / "junk", dir / "link");
    // A lock path that is a symlink is refused outright, and a path inside a folder that does not
    // exist also fails.
    EXPECT_FALSE(KeyboardLock::TryTake(dir / "link", "command")) << "a link is not followed";
    EXPECT_FALSE(KeyboardLock::TryTake(dir / "none" / "kb.lock", "command"));
}

} // namespace
} // namespace hx
