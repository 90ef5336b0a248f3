/*
 * Checks VirtualKeyOf, which turns a KeyStroke (Qt key, keypad flag, scan code, and whether that
 * code is an XKB key code) into a one-byte key code, with 0 meaning no code. It also checks
 * DeviceCodeOf, whose non-zero result marks codes the catalogue can use, and HookMessageFor, which
 * decides what a hook reports for a press, repeat or release. Strokes that carry an XKB code are
 * mapped by the key's physical place, so layouts that move characters still give the code of the
 * key at that place. Strokes without one go by Qt's key alone. The tests tie the map to the
 * catalogue in both directions.
 */
#include "platform/KeyHook.h"
#include "platform/VirtualKeyMap.h"

#include "model/KeyCatalogue.h"

#include <QtCore/qnamespace.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace hx {
namespace {

// The map spells Qt's key numbers out to stay free of Qt; they must be Qt's.
static_assert(qtkey::kBack == Qt::Key_Back && qtkey::kForward == Qt::Key_Forward &&
              qtkey::kStop == Qt::Key_Stop && qtkey::kRefresh == Qt::Key_Refresh &&
              qtkey::kHomePage == Qt::Key_HomePage && qtkey::kFavorites == Qt::Key_Favorites &&
              qtkey::kSearch == Qt::Key_Search && qtkey::kLaunchMail == Qt::Key_LaunchMail &&
              qtkey::kLaunch0 == Qt::Key_Launch0 && qtkey::kLaunch1 == Qt::Key_Launch1 &&
              qtkey::kTools == Qt::Key_Tools && qtkey::kSleep == Qt::Key_Sleep);

// No keypad flag and no XKB scan code, so only the Qt key decides the code.
KeyStroke Key(int qtKey) {
    return {qtKey, false, 0, false};
}
// Like Key but marked as a keypad stroke, which separates keypad minus, slash, period and digits
// from their main-row twins.
KeyStroke Keypad(int qtKey) {
    return {qtKey, true, 0, false};
}
// Only with the last field true is the scan code taken as a physical place; the case giving scan
// code 62 with false shows that the code is ignored otherwise.
KeyStroke Xkb(int qtKey, std::uint32_t scanCode) {
    return {qtKey, false, scanCode, true};
}

TEST(VirtualKeyMapTest, EveryKindOfKeyGetsItsCode) {
    struct Case {
        const char* name;
        KeyStroke stroke;
        std::uint8_t vk;
    };
    // Without a scan code a shifted character gives the key it sits on (Key('!') gives the 1 key's
    // 0x31), and a modifier with no side counts as the left one. Function keys map as a run: F12
    // is Qt's F1 + 11 and gives 0x70 + 11 = 0x7B.
    const Case cases[] = {
        {"letter", Key('Q'), 0x51},
        {"digit", Key('0'), 0x30},
        {"F1", Key(qtkey::kF1), 0x70},
        {"F12", Key(qtkey::kF1 + 11), 0x7B},
        {"Esc", Key(qtkey::kEscape), 0x1B},
        {"Back", Key(qtkey::kBackspace), 0x08},
        {"Shift+Tab is still Tab", Key(qtkey::kBacktab), 0x09},
        {"main Enter", Key(qtkey::kReturn), 0x0D},
        {"keypad Enter", Keypad(qtkey::kEnter), 0x6C},
        {"Print", Key(qtkey::kPrint), 0x2C},
        {"Scroll Lock", Key(qtkey::kScrollLock), 0x91},
        {"Pause", Key(qtkey::kPause), 0x13},
        {"Insert", Key(qtkey::kInsert), 0x2D},
        {"PgDn", Key(qtkey::kPageDown), 0x22},
        {"Left", Key(qtkey::kLeft), 0x25},
        {"Apps", Key(qtkey::kMenu), 0x5D},
        {"main minus", Key('-'), 0xBD},
        {"keypad minus", Keypad('-'), 0x6D},
        {"main slash", Key('/'), 0xBF},
        {"keypad slash", Keypad('/'), 0x6F},
        {"main period", Key('.'), 0xBE},
        {"keypad period", Keypad('.'), 0x6E},
        {"keypad star", Keypad('*'), 0x6A},
        {"keypad plus", Keypad('+'), 0x6B},
        {"keypad 0", Keypad('0'), 0x60},
        {"keypad 9", Keypad('9'), 0x69},
        {"keypad 7 without Num Lock is still keypad 7", Keypad(qtkey::kHome), 0x67},
        {"keypad 5 without Num Lock", Keypad(qtkey::kClear), 0x65},
        {"keypad Delete is keypad period", Keypad(qtkey::kDelete), 0x6E},
        {"Num Lock", Keypad(qtkey::kNumLock), 0x90},
        {"shifted 1 is the 1 key", Key('!'), 0x31},
        {"shifted equals", Key('+'), 0xBB},
        {"grave accent", Key('`'), 0xC0},
        {"backslash", Key('\\'), 0xDC},
        {"apostrophe", Key('\''), 0xDE},
        {"left Shift", Xkb(qtkey::kShift, 50), 0xA0},
        {"right Shift", Xkb(qtkey::kShift, 62), 0xA1},
        {"Shift without a scan code counts as left", Key(qtkey::kShift), 0xA0},
        {"right Ctrl", Xkb(qtkey::kControl, 105), 0xA3},
        {"left Alt", Xkb(qtkey::kAlt, 64), 0xA4},
        {"right Alt", Xkb(qtkey::kAlt, 108), 0xA5},
        {"AltGr", Key(qtkey::kAltGr), 0xA5},
        {"right Win as Meta", Xkb(qtkey::kMeta, 134), 0x5C},
        {"left Win as Super", Key(qtkey::kSuperL), 0x5B},
        {"a right scan code of another platform means nothing",
         {qtkey::kShift, false, 62, false},
         0xA0},
        {"Volume DOWN", Key(qtkey::kVolumeDown), 0xAE},
        {"Volume UP", Key(qtkey::kVolumeUp), 0xAF},
        {"Play/Pause", Key(qtkey::kMediaTogglePlayPause), 0xB3},
        {"Media", Key(qtkey::kLaunchMedia), 0xB5},
        {"the keyboard's Media key (XF86Tools)", Key(qtkey::kTools), 0xB5},
        {"My Computer", Key(qtkey::kLaunch0), 0xB6},
        {"browser Home", Key(qtkey::kHomePage), 0xAC},
        {"Sleep", Key(qtkey::kSleep), 0x5F},
        {"an office key has no code", Key(0x010000cf /* Copy */), 0},
        {"Cyrillic letter by its place", Xkb(0x0439 /* й */, 24), 0x51},
        {"unknown key", Key(0x01FFFFFF), 0},
        {"unknown key without XKB", Key(0x0439), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VirtualKeyOf(c.stroke), c.vk) << c.name;
    }
}

// Every stroke here carries an XKB code, and the place wins over the character the layout
// produced. German 'Z' at code 29 gives 'Y', and French 'A' at code 24 gives 'Q'.
TEST(VirtualKeyMapTest, AKeyIsKnownByItsPlaceOnEveryLayout) {
    // Each stroke as X11 or Wayland delivers it: what the layout makes the key, and its place.
    struct Case {
        const char* name;
        KeyStroke stroke;
        std::uint8_t vk;
    };
    // The last rows cover the edges. Code 8 belongs to no key, so Qt's F13 decides and gives 0x7C.
    // Code 148 maps with no Qt key at all. A character from a key with no US place gives 0 rather
    // than a guess from the character.
    const Case cases[] = {
        {"German Shift+7 types / and is the 7 key", Xkb('/', 16), 0x37},
        {"German Z sits where the US Y is", Xkb('Z', 29), 'Y'},
        {"German Y sits where the US Z is", Xkb('Y', 52), 'Z'},
        {"German sharp s on the minus key", Xkb(0xDF, 20), 0xBD},
        {"German U umlaut on the left bracket key", Xkb(0xDC, 34), 0xDB},
        {"German # on the backslash key", Xkb('#', 51), 0xDC},
        {"German AltGr is right Alt", Xkb(qtkey::kAltGr, 108), 0xA5},
        {"French A on the Q key", Xkb('A', 24), 'Q'},
        {"French & on the 1 key", Xkb('&', 10), 0x31},
        {"French M on the semicolon key", Xkb('M', 47), 0xBA},
        {"Russian EF on the A key", Xkb(0x0424, 38), 'A'},
        {"Dvorak apostrophe on the Q key", Xkb('\'', 24), 'Q'},
        {"keypad 5 without Num Lock", {qtkey::kClear, true, 84, true}, 0x65},
        {"keypad 7 with Num Lock", {'7', true, 79, true}, 0x67},
        {"Ctrl+Pause sends Break, still the Pause key", Xkb(0x01000008, 127), 0x13},
        {"left Ctrl", Xkb(qtkey::kControl, 37), 0xA2},
        {"right Ctrl", Xkb(qtkey::kControl, 105), 0xA3},
        {"left Shift", Xkb(qtkey::kShift, 50), 0xA0},
        {"right Shift", Xkb(qtkey::kShift, 62), 0xA1},
        {"left Alt", Xkb(qtkey::kAlt, 64), 0xA4},
        {"left Win", Xkb(qtkey::kMeta, 133), 0x5B},
        {"right Win", Xkb(qtkey::kMeta, 134), 0x5C},
        {"the keyboard's Media key, usage 0x0183", Xkb(qtkey::kTools, 179), 0xB5},
        {"Calculator, for which Qt has no key", Xkb(0, 148), 0xB7},
        {"My Computer, which Qt 6.4 calls the media key", Xkb(qtkey::kLaunchMedia, 165), 0xB6},
        {"a key code no key has falls back to Qt's key", Xkb(qtkey::kF1 + 12, 8), 0x7C},
        {"the ISO key is its own key, which this keyboard lacks", Xkb('<', 94), 0xE2},
        {"a character from a key with no US place is not guessed", Xkb('\\', 97), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VirtualKeyOf(c.stroke), c.vk) << c.name;
    }
}

// Checks that the catalogue and the map agree. Every code with a device code must come out of
// VirtualKeyOf for some XKB key code. The listed mouse functions are the exception, and they must
// never be reached.
TEST(VirtualKeyMapTest, EveryCatalogueKeyWithACodeCanBeCaptured) {
    // The codes a Linux keyboard can send, by the place of every key code X11 and Wayland know.
    std::array<bool, 256> reachable{};
    // XKB key codes run from 8 to 255, and a zero Qt key lets the place alone decide. A result of
    // 0 marks index 0, which the check below never reads because it starts at 1.
    for (std::uint32_t xkb = 8; xkb < 256; ++xkb) {
        reachable[VirtualKeyOf(Xkb(0, xkb))] = true;
    }
    // Entries with a device code that no key press yields, and why.
    const std::map<std::uint8_t, std::string> unreachable = {
        {0xF0, "mouse left button: a mouse function, no key"},
        {0xF1, "mouse right button: a mouse function, no key"},
        {0xF2, "mouse middle button: a mouse function, no key"},
        {0xF3, "unnamed mouse function, no key"},
        {0xF4, "unnamed mouse function, no key"},
        {0xF5, "mouse pointer right: a mouse function, no key"},
        {0xF6, "mouse pointer up: a mouse function, no key"},
        {0xF7, "mouse pointer down: a mouse function, no key"},
        {0xF8, "mouse wheel up: a mouse function, no key"},
        {0xF9, "mouse wheel down: a mouse function, no key"},
    };
    for (int vk = 1; vk < 256; ++vk) {
        const auto code = static_cast<std::uint8_t>(vk);
        // Codes without a device code are not capturable entries, so it does not matter whether a
        // key reaches them.
        if (DeviceCodeOf(code) == 0) {
            continue;
        }
        // For the mouse rows the expectation flips: they must stay unreachable, and a key that
        // started producing one of them fails with the listed reason.
        const bool expected = unreachable.count(code) == 0;
        EXPECT_EQ(reachable[code], expected)
            << std::hex << "vk 0x" << vk << " "
            << (expected ? "has a device code but no key reaches it" : unreachable.at(code));
    }
}

// Works in the other direction from the reachability test: the code of each key the keyboard
// itself produces must have a non-zero device code.
TEST(VirtualKeyMapTest, KeysOfTheKeyboardAllHaveANamedCode) {
    // Each Qt key the keyboard's own keys produce lands on a catalogue entry with a device code.
    const KeyStroke strokes[] = {
        Key(qtkey::kEscape),
        Key(qtkey::kTab),
        Key(qtkey::kCapsLock),
        Key(' '),
        Key(qtkey::kDelete),
        Key(qtkey::kEnd),
        Key(qtkey::kUp),
        Key(qtkey::kDown),
        Key(qtkey::kRight),
        Key(qtkey::kPageUp),
        Key(';'),
        Key('='),
        Key(','),
        Key('['),
        Key(']'),
        Keypad('5'),
        Key(qtkey::kHome),
        Key(qtkey::kNumLock),
        Xkb(qtkey::kControl, 37),
        Xkb(qtkey::kMeta, 133),
    };
    for (const KeyStroke& s : strokes) {
        const std::uint8_t vk = VirtualKeyOf(s);
        EXPECT_NE(DeviceCodeOf(vk), 0) << std::hex << s.qtKey << " -> " << int(vk);
    }
}

// In stroke mode only a first press is reported. In recording mode presses, repeats and releases
// are reported, but not a release flagged as a repeat. Code 0 is never reported.
TEST(KeyHookTest, WhatEachModeReports) {
    struct Case {
        const char* name;
        int mode;
        bool press, repeat;
        std::uint8_t vk;
        std::optional<HookMessage> expected;
    };
    // The second HookMessage field carries the event kind: 1 for a press, 0x40000001 for a repeat
    // and 0xC0000001 for a release.
    const Case cases[] = {
        {"strokes: a press", kHookStrokes, true, false, 0x41, HookMessage{0x41, 1}},
        {"strokes: no release", kHookStrokes, false, false, 0x41, std::nullopt},
        {"strokes: a held key counts once", kHookStrokes, true, true, 0x41, std::nullopt},
        {"recording: a press", kHookPressesAndReleases, true, false, 0x41, HookMessage{0x41, 1}},
        {"recording: a repeat", kHookPressesAndReleases, true, true, 0x41,
         HookMessage{0x41, 0x40000001}},
        {"recording: a release", kHookPressesAndReleases, false, false, 0xA0,
         HookMessage{0xA0, 0xC0000001}},
        {"recording: no repeat release", kHookPressesAndReleases, false, true, 0x41, std::nullopt},
        {"no code, no report", kHookPressesAndReleases, true, false, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HookMessageFor(c.mode, c.press, c.repeat, c.vk), c.expected) << c.name;
    }
    // Only the release parameter may carry kHookReleaseBit, so a receiver can tell a release from
    // a press or repeat by that bit alone.
    EXPECT_NE(kHookReleaseParam & kHookReleaseBit, 0);
    EXPECT_EQ(kHookPressParam & kHookReleaseBit, 0);
    EXPECT_EQ(kHookRepeatParam & kHookReleaseBit, 0);
}

} // namespace
} // namespace hx
