#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace hx::fuzz {

// Where the folder goes: memory (tmpfs) when the system has it, so that the atomic writes the
// loaders make (each with its fsync) cost no disk flush per input.
inline std::filesystem::path FuzzBase() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// One folder per fuzzing process, for the parsers that read a file by its path. It lives as
// long as the process; libFuzzer ends the process itself.
inline const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (FuzzBase() / "hxfuzz.XXXXXX").string();
        const char* made = ::mkdtemp(pattern.data());
        if (!made)
            std::abort();
        return std::filesystem::path(made);
    }();
    return folder;
}

// Puts exactly these bytes in `name` inside the folder and returns its path.
inline std::filesystem::path PutFile(const std::string& name, const std::uint8_t* data,
                                     std::size_t size) {
    const std::filesystem::path path = Folder() / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

} // namespace hx::fuzz
