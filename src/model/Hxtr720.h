/*
 * Describes the HXTR-720 as data: its HID interfaces, its 108 keys in keyIndex order (each with a
 * code, a matrix row and a column), one picture rectangle per key, and the factory remap entries
 * that break the plain rule. All of it is gathered into kHxtr720. MakeDefaultRemapTable reads the
 * layout and both remap lists from it, and DefaultRemapOf indexes its layout by keyIndex.
 * kKeyLayout, the kKeyRects rows and the keyIndex numbers in kFactoryRemaps must move together.
 * Keypad plus (61) and keypad Enter (94) sit out of row order, and moving them would shift every
 * keyIndex after them.
 */
#pragma once

#include "model/KeyboardDescription.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The HXTR-720: the one keyboard model the program drives. A second model is a file like this
// one, with its own description.
namespace hx {

namespace hxtr720 {

// Six entries: one is marked InterfaceUse::kCommands, one kNotify, and the other four kNone.
inline constexpr std::array<HidInterfaceSpec, 6> kInterfaces{{
    {0, 0, InterfaceUse::kNone},
    {1, 1, InterfaceUse::kNone},
    {1, 2, InterfaceUse::kNone},
    {1, 3, InterfaceUse::kNone},
    {1, 4, InterfaceUse::kNotify},
    {3, 0, InterfaceUse::kCommands},
}};

// The keyboard's keys in keyIndex order; keyIndex is also the key's KeyTable record.
inline constexpr std::array<KeyPosition, 108> kKeyLayout{{
    // Row 5, keyIndex 0..19: Esc, F1..F12, Prscr, Scrol, Pause, four media keys.
    {0x1B, 5, 0},
    {0x70, 5, 2},
    {0x71, 5, 3},
    {0x72, 5, 4},
    {0x73, 5, 5},
    {0x74, 5, 6},
    {0x75, 5, 7},
    {0x76, 5, 8},
    {0x77, 5, 9},
    {0x78, 5, 10},
    {0x79, 5, 11},
    {0x7A, 5, 12},
    {0x7B, 5, 13},
    {0x2C, 5, 14},
    {0x91, 5, 15},
    {0x13, 5, 16},
    {0xAE, 5, 17},
    {0xB5, 5, 18},
    {0xB3, 5, 19},
    {0xAF, 5, 20},
    // Row 4, keyIndex 20..40: number row, Back, Inst, Home, PgUp, Num, keypad / * -.
    {0xC0, 4, 0},
    {0x31, 4, 1},
    {0x32, 4, 2},
    {0x33, 4, 3},
    {0x34, 4, 4},
    {0x35, 4, 5},
    {0x36, 4, 6},
    {0x37, 4, 7},
    {0x38, 4, 8},
    {0x39, 4, 9},
    {0x30, 4, 10},
    {0xBD, 4, 11},
    {0xBB, 4, 12},
    {0x08, 4, 13},
    {0x2D, 4, 14},
    {0x24, 4, 15},
    {0x21, 4, 16},
    {0x90, 4, 17},
    {0x6F, 4, 18},
    {0x6A, 4, 19},
    {0x6D, 4, 20},
    // Row 3, keyIndex 41..60: Tab, Q..P, brackets, backslash, Del, End, PgDn, keypad 7 8 9.
    {0x09, 3, 0},
    {0x51, 3, 1},
    {0x57, 3, 2},
    {0x45, 3, 3},
    {0x52, 3, 4},
    {0x54, 3, 5},
    {0x59, 3, 6},
    {0x55, 3, 7},
    {0x49, 3, 8},
    {0x4F, 3, 9},
    {0x50, 3, 10},
    {0xDB, 3, 11},
    {0xDD, 3, 12},
    {0xDC, 3, 13},
    {0x2E, 3, 14},
    {0x23, 3, 15},
    {0x22, 3, 16},
    {0x67, 3, 17},
    {0x68, 3, 18},
    {0x69, 3, 19},
    // keyIndex 61: keypad plus.
    {0x6B, 2, 20},
    // Row 2, keyIndex 62..77: Caps, A..L, semicolon, apostrophe, Enter, keypad 4 5 6.
    {0x14, 2, 0},
    {0x41, 2, 1},
    {0x53, 2, 2},
    {0x44, 2, 3},
    {0x46, 2, 4},
    {0x47, 2, 5},
    {0x48, 2, 6},
    {0x4A, 2, 7},
    {0x4B, 2, 8},
    {0x4C, 2, 9},
    {0xBA, 2, 10},
    {0xDE, 2, 11},
    {0x0D, 2, 13},
    {0x64, 2, 17},
    {0x65, 2, 18},
    {0x66, 2, 19},
    // Row 1, keyIndex 78..93: LShift, Z..slash, RShift, Up, keypad 1 2 3.
    {0xA0, 1, 0},
    {0x5A, 1, 1},
    {0x58, 1, 2},
    {0x43, 1, 3},
    {0x56, 1, 4},
    {0x42, 1, 5},
    {0x4E, 1, 6},
    {0x4D, 1, 7},
    {0xBC, 1, 8},
    {0xBE, 1, 9},
    {0xBF, 1, 10},
    {0xA1, 1, 12},
    {0x26, 1, 15},
    {0x61, 1, 17},
    {0x62, 1, 18},
    {0x63, 1, 19},
    // keyIndex 94: keypad Enter.
    {0x6C, 0, 20},
    // Row 0, keyIndex 95..107: LCtrl, LWin, LAlt, Space, RAlt, Fn (carries the Apps code),
    // Apps, RCtrl, arrows, keypad 0 and period.
    {0xA2, 0, 0},
    {0x5B, 0, 1},
    {0xA4, 0, 2},
    {0x20, 0, 5},
    {0xA5, 0, 9},
    {0x5D, 0, 10},
    {0x5D, 0, 11},
    {0xA3, 0, 13},
    {0x25, 0, 14},
    {0x28, 0, 15},
    {0x27, 0, 16},
    {0x60, 0, 17},
    {0x6E, 0, 19},
}};

// One row per keyIndex, in KeyLayout order.
inline constexpr std::array<KeyRect, 108> kKeyRects{{
    KeyRect{"Esc", 15, 17, 40, 43, 27, 30},          // 0
    KeyRect{"F1", 71, 17, 96, 43, 83, 30},           // 1
    KeyRect{"F2", 98, 17, 123, 43, 110, 30},         // 2
    KeyRect{"F3", 125, 17, 150, 43, 137, 30},        // 3
    KeyRect{"F4", 152, 17, 177, 43, 164, 30},        // 4
    KeyRect{"F5", 193, 17, 218, 43, 205, 30},        // 5
    KeyRect{"F6", 220, 17, 245, 43, 232, 30},        // 6
    KeyRect{"F7", 247, 17, 272, 43, 259, 30},        // 7
    KeyRect{"F8", 274, 17, 299, 43, 286, 30},        // 8
    KeyRect{"F9", 315, 17, 340, 43, 327, 30},        // 9
    KeyRect{"F10", 342, 17, 367, 43, 354, 30},       // 10
    KeyRect{"F11", 369, 17, 394, 43, 381, 30},       // 11
    KeyRect{"F12", 396, 17, 421, 43, 408, 30},       // 12
    KeyRect{"Prnt", 432, 17, 457, 43, 443, 30},      // 13
    KeyRect{"Scrl", 459, 17, 484, 43, 469, 30},      // 14
    KeyRect{"Pause", 486, 17, 511, 43, 493, 30},     // 15
    KeyRect{"", 0, 0, 0, 0, 0, 0},                   // 16
    KeyRect{"", 0, 0, 0, 0, 0, 0},                   // 17
    KeyRect{"", 0, 0, 0, 0, 0, 0},                   // 18
    KeyRect{"", 0, 0, 0, 0, 0, 0},                   // 19
    KeyRect{"~", 15, 51, 40, 77, 27, 64},            // 20
    KeyRect{"1", 42, 51, 67, 77, 55, 64},            // 21
    KeyRect{"2", 69, 51, 94, 77, 82, 64},            // 22
    KeyRect{"3", 96, 51, 121, 77, 109, 64},          // 23
    KeyRect{"4", 123, 51, 148, 77, 136, 64},         // 24
    KeyRect{"5", 150, 51, 175, 77, 163, 64},         // 25
    KeyRect{"6", 177, 51, 202, 77, 189, 64},         // 26
    KeyRect{"7", 204, 51, 229, 77, 216, 64},         // 27
    KeyRect{"8", 231, 51, 256, 77, 243, 64},         // 28
    KeyRect{"9", 258, 51, 283, 77, 271, 64},         // 29
    KeyRect{"0", 285, 51, 310, 77, 298, 64},         // 30
    KeyRect{"-", 313, 51, 338, 77, 325, 64},         // 31
    KeyRect{"=", 341, 51, 366, 77, 353, 64},         // 32
    KeyRect{"Back", 369, 51, 421, 77, 395, 64},      // 33
    KeyRect{"Ins", 432, 51, 457, 77, 445, 64},       // 34
    KeyRect{"Home", 459, 51, 484, 77, 468, 64},      // 35
    KeyRect{"PgUp", 486, 51, 511, 77, 495, 64},      // 36
    KeyRect{"Num", 523, 51, 548, 77, 535, 64},       // 37
    KeyRect{"/", 550, 51, 575, 77, 562, 64},         // 38
    KeyRect{"*", 577, 51, 602, 77, 589, 64},         // 39
    KeyRect{"-", 604, 51, 629, 77, 616, 64},         // 40
    KeyRect{"Tab", 15, 79, 54, 105, 34, 93},         // 41
    KeyRect{"Q", 56, 79, 81, 105, 68, 93},           // 42
    KeyRect{"W", 83, 79, 108, 105, 96, 93},          // 43
    KeyRect{"E", 110, 79, 135, 105, 122, 93},        // 44
    KeyRect{"R", 137, 79, 162, 105, 150, 93},        // 45
    KeyRect{"T", 164, 79, 189, 105, 177, 93},        // 46
    KeyRect{"Y", 191, 79, 216, 105, 204, 93},        // 47
    KeyRect{"U", 218, 79, 243, 105, 230, 93},        // 48
    KeyRect{"I", 245, 79, 270, 105, 257, 93},        // 49
    KeyRect{"O", 272, 79, 297, 105, 284, 93},        // 50
    KeyRect{"P", 299, 79, 324, 105, 311, 93},        // 51
    KeyRect{"[", 326, 79, 351, 105, 338, 93},        // 52
    KeyRect{"]", 353, 79, 378, 105, 365, 93},        // 53
    KeyRect{"\\", 380, 79, 421, 105, 399, 93},       // 54
    KeyRect{"Del", 432, 79, 457, 105, 445, 93},      // 55
    KeyRect{"End", 459, 79, 484, 105, 468, 93},      // 56
    KeyRect{"PgDn", 486, 79, 511, 105, 495, 93},     // 57
    KeyRect{"7", 523, 79, 548, 105, 535, 93},        // 58
    KeyRect{"8", 550, 79, 575, 105, 563, 93},        // 59
    KeyRect{"9", 577, 79, 602, 105, 589, 93},        // 60
    KeyRect{"+", 604, 79, 629, 133, 617, 106},       // 61
    KeyRect{"Caps Lock", 15, 107, 61, 133, 22, 118}, // 62
    KeyRect{"A", 63, 107, 88, 133, 75, 118},         // 63
    KeyRect{"S", 90, 107, 115, 133, 103, 118},       // 64
    KeyRect{"D", 117, 107, 142, 133, 129, 118},      // 65
    KeyRect{"F", 144, 107, 169, 133, 156, 118},      // 66
    KeyRect{"G", 171, 107, 196, 133, 184, 118},      // 67
    KeyRect{"H", 198, 107, 223, 133, 210, 118},      // 68
    KeyRect{"J", 225, 107, 250, 133, 237, 118},      // 69
    KeyRect{"K", 252, 107, 277, 133, 264, 118},      // 70
    KeyRect{"L", 279, 107, 304, 133, 291, 118},      // 71
    KeyRect{";", 306, 107, 331, 133, 318, 118},      // 72
    KeyRect{"'", 333, 107, 358, 133, 345, 118},      // 73
    KeyRect{"Ent", 360, 107, 421, 133, 390, 118},    // 74
    KeyRect{"4", 523, 107, 548, 133, 535, 118},      // 75
    KeyRect{"5", 550, 107, 575, 133, 563, 118},      // 76
    KeyRect{"6", 577, 107, 602, 133, 589, 118},      // 77
    KeyRect{"Shift", 15, 135, 74, 161, 45, 148},     // 78
    KeyRect{"Z", 76, 135, 101, 161, 89, 148},        // 79
    KeyRect{"X", 103, 135, 128, 161, 115, 148},      // 80
    KeyRect{"C", 130, 135, 155, 161, 142, 148},      // 81
    KeyRect{"V", 157, 135, 182, 161, 169, 148},      // 82
    KeyRect{"B", 184, 135, 209, 161, 196, 148},      // 83
    KeyRect{"N", 211, 135, 236, 161, 223, 148},      // 84
    KeyRect{"M", 238, 135, 263, 161, 250, 148},      // 85
    KeyRect{",", 265, 135, 290, 161, 277, 148},      // 86
    KeyRect{".", 292, 135, 317, 161, 304, 148},      // 87
    KeyRect{"/", 319, 135, 344, 161, 332, 148},      // 88
    KeyRect{"Shift", 346, 135, 421, 161, 382, 148},  // 89
    KeyRect{"Up", 459, 135, 484, 161, 471, 148},     // 90
    KeyRect{"1", 523, 135, 548, 161, 535, 148},      // 91
    KeyRect{"2", 550, 135, 575, 161, 563, 148},      // 92
    KeyRect{"3", 577, 135, 602, 161, 589, 148},      // 93
    KeyRect{"Ent", 604, 135, 629, 189, 617, 160},    // 94
    KeyRect{"Ctrl", 15, 163, 54, 189, 29, 176},      // 95
    KeyRect{"Win", 56, 163, 88, 189, 72, 176},       // 96
    KeyRect{"Alt", 90, 163, 122, 189, 106, 176},     // 97
    KeyRect{"Space", 124, 163, 285, 189, 204, 176},  // 98
    KeyRect{"Alt", 287, 163, 319, 189, 303, 176},    // 99
    KeyRect{"Fn", 321, 163, 353, 189, 336, 176},     // 100
    KeyRect{"App", 355, 163, 387, 189, 371, 176},    // 101
    KeyRect{"Ctrl", 389, 163, 421, 189, 400, 176},   // 102
    KeyRect{"Left", 432, 163, 457, 189, 444, 176},   // 103
    KeyRect{"Down", 459, 163, 484, 189, 467, 176},   // 104
    KeyRect{"Right", 486, 163, 511, 189, 493, 176},  // 105
    KeyRect{"0", 523, 163, 575, 189, 549, 176},      // 106
    KeyRect{".", 577, 163, 602, 189, 589, 176},      // 107
}};

// Keys whose factory entry is not "kind 0 with the catalogue's device code".
inline constexpr std::array<FactoryRemap, 6> kFactoryRemaps{{
    {16, {REMAP_CONSUMER, 0x00, 0xEA, 0x00}}, // Volume DOWN
    {17, {REMAP_CONSUMER, 0x00, 0x83, 0x01}}, // Media (consumer usage 0x0183)
    {18, {REMAP_CONSUMER, 0x00, 0xCD, 0x00}}, // Play/Pause
    {19, {REMAP_CONSUMER, 0x00, 0xE9, 0x00}}, // Volume UP
    {54, {REMAP_KEYS, 0x00, 0x31, 0x00}},     // backslash
    {100, {REMAP_FN, 0x00, 0x00, 0x00}},      // Fn
}};

// Matrix places without a key that still hold a factory entry.
inline constexpr std::array<UnoccupiedRemap, 6> kUnoccupiedRemaps{{
    {44, {0x00, 0x00, 0x32, 0x00}},
    {72, {0x00, 0x00, 0x91, 0x00}},
    {192, {0x00, 0x00, 0x90, 0x00}},
    {316, {0x00, 0x00, 0x28, 0x00}},
    {504, {0x00, 0xE0, 0x00, 0x00}},
    {508, {0x00, 0xE1, 0x00, 0x00}},
}};

} // namespace hxtr720

// MakeDefaultRemapTable uses this description in three passes. Each key first writes a REMAP_KEYS
// entry from its code, then kFactoryRemaps overrides entries by keyIndex, then kUnoccupiedRemaps
// overrides them by matrix offset. For example, Fn (keyIndex 100) carries the same code as Apps
// (101), so after the first pass both places hold the same entry, and the factory pass then
// replaces Fn's with REMAP_FN. The four media keys 16 to 19 likewise lose their plain entries to
// consumer entries, and their kKeyRects rows are all zeros.
inline constexpr KeyboardDescription kHxtr720{
    "HXTR-720",
    0x04D9,
    0xA1DD,
    hxtr720::kInterfaces,
    "mi_03",
    "ol04",
    hxtr720::kKeyLayout,
    hxtr720::kKeyRects,
    hxtr720::kFactoryRemaps,
    hxtr720::kUnoccupiedRemaps,
};
// The check runs at compile time, so a malformed edit stops the build. Its message names the
// rules. The rule on distinct matrix places matters to MakeDefaultRemapTable, which writes by
// place, so two keys sharing one would leave only the later key's entry.
static_assert(WellFormed(kHxtr720),
              "every key needs a code, its own matrix place and a picture row");

} // namespace hx
