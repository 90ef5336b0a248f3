#include "app/WindowProgramPath.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace hx {
namespace {

// How hxtr720 tells the window program its folder. Said rather than worked out from where the
// window program lies, so that a copy of the program or a folder reached through a link is no
// guess; only hxtr720 sets it, and the window program takes it out of its environment at once,
// so that the programs it starts (launch keys, the firmware updater) never see it.
constexpr const char* kProgramDirVariable = "HXTR720_PROGRAM_DIR";

} // namespace

std::filesystem::path ExecutableDir(const char* argv0) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return self.parent_path();
    return std::filesystem::absolute(argv0, ec).parent_path();
}

std::filesystem::path WindowProgramPath(const std::filesystem::path& programDir,
                                        const std::filesystem::path& fromBinDir) {
    std::error_code ec;
    const std::filesystem::path beside = programDir / kWindowProgram;
    if (std::filesystem::exists(beside, ec))
        return beside;
    return (programDir / fromBinDir / kWindowProgram).lexically_normal();
}

Error ExecWindowProgram(const std::filesystem::path& window,
                        const std::filesystem::path& programDir, char** argv) {
    ::setenv(kProgramDirVariable, programDir.c_str(), 1);
    ::execv(window.c_str(), argv);
    const int why = errno;
    ::unsetenv(kProgramDirVariable);
    return Error{std::strerror(why), ErrorKind::kFile};
}

std::filesystem::path ProgramDirOfWindow(const char* argv0) {
    const char* given = std::getenv(kProgramDirVariable);
    std::filesystem::path dir =
        given && *given ? std::filesystem::path(given) : ExecutableDir(argv0);
    ::unsetenv(kProgramDirVariable);
    return dir;
}

} // namespace hx
