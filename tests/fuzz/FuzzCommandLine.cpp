// The command line, one argument per NUL-separated piece, as QCommandLineParser and the
// option table take it after Qt's own options are gone.
#include "app/CommandLine.h"
#include "app/Options.h"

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
    hx::ParseCommandLine(arguments).ok();
    return 0;
}
