/*
 * Builds a KeyboardReport from the state's snapshot image, which holds what the keyboard returned,
 * and formats it as text for people. MakeReport decodes the lighting bytes, effect colours,
 * per-key colour tables, performance bytes, keys whose remap entry or enable bit differs from
 * factory, and macro slots that hold events. A remap entry becomes a Phrase whose pattern and
 * parts are kept apart until said, so the same report can go to the JSON writer in the design's
 * words and to FormatReport in the user's words. FormatReport lays the report out as headed,
 * column-aligned lines, translating labels and sentences while keeping values in the form the
 * command line writes them.
 */
#include "cli/KeyboardReport.h"

#include "model/SettingFields.h"
#include "common/HexText.h"
#include "common/Utf16.h"
#include "device/ReplyChecks.h"
#include "model/AssignmentResult.h"
#include "model/DefaultRemapTable.h"
#include "model/FunctionCatalogue.h"
#include "model/KeyCatalogue.h"
#include "model/KeyLayout.h"
#include "model/PerKeyColours.h"
#include "model/RemapEntry.h"
#include "model/ShortcutKinds.h"
#include "model/EventList.h"
#include "model/EffectTable.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace hx::cli {
namespace {

// Upper-case hex with a 0x prefix, zero-padded to `digits`: Hex(0x1234, 4) gives "0x1234",
// Hex(0x12, 4) gives "0x0012".
std::string Hex(unsigned value, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%0*X", digits, value);
    return buffer;
}

// The catalogue's name of a device code: the first virtual-key code that sends it.
std::string DeviceCodeName(std::uint8_t code) {
    // Falls back to the code as a hex byte when the catalogue has no name for it.
    if (const std::u16string_view name = NameOfDeviceCode(code); !name.empty())
        return DisplayName(name);
    return HexByte(code);
}

std::string KeyNameOf(std::size_t keyIndex) {
    // Uses the key's default virtual-key code from the layout, so this names the physical key, not
    // what it is remapped to.
    return DisplayName(KeyName(kKeyLayout[keyIndex].defaultVk));
}

// Red, green and blue at `offset`, as 0xRRGGBB.
std::uint32_t RgbAt(const DeviceImage& image, std::size_t offset) {
    // Three consecutive bytes, red first; bytes 0x12 0x34 0x56 give 0x123456. offset + 2 must lie
    // inside the image.
    return (std::uint32_t{image.bytes[offset]} << 16) |
           (std::uint32_t{image.bytes[offset + 1]} << 8) | image.bytes[offset + 2];
}

// Table t is stored under lighting mode kFirstPerKeyColourMode + t. Each key's colour is counted
// in a map; black (0) counts as a colour but not as a lit key.
ColourTableReport TableReport(const DeviceImage& image, std::size_t table) {
    ColourTableReport t;
    t.table = table;
    t.mode = static_cast<std::uint8_t>(image::kFirstPerKeyColourMode + table);
    std::map<std::uint32_t, std::size_t> counts;
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        const std::uint32_t rgb = PerKeyColour(image, t.mode, k);
        t.keys.push_back({k, KeyNameOf(k), rgb});
        ++counts[rgb];
        t.keysLit += rgb != 0 ? 1 : 0;
    }
    t.distinctColours = counts.size();
    // The map visits colours in ascending order and only a strictly larger count replaces the
    // winner, so a tie goes to the lower value: 52 keys at #000000 and 52 at #FF0000 give #000000.
    for (const auto& [rgb, count] : counts)
        if (count > t.commonCount) {
            t.commonColour = rgb;
            t.commonCount = count;
        }
    return t;
}

// What a launch key opens: the JSON's name of the kind and the sentences that say it.
struct LaunchKind {
    std::uint8_t assignType;
    std::string_view name;
    std::string_view withPath;
    std::string_view withoutPath;
};
// The last entry, with an empty name, is the fallback for any other assign type.
constexpr std::array<LaunchKind, 5> kLaunchKinds{{
    {ASSIGN_PLAY_SOUND, "sound", HX_TR("open sound %1"),
     HX_TR("open sound (no path stored in keymap.bin)")},
    {ASSIGN_RUN_PROGRAM, "program", HX_TR("open program %1"),
     HX_TR("open program (no path stored in keymap.bin)")},
    {ASSIGN_OPEN_FILE, "file", HX_TR("open file %1"),
     HX_TR("open file (no path stored in keymap.bin)")},
    {ASSIGN_OPEN_FOLDER, "folder", HX_TR("open folder %1"),
     HX_TR("open folder (no path stored in keymap.bin)")},
    {0, "", HX_TR("launch %1"), HX_TR("launch (no path stored in keymap.bin)")},
}};

