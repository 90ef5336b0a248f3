#include "config/LocalFiles.h"
#include "config/EncodeAssignment.h"
#include "model/KeyCatalogue.h"
#include "model/KeyLayout.h"
#include "model/RemapEntry.h"
#include "config/MacroCommit.h"
#include "ui/macro/MacroManagerFixture.h"
#include "support/TempDir.h"

#include <algorithm>

namespace hx {
namespace {

using test::Hex;
using test::Lines;

// Keys by keyIndex: Esc and F1..F5.
constexpr std::size_t kEsc = 0, kF1 = 1, kF2 = 2, kF3 = 3, kF4 = 4, kF5 = 5;

// A program state whose keys are bound to macros as the assignment dialog binds them, and a
// manager session over its library.
class MacroNumbersTest : public test::MacroManagerFixture {
protected:
    void SetUp() override {
        state->folders.data = dir.path();
        StampDefaultKeyCodes(state->keys);
        for (const KeyPosition& key : kKeyLayout)
            state->image.SetEnableBit(key.enableBit(), true);
    }
    void Bind(std::size_t key, int macro) {
        AssignmentResult result;
        result.assignType = ASSIGN_MACRO;
        result.chosenMacro = macro;
        ASSERT_TRUE(CommitKeyAssignment(*state, key, result).ok());
    }
    // Names macros, binds keys, and opens the manager on the program's library.
    void Start(std::initializer_list<std::u16string_view> names) {
        for (std::u16string_view name : names) {
            const std::uint8_t key =
                static_cast<std::uint8_t>(0x40 + NamedMacroCount(*library) + 1);
            AddMacro(name, {{false, 1, key}, {true, 1, key}});
        }
        state->macroLibrary = *library;
        FillDeviceMacroSlots(state->macroLibrary, state->image);
    }
    void Delete(int line) {
        manager->SelectMacro(line);
        ui.answers = {MessageAnswer::kOk};
        manager->DeleteMacro();
    }
    std::string Entry(std::size_t key) const { return Hex(ReadRemapEntry(state->image, key)); }
    std::string RecordData(std::size_t key) const {
        return Hex(state->keys[key].span(keyrecord::kChosenCodes).first(4));
    }
    std::string Slot(std::size_t slot) const {
        const auto bytes = state->image.span(image::MacroSlot(slot));
        return Hex(bytes.first(2 + EventListEnd(bytes.subspan(2))));
    }

    test::TempDir dir;
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
};

TEST_F(MacroNumbersTest, KeysFollowTheirMacrosWhenAnEarlierOneIsDeleted) {
    Start({u"A", u"B", u"C", u"D"});
    Bind(kEsc, 0);
    Bind(kF1, 1);
    Bind(kF2, 2);
    Bind(kF3, 3);
    Bind(kF4, 1);
    state->image.SetEnableBit(kKeyLayout[kF4].enableBit(), false); // bound and disabled
    state->keyCustomised[kF4] = 1;
    Bind(kF5, 10);                           // a number the library has no macro for
    ASSERT_EQ(Slot(3), "00 01 01 07 81 07"); // D types the letter D

    manager->StartSession(state->macroLibrary);
    Delete(1);
    manager->NewMacro(); // takes line 3, the slot D leaves
    ASSERT_EQ(MacroLines(), (Lines{"A", "C", "D", "Macro_001"}));
    manager->Ok(*state);

    // Keys bound to a later macro play it under its new number, in record and entry alike.
    EXPECT_EQ(Entry(kEsc), "04 01 00 00");
    EXPECT_EQ(Entry(kF2), "04 01 01 00");
    EXPECT_EQ(RecordData(kF2), "04 01 01 00");
    EXPECT_EQ(Entry(kF3), "04 01 02 00");
    EXPECT_EQ(RecordData(kF3), "04 01 02 00");
    // A key bound to the deleted macro types its own key again (F1's device code 0x3A).
    EXPECT_EQ(Entry(kF1), "00 00 3A 00");
    EXPECT_EQ(state->keys[kF1].at(keyrecord::kAssignType), ASSIGN_KEY);
    EXPECT_EQ(state->keys[kF1].at(keyrecord::kChosenCount), 0);
    EXPECT_EQ(RecordData(kF1), "00 00 00 00");
    EXPECT_EQ(state->keyCustomised[kF1], 0);
    EXPECT_EQ(Entry(kF4), "00 00 3D 00");
    EXPECT_EQ(state->keyCustomised[kF4], 1); // still disabled
    EXPECT_EQ(Entry(kF5), "04 01 0A 00");

    // The next fill writes the macros to their new slots; keymap.bin holds the new bindings.
    ASSERT_TRUE(CommitMacroLibrary(*state).ok());
    EXPECT_EQ(Slot(1), "00 01 01 06 81 06"); // C
    EXPECT_EQ(Slot(2), "00 01 01 07 81 07"); // D
    EXPECT_EQ(Slot(3), "00 01");             // the new, empty macro
    DeviceImage savedImage;
    KeyTable savedKeys;
    const auto keymap = test::ReadAll(dir / kKeymapFileName);
    ASSERT_EQ(keymap.size(), kKeymapFileSize);
    std::copy_n(keymap.begin(), savedImage.bytes.size(), savedImage.bytes.begin());
    EXPECT_EQ(savedImage, state->image);
    EXPECT_EQ(Hex(ReadRemapEntry(savedImage, kF3)), "04 01 02 00");
}

TEST_F(MacroNumbersTest, TheSlotADeletedMacroLeavesIsCleared) {
    Start({u"A", u"B", u"C"});
    Bind(kF2, 2);
    manager->StartSession(state->macroLibrary);
    Delete(0);
    manager->Ok(*state);
    ASSERT_TRUE(CommitMacroLibrary(*state).ok());
    EXPECT_EQ(Slot(0), "00 01 01 05 81 05");
    EXPECT_EQ(Slot(1), "00 01 01 06 81 06");
    EXPECT_TRUE(std::ranges::all_of(state->image.span(image::MacroSlot(2)),
                                    [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(Entry(kF2), "04 01 01 00");
}

TEST_F(MacroNumbersTest, NothingMovesWithoutADeleteOrWithCancel) {
    Start({u"A", u"B"});
    Bind(kF1, 1);
    const DeviceImage image = state->image;
    const KeyTable keys = state->keys;

    // Cancel: the session is dropped, Ok never runs.
    manager->StartSession(state->macroLibrary);
    Delete(0);
    manager->Close();
    EXPECT_EQ(state->image, image);

    manager->StartSession(state->macroLibrary);
    manager->NewMacro();
    manager->RenameMacro(1, u"B2");
    manager->Ok(*state);
    EXPECT_EQ(state->keys, keys);
    EXPECT_EQ(Entry(kF1), "04 01 01 00");
}

TEST_F(MacroNumbersTest, OpeningALibraryWithGapsRenumbersItsKeysToo) {
    Start({u"A"});
    (*library)[3].SetName(u"Late"); // a file with a gap: record 3 is listed as line 1
    state->macroLibrary = *library;
    Bind(kF3, 3);
    manager->StartSession(state->macroLibrary);
    manager->Ok(*state);
    EXPECT_EQ(Entry(kF3), "04 01 01 00");
    EXPECT_EQ(RecordData(kF3), "04 01 01 00");
}

} // namespace
} // namespace hx
