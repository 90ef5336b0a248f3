/*
 * POSIX file helpers for saving, reading and cleaning up the program's data files. Each write
 * fills a TempFile named "<path>.XXXXXX" in the same folder: WriteTempFile writes the parts,
 * widens the permissions, flushes and closes it. The caller then either renames it over the target
 * or moves it without replacing anything. TempFile's destructor removes the temporary unless
 * Commit was called, so every early error return leaves no file behind. ReadFileUpTo reads a
 * bounded prefix and also serves WriteFileIfChanged's comparison. RemoveStaleTemporaryFiles
 * recognises the same name pattern to delete files a killed run left.
 */
#include "platform/FileIo.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <string>
#include <unistd.h>

namespace hx {
namespace {

// The message reads "cannot write <path>: " followed by the system's text for `code`.
Error SystemError(const std::string& what, const std::filesystem::path& path, int code) {
    return Error{what + " " + path.string() + ": " + std::strerror(code), ErrorKind::kFile};
}

// Closes the descriptor and removes the temporary file unless the rename happened.
class TempFile {
public:
    explicit TempFile(std::string path) : path_(std::move(path)) {}
    ~TempFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!committed_)
            ::unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    bool Create() {
        // mkstemp replaces the trailing XXXXXX in path_ in place, so path() names the real file
        // afterwards; this is why path_ is a writable std::string.
        fd_ = ::mkstemp(path_.data());
        return fd_ >= 0;
    }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    // fd_ becomes -1 so the destructor does not close the descriptor a second time.
    int Close() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }
    void Commit() { committed_ = true; }

private:
    std::string path_;
    int fd_ = -1;
    bool committed_ = false;
};

// write may take fewer bytes than asked, so the loop continues from `done`. An interrupted call is
// retried, and a write of 0 bytes counts as failure so the loop cannot spin.
bool WriteAll(int fd, std::span<const std::uint8_t> data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Fills a new temporary file beside `path` with the parts and flushes it to disk; the caller
// moves it into place.
Status WriteTempFile(TempFile& temp, const std::filesystem::path& path,
                     std::initializer_list<std::span<const std::uint8_t>> parts) {
    if (!temp.Create())
        return SystemError("cannot create a temporary file for", path, errno);
    for (const auto& part : parts) {
        // A write that returned 0 leaves errno possibly 0, and EIO then stands in for it.
        if (!WriteAll(temp.fd(), part))
            return SystemError("cannot write", path, errno ? errno : EIO);
    }
    // mkstemp creates the file 0600; a data file is as readable as any other the user saves.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(temp.fd(), 0666 & ~mask);
    if (::fsync(temp.fd()) != 0)
        return SystemError("cannot flush", path, errno);
    // A failing close is reported, because the written data may be incomplete.
    if (temp.Close() != 0)
        return SystemError("cannot close", path, errno);
    return Status::Ok();
}

// rename(2) that never replaces; 0 or the errno. File systems without the no-replace flag get a
// hard link instead, which cannot replace either.
int MoveWithoutReplacing(const char* from, const char* to) {
    // With RENAME_NOREPLACE the call fails with EEXIST when anything is at `to`.
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return 0;
    // These three codes mean the call or the flag is unsupported; any other error, EEXIST
    // included, goes back to the caller.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    // link also fails with EEXIST when `to` exists. Once it succeeds the data is reachable at
    // `to`, and the temporary name is removed.
    if (::link(from, to) != 0)
        return errno;
    ::unlink(from);
    return 0;
}

} // namespace

Status WriteFileAtomically(const std::filesystem::path& path,
                           std::initializer_list<std::span<const std::uint8_t>> parts) {
    // The temporary sits in the target's folder because rename cannot move a file across file
    // systems.
    TempFile temp(path.string() + ".XXXXXX");
    if (Status written = WriteTempFile(temp, path, parts); !written)
        return written;
    if (::rename(temp.path().c_str(), path.c_str()) != 0)
        return SystemError("cannot replace", path, errno);
    // After the rename the temporary name no longer exists, and Commit stops the destructor from
    // unlinking it.
    temp.Commit();
    return Status::Ok();
}

Status CreateFileAtomically(const std::filesystem::path& path,
                            std::initializer_list<std::span<const std::uint8_t>> parts) {
    TempFile temp(path.string() + ".XXXXXX");
    if (Status written = WriteTempFile(temp, path, parts); !written)
        return written;
    if (const int code = MoveWithoutReplacing(temp.path().c_str(), path.c_str()); code != 0)
        return SystemError("cannot create", path, code);
    temp.Commit();
    return Status::Ok();
}

Status RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (const int code = MoveWithoutReplacing(from.c_str(), to.c_str()); code != 0)
        return Error{"cannot rename " + from.string() + " to " + to.string() + ": " +
                         std::strerror(code),
                     ErrorKind::kFile};
    return Status::Ok();
}