// Entries with an empty name are skipped while searching, so an assign type of 0 also lands on the
// fallback rather than matching it directly.
const LaunchKind& LaunchKindOf(std::uint8_t assignType) {
    for (const LaunchKind& kind : kLaunchKinds)
        if (kind.assignType == assignType && !kind.name.empty())
            return kind;
    return kLaunchKinds.back();
}

std::string MacroName(const MacroLibrary& library, std::size_t slot) {
    // An out-of-range slot or a record with no name gives an empty string, which callers treat as
    // unnamed.
    return slot < library.records.size() && library[slot].HasName()
               ? Utf16ToUtf8(library[slot].Name())
               : std::string();
}

// The whole text is the values, and inWords false keeps it untranslated, so key names stay as the
// keyboard and command line write them.
Phrase Plain(std::string values) {
    return {"%1", {std::move(values)}, false};
}

// What the entry makes the key do, as a phrase; its kind and details go into `r`.
Phrase Describe(const RemapBytes& e, const AppState& state, KeyChangeReport& r) {
    // A catalogue match wins over the generic cases below, so a known function or media entry is
    // named rather than decoded byte by byte.
    if (const FunctionEntry* f = FindFunctionByBytes(e)) {
        r.kind = e[0] == REMAP_CONSUMER ? "media" : "function";
        return {Utf16ToUtf8(f->name), {}}; // the window's own name, marked in its table
    }
    switch (e[0]) {
    case REMAP_KEYS: {
        // Bytes 1 and 3 both zero means a single code in byte 2; a code of 0 there makes the key
        // do nothing.
        if (e[1] == 0 && e[3] == 0) {
            r.kind = ClassOfDeviceCode(e[2]) == DeviceCodeClass::kMouse ? "mouse" : "key";
            return e[2] == 0 ? Phrase{HX_TR("nothing"), {}} : Plain(DeviceCodeName(e[2]));
        }
        // Non-zero codes among bytes 1 to 3 are joined with " + " in byte order; zero bytes are
        // skipped.
        r.kind = "combination";
        std::string keys;
        for (const std::uint8_t code : {e[1], e[2], e[3]})
            if (code != 0)
                keys += (keys.empty() ? "" : " + ") + DeviceCodeName(code);
        return Plain(std::move(keys));
    }
    case REMAP_CONSUMER:
        r.kind = "media";
        // Bytes 2 and 3 form a little-endian 16-bit usage: e[2] = 0x34 and e[3] = 0x12 give
        // "0x1234".
        return {HX_TR("consumer usage %1"), {Hex(unsigned(e[2]) | unsigned(e[3]) << 8, 4)}};
    case REMAP_MACRO: {
        r.kind = "macro";
        r.macroSlot = e[2];
        const std::string name = MacroName(state.macroLibrary, e[2]);
        return name.empty() ? Phrase{HX_TR("macro slot %1"), {std::to_string(e[2])}}
                            : Phrase{HX_TR("macro slot %1 \"%2\""), {std::to_string(e[2]), name}};
    }
    case REMAP_NOTIFY: {
        r.kind = "launch";
        // The path lives in the key's record rather than in the remap entry, so r.keyIndex must be
        // set before Describe is called.
        const KeyRecord& record = state.keys[r.keyIndex];
        const LaunchKind& kind = LaunchKindOf(record.at(keyrecord::kAssignType));
        r.launchKind = std::string(kind.name);
        r.path = Utf16ToUtf8(StoredShortcutPath(record));
        return r.path.empty() ? Phrase{std::string(kind.withoutPath), {}}
                              : Phrase{std::string(kind.withPath), {r.path}};
    }
    case REMAP_FN:
        r.kind = "factory";
        return {HX_TR("the Fn function"), {}};
    default:
        // An unknown entry type shows all four bytes in hex, separated by spaces.
        r.kind = "raw";
        return {HX_TR("entry %1"),
                {HexByte(e[0]) + " " + HexByte(e[1]) + " " + HexByte(e[2]) + " " + HexByte(e[3])}};
    }
}

// A key is listed when its snapshot entry differs from the default or its enable bit is off, so a
// disabled key with its factory entry is listed too.
std::vector<KeyChangeReport> ChangedKeys(const AppState& state) {
    std::vector<KeyChangeReport> changed;
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        const RemapBytes entry = ReadRemapEntry(state.imageSnapshot, k);
        const bool enabled = state.imageSnapshot.EnableBit(kKeyLayout[k].enableBit());
        if (entry == DefaultRemapOf(k) && enabled)
            continue;
        KeyChangeReport r;
        r.keyIndex = k;
        r.key = KeyNameOf(k);
        r.enabled = enabled;
        r.entry = entry;
        r.said = Describe(entry, state, r);
        // target is the phrase said with empty Words, the untranslated form the JSON uses.
        r.target = Said({}, r.said);
        changed.push_back(std::move(r));
    }
    return changed;
}

