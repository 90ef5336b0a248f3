#pragma once

#include "common/Tr.h"
#include "model/AppState.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace hx::cli {

// Everything --show tells about the keyboard, taken from the image the keyboard returned, the
// local key table (launch paths) and the macro library (macro names). Both the text and the
// JSON form are made from this one record, so they cannot disagree.
struct LightingReport {
    std::uint8_t mode = 0;
    std::string effect;     // the command line's name; empty for a mode the list does not offer
    std::string effectName; // as the window shows it; empty likewise
    std::uint8_t speed = 0;
    std::uint8_t brightness = 0;
    std::uint8_t colourChoice = 0; // 1..7 an effect colour, 8 multi-colour
    std::uint8_t direction = 0;
    std::string directionName; // empty outside 1..4
};

struct KeyColour {
    std::size_t keyIndex = 0;
    std::string key;
    std::uint32_t rgb = 0;
};

struct ColourTableReport {
    std::size_t table = 0;
    std::uint8_t mode = 0; // the DIY mode that shows it
    std::size_t keysLit = 0;
    std::size_t distinctColours = 0;
    std::uint32_t commonColour = 0; // the colour most keys have, black counted too
    std::size_t commonCount = 0;
    std::vector<KeyColour> keys; // every key, in keyIndex order
};

// A text for people as the design writes it: a marked sentence and the values that fill its
// %1, %2, ... (never translated). `inWords` is false for a text of values alone (key names).
struct Phrase {
    std::string pattern;
    std::vector<std::string> parts;
    bool inWords = true;

    friend bool operator==(const Phrase&, const Phrase&) = default;
};

// The phrase in `words`; with empty words, in the design's words.
std::string Said(const Words& words, const Phrase& phrase);

// A key whose remap entry differs from the factory one, or that is disabled.
struct KeyChangeReport {
    std::size_t keyIndex = 0;
    std::string key;
    std::string kind;   // key, mouse, combination, function, media, macro, launch, factory, raw
    std::string target; // what it does now, in the design's words (`said` without words)
    Phrase said;        // the same, to be said in the user's words
    bool enabled = true;
    std::array<std::uint8_t, 4> entry{};
    std::string launchKind; // sound, program, file, folder (kind "launch" only)
    std::string path;       // kind "launch" only
    int macroSlot = -1;     // kind "macro" only
};

struct MacroEventReport {
    bool release = false;
    std::uint16_t delayMs = 1;
    std::uint8_t code = 0; // device code
    std::string key;
};

struct MacroReport {
    std::size_t slot = 0;
    std::string name; // from the macro library; empty when the library has none for the slot
    std::uint16_t repeat = 0;
    std::vector<MacroEventReport> events;
};

struct KeyboardReport {
    std::uint8_t firmwareMajor = 0;
    std::uint8_t firmwareMinor = 0;
    LightingReport lighting;
    std::array<std::uint32_t, image::kEffectColourCount> effectColours{};
    std::vector<ColourTableReport> colourTables;
    bool gameMode = false;
    bool winLock = false;
    std::uint8_t responseTime = 0; // stored value; milliseconds are twice it
    std::uint8_t reportRate = 0;
    std::vector<KeyChangeReport> changedKeys;
    std::vector<MacroReport> macros; // slots holding events
    // Values the keyboard holds outside their ranges, named: "lighting mode 221 out of range
    // 0..55".
    std::vector<std::string> badFields;
    // Why the reported firmware version cannot be right; empty when it can. Unlike the fields
    // above, nothing valid is ever sent in its place.
    std::string firmwareProblem;
};

KeyboardReport MakeReport(const AppState& state);

// The report for people, one setting a line, in `words` (see the rule where it is made).
std::string FormatReport(const KeyboardReport& report, const Words& words = {});

// "#RRGGBB".
std::string RgbText(std::uint32_t rgb);

} // namespace hx::cli
