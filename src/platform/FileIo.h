#pragma once

#include "common/Result.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace hx {

// Writes the parts one after another into a temporary file beside `path`, flushes it to disk and
// renames it over `path`, so a crash leaves either the old file or the new one, never a mix.
Status WriteFileAtomically(const std::filesystem::path& path,
                           std::initializer_list<std::span<const std::uint8_t>> parts);

// Like WriteFileAtomically, but leaves the file as it is (not rewritten, not flushed, its time
// unchanged) when it already holds exactly these bytes: for files written again at every run
// whether anything changed or not.
Status WriteFileIfChanged(const std::filesystem::path& path,
                          std::initializer_list<std::span<const std::uint8_t>> parts);

struct FileContents {
    bool exists = false;
    std::vector<std::uint8_t> bytes; // at most the limit asked for
    std::uintmax_t size = 0;         // the file's whole size on disk
};

// Reads up to `limit` bytes. A missing file is not an error (exists == false); a file that is
// there but cannot be read is, as is anything there that is not a plain file (never waited on).
Result<FileContents> ReadFileUpTo(const std::filesystem::path& path, std::size_t limit);

// Copies `from` to `to` atomically (used to keep a damaged file before it is replaced).
Status CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to);

// Like WriteFileAtomically, but fails when anything is already at `path` (a file, a folder or a
// link): the new file appears whole or not at all, and nothing there is ever replaced.
Status CreateFileAtomically(const std::filesystem::path& path,
                            std::initializer_list<std::span<const std::uint8_t>> parts);

// Renames `from` to `to` in one step, failing instead of replacing anything already at `to`.
Status RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// The temporary files above are "<name>.XXXXXX" beside `name` (six letters or digits); a program
// killed between creating one and renaming it leaves it behind. Removes those in `folder` whose
// `name` the caller owns (`ours`), that are plain files of this user and unchanged for `age`
// (a write takes milliseconds, so only a dead one's file is that old). Returns what it removed.
std::vector<std::filesystem::path>
RemoveStaleTemporaryFiles(const std::filesystem::path& folder,
                          const std::function<bool(std::string_view name)>& ours,
                          std::chrono::seconds age);

} // namespace hx
