/*
 * Builds, at compile time, the 256-entry table that gives each virtual-key code a display name and
 * the device code the keyboard takes, and answers lookups against it. MakeKeyCatalogue numbers
 * every entry by its index, fills the letter, digit and function-key ranges by arithmetic, then
 * writes the listed entries into the gaps. A static_assert proves that the listed entries sit
 * outside the ranges and fit the name field. kKeyCatalogue holds the result for the whole run, and
 * ClassOfDeviceCode, NameOfDeviceCode and DisplayName classify or format its codes and names.
 */
#include "model/KeyCatalogue.h"

#include "common/Utf16.h"

namespace hx {
namespace {

// One listed entry: the virtual-key code it fills, its name as stored, and the value written to
// that entry's deviceCode.
struct NamedCode {
    std::uint8_t vk;
    std::u16string_view name;
    std::uint8_t deviceCode;
};

// Entries outside the regular ranges. Names are shown byte for byte, trailing spaces included.
constexpr std::array<NamedCode, 71> kListedEntries{{
    {0x08, u"Back ", 0x2A},
    {0x09, u"Tab ", 0x2B},
    {0x0D, u"Enter ", 0x28},
    {0x13, u"Pause ", 0x48},
    {0x14, u"Caps ", 0x39},
    {0x1B, u"Esc ", 0x29},
    {0x20, u"Space ", 0x2C},
    {0x21, u"PgUp ", 0x4B},
    {0x22, u"PgDn ", 0x4E},
    {0x23, u"End ", 0x4D},
    {0x24, u"Home ", 0x4A},
    {0x25, u"Left ", 0x50},
    {0x26, u"Up ", 0x52},
    {0x27, u"Right ", 0x4F},
    {0x28, u"Down ", 0x51},
    {0x2C, u"Prscr ", 0x46},
    {0x2D, u"Inst ", 0x49},
    {0x2E, u"Del ", 0x4C},
    {0x30, u"0", 0x27},
    {0x5B, u"LWin ", 0xE3},
    {0x5C, u"RWin ", 0xE7},
    {0x5D, u"Apps ", 0x65},
    {0x60, u"0-num ", 0x62},
    {0x61, u"1-num ", 0x59},
    {0x62, u"2-num ", 0x5A},
    {0x63, u"3-num ", 0x5B},
    {0x64, u"4-num ", 0x5C},
    {0x65, u"5-num ", 0x5D},
    {0x66, u"6-num ", 0x5E},
    {0x67, u"7-num ", 0x5F},
    {0x68, u"8-num ", 0x60},
    {0x69, u"9-num ", 0x61},
    {0x6A, u"* ", 0x55},
    {0x6B, u"+ ", 0x57},
    {0x6C, u"Enter ", 0x58},
    {0x6D, u"- ", 0x56},
    {0x6E, u". ", 0x63},
    {0x6F, u"/ ", 0x54},
    {0x90, u"Num ", 0x53},
    {0x91, u"Scrol ", 0x47},
    {0xA0, u"LShift ", 0xE1},
    {0xA1, u"RShift ", 0xE5},
    {0xA2, u"LCtrl ", 0xE0},
    {0xA3, u"RCtrl ", 0xE4},
    {0xA4, u"LAlt ", 0xE2},
    {0xA5, u"RAlt ", 0xE6},
    {0xAE, u"Volume DOWN ", 0xEA},
    {0xAF, u"Volume UP ", 0xE9},
    {0xB3, u"Play/Pause", 0xCD},
    {0xB5, u"Media ", 0x83},
    {0xBA, u"; ", 0x33},
    {0xBB, u"= ", 0x2E},
    {0xBC, u", ", 0x36},
    {0xBD, u"- ", 0x2D},
    {0xBE, u". ", 0x37},
    {0xBF, u"/ ", 0x38},
    {0xC0, u"` ", 0x35},
    {0xDB, u"[ ", 0x2F},
    {0xDC, u"\\ ", 0x32},
    {0xDD, u"] ", 0x30},
    {0xDE, u"' ", 0x34},
    {0xF0, u"MsLB", 0xF0},
    {0xF1, u"MsRB", 0xF1},
    {0xF2, u"MsMB", 0xF2},
    {0xF3, u"", 0xF3},
    {0xF4, u"", 0xF4},
    {0xF5, u"Mouse Pointer Right", 0xF5},
    {0xF6, u"Mouse Pointer Up", 0xF6},
    {0xF7, u"Mouse pointer Down", 0xF7},
    {0xF8, u"Mouse Wheel Up", 0xF8},
    {0xF9, u"Mouse Wheel Down", 0xF9},
}};

// A run of consecutive virtual-key codes whose device codes follow by one subtraction: vk 0x41
// with offset 0x3D gives 0x04, and vk 0x5A gives 0x1D.
struct RegularRange {
    std::uint8_t firstVk, lastVk;
    std::uint8_t codeOffset; // device code = vk - codeOffset
};

// Letters "A ".."Z " and digits "1 ".."9 ": the character and one space.
constexpr std::array<RegularRange, 2> kCharacterRanges{{{0x41, 0x5A, 0x3D}, {0x31, 0x39, 0x13}}};
// "F1 ".."F12 ".
constexpr RegularRange kFunctionKeys{0x70, 0x7B, 0x36};

// The listed entries fill what the ranges leave: each key once, in code order, none inside a
// range (one would overwrite the other), each with a code the keyboard takes and a name that
// fits its entry whole.
constexpr bool ListedEntriesFitAroundTheRanges() {
    // Starting at 0 with a less-or-equal test demands strictly ascending codes, which rejects a
    // repeated code and also a listed entry for vk 0.
    std::uint8_t previous = 0;
    for (const NamedCode& e : kListedEntries) {
        // A name must be shorter than the 100-unit field, so at least one zero unit follows it and
        // Name() finds its end.
        if (e.vk <= previous || e.deviceCode == 0 ||
            e.name.size() >= KeyCatalogueEntry{}.name.size())
            return false;
        for (const RegularRange& r : {kCharacterRanges[0], kCharacterRanges[1], kFunctionKeys})
            if (r.firstVk <= e.vk && e.vk <= r.lastVk)
                return false;
        previous = e.vk;
    }
    return true;
}
// Evaluated by the compiler, so an edit to the tables that breaks these rules stops the build.
static_assert(ListedEntriesFitAroundTheRanges());

// Copies at most size - 1 units and writes no terminator. It relies on the entry starting zeroed,
// and it never clears the tail of a longer earlier name, which is why no entry may be set twice.
constexpr void SetName(KeyCatalogueEntry& e, std::u16string_view name) {
    for (std::size_t i = 0; i < name.size() && i + 1 < e.name.size(); ++i)
        e.name[i] = name[i];
}

constexpr void SetRegular(KeyCatalogue& cat) {
    for (const RegularRange r : kCharacterRanges) {
        for (unsigned vk = r.firstVk; vk <= r.lastVk; ++vk) {
            cat[vk].deviceCode = static_cast<std::uint8_t>(vk - r.codeOffset);
            // Here the virtual-key code is its own character, because 0x41..0x5A are 'A'..'Z' and
            // 0x31..0x39 are '1'..'9'. So vk 0x31 gets "1 " and device code 0x31 - 0x13 = 0x1E.
            const char16_t text[] = {static_cast<char16_t>(vk), u' '};
            SetName(cat[vk], {text, 2});
        }
    }
    for (unsigned vk = kFunctionKeys.firstVk; vk <= kFunctionKeys.lastVk; ++vk) {
        // n counts from 1: vk 0x70 gives n = 1, the name "F1 " (3 units) and device code 0x3A. Vk
        // 0x79 gives n = 10 and takes the two-digit branch, producing "F10 " (4 units).
        const unsigned n = vk - kFunctionKeys.firstVk + 1;
        cat[vk].deviceCode = static_cast<std::uint8_t>(vk - kFunctionKeys.codeOffset);
        char16_t text[4] = {u'F', static_cast<char16_t>(u'0' + n % 10), u' ', 0};
        std::size_t len = 3;
        if (n >= 10) {
            text[1] = static_cast<char16_t>(u'0' + n / 10);
            text[2] = static_cast<char16_t>(u'0' + n % 10);
            text[3] = u' ';
            len = 4;
        }
        SetName(cat[vk], {text, len});
    }
}

constexpr KeyCatalogue MakeKeyCatalogue() {
    // Value-initialisation zeroes every name and device code, so an entry that nothing below fills
    // keeps device code 0 and an empty name.
    KeyCatalogue cat{};
    for (std::size_t i = 0; i < cat.size(); ++i)
        cat[i].index = static_cast<std::uint8_t>(i);
    SetRegular(cat);
    // Each listed entry writes over the zeros left by the first step; the static_assert keeps any
    // of them from landing on an entry the ranges already filled.
    for (const NamedCode& e : kListedEntries) {
        cat[e.vk].deviceCode = e.deviceCode;
        SetName(cat[e.vk], e.name);
    }
    return cat;
}

} // namespace

// Returns a fresh copy that a caller may change, while kKeyCatalogue itself stays const.
KeyCatalogue BuildKeyCatalogue() {
    return MakeKeyCatalogue();
}

// constinit requires a constant-expression initialiser, so the table exists before any code runs
// and other static initialisers may read it.
constinit const KeyCatalogue kKeyCatalogue = MakeKeyCatalogue();

// The tests run in order over ranges that do not overlap, so each code gets one class: 0x3A gives
// kKeyboard, 0xCD kConsumer, 0xF5 kMouse, and 0x00 or 0x70 kNone.
DeviceCodeClass ClassOfDeviceCode(std::uint8_t code) {
    if ((code >= 0x04 && code <= 0x65) || (code >= 0xE0 && code <= 0xE7))
        return DeviceCodeClass::kKeyboard;
    if (code == 0x83 || code == 0xCD || code == 0xE9 || code == 0xEA)
        return DeviceCodeClass::kConsumer;
    if (code >= 0xF0 && code <= 0xF9)
        return DeviceCodeClass::kMouse;
    return DeviceCodeClass::kNone;
}

// Scans in virtual-key order, so when two keys share a code, the lower vk's name wins. Entries
// with an empty name are skipped, which also keeps unfilled entries, whose device code is 0, from
// matching code 0.
std::u16string_view NameOfDeviceCode(std::uint8_t code) {
    for (const KeyCatalogueEntry& e : kKeyCatalogue)
        if (e.deviceCode == code && !e.Name().empty())
            return e.Name();
    return {};
}

// Only trailing spaces go: "Volume DOWN " becomes "Volume DOWN", and a name made only of spaces
// becomes empty.
std::string DisplayName(std::u16string_view name) {
    while (!name.empty() && name.back() == u' ')
        name.remove_suffix(1);
    return Utf16ToUtf8(name);
}

} // namespace hx
