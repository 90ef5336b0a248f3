/*
 * Opens files, folders and addresses through the desktop's handlers, and starts an executable file
 * as a program instead.
 */
#include "platform/QtShell.h"

#include "platform/QtConvert.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QUrl>

namespace hx {

Status QtShell::OpenPath(const std::filesystem::path& file,
                         const std::filesystem::path& workingDir) {
    const QFileInfo info(PathToQString(file));
    if (!info.exists())
        return Error{"cannot open " + file.string() + ": it does not exist", ErrorKind::kFile};
    // An executable regular file is run, not handed to a viewer.
    if (info.isFile() && info.isExecutable())
        return StartProgram(file, workingDir);
    // Other entries go to the desktop handler as a file URL of the absolute path.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())))
        return Error{"no program is set up to open " + file.string()};
    return Status::Ok();
}

Status QtShell::StartProgram(const std::filesystem::path& program,
                             const std::filesystem::path& workingDir) {
    // Started detached, with no arguments and in workingDir, so it keeps running after this
    // program ends.
    if (!QProcess::startDetached(PathToQString(program), {}, PathToQString(workingDir)))
        return Error{"cannot start " + program.string()};
    return Status::Ok();
}

Status QtShell::OpenUrl(const std::string& url) {
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url))))
        return Error{"cannot open " + url};
    return Status::Ok();
}

} // namespace hx
