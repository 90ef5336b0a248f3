/*
 * Reads profile files and gives the raw bytes of the two blocks that make one up. ReadProfileFile
 * accepts only the two profile sizes, and ProfileFile then serves the image and key parts as views
 * into those bytes. BlockBytes gives the image block and the key table as plain byte ranges, in
 * the form the writers store them.
 */
#include "profile/ProfileFile.h"

#include "platform/FileIo.h"

#include <algorithm>
#include <string>

namespace hx {

// Image() always spans image::kSize bytes, so this is true only when every one of them is 0.
bool ProfileFile::ImageIsEmpty() const {
    const auto image = Image();
    return std::all_of(image.begin(), image.end(), [](std::uint8_t b) { return b == 0; });
}

Result<ProfileFile> ReadProfileFile(const std::filesystem::path& path) {
    // One byte more than a profile holds, so a longer file shows as one.
    auto file = ReadFileUpTo(path, kProfileFileSize + 1);
    if (!file)
        return file.error();
    if (!file->exists)
        return Error{path.string() + " does not exist.", ErrorKind::kFile};
    const std::size_t size = file->bytes.size();
    // The bytes read must also match the size the file reports, so a file that changes while it is
    // read is refused as well.
    if (size != file->size || (size != kProfileFileSize && size != kImageOnlyProfileSize))
        return Error{path.string() + " is not a profile: it holds " + std::to_string(file->size) +
                         " bytes instead of " + std::to_string(kProfileFileSize) + ".",
                     ErrorKind::kBadInput};
    return ProfileFile{std::move(file->bytes)};
}

std::span<const std::uint8_t> BlockBytes(const DeviceImage& image) {
    return image.bytes;
}

std::span<const std::uint8_t> BlockBytes(const KeyTable& keys) {
    // The key table is handed out as its own bytes in memory, sizeof(KeyTable) of them, with no
    // conversion.
    return {reinterpret_cast<const std::uint8_t*>(&keys), sizeof(keys)};
}

} // namespace hx
