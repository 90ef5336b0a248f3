#include "config/Drift.h"
#include "sim/StateFile.h"
#include "sim/VirtualKeyboard.h"
#include "support/TempDir.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/resource.h>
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

struct Ran {
    int code = -1; // -1: still running when the limit passed (then killed)
    std::string out;
    std::string err;
};

// The program in `dir` (its runtime, temp and data folders), on the virtual keyboard kept in
// dir/kb.bin, with `faults` for the virtual keyboard.
class ProgramDir {
public:
    pid_t Start(const std::vector<std::string>& args, const std::string& faults = {},
                bool virtualKeyboard = true) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            ::setenv("TMPDIR", dir.path().c_str(), 1);
            ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
            if (fileSizeLimit) {
                // A full disk: a write past the limit fails instead of ending the program.
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{*fileSizeLimit, *fileSizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            if (faults.empty())
                ::unsetenv("HXTR720_VIRTUAL_FAULTS");
            else
                ::setenv("HXTR720_VIRTUAL_FAULTS", faults.c_str(), 1);
            Redirect((dir / "out.txt").string(), 1);
            Redirect((dir / "err.txt").string(), 2);
            std::vector<std::string> all{HX_PROGRAM, "--data-dir=" + (dir / "data").string()};
            if (virtualKeyboard)
                all.push_back("--virtual-keyboard=" + (dir / keyboardFile).string());
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (std::string& a : all)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(HX_PROGRAM, argv.data());
            ::_exit(127);
        }
        return pid;
    }

    Ran Run(const std::vector<std::string>& args, const std::string& faults = {},
            bool virtualKeyboard = true) {
        std::filesystem::remove(dir / "out.txt");
        std::filesystem::remove(dir / "err.txt");
        Ran ran;
        const pid_t pid = Start(args, faults, virtualKeyboard);
        ran.code = WaitFor(pid, 60s);
        if (ran.code == -1) {
            ::kill(pid, SIGKILL);
            WaitFor(pid, 10s);
        }
        const auto out = test::ReadAll(dir / "out.txt");
        const auto err = test::ReadAll(dir / "err.txt");
        ran.out.assign(out.begin(), out.end());
        ran.err.assign(err.begin(), err.end());
        return ran;
    }

    static int WaitFor(pid_t pid, std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid)
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            std::this_thread::sleep_for(20ms);
        }
        return -1;
    }

    sim::KeyboardMemory Memory() const {
        auto memory = sim::VirtualKeyboard::LoadState(dir / "kb.bin");
        EXPECT_TRUE(memory) << (memory ? "" : memory.error().message);
        return memory ? *memory : sim::KeyboardMemory{};
    }
    std::uint8_t Lighting(std::size_t i) const {
        return Memory().image.at(image::kLightingSettings, i);
    }
    // A byte of the keyboard's memory once it is `want`, or as it stands after a few seconds: a
    // running window's virtual keyboard saves its memory file on a thread of its own, soon after
    // the command's reply.
    std::uint8_t Settled(std::size_t offset, std::uint8_t want) const {
        std::uint8_t now = 0;
        for (int i = 0; i < 250 && (now = Memory().image.bytes.at(offset)) != want; ++i)
            std::this_thread::sleep_for(20ms);
        return now;
    }
    std::uint8_t SettledLighting(std::size_t i, std::uint8_t want) const {
        return Settled(image::kLightingSettings.offset + i, want);
    }

    test::TempDir dir;
    // The virtual keyboard's memory file the next start is given.
    std::string keyboardFile = "kb.bin";
    // No file of the program grows beyond this, when set.
    std::optional<rlim_t> fileSizeLimit;

private:
    static void Redirect(const std::string& file, int fd) {
        const int opened = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        ::dup2(opened, fd);
    }
};

// A window running in the folder for the test's length, ended at the end.
class RunningWindow {
public:
    explicit RunningWindow(ProgramDir& program, const std::string& faults = {})
        : pid_(program.Start({}, faults)) {
        // It is up once it has written its data files and read the keyboard.
        for (int i = 0; i < 500 && !std::filesystem::exists(program.dir / "data" / "keymap.bin");
             ++i)
            std::this_thread::sleep_for(20ms);
        std::this_thread::sleep_for(500ms);
        // Commands are given another keyboard: had they not gone to the window, they would
        // have opened that one and left its file behind.
        program.keyboardFile = kUnusedKeyboard;
    }
    static constexpr const char* kUnusedKeyboard = "not-the-windows.bin";
    ~RunningWindow() {
        if (!ended_)
            End();
    }
    // Ends it as the session does, with SIGTERM; its exit status, 128 when a signal ended it.
    int End() {
        ended_ = true;
        ::kill(pid_, SIGTERM);
        const int code = ProgramDir::WaitFor(pid_, 10s);
        if (code == -1) {
            ::kill(pid_, SIGKILL);
            ProgramDir::WaitFor(pid_, 10s);
        }
        return code;
    }
    bool Alive() const { return ProgramDir::WaitFor(pid_, 0ms) == -1; }

private:
    pid_t pid_;
    bool ended_ = false;
};