std::vector<MacroReport> Macros(const AppState& state) {
    std::vector<MacroReport> macros;
    // A slot is reported only when its events decode to at least one event.
    for (std::size_t slot = 0; slot < image::kMacroSlotCount; ++slot) {
        const auto bytes = state.imageSnapshot.span(image::MacroSlot(slot));
        const auto events = DecodeEvents(bytes.subspan(macroslot::kDeviceEvents.offset));
        if (events.empty())
            continue;
        MacroReport m;
        m.slot = slot;
        m.name = MacroName(state.macroLibrary, slot);
        // The repeat count is big-endian across two bytes: high 0x01 and low 0x02 give 258.
        m.repeat = static_cast<std::uint16_t>(bytes[macroslot::kRepeatHigh.offset] << 8 |
                                              bytes[macroslot::kRepeatLow.offset]);
        for (const MacroEvent& e : events)
            m.events.push_back({e.release, e.delay, e.key, DeviceCodeName(e.key)});
        macros.push_back(std::move(m));
    }
    return macros;
}

std::string OnOff(bool on) {
    return on ? "on" : "off";
}

} // namespace

std::string Said(const Words& words, const Phrase& phrase) {
    // Only phrases marked inWords are translated; the others are filled in with empty Words,
    // leaving values as they are.
    return SayWithParts(phrase.inWords ? words : Words{}, phrase.pattern, phrase.parts);
}

std::string RgbText(std::uint32_t rgb) {
    char buffer[8];
    // Masked to 24 bits, so the text is always "#" and six digits and fits the buffer: 0x00FF80
    // gives "#00FF80".
    std::snprintf(buffer, sizeof buffer, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFFu));
    return buffer;
}

KeyboardReport MakeReport(const AppState& state) {
    // The snapshot holds what the keyboard returned, a value out of range too; the live image
    // holds a stand-in for such a value.
    const DeviceImage& image = state.imageSnapshot;
    KeyboardReport r;
    // Each value found out of range becomes one "Bad value" line of the text report.
    for (const BadField& bad : FindBadFields(image))
        r.badFields.push_back(bad.text);
    // A failed firmware check is recorded, but the major and minor numbers are still reported.
    if (Status version = CheckFirmwareVersion(state.firmwareVersion); !version)
        r.firmwareProblem = version.error().message;
    r.firmwareMajor = state.firmwareVersion.major();
    r.firmwareMinor = state.firmwareVersion.minor();
    const auto lighting = [&image](std::size_t i) { return LightingByte(image, i); };
    r.lighting.mode = lighting(image::kLightingMode);
    r.lighting.effect = std::string(EffectAliasOf(r.lighting.mode));
    r.lighting.effectName = std::string(EffectName(r.lighting.mode));
    r.lighting.speed = lighting(image::kLightingSpeed);
    r.lighting.brightness = lighting(image::kLightingBrightness);
    r.lighting.colourChoice = lighting(image::kLightingColourChoice);
    r.lighting.direction = lighting(image::kLightingDirection);
    r.lighting.directionName = std::string(DirectionNameOf(r.lighting.direction));
    for (std::size_t i = 0; i < image::kEffectColourCount; ++i)
        r.effectColours[i] = RgbAt(image, image::EffectColour(i).offset);
    for (std::size_t t = 0; t < image::kColourTableCount; ++t)
        r.colourTables.push_back(TableReport(image, t));
    r.gameMode = image.at(image::kGameMode) != 0;
    r.winLock = image.at(image::kWinLock) != 0;
    r.responseTime = image.at(image::kResponseTime);
    r.reportRate = image.at(image::kReportRate);
    r.changedKeys = ChangedKeys(state);
    r.macros = Macros(state);
    return r;
}

