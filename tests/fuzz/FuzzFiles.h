#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace hx::fuzz {

// One folder per fuzzing process, for the parsers that read a file by its path. It lives as
// long as the process; libFuzzer ends the process itself.
inline const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "hxfuzz.XXXXXX").string();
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
