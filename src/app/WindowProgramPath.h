#pragma once

#include "common/Result.h"

#include <filesystem>

// hxtr720 carries out a command from a script itself, with Qt Core alone, and hands every other
// start to the window program, which it runs in its own place (exec) with the same arguments: a
// script's command so loads none of the window's libraries.
namespace hx {

inline constexpr const char* kWindowProgram = "hxtr720-window";

// The folder the running executable is in.
std::filesystem::path ExecutableDir(const char* argv0);

// Where the window program is: beside hxtr720 (a build tree, a copy with its window program),
// else in the program's folder of installed helper programs, `fromBinDir` from hxtr720's folder.
std::filesystem::path WindowProgramPath(const std::filesystem::path& programDir,
                                        const std::filesystem::path& fromBinDir);

// Runs `window` in this process's place with `argv` as given (argv[0] too), telling it
// `programDir`. Returns only when it could not, with the system's reason.
Error ExecWindowProgram(const std::filesystem::path& window,
                        const std::filesystem::path& programDir, char** argv);

// In the window program: the folder of the hxtr720 that started it, where the resource folder,
// the portable marker and data of earlier versions are looked for, as before the window had a
// program of its own. Started by hand, its own folder.
std::filesystem::path ProgramDirOfWindow(const char* argv0);

} // namespace hx
