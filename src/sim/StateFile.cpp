/*
 * Stores the keyboard's firmware version and image in a fixed-size file and reads them back. A
 * file whose magic, format version, length or check value is off is refused, with a message naming
 * the first check that failed. OpenStateFile decides what a start does with whatever is at the
 * path: a missing or empty file gives factory memory, and a valid one is loaded even with
 * out-of-range fields. A damaged file is replaced only when it begins with the magic, and only
 * after it is copied aside.
 */
#include "sim/StateFile.h"

#include "device/ReplyChecks.h"
#include "platform/FileIo.h"

#include <array>
#include <cstring>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace hx::sim {
namespace {

// Layout: magic (8), format version (1), firmware major (1), firmware minor (1), reserved (1),
// the 10060 image bytes, then an FNV-1a check value over everything before it (4, little end).
constexpr std::array<std::uint8_t, 8> kMagic{'H', 'X', 'V', 'K', 'B', 'D', 0x1A, 0x00};
constexpr std::uint8_t kFormatVersion = 1;
constexpr std::size_t kHeaderSize = kMagic.size() + 4;
constexpr std::size_t kCheckSize = 4;
constexpr std::size_t kFileSize = kHeaderSize + image::kSize + kCheckSize;

// The seed lets hashing continue across separate pieces: SaveMemory hashes the header and passes
// that result as the seed for the image, which equals the single pass LoadMemory makes over the
// file's body.
std::uint32_t Fnv1a(std::span<const std::uint8_t> bytes, std::uint32_t h = 2166136261u) {
    for (std::uint8_t b : bytes) {
        h ^= b;
        h *= 16777619u;
    }
    return h;
}

std::array<std::uint8_t, kHeaderSize> Header(const KeyboardMemory& m) {
    std::array<std::uint8_t, kHeaderSize> h{};
    std::memcpy(h.data(), kMagic.data(), kMagic.size());
    h[kMagic.size()] = kFormatVersion;
    h[kMagic.size() + 1] = m.firmwareMajor;
    h[kMagic.size() + 2] = m.firmwareMinor;
    return h;
}

Error Refused(const std::filesystem::path& file, const std::string& why,
              ErrorKind kind = ErrorKind::kBadInput) {
    return Error{"virtual keyboard state " + file.string() + " " + why, kind};
}

} // namespace

Status SaveMemory(const std::filesystem::path& file, const KeyboardMemory& memory) {
    const auto header = Header(memory);
    const std::uint32_t check = Fnv1a(memory.image.bytes, Fnv1a(header));
    const std::array<std::uint8_t, kCheckSize> trailer{
        static_cast<std::uint8_t>(check), static_cast<std::uint8_t>(check >> 8),
        static_cast<std::uint8_t>(check >> 16), static_cast<std::uint8_t>(check >> 24)};
    // Header, image and trailer are written back to back, giving exactly kFileSize bytes, the only
    // length LoadMemory accepts.
    return WriteFileIfChanged(file, {header, memory.image.bytes, trailer});
}

namespace {

bool StartsWithMagic(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= kMagic.size() &&
           std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) == 0;
}

} // namespace

Result<KeyboardMemory> LoadMemory(const std::filesystem::path& file) {
    // One byte over the expected size tells a too-long file from a right one.
    auto read = ReadFileUpTo(file, kFileSize + 1);
    if (!read)
        return read.error();
    if (!read->exists)
        return Refused(file, "does not exist", ErrorKind::kFile);
    const std::vector<std::uint8_t>& bytes = read->bytes;
    if (!StartsWithMagic(bytes))
        return Refused(file, "is not a virtual keyboard state file");
    // The version is checked before the length, so a file of another format version, whose length
    // may differ, is reported by its version rather than as the wrong size.
    if (bytes.size() > kMagic.size() && bytes[kMagic.size()] != kFormatVersion)
        return Refused(file,
                       "has unsupported format version " + std::to_string(bytes[kMagic.size()]));
    if (bytes.size() != kFileSize)
        return Refused(file, "has " + std::to_string(read->size) + " bytes, expected " +
                                 std::to_string(kFileSize));

    const auto body = std::span(bytes).first(kFileSize - kCheckSize);
    // The trailer is little-endian; the top byte is widened to 32 bits before the shift by 24,
    // since a promoted int would overflow for bytes of 0x80 and above.
    const std::uint32_t stored = bytes[kFileSize - 4] | bytes[kFileSize - 3] << 8 |
                                 bytes[kFileSize - 2] << 16 |
                                 static_cast<std::uint32_t>(bytes[kFileSize - 1]) << 24;
    // The check covers the header too, so a changed format or firmware version byte is caught as
    // well as a damaged image.
    if (Fnv1a(body) != stored)
        return Refused(file, "is damaged (check value does not match)");

    KeyboardMemory m;
    m.firmwareMajor = bytes[kMagic.size() + 1];
    m.firmwareMinor = bytes[kMagic.size() + 2];
    std::memcpy(m.image.bytes.data(), bytes.data() + kHeaderSize, image::kSize);
    return m;
}

Result<OpenedState> OpenStateFile(const std::filesystem::path& file) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as present and is then
    // refused as not a regular file, instead of being treated as missing.
    const auto status = std::filesystem::symlink_status(file, ec);
    if (ec && ec != std::errc::no_such_file_or_directory)
        return Refused(file, "cannot be examined: " + ec.message(), ErrorKind::kFile);
    if (!std::filesystem::exists(status))
        return OpenedState{FactoryMemory(), {}};
    if (!std::filesystem::is_regular_file(std::filesystem::status(file, ec)))
        return Refused(file, "is not a regular file; it is left as it is", ErrorKind::kFile);

    // An empty file holds nothing to lose, as when the path was made with mktemp.
    if (std::filesystem::file_size(file, ec) == 0 && !ec)
        return OpenedState{FactoryMemory(), {}};
    auto loaded = LoadMemory(file);
    if (loaded) {
        // A keyboard may hold a value out of range, so the memory is kept as it is; the line
        // says which, as the program reading it will.
        const std::vector<BadField> bad = FindBadFields(loaded->image);
        std::string notice;
        if (!bad.empty())
            notice = "virtual keyboard state " + file.string() + " holds " +
                     DescribeBadFields(bad) + "; the keyboard reports it as it is";
        return OpenedState{*loaded, notice};
    }
    // Only a file that carries the keyboard's own magic may be replaced.
    auto head = ReadFileUpTo(file, kMagic.size());
    if (!head)
        return head.error();
    Error refused = loaded.error();
    if (!StartsWithMagic(head->bytes)) {
        refused.message += "; it is left as it is";
        return refused;
    }

    std::filesystem::path bad = file;
    bad += ".bad";
    // If the copy fails the file is refused rather than replaced, so the damaged contents are
    // never lost.
    if (Status kept = CopyFileAtomically(file, bad); !kept) {
        refused.message += "; it could not be kept as " + bad.string() + " (" +
                           kept.error().message + "), so it is left as it is";
        return refused;
    }
    return OpenedState{FactoryMemory(), loaded.error().message + "; kept as " + bad.string() +
                                            ", starting from factory settings"};
}

} // namespace hx::sim