Result<FileContents> ReadFileUpTo(const std::filesystem::path& path, std::size_t limit) {
    FileContents contents;
    // Non-blocking, so a pipe put where a file belongs is refused instead of waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return contents;
        return SystemError("cannot open", path, errno);
    }
    contents.exists = true;
    struct stat info {};
    // fstat uses the open descriptor, so the file checked is the file read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int code = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(fd);
        // A directory reports EISDIR; when no errno is set, EINVAL stands in.
        return SystemError("cannot read", path, code ? code : EINVAL);
    }
    contents.size = static_cast<std::uintmax_t>(info.st_size);
    // The buffer is sized to `limit` and then shrunk to what was read. With a limit of 100, a
    // 40-byte file gives 40 bytes and size 40, while a 500-byte file gives 100 bytes and size 500.
    contents.bytes.resize(limit);
    std::size_t done = 0;
    while (done < limit) {
        const ssize_t n = ::read(fd, contents.bytes.data() + done, limit - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int code = errno;
            ::close(fd);
            return SystemError("cannot read", path, code);
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    contents.bytes.resize(done);
    return contents;
}

Status WriteFileIfChanged(const std::filesystem::path& path,
                          std::initializer_list<std::span<const std::uint8_t>> parts) {
    std::size_t total = 0;
    for (const auto& part : parts)
        total += part.size();
    // All three checks must hold: the file is there, has exactly `total` bytes on disk, and all of
    // them were read. A missing or unreadable file falls through to the write.
    if (auto file = ReadFileUpTo(path, total);
        file && file->exists && file->size == total && file->bytes.size() == total) {
        std::size_t at = 0;
        bool same = true;
        for (const auto& part : parts) {
            // Parts of 4 and 6 bytes are compared against file bytes [0,4) and [4,10); after the
            // first mismatch, && skips the remaining comparisons.
            same = same && std::equal(part.begin(), part.end(), file->bytes.begin() + at);
            at += part.size();
        }
        if (same)
            return Status::Ok();
    }
    return WriteFileAtomically(path, parts);
}

Status CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to) {
    TempFile temp(to.string() + ".XXXXXX");
    if (!temp.Create())
        return SystemError("cannot create a temporary file for", to, errno);
    // The file is only reserved for its unique name; copy_file then writes it by path, and
    // overwrite_existing lets it replace this empty file.
    temp.Close();
    std::error_code ec;
    std::filesystem::copy_file(from, temp.path(), std::filesystem::copy_options::overwrite_existing,
                               ec);
    if (ec)
        return Error{"cannot copy " + from.string() + " to " + to.string() + ": " + ec.message(),
                     ErrorKind::kFile};
    if (::rename(temp.path().c_str(), to.c_str()) != 0)
        return SystemError("cannot replace", to, errno);
    temp.Commit();
    return Status::Ok();
}

namespace {

// mkstemp's six characters.
constexpr std::size_t kTempSuffix = 6;

// "keymap.bin" for "keymap.bin.a1B2c3", else empty.
std::string_view TemporaryFileBase(std::string_view file) {
    // The name needs at least one character, a dot and six more, so 8 units at least.
    // "keymap.bin.a1B2c3" has its dot at index 10 and gives base "keymap.bin".
    if (file.size() < kTempSuffix + 2 || file[file.size() - kTempSuffix - 1] != '.')
        return {};
    // Any name ending in a dot and six letters or digits passes, so "notes.backup" gives base
    // "notes"; only `ours` tells a real temporary file apart.
    for (const char c : file.substr(file.size() - kTempSuffix))
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return {};
    return file.substr(0, file.size() - kTempSuffix - 1);
}

} // namespace

std::vector<std::filesystem::path>
RemoveStaleTemporaryFiles(const std::filesystem::path& folder,
                          const std::function<bool(std::string_view name)>& ours,
                          std::chrono::seconds age) {
    std::vector<std::filesystem::path> removed;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    // An unreadable or missing folder removes nothing.
    if (ec)
        return removed;
    // A file changed at or after this moment is kept; with an age of 3600 s, a file changed ten
    // minutes ago stays.
    const auto staleBefore = std::chrono::system_clock::now() - age;
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        const std::string_view base = TemporaryFileBase(name);
        if (base.empty() || !ours(base))
            continue;
        struct stat st {};
        // lstat does not follow links, so a symbolic link fails S_ISREG and is left alone, as is
        // any file owned by another user.
        if (::lstat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        if (std::chrono::system_clock::from_time_t(st.st_mtime) >= staleBefore)
            continue;
        // Only files that were actually unlinked are reported.
        if (::unlink(entry.path().c_str()) == 0)
            removed.push_back(entry.path());
    }
    return removed;
}

} // namespace hx
