// The command line, one argument per NUL-separated piece, as hxtr720 reads it (and the window
// program, after Qt's own options are gone), the command it names and where it is answered.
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
    QStringList arguments;
    for (const std::string& a : args)
        arguments.push_back(QString::fromStdString(a));
    // The options as parsed, with the command they name: --set values reach the setting rules.
    const hx::ParsedCommandLine line = hx::ParseCommandLine(arguments);
    hx::ForWindowProgram(line);
    if (const auto& command = line.options.command; command && *command)
        hx::cli::CommandArguments(**command);
    return 0;
}
