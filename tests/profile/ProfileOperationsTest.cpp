/*
 * Exercises the profile operations on the Configure folder that ProfileFixture prepares: scanning,
 * creating, copying, saving, exporting, opening, deleting, renaming and moving. ScanProfiles lists
 * entries, and most operations take the folder, that list or one entry and the live AppState. The
 * tests check both the returned Status and the bytes left on disk. A recurring rule is that a
 * refused operation leaves the files and the live state as they were. Entries or names that point
 * outside the folder, or at links or folders, are refused.
 */
#include "profile/ProfileOperations.h"

#include "config/EncodeAssignment.h"
#include "config/LocalFiles.h"
#include "model/FunctionCatalogue.h"
#include "model/KeyLayout.h"
#include "model/KeyTableRules.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileTexts.h"
#include "ProfileFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace hx {
namespace {

namespace fs = std::filesystem;
using test::ReadAll;

class ProfileOperationsTest : public test::ProfileFixture {
protected:
    // A failed scan is recorded as a test failure but still returns an empty list, so the calling
    // test can carry on.
    std::vector<ProfileEntry> Scan() {
        auto list = ScanProfiles(folder);
        EXPECT_TRUE(list) << list.error().message;
        return list ? *list : std::vector<ProfileEntry>{};
    }
    static std::vector<std::string> Names(const std::vector<ProfileEntry>& list) {
        std::vector<std::string> names;
        for (const auto& e : list)
            names.push_back(e.name);
        return names;
    }
};

// SetUp only sets the path and never creates the Configure folder, so scanning a folder that does
// not exist yields an empty list instead of an error.
TEST_F(ProfileOperationsTest, MissingFolderListsNothing) {
    EXPECT_TRUE(Scan().empty());
}

// Seven profiles are made but only six are listed, a to f in name order. The text file, the dot
// file, the folder named like a profile and the symlink are all left out.
TEST_F(ProfileOperationsTest, ScanListsTheFirstSixPlainBinFilesInNameOrder) {
    for (const char* name : {"g", "c", "a", "f", "b", "e", "d"})
        PutProfile(name);
    Put("notes.txt", {1});
    Put(".hidden.bin", {1});
    fs::create_directories(folder / "0folder.bin");
    fs::create_symlink(dir / "keymap.bin", folder / "0link.bin");
    EXPECT_EQ(Names(Scan()), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
}

// Only the final ".bin" is dropped from the entry name, so the file "a.bin.bin" lists as "a.bin".
TEST_F(ProfileOperationsTest, ANameWithBinInsideKeepsItsOwnFile) {
    PutProfile("a.bin");
    const auto list = Scan();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "a.bin");
    EXPECT_EQ(list[0].path, folder / "a.bin.bin");
}

// A new profile is 10060 zero bytes, the image-only size that OpenProfile later reports as holding
// no configuration.
TEST_F(ProfileOperationsTest, NewMakesTheFolderAndAnEmptyProfileUnderTheFirstFreeName) {
    auto first = CreateProfile(folder, Scan());
    ASSERT_TRUE(first) << first.error().message;
    EXPECT_EQ(*first, "Конфігурація_1");
    const auto bytes = ReadAll(folder / "Конфігурація_1.bin");
    EXPECT_EQ(bytes.size(), 10060u);
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](auto b) { return b == 0; }));

    // With _1 and _3 listed and a folder sitting at _2.bin, the next name handed out is _4, and
    // the folder is left alone.
    PutProfile("Конфігурація_3");
    // Something unlisted under the next name is never replaced: the name is skipped.
    fs::create_directories(folder / "Конфігурація_2.bin");
    auto next = CreateProfile(folder, Scan());
    ASSERT_TRUE(next) << next.error().message;
    EXPECT_EQ(*next, "Конфігурація_4");
    EXPECT_TRUE(fs::is_directory(folder / "Конфігурація_2.bin"));
}

// Six listed profiles is the limit: both New and Copy fail, and the folder still holds exactly six
// entries.
TEST_F(ProfileOperationsTest, NewAndCopyRefuseASeventhProfile) {
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        PutProfile(name);
    const auto list = Scan();
    auto made = CreateProfile(folder, list);
    ASSERT_FALSE(made);
    EXPECT_EQ(made.error().message, kTooManyProfilesText);
    EXPECT_FALSE(CopyProfile(folder, list, list[0]));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 6);
}

