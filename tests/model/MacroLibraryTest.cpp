/*
 * Checks the macro library, a fixed array of 190 records of 894 bytes that is also the
 * MacroDefine.bin file, and how its macros reach the keyboard image. A record holds a UTF-16 name,
 * a little-endian repeat count, a flag byte and two 190-byte event lists. MakeMacroSlot packs the
 * repeat count, big-endian, with the device list into a 192-byte slot. FillDeviceMacroSlots writes
 * slots in record order up to the first unnamed record or 32 slots, and the name list follows the
 * same rule.
 */
#include "config/LocalFiles.h"
#include "model/EventList.h"
#include "model/MacroLibrary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace hx {
namespace {

// Record fields by hand, so a test fails when a named offset moves.
static_assert(macrorecord::kName.offset == 0 && macrorecord::kName.size == 510);
static_assert(macrorecord::kRepeatCount.offset == 510 && macrorecord::kRepeatCount.size == 2);
static_assert(macrorecord::kFlags.offset == 512);
static_assert(macrorecord::kDeviceEvents.offset == 513 && macrorecord::kDeviceEvents.size == 190);
static_assert(macrorecord::kKeyEvents.offset == 703 && macrorecord::kKeyEvents.size == 190);
static_assert(macrorecord::kReserved.offset == 893);
// 190 records of 894 bytes make 169860; a slot is the 2-byte repeat count followed by the 190
// device event bytes.
static_assert(sizeof(MacroLibrary) == 169860 && sizeof(MacroSlot) == 192);

// Builds "Macro_" plus the number, widening each ASCII digit to one UTF-16 unit.
std::u16string Named(int i) {
    std::u16string name = u"Macro_";
    for (char c : std::to_string(i))
        name += static_cast<char16_t>(c);
    return name;
}

// A macro whose events and repeat count say which record it came from.
MacroRecord MacroNumber(int i) {
    MacroRecord r;
    r.SetName(Named(i));
    // The repeat count 0x0100 + i and a key starting at 0x04 and wrapping after 26 make records
    // distinct; the 300 ms release gives each list a long-form event. Only the device list is
    // filled.
    r.SetRepeatCount(static_cast<std::uint16_t>(0x0100 + i));
    const auto key = static_cast<std::uint8_t>(0x04 + i % 26);
    const MacroEvent events[] = {{false, 1, key}, {true, 300, key}};
    EXPECT_TRUE(EncodeEvents(events, r.DeviceEvents()));
    return r;
}

std::unique_ptr<MacroLibrary> LibraryOf(int named) {
    auto lib = std::make_unique<MacroLibrary>();
    for (int i = 0; i < named; ++i)
        (*lib)[i] = MacroNumber(i);
    return lib;
}

// Every slot byte set to a marker, so a slot the fill did not write is visible.
std::unique_ptr<DeviceImage> MarkedImage() {
    auto image = std::make_unique<DeviceImage>();
    std::ranges::fill(image->span(image::kDeviceMacroSlots), std::uint8_t{0xA5});
    return image;
}

bool SlotIsMarked(const DeviceImage& image, std::size_t slot) {
    return std::ranges::all_of(image.span(image::MacroSlot(slot)),
                               [](std::uint8_t b) { return b == 0xA5; });
}

MacroSlot SlotIn(const DeviceImage& image, std::size_t slot) {
    MacroSlot s;
    std::ranges::copy(image.span(image::MacroSlot(slot)), s.bytes.begin());
    return s;
}

TEST(MacroRecord, FieldsSitAtTheirOffsets) {
    // Name units are little-endian, so "Ab" is 41 00 62 00 followed by a 0 terminator; the key
    // list starts at 703, so its byte 189 is record byte 892.
    MacroRecord r;
    r.SetName(u"Ab");
    r.SetRepeatCount(0x1234);
    r.SetHasDelays(true);
    r.DeviceEvents()[0] = 0x01;
    r.KeyEvents()[189] = 0x99;
    EXPECT_EQ(r.bytes[0], 'A');
    EXPECT_EQ(r.bytes[1], 0);
    EXPECT_EQ(r.bytes[2], 'b');
    EXPECT_EQ(r.bytes[4], 0);
    EXPECT_EQ(r.bytes[510], 0x34); // little-endian in the record
    EXPECT_EQ(r.bytes[511], 0x12);
    EXPECT_EQ(r.bytes[512], 0x01);
    EXPECT_EQ(r.bytes[513], 0x01);
    EXPECT_EQ(r.bytes[892], 0x99);
    EXPECT_EQ(r.bytes[893], 0);
    EXPECT_EQ(r.RepeatCount(), 0x1234);
    EXPECT_TRUE(r.HasDelays());
    r.SetHasDelays(false);
    EXPECT_EQ(r.bytes[512], 0);
}

// The 510-byte name field holds 255 units, the last always the terminator, so a 300-character name
// keeps 254; an empty name clears the whole field.
TEST(MacroRecord, NameIsUtf16AndCutAt254Characters) {
    MacroRecord r;
    EXPECT_FALSE(r.HasName());
    r.SetName(u"Макрос ₴");
    EXPECT_TRUE(r.HasName());
    EXPECT_EQ(r.Name(), u"Макрос ₴");

    r.SetName(std::u16string(300, u'x'));
    EXPECT_EQ(r.Name(), std::u16string(254, u'x'));
    EXPECT_EQ(r.bytes[508], 0); // terminator in the last unit
    EXPECT_EQ(r.bytes[509], 0);

    r.SetName(u"");
    EXPECT_FALSE(r.HasName());
    EXPECT_TRUE(std::all_of(r.bytes.begin(), r.bytes.begin() + 510, [](auto b) { return b == 0; }));
}

TEST(MacroRecord, NameWithOnlyAHighByteStillCounts) {
    MacroRecord r;
    r.bytes[1] = 0x04; // U+0400: the first unit is not zero
    EXPECT_TRUE(r.HasName());
}

// The slot stores the repeat count high byte first, unlike the record, then the device list
// unchanged; the key list never goes into the slot.
TEST(MacroSlot, RepeatCountBigEndianAndEventsUnchanged) {
    MacroRecord r = MacroNumber(3);
    r.SetRepeatCount(0x0102);
    r.KeyEvents()[0] = 0x77; // never reaches the keyboard
    const MacroSlot slot = MakeMacroSlot(r);
    EXPECT_EQ(slot.bytes[0], 0x01);
    EXPECT_EQ(slot.bytes[1], 0x02);
    EXPECT_TRUE(std::equal(slot.bytes.begin() + 2, slot.bytes.end(), r.DeviceEvents().begin()));
}

TEST(MacroSlot, RepeatCountZeroIsSentAsZero) {
    MacroRecord r = MacroNumber(0);
    r.SetRepeatCount(0);
    const MacroSlot slot = MakeMacroSlot(r);
    EXPECT_EQ(slot.bytes[0], 0);
    EXPECT_EQ(slot.bytes[1], 0);
}

TEST(MacroSlot, A300MsDelayReachesTheSlotAsStored) {
    MacroRecord r;
    r.SetName(u"x");
    r.SetRepeatCount(1);
    const MacroEvent events[] = {{false, 1, 0x04}, {false, 300, 0x04}, {true, 300, 0x04}};
    ASSERT_TRUE(EncodeEvents(events, r.DeviceEvents()));
    const MacroSlot slot = MakeMacroSlot(r);
    // 00 01 is the repeat count, followed by 01 04, the long press 7F 04 01 2C, the long release
    // FF 04 01 2C, and a 0 where the list ends.
    const std::uint8_t expected[] = {0x00, 0x01, 0x01, 0x04, 0x7F, 0x04, 0x01,
                                     0x2C, 0xFF, 0x04, 0x01, 0x2C, 0x00};
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), slot.bytes.begin()));
}

