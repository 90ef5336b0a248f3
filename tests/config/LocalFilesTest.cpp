#include "config/LocalFiles.h"
#include "model/KeyLayout.h"
#include "model/AssignmentResult.h"
#include "model/KeyTableRules.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <algorithm>
#include <optional>

namespace hx {
namespace {

using test::ReadAll;
using test::TempDir;
using test::WriteAll;

class LocalFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = std::make_unique<AppState>();
        state->folders = {dir.path(), dir.path()};
    }
    // A pattern whose key records are all ones the program could have stored.
    std::vector<std::uint8_t> KeymapBytes(std::size_t size) {
        std::vector<std::uint8_t> bytes(std::max<std::size_t>(size, kKeymapFileSize));
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
        auto keys = std::make_unique<KeyTable>();
        std::copy_n(bytes.begin() + image::kSize, kKeyTableSize,
                    reinterpret_cast<std::uint8_t*>(keys.get()));
        ClearBadKeyRecords(*keys);
        const auto* mended = reinterpret_cast<const std::uint8_t*>(keys.get());
        std::copy(mended, mended + kKeyTableSize, bytes.begin() + image::kSize);
        bytes.resize(size);
        return bytes;
    }

    TempDir dir;
    std::unique_ptr<AppState> state;
};

TEST_F(LocalFilesTest, FirstStartCreatesBothFilesWithExactContents) {
    state->image.at(image::kReportRate) = 2;
    state->keys[5].at(keyrecord::kAssignType) = 9; // cleared before the file is created

    auto keymap = LoadKeymap(*state);
    ASSERT_TRUE(keymap) << keymap.error().message;
    EXPECT_TRUE(keymap->created);
    auto macros = LoadOrCreateMacroLibrary(*state);
    ASSERT_TRUE(macros) << macros.error().message;
    EXPECT_TRUE(macros->created);

    const auto file = ReadAll(dir / "keymap.bin");
    ASSERT_EQ(file.size(), 206920u);
    EXPECT_EQ(file[11], 2);
    EXPECT_TRUE(std::equal(file.begin(), file.begin() + 10060, state->image.bytes.begin()));
    EXPECT_TRUE(std::all_of(file.begin() + 10060, file.end(), [](auto b) { return b == 0; }));
    // The file keeps a zero key table; memory is stamped with each key's own code, as after
    // a load, so Reset and shortcuts work before the next start.
    KeyTable stamped{};
    for (std::size_t k = 0; k < kKeyCount; ++k)
        stamped[k].at(keyrecord::kDefaultVk) = kKeyLayout[k].defaultVk;
    EXPECT_EQ(state->keys, stamped);

    const auto macroFile = ReadAll(dir / "MacroDefine.bin");
    ASSERT_EQ(macroFile.size(), 169860u);
    EXPECT_TRUE(std::all_of(macroFile.begin(), macroFile.end(), [](auto b) { return b == 0; }));
}

TEST_F(LocalFilesTest, LoadFillsBothBlocksAndStampsDefaultCodes) {
    WriteAll(dir / "keymap.bin", KeymapBytes(206920));
    auto outcome = LoadKeymap(*state);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->created);
    // The pattern holds values no keyboard takes: named, and loaded as the file has them.
    ASSERT_TRUE(outcome->notice);
    EXPECT_NE(outcome->notice->find("keymap.bin holds report rate 80 out of range 0..3"),
              std::string::npos)
        << *outcome->notice;
    const auto bytes = KeymapBytes(206920);
    EXPECT_TRUE(std::equal(state->image.bytes.begin(), state->image.bytes.end(), bytes.begin()));
    for (std::size_t k = 0; k < kKeyRecordCount; ++k) {
        const std::size_t at = 10060 + k * 772;
        const std::uint8_t expected = k < kKeyCount ? kKeyLayout[k].defaultVk : bytes[at];
        EXPECT_EQ(state->keys[k].at(keyrecord::kDefaultVk), expected) << "record " << k;
        EXPECT_EQ(state->keys[k].at(keyrecord::kAssignType), bytes[at + 1]);
    }
}

