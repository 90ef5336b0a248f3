#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#ifndef HX_PROGRAM
#error "HX_PROGRAM must name the built program"
#endif

namespace hx {
namespace {

using namespace std::chrono_literals;

// Environment changes for one run; nullopt unsets the variable.
using Env = std::map<std::string, std::optional<std::string>>;

// Starts the program with `args`, its temp and runtime folders in `dir`, standard output and
// error appended to `log`.
pid_t Spawn(const std::filesystem::path& dir, const std::vector<std::string>& args,
            const std::filesystem::path& log, const Env& env = {}) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("TMPDIR", dir.c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
        for (const auto& [name, value] : env) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        std::vector<char*> argv{const_cast<char*>(HX_PROGRAM)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(HX_PROGRAM, argv.data());
        ::_exit(127);
    }
    return pid;
}

// The program on the virtual keyboard with its own data folder.
pid_t Start(const std::filesystem::path& dir, const std::vector<std::string>& extra = {},
            const Env& env = {}) {
    std::vector<std::string> args{"--data-dir=" + (dir / "data").string(),
                                  "--virtual-keyboard=" + (dir / "kb.bin").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return Spawn(dir, args, dir / "log.txt", env);
}

// The exit code, or -1 when the process is still running after `limit`.
int WaitFor(pid_t pid, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(20ms);
    }
    return -1;
}

void Stop(pid_t pid) {
    ::kill(pid, SIGTERM);
    WaitFor(pid, 10s);
}

// The first instance is up once it has written its data files.
bool WaitUntilUp(const std::filesystem::path& data) {
    for (int i = 0; i < 500 && !std::filesystem::exists(data / "keymap.bin"); ++i)
        std::this_thread::sleep_for(20ms);
    std::this_thread::sleep_for(200ms);
    return std::filesystem::exists(data / "keymap.bin");
}

std::string Text(const std::filesystem::path& file) {
    const auto bytes = test::ReadAll(file);
    return {bytes.begin(), bytes.end()};
}

TEST(SingleInstance, SecondStartInTheSessionHandsOverAndSaysSo) {
    test::TempDir dir;
    const pid_t first = Start(dir.path());
    ASSERT_TRUE(WaitUntilUp(dir / "data"));

    test::TempDir other;
    const pid_t second =
        Spawn(dir.path(), {"--data-dir=" + (other / "data").string()}, other / "log.txt");
    EXPECT_EQ(WaitFor(second, 10s), 0) << "the second start did not end on its own";
    const std::string said = Text(other / "log.txt");
    EXPECT_NE(said.find("already running"), std::string::npos) << said;
    EXPECT_NE(said.find((dir / "data").string()), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(other / "data")) << "the second start made its folder";
    EXPECT_EQ(WaitFor(first, 0ms), -1) << "the first instance ended";
    Stop(first);
}

TEST(SingleInstance, EachDisplayHasItsOwn) {
    test::TempDir dir;
    const pid_t first = Start(dir.path(), {}, {{"DISPLAY", ":71"}});
    ASSERT_TRUE(WaitUntilUp(dir / "data"));
    test::TempDir other;
    const pid_t second = Spawn(dir.path(), {"--data-dir=" + (other / "data").string()},
                               other / "log.txt", {{"DISPLAY", ":72"}});
    EXPECT_TRUE(WaitUntilUp(other / "data")) << Text(other / "log.txt");
    EXPECT_EQ(WaitFor(second, 0ms), -1) << Text(other / "log.txt");
    Stop(second);
    Stop(first);
}

TEST(SingleInstance, StaleSocketIsTakenOver) {
    test::TempDir dir;
    const pid_t first = Start(dir.path());
    ASSERT_TRUE(WaitUntilUp(dir / "data"));
    ::kill(first, SIGKILL); // leaves its socket behind
    WaitFor(first, 10s);
    std::filesystem::remove(dir / "data" / "keymap.bin");
    const pid_t again = Start(dir.path());
    EXPECT_TRUE(WaitUntilUp(dir / "data")) << Text(dir / "log.txt");
    EXPECT_EQ(WaitFor(again, 0ms), -1);
    Stop(again);
}

// Qt's own options are Qt's; help and version print without a window system.
TEST(CommandLine, ExitCodesAndOutput) {
    const Env noDisplay{{"QT_QPA_PLATFORM", std::nullopt},
                        {"DISPLAY", std::nullopt},
                        {"WAYLAND_DISPLAY", std::nullopt}};
    struct Case {
        const char* name;
        std::vector<std::string> args;
        Env env;
        int exitCode;
        const char* said;
    };
    const std::vector<Case> cases = {
        {"help without a display", {"--help"}, noDisplay, 0, "--virtual-keyboard"},
        {"short help", {"-h"}, noDisplay, 0, "--data-dir"},
        {"version", {"-v"}, noDisplay, 0, "hxtr720 1.0"},
        {"Qt's options before ours",
         {"-platform", "offscreen", "-style", "Fusion", "-display", ":99", "--version"},
         noDisplay,
         0,
         "hxtr720 1.0"},
        {"unknown option", {"--colour"}, noDisplay, 2, "--help"},
        {"stray argument", {"keymap.bin"}, {}, 2, "keymap.bin"},
        {"no window system", {"--background"}, noDisplay, 1, "DISPLAY"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const pid_t pid = Spawn(dir.path(), c.args, dir / "out.txt", c.env);
        EXPECT_EQ(WaitFor(pid, 30s), c.exitCode) << c.name;
        const std::string said = Text(dir / "out.txt");
        EXPECT_NE(said.find(c.said), std::string::npos) << c.name << ": " << said;
    }
}

TEST(Screenshot, WritesTheWindowAndExits) {
    test::TempDir dir;
    const pid_t pid =
        Start(dir.path(), {"--screenshot=" + (dir / "shot.png").string(), "-style", "Fusion"});
    EXPECT_EQ(WaitFor(pid, 60s), 0) << Text(dir / "log.txt");
    const auto png = test::ReadAll(dir / "shot.png");
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    EXPECT_TRUE(std::filesystem::exists(dir / "kb.bin")) << "the keyboard's memory was not kept";
}

} // namespace
} // namespace hx