// Slots past the returned count must keep the 0xA5 marker, so the fill never clears a slot it does
// not write, and a named record behind a gap is never reached.
TEST(FillDeviceMacroSlots, Limits) {
    struct Case {
        const char* guards;
        int named;         // records 0..named-1 get names
        int extraNamedAt;  // a named record behind a gap, -1 = none
        std::size_t slots; // slots written
    };
    const Case cases[] = {
        {"an empty library writes no slot", 0, -1, 0},
        {"one slot per named record", 3, -1, 3},
        {"exactly the 32 slots", 32, -1, 32},
        {"never more than 32 slots", 40, -1, 32},
        {"all 190 records named", 190, -1, 32},
        {"stops at the first unnamed record", 2, 5, 2},
        {"an unnamed record 0 writes nothing", 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guards);
        auto lib = LibraryOf(c.named);
        if (c.extraNamedAt >= 0)
            (*lib)[c.extraNamedAt] = MacroNumber(c.extraNamedAt);
        auto image = MarkedImage();
        EXPECT_EQ(FillDeviceMacroSlots(*lib, *image), c.slots);
        for (std::size_t s = 0; s < image::kMacroSlotCount; ++s) {
            if (s < c.slots)
                EXPECT_EQ(SlotIn(*image, s), MakeMacroSlot((*lib)[s])) << "slot " << s;
            else
                EXPECT_TRUE(SlotIsMarked(*image, s)) << "slot " << s;
        }
        // Nothing outside the slots moves.
        EXPECT_EQ(image->bytes[image::kDeviceMacroSlots.offset - 1], 0);
        EXPECT_EQ(image->bytes[image::kDeviceMacroSlots.end()], 0);
    }
}

