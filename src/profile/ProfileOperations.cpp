/*
 * Carries out the profile commands on files. Each command that takes an entry first uses
 * CheckInsideFolder to make sure the entry's path is exactly what ProfilePath builds from a valid
 * name. New files go through CreateFileAtomically, replaced files through WriteFileAtomically, and
 * renames through RenameWithoutReplacing. ReadProfileBlocks checks the image values and the key
 * records before anything is used. OpenProfile stores the loaded blocks into the selected profile
 * before it changes the in-memory state. Free names are found through ProfileNameTaken, wrapped by
 * TakenIn.
 */
#include "profile/ProfileOperations.h"

#include "device/ReplyChecks.h"
#include "model/KeyTableRules.h"
#include "platform/FileIo.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileNames.h"
#include "profile/ProfileTexts.h"

#include <algorithm>
#include <memory>
#include <system_error>

namespace hx {
namespace {

// Entries come from a scan; this keeps a stale or hand-made one from reaching outside the folder.
Status CheckInsideFolder(const std::filesystem::path& folder, const ProfileEntry& entry) {
    // An entry named "a/b" fails validation. An entry "Home" whose path lies anywhere other than
    // folder/"Home.bin" fails the comparison, which is lexical, with no resolving of links.
    if (ValidateProfileName(entry.name) && entry.path == ProfilePath(folder, entry.name))
        return Status::Ok();
    return Error{entry.path.string() + " is not a profile of " + folder.string() + ".",
                 ErrorKind::kBadInput};
}

Status MakeFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // A folder that already exists is no error for create_directories.
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return Error{"Cannot create the profile folder " + folder.string() + ": " + ec.message(),
                     ErrorKind::kFile};
    return Status::Ok();
}

NameTaken TakenIn(const std::filesystem::path& folder, const std::vector<ProfileEntry>& list) {
    // The lambda holds folder and list by reference, so the predicate must not outlive them; each
    // caller uses it only within its own call.
    return
        [&folder, &list](const std::string& name) { return ProfileNameTaken(folder, list, name); };
}

} // namespace

Result<std::string> CreateProfile(const std::filesystem::path& folder,
                                  const std::vector<ProfileEntry>& list) {
    // The limit is checked before a name is sought, so with six listed profiles nothing is
    // created.
    if (list.size() >= kMaxProfiles)
        return Error{std::string(kTooManyProfilesText), ErrorKind::kBadInput};
    auto name = NextProfileName(TakenIn(folder, list));
    if (!name)
        return name.error();
    if (Status made = MakeFolder(folder); !made)
        return made.error();
    // The new file is only the all-zero image part, so ReadProfileBlocks refuses to load it until
    // something is saved into it.
    const DeviceImage empty{};
    if (Status created = CreateFileAtomically(ProfilePath(folder, *name), {BlockBytes(empty)});
        !created)
        return created.error();
    return name;
}

Result<std::string> CopyProfile(const std::filesystem::path& folder,
                                const std::vector<ProfileEntry>& list, const ProfileEntry& source) {
    if (list.size() >= kMaxProfiles)
        return Error{std::string(kTooManyProfilesText), ErrorKind::kBadInput};
    if (Status inside = CheckInsideFolder(folder, source); !inside)
        return inside.error();
    // Reading through ReadProfileFile means only a profile-sized file is copied. Its bytes go out
    // unchanged, whether image-only or full.
    auto file = ReadProfileFile(source.path);
    if (!file)
        return file.error();
    auto name = NextCopyName(source.name, TakenIn(folder, list));
    if (!name)
        return name.error();
    if (Status created = CreateFileAtomically(ProfilePath(folder, *name), {file->bytes}); !created)
        return created.error();
    return name;
}

Status SaveIntoProfile(const std::filesystem::path& folder, const ProfileEntry& target,
                       const AppState& state) {
    if (Status inside = CheckInsideFolder(folder, target); !inside)
        return inside;
    // The write is always image then key table, so saving turns an image-only profile into a full
    // one.
    return WriteFileAtomically(target.path, {BlockBytes(state.image), BlockBytes(state.keys)});
}

Status ExportProfile(const std::filesystem::path& target, const AppState& state) {
    std::error_code ec;
    // symlink_status does not follow links: a link at the target is not a regular file and is
    // refused.
    const auto status = std::filesystem::symlink_status(target, ec);
    const std::uintmax_t size =
        std::filesystem::is_regular_file(status) ? std::filesystem::file_size(target, ec) : 0;
    // A missing target is not a regular file, so export never creates a new file.
    if (ec || !std::filesystem::is_regular_file(status) ||
        (size != kProfileFileSize && size != kImageOnlyProfileSize))
        return Error{target.string() + " is not a profile file; it was left unchanged.",
                     ErrorKind::kBadInput};
    return WriteFileAtomically(target, {BlockBytes(state.image), BlockBytes(state.keys)});
}

