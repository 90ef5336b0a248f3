#include "platform/VirtualKeyMap.h"

#include <array>
#include <optional>
#include <span>

namespace hx {
namespace {

// Qt numbers keys without a character from here on; below are characters.
constexpr int kFirstNamedKey = 0x01000000;

struct KeyCode {
    int key; // Qt key number or XKB key code
    std::uint8_t vk;
};

// Keys that carry the keypad modifier. Without Num Lock the keypad's digit keys send navigation
// keys; they are still the keypad's keys, which the keyboard knows by their place.
constexpr std::array<KeyCode, 30> kKeypadKeys{{
    {'0', 0x60},
    {'1', 0x61},
    {'2', 0x62},
    {'3', 0x63},
    {'4', 0x64},
    {'5', 0x65},
    {'6', 0x66},
    {'7', 0x67},
    {'8', 0x68},
    {'9', 0x69},
    {'*', 0x6A},
    {'+', 0x6B},
    {qtkey::kEnter, 0x6C},
    {'-', 0x6D},
    {'.', 0x6E},
    {',', 0x6E},
    {'/', 0x6F},
    {qtkey::kInsert, 0x60},
    {qtkey::kEnd, 0x61},
    {qtkey::kDown, 0x62},
    {qtkey::kPageDown, 0x63},
    {qtkey::kLeft, 0x64},
    {qtkey::kClear, 0x65},
    {qtkey::kRight, 0x66},
    {qtkey::kHome, 0x67},
    {qtkey::kUp, 0x68},
    {qtkey::kPageUp, 0x69},
    {qtkey::kDelete, 0x6E},
    {qtkey::kNumLock, 0x90},
    {qtkey::kReturn, 0x6C},
}};

// Keys other than letters, digits and function keys. Shifted symbols are those of the US layout
// and give the code of the key that carries them.
constexpr std::array<KeyCode, 86> kNamedKeys{{
    {qtkey::kEscape, 0x1B},
    {qtkey::kTab, 0x09},
    {qtkey::kBacktab, 0x09},
    {qtkey::kBackspace, 0x08},
    {qtkey::kReturn, 0x0D},
    {qtkey::kEnter, 0x6C},
    {qtkey::kInsert, 0x2D},
    {qtkey::kDelete, 0x2E},
    {qtkey::kPause, 0x13},
    {qtkey::kPrint, 0x2C},
    {qtkey::kSysReq, 0x2C},
    {qtkey::kClear, 0x0C},
    {qtkey::kHome, 0x24},
    {qtkey::kEnd, 0x23},
    {qtkey::kLeft, 0x25},
    {qtkey::kUp, 0x26},
    {qtkey::kRight, 0x27},
    {qtkey::kDown, 0x28},
    {qtkey::kPageUp, 0x21},
    {qtkey::kPageDown, 0x22},
    {qtkey::kCapsLock, 0x14},
    {qtkey::kNumLock, 0x90},
    {qtkey::kScrollLock, 0x91},
    // Qt names these once for both sides; without the key's place they count as left.
    {qtkey::kShift, 0xA0},
    {qtkey::kControl, 0xA2},
    {qtkey::kAlt, 0xA4},
    {qtkey::kMeta, 0x5B},
    {qtkey::kSuperL, 0x5B},
    {qtkey::kSuperR, 0x5C},
    {qtkey::kMenu, 0x5D},
    {qtkey::kAltGr, 0xA5},
    {qtkey::kVolumeDown, 0xAE},
    {qtkey::kVolumeMute, 0xAD},
    {qtkey::kVolumeUp, 0xAF},
    {qtkey::kMediaNext, 0xB0},
    {qtkey::kMediaPrevious, 0xB1},
    {qtkey::kMediaStop, 0xB2},
    {qtkey::kMediaPlay, 0xB3},
    {qtkey::kMediaPause, 0xB3},
    {qtkey::kMediaTogglePlayPause, 0xB3},
    {qtkey::kLaunchMedia, 0xB5},
    // XF86 keys Qt names, by the Windows code of the same consumer or system usage. Office keys
    // (Copy, Cut, Paste, Save, New, Open, Close) have no such code and stay 0.
    {qtkey::kTools, 0xB5},
    {qtkey::kBack, 0xA6},
    {qtkey::kForward, 0xA7},
    {qtkey::kRefresh, 0xA8},
    {qtkey::kStop, 0xA9},
    {qtkey::kSearch, 0xAA},
    {qtkey::kFavorites, 0xAB},
    {qtkey::kHomePage, 0xAC},
    {qtkey::kLaunchMail, 0xB4},
    {qtkey::kLaunch0, 0xB6},
    {qtkey::kLaunch1, 0xB7},
    {qtkey::kSleep, 0x5F},
    {' ', 0x20},
    {';', 0xBA},
    {':', 0xBA},
    {'=', 0xBB},
    {'+', 0xBB},
    {',', 0xBC},
    {'<', 0xBC},
    {'-', 0xBD},
    {'_', 0xBD},
    {'.', 0xBE},
    {'>', 0xBE},
    {'/', 0xBF},
    {'?', 0xBF},
    {'`', 0xC0},
    {'~', 0xC0},
    {'[', 0xDB},
    {'{', 0xDB},
    {'\\', 0xDC},
    {'|', 0xDC},
    {']', 0xDD},
    {'}', 0xDD},
    {'\'', 0xDE},
    {'"', 0xDE},
    {')', 0x30},
    {'!', 0x31},
    {'@', 0x32},
    {'#', 0x33},
    {'$', 0x34},
    {'%', 0x35},
    {'^', 0x36},
    {'&', 0x37},
    {'*', 0x38},
    {'(', 0x39},
}};

// Each key's place by its XKB key code (the kernel's key code plus 8, on X11 and on Wayland) and
// the code that place has on a US keyboard, in groups. Japanese and Korean keys and office keys
// have no Windows code and are left out.

// Main block row by row, modifiers, Win and Apps; the ISO key beside left Shift has its own code.
constexpr KeyCode kMainBlock[] = {
    {9, 0x1B},  {10, 0x31}, {11, 0x32},  {12, 0x33},  {13, 0x34},  {14, 0x35},  {15, 0x36},
    {16, 0x37}, {17, 0x38}, {18, 0x39},  {19, 0x30},  {20, 0xBD},  {21, 0xBB},  {22, 0x08},
    {23, 0x09}, {24, 'Q'},  {25, 'W'},   {26, 'E'},   {27, 'R'},   {28, 'T'},   {29, 'Y'},
    {30, 'U'},  {31, 'I'},  {32, 'O'},   {33, 'P'},   {34, 0xDB},  {35, 0xDD},  {36, 0x0D},
    {37, 0xA2}, {38, 'A'},  {39, 'S'},   {40, 'D'},   {41, 'F'},   {42, 'G'},   {43, 'H'},
    {44, 'J'},  {45, 'K'},  {46, 'L'},   {47, 0xBA},  {48, 0xDE},  {49, 0xC0},  {50, 0xA0},
    {51, 0xDC}, {52, 'Z'},  {53, 'X'},   {54, 'C'},   {55, 'V'},   {56, 'B'},   {57, 'N'},
    {58, 'M'},  {59, 0xBC}, {60, 0xBE},  {61, 0xBF},  {62, 0xA1},  {64, 0xA4},  {65, 0x20},
    {66, 0x14}, {94, 0xE2}, {105, 0xA3}, {108, 0xA5}, {133, 0x5B}, {134, 0x5C}, {135, 0x5D}};

// F1 to F24.
constexpr KeyCode kFunctionKeys[] = {
    {67, 0x70},  {68, 0x71},  {69, 0x72},  {70, 0x73},  {71, 0x74},  {72, 0x75},
    {73, 0x76},  {74, 0x77},  {75, 0x78},  {76, 0x79},  {95, 0x7A},  {96, 0x7B},
    {191, 0x7C}, {192, 0x7D}, {193, 0x7E}, {194, 0x7F}, {195, 0x80}, {196, 0x81},
    {197, 0x82}, {198, 0x83}, {199, 0x84}, {200, 0x85}, {201, 0x86}, {202, 0x87}};

// Print (SysRq with Alt), Scroll Lock, Pause (Break with Ctrl) and the navigation block.
constexpr KeyCode kNavigation[] = {{107, 0x2C}, {78, 0x91},  {127, 0x13}, {118, 0x2D}, {110, 0x24},
                                   {112, 0x21}, {119, 0x2E}, {115, 0x23}, {117, 0x22}, {111, 0x26},
                                   {113, 0x25}, {116, 0x28}, {114, 0x27}};

// The keypad, the same with Num Lock on or off.
constexpr KeyCode kKeypad[] = {{77, 0x90}, {106, 0x6F}, {63, 0x6A}, {82, 0x6D}, {79, 0x67},
                               {80, 0x68}, {81, 0x69},  {86, 0x6B}, {83, 0x64}, {84, 0x65},
                               {85, 0x66}, {87, 0x61},  {88, 0x62}, {89, 0x63}, {104, 0x6C},
                               {90, 0x60}, {91, 0x6E}};

// Media and system keys. 179 is consumer usage 0x0183 (XF86Tools), the keyboard's own Media
// key, which Windows calls the media-select key; 234 is the media key proper.
constexpr KeyCode kMediaKeys[] = {{121, 0xAD}, {122, 0xAE}, {123, 0xAF}, {171, 0xB0}, {173, 0xB1},
                                  {174, 0xB2}, {172, 0xB3}, {179, 0xB5}, {234, 0xB5}, {163, 0xB4},
                                  {165, 0xB6}, {148, 0xB7}, {166, 0xA6}, {167, 0xA7}, {181, 0xA8},
                                  {136, 0xA9}, {225, 0xAA}, {164, 0xAB}, {180, 0xAC}, {150, 0x5F}};

constexpr std::span<const KeyCode> kPlaces[] = {kMainBlock, kFunctionKeys, kNavigation, kKeypad,
                                                kMediaKeys};

constexpr bool PlacesAreDistinct() {
    std::array<bool, 256> seen{};
    for (const auto group : kPlaces) {
        for (const KeyCode& k : group) {
            if (k.key < 0 || k.key > 255 || k.vk == 0 || seen[static_cast<std::size_t>(k.key)])
                return false;
            seen[static_cast<std::size_t>(k.key)] = true;
        }
    }
    return true;
}
static_assert(PlacesAreDistinct(), "a key code is listed twice, out of range or without a code");

// The groups as a lookup by key code, 0 where no key is listed.
constexpr std::array<std::uint8_t, 256> kVkByXkb = [] {
    std::array<std::uint8_t, 256> vk{};
    for (const auto group : kPlaces) {
        for (const KeyCode& k : group)
            vk[static_cast<std::size_t>(k.key)] = k.vk;
    }
    return vk;
}();

std::optional<std::uint8_t> Find(std::span<const KeyCode> table, int key) {
    for (const KeyCode& entry : table) {
        if (entry.key == key) {
            return entry.vk;
        }
    }
    return std::nullopt;
}

} // namespace

std::uint8_t VirtualKeyOf(const KeyStroke& stroke) {
    const int key = stroke.qtKey;
    if (stroke.scanCodeIsXkb) {
        if (stroke.scanCode < kVkByXkb.size() && kVkByXkb[stroke.scanCode] != 0)
            return kVkByXkb[stroke.scanCode];
        // A character from a place the table does not know is the layout's, not the key's:
        // guessing its key would assign another. A named key (F13 or a media key bound to a
        // spare key code) still says which key it is.
        if (key < kFirstNamedKey)
            return 0;
    }
    if (stroke.keypad) {
        if (const auto vk = Find(kKeypadKeys, key)) {
            return *vk;
        }
    }
    // Letters, digits and F1 to F24 lie in one run each, as the Windows codes do.
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
        return static_cast<std::uint8_t>(key);
    }
    if (key >= qtkey::kF1 && key <= qtkey::kF24) {
        return static_cast<std::uint8_t>(0x70 + (key - qtkey::kF1));
    }
    if (const auto vk = Find(kNamedKeys, key)) {
        return *vk;
    }
    return 0;
}

} // namespace hx