// The list is in name order, so "A" comes first and the Cyrillic copy name last. Because the empty
// file holds the plain copy name, the copy gets " 1" appended, with bytes equal to the source.
TEST_F(ProfileOperationsTest, CopyIsByteForByteUnderTheNextCopyName) {
    const auto full = test::ProfileFixture::Pattern(kProfileFileSize, 4);
    Put("A.bin", full);
    Put("Скопіювати of  A.bin", {});
    Put("N.bin", std::vector<std::uint8_t>(kImageOnlyProfileSize, 0));
    auto list = Scan();
    auto copy = CopyProfile(folder, list, list[0]);
    ASSERT_TRUE(copy) << copy.error().message;
    EXPECT_EQ(*copy, "Скопіювати of  A 1");
    EXPECT_EQ(ReadAll(folder / "Скопіювати of  A 1.bin"), full);

    // A new, image-only profile stays one: no key table is invented for it.
    list = Scan();
    auto newCopy = CopyProfile(folder, list, list[1]);
    ASSERT_TRUE(newCopy) << newCopy.error().message;
    EXPECT_EQ(list[1].name, "N");
    EXPECT_EQ(ReadAll(folder / (*newCopy + ".bin")).size(), kImageOnlyProfileSize);
}

// 5000 bytes is neither profile size, so the copy fails with that size in the message and no new
// entry appears.
TEST_F(ProfileOperationsTest, CopyOfADamagedProfileCreatesNothing) {
    Put("bad.bin", std::vector<std::uint8_t>(5000, 1));
    const auto list = Scan();
    auto copy = CopyProfile(folder, list, list[0]);
    ASSERT_FALSE(copy);
    EXPECT_NE(copy.error().message.find("5000 bytes"), std::string::npos);
    EXPECT_EQ(Scan().size(), 1u);
}

// Save writes the image block followed by the key table, which is the layout LiveBytes builds.
TEST_F(ProfileOperationsTest, SaveWritesBothLiveBlocksAndStaysInsideTheFolder) {
    PutProfile("P");
    const auto list = Scan();
    ASSERT_TRUE(SaveIntoProfile(folder, list[0], *state));
    EXPECT_EQ(ReadAll(list[0].path), LiveBytes());

    // An entry that does not name a file of the folder is refused before anything is written.
    Put("../outside.bin", {9});
    // One forged entry has ".." in its name; the other has a plain name but a path outside the
    // folder. Save and Delete both refuse each, and the outside file keeps its single byte.
    for (const ProfileEntry& forged : {ProfileEntry{"../outside", folder / "../outside.bin"},
                                       ProfileEntry{"P", dir / "outside.bin"}}) {
        EXPECT_FALSE(SaveIntoProfile(folder, forged, *state));
        EXPECT_FALSE(DeleteProfile(folder, forged));
    }
    EXPECT_EQ(ReadAll(dir / "outside.bin"), std::vector<std::uint8_t>{9});
}

// Export overwrites a file only if it already has the full profile size. The 169860-byte file
// keeps its bytes, and a missing file is not created.
TEST_F(ProfileOperationsTest, ExportReplacesOnlyAProfileSizedFile) {
    const auto keymap = dir / "keymap.bin";
    test::WriteAll(keymap, Pattern(kProfileFileSize, 2));
    ASSERT_TRUE(ExportProfile(keymap, *state));
    EXPECT_EQ(ReadAll(keymap), LiveBytes());

    const auto macros = dir / "MacroDefine.bin";
    const auto library = Pattern(169860, 3);
    test::WriteAll(macros, library);
    EXPECT_FALSE(ExportProfile(macros, *state));
    EXPECT_EQ(ReadAll(macros), library);
    EXPECT_FALSE(ExportProfile(dir / "missing.bin", *state));
    EXPECT_FALSE(fs::exists(dir / "missing.bin"));
}

