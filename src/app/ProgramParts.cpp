#include "app/ProgramParts.h"

#include <dlfcn.h>

#include <string>

namespace hx {

std::filesystem::path ExecutableDir(const char* argv0) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return self.parent_path();
    return std::filesystem::absolute(argv0, ec).parent_path();
}

std::filesystem::path PartBeside(const std::filesystem::path& exeDir, const ProgramPart& part) {
    return exeDir / part.file;
}

std::filesystem::path PartInstalled(const std::filesystem::path& exeDir,
                                    const std::filesystem::path& fromBinDir,
                                    const ProgramPart& part) {
    return (exeDir / fromBinDir / part.file).lexically_normal();
}

Result<ProgramPartMain> LoadProgramPart(const std::filesystem::path& exeDir,
                                        const std::filesystem::path& fromBinDir,
                                        const ProgramPart& part) {
    std::error_code ec;
    const std::filesystem::path beside = PartBeside(exeDir, part);
    const std::filesystem::path file =
        std::filesystem::exists(beside, ec) ? beside : PartInstalled(exeDir, fromBinDir, part);
    // A missing library fails here all the same; functions are bound as first called. Local,
    // so that the part's copies of the core stay its own.
    void* module = ::dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!module) {
        const char* why = ::dlerror();
        return Error{"a part of the program (" + file.string() + ") could not be loaded: " +
                         (why ? why : "unknown reason") + "; reinstalling hxtr720 puts it back",
                     ErrorKind::kFile};
    }
    // The module stays loaded until the process ends: the program runs in it.
    void* entry = ::dlsym(module, part.entry);
    if (!entry)
        return Error{file.string() + " is not a part of hxtr720 (it has no " + part.entry + ")",
                     ErrorKind::kFile};
    return reinterpret_cast<ProgramPartMain>(entry);
}

} // namespace hx