TEST_F(LocalFilesTest, KeepImageReloadRestoresOnlyTheKeyTable) {
    WriteAll(dir / "keymap.bin", KeymapBytes(206920));
    ASSERT_TRUE(LoadKeymap(*state));
    const KeyTable saved = state->keys;
    state->image.at(image::kLightingSettings, image::kLightingSpeed) = 99;
    state->keys[7].at(keyrecord::kChosenCodes, 0) ^= 0xFF;

    ASSERT_TRUE(LoadKeymap(*state, /*keepImage=*/true));
    EXPECT_EQ(state->image.at(image::kLightingSettings, image::kLightingSpeed), 99);
    EXPECT_EQ(state->keys, saved);
}

TEST_F(LocalFilesTest, SaveFromSnapshotsLeavesUnappliedEditsOut) {
    state->image.at(image::kGameMode) = 1;
    state->TakeSnapshot();
    state->TakeKeySnapshot();
    state->image.at(image::kGameMode) = 0;
    state->keys[1].at(keyrecord::kAssignType) = 5;

    ASSERT_TRUE(SaveKeymapFromSnapshots(*state));
    auto file = ReadAll(dir / "keymap.bin");
    ASSERT_EQ(file.size(), 206920u);
    EXPECT_EQ(file[image::kGameMode.offset], 1);
    EXPECT_EQ(file[10060 + 772 + keyrecord::kAssignType.offset], 0);

    ASSERT_TRUE(SaveKeymapFromLive(*state));
    file = ReadAll(dir / "keymap.bin");
    EXPECT_EQ(file[image::kGameMode.offset], 0);
    EXPECT_EQ(file[10060 + 772 + keyrecord::kAssignType.offset], 5);
}

TEST_F(LocalFilesTest, WrongSizedFilesLoadAsFarAsTheyGoAndAreKept) {
    struct Case {
        const char* name;
        std::size_t size;
    };
    for (const Case c : {Case{"short inside the image", 5000}, Case{"short inside the keys", 50000},
                         Case{"long", 206920 + 17}}) {
        SCOPED_TRACE(c.name);
        state = std::make_unique<AppState>();
        state->folders = {dir.path(), dir.path()};
        state->image.bytes.fill(0xEE);
        state->keys[150].at(keyrecord::kLaunchPath, 0) = 0xEE;
        const auto bytes = KeymapBytes(c.size);
        WriteAll(dir / "keymap.bin", bytes);

        auto outcome = LoadKeymap(*state);
        ASSERT_TRUE(outcome);
        ASSERT_TRUE(outcome->notice);
        EXPECT_NE(outcome->notice->find("keymap.bin.bad"), std::string::npos) << *outcome->notice;
        EXPECT_EQ(ReadAll(dir / "keymap.bin.bad"), bytes);

        const std::size_t imageBytes = std::min<std::size_t>(c.size, 10060);
        EXPECT_EQ(state->image.bytes[imageBytes - 1], bytes[imageBytes - 1]);
        if (c.size < 10060) {
            EXPECT_EQ(state->image.bytes[c.size], 0xEE); // the rest keeps what it held
        }
        EXPECT_EQ(state->keys[150].at(keyrecord::kLaunchPath, 0),
                  c.size > 206920 ? bytes[10060 + 150 * 772 + 260] : 0xEE);

        // Set aside once: the file now holds what was loaded, so the next start neither warns
        // of it again nor copies over the damage kept.
        const auto repaired = ReadAll(dir / "keymap.bin");
        ASSERT_EQ(repaired.size(), kKeymapFileSize);
        EXPECT_TRUE(
            std::equal(state->image.bytes.begin(), state->image.bytes.end(), repaired.begin()));
        auto again = LoadKeymap(*state);
        ASSERT_TRUE(again);
        EXPECT_TRUE(!again->notice || again->notice->find(".bad") == std::string::npos)
            << *again->notice;
        EXPECT_EQ(ReadAll(dir / "keymap.bin.bad"), bytes);
    }
}

