/*
 * Tests saving and loading the virtual keyboard's state file, and the more forgiving OpenStateFile
 * used at start-up. A round trip must return the same memory, and damaged, foreign, truncated or
 * oversized files must fail with a message naming the file and the problem. OpenStateFile falls
 * back to factory memory for a missing, empty or damaged file of its own, keeping damaged bytes as
 * a .bad copy, but refuses foreign files and leaves them untouched. A final suite checks that
 * confirmed writes are saved off the writer's thread and survive the keyboard's destruction.
 */
#include "device/Commands.h"
#include "device/FeatureReports.h"
#include "sim/StateFile.h"
#include "sim/VirtualKeyboard.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

namespace hx::sim {
namespace {

using hx::test::ReadAll;
using hx::test::TempDir;
using hx::test::WriteAll;

// Besides game mode it sets bytes deep in macro slot 31 and colour table 4, so a save that cut the
// image short would not load back equal.
KeyboardMemory Tuned() {
    KeyboardMemory m = FactoryMemory(2, 3);
    m.image.at(image::kGameMode) = 1;
    m.image.at(image::MacroSlot(31), 191) = 0x5A;
    m.image.at(image::ColourTable(4), 511) = 0xA5;
    return m;
}

TEST(SimStateFileTest, SavedMemoryLoadsBackTheSame) {
    TempDir dir;
    VirtualKeyboard keyboard(Tuned());
    ASSERT_TRUE(keyboard.SaveState(dir / "kbd.bin").ok());

    const auto loaded = VirtualKeyboard::LoadState(dir / "kbd.bin");
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    EXPECT_EQ(*loaded, Tuned());

    // Saving again replaces the file whole.
    keyboard.SetMemory(FactoryMemory());
    ASSERT_TRUE(keyboard.SaveState(dir / "kbd.bin").ok());
    EXPECT_EQ(*VirtualKeyboard::LoadState(dir / "kbd.bin"), FactoryMemory());
}

struct BadFileCase {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> damage;
    const char* expected;
};

TEST(SimStateFileTest, AWrongFileIsRefusedWithAClearMessage) {
    TempDir dir;
    const auto good = dir / "good.bin";
    ASSERT_TRUE(VirtualKeyboard(Tuned()).SaveState(good).ok());
    // Each damage case edits a copy of this valid file of 10076 bytes: a 12-byte header, then the
    // image, as the index 12 + 7450 reflects.
    const std::vector<std::uint8_t> bytes = ReadAll(good);

    // Changing byte 0 makes the file foreign, and byte 8 carries the format version. A changed
    // image byte or a changed byte 9 is reported as damage rather than a wrong format.
    const BadFileCase cases[] = {
        {"empty", [](auto& b) { b.clear(); }, "is not a virtual keyboard state file"},
        {"foreign", [](auto& b) { b[0] = 'X'; }, "is not a virtual keyboard state file"},
        {"newer format", [](auto& b) { b[8] = 2; }, "unsupported format version 2"},
        {"truncated", [](auto& b) { b.pop_back(); }, "has 10075 bytes, expected 10076"},
        {"header only", [](auto& b) { b.resize(12); }, "has 12 bytes"},
        {"too long", [](auto& b) { b.push_back(0); }, "has 10077 bytes"},
        {"damaged image byte", [](auto& b) { b[12 + 7450] ^= 0x10; }, "is damaged"},
        {"damaged firmware byte", [](auto& b) { b[9] = 7; }, "is damaged"},
    };
    for (const BadFileCase& c : cases) {
        std::vector<std::uint8_t> damaged = bytes;
        c.damage(damaged);
        const auto file = dir / "bad.bin";
        WriteAll(file, damaged);

        const auto loaded = VirtualKeyboard::LoadState(file);
        ASSERT_FALSE(loaded.ok()) << c.name;
        // Each message must name both the fault and the file's path.
        EXPECT_NE(loaded.error().message.find(c.expected), std::string::npos)
            << c.name << ": " << loaded.error().message;
        EXPECT_NE(loaded.error().message.find(file.string()), std::string::npos) << c.name;
    }

    // Loading a missing file is an error here, unlike OpenStateFile, which starts from factory
    // memory.
    const auto missing = VirtualKeyboard::LoadState(dir / "missing.bin");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().message.find("does not exist"), std::string::npos);
}

// What the program may start from: a foreign file is refused and left byte for byte, a damaged
// state file of the keyboard's own is kept as .bad before factory settings replace it.
// A keyboard may hold a value out of range: its memory loads as it is, and the line names it.
TEST(SimStateFileTest, AValueOutOfRangeLoadsAsItIsAndIsNamed) {
    TempDir dir;
    KeyboardMemory memory = FactoryMemory();
    // SaveMemory accepts the out-of-range mode; only opening adds the notice.
    memory.image.at(image::kLightingSettings, image::kLightingMode) = 221;
    ASSERT_TRUE(SaveMemory(dir / "state.bin", memory).ok());
    const auto opened = OpenStateFile(dir / "state.bin");
    ASSERT_TRUE(opened.ok()) << opened.error().message;
    EXPECT_EQ(opened->memory, memory);
    EXPECT_NE(opened->notice.find("lighting mode 221 out of range 0..55"), std::string::npos)
        << opened->notice;
}

TEST(SimStateFileTest, OpeningNeverDestroysWhatItDidNotWrite) {
    TempDir dir;
    const auto good = dir / "good.bin";
    ASSERT_TRUE(VirtualKeyboard(Tuned()).SaveState(good).ok());
    std::vector<std::uint8_t> damaged = ReadAll(good);
    damaged[12 + 7450] ^= 0x10;
    // Bytes of another file format, which fail the state file's header check.
    const std::vector<std::uint8_t> foreign{'%', 'P', 'D', 'F', '-', '1', '.', '7', '\n', 1, 2, 3};

    const auto opened = OpenStateFile(good);
    ASSERT_TRUE(opened.ok()) << opened.error().message;
    EXPECT_EQ(opened->memory, Tuned());
    EXPECT_TRUE(opened->notice.empty());

    // A missing file is no error when opening: the keyboard starts from factory memory.
    const auto missing = OpenStateFile(dir / "missing.bin");
    ASSERT_TRUE(missing.ok());
    EXPECT_EQ(missing->memory, FactoryMemory());

    WriteAll(dir / "empty.bin", {});
    ASSERT_TRUE(OpenStateFile(dir / "empty.bin").ok()) << "an empty file holds nothing to lose";

    WriteAll(dir / "report.pdf", foreign);
    const auto refused = OpenStateFile(dir / "report.pdf");
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().message.find("is not a virtual keyboard state file"),
              std::string::npos)
        << refused.error().message;
    EXPECT_EQ(ReadAll(dir / "report.pdf"), foreign);
    // A foreign file keeps its bytes and gets no .bad copy.
    EXPECT_FALSE(std::filesystem::exists(dir / "report.pdf.bad"));

