#include "app/CommandLine.h"
#include "app/CommandLineRun.h"
#include "app/Language.h"
#include "app/Options.h"
#include "app/StartSteps.h"
#include "app/WindowProgramPath.h"
#include "platform/QtTranslate.h"

#include <QCoreApplication>
#include <QLocale>

#include <iostream>
#include <vector>

// hxtr720: a command from a script is carried out here, with Qt Core alone; --help and --version
// are printed here; every other start is the window program's (see ForWindowProgram).
namespace hx {
namespace {

// Runs the window program in this process's place: the same process id, the same arguments.
int StartWindowProgram(char** originalArgv, const std::filesystem::path& programDir) {
    const std::filesystem::path window = WindowProgramPath(programDir, HX_WINDOW_FROM_BINDIR);
    const Error failed = ExecWindowProgram(window, programDir, originalArgv);
    return Fail(SayWith(TranslatedUtf8,
                        HX_TR("cannot start the window program %1: %2; reinstalling hxtr720 puts "
                              "it back"),
                        {window.string(), failed.message}),
                1);
}

// What hxtr720 answers itself: a command, --help or --version, or what such a line got wrong.
int Answer(const ParsedCommandLine& line, const QStringList& desktop,
           const std::filesystem::path& programDir) {
    if (line.mistake)
        return Fail(*line.mistake, 2);
    if (auto language = ChooseLanguage(line.options.language, desktop); !language)
        return Fail(language.error().message, 2);
    if (line.options.help) {
        std::cout << HelpText();
        return 0;
    }
    if (line.options.version) {
        std::cout << VersionText();
        return 0;
    }
    const auto& command = line.options.command;
    if (!command)
        return Fail(SayWith(TranslatedUtf8, HX_TR("%1 (try --help)"), {command.error().message}),
                    2);
    if (!*command)
        return Fail(Say(TranslatedUtf8, HX_TR("no command given (try --help)")), 2);
    const Options& options = line.options;
    return RunCommandLine(**command, options, [&] { return FoldersFor(programDir, options); });
}

} // namespace
} // namespace hx

int main(int argc, char** argv) {
    // QCoreApplication takes its own options out of argv; the window program gets them all.
    std::vector<char*> original(argv, argv + argc);
    original.push_back(nullptr);
    const std::filesystem::path programDir = hx::ExecutableDir(argc > 0 ? argv[0] : "hxtr720");
    // Outlives the application object, which keeps pointers to the translators it installs.
    hx::Translators translators;
    QCoreApplication app(argc, argv);
    hx::NameApplication();
    // Every word from here on, a mistake on the command line's too, in the user's language.
    const QStringList desktop = QLocale::system().uiLanguages();
    translators.Install(app, hx::LanguageBeforeParsing(QCoreApplication::arguments(), desktop));
    const hx::ParsedCommandLine line = hx::ParseCommandLine(QCoreApplication::arguments());
    if (hx::ForWindowProgram(line))
        return hx::StartWindowProgram(original.data(), programDir);
    return hx::Answer(line, desktop, programDir);
}
