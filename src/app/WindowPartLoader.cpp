#include "app/WindowPart.h"

#include <dlfcn.h>

#include <string>

namespace hx {

std::filesystem::path WindowPartBeside(const std::filesystem::path& exeDir) {
    return exeDir / kWindowPartFile;
}

std::filesystem::path WindowPartInstalled(const std::filesystem::path& exeDir,
                                          const std::filesystem::path& fromBinDir) {
    return (exeDir / fromBinDir / kWindowPartFile).lexically_normal();
}

Result<WindowPartMain> LoadWindowPart(const std::filesystem::path& exeDir,
                                      const std::filesystem::path& fromBinDir) {
    std::error_code ec;
    const std::filesystem::path beside = WindowPartBeside(exeDir);
    const std::filesystem::path file =
        std::filesystem::exists(beside, ec) ? beside : WindowPartInstalled(exeDir, fromBinDir);
    // A missing library fails here all the same; functions are bound as first called, as the
    // executable's own are. Local, so that its copies of the core stay its own.
    void* module = ::dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!module) {
        const char* why = ::dlerror();
        return Error{"the window part of the program (" + file.string() +
                         ") could not be loaded: " + (why ? why : "unknown reason") +
                         "; reinstalling hxtr720 puts it back",
                     ErrorKind::kFile};
    }
    // The module stays loaded until the process ends: the window runs in it.
    void* entry = ::dlsym(module, kWindowPartEntry);
    if (!entry)
        return Error{file.string() + " is not hxtr720's window part (it has no " +
                         kWindowPartEntry + ")",
                     ErrorKind::kFile};
    return reinterpret_cast<WindowPartMain>(entry);
}

} // namespace hx
