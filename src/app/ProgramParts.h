#pragma once

#include "common/Result.h"

#include <filesystem>

// The program is a small executable and two modules it loads: the command part (Qt Core only)
// for a command from a script, the window part (Qt's window libraries) for everything else. A
// script's command so loads none of the window's libraries, and neither part is loaded twice.
#define HX_PROGRAM_PART_EXPORT __attribute__((visibility("default")))

namespace hx {

// The folder the running executable is in, where its parts are looked for first.
std::filesystem::path ExecutableDir(const char* argv0);

// A part's start: argc and argv as main's.
using ProgramPartMain = int (*)(int argc, char** argv);

struct ProgramPart {
    const char* file;
    const char* entry;
};
inline constexpr ProgramPart kCommandPart{"hxtr720-command.so", "hxtr720_command_main"};
inline constexpr ProgramPart kWindowPart{"hxtr720-window.so", "hxtr720_window_main"};

// Where a part may be: beside the executable in a build tree, else in the program's own folder
// of the installed libraries (`fromBinDir`, relative to the executable's folder).
std::filesystem::path PartBeside(const std::filesystem::path& exeDir, const ProgramPart& part);
std::filesystem::path PartInstalled(const std::filesystem::path& exeDir,
                                    const std::filesystem::path& fromBinDir,
                                    const ProgramPart& part);

// Loads the part and finds its start; an error names where it looked and why it failed.
Result<ProgramPartMain> LoadProgramPart(const std::filesystem::path& exeDir,
                                        const std::filesystem::path& fromBinDir,
                                        const ProgramPart& part);

} // namespace hx