// A key record the program could not have stored is given the key's own function, said with the
// key named, the file as it was kept, and the file mended so that the dialog's reloads are quiet.
TEST_F(LocalFilesTest, AKeyRecordThatCannotBeRightIsClearedAndTheOriginalKept) {
    auto bytes = KeymapBytes(kKeymapFileSize);
    const std::size_t record = image::kSize + 5 * keyrecord::kSize;
    bytes[record + keyrecord::kAssignType.offset] = ASSIGN_RUN_PROGRAM;
    std::fill_n(bytes.begin() + record + keyrecord::kLaunchPath.offset, keyrecord::kLaunchPath.size,
                std::uint8_t{0x41});
    WriteAll(dir / "keymap.bin", bytes);

    auto outcome = LoadKeymap(*state);
    ASSERT_TRUE(outcome);
    ASSERT_TRUE(outcome->notice);
    EXPECT_NE(outcome->notice->find("(record 5): launch path has no end"), std::string::npos)
        << *outcome->notice;
    EXPECT_EQ(ReadAll(dir / "keymap.bin.bad"), bytes);
    EXPECT_EQ(state->keys[5].at(keyrecord::kAssignType), ASSIGN_KEY);
    EXPECT_EQ(state->keys[5].at(keyrecord::kLaunchPath, 0), 0);
    EXPECT_EQ(state->keys[6].at(keyrecord::kAssignType), bytes[record + keyrecord::kSize + 1]);
    const auto mended = ReadAll(dir / "keymap.bin");
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + image::kSize, mended.begin()))
        << "the image part is what the keyboard was known to hold";

    const KeyTable loaded = state->keys;
    auto again = LoadKeymap(*state, /*keepImage=*/true);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->notice) << *again->notice;
    EXPECT_EQ(state->keys, loaded);

    // Damaged while the window runs with unsent edits: the mended file keeps the file's image,
    // never the edits.
    WriteAll(dir / "keymap.bin", bytes);
    state->image.at(image::kReportRate) ^= 0xFF;
    ASSERT_TRUE(LoadKeymap(*state, /*keepImage=*/true));
    const auto remended = ReadAll(dir / "keymap.bin");
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + image::kSize, remended.begin()));
}

// A macro's repeat count its keyboard slot cannot carry becomes the largest it can, said, and
// the file as it was is kept; a count in range, or one in a record beyond the 32 slots, stays.
TEST_F(LocalFilesTest, AMacroRepeatCountOutOfRangeIsClampedAndTheOriginalKept) {
    auto library = std::make_unique<MacroLibrary>();
    (*library)[3].SetName(u"Combo");
    (*library)[3].SetRepeatCount(4000);
    (*library)[4].SetRepeatCount(999);
    (*library)[40].SetRepeatCount(5000);
    const std::vector<std::uint8_t> bytes(library->bytes().begin(), library->bytes().end());
    WriteAll(dir / "MacroDefine.bin", bytes);

    auto outcome = LoadOrCreateMacroLibrary(*state);
    ASSERT_TRUE(outcome);
    ASSERT_TRUE(outcome->notice);
    EXPECT_NE(outcome->notice->find("macro 3 repeat count 4000 out of range 0..999"),
              std::string::npos)
        << *outcome->notice;
    EXPECT_EQ(state->macroLibrary[3].RepeatCount(), 999);
    EXPECT_EQ(state->macroLibrary[4].RepeatCount(), 999);
    EXPECT_EQ(state->macroLibrary[40].RepeatCount(), 5000);
    EXPECT_EQ(ReadAll(dir / "MacroDefine.bin.bad"), bytes);
}

// A damaged MacroDefine.bin is set aside once and replaced by what was loaded from it: the next
// start is quiet, and the copy keeps the damage as it was.
TEST_F(LocalFilesTest, ADamagedMacroFileIsRepairedOnce) {
    auto library = std::make_unique<MacroLibrary>();
    (*library)[2].SetName(u"Combo");
    (*library)[2].SetRepeatCount(4000);
    const std::vector<std::uint8_t> full(library->bytes().begin(), library->bytes().end());
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"repeat count out of range", full},
        {"short", {full.begin(), full.begin() + 1000}},
        {"long",
         [&] {
             auto longer = full;
             longer.resize(full.size() + 9, 0x5A);
             return longer;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state = std::make_unique<AppState>();
        state->folders = {dir.path(), dir.path()};
        WriteAll(dir / "MacroDefine.bin", c.bytes);

        auto first = LoadOrCreateMacroLibrary(*state);
        ASSERT_TRUE(first);
        ASSERT_TRUE(first->notice);
        EXPECT_NE(first->notice->find("MacroDefine.bin.bad"), std::string::npos) << *first->notice;
        EXPECT_EQ(ReadAll(dir / "MacroDefine.bin.bad"), c.bytes);
        const auto repaired = ReadAll(dir / "MacroDefine.bin");
        EXPECT_TRUE(std::ranges::equal(repaired, state->macroLibrary.bytes()));

        auto again = LoadOrCreateMacroLibrary(*state);
        ASSERT_TRUE(again);
        EXPECT_FALSE(again->notice) << *again->notice;
        EXPECT_EQ(ReadAll(dir / "MacroDefine.bin.bad"), c.bytes);
    }
}

