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

// A file of the wrong size is still used as far as it goes; said in the load's notice.
std::optional<std::string> WrongSize(const std::filesystem::path& path, std::uintmax_t size,
                                     std::size_t expected) {
    if (size == expected)
        return std::nullopt;
    return path.string() + " has " + std::to_string(size) + " bytes instead of " +
           std::to_string(expected) + "; loaded as far as it goes";
}

// Appends `line` to the load's notice.
void AddNotice(LoadOutcome& outcome, const std::string& line) {
    outcome.notice = outcome.notice ? *outcome.notice + "; " + line : line;
}

// A damaged file is kept beside itself as "<name>.bad", then replaced by what was loaded from
// it, so that the next load finds nothing to say and the copy keeps the damage as it was. Without
// the copy the file stays as it is: writing over it would lose whatever the user had there.
void KeepAndRepair(const std::filesystem::path& path, std::string damage,
                   std::initializer_list<std::span<const std::uint8_t>> repaired,
                   LoadOutcome& outcome) {
    std::filesystem::path kept = path;
    kept += ".bad";
    if (Status copied = CopyFileAtomically(path, kept); !copied) {
        AddNotice(outcome, damage + "; could not keep the original: " + copied.error().message);
        return;
    }
    damage += ", original kept as " + kept.string();
    if (Status written = WriteFileAtomically(path, repaired); !written)
        damage += "; the repaired file could not be written: " + written.error().message;
    AddNotice(outcome, damage);
}

// Joins the damage found in one file into one sentence of the notice.
void AddDamage(std::string& damage, const std::string& found) {
    damage += (damage.empty() ? "" : "; ") + found;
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
// key dialog never saves it and no launch acts on it. Returns what was found, if anything.
std::optional<std::string> MendBadKeyRecords(const std::filesystem::path& path, KeyTable& keys) {
    const std::vector<BadKeyRecord> bad = FindBadKeyRecords(keys);
    if (bad.empty())
        return std::nullopt;
    ClearBadKeyRecords(keys);
    return path.string() + " holds " + DescribeBadKeyRecords(bad) +
           "; those keys are given their own function";
}

// A macro's repeat count beyond what the keyboard's slot may carry becomes the largest it may,
// so the library can still be sent. Returns what was found, if anything.
std::optional<std::string> ClampRepeatCounts(const std::filesystem::path& path,
                                             MacroLibrary& library) {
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
        return std::nullopt;
    return path.string() + " holds " + found + " out of range 0.." +
           std::to_string(kMaxSlotRepeat) + "; " + std::to_string(kMaxSlotRepeat) +
           " is used instead";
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
    if (saved) {
        std::error_code ec;
        std::filesystem::remove(marker, ec);
        return saved;
    }
    // Whole or not at all: on a full disk even this line may find no room, and a marker that
    // was there before stays.
    const std::string why = std::string(kKeymapFileName) + " could not be written (" +
                            saved.error().message +
                            "): it may be older than what the keyboard holds\n";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(why.data());
    if (Status marked = WriteFileAtomically(marker, {{bytes, why.size()}}); !marked)
        LogIgnored("marking keymap.bin as not saved", marked.error());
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
    std::string damage = WrongSize(path, file->size, kKeymapFileSize).value_or("");
    const std::span<const std::uint8_t> bytes = file->bytes;
    if (!keepImage) {
        FillFrom(bytes, 0, state.image.bytes.data(), image::kSize);
        NameBadKeymapValues(path, state.image, outcome);
    }
    FillFrom(bytes, image::kSize, &state.keys, kKeyTableSize);
    if (const auto mended = MendBadKeyRecords(path, state.keys))
        AddDamage(damage, *mended);
    StampDefaultKeyCodes(state.keys);
    if (!damage.empty()) {
        // The image part stays what the keyboard was known to hold: the file's, as far as it
        // goes, over the last known image when memory holds edits.
        auto known = std::make_unique<DeviceImage>(keepImage ? state.imageSnapshot : state.image);
        if (keepImage)
            FillFrom(bytes, 0, known->bytes.data(), image::kSize);
        KeepAndRepair(path, std::move(damage), {BytesOf(*known), BytesOf(state.keys)}, outcome);
    }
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
    std::string damage = WrongSize(path, file->size, macrolib::kSize).value_or("");
    FillFrom(file->bytes, 0, state.macroLibrary.bytes().data(), macrolib::kSize);
    if (const auto clamped = ClampRepeatCounts(path, state.macroLibrary))
        AddDamage(damage, *clamped);
    if (!damage.empty())
        KeepAndRepair(path, std::move(damage), {state.macroLibrary.bytes()}, outcome);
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