// OpenProfile loads the chosen file into the live state, then saves the whole state into the
// selected entry, which is list[1] because "Chosen" sorts before "Selected".
TEST_F(ProfileOperationsTest, OpenLoadsAFullProfileAndStoresItIntoTheSelectedOne) {
    const auto chosen = Put("Chosen.bin", LoadablePattern(kProfileFileSize, 5));
    PutProfile("Selected", 6);
    const auto list = Scan();
    ASSERT_TRUE(OpenProfile(chosen, folder, list[1], *state));

    const auto file = LoadablePattern(kProfileFileSize, 5);
    EXPECT_TRUE(std::equal(file.begin(), file.begin() + 10060, state->image.bytes.begin()));
    // Key records as stored, except the default code every load writes into byte 0.
    EXPECT_EQ(state->keys[200].bytes[0], file[10060 + 200 * 772]);
    EXPECT_EQ(state->keys[0].bytes[0], kKeyLayout[0].defaultVk);
    EXPECT_EQ(state->keys[0].bytes[1], file[10060 + 1]);
    EXPECT_EQ(ReadAll(list[1].path), LiveBytes());
}

// An image-only file replaces only the image; the key table keeps its records, changed only by the
// default-code stamping every load does. Since chosen and selected are one file here, that file
// ends up holding the full live configuration.
TEST_F(ProfileOperationsTest, OpenOfAnImageOnlyFileKeepsTheKeyTable) {
    const auto imageOnly = LoadablePattern(kImageOnlyProfileSize, 7);
    const auto chosen = Put("Half.bin", imageOnly);
    const KeyTable keysBefore = state->keys;
    const auto list = Scan();
    ASSERT_TRUE(OpenProfile(chosen, folder, list[0], *state));
    EXPECT_TRUE(std::equal(imageOnly.begin(), imageOnly.end(), state->image.bytes.begin()));
    KeyTable stamped = keysBefore;
    StampDefaultKeyCodes(stamped);
    EXPECT_EQ(state->keys, stamped);
    // The selected profile, here the same file, now holds the whole configuration.
    EXPECT_EQ(ReadAll(chosen), LiveBytes());
}

// Each case is refused with its size or "no configuration" in the message, and neither the live
// state nor the selected profile's bytes change. A file that does not exist is refused the same
// way.
TEST_F(ProfileOperationsTest, OpenOfAnEmptyOrDamagedFileChangesNothing) {
    PutProfile("Selected", 8);
    const auto selectedBytes = Pattern(kProfileFileSize, 8);
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* says;
    } cases[] = {
        {"new profile", std::vector<std::uint8_t>(kImageOnlyProfileSize, 0), "no configuration"},
        {"short", Pattern(kImageOnlyProfileSize - 1, 1), "10059 bytes"},
        {"between", Pattern(kImageOnlyProfileSize + 1, 1), "10061 bytes"},
        {"long", Pattern(kProfileFileSize + 1, 1), "206921 bytes"},
        {"macro library", Pattern(169860, 1), "169860 bytes"},
    };
    const auto before = LiveBytes();
    for (const auto& c : cases) {
        const auto chosen = dir / "chosen.bin";
        test::WriteAll(chosen, c.bytes);
        const auto list = Scan();
        const Status opened = OpenProfile(chosen, folder, list[0], *state);
        ASSERT_FALSE(opened) << c.what;
        EXPECT_NE(opened.error().message.find(c.says), std::string::npos)
            << c.what << ": " << opened.error().message;
        EXPECT_EQ(LiveBytes(), before) << c.what;
        EXPECT_EQ(ReadAll(list[0].path), selectedBytes) << c.what;
    }
    const auto list = Scan();
    EXPECT_FALSE(OpenProfile(dir / "gone.bin", folder, list[0], *state));
    EXPECT_EQ(LiveBytes(), before);
}

