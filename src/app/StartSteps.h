#pragma once

#include "app/Options.h"
#include "common/Result.h"
#include "model/AppState.h"

#include <filesystem>
#include <optional>
#include <string>

// The start-up steps both programs take: hxtr720, which carries out a command itself, and the
// window program it hands every other start to. Only Qt Core.
namespace hx {

// An environment variable, or nullopt when it is not set.
std::optional<std::string> Env(const char* name);

// Says why the start ends on standard error and returns `code`.
int Fail(const std::string& message, int code);

// The application object's name and version, as the single-instance channel and Qt's own
// messages use them.
void NameApplication();

// Where resources and data live for this start.
Result<Folders> FoldersFor(const std::filesystem::path& exeDir, const Options& options);

} // namespace hx
