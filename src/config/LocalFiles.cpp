#include "config/LocalFiles.h"

#include "common/Log.h"
#include "config/Drift.h"
#include "device/ReplyChecks.h"
#include "model/KeyLayout.h"
#include "model/KeyTableRules.h"
#include "platform/FileIo.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <unistd.h>

namespace hx {
namespace {

std::span<const std::uint8_t> BytesOf(const auto& block) {
    return {reinterpret_cast<const std::uint8_t*>(&block), sizeof(block)};
}

// Copies as much of `source` as there is into `target`, from `offset`; the rest of `target`
// keeps what it held. Returns the bytes consumed.
std::size_t FillFrom(std::span<const std::uint8_t> source, std::size_t offset, void* target,
                     std::size_t size) {
    if (offset >= source.size())
        return 0;
    const std::size_t n = std::min(size, source.size() - offset);
    std::memcpy(target, source.data() + offset, n);
    return n;
}

// A file of the wrong size is still used as far as it goes, but kept first, so that the next
// save cannot destroy whatever the user had there.
std::optional<std::string> KeepWrongSizedFile(const std::filesystem::path& path,
                                              std::uintmax_t size, std::size_t expected) {
    if (size == expected)
        return std::nullopt;
    std::filesystem::path bad = path;
    bad += ".bad";
    std::string line = path.string() + " has " + std::to_string(size) + " bytes instead of " +
                       std::to_string(expected) + "; loaded as far as it goes";
    if (Status kept = CopyFileAtomically(path, bad); kept)
        line += ", original kept as " + bad.string();
    else
        line += "; could not keep the original: " + kept.error().message;
    return line;
}

// Appends `line` to the load's notice.
void AddNotice(LoadOutcome& outcome, const std::string& line) {
    outcome.notice = outcome.notice ? *outcome.notice + "; " + line : line;
}

// keymap.bin's image is what the keyboard was last known to hold, so a value out of range stays
// as it is (the drift question compares it with the keyboard); it is named, and ApplyChanges
// never sends it. A file from before any read holds zeros there and is not checked.
void NameBadKeymapValues(const std::filesystem::path& path, const DeviceImage& image,
                         LoadOutcome& outcome) {
    if (NeverSynchronised(image))
        return;
    const std::vector<BadField> bad = FindBadFields(image);
    if (!bad.empty())
        AddNotice(outcome, path.string() + " holds " + DescribeBadFields(bad) +
                               "; a valid value is sent in its place");
}

// A key record the program could not have stored is given the key's own function, so that the
// key dialog never saves it and no launch acts on it. The file as it was is kept beside itself,
// and the file then holds the mended table, so that the dialog's reloads find nothing more.
void MendBadKeyRecords(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                       KeyTable& keys, LoadOutcome& outcome) {
    const std::vector<BadKeyRecord> bad = FindBadKeyRecords(keys);
    if (bad.empty())
        return;
    ClearBadKeyRecords(keys);
    std::filesystem::path kept = path;
    kept += ".bad";
    std::string line = path.string() + " holds " + DescribeBadKeyRecords(bad) +
                       "; those keys are given their own function";
    if (Status copied = CopyFileAtomically(path, kept); !copied) {
        AddNotice(outcome, line + "; could not keep the original: " + copied.error().message);
        return;
    }
    line += ", original kept as " + kept.string();
    if (bytes.size() == kKeymapFileSize)
        if (Status mended = WriteFileAtomically(path, {bytes.first(image::kSize), BytesOf(keys)});
            !mended)
            line += "; the mended file could not be written: " + mended.error().message;
    AddNotice(outcome, line);
}

// A macro's repeat count beyond what the keyboard's slot may carry becomes the largest it may,
// so the library can still be sent; the file as it was is kept beside itself first.
void ClampRepeatCounts(const std::filesystem::path& path, MacroLibrary& library,
                       LoadOutcome& outcome) {
    std::string found;
    for (std::size_t i = 0; i < macrolib::kMaxMacros; ++i) {
        MacroRecord& record = library[i];
        if (record.RepeatCount() <= kMaxSlotRepeat)
            continue;
        found += (found.empty() ? "" : ", ") + std::string("macro ") + std::to_string(i) +
                 " repeat count " + std::to_string(record.RepeatCount());
        record.SetRepeatCount(kMaxSlotRepeat);
    }
    if (found.empty())
        return;
    std::filesystem::path bad = path;
    bad += ".bad";
    std::string line = path.string() + " holds " + found + " out of range 0.." +
                       std::to_string(kMaxSlotRepeat) + "; " + std::to_string(kMaxSlotRepeat) +
                       " is used instead";
    if (Status kept = CopyFileAtomically(path, bad); kept)
        line += ", original kept as " + bad.string();
    else
        line += "; could not keep the original: " + kept.error().message;
    AddNotice(outcome, line);
}

} // namespace

void StampDefaultKeyCodes(KeyTable& keys) {
    for (std::size_t k = 0; k < kKeyCount; ++k)
        keys[k].at(keyrecord::kDefaultVk) = kKeyLayout[k].defaultVk;
}

Status SaveKeymap(const std::filesystem::path& dataDir, const DeviceImage& image,
                  const KeyTable& keys) {
    Status saved = WriteFileIfChanged(dataDir / kKeymapFileName, {BytesOf(image), BytesOf(keys)});
    const std::filesystem::path marker = dataDir / kKeymapUnsavedMarker;
    std::error_code ec;
    if (saved) {
        std::filesystem::remove(marker, ec);
    } else if (const int fd =
                   ::open(marker.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
               fd >= 0) {
        ::close(fd);
    }
    return saved;
}

bool KeymapMayBeStale(const std::filesystem::path& dataDir) {
    std::error_code ec;
    return std::filesystem::is_regular_file(
        std::filesystem::symlink_status(dataDir / kKeymapUnsavedMarker, ec));
}

Result<LoadOutcome> LoadKeymap(AppState& state, bool keepImage) {
    const std::filesystem::path path = state.folders.data / kKeymapFileName;
    auto file = ReadFileUpTo(path, kKeymapFileSize);
    if (!file)
        return file.error();
    LoadOutcome outcome;
    if (!file->exists) {
        // A file that cannot be written leaves memory as it was. The empty table is not made on
        // the stack: at 192 KB it would stay resident in the thread's stack for good.
        const auto empty = std::make_unique<KeyTable>();
        if (Status saved = SaveKeymap(state.folders.data, state.image, *empty); !saved)
            return saved.error();
        state.keys = *empty;
        // As after a load: Reset, shortcuts and the customised marks read each key's own code
        // from byte 0, and a zero there would make the key dead.
        StampDefaultKeyCodes(state.keys);
        outcome.created = true;
        return outcome;
    }
    outcome.notice = KeepWrongSizedFile(path, file->size, kKeymapFileSize);
    const std::span<const std::uint8_t> bytes = file->bytes;
    if (!keepImage) {
        FillFrom(bytes, 0, state.image.bytes.data(), image::kSize);
        NameBadKeymapValues(path, state.image, outcome);
    }
    FillFrom(bytes, image::kSize, &state.keys, kKeyTableSize);
    MendBadKeyRecords(path, bytes, state.keys, outcome);
    StampDefaultKeyCodes(state.keys);
    return outcome;
}

Result<LoadOutcome> LoadOrCreateMacroLibrary(AppState& state) {
    const std::filesystem::path path = state.folders.data / kMacroFileName;
    auto file = ReadFileUpTo(path, macrolib::kSize);
    if (!file)
        return file.error();
    LoadOutcome outcome;
    if (!file->exists) {
        if (Status saved = SaveMacroLibrary(state); !saved)
            return saved.error();
        outcome.created = true;
        return outcome;
    }
    outcome.notice = KeepWrongSizedFile(path, file->size, macrolib::kSize);
    FillFrom(file->bytes, 0, state.macroLibrary.bytes().data(), macrolib::kSize);
    ClampRepeatCounts(path, state.macroLibrary, outcome);
    return outcome;
}

Status SaveMacroLibrary(const AppState& state) {
    return WriteFileAtomically(state.folders.data / kMacroFileName, {state.macroLibrary.bytes()});
}

ExpectedVersion ReadVersionFile(const std::filesystem::path& resourceDir) {
    constexpr std::size_t kMajorAt = 5;
    constexpr std::size_t kMinorAt = 7;
    // Without a readable version file no update is offered; the program runs on.
    auto file = ReadFileUpTo(resourceDir / kVersionFileName, kVersionFileSize);
    if (!file) {
        LogIgnored("reading the updater's version file", file.error());
        return {};
    }
    if (file->bytes.size() <= kMinorAt)
        return {};
    const auto digit = [](std::uint8_t c) { return c >= '0' && c <= '9'; };
    const std::uint8_t major = file->bytes[kMajorAt];
    const std::uint8_t minor = file->bytes[kMinorAt];
    if (!digit(major) || !digit(minor))
        return {};
    return {static_cast<std::uint8_t>(major - '0'), static_cast<std::uint8_t>(minor - '0')};
}

} // namespace hx
