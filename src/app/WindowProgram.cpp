#include "app/CommandLine.h"
#include "app/Language.h"
#include "app/Options.h"
#include "app/Program.h"
#include "app/ProgramFolders.h"
#include "app/SingleInstance.h"
#include "app/StartSteps.h"
#include "app/WindowProgramPath.h"
#include "app/WindowSystem.h"
#include "common/Log.h"
#include "platform/QtTranslate.h"

#include <QApplication>
#include <QLocale>

#include <chrono>
#include <cstdlib>
#include <iostream>

// hxtr720-window: the window, a screenshot, and every start hxtr720 does not answer itself (see
// ForWindowProgram), run by hxtr720 in its place with the same arguments.
namespace hx {
namespace {

// Where the value of Qt's -platform option stands in argv (0: not given), looked for before
// QApplication takes Qt's options out.
int PlatformOptionAt(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "-platform" || std::string_view(argv[i]) == "--platform")
            return i + 1;
    return 0;
}

// Whether Qt would find a window system: without one QApplication aborts, so the program
// starts Qt offscreen instead and says what is missing once it knows a window is wanted.
bool WindowSystemNamed(int platformAt) {
    return Env("DISPLAY") || Env("WAYLAND_DISPLAY") || Env("QT_QPA_PLATFORM") || platformAt;
}

// The running window's answer to this start.
int PrintReply(const SingleInstance::Reply& reply) {
    if (!reply.text.isEmpty())
        std::cerr << "hxtr720: " << reply.text.toStdString() << '\n';
    return reply.exitCode;
}

// The platform Qt starts on. A display that does not answer makes Qt abort; offscreen after the
// named platforms lets the program say so instead.
struct PlatformChoice {
    WindowSystemInputs inputs;
    std::optional<std::string> qpaBefore;
    std::optional<std::string> withFallback;
};

PlatformChoice ChoosePlatform(char* const* argv, int platformAt, bool offscreen) {
    PlatformChoice choice{
        {Env("DISPLAY"), Env("WAYLAND_DISPLAY"), Env("XDG_SESSION_TYPE"), Env("QT_QPA_PLATFORM"),
         platformAt ? std::optional<std::string>(argv[platformAt]) : std::nullopt},
        Env("QT_QPA_PLATFORM"),
        std::nullopt};
    if (offscreen)
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    else if ((choice.withFallback = PlatformsWithFallback(choice.inputs)))
        ::setenv("QT_QPA_PLATFORM", choice.withFallback->c_str(), 1);
    return choice;
}

// Programs started from launch keys choose their own platform as before.
void RestorePlatformForChildren(const PlatformChoice& choice, bool windowSystem) {
    if (choice.qpaBefore)
        ::setenv("QT_QPA_PLATFORM", choice.qpaBefore->c_str(), 1);
    else if (windowSystem)
        ::unsetenv("QT_QPA_PLATFORM");
}

// --help, --version (given with Qt's own options, which only QApplication takes out) and
// mistakes end the start here.
std::optional<int> AnswerWithoutWindow(const Options& options) {
    if (options.help) {
        std::cout << HelpText();
        return 0;
    }
    if (options.version) {
        std::cout << VersionText();
        return 0;
    }
    if (const auto& command = options.command; !command || *command)
        return Fail(
            SayWith(TranslatedUtf8, HX_TR("%1 (try --help)"),
                    {command ? Say(TranslatedUtf8, HX_TR("a command goes without window options"))
                             : command.error().message}),
            2);
    return std::nullopt;
}

// One window per user, found whatever the display: a start without a usable display still
// hands over to a running window. A screenshot run is a one-off that never hands over, but it
// too waits for the keyboard. An exit code when this start ends here.
std::optional<int> HandOverOrClaim(SingleInstance& instance, const Options& options, bool noDisplay,
                                   bool windowSystem, const PlatformChoice& platform) {
    using namespace std::chrono_literals;
    if (noDisplay && !options.screenshot) {
        if (auto reply = instance.Ask(QCoreApplication::arguments(), 5s))
            return PrintReply(*reply);
        return Fail(windowSystem
                        ? NoWindowSystemMessage(platform.inputs)
                        : Say(TranslatedUtf8,
                              HX_TR("no window system to show the window on (neither DISPLAY nor "
                                    "WAYLAND_DISPLAY is set; -platform offscreen runs without "
                                    "one)")),
                    1);
    }
    auto claim = instance.Acquire(QCoreApplication::arguments(),
                                  options.screenshot ? SingleInstance::Role::kScreenshot
                                                     : SingleInstance::Role::kWindow,
                                  {5s, 30s});
    if (!claim)
        return Fail(claim.error().message, 1);
    if (*claim)
        return PrintReply(**claim);
    return std::nullopt;
}

void MoveDataOfEarlierVersions(const std::filesystem::path& exeDir, const Folders& folders) {
    auto moved = MoveOldData(exeDir, folders.data);
    if (!moved)
        Log(LogLevel::kWarning, moved.error().message);
    else if (*moved)
        Log(LogLevel::kInfo, **moved);
}

// A later start's command is carried out here, so only one process talks to the keyboard; any
// other start only shows the window.
void AnswerLaterStarts(SingleInstance& instance, Program& program, const std::string& dataFolder) {
    instance.OnRequest([&program, dataFolder](const QStringList& arguments,
                                              SingleInstance::Answer answer) {
        // Answered in this window's language, whatever the later start's.
        const ParsedCommandLine line = ParseCommandLine(arguments);
        const auto& command = line.options.command;
        if (line.mistake || !command) {
            answer({2,
                    QString::fromStdString(line.mistake ? *line.mistake : command.error().message),
                    {}});
            return;
        }
        if (*command) {
            program.CarryOut(**command, [answer](cli::CommandReply reply) {
                answer({static_cast<int>(reply.code), QString::fromStdString(reply.err),
                        QString::fromStdString(reply.out)});
            });
            return;
        }
        // A later start in the background (autostart while the program runs) leaves the window
        // as it is.
        const bool background = line.options.background;
        if (!background)
            program.RaiseWindow();
        answer({0,
                QString::fromStdString(SayWith(
                    TranslatedUtf8,
                    background ? HX_TR("already running for this user (data folder %1); left "
                                       "as it is")
                               : HX_TR("already running for this user (data folder %1); its "
                                       "window was shown instead"),
                    {dataFolder})),
                {}});
    });
}

} // namespace
} // namespace hx

