// The command line, one argument per NUL-separated piece, as QCommandLineParser and the
// option table take it after Qt's own options are gone, and the command it names.
#include "app/CommandLine.h"
#include "app/Options.h"
#include "cli/Command.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"hxtr720"};
    std::string arg;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(arg);
            arg.clear();
        } else {
            arg.push_back(static_cast<char>(data[i]));
        }
    }
    args.push_back(arg);
    hx::OnlyPrints(args);
    QStringList arguments;
    for (const std::string& a : args)
        arguments.push_back(QString::fromStdString(a));
    // The options as parsed, then the command they name: --set values reach the setting rules.
    if (auto options = hx::ParseCommandLine(arguments); options) {
        if (auto command = hx::cli::CommandFrom(options->command); command && *command)
            hx::cli::CommandArguments(**command);
    }
    return 0;
}
