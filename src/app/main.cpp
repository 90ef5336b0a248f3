#include "app/CommandLine.h"
#include "app/CommandLineRun.h"
#include "app/Language.h"
#include "app/Options.h"
#include "app/StartSteps.h"
#include "app/WindowPart.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <string>
#include <vector>

// The executable carries out commands itself, with Qt Core only: a script's command loads none
// of the window's libraries. Every other start (the window, a screenshot, --help, --version) is
// the window part's, loaded here.
namespace {

using hx::Fail;

// A command needs no window and no display.
int RunCommandAlone(int argc, char** argv, const std::filesystem::path& exeDir) {
    // Outlives the application object, which keeps pointers to the translators it installs.
    hx::Translators translators;
    QCoreApplication app(argc, argv);
    hx::NameApplication();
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
    return hx::RunCommandLine(**command, parsed, [&] { return hx::FoldersFor(exeDir, parsed); });
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> raw(argv + std::min(argc, 1), argv + argc);
    const std::filesystem::path exeDir = hx::ExecutableDir(argc > 0 ? argv[0] : "hxtr720");
    if (hx::NamesCommand(raw) && !hx::OnlyPrints(raw))
        return RunCommandAlone(argc, argv, exeDir);
    auto window = hx::LoadWindowPart(exeDir, HX_WINDOW_PART_FROM_BINDIR);
    if (!window)
        return Fail(window.error().message, 1);
    return (*window)(argc, argv);
}
