#pragma once

#include "app/Options.h"
#include "common/Result.h"

#include <QStringList>

#include <string>

namespace hx {

// The command line after QApplication has taken Qt's own options (-platform, -display,
// -style, ...): `arguments` is QCoreApplication::arguments(), the program's name first. An error
// is said in the language the program runs in (see LanguageArgument).
Result<Options> ParseCommandLine(const QStringList& arguments);

// What -h prints, in the language the program runs in.
std::string HelpText();
// What -v prints.
std::string VersionText();

} // namespace hx
