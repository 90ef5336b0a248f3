#include "app/CommandLine.h"
#include "app/CommandLineRun.h"
#include "app/Language.h"
#include "app/Options.h"
#include "app/ProgramParts.h"
#include "app/StartSteps.h"
#include "platform/QtTranslate.h"

#include <QCoreApplication>
#include <QLocale>

// The command part: a command from a script, carried out with Qt Core alone.
namespace hx {
namespace {

// A command needs no window and no display.
int RunCommandAlone(int argc, char** argv, const std::filesystem::path& exeDir) {
    // Outlives the application object, which keeps pointers to the translators it installs.
    Translators translators;
    QCoreApplication app(argc, argv);
    NameApplication();
    // Every word from here on, a mistake on the command line's too, in the user's language.
    const QStringList desktop = QLocale::system().uiLanguages();
    translators.Install(app, LanguageBeforeParsing(QCoreApplication::arguments(), desktop));
    auto options = ParseCommandLine(QCoreApplication::arguments());
    if (!options)
        return Fail(options.error().message, 2);
    if (auto language = ChooseLanguage(options->language, desktop); !language)
        return Fail(language.error().message, 2);
    auto command = cli::CommandFrom(options->command, TranslatedUtf8);
    if (!command)
        return Fail(SayWith(TranslatedUtf8, HX_TR("%1 (try --help)"), {command.error().message}),
                    2);
    if (!*command)
        return Fail(Say(TranslatedUtf8, HX_TR("no command given (try --help)")), 2);
    const Options parsed = *options;
    return RunCommandLine(**command, parsed, [&] { return FoldersFor(exeDir, parsed); });
}

} // namespace
} // namespace hx

extern "C" HX_PROGRAM_PART_EXPORT int hxtr720_command_main(int argc, char** argv) {
    return hx::RunCommandAlone(argc, argv, hx::ExecutableDir(argc > 0 ? argv[0] : "hxtr720"));
}