Result<ProfileBlocks> ReadProfileBlocks(const std::filesystem::path& chosen,
                                        const KeyTable& current) {
    auto file = ReadProfileFile(chosen);
    if (!file)
        return file.error();
    // The empty-image check comes before the range checks, so an untouched new profile gets its
    // own message.
    if (file->ImageIsEmpty())
        return Error{chosen.string() +
                         " holds no configuration yet (a new profile is empty until something is "
                         "saved into it); nothing was loaded.",
                     ErrorKind::kBadInput};
    // The keys start as a heap copy of `current`; for an image-only file they stay as that copy.
    ProfileBlocks blocks{DeviceImage{}, std::make_unique<KeyTable>(current)};
    std::copy_n(file->Image().begin(), image::kSize, blocks.image.bytes.begin());
    // Loading sends the profile: a value the keyboard cannot take must not reach it.
    if (Status valid = CheckFieldsInRange(blocks.image); !valid)
        return Error{chosen.string() + " holds " + valid.error().message +
                         "; it is damaged, and nothing was loaded.",
                     ErrorKind::kBadInput};
    if (file->HasKeyTable()) {
        const auto source = file->Keys();
        // The file's key part is copied byte for byte over the table's memory, the reverse of
        // BlockBytes(KeyTable).
        std::copy(source.begin(), source.end(), reinterpret_cast<std::uint8_t*>(blocks.keys.get()));
        // A key record the program could not have stored would come back as a remap entry or
        // a launch: refused as the image's values are.
        if (const auto bad = FindBadKeyRecords(*blocks.keys); !bad.empty())
            return Error{chosen.string() + " holds " + bad.front().text +
                             "; it is damaged, and nothing was loaded.",
                         ErrorKind::kBadInput};
    }
    // Stamping runs after the checks and covers the copied `current` for image-only files too.
    StampDefaultKeyCodes(*blocks.keys);
    return blocks;
}

Status OpenProfile(const std::filesystem::path& chosen, const std::filesystem::path& folder,
                   const ProfileEntry& selected, AppState& state) {
    if (Status inside = CheckInsideFolder(folder, selected); !inside)
        return inside;
    // `chosen` may be any file, the selected profile's own file or another.
    auto blocks = ReadProfileBlocks(chosen, state.keys);
    if (!blocks)
        return blocks.error();
    // The profile is stored first: if the write fails, state keeps its old blocks.
    if (Status stored = WriteFileAtomically(selected.path,
                                            {BlockBytes(blocks->image), BlockBytes(*blocks->keys)});
        !stored)
        return stored;
    state.image = blocks->image;
    state.keys = *blocks->keys;
    return Status::Ok();
}

Status DeleteProfile(const std::filesystem::path& folder, const ProfileEntry& target) {
    if (Status inside = CheckInsideFolder(folder, target); !inside)
        return inside;
    std::error_code ec;
    // A link is refused rather than followed. A file that is already missing also fails here, as
    // "not a plain file".
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(target.path, ec)))
        return Error{target.path.string() + " is not a plain file; it was left alone.",
                     ErrorKind::kFile};
    // remove returns false with no error when nothing was there, which gives the "it is gone"
    // message.
    if (!std::filesystem::remove(target.path, ec) || ec)
        return Error{"Cannot delete " + target.path.string() + ": " +
                         (ec ? ec.message() : std::string("it is gone")),
                     ErrorKind::kFile};
    return Status::Ok();
}

Result<std::optional<std::filesystem::path>> RenameTarget(const std::filesystem::path& folder,
                                                          const std::vector<ProfileEntry>& list,
                                                          std::size_t index, std::string_view typed,
                                                          const Words& words) {
    // The index may be stale if the list changed after the user chose a profile.
    if (index >= list.size())
        return Error{"The renamed profile is no longer listed."};
    if (Status inside = CheckInsideFolder(folder, list[index]); !inside)
        return inside.error();
    const std::string name = NormaliseTypedName(typed);
    // Listed names are compared before validation, so typing the profile's own name or another
    // listed profile's name gives nullopt, not an error.
    if (std::any_of(list.begin(), list.end(),
                    [&](const ProfileEntry& e) { return e.name == name; }))
        return std::optional<std::filesystem::path>();
    if (Status valid = ValidateProfileName(name, words); !valid)
        return valid.error();
    // This also looks on disk, so a file or folder not in the list, for example a seventh profile,
    // blocks the name.
    if (ProfileNameTaken(folder, list, name))
        return Error{"\"" + name + std::string(kProfileExtension) +
                         "\" is already in the profile folder; nothing was renamed.",
                     ErrorKind::kBadInput};
    return std::optional<std::filesystem::path>(ProfilePath(folder, name));
}

Status MoveProfile(const std::filesystem::path& folder, const ProfileEntry& entry,
                   const std::filesystem::path& target) {
    if (Status inside = CheckInsideFolder(folder, entry); !inside)
        return inside;
    // The target is checked again on its own: folder/"a.bin" passes, while folder/"sub"/"a.bin"
    // fails on its parent and folder/"a.txt" fails on its extension.
    if (target.parent_path() != folder || target.extension() != kProfileExtension ||
        !ValidateProfileName(target.stem().string()))
        return Error{target.string() + " is not a profile of " + folder.string() + ".",
                     ErrorKind::kBadInput};
    return RenameWithoutReplacing(entry.path, target);
}

} // namespace hx
