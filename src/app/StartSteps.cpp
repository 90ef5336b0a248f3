/*
 * Start-up helpers both programs share: environment lookups as optionals, a prefixed failure line
 * that returns its exit code, the application's name and version, and the folder candidates given
 * to ResolveFolders.
 */
#include "app/StartSteps.h"

#include "app/ProgramFolders.h"

#include <QCoreApplication>
#include <QString>

#include <cstdlib>
#include <iostream>

namespace hx {

std::optional<std::string> Env(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to the empty string yields an empty string, not nullopt.
    return value ? std::optional<std::string>(value) : std::nullopt;
}

int Fail(const std::string& message, int code) {
    std::cerr << "hxtr720: " << message << '\n';
    return code;
}

void NameApplication() {
    QCoreApplication::setApplicationName(
        QString::fromUtf8(kProgramName.data(), static_cast<qsizetype>(kProgramName.size())));
    QCoreApplication::setApplicationVersion(
        QString::fromUtf8(kProgramVersion.data(), static_cast<qsizetype>(kProgramVersion.size())));
}

Result<Folders> FoldersFor(const std::filesystem::path& exeDir, const Options& options) {
    // For an executable in /usr/bin, the second candidate is /usr/share/hxtr720.
    return ResolveFolders({exeDir, exeDir.parent_path() / "share" / "hxtr720", options.dataDir,
                           Env("XDG_DATA_HOME"), Env("HOME")});
}

} // namespace hx
