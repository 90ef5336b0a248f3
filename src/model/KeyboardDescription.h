#pragma once

#include "model/DefaultRemapTable.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// What describes one keyboard model: how it is found, which of its interfaces carry what, its
// keys with their codes and matrix places, where each is drawn, and its factory key entries. The
// emulator, the discovery, the default tables and the picture read a model from here.
namespace hx {

// Every model keeps its keys in a matrix of this size; the image's tables are laid out by it.
inline constexpr std::size_t kMatrixRows = 6;
inline constexpr std::size_t kMatrixColumns = 21;

// One of the keyboard's own keys: what it types by default and where it sits in the 6 x 21
// key matrix (row 0 is the bottom row, column 0 the left edge).
struct KeyPosition {
    std::uint8_t defaultVk;
    std::uint8_t row;
    std::uint8_t column;

    // Column-major place used by the per-key colour tables and the factory remap table.
    constexpr std::size_t matrixOffset() const { return 4u * (column * 6u + row); }
    // Row-major entry in the keyboard's remap table.
    constexpr std::size_t remapEntry() const { return row * 21u + column; }
    // Bit in the key enable bitmap.
    constexpr unsigned enableBit() const { return row * 24u + column; }
};

// One key on the keyboard picture, relative to the picture's origin. Drawing treats right and
// bottom as exclusive (the key is right - left pixels wide); hit testing treats them as
// inclusive. Keys that are not on the picture have an all-zero row and no caption.
struct KeyRect {
    std::string_view caption;
    int left;
    int top;
    int right;
    int bottom;
    int captionX;
    int captionY;

    constexpr bool onPicture() const { return right > left && bottom > top; }
    constexpr bool contains(int x, int y) const {
        return onPicture() && left <= x && x <= right && top <= y && y <= bottom;
    }
};

// What one HID interface of the keyboard carries.
enum class InterfaceUse {
    kNone,     // opens, but takes and gives no reports the program uses
    kCommands, // feature reports and 65-byte data reports
    kNotify,   // 4-byte acknowledgements and key notifications
};

struct HidInterfaceSpec {
    std::uint8_t number;     // the USB interface number
    std::uint8_t collection; // the top-level collection index, 0 for an interface without one
    InterfaceUse use;
};

// A key whose factory entry is not "kind 0 with the catalogue's device code".
struct FactoryRemap {
    std::size_t keyIndex;
    RemapBytes entry;
};

// A matrix place without a key that still holds a factory entry.
struct UnoccupiedRemap {
    std::size_t matrixOffset;
    RemapBytes entry;
};

struct KeyboardDescription {
    std::string_view name;
    std::uint16_t vendorId;
    std::uint16_t productId;
    std::span<const HidInterfaceSpec> interfaces;
    // The match-key pieces that pick the command and the notify interface ("mi_03", "ol04").
    std::string_view commandFilter;
    std::string_view notifyFilter;
    // In keyIndex order; keyIndex is also the key's KeyTable record. `keyRects` has one row per
    // key, relative to the picture's origin.
    std::span<const KeyPosition> keys;
    std::span<const KeyRect> keyRects;
    std::span<const FactoryRemap> factoryRemaps;
    std::span<const UnoccupiedRemap> unoccupiedRemaps;
};

// The Windows-style match key of an interface ("hid#vid_04d9&pid_a1dd&mi_01&col04"), the same
// string the real backend builds, so the filters mean the same on every backend.
std::string MatchKeyOf(const KeyboardDescription& keyboard, const HidInterfaceSpec& spec);

// Whether the description holds together: each key has a code and its own matrix place inside
// the 6 x 21 matrix, a picture row each, and every factory entry names a key it has.
constexpr bool WellFormed(const KeyboardDescription& k) {
    if (k.keys.empty() || k.keyRects.size() != k.keys.size())
        return false;
    for (std::size_t i = 0; i < k.keys.size(); ++i) {
        const KeyPosition& key = k.keys[i];
        if (key.defaultVk == 0 || key.row >= kMatrixRows || key.column >= kMatrixColumns)
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (k.keys[j].row == key.row && k.keys[j].column == key.column)
                return false;
    }
    for (const FactoryRemap& r : k.factoryRemaps)
        if (r.keyIndex >= k.keys.size())
            return false;
    return true;
}

} // namespace hx
