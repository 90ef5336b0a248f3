#pragma once

#include "common/Result.h"

#include <filesystem>

// The window's part of the program: a module of its own, so that a command run from a script
// loads none of Qt's window libraries. The executable loads it only when a window is wanted.
#define HX_WINDOW_PART_EXPORT __attribute__((visibility("default")))

namespace hx {

// The module's file name and the function it starts the window with (argc and argv as main's).
inline constexpr char kWindowPartFile[] = "hxtr720-window.so";
inline constexpr char kWindowPartEntry[] = "hxtr720_window_main";
using WindowPartMain = int (*)(int argc, char** argv);

// Where the module may be: beside the executable in a build tree, else in the program's own
// folder of the installed libraries (`fromBinDir`, relative to the executable's folder).
std::filesystem::path WindowPartBeside(const std::filesystem::path& exeDir);
std::filesystem::path WindowPartInstalled(const std::filesystem::path& exeDir,
                                          const std::filesystem::path& fromBinDir);

// Loads the module and finds its start; an error names where it looked and why it failed.
Result<WindowPartMain> LoadWindowPart(const std::filesystem::path& exeDir,
                                      const std::filesystem::path& fromBinDir);

} // namespace hx
