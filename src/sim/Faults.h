#pragma once

#include <cstddef>
#include <string>

namespace hx::sim {

// Misbehaviour a test can switch on to see how the host copes. Each switch is a plain member
// with its default off, so a new kind of misbehaviour is one more member and one more place in
// the keyboard that honours it.
struct Faults {
    bool dropAcks = false;       // acknowledgements are never sent
    bool stallReads = false;     // input reports of streams never come
    bool corruptReplies = false; // feature replies and input reports arrive with flipped bytes
    bool shortReads = false;     // a stream stops after its first input report
    bool failTransfers = false;  // every transfer fails, as on a USB error, the device staying
    bool unplug = false;         // the keyboard is pulled out
    bool replug = false;         // ... and comes back at once, before the host notices

    // Writes are acknowledged as usual, but the keyboard keeps nothing of them ...
    bool dropWrites = false;
    // ... or keeps them with one value byte changed by one bit, still a value in range (a
    // setting's value, the last byte of a block record).
    bool alterWrites = false;
    // While unplugged the keyboard is set up elsewhere: at the next plug-in its brightness, its
    // first remap entry and a per-key colour differ from what the host last wrote.
    bool changeWhileAway = false;

    // The switches take effect only after the host has made this many more transfers (set
    // and get feature, write, read of a stream), so a fault can fall anywhere in a sequence.
    std::size_t afterTransfers = 0;
};

// Something the host did that real firmware would mishandle.
struct Violation {
    std::string what;
};

} // namespace hx::sim
