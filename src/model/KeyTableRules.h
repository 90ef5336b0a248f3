#pragma once

#include "model/KeyTable.h"

#include <cstddef>
#include <string>
#include <vector>

namespace hx {

// The key table is the program's own memory and never sent, but what it holds comes back: a
// reopened key dialog saves it as the key's remap entry, and a launch key opens its path. A
// record the program could not have stored is found and named, so that a file carrying one is
// refused (a profile) or mended (keymap.bin) before anything acts on it.

// One record the program could not have stored.
struct BadKeyRecord {
    std::size_t record; // its index in the key table
    std::string text;   // "key Esc: assignment type 9 is unknown"
};

// Every such record, in table order: an unknown assignment type; a single key or combination
// naming a virtual key the keyboard has no code for; a macro assignment naming a slot beyond the
// last; a launch path without its terminator or not valid UTF-16; a launch assignment in a record
// that belongs to no key (the launch would find it by its first byte alone).
std::vector<BadKeyRecord> FindBadKeyRecords(const KeyTable& keys);

// The texts joined by "; ".
std::string DescribeBadKeyRecords(const std::vector<BadKeyRecord>& found);

// Gives each such record the key's own function: every byte zero but the first. Returns
// whether anything changed.
bool ClearBadKeyRecords(KeyTable& keys);

} // namespace hx
