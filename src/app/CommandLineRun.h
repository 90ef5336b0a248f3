#pragma once

#include "app/Options.h"
#include "cli/Command.h"
#include "common/Result.h"
#include "model/AppState.h"

#include <functional>

namespace hx {

// Carries out a command-line command and returns the exit code: a running program does it when
// there is one (one conversation with the keyboard), otherwise this process opens the keyboard
// itself, without a window. Needs a QCoreApplication. `folders` is only asked for when this
// process does the work.
int RunCommandLine(cli::Command command, const Options& options,
                   const std::function<Result<Folders>()>& folders);

// The reply as a script sees it: the output on standard output, every message line on standard
// error after the program's name. Returns the exit code.
int PrintReply(const cli::CommandReply& reply);

} // namespace hx
