/*
 * Runs the built program named by HX_PROGRAM in a child process. LD_DEBUG=libs makes the dynamic
 * loader list each shared library it loads on standard error, and the tests read that list. A
 * command run must load hxtr720-command.so and no Qt GUI library. A window start must load
 * hxtr720-window.so. A lone copy of the executable must name the part it could not load and exit
 * with 1.
 */
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#ifndef HX_PROGRAM
#error "HX_PROGRAM must name the built program"
#endif

namespace hx {
namespace {

// The child's exit code, and its standard error as text.
struct Ran {
    int code = -1;
    std::string err;
};

// Runs `program` with `args` and `env` added to the environment, offscreen, in `dir`.
Ran RunIn(const test::TempDir& dir, const std::string& program,
          const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    const std::string errFile = (dir / "err.txt").string();
    const pid_t pid = ::fork();
    // In the child: offscreen Qt, the runtime folder in dir, and standard output discarded.
    // Standard error goes to err.txt, then execv; 127 means execv itself failed.
    if (pid == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        // putenv keeps the pointer, not a copy; the strings in env live until execv replaces the
        // process.
        for (const std::string& e : env)
            ::putenv(const_cast<char*>(e.c_str()));
        ::dup2(::open("/dev/null", O_WRONLY), 1);
        ::dup2(::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        // argv[0] is the program path, followed by the arguments and a closing null.
        std::vector<std::string> all{program};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    const auto err = test::ReadAll(errFile);
    // 128 stands for any end other than a normal exit, such as a signal.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128, std::string(err.begin(), err.end())};
}

// A command from a script loads the command part and none of the window's libraries; the
// window's start loads the window part.
TEST(ProgramParts, ACommandLoadsNoWindowLibraryAndTheWindowStartDoes) {
    test::TempDir dir;
    const std::string data = "--data-dir=" + (dir / "data").string();
    const std::string keyboard = "--virtual-keyboard=" + (dir / "kb.bin").string();
    // --show with a data folder and a virtual keyboard is a command, not a window start.
    const Ran command = RunIn(dir, HX_PROGRAM, {data, keyboard, "--show"}, {"LD_DEBUG=libs"});
    ASSERT_EQ(command.code, 0) << command.err;
    // Checks that the loader list exists at all, so the absence checks below mean something.
    EXPECT_NE(command.err.find("hxtr720-command.so"), std::string::npos) << "LD_DEBUG gave no list";
    for (const char* windowLibrary :
         {"libQt6Gui.so", "libQt6Widgets.so", "libQt6DBus.so", "hxtr720-window.so"})
        EXPECT_EQ(command.err.find(windowLibrary), std::string::npos) << windowLibrary;

    const Ran window = RunIn(dir, HX_PROGRAM, {data, keyboard, "--version"}, {"LD_DEBUG=libs"});
    ASSERT_EQ(window.code, 0) << window.err;
    EXPECT_NE(window.err.find("hxtr720-window.so"), std::string::npos);
    EXPECT_EQ(window.err.find("hxtr720-command.so"), std::string::npos);
}

// Without its parts beside it or installed, the program says which part it looked for and where;
// the executable alone loads no Qt.
TEST(ProgramParts, AMissingPartIsNamed) {
    test::TempDir dir;
    const std::filesystem::path alone = dir / "hxtr720";
    // Copying only the executable leaves its parts behind.
    std::filesystem::copy_file(HX_PROGRAM, alone);
    const Ran window = RunIn(dir, alone.string(), {"--version"}, {"LD_DEBUG=libs"});
    EXPECT_EQ(window.code, 1);
    EXPECT_NE(window.err.find("hxtr720-window.so) could not be loaded"), std::string::npos)
        << window.err;
    // The missing part is reported before any Qt library is loaded.
    EXPECT_EQ(window.err.find("libQt6Core.so"), std::string::npos) << window.err;

    const Ran command = RunIn(dir, alone.string(), {"--set", "brightness=9"});
    EXPECT_EQ(command.code, 1);
    EXPECT_NE(command.err.find("hxtr720-command.so) could not be loaded"), std::string::npos)
        << command.err;
}

} // namespace
} // namespace hx