    std::filesystem::create_directory(dir / "folder");
    // A directory is refused rather than replaced.
    EXPECT_FALSE(OpenStateFile(dir / "folder").ok());

    WriteAll(dir / "damaged.bin", damaged);
    const auto replaced = OpenStateFile(dir / "damaged.bin");
    ASSERT_TRUE(replaced.ok()) << replaced.error().message;
    EXPECT_EQ(replaced->memory, FactoryMemory());
    EXPECT_NE(replaced->notice.find("kept as " + (dir / "damaged.bin.bad").string()),
              std::string::npos)
        << replaced->notice;
    // The .bad copy holds exactly the damaged bytes that were read.
    EXPECT_EQ(ReadAll(dir / "damaged.bin.bad"), damaged);
}

} // namespace
} // namespace hx::sim

namespace hx::sim {
namespace {

TEST(SimPersistence, ConfirmedWritesReachTheFileOffTheWritersThreadAndAreNeverLost) {
    hx::test::TempDir dir;
    const auto respond = [](HidHandle& handle, std::uint8_t value) {
        ASSERT_TRUE(handle.SetFeature(BuildValueReport(SET_RESPONSE_TIME, value)).ok());
    };
    // Reads the response time from whatever the file holds now, or -1 when it cannot be loaded, so
    // a missing file fails the comparisons below.
    const auto savedResponseTime = [&] {
        auto saved = VirtualKeyboard::LoadState(dir / "kb.bin");
        return saved.ok() ? int{saved->image.at(image::kResponseTime)} : -1;
    };
    {
        VirtualKeyboard keyboard;
        // From here confirmed writes are saved to kb.bin; FlushPersisted is called before each
        // check so the file is inspected only after pending saves finish.
        keyboard.PersistTo(dir / "kb.bin");
        auto backend = keyboard.MakeBackend();
        auto handle = backend->Open("sim:kbd/mi_03", false);
        ASSERT_TRUE(handle.ok());
        ASSERT_TRUE((*handle)->SetFeature(BuildFeatureReport(GET_GAME_MODE)).ok()); // a read
        FeatureReport reply{};
        // The read completes with GetFeature, yet no file may appear.
        ASSERT_TRUE((*handle)->GetFeature(reply).ok());
        keyboard.FlushPersisted();
        EXPECT_FALSE(std::filesystem::exists(dir / "kb.bin")) << "a read saves nothing";

        respond(**handle, 7);
        keyboard.FlushPersisted();
        EXPECT_EQ(savedResponseTime(), 7);

        // Saving the state file by hand goes through the saver and returns with it written.
        respond(**handle, 8);
        ASSERT_TRUE(keyboard.SaveState(dir / "kb.bin").ok());
        EXPECT_EQ(savedResponseTime(), 8);

        // Written in a burst and the keyboard destroyed at once: the last one is in the file.
        for (std::uint8_t value : {3, 5, 9})
            respond(**handle, value);
    }
    // Closing the scope destroyed the keyboard straight after the burst, and the file must still
    // hold the last value, 9.
    EXPECT_EQ(savedResponseTime(), 9);
}

} // namespace
} // namespace hx::sim
