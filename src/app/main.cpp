#include "app/CZadeDevuzoveApp.h"
#include "app/CommandLine.h"
#include "app/CommandLineRun.h"
#include "app/Language.h"
#include "app/Options.h"
#include "app/ProgramFolders.h"
#include "app/SingleInstance.h"
#include "app/WindowSystem.h"
#include "common/Log.h"

#include <QApplication>
#include <QLocale>

#include <chrono>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace {

std::filesystem::path ExecutableDir(const char* argv0) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return self.parent_path();
    return std::filesystem::absolute(argv0, ec).parent_path();
}

std::optional<std::string> Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

bool Has(const std::vector<std::string>& args, const std::string& arg) {
    return std::find(args.begin(), args.end(), arg) != args.end();
}

// Whether Qt would find a window system: without one QApplication aborts, so the program
// starts Qt offscreen instead and says what is missing once it knows a window is wanted.
bool WindowSystemNamed(const std::vector<std::string>& args) {
    return Env("DISPLAY") || Env("WAYLAND_DISPLAY") || Env("QT_QPA_PLATFORM") ||
           Has(args, "-platform") || Has(args, "--platform");
}

// The value after -platform in Qt's options, and where it stands in argv.
int PlatformOptionAt(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "-platform" || std::string_view(argv[i]) == "--platform")
            return i + 1;
    return 0;
}

// The running window's answer to this start.
int PrintReply(const hx::SingleInstance::Reply& reply) {
    if (!reply.text.isEmpty())
        std::cerr << "hxtr720: " << reply.text.toStdString() << '\n';
    return reply.exitCode;
}

int Fail(const std::string& message, int code) {
    std::cerr << "hxtr720: " << message << '\n';
    return code;
}

void NameApplication() {
    QCoreApplication::setApplicationName(
        QString::fromUtf8(hx::kProgramName.data(), hx::kProgramName.size()));
    QCoreApplication::setApplicationVersion(
        QString::fromUtf8(hx::kProgramVersion.data(), hx::kProgramVersion.size()));
}

hx::Result<hx::Folders> FoldersFor(const std::filesystem::path& exeDir,
                                   const hx::Options& options) {
    return hx::ResolveFolders({exeDir, exeDir.parent_path() / "share" / "hxtr720", options.dataDir,
                               Env("XDG_DATA_HOME"), Env("HOME")});
}

// A command needs no window and no display.
int RunCommandAlone(int argc, char** argv, const std::filesystem::path& exeDir) {
    // Outlives the application object, which keeps pointers to the translators it installs.
    hx::Translators translators;
    QCoreApplication app(argc, argv);
    NameApplication();
    auto options = hx::ParseCommandLine(QCoreApplication::arguments());
    if (!options)
        return Fail(options.error().message, 2);
    auto command = hx::cli::CommandFrom(options->command);
    if (!command)
        return Fail(command.error().message + " (try --help)", 2);
    if (!*command)
        return Fail("no command given (try --help)", 2);
    auto language = hx::ChooseLanguage(options->language, QLocale::system().uiLanguages());
    if (!language)
        return Fail(language.error().message, 2);
    translators.Install(app, *language);
    const hx::Options parsed = *options;
    return hx::RunCommandLine(**command, parsed, [&] { return FoldersFor(exeDir, parsed); });
}

// The platform Qt starts on. A display that does not answer makes Qt abort; offscreen after the
// named platforms lets the program say so instead.
struct PlatformChoice {
    hx::WindowSystemInputs inputs;
    std::optional<std::string> qpaBefore;
    std::optional<std::string> withFallback;
};

PlatformChoice ChoosePlatform(int argc, char** argv, bool offscreen) {
    const int platformAt = PlatformOptionAt(argc, argv);
    PlatformChoice choice{
        {Env("DISPLAY"), Env("WAYLAND_DISPLAY"), Env("XDG_SESSION_TYPE"), Env("QT_QPA_PLATFORM"),
         platformAt ? std::optional<std::string>(argv[platformAt]) : std::nullopt},
        Env("QT_QPA_PLATFORM"),
        std::nullopt};
    if (offscreen)
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    else if ((choice.withFallback = hx::PlatformsWithFallback(choice.inputs))) {
        ::setenv("QT_QPA_PLATFORM", choice.withFallback->c_str(), 1);
        if (platformAt)
            argv[platformAt] = choice.withFallback->data();
    }
    return choice;
}

// Programs started from launch keys choose their own platform as before.
void RestorePlatformForChildren(const PlatformChoice& choice, bool windowSystem) {
    if (choice.qpaBefore)
        ::setenv("QT_QPA_PLATFORM", choice.qpaBefore->c_str(), 1);
    else if (windowSystem)
        ::unsetenv("QT_QPA_PLATFORM");
}

// --help, --version and mistakes end the start here.
std::optional<int> AnswerWithoutWindow(const hx::Options& options) {
    if (options.help) {
        std::cout << hx::HelpText();
        return 0;
    }
    if (options.version) {
        std::cout << hx::VersionText();
        return 0;
    }
    if (auto command = hx::cli::CommandFrom(options.command); !command || *command)
        return Fail((command ? std::string("a command goes without window options")
                             : command.error().message) +
                        " (try --help)",
                    2);
    return std::nullopt;
}

