#pragma once

#include "common/Result.h"
#include "model/ByteField.h"
#include "model/DeviceImage.h"
#include "model/SettingRules.h"

#include <string>
#include <vector>

namespace hx {

// A keyboard may hold a value outside its range (model/SettingRules.h), and a file may carry
// one. Such a value is found and named, never sent: a read keeps it where the keyboard's state
// is remembered (the snapshot), the live image gets a valid stand-in, and nothing carrying it
// reaches the keyboard.

// The repeat edit of the macro manager takes three digits.
inline constexpr unsigned kMaxSlotRepeat = 999;

// One value of the keyboard's fields outside what the program may send.
struct BadField {
    ByteField field;  // the bytes that hold it
    std::string text; // "lighting mode 221 out of range 0..55"
};

// Every bad value of the fields the keyboard keeps, in image order: single settings, lighting,
// remap entries of an unknown kind or naming a slot that does not exist, macro slots with a
// repeat count the program cannot show, colour entries whose leading byte is not 0. Effect
// colours and the key bitmap take every bit pattern.
std::vector<BadField> FindBadFields(const DeviceImage& image);

// The texts joined by "; ".
std::string DescribeBadFields(const std::vector<BadField>& found);

// Ok, or the first bad value as a kBadInput error.
Status CheckFieldsInRange(const DeviceImage& image);

// Puts a valid value in place of each bad one: the nearest end of its range, the key's factory
// remap entry, 0 for a colour entry's leading byte. Returns whether anything changed.
bool ReplaceBadFields(DeviceImage& image);

// Whether the two fields share a byte.
constexpr bool Overlap(ByteField a, ByteField b) {
    return a.offset < b.end() && b.offset < a.end();
}

} // namespace hx