// After B's file is replaced by a link, the listed entry no longer names a plain file, so Delete
// refuses and leaves both the link and its target intact.
TEST_F(ProfileOperationsTest, DeleteRemovesOnlyThePlainFile) {
    PutProfile("A");
    PutProfile("B");
    auto list = Scan();
    ASSERT_TRUE(DeleteProfile(folder, list[0]));
    EXPECT_EQ(Names(Scan()), std::vector<std::string>{"B"});

    // A link that appeared under a listed name after the scan is not followed or removed.
    fs::remove(list[1].path);
    test::WriteAll(dir / "target.bin", {1, 2});
    fs::create_symlink(dir / "target.bin", list[1].path);
    EXPECT_FALSE(DeleteProfile(folder, list[1]));
    EXPECT_TRUE(fs::is_symlink(list[1].path));
    EXPECT_EQ(ReadAll(dir / "target.bin"), (std::vector<std::uint8_t>{1, 2}));
}

// RenameTarget returns an error, an empty optional when there is nothing to move, or the path to
// move to. The entry's own name, or another listed profile's name, gives the empty result. "a"
// differs from "A" in case, so it is a new target.
TEST_F(ProfileOperationsTest, RenameTargetsOnlyFreeValidNamesInTheFolder) {
    PutProfile("A");
    PutProfile("B");
    fs::create_directories(folder / "Dir.bin");
    const auto list = Scan();
    const struct {
        const char* typed;
        bool ok;
        const char* target; // empty: nothing to do
    } cases[] = {
        {"A", true, ""},            // unchanged
        {"  A.bin ", true, ""},     // unchanged once the blanks and extension go
        {"B", true, ""},            // another profile's name: only a refresh
        {"Game", true, "Game.bin"}, // a free name
        {"Game.bin", true, "Game.bin"},
        {"a", true, "a.bin"}, // names differ in case as their files do
        {"Dir", false, ""},   // a folder of that name is never replaced
        {"../A", false, ""},
        {"sub/x", false, ""},
        {"", false, ""},
        {".bin", false, ""},
    };
    for (const auto& c : cases) {
        auto target = RenameTarget(folder, list, 0, c.typed);
        ASSERT_EQ(target.ok(), c.ok) << c.typed;
        if (!target)
            continue;
        const std::optional<fs::path> expected =
            *c.target ? std::optional<fs::path>(folder / c.target) : std::nullopt;
        EXPECT_EQ(*target, expected) << c.typed;
    }
    // Index 2 is past the two listed entries, so the call is refused.
    EXPECT_FALSE(RenameTarget(folder, list, 2, "Z"));
}

// MoveProfile will not overwrite an existing file or move outside the folder. On success A's bytes
// arrive unchanged under C and A is gone.
TEST_F(ProfileOperationsTest, MoveKeepsTheContentsAndNeverReplaces) {
    PutProfile("A", 3);
    PutProfile("B", 4);
    const auto list = Scan();
    // B appeared under the target name after the check: the move fails, both files stay.
    EXPECT_FALSE(MoveProfile(folder, list[0], folder / "B.bin"));
    EXPECT_EQ(ReadAll(folder / "A.bin"), Pattern(kProfileFileSize, 3));
    EXPECT_EQ(ReadAll(folder / "B.bin"), Pattern(kProfileFileSize, 4));
    EXPECT_FALSE(MoveProfile(folder, list[0], dir / "C.bin"));

    ASSERT_TRUE(MoveProfile(folder, list[0], folder / "C.bin"));
    EXPECT_FALSE(fs::exists(folder / "A.bin"));
    EXPECT_EQ(ReadAll(folder / "C.bin"), Pattern(kProfileFileSize, 3));
}