// One window per user, found whatever the display: a start without a usable display still
// hands over to a running window. A screenshot run is a one-off that never hands over, but it
// too waits for the keyboard. An exit code when this start ends here.
std::optional<int> HandOverOrClaim(hx::SingleInstance& instance, const hx::Options& options,
                                   bool noDisplay, bool windowSystem,
                                   const PlatformChoice& platform) {
    using namespace std::chrono_literals;
    if (noDisplay && !options.screenshot) {
        if (auto reply = instance.Ask(QCoreApplication::arguments(), 5s))
            return PrintReply(*reply);
        return Fail(windowSystem ? hx::NoWindowSystemMessage(platform.inputs)
                                 : "no window system to show the window on (neither DISPLAY nor "
                                   "WAYLAND_DISPLAY is set; -platform offscreen runs without one)",
                    1);
    }
    auto claim = instance.Acquire(QCoreApplication::arguments(),
                                  options.screenshot ? hx::SingleInstance::Role::kScreenshot
                                                     : hx::SingleInstance::Role::kWindow,
                                  {5s, 30s});
    if (!claim)
        return Fail(claim.error().message, 1);
    if (*claim)
        return PrintReply(**claim);
    return std::nullopt;
}

void MoveDataOfEarlierVersions(const std::filesystem::path& exeDir, const hx::Folders& folders) {
    auto moved = hx::MoveOldData(exeDir, folders.data);
    if (!moved)
        hx::Log(hx::LogLevel::kWarning, moved.error().message);
    else if (*moved)
        hx::Log(hx::LogLevel::kInfo, **moved);
}

// A later start's command is carried out here, so only one process talks to the keyboard; any
// other start only shows the window.
void AnswerLaterStarts(hx::SingleInstance& instance, hx::CZadeDevuzoveApp& program,
                       const std::string& dataFolder) {
    instance.OnRequest(
        [&program, dataFolder](const QStringList& arguments, hx::SingleInstance::Answer answer) {
            auto options = hx::ParseCommandLine(arguments);
            auto command = options ? hx::cli::CommandFrom(options->command)
                                   : hx::Result<std::optional<hx::cli::Command>>(options.error());
            if (!command) {
                answer({2, QString::fromStdString(command.error().message), {}});
                return;
            }
            if (*command) {
                program.CarryOut(**command, [answer](hx::cli::CommandReply reply) {
                    answer({static_cast<int>(reply.code), QString::fromStdString(reply.err),
                            QString::fromStdString(reply.out)});
                });
                return;
            }
            // A later start in the background (autostart while the program runs) leaves the window
            // as it is.
            const bool background = options && options->background;
            if (!background)
                program.RaiseWindow();
            answer({0,
                    QString::fromStdString(
                        "already running for this user (data folder " + dataFolder + "); " +
                        (background ? "left as it is" : "its window was shown instead")),
                    {}});
        });
}

} // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "hxtr720";
    const std::vector<std::string> raw(argv + std::min(argc, 1), argv + argc);
    const bool onlyPrints = hx::OnlyPrints(raw);
    const bool windowSystem = WindowSystemNamed(raw);
    const std::filesystem::path exeDir = ExecutableDir(program.c_str());
    if (hx::NamesCommand(raw) && !onlyPrints)
        return RunCommandAlone(argc, argv, exeDir);

    const PlatformChoice platform = ChoosePlatform(argc, argv, onlyPrints || !windowSystem);
    // Outlives the application object, which keeps pointers to the translators it installs.
    hx::Translators translators;
    // Qt takes its own options (-platform, -display, -style, ...) out of argv here.
    QApplication app(argc, argv);
    RestorePlatformForChildren(platform, windowSystem);
    NameApplication();
    app.setQuitOnLastWindowClosed(false); // the program lives on in the tray

    auto options = hx::ParseCommandLine(QCoreApplication::arguments());
    if (!options)
        return Fail(options.error().message, 2);
    auto language = hx::ChooseLanguage(options->language, QLocale::system().uiLanguages());
    if (!language)
        return Fail(language.error().message, 2);
    translators.Install(app, *language);
    if (auto code = AnswerWithoutWindow(*options))
        return *code;
    auto paths = hx::SingleInstance::DefaultPaths();
    if (!paths)
        return Fail(paths.error().message, 1);
    hx::SingleInstance instance(*paths);
    const bool noDisplay =
        !windowSystem ||
        (platform.withFallback && QGuiApplication::platformName() == QLatin1String("offscreen"));
    if (auto code = HandOverOrClaim(instance, *options, noDisplay, windowSystem, platform))
        return *code;

    auto folders = FoldersFor(exeDir, *options);
    if (!folders)
        return Fail(folders.error().message, 1);
    if (!options->dataDir && folders->data != exeDir)
        MoveDataOfEarlierVersions(exeDir, *folders);
    hx::CZadeDevuzoveApp program_(*options, *folders);
    AnswerLaterStarts(instance, program_, folders->data.string());
    return program_.Run();
}
