#pragma once

#include <string>

namespace hx::sim {

// Misbehaviour a test can switch on to see how the host copes.
struct Faults {
    bool dropAcks = false;       // acknowledgements are never sent
    bool stallReads = false;     // input reports of streams never come
    bool corruptReplies = false; // feature replies and input reports arrive with flipped bytes
    // Writes are acknowledged as usual, but the keyboard keeps nothing of them ...
    bool dropWrites = false;
    // ... or keeps them with the first value byte inverted.
    bool alterWrites = false;
    // While unplugged the keyboard is set up elsewhere: at the next plug-in its brightness, its
    // first remap entry and a per-key colour differ from what the host last wrote.
    bool changeWhileAway = false;
};

// Something the host did that real firmware would mishandle.
struct Violation {
    std::string what;
};

} // namespace hx::sim