int main(int argc, char** argv) {
    using namespace hx;
    const std::filesystem::path programDir = ProgramDirOfWindow(argc > 0 ? argv[0] : "hxtr720");
    const int platformAt = PlatformOptionAt(argc, argv);
    const bool windowSystem = WindowSystemNamed(platformAt);
    PlatformChoice platform = ChoosePlatform(argv, platformAt, !windowSystem);
    // The -platform value Qt reads points into `platform`, which outlives the application.
    if (platformAt && platform.withFallback)
        argv[platformAt] = platform.withFallback->data();
    // Outlives the application object, which keeps pointers to the translators it installs.
    Translators translators;
    // Qt takes its own options (-platform, -display, -style, ...) out of argv here.
    QApplication app(argc, argv);
    RestorePlatformForChildren(platform, windowSystem);
    NameApplication();
    app.setQuitOnLastWindowClosed(false); // the program lives on in the tray

    // Every word from here on, a mistake on the command line's too, in the user's language.
    const QStringList desktop = QLocale::system().uiLanguages();
    translators.Install(app, LanguageBeforeParsing(QCoreApplication::arguments(), desktop));
    const ParsedCommandLine line = ParseCommandLine(QCoreApplication::arguments());
    if (line.mistake)
        return Fail(*line.mistake, 2);
    const Options& options = line.options;
    if (auto language = ChooseLanguage(options.language, desktop); !language)
        return Fail(language.error().message, 2);
    if (auto code = AnswerWithoutWindow(options))
        return *code;
    auto paths = SingleInstance::DefaultPaths();
    if (!paths)
        return Fail(paths.error().message, 1);
    SingleInstance instance(*paths);
    const bool noDisplay =
        !windowSystem ||
        (platform.withFallback && QGuiApplication::platformName() == QLatin1String("offscreen"));
    if (auto code = HandOverOrClaim(instance, options, noDisplay, windowSystem, platform))
        return *code;

    auto folders = FoldersFor(programDir, options);
    if (!folders)
        return Fail(folders.error().message, 1);
    if (!options.dataDir && folders->data != programDir)
        MoveDataOfEarlierVersions(programDir, *folders);
    Program program(options, *folders);
    AnswerLaterStarts(instance, program, folders->data.string());
    return program.Run();
}
