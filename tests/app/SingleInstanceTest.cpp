#include "app/InstanceWire.h"
#include "platform/KeyboardLock.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

// Run as this user instead of root, so that file permissions apply.
constexpr const char* kAsUser = "HXTEST_AS_NOBODY";
constexpr uid_t kNobody = 65534;

// The program's socket and keyboard lock, in the runtime folder `Spawn` gives it.
constexpr const char* kInstanceName = "hxtr720-57D1171D-1a34-0804-8A3A-65ABA2150010";
std::filesystem::path SocketIn(const std::filesystem::path& dir) {
    return dir / "run" / kInstanceName;
}
std::filesystem::path LockIn(const std::filesystem::path& dir) {
    return dir / "run" / (std::string(kInstanceName) + ".lock");
}

// Starts the program with `args`, its temp folder in `dir` and its runtime folder in dir/run
// (private, as a session's is), standard output and error appended to `log`.
pid_t Spawn(const std::filesystem::path& dir, const std::vector<std::string>& args,
            const std::filesystem::path& log, const Env& env = {}) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("TMPDIR", dir.c_str(), 1);
        const std::string run = (dir / "run").string();
        ::mkdir(run.c_str(), 0700);
        ::setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
        for (const auto& [name, value] : env) {
            if (name == kAsUser) {
                if (::geteuid() == 0 && (::chown(run.c_str(), kNobody, kNobody) != 0 ||
                                         ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                    ::_exit(126);
                continue;
            }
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
    EXPECT_NE(said.find("window was shown"), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(other / "data")) << "the second start made its folder";

    // Autostart while the program runs: the running one keeps its window as it is.
    const pid_t autostart = Spawn(dir.path(), {"--background"}, other / "bg.txt");
    EXPECT_EQ(WaitFor(autostart, 10s), 0);
    EXPECT_NE(Text(other / "bg.txt").find("left as it is"), std::string::npos)
        << Text(other / "bg.txt");
    EXPECT_EQ(WaitFor(first, 0ms), -1) << "the first instance ended";
    Stop(first);
}

// A command from cron, ssh or a user unit has no display: it still reaches the window, which
// holds the keyboard, and never opens the keyboard itself.
TEST(SingleInstance, OnePerUserWhateverTheDisplay) {
    test::TempDir dir;
    const pid_t first = Start(dir.path(), {"--hid-trace=" + (dir / "window-trace.txt").string()},
                              {{"DISPLAY", ":71"}});
    ASSERT_TRUE(WaitUntilUp(dir / "data"));
    const std::string before = Text(dir / "window-trace.txt");
    const auto holder = KeyboardLock::Holder(LockIn(dir.path()));
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->pid, first);
    EXPECT_EQ(holder->role, "window");

    test::TempDir other;
    const Env noDisplay{{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};
    const pid_t command =
        Spawn(dir.path(),
              {"--virtual-keyboard=" + (other / "kb.bin").string(),
               "--hid-trace=" + (other / "trace.txt").string(), "--set", "speed=1"},
              other / "log.txt", noDisplay);
    EXPECT_EQ(WaitFor(command, 30s), 0) << Text(other / "log.txt");
    EXPECT_TRUE(Text(other / "trace.txt").empty()) << "the command talked to a keyboard itself";
    EXPECT_GT(Text(dir / "window-trace.txt").size(), before.size()) << "the window sent nothing";

    const pid_t second = Spawn(dir.path(), {}, other / "second.txt", {{"DISPLAY", ":72"}});
    EXPECT_EQ(WaitFor(second, 10s), 0) << Text(other / "second.txt");
    EXPECT_NE(Text(other / "second.txt").find("already running"), std::string::npos);
    // A start from a shell with no display, or one that does not answer, shows the window it
    // finds instead of failing.
    for (const char* display : {"", ":9397"}) {
        Env env = noDisplay;
        env["QT_QPA_PLATFORM"] = std::nullopt;
        if (*display)
            env["DISPLAY"] = display;
        const pid_t third = Spawn(dir.path(), {}, other / "third.txt", env);
        EXPECT_EQ(WaitFor(third, 10s), 0) << display << Text(other / "third.txt");
    }
    EXPECT_EQ(WaitFor(first, 0ms), -1);
    Stop(first);
}

// With no window to ask, the keyboard lock alone keeps two talkers apart: a command waits,
// then names who has the keyboard and fails; once it is free the command runs.
TEST(SingleInstance, WithoutTheSocketTheLockKeepsTalkersApart) {
    test::TempDir dir;
    ::mkdir((dir / "run").c_str(), 0700);
    auto held = KeyboardLock::TryTake(LockIn(dir.path()), "window");
    ASSERT_TRUE(held && *held);
    const std::vector<std::string> show{"--virtual-keyboard=" + (dir / "kb.bin").string(),
                                        "--hid-trace=" + (dir / "trace.txt").string(),
                                        "--data-dir=" + (dir / "data").string(), "--show"};
    const pid_t refused = Spawn(dir.path(), show, dir / "refused.txt");
    EXPECT_EQ(WaitFor(refused, 30s), 1);
    const std::string said = Text(dir / "refused.txt");
    EXPECT_NE(
        said.find("in use by hxtr720 (process " + std::to_string(::getpid()) + ", its window)"),
        std::string::npos)
        << said;
    EXPECT_TRUE(Text(dir / "trace.txt").empty()) << "the keyboard was opened beside its holder";

    held->reset();
    // A command needs no display, even one named that does not answer.
    const pid_t runs = Spawn(dir.path(), show, dir / "runs.txt",
                             {{"QT_QPA_PLATFORM", std::nullopt}, {"DISPLAY", ":9397"}});
    EXPECT_EQ(WaitFor(runs, 30s), 0) << Text(dir / "runs.txt");
    EXPECT_FALSE(Text(dir / "trace.txt").empty());
}

// The socket deleted under a running window: commands never open the keyboard beside it, the
// window listens again, and no second window starts.
TEST(SingleInstance, ASocketRemovedUnderTheWindowIsMadeAgain) {
    test::TempDir dir;
    const pid_t first = Start(dir.path(), {"--hid-trace=" + (dir / "window-trace.txt").string()});
    ASSERT_TRUE(WaitUntilUp(dir / "data"));
    ASSERT_TRUE(std::filesystem::remove(SocketIn(dir.path())));
    test::TempDir other;
    const pid_t command =
        Spawn(dir.path(),
              {"--virtual-keyboard=" + (other / "kb.bin").string(),
               "--hid-trace=" + (other / "trace.txt").string(), "--set", "speed=3"},
              other / "log.txt");
    EXPECT_EQ(WaitFor(command, 30s), 0) << Text(other / "log.txt");
    EXPECT_TRUE(Text(other / "trace.txt").empty());
    EXPECT_TRUE(std::filesystem::exists(SocketIn(dir.path())));
    const pid_t second = Spawn(dir.path(), {}, other / "second.txt");
    EXPECT_EQ(WaitFor(second, 10s), 0) << Text(other / "second.txt");
    EXPECT_EQ(WaitFor(first, 0ms), -1);
    Stop(first);
}

// Without XDG_RUNTIME_DIR: a 0700 folder of the user's own under its home, never /tmp.
TEST(SingleInstance, WithoutXdgRuntimeDirAPrivateFolderOfItsOwn) {
    test::TempDir dir;
    const Env env{{"XDG_RUNTIME_DIR", std::nullopt},
                  {"XDG_CACHE_HOME", std::nullopt},
                  {"HOME", (dir / "home").string()}};
    const pid_t first = Start(dir.path(), {}, env);
    ASSERT_TRUE(WaitUntilUp(dir / "data")) << Text(dir / "log.txt");
    std::filesystem::path folder;
    for (const auto& entry :
         std::filesystem::directory_iterator(dir / "home" / ".cache" / "hxtr720"))
        folder = entry.path();
    struct stat st {};
    ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::getuid());
    EXPECT_TRUE(std::filesystem::exists(folder / kInstanceName));
    EXPECT_FALSE(std::filesystem::exists(dir / "run" / kInstanceName));

    test::TempDir other;
    const pid_t second = Spawn(dir.path(), {}, other / "second.txt", env);
    EXPECT_EQ(WaitFor(second, 10s), 0) << Text(other / "second.txt");
    EXPECT_NE(Text(other / "second.txt").find("already running"), std::string::npos);
    Stop(first);
}

// Two real users where the machine allows: a window of one user neither answers nor carries
// out a request from a process of another, even one that can reach its socket (root).
TEST(SingleInstance, AnotherUsersRequestIsRefused) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run the window as another user";
    test::TempDir dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    const pid_t window = Start(dir.path(), {}, {{kAsUser, ""}});
    ASSERT_TRUE(WaitUntilUp(dir / "data")) << Text(dir / "log.txt");
    std::this_thread::sleep_for(500ms);

    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, SocketIn(dir.path()).c_str(), sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const auto request = EncodeRequest({u"hxtr720", u"--set", u"speed=9"});
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    const timeval wait{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    char reply[64];
    EXPECT_LE(::recv(fd, reply, sizeof reply, 0), 0) << "a stranger got an answer";
    ::close(fd);
    EXPECT_NE(Text(dir / "log.txt")
                  .find("refused a connection to the single-instance socket "
                        "from user 0"),
              std::string::npos)
        << Text(dir / "log.txt");
    EXPECT_EQ(WaitFor(window, 0ms), -1);
    Stop(window);
}

// 1 500 idle connections against a window whose descriptors are nearly used up: commands and
// later starts still reach it, and the idle connections are closed within their deadline.
TEST(SingleInstance, AFloodOfIdleConnectionsWithFewDescriptorsLeft) {
    test::TempDir dir;
    const pid_t first = Start(dir.path());
    ASSERT_TRUE(WaitUntilUp(dir / "data"));
    std::size_t used = 0;
    for ([[maybe_unused]] const auto& fd :
         std::filesystem::directory_iterator("/proc/" + std::to_string(first) + "/fd"))
        ++used;
    const rlimit few{used + 6, used + 6};
    ASSERT_EQ(::prlimit(first, RLIMIT_NOFILE, &few, nullptr), 0);

    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, SocketIn(dir.path()).c_str(), sizeof address.sun_path - 1);
    // Each connection is accepted before the next fits in the queue; the window drops the
    // silent ones as they come.
    std::vector<int> flood;
    const auto floodEnd = std::chrono::steady_clock::now() + 20s;
    while (flood.size() < 1500 && std::chrono::steady_clock::now() < floodEnd) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            flood.push_back(fd);
            continue;
        }
        ::close(fd);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(flood.size(), 1500u);

    test::TempDir other;
    const pid_t command = Spawn(dir.path(),
                                {"--virtual-keyboard=" + (other / "kb.bin").string(),
                                 "--hid-trace=" + (other / "trace.txt").string(), "--show"},
                                other / "log.txt");
    EXPECT_EQ(WaitFor(command, 30s), 0) << Text(other / "log.txt");
    EXPECT_TRUE(Text(other / "trace.txt").empty());
    const pid_t second = Spawn(dir.path(), {}, other / "second.txt");
    EXPECT_EQ(WaitFor(second, 10s), 0) << Text(other / "second.txt");

    std::this_thread::sleep_for(3s); // past the two-second deadline of the last idle peer
    std::size_t open = 0;
    for (int fd : flood) {
        char c;
        const ssize_t got = ::recv(fd, &c, 1, MSG_DONTWAIT);
        open += got < 0 && errno == EAGAIN ? 1 : 0;
        ::close(fd);
    }
    EXPECT_EQ(open, 0u);
    EXPECT_EQ(WaitFor(first, 0ms), -1) << Text(dir / "log.txt");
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
        {"a display that does not answer",
         {"--background"},
         {{"QT_QPA_PLATFORM", std::nullopt},
          {"DISPLAY", ":9397"},
          {"WAYLAND_DISPLAY", std::nullopt}},
         1,
         "no window system answers (DISPLAY=:9397)"},
        {"a Wayland socket that is gone",
         {"--background"},
         {{"QT_QPA_PLATFORM", std::nullopt},
          {"DISPLAY", std::nullopt},
          {"WAYLAND_DISPLAY", "gone-7"}},
         1,
         "WAYLAND_DISPLAY=gone-7"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const pid_t pid = Spawn(dir.path(), c.args, dir / "out.txt", c.env);
        EXPECT_EQ(WaitFor(pid, 30s), c.exitCode) << c.name;
        const std::string said = Text(dir / "out.txt");
        EXPECT_NE(said.find(c.said), std::string::npos) << c.name << ": " << said;
    }
}