TEST_F(LocalFilesTest, UnwritableFolderFailsWithoutTouchingMemory) {
    // A folder below a plain file cannot exist, even for root.
    WriteAll(dir / "plain", {1});
    state->folders.data = dir / "plain" / "data";
    state->keys[2].at(keyrecord::kAssignType) = 6;

    auto loaded = LoadKeymap(*state);
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.error().message.find("keymap.bin"), std::string::npos);
    EXPECT_EQ(state->keys[2].at(keyrecord::kAssignType), 6);
    EXPECT_FALSE(SaveKeymapFromLive(*state));
    EXPECT_FALSE(LoadOrCreateMacroLibrary(*state));
}

TEST_F(LocalFilesTest, UnreadableKeymapIsNeverReplaced) {
    std::filesystem::create_directory(dir / "keymap.bin");
    EXPECT_FALSE(LoadKeymap(*state));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "keymap.bin"));
}

TEST_F(LocalFilesTest, FailedSaveLeavesNoTemporaryFile) {
    // Make the rename fail: the target is a non-empty folder.
    std::filesystem::create_directories(dir / "keymap.bin" / "x");
    EXPECT_FALSE(SaveKeymapFromLive(*state));
    // Only the file and the mark that it could not be written, which says why it is there.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_TRUE(entry.path().filename() == "keymap.bin" ||
                    entry.path().filename() == kKeymapUnsavedMarker)
            << entry.path() << ": temporary file left behind";
    EXPECT_TRUE(KeymapMayBeStale(dir.path()));
    const auto marker = ReadAll(dir / kKeymapUnsavedMarker);
    EXPECT_NE(std::string(marker.begin(), marker.end()).find("keymap.bin could not be written"),
              std::string::npos);

    std::filesystem::remove_all(dir / "keymap.bin");
    ASSERT_TRUE(SaveKeymapFromLive(*state));
    EXPECT_FALSE(KeymapMayBeStale(dir.path()));
}

// On a full disk the marker is written whole where its line still fits, else not at all; an
// empty marker would say nothing of why it is there.
TEST_F(LocalFilesTest, OnAFullDiskTheMarkerIsWholeOrAbsent) {
    for (const rlim_t room : {rlim_t{0}, rlim_t{4096}}) {
        SCOPED_TRACE(room);
        std::filesystem::remove(dir / kKeymapUnsavedMarker);
        Status saved = Status::Ok();
        {
            test::FileSizeLimit full(room);
            saved = SaveKeymapFromLive(*state);
        }
        EXPECT_FALSE(saved);
        EXPECT_FALSE(std::filesystem::exists(dir / "keymap.bin"));
        const auto marker = ReadAll(dir / kKeymapUnsavedMarker);
        EXPECT_EQ(KeymapMayBeStale(dir.path()), room > 0);
        EXPECT_EQ(marker.empty(), room == 0);
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            EXPECT_EQ(entry.path().filename(), kKeymapUnsavedMarker) << "left behind";
    }
}

TEST(VersionFile, DigitsAtFiveAndSeven) {
    struct Case {
        const char* name;
        std::optional<std::string> contents;
        ExpectedVersion expected;
    };
    const Case cases[] = {
        {"missing", std::nullopt, {0, 0}},
        {"2.5 whatever the rest", "xxxxx2y5zzzz", {2, 5}},
        {"1.0", "VER: 1.0    ", {1, 0}},
        {"major not a digit", "xxxxxAy5zzzz", {0, 0}},
        {"minor not a digit", "xxxxx2y zzzz", {0, 0}},
        {"too short", "xxxxx2", {0, 0}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        if (c.contents)
            WriteAll(dir / "VER.bin", {c.contents->begin(), c.contents->end()});
        EXPECT_EQ(ReadVersionFile(dir.path()), c.expected) << c.name;
    }
}

} // namespace
} // namespace hx
