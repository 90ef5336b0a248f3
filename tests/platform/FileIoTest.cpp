#include "platform/FileIo.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace hx {
namespace {

struct stat StatOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info;
}

// A file written again at every run is left alone when nothing in it changed: same inode (not
// replaced), same modification time; any other content, or none there yet, is written.
TEST(WriteFileIfChanged, RewritesOnlyWhatDiffers) {
    test::TempDir dir;
    const auto file = dir / "keymap.bin";
    const std::vector<std::uint8_t> head{1, 2, 3}, tail{4, 5};
    ASSERT_TRUE(WriteFileIfChanged(file, {head, tail}));
    EXPECT_EQ(test::ReadAll(file), (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));

    const struct stat before = StatOf(file);
    ASSERT_TRUE(WriteFileIfChanged(file, {head, tail}));
    const struct stat after = StatOf(file);
    EXPECT_EQ(after.st_ino, before.st_ino) << "an unchanged file was replaced";
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

    const struct {
        const char* what;
        std::vector<std::uint8_t> first, second;
    } changes[] = {
        {"one byte differs", {1, 2, 3}, {4, 6}},
        {"longer", {1, 2, 3}, {4, 5, 6}},
        {"shorter", {1, 2}, {}},
    };
    for (const auto& c : changes) {
        ASSERT_TRUE(WriteFileIfChanged(file, {c.first, c.second})) << c.what;
        std::vector<std::uint8_t> expected = c.first;
        expected.insert(expected.end(), c.second.begin(), c.second.end());
        EXPECT_EQ(test::ReadAll(file), expected) << c.what;
    }
}

// Something other than a plain file where one is read is an error at once: a pipe nobody
// writes to is never waited on.
TEST(ReadFileUpTo, RefusesAPipeWithoutWaiting) {
    test::TempDir dir;
    const auto pipe = dir / "keymap.bin";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto read = ReadFileUpTo(pipe, 16);
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().message.find("keymap.bin"), std::string::npos) << read.error().message;
}

} // namespace
} // namespace hx
