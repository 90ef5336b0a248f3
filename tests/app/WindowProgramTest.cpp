#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#ifndef HX_PROGRAM
#error "HX_PROGRAM must name the built program"
#endif
#ifndef HX_WINDOW_FROM_BINDIR
#error "HX_WINDOW_FROM_BINDIR must name the installed window program's folder"
#endif

namespace hx {
namespace {

namespace fs = std::filesystem;

struct Ran {
    int code = -1;
    std::string err;
};

// Runs `program` with `args` and `env` added to the environment, offscreen, in `dir`.
Ran RunIn(const test::TempDir& dir, const std::string& program,
          const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    const std::string errFile = (dir / "err.txt").string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        ::setenv("HOME", (dir / "home").c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
        for (const std::string& e : env)
            ::putenv(const_cast<char*>(e.c_str()));
        ::dup2(::open("/dev/null", O_WRONLY), 1);
        ::dup2(::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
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
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128, std::string(err.begin(), err.end())};
}

// The program as installed under `prefix`: hxtr720 in bin/, the window program in its folder of
// helper programs, the skin in share/hxtr720.
fs::path InstallUnder(const fs::path& prefix) {
    const fs::path bin = prefix / "bin";
    const fs::path helpers = (bin / HX_WINDOW_FROM_BINDIR).lexically_normal();
    fs::create_directories(bin);
    fs::create_directories(helpers);
    fs::create_directories(prefix / "share" / "hxtr720");
    fs::copy_file(HX_PROGRAM, bin / "hxtr720");
    fs::copy_file(fs::path(HX_PROGRAM).parent_path() / "hxtr720-window",
                  helpers / "hxtr720-window");
    fs::create_directory_symlink(fs::path(HX_PROGRAM).parent_path() / "png",
                                 prefix / "share" / "hxtr720" / "png");
    return bin / "hxtr720";
}

// How many programs the process ran, as LD_DEBUG=libs tells them: one more for each exec.
std::size_t ProgramsRun(const std::string& debug) {
    std::size_t count = 0;
    for (std::size_t at = 0; (at = debug.find("initialize program:", at)) != std::string::npos;
         ++at)
        ++count;
    return count;
}

// A command from a script, --help and --version are answered by hxtr720 with none of the
// window's libraries; every other start runs the window program in hxtr720's place.
TEST(WindowProgram, OnlyTheWindowsStartsLoadTheWindowsLibraries) {
    test::TempDir dir;
    const std::string data = "--data-dir=" + (dir / "data").string();
    const std::string keyboard = "--virtual-keyboard=" + (dir / "kb.bin").string();
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {data, keyboard, "--show"}, {"--help"}, {"--version"}}) {
        const Ran ran = RunIn(dir, HX_PROGRAM, args, {"LD_DEBUG=libs"});
        ASSERT_EQ(ran.code, 0) << args.back() << ": " << ran.err;
        EXPECT_NE(ran.err.find("libQt6Core.so"), std::string::npos) << "LD_DEBUG gave no list";
        EXPECT_EQ(ProgramsRun(ran.err), 1u) << args.back();
        for (const char* library : {"libQt6Gui.so", "libQt6Widgets.so", "libQt6DBus.so"})
            EXPECT_EQ(ran.err.find(library), std::string::npos) << args.back() << ": " << library;
    }

    const Ran window =
        RunIn(dir, HX_PROGRAM, {data, keyboard, "--screenshot=" + (dir / "shot.png").string()},
              {"LD_DEBUG=libs"});
    ASSERT_EQ(window.code, 0) << window.err;
    EXPECT_EQ(ProgramsRun(window.err), 2u);
    EXPECT_NE(window.err.find("libQt6Widgets.so"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "shot.png"));
}

// Without a window program that runs, a window's start says in one line which file it tried and
// how to get it back; hxtr720's own answers still work.
TEST(WindowProgram, AMissingOrUnrunnableWindowProgramIsNamed) {
    test::TempDir dir;
    const fs::path alone = dir / "bin" / "hxtr720";
    fs::create_directories(alone.parent_path());
    fs::copy_file(HX_PROGRAM, alone);
    EXPECT_EQ(RunIn(dir, alone.string(), {"--version"}).code, 0);

    const fs::path installed =
        (alone.parent_path() / HX_WINDOW_FROM_BINDIR / "hxtr720-window").lexically_normal();
    const fs::path beside = alone.parent_path() / "hxtr720-window";
    struct Case {
        const char* name;
        fs::path tried;
        const char* why;
    };
    for (const Case& c : {Case{"missing", installed, "No such file or directory"},
                          Case{"not executable", beside, "Permission denied"}}) {
        if (c.tried == beside)
            test::WriteAll(beside, {'#', '!'});
        const Ran ran = RunIn(dir, alone.string(), {"--background"});
        EXPECT_EQ(ran.code, 1) << c.name;
        EXPECT_EQ(ran.err, "hxtr720: cannot start the window program " + c.tried.string() + ": " +
                               c.why + "; reinstalling hxtr720 puts it back\n")
            << c.name;
    }
}

// Installed, the window program runs from its own folder, yet the folder it looks in for the
// portable marker and the skin is that of the hxtr720 the user ran.
TEST(WindowProgram, ItsProgramFolderIsTheOneOfTheHxtr720Run) {
    test::TempDir dir;
    const fs::path program = InstallUnder(dir / "prefix");
    test::WriteAll(program.parent_path() / "portable", {});
    const Ran ran = RunIn(dir, program.string(),
                          {"--virtual-keyboard=" + (dir / "kb.bin").string(),
                           "--screenshot=" + (dir / "shot.png").string()});
    ASSERT_EQ(ran.code, 0) << ran.err;
    EXPECT_TRUE(fs::exists(program.parent_path() / "keymap.bin")) << "the portable marker not seen";
    EXPECT_FALSE(fs::exists(dir / "home" / ".local" / "share" / "hxtr720"))
        << "data went to the user's folder";
    EXPECT_GT(test::ReadAll(dir / "shot.png").size(), 8u);
}

} // namespace
} // namespace hx
