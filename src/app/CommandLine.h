#pragma once

#include "app/Options.h"

#include <QStringList>

#include <string>

namespace hx {

// Reads the command line once: `arguments` is QCoreApplication::arguments(), the program's name
// first; in the window program QApplication has taken Qt's own options (-platform, -display,
// -style, ...) out of them, elsewhere those are mistakes. Mistakes are said in the language the
// program runs in (see LanguageBeforeParsing); what the line asks for is known all the same.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

// What -h prints, in the language the program runs in.
std::string HelpText();
// What -v prints.
std::string VersionText();

} // namespace hx
