/*
 * Vets a launch path picked for a shortcut key, stores it in and reads it back from a key record,
 * and shortens it for display. AcceptShortcutPath turns the chooser's native bytes into UTF-16 and
 * refuses any name that does not convert back to the same bytes. It then applies
 * CheckShortcutPath, and only an accepted path reaches the caller's result; ShortcutPathMessage
 * turns a refusal into message-box text. StoreShortcutPath and StoredShortcutPath write and read
 * the record's launch-path field as little-endian UTF-16, and both cut it to kLaunchPathMaxChars
 * units.
 */
#include "model/ShortcutKinds.h"

#include "common/Utf16.h"

#include <algorithm>

namespace hx {

std::optional<std::size_t> ShortcutRowOf(std::uint8_t assignType) {
    if (!IsShortcutType(assignType))
        return std::nullopt;
    // The row is the type's distance from ASSIGN_PLAY_SOUND, which kShortcutKinds puts in row 0.
    return static_cast<std::size_t>(assignType - ASSIGN_PLAY_SOUND);
}

namespace {

std::u16string_view UpToZero(std::u16string_view text) {
    // find gives npos when there is no zero, and min then keeps the whole text; u"ab\0cd" gives
    // u"ab".
    return text.substr(0, std::min(text.find(u'\0'), text.size()));
}

} // namespace

ShortcutPathCheck CheckShortcutPath(std::u16string_view path) {
    path = UpToZero(path);
    if (path.empty())
        return ShortcutPathCheck::kEmpty;
    if (path.size() > keyrecord::kLaunchPathMaxChars)
        return ShortcutPathCheck::kTooLong;
    return ShortcutPathCheck::kAccepted;
}

std::string_view ShortcutPathMessage(ShortcutPathCheck check) {
    switch (check) {
    case ShortcutPathCheck::kAccepted:
        return {};
    case ShortcutPathCheck::kEmpty:
        return kSelectFolderMessage;
    case ShortcutPathCheck::kTooLong:
        return kPathTooLongMessage;
    case ShortcutPathCheck::kNotUtf8:
        return kPathNotUtf8Message;
    }
    return {};
}

ShortcutPathCheck AcceptShortcutPath(std::size_t row, const std::filesystem::path& picked,
                                     AssignmentResult& result) {
    // native() is the path's raw byte string, which is what the file system will be asked to open
    // later.
    const std::string& bytes = picked.native();
    const std::u16string text = Utf8ToUtf16(bytes);
    // U+FFFD stands where a host lost bytes that were not UTF-8; such a name is another file's.
    if (Utf16ToUtf8(text) != bytes || text.find(u'\uFFFD') != std::u16string::npos)
        return ShortcutPathCheck::kNotUtf8;
    const ShortcutPathCheck check = CheckShortcutPath(text);
    if (check != ShortcutPathCheck::kAccepted || row >= kShortcutRows)
        return check;
    result.chosenPath = text;
    result.assignType = kShortcutKinds[row].assignType;
    return check;
}

std::u16string StoredShortcutPath(const KeyRecord& record) {
    std::u16string path =
        ReadUtf16Le(std::span(record.bytes)
                        .subspan(keyrecord::kLaunchPath.offset, keyrecord::kLaunchPath.size));
    // Whatever ReadUtf16Le gives back is cut to kLaunchPathMaxChars units, the same limit
    // StoreShortcutPath writes.
    if (path.size() > keyrecord::kLaunchPathMaxChars)
        path.resize(keyrecord::kLaunchPathMaxChars);
    return path;
}

void StoreShortcutPath(KeyRecord& record, std::u16string_view path) {
    const std::u16string_view text = UpToZero(path).substr(0, keyrecord::kLaunchPathMaxChars);
    std::size_t at = keyrecord::kLaunchPath.offset;
    for (const char16_t unit : text) {
        // Low byte first, the little-endian order ReadUtf16Le reads; u"ab" is written as 61 00 62
        // 00, then the two zero bytes of the terminator.
        record.bytes[at++] = static_cast<std::uint8_t>(unit & 0xFF);
        record.bytes[at++] = static_cast<std::uint8_t>(unit >> 8);
    }
    record.bytes[at++] = 0;
    record.bytes[at] = 0;
}

std::u16string ShortcutPathLabel(std::u16string_view path) {
    constexpr std::size_t kShortLabel = 14;
    constexpr char16_t kSeparator = u'/';
    if (path.size() < kShortLabel)
        return std::u16string(path);
    std::size_t cut = 0;
    // Walks back from the end and stops before index 0. For u"/home/user/music/" (17 units) the
    // '/' at 16 is skipped as the last position, the one at 10 becomes the cut, and the label is
    // u"../music/".
    for (std::size_t i = path.size() - 1; i > 0; --i) {
        if (path[i] == kSeparator && i != path.size() - 1) {
            cut = i;
            break;
        }
    }
    return u".." + std::u16string(path.substr(cut));
}

} // namespace hx
