/*
 * Checks DescribePendingChanges, which turns the differences between the live state and its
 * snapshots into one readable line per change. Each case starts from Synchronised(), applies one
 * edit, and compares the exact lines; a case that calls TakeSnapshot inside its edit sets its own
 * baseline first. Other tests check that each line passes through the Words function as a whole
 * sentence, and that every change the change flags count produces at least one line.
 */
#include "ui/sync/ChangeLines.h"

#include "model/ChangeFlags.h"
#include "model/KeyCatalogue.h"
#include "model/KeyLayout.h"
#include "model/RemapEntry.h"

#include <gtest/gtest.h>

#include <memory>

namespace hx {
namespace {

constexpr std::size_t kEscKey = 0;
constexpr std::size_t kF1Key = 1;

// Returns the index of the key whose default code is vk, or kKeyCount when no key has it, which
// callers must not use as an index.
std::size_t KeyOf(std::uint8_t vk) {
    for (std::size_t k = 0; k < kKeyCount; ++k)
        if (kKeyLayout[k].defaultVk == vk)
            return k;
    return kKeyCount;
}

// A state as the keyboard left it: the factory remap table, every key enabled, brightness 40.
std::unique_ptr<AppState> Synchronised() {
    auto s = std::make_unique<AppState>();
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        WriteRemapEntry(s->image, k, DefaultRemapOf(k));
        s->image.SetEnableBit(kKeyLayout[k].enableBit(), true);
    }
    s->image.at(image::kLightingSettings, image::kLightingBrightness) = 40;
    // Naming macro slot index 1 lets the macro cases show a name for that slot.
    s->macroLibrary[1].SetName(u"Macro_002");
    StampWinLockBit(s->image);
    // The snapshots are taken last, so the returned state has nothing pending.
    s->TakeSnapshot();
    s->TakeKeySnapshot();
    return s;
}

// Each case holds an edit applied to a fresh state and the lines expected afterwards, in order.
struct Case {
    const char* name;
    void (*edit)(AppState&);
    std::vector<std::string> lines;
};

const Case kCases[] = {
    {"nothing", [](AppState&) {}, {}},
    {"brightness",
     [](AppState& s) { s.image.at(image::kLightingSettings, image::kLightingBrightness) = 12; },
     {"Brightness 40 → 12"}},
    {"direction, colour choice and report rate named as the window shows them",
     [](AppState& s) {
         s.image.at(image::kLightingSettings, image::kLightingDirection) = 1;
         s.image.at(image::kLightingSettings, image::kLightingColourChoice) = 2;
         // The mid-edit snapshot makes direction 1 and colour choice 2 the baseline that the lines
         // compare against.
         s.TakeSnapshot();
         s.image.at(image::kLightingSettings, image::kLightingDirection) = 4;
         s.image.at(image::kLightingSettings, image::kLightingColourChoice) = 8;
         s.image.at(image::kReportRate) = 3;
     },
     {"Chosen colour 2 → multi-colour", "Direction left → down", "USB report rate 125Hz → 1000Hz"}},
    {"values no control shows",
     [](AppState& s) {
         // Values that no control shows are still described, each with a note, rather than
         // dropped.
         s.image.at(image::kLightingSettings, image::kLightingDirection) = 9;
         s.image.at(image::kLightingSettings, image::kLightingColourChoice) = 12;
         s.image.at(image::kReportRate) = 7;
     },
     {"Chosen colour 0 (no colour cell) → 12 (no colour cell)", "Direction none → 9 (no arrow)",
      "USB report rate 125Hz → position 7 (no rate)"}},
    {"a key made another key",
     [](AppState& s) { WriteRemapEntry(s.image, KeyOf(0x41), SingleKeyEntry(DeviceCodeOf(0x42))); },
     {"Key A: now B"}},
    {"a key playing a macro",
     [](AppState& s) { WriteRemapEntry(s.image, kF1Key, MacroEntry(1)); },
     {"Key F1: plays Macro_002"}},
    {"a key given back its own function",
     [](AppState& s) {
         WriteRemapEntry(s.image, kF1Key, MacroEntry(1));
         s.TakeSnapshot();
         // Restoring the default after snapshotting a macro entry is described as a return, not as
         // a new remap.
         WriteRemapEntry(s.image, kF1Key, DefaultRemapOf(kF1Key));
     },
     {"Key F1: back to its own function"}},
    {"a macro slot",
     [](AppState& s) { s.image.at(image::MacroSlot(2), 7) = 0x33; },
     {"Macro slot 3 rewritten"}},
    {"a named macro's slot",
     [](AppState& s) { s.image.at(image::MacroSlot(1), 7) = 0x33; },
     {"Macro slot 2 (Macro_002) rewritten"}},
    {"fourteen keys recoloured in one table",
     [](AppState& s) {
         // Fourteen entries of table index 1 produce a single count line, and the table is shown
         // one-based as 2.
         for (std::size_t e = 0; e < 14; ++e)
             s.image.at(image::ColourTable(1), e * image::kColourEntrySize + 2) = 0xFF;
     },
     {"DIY table 2: 14 keys recoloured"}},
    {"the Windows-key lock shows once, not also as the Windows key",
     [](AppState& s) { s.image.at(image::kWinLock) = 1; },
     {"Windows key lock off → on"}},
    {"a key disabled",
     [](AppState& s) { s.image.SetEnableBit(kKeyLayout[kEscKey].enableBit(), false); },
     {"Key Esc: disabled"}},
    {"effect, colour, game mode and response time in sending order",
     [](AppState& s) {
         // The edits are made in a different order from the expected lines, so the order comes
         // from the describer and not from the edits.
         s.image.at(image::kResponseTime) = 4;
         s.image.at(image::kGameMode) = 1;
         s.image.at(image::EffectColour(6), 0) = 0xFF;
         s.image.at(image::kLightingSettings, image::kLightingMode) = 51;
     },
     {"Lighting effect mode 0 → DIY1", "Effect colour 7 #000000 → #FF0000", "Game mode off → on",
      "Response time 0 ms → 8 ms"}},
    {"a shortcut's path alone",
     [](AppState& s) { s.keys[kF1Key].at(keyrecord::kAssignType) = 5; },
     {"Key F1: shortcut changed"}},
};

TEST(PendingChanges, OneLinePerChangeInPlainWords) {
    for (const Case& c : kCases) {
        auto state = Synchronised();
        c.edit(*state);
        EXPECT_EQ(DescribePendingChanges(*state), c.lines) << c.name;
    }
}

// Each line is one sentence put into the user's words whole, the values filled in after, so a
// language can order it as it needs; nothing is glued on outside the sentence.
TEST(PendingChanges, EachLineIsOneSentenceInTheUsersWords) {
    // Wrapping each source sentence shows whether any text was added outside the translated
    // sentence.
    const Words marked = [](std::string_view source) { return "<" + std::string(source) + ">"; };
    for (const Case& c : kCases) {
        auto state = Synchronised();
        c.edit(*state);
        for (const std::string& line : DescribePendingChanges(*state, marked))
            EXPECT_TRUE(line.starts_with("<") && line.ends_with(">")) << c.name << ": " << line;
    }
    auto state = Synchronised();
    state->image.at(image::kLightingSettings, image::kLightingBrightness) = 12;
    // Only the brightness template is reordered. %1 is the old value (40) and %2 the new one (12),
    // giving "12 ← 40 :Brightness".
    const Words reordered = [](std::string_view source) {
        return source == "Brightness %1 → %2" ? std::string("%2 ← %1 :Brightness")
                                              : std::string(source);
    };
    EXPECT_EQ(DescribePendingChanges(*state, reordered),
              std::vector<std::string>{"12 ← 40 :Brightness"});
}

TEST(PendingChanges, EveryPendingFlagHasALine) {
    // Whatever differs, the count is never 0 while Save would send something.
    auto state = Synchronised();
    // The offsets are remap entry 127 (four bytes per entry), the report rate, and two bytes of
    // the enable bitmap.
    for (std::size_t offset :
         {image::kKeyRemapTable.offset + 4 * 127, image::kReportRate.offset,
          image::kKeyEnableBitmap.offset + 17, image::kKeyEnableBitmap.offset + 2}) {
        // Each offset is edited on a fresh copy, so the edits do not pile up.
        auto edited = std::make_unique<AppState>(*state);
        edited->image.bytes[offset] ^= 0x80;
        // First confirms that the flip counts as a change; only then is at least one line
        // required.
        ASSERT_TRUE(ComputeChangeFlags(edited->image, edited->imageSnapshot).Any());
        EXPECT_FALSE(DescribePendingChanges(*edited).empty()) << "offset " << offset;
    }
}

} // namespace
} // namespace hx
