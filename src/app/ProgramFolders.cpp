/*
 * Works out where the program's resources and data live, creates the data folder with its
 * Configure/, and prepares that folder for use. ResolveFolders chooses the data folder through
 * DefaultDataDir and checks it with MakeUsableFolder. MoveOldData and RemoveStaleWriteLeftovers
 * both go by kDataEntries. ResolveFolders makes an empty Configure/ before MoveOldData runs, so
 * MoveOldData has to treat an empty Configure/ as no data. CheckFileLocation stands apart and
 * tests a single file that will be read and written.
 */
#include "app/ProgramFolders.h"

#include "platform/FileIo.h"
#include "ui/controls/SkinManifest.h"

#include <array>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <unistd.h>

namespace hx {
namespace {

namespace fs = std::filesystem;

// What the data folder holds, as earlier versions left it beside the program.
constexpr std::array<const char*, 4> kDataEntries{"keymap.bin", "MacroDefine.bin", "Configure",
                                                  "virtual-keyboard.bin"};

// Every folder failure names the folder and the reason, and has the kind kFile.
Error FolderError(const fs::path& dir, const std::string& why) {
    return Error{"cannot use data folder " + dir.string() + ": " + why, ErrorKind::kFile};
}

// The portable marker wins over the environment. A marker whose check fails counts as absent, so
// the data then goes to the XDG or home folder.
Result<fs::path> DefaultDataDir(const FolderInputs& in) {
    std::error_code ec;
    if (fs::is_regular_file(in.executableDir / kPortableMarker, ec))
        return in.executableDir;
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base directory rules say.
    if (in.xdgDataHome && fs::path(*in.xdgDataHome).is_absolute())
        return fs::path(*in.xdgDataHome) / "hxtr720";
    // An empty HOME counts as unset and falls through to the error.
    if (in.home && !in.home->empty())
        return fs::path(*in.home) / ".local" / "share" / "hxtr720";
    return Error{"no data folder: neither XDG_DATA_HOME nor HOME is set (use --data-dir)",
                 ErrorKind::kBadInput};
}

// Creates `dir` with its parents and makes sure it is a folder this user may use.
Status MakeUsableFolder(const fs::path& dir) {
    std::error_code ec;
    // A folder that already exists is no error here. A path that exists but is not a folder is
    // caught by the status check below.
    fs::create_directories(dir, ec);
    if (ec)
        return FolderError(dir, ec.message());
    const fs::file_status status = fs::status(dir, ec);
    if (ec)
        return FolderError(dir, ec.message());
    if (!fs::is_directory(status))
        return FolderError(dir, "not a folder");
    // The user needs read, write and enter rights, checked with the process's real user id.
    if (::access(dir.c_str(), R_OK | W_OK | X_OK) != 0)
        return FolderError(dir, std::strerror(errno));
    return Status::Ok();
}

// An empty Configure/ is what ResolveFolders makes; it holds nothing of the user's.
bool HoldsData(const fs::path& dir) {
    std::error_code ec;
    for (const char* entry : kDataEntries) {
        const fs::path path = dir / entry;
        // A folder counts only when it has something in it, and a file counts whenever it exists.
        // For example, an empty Configure/ alone gives false, while keymap.bin alone gives true.
        if (fs::is_directory(path, ec) ? !fs::is_empty(path, ec) : fs::exists(path, ec))
            return true;
    }
    return false;
}

} // namespace

Result<Folders> ResolveFolders(const FolderInputs& in) {
    Folders folders;
    std::error_code ec;
    // A skin folder beside the executable, as in a build tree or a portable copy, makes the
    // executable's folder the resource folder.
    folders.resources = fs::is_directory(SkinFolderPath(in.executableDir, SkinFolder::kMain), ec)
                            ? in.executableDir
                            : in.installedShareDir;
    if (in.dataDirOption) {
        folders.data = *in.dataDirOption;
    } else {
        auto data = DefaultDataDir(in);
        if (!data)
            return data.error();
        folders.data = *data;
    }
    if (Status made = MakeUsableFolder(folders.data); !made)
        return made.error();
    // Configure/ is made even when the data folder already existed.
    if (Status made = MakeUsableFolder(folders.data / "Configure"); !made)
        return made.error();
    return folders;
}

Result<std::optional<std::string>> MoveOldData(const fs::path& oldDir, const fs::path& dataDir) {
    std::error_code ec;
    // Nothing moves when both paths are one folder, the old place holds nothing, or the new one
    // already holds data. This means data in the new place is never overwritten.
    if (fs::equivalent(oldDir, dataDir, ec) || !HoldsData(oldDir) || HoldsData(dataDir))
        return std::optional<std::string>();
    std::string moved;
    bool copied = false;
    for (const char* entry : kDataEntries) {
        const fs::path from = oldDir / entry;
        const fs::path to = dataDir / entry;
        if (!fs::exists(from, ec))
            continue;
        fs::remove(to, ec); // only ever the empty Configure/ just made: HoldsData said so
        fs::rename(from, to, ec);
        // A rename can fail, for instance across file systems. The recursive copy then also covers
        // Configure/, which is a folder.
        if (ec) {
            // The old place may be read-only to this user (an installed program): keep the
            // originals there and take copies.
            fs::copy(from, to, fs::copy_options::recursive, ec);
            if (ec)
                return Error{"cannot move " + from.string() + " to " + to.string() + ": " +
                                 ec.message(),
                             ErrorKind::kFile};
            // If even one entry was copied, the whole message says "copied".
            copied = true;
        }
        // For example, keymap.bin and Configure give "moved keymap.bin, Configure from …".
        moved += (moved.empty() ? "" : ", ") + std::string(entry);
    }
    // This puts back the Configure/ that was removed when none was moved in; a failure here is
    // ignored.
    fs::create_directories(dataDir / "Configure", ec);
    return std::optional<std::string>((copied ? "copied " : "moved ") + moved + " from " +
                                      oldDir.string() + " to the data folder " + dataDir.string());
}

std::vector<fs::path> RemoveStaleWriteLeftovers(const Folders& folders) {
    // A write takes milliseconds; an hour-old temporary file belongs to no running write.
    constexpr std::chrono::hours kStale{1};
    const auto dataFile = [](std::string_view name) {
        // A kept bad copy matches by its base name, so "keymap.bin.bad" is checked as
        // "keymap.bin".
        if (name.ends_with(".bad"))
            name.remove_suffix(4);
        for (const char* entry : kDataEntries)
            if (name == entry)
                return true;
        return false;
    };
    std::vector<fs::path> removed = RemoveStaleTemporaryFiles(folders.data, dataFile, kStale);
    // In Configure/, any name ending in ".bin" counts as a profile.
    const auto profile = [](std::string_view name) { return name.ends_with(".bin"); };
    for (fs::path& p : RemoveStaleTemporaryFiles(folders.data / "Configure", profile, kStale))
        removed.push_back(std::move(p));
    return removed;
}

Status CheckFileLocation(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // A missing file is not an error at this point; it goes on to the check of its folder.
    if (ec && ec != std::errc::no_such_file_or_directory)
        return Error{"cannot use " + file.string() + ": " + ec.message(), ErrorKind::kFile};
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status))
            return Error{"cannot use " + file.string() + ": not a plain file", ErrorKind::kFile};
        if (::access(file.c_str(), R_OK | W_OK) != 0)
            return Error{"cannot use " + file.string() + ": " + std::strerror(errno),
                         ErrorKind::kFile};
        return Status::Ok();
    }
    // A bare name such as "vk.bin" is checked against the current folder.
    const fs::path parent = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const fs::file_status folder = fs::status(parent, ec);
    if (ec)
        return Error{"cannot create " + file.string() + ": " + ec.message(), ErrorKind::kFile};
    if (!fs::is_directory(folder))
        return Error{"cannot create " + file.string() + ": " + parent.string() + " is not a folder",
                     ErrorKind::kFile};
    // Creating the file needs write and enter rights on the folder, not read.
    if (::access(parent.c_str(), W_OK | X_OK) != 0)
        return Error{"cannot create " + file.string() + ": " + std::strerror(errno),
                     ErrorKind::kFile};
    return Status::Ok();
}

} // namespace hx