// What is said for people and what is kept: a line that is a sentence (a heading, "Bad value:
// ...", "Firmware 1.2", "Keys changed from factory: 3") is said whole in the user's words; a
// setting's line has a label in the user's words and a value that stays as the keyboard holds
// it and the command line writes it (an effect's or direction's --set name, on/off, multi,
// numbers, colours, key names, macro names, paths, hex), with only the words around those values
// (a unit, "of", "keys lit") said as one phrase in which the values are filled in once.
std::string FormatReport(const KeyboardReport& r, const Words& words) {
    std::string out;
    const auto say = [&words](std::string_view pattern,
                              std::initializer_list<std::string_view> parts = {}) {
        return SayWith(words, pattern, parts);
    };
    // Pads the label to 16 display columns by UTF-8 width, so translated labels line up; a label
    // 16 columns or wider gets one space. "speed:" (6 columns) gets 10 spaces.
    const auto line = [&out](const std::string& label, const std::string& value) {
        const std::size_t width = Utf8Width(label);
        out += "  ";
        out += label;
        out += std::string(width < 16 ? 16 - width : 1, ' ');
        out += value;
        out += '\n';
    };
    const auto number = [](auto n) { return std::to_string(n); };
    if (!r.firmwareProblem.empty())
        out += say(HX_TR("Bad value: %1 (the keyboard's own report; nothing is sent for it and no "
                         "firmware update is offered)"),
                   {r.firmwareProblem}) +
               "\n";
    for (const std::string& bad : r.badFields)
        out += say(HX_TR("Bad value: %1 (a Save or --set sends a valid one)"), {bad}) + "\n";
    out += say(HX_TR("Firmware %1.%2"), {number(r.firmwareMajor), number(r.firmwareMinor)}) + "\n";
    out += say(HX_TR("Lighting")) + "\n";
    const LightingReport& l = r.lighting;
    const std::string effect = l.effect.empty() ? say(HX_TR("unknown")) : l.effect;
    line(say(HX_TR("effect:")),
         l.effectName.empty()
             ? say(HX_TR("%1 (mode %2)"), {effect, number(l.mode)})
             : say(HX_TR("%1 (mode %2, \"%3\")"), {effect, number(l.mode), say(l.effectName)}));
    // The range is a value and stays untranslated; only the "of" pattern is said in the user's
    // words.
    line(say(HX_TR("speed:")), say(HX_TR("%1 of %2"), {number(l.speed), "0..9"}));
    line(say(HX_TR("brightness:")),
         say(HX_TR("%1 of %2"),
             {number(l.brightness), "0.." + number(range::kLightingBrightness.high)}));
    // Choice 8 is "multi"; choices 1 to 7 index effectColours from 0, so choice 3 shows
    // effectColours[2]. Any other value is printed as a plain choice number.
    line(say(HX_TR("colour:")),
         l.colourChoice == 8 ? std::string("multi")
         : l.colourChoice >= 1 && l.colourChoice <= 7
             ? number(l.colourChoice) + " (" + RgbText(r.effectColours[l.colourChoice - 1u]) + ")"
             : say(HX_TR("choice %1"), {number(l.colourChoice)}));
    line(say(HX_TR("direction:")), l.directionName.empty()
                                       ? say(HX_TR("none (%1)"), {number(l.direction)})
                                       : l.directionName);
    std::string colours;
    for (std::size_t i = 0; i < r.effectColours.size(); ++i)
        colours += (i ? "  " : "") + number(i + 1) + " " + RgbText(r.effectColours[i]);
    line(say(HX_TR("effect colours:")), colours);
    out += say(HX_TR("DIY colour tables")) + "\n";
    for (const ColourTableReport& t : r.colourTables)
        line("diy" + number(t.table + 1) + ":",
             say(t.distinctColours == 1 ? HX_TR("%1 keys lit, %2 colour, most keys %3 (%4)")
                                        : HX_TR("%1 keys lit, %2 colours, most keys %3 (%4)"),
                 {number(t.keysLit), number(t.distinctColours), RgbText(t.commonColour),
                  number(t.commonCount)}));
    out += say(HX_TR("Performance")) + "\n";
    line(say(HX_TR("game mode:")), OnOff(r.gameMode));
    line(say(HX_TR("win lock:")), OnOff(r.winLock));
    // The stored value is in 2 ms steps: a stored 4 prints "8 ms".
    line(say(HX_TR("response time:")), say(HX_TR("%1 ms"), {number(2 * r.responseTime)}));
    line(say(HX_TR("report rate:")), say(HX_TR("%1 of %2"), {number(r.reportRate), "0..3"}));
    out += say(HX_TR("Keys changed from factory: %1"), {number(r.changedKeys.size())}) + "\n";
    for (const KeyChangeReport& k : r.changedKeys)
        line(k.key + ":", k.enabled
                              ? k.kind + ": " + Said(words, k.said)
                              : say(HX_TR("%1: %2 (disabled)"), {k.kind, Said(words, k.said)}));
    out += say(HX_TR("Macros on the keyboard: %1"), {number(r.macros.size())}) + "\n";
    for (const MacroReport& m : r.macros) {
        std::string events;
        for (const MacroEventReport& e : m.events) {
            const std::string action =
                say(e.release ? HX_TR("release %1") : HX_TR("press %1"), {e.key});
            const std::string event =
                e.delayMs > 1 ? say(HX_TR("%1 ms, %2"), {number(e.delayMs), action}) : action;
            events += (events.empty() ? "" : ", ") + event;
        }
        // An unnamed slot gets its own pattern rather than empty quotes.
        line(say(HX_TR("slot %1:"), {number(m.slot)}),
             m.name.empty()
                 ? say(HX_TR("(unnamed), repeat %1: %2"), {number(m.repeat), events})
                 : say(HX_TR("\"%1\", repeat %2: %3"), {m.name, number(m.repeat), events}));
    }
    return out;
}

} // namespace hx::cli