QJsonObject ParseJson(const std::string& text) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return doc.object();
}

// Both ways of running a command: by this process, and by a window already running.
class KeyboardCommands : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam())
            window = std::make_unique<RunningWindow>(program);
    }
    void TearDown() override {
        if (window) {
            EXPECT_TRUE(window->Alive()) << "the window ended while carrying out commands";
            EXPECT_FALSE(std::filesystem::exists(program.dir / RunningWindow::kUnusedKeyboard))
                << "a command was carried out without the running window";
        }
        window.reset();
    }

    ProgramDir program;
    std::unique_ptr<RunningWindow> window;
};

TEST_P(KeyboardCommands, SetChangesTheKeyboardAndShowJsonDescribesIt) {
    const Ran set = program.Run({"--set", "effect=radar", "--set=speed=2", "--set",
                                 "colour=3:#102030", "--set", "response-time=8ms"});
    ASSERT_EQ(set.code, 0) << set.err;
    EXPECT_NE(set.out.find("reading it back shows the keyboard holds it"), std::string::npos)
        << set.out;
    EXPECT_EQ(program.SettledLighting(image::kLightingMode, 13), 13);
    EXPECT_EQ(program.SettledLighting(image::kLightingSpeed, 2), 2);
    EXPECT_EQ(program.SettledLighting(image::kLightingColourChoice, 3), 3);
    EXPECT_EQ(program.Settled(image::kResponseTime.offset, 4), 4);

    const Ran show = program.Run({"--show", "--json"});
    ASSERT_EQ(show.code, 0) << show.err;
    const QJsonObject json = ParseJson(show.out);
    EXPECT_EQ(json["schema"].toInt(), 1);
    const QJsonObject lighting = json["lighting"].toObject();
    EXPECT_EQ(lighting["effect"].toString(), "radar");
    EXPECT_EQ(lighting["speed"].toInt(), 2);
    EXPECT_EQ(json["effectColours"].toArray()[2].toString(), "#102030");
    EXPECT_EQ(json["responseTime"].toObject()["ms"].toInt(), 8);
    EXPECT_EQ(json["colourTables"].toArray().size(), 5);
    EXPECT_EQ(json["colourTables"].toArray()[0].toObject()["keys"].toArray().size(), 108);
    EXPECT_TRUE(json["changedKeys"].isArray());
    EXPECT_TRUE(json["macros"].isArray());

    const Ran text = program.Run({"--show"});
    ASSERT_EQ(text.code, 0) << text.err;
    EXPECT_NE(text.out.find("radar (mode 13"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("8 ms"), std::string::npos) << text.out;
}

TEST_P(KeyboardCommands, SaveAndLoadAProfileByNameAndByFile) {
    ASSERT_EQ(program.Run({"--set", "brightness=12"}).code, 0);
    const Ran saved = program.Run({"--save-profile", "Gaming"});
    ASSERT_EQ(saved.code, 0) << saved.err;
    ASSERT_TRUE(std::filesystem::exists(program.dir / "data" / "Configure" / "Gaming.bin"));
    std::filesystem::copy_file(program.dir / "data" / "Configure" / "Gaming.bin",
                               program.dir / "copy.bin");

    ASSERT_EQ(program.Run({"--set", "brightness=30"}).code, 0);
    const Ran loaded = program.Run({"--load-profile", "Gaming"});
    ASSERT_EQ(loaded.code, 0) << loaded.err;
    EXPECT_EQ(program.SettledLighting(image::kLightingBrightness, 12), 12);
    // keymap.bin follows the keyboard, as after the window's Save.
    const auto keymap = test::ReadAll(program.dir / "data" / "keymap.bin");
    ASSERT_GT(keymap.size(), image::kLightingSettings.offset + image::kLightingBrightness);
    EXPECT_EQ(keymap[image::kLightingSettings.offset + image::kLightingBrightness], 12);

    ASSERT_EQ(program.Run({"--set", "brightness=31"}).code, 0);
    const Ran byFile = program.Run({"--load-profile", (program.dir / "copy.bin").string()});
    ASSERT_EQ(byFile.code, 0) << byFile.err;
    EXPECT_EQ(program.SettledLighting(image::kLightingBrightness, 12), 12);
}

TEST_P(KeyboardCommands, BadValuesAndUnknownProfilesChangeNothing) {
    const auto before = program.Run({"--show", "--json"});
    ASSERT_EQ(before.code, 0) << before.err;
    struct Row {
        std::vector<std::string> args;
        int code;
        const char* says;
    };
    const Row rows[] = {
        {{"--set", "brightness=51"}, 2, "0..50"},
        {{"--set", "volume=3"}, 2, "unknown setting"},
        {{"--set", "effect=steady", "--set", "colour=multi"}, 2, "multi"},
        {{"--show", "--list"}, 2, "one command"},
        {{"--factory-reset"}, 2, "--yes"},
        {{"--load-profile", "Nowhere"}, 1, "no profile \"Nowhere\""},
        {{"--load-profile", "./missing.bin"}, 1, "missing.bin"},
        {{"--save-profile", "../up"}, 2, "/"},
    };
    for (const Row& row : rows) {
        const Ran ran = program.Run(row.args);
        EXPECT_EQ(ran.code, row.code) << row.args[0] << " " << ran.err;
        EXPECT_NE(ran.err.find(row.says), std::string::npos) << ran.err;
        EXPECT_TRUE(ran.out.empty()) << ran.out;
    }
    const auto after = program.Run({"--show", "--json"});
    EXPECT_EQ(after.out, before.out) << "a refused command changed the keyboard";
}

TEST_P(KeyboardCommands, FactoryResetAndList) {
    ASSERT_EQ(program.Run({"--set", "speed=1", "--set", "game-mode=off"}).code, 0);
    const Ran reset = program.Run({"--factory-reset", "--yes"});
    ASSERT_EQ(reset.code, 0) << reset.err;
    EXPECT_EQ(program.Lighting(image::kLightingSpeed),
              sim::FactoryMemory().image.at(image::kLightingSettings, image::kLightingSpeed));

    const Ran list = program.Run({"--list"});
    ASSERT_EQ(list.code, 0) << list.err;
    EXPECT_NE(list.out.find("virtual keyboard"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("firmware 1.12"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("mi_03"), std::string::npos) << list.out;
}

TEST_P(KeyboardCommands, TheReportSpeaksTheLanguageItIsAnsweredInButItsJsonNever) {
    ASSERT_EQ(program.Run({"--set", "effect=steady"}).code, 0);
    const Ran en = program.Run({"--language=en", "--show"});
    const Ran uk = program.Run({"--language=uk", "--show"});
    ASSERT_EQ(en.code, 0) << en.err;
    ASSERT_EQ(uk.code, 0) << uk.err;
    if (window) {
        EXPECT_EQ(en.out, uk.out) << "a running window answers in its own language";
    } else {
        EXPECT_NE(en.out.find("steady (mode 1, \"Steady\")"), std::string::npos) << en.out;
        EXPECT_NE(uk.out.find("ефект:          steady (режим 1, \"Постійний режим\")"),
                  std::string::npos)
            << uk.out;
    }
    const Ran enJson = program.Run({"--language=en", "--show", "--json"});
    const Ran ukJson = program.Run({"--language=uk", "--show", "--json"});
    ASSERT_EQ(enJson.code, 0) << enJson.err;
    EXPECT_EQ(enJson.out, ukJson.out);
    EXPECT_EQ(ParseJson(enJson.out)["lighting"].toObject()["effectName"].toString(),
              QStringLiteral("Постійний режим"));
}

INSTANTIATE_TEST_SUITE_P(Ways, KeyboardCommands, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ByTheWindow" : "Alone"; });

TEST(KeyboardCommandFaults, AKeyboardThatStopsConfirmingFailsWithTheReason) {
    ProgramDir program;
    // A lighting change alone is never confirmed by design; the report rate is.
    const Ran alone = program.Run({"--set", "speed=7", "--set", "report-rate=1"}, "drop-acks");
    EXPECT_EQ(alone.code, 1);
    EXPECT_NE(alone.err.find("did not confirm"), std::string::npos) << alone.err;

    RunningWindow window(program, "drop-acks");
    const Ran byWindow = program.Run({"--load-profile", "Anything", "--json"});
    EXPECT_EQ(byWindow.code, 2) << "--json goes with --show only";
    std::filesystem::create_directories(program.dir / "data" / "Configure");
    const Ran set = program.Run({"--set", "response-time=12"});
    EXPECT_EQ(set.code, 1);
    EXPECT_NE(set.err.find("did not confirm"), std::string::npos) << set.err;
    EXPECT_TRUE(window.Alive());
    EXPECT_FALSE(std::filesystem::exists(program.dir / RunningWindow::kUnusedKeyboard));
}

// A command's Save reads back what it wrote, alone or carried out by the window, and names what
// the keyboard did not keep.
TEST(KeyboardCommandFaults, WhatTheKeyboardDoesNotKeepIsNamed) {
    ProgramDir program;
    const Ran alone = program.Run({"--set", "response-time=12"}, "alter-writes");
    EXPECT_EQ(alone.code, 5) << alone.err;
    EXPECT_NE(alone.err.find("response time"), std::string::npos) << alone.err;

    // A fresh folder: the first run left the keyboard changed behind keymap.bin's back (every
    // write, the read's own game-mode switches too, was altered), which the window would ask
    // about first.
    ProgramDir fresh;
    RunningWindow window(fresh, "alter-writes");
    const Ran set = fresh.Run({"--set", "report-rate=2"});
    EXPECT_EQ(set.code, 5) << set.err;
    EXPECT_NE(set.err.find("report rate"), std::string::npos) << set.err;
    EXPECT_TRUE(window.Alive());
}

// On a disk too full for the data files (the answer's few lines still fit), --show reads the
// keyboard but fails: keymap.bin was not written, and its marker says why.
TEST(KeyboardCommandFaults, AFullDiskFailsShow) {
    ProgramDir program;
    program.fileSizeLimit = 16 * 1024;
    const Ran shown = program.Run({"--show"});
    EXPECT_EQ(shown.code, 1) << shown.err;
    EXPECT_NE(shown.err.find("keymap.bin"), std::string::npos) << shown.err;
    EXPECT_NE(shown.out.find("response time:"), std::string::npos) << shown.out;
    const auto marker = test::ReadAll(program.dir / "data" / "keymap.bin.unsaved");
    EXPECT_NE(std::string(marker.begin(), marker.end()).find("could not be written"),
              std::string::npos);
}

// The session's SIGTERM ends the window through its own path: keymap.bin then holds what the
// keyboard holds, also after an edit carried out by the window and undone there.
TEST(WindowEnd, SigtermLeavesKeymapAsTheKeyboardHoldsIt) {
    ProgramDir program;
    auto window = std::make_unique<RunningWindow>(program);
    ASSERT_EQ(program.Run({"--set", "speed=3", "--set", "game-mode=off"}).code, 0);
    EXPECT_EQ(window->End(), 0) << "ended by the signal, not through its own path";
    const auto file = test::ReadAll(program.dir / "data" / "keymap.bin");
    ASSERT_GE(file.size(), image::kSize);
    DeviceImage fromFile;
    std::copy(file.begin(), file.begin() + image::kSize, fromFile.bytes.begin());
    EXPECT_FALSE(KeyboardDiffers(program.Memory().image, fromFile));
    EXPECT_EQ(program.Memory().image.at(image::kGameMode), 0) << "a read left game mode as saved";
}

// The JSON names a firmware version that cannot be right among the bad fields.
TEST(KeyboardCommandFaults, ShowJsonNamesAFirmwareVersionOutOfRange) {
    ProgramDir program;
    ASSERT_TRUE(sim::SaveMemory(program.dir / "kb.bin", sim::FactoryMemory(1, 100)));
    const Ran show = program.Run({"--show", "--json"});
    ASSERT_EQ(show.code, 0) << show.err;
    const QJsonObject json = ParseJson(show.out);
    EXPECT_EQ(json["firmware"].toObject()["minor"].toInt(), 100);
    const QJsonArray bad = json["badFields"].toArray();
    ASSERT_EQ(bad.size(), 1) << show.out;
    EXPECT_EQ(bad[0].toString(), "firmware minor version 100 out of range 0..99");
}

TEST(KeyboardCommandFaults, AStalledReadFailsShow) {
    ProgramDir program;
    const Ran show = program.Run({"--show"}, "stall-reads");
    EXPECT_EQ(show.code, 1);
    EXPECT_NE(show.err.find("cannot read the keyboard"), std::string::npos) << show.err;
    EXPECT_TRUE(show.out.empty());
}

TEST(KeyboardCommandFaults, NoKeyboardIsExitCodeThree) {
    // Real hardware access with no such keyboard on the machine running the tests.
    ProgramDir program;
    const Ran show = program.Run({"--show"}, {}, false);
    EXPECT_EQ(show.code, 3) << show.err;
    EXPECT_NE(show.err.find("no keyboard"), std::string::npos) << show.err;
}

} // namespace
} // namespace hx