// Whatever the key dialog can leave, twice over on every key (so that each kind also lands on
// what another left in the record), is saved into a profile that loads again as it was.
TEST_F(ProfileOperationsTest, EveryProfileTheProgramWritesLoadsAgain) {
    // The state starts out loadable, with image fields in range and default codes stamped, so any
    // bad record found later can only come from the commits.
    ReplaceBadFields(state->image);
    StampDefaultKeyCodes(state->keys);
    const auto keys = [](AssignmentResult& r, std::initializer_list<std::uint8_t> vks) {
        std::copy(vks.begin(), vks.end(), r.chosenKeys.begin());
        r.chosenLength = static_cast<std::uint32_t>(vks.size());
    };
    // Each lambda fills in one kind of dialog result for key k: plain keys, the key's own default,
    // combos, a macro slot, a catalogue function, an unknown function, paths for the four types
    // from ASSIGN_PLAY_SOUND, the default, a reset length, and none.
    const std::vector<std::function<void(AssignmentResult&, std::size_t)>> results = {
        [&](AssignmentResult& r, std::size_t) { keys(r, {0x41}); },
        [&](AssignmentResult& r, std::size_t k) { keys(r, {kKeyLayout[k].defaultVk}); },
        [&](AssignmentResult& r, std::size_t) {
            r.assignType = ASSIGN_COMBO;
            keys(r, {0xA2, 0xA4, 0x2E});
        },
        [&](AssignmentResult& r, std::size_t) {
            r.assignType = ASSIGN_COMBO;
            keys(r, {0x41});
        },
        [](AssignmentResult& r, std::size_t k) {
            r.assignType = ASSIGN_MACRO;
            r.chosenMacro = static_cast<std::int32_t>(k % image::kMacroSlotCount);
        },
        [](AssignmentResult& r, std::size_t k) {
            r.assignType = ASSIGN_FUNCTION;
            r.chosenFunction = kFunctionCatalogue[k % kFunctionCatalogue.size()].name;
        },
        [](AssignmentResult& r, std::size_t) {
            r.assignType = ASSIGN_FUNCTION;
            r.chosenFunction = u"no such function";
        },
        [](AssignmentResult& r, std::size_t k) {
            r.assignType = static_cast<std::uint8_t>(ASSIGN_PLAY_SOUND + k % 4);
            r.chosenPath = k % 2 ? u"/usr/bin/xterm" : std::u16string(255, u'\x0444');
        },
        [](AssignmentResult& r, std::size_t) { r.assignType = ASSIGN_DEFAULT; },
        [](AssignmentResult& r, std::size_t) { r.chosenLength = assignment::kResetLength; },
        [](AssignmentResult& r, std::size_t) { r.assignType = ASSIGN_NONE; },
    };
    // Adding round to k shifts which result each key gets, so in the second round every key
    // receives a different kind on top of what the first round left in its record.
    for (std::size_t round = 0; round < 2; ++round)
        for (std::size_t k = 0; k < kKeyCount; ++k) {
            AssignmentResult result;
            result.assignType = ASSIGN_KEY;
            results[(k + round) % results.size()](result, k);
            CommitKeyAssignment(*state, k, result).ok();
        }
    // After all the commits, no record may be one that a load would refuse; on failure the message
    // lists the records found bad.
    ASSERT_TRUE(FindBadKeyRecords(state->keys).empty())
        << DescribeBadKeyRecords(FindBadKeyRecords(state->keys));

    const auto target = PutProfile("Written");
    const auto list = Scan();
    ASSERT_TRUE(SaveIntoProfile(folder, list[0], *state));
    // The saved file is read back independently of the live state, and both blocks must match it
    // exactly.
    const auto loaded = ReadProfileBlocks(target, *std::make_unique<KeyTable>());
    ASSERT_TRUE(loaded) << loaded.error().message;
    EXPECT_EQ(loaded->image, state->image);
    EXPECT_EQ(*loaded->keys, state->keys);
}

// A key record the program could not have stored refuses the whole profile, naming the key and
// what is wrong, before anything changes.
TEST_F(ProfileOperationsTest, OpenOfAProfileWithABadKeyRecordChangesNothing) {
    auto bytes = LoadablePattern(kProfileFileSize, 5);
    // Assignment type 9 is written into kEscKey's record, and the expected message places it at
    // record 0, so the Esc key is record 0.
    bytes[image::kSize + keyrecord::kSize * kEscKey + keyrecord::kAssignType.offset] = 9;
    const auto chosen = Put("Bad key.bin", bytes);
    PutProfile("Selected", 6);
    const auto list = Scan();
    const auto before = LiveBytes();
    const auto selected = ReadAll(list[1].path);
    const Status opened = OpenProfile(chosen, folder, list[1], *state);
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.error().message.find("(record 0): assignment type 9 is unknown"),
              std::string::npos)
        << opened.error().message;
    EXPECT_EQ(LiveBytes(), before);
    EXPECT_EQ(ReadAll(list[1].path), selected);
}

} // namespace
} // namespace hx