TEST(FillDeviceMacroSlots, FullEventListsAreCopiedWhole) {
    // 95 short events fill all 190 bytes: there is no terminating zero key byte.
    auto lib = LibraryOf(1);
    std::vector<MacroEvent> events(95, MacroEvent{false, 1, 0x04});
    ASSERT_TRUE(EncodeEvents(events, (*lib)[0].DeviceEvents()));
    EXPECT_EQ(EventListEnd((*lib)[0].DeviceEvents()), 190u);
    auto image = MarkedImage();
    EXPECT_EQ(FillDeviceMacroSlots(*lib, *image), 1u);
    EXPECT_EQ(SlotIn(*image, 0), MakeMacroSlot((*lib)[0]));
    // Slot byte 191 is the 2-byte count plus event byte 189, which is the key byte of the 95th
    // event.
    EXPECT_EQ(image->at(image::MacroSlot(0), 191), 0x04);
    EXPECT_TRUE(SlotIsMarked(*image, 1));
}

// After the delete only three records are named, so slot 3 is not written and keeps what the first
// fill put there.
TEST(FillDeviceMacroSlots, AfterADeleteTheLastSlotKeepsItsOldContents) {
    auto lib = LibraryOf(4);
    auto image = MarkedImage();
    FillDeviceMacroSlots(*lib, *image);
    const MacroSlot oldLast = SlotIn(*image, 3);

    // Delete record 1: the records behind it move down one place.
    std::copy(lib->records.begin() + 2, lib->records.end(), lib->records.begin() + 1);
    lib->records.back() = MacroRecord{};
    EXPECT_EQ(FillDeviceMacroSlots(*lib, *image), 3u);
    EXPECT_EQ(SlotIn(*image, 1), MakeMacroSlot(MacroNumber(2)));
    EXPECT_EQ(SlotIn(*image, 2), MakeMacroSlot(MacroNumber(3)));
    EXPECT_EQ(SlotIn(*image, 3), oldLast);
}

TEST(MacroListNames, UpToTheFirstUnnamedRecordAndAtMost32) {
    auto lib = LibraryOf(3);
    (*lib)[4] = MacroNumber(4);
    // Both stop at the first unnamed record, so record 4, behind the gap at 3, is left out.
    EXPECT_EQ(MacroListNames(*lib), (std::vector<std::u16string>{Named(0), Named(1), Named(2)}));
    EXPECT_EQ(NamedMacroCount(*lib), 3u);

    auto big = LibraryOf(40);
    // NamedMacroCount is not capped at 32; only the name list is.
    EXPECT_EQ(NamedMacroCount(*big), 40u);
    const auto names = MacroListNames(*big);
    ASSERT_EQ(names.size(), 32u);
    EXPECT_EQ(names[31], Named(31));

    EXPECT_TRUE(MacroListNames(MacroLibrary{}).empty());
}

TEST(MacroLibrary, BytesAreTheFileLayout) {
    auto lib = std::make_unique<MacroLibrary>();
    (*lib)[189].SetRepeatCount(0xBEEF);
    (*lib)[1].SetName(u"Z");
    const auto bytes = lib->bytes();
    EXPECT_EQ(bytes[894], 'Z');
    // Record 189 starts at 189 * 894 = 168966, and its repeat count at offset 510 is stored low
    // byte first.
    EXPECT_EQ(bytes[189 * 894 + 510], 0xEF);
    EXPECT_EQ(bytes[189 * 894 + 511], 0xBE);
}

TEST(MacroLibrary, MacroDefineFileRoundTrip) {
    test::TempDir dir;
    auto state = std::make_unique<AppState>();
    // Both folders point at the temporary directory, so the save and the load use the same
    // MacroDefine.bin.
    state->folders = {dir.path(), dir.path()};
    state->macroLibrary = *LibraryOf(5);
    ASSERT_TRUE(SaveMacroLibrary(*state));
    const auto file = test::ReadAll(dir / "MacroDefine.bin");
    ASSERT_EQ(file.size(), 169860u);
    EXPECT_TRUE(std::equal(file.begin(), file.end(), state->macroLibrary.bytes().begin()));

    auto loaded = std::make_unique<AppState>();
    loaded->folders = state->folders;
    auto outcome = LoadOrCreateMacroLibrary(*loaded);
    ASSERT_TRUE(outcome) << outcome.error().message;
    // The file exists after the save, so the load reports it as read, not created.
    EXPECT_FALSE(outcome->created);
    EXPECT_EQ(loaded->macroLibrary, state->macroLibrary);
    EXPECT_EQ(loaded->macroLibrary[4].Name(), Named(4));
}

} // namespace
} // namespace hx