// No path a user can give ends the program with an exception: each is a message and exit 1.
TEST(CommandLine, BadPathsAreClearErrors) {
    test::TempDir dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    test::WriteAll(dir / "file", {0});
    std::filesystem::create_directory(dir / "locked");
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::none);
    std::filesystem::create_symlink(dir / "loop1", dir / "loop2");
    std::filesystem::create_symlink(dir / "loop2", dir / "loop1");
    const std::string longPath = (dir / std::string(5000, 'a')).string();
    const std::string good = "--data-dir=" + (dir / "data").string();
    const Env asUser{{kAsUser, ""}, {"XDG_DATA_HOME", std::nullopt}};
    struct Case {
        const char* name;
        std::vector<std::string> args;
        Env env;
        const char* said;
    };
    const std::vector<Case> cases = {
        {"data folder under a file",
         {"--data-dir=" + (dir / "file" / "d").string()},
         {},
         "Not a directory"},
        {"data folder unreadable",
         {"--data-dir=" + (dir / "locked" / "d").string()},
         asUser,
         "Permission denied"},
        {"data folder looping",
         {"--data-dir=" + (dir / "loop1" / "d").string()},
         {},
         "symbolic links"},
        {"data folder over-long", {"--data-dir=" + longPath}, {}, "too long"},
        {"keyboard file under a file",
         {good, "--virtual-keyboard=" + (dir / "file" / "kb.bin").string()},
         {},
         "Not a directory"},
        {"keyboard file unreadable",
         {good, "--virtual-keyboard=" + (dir / "locked" / "kb.bin").string()},
         asUser,
         "Permission denied"},
        {"keyboard file looping",
         {good, "--virtual-keyboard=" + (dir / "loop1").string()},
         {},
         "symbolic links"},
        {"keyboard file over-long", {good, "--virtual-keyboard=" + longPath}, {}, "too long"},
        {"keyboard file is a folder",
         {good, "--virtual-keyboard=" + dir.path().string()},
         {},
         "not a plain file"},
        {"HOME not enterable",
         {"--virtual-keyboard"},
         {{kAsUser, ""}, {"XDG_DATA_HOME", std::nullopt}, {"HOME", (dir / "locked").string()}},
         "Permission denied"},
        {"trace unopenable",
         {good, "--virtual-keyboard", "--hid-trace=" + dir.path().string()},
         {},
         "Is a directory"},
        {"trace under a file",
         {good, "--virtual-keyboard", "--hid-trace=" + (dir / "file" / "t").string()},
         {},
         "Not a directory"},
    };
    for (const Case& c : cases) {
        test::TempDir run;
        std::filesystem::permissions(run.path(), std::filesystem::perms::all);
        const pid_t pid = Spawn(run.path(), c.args, run / "out.txt", c.env);
        EXPECT_EQ(WaitFor(pid, 30s), 1) << c.name << ": " << Text(run / "out.txt");
        const std::string said = Text(run / "out.txt");
        EXPECT_NE(said.find(c.said), std::string::npos) << c.name << ": " << said;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "keymap.bin"));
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

// A keyboard that never answers: the warning goes to the log instead of a box nobody can
// close, and the picture shows the window as it stands.
TEST(Screenshot, OfAKeyboardThatDoesNotAnswerNeverWaitsOnABox) {
    test::TempDir dir;
    const pid_t pid =
        Start(dir.path(), {"--language=en", "--screenshot=" + (dir / "shot.png").string()},
              {{"HXTR720_VIRTUAL_FAULTS", "stall-reads"}});
    const int code = WaitFor(pid, 60s);
    if (code == -1)
        Stop(pid);
    EXPECT_EQ(code, 0) << Text(dir / "log.txt");
    EXPECT_NE(Text(dir / "log.txt").find("Warning: The keyboard could not be read"),
              std::string::npos)
        << Text(dir / "log.txt");
    EXPECT_GT(test::ReadAll(dir / "shot.png").size(), 8u);
}

} // namespace
} // namespace hx
