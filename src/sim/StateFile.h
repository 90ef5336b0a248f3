#pragma once

#include "common/Result.h"
#include "sim/KeyboardMemory.h"

#include <filesystem>
#include <string>

namespace hx::sim {

// The keyboard's memory kept in a file between runs. The file starts with a magic and a format
// version and ends with a check value, so a foreign, truncated or damaged file is refused with
// a clear message instead of being taken for settings.
Status SaveMemory(const std::filesystem::path& file, const KeyboardMemory& memory);
Result<KeyboardMemory> LoadMemory(const std::filesystem::path& file);

// What the virtual keyboard starts from when the program opens its state file.
struct OpenedState {
    KeyboardMemory memory;
    std::string notice; // a line for standard error, empty when all went well
};

// A missing file gives factory settings. A damaged state file of the keyboard's own is copied
// beside itself as "<name>.bad" before factory settings replace it. Anything else at the path
// (a foreign file, one that cannot be read, a folder) is refused: the program must not
// overwrite what it did not write, so the error is for the caller to end on.
Result<OpenedState> OpenStateFile(const std::filesystem::path& file);

} // namespace hx::sim
