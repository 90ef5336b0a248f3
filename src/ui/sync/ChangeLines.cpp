/*
 * Turns two device images into readable change lines, one per differing field. The fields are
 * grouped in this order: lighting, performance, key remaps and enable bits, then macro slots and
 * colour tables. Each group appends to one shared vector. Small formatters render values the way
 * the window labels them, and fall back to a numbered or hex form when no name is known.
 * DescribePendingChanges compares the live image, with the Windows-lock bit stamped in, against
 * its snapshot. It then adds lines for keys whose records changed while their remap bytes did not.
 * All wording passes through Say or SayWith with `words`.
 */
#include "ui/sync/ChangeLines.h"

#include "model/SettingFields.h"
#include "common/HexText.h"
#include "common/Tr.h"
#include "common/Utf16.h"
#include "model/ChangeFlags.h"
#include "model/AssignmentResult.h"
#include "model/FunctionCatalogue.h"
#include "model/KeyCatalogue.h"
#include "model/KeyLayout.h"
#include "model/RemapEntry.h"
#include "model/EffectTable.h"
#include "model/ModeRules.h"
#include "model/ReportRates.h"

#include <cstdio>

namespace hx {
namespace {

using Lines = std::vector<std::string>;

// A setting's line: `pattern` names it with %1 for the value before and %2 for the one after.
std::string Arrow(const Words& words, std::string_view pattern, const std::string& from,
                  const std::string& to) {
    // Given the pattern "Speed %1 → %2" with from "3" and to "5", this gives "Speed 3 → 5".
    return SayWith(words, pattern, {from, to});
}

std::string Number(unsigned n) {
    return std::to_string(n);
}

std::string OnOff(bool on, const Words& words) {
    return Say(words, on ? HX_TR("on") : HX_TR("off"));
}

std::string EffectText(std::uint8_t mode, const Words& words) {
    const std::string_view name = EffectName(mode);
    // A mode with no known name is shown by number, as "mode 9".
    return name.empty() ? SayWith(words, HX_TR("mode %1"), {Number(mode)}) : Say(words, name);
}

// The unused Words parameter makes this match the formatter signature kBytes needs.
std::string SliderText(std::uint8_t position, const Words&) {
    return Number(position);
}

// The colour cells as the window shows them: the effect colours 1..7 and the multi-colour
// eighth cell.
std::string ColourChoiceText(std::uint8_t choice, const Words& words) {
    if (choice == kMultiColourChoice)
        return Say(words, HX_TR("multi-colour"));
    // Choices 1 up to just below kMultiColourChoice are shown as numbers. Zero or anything above
    // the multi-colour cell gets the "(no colour cell)" form.
    if (choice >= 1 && choice < kMultiColourChoice)
        return Number(choice);
    return SayWith(words, HX_TR("%1 (no colour cell)"), {Number(choice)});
}

// The rate the slider's position stands for, as written under it.
std::string ReportRateText(std::uint8_t position, const Words& words) {
    // The position indexes the caption table; a position past its end is reported by number.
    if (position < kReportRateCaptions.size())
        return std::string(kReportRateCaptions[position]);
    return SayWith(words, HX_TR("position %1 (no rate)"), {Number(position)});
}

// The arrow the window lights, by name.
std::string DirectionText(std::uint8_t direction, const Words& words) {
    if (direction == 0)
        return Say(words, HX_TR("none"));
    if (const std::string_view name = DirectionNameOf(direction); !name.empty())
        return std::string(name);
    return SayWith(words, HX_TR("%1 (no arrow)"), {Number(direction)});
}

std::string Rgb(std::span<const std::uint8_t> c) {
    // Eight bytes hold '#', six hex digits and the terminator. Only c[0..2] are read, so {255,
    // 128, 0} gives "#FF8000".
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c[0], c[1], c[2]);
    return text;
}

std::string KeyText(std::uint8_t vk) {
    const std::u16string_view name = KeyName(vk);
    // A key without a name falls back to its code in hex.
    if (!name.empty())
        return DisplayName(name);
    return HexByte(vk);
}

// The name of the key that sends this device code.
std::string DeviceCodeText(std::uint8_t code, const Words& words) {
    if (const std::u16string_view name = NameOfDeviceCode(code); !name.empty())
        return DisplayName(name);
    return SayWith(words, HX_TR("code %1"), {HexByte(code)});
}

std::string MacroText(const MacroLibrary& macros, std::size_t slot, const Words& words) {
    // Slots are 0-based here but shown from 1, so unnamed slot 4 reads "macro slot 5". A slot
    // beyond the library also gets the numbered form.
    if (slot < macros.records.size() && macros[slot].HasName())
        return Utf16ToUtf8(macros[slot].Name());
    return SayWith(words, HX_TR("macro slot %1"), {Number(static_cast<unsigned>(slot + 1))});
}

// What a key does with this remap entry, after "Key X: ".
std::string EntryText(std::size_t key, const RemapBytes& e, const MacroLibrary& macros,
                      const Words& words) {
    // The checks run in a fixed order: default entry, macro, shortcut, catalogue function, raw
    // keys, then hex of the whole entry. A key's own entry is therefore never described as a
    // function it happens to match.
    if (e == DefaultRemapOf(key))
        return Say(words, HX_TR("back to its own function"));
    if (e[0] == REMAP_MACRO)
        return SayWith(words, HX_TR("plays %1"), {MacroText(macros, e[2], words)});
    if (e[0] == REMAP_NOTIFY)
        return Say(words, HX_TR("opens its shortcut"));
    const std::string_view now = HX_TR("now %1");
    if (const FunctionEntry* f = FindFunctionByBytes(e))
        return SayWith(words, now, {DisplayName(Utf8ToUtf16(Say(words, Utf16ToUtf8(f->name))))});
    if (e[0] == REMAP_KEYS) {
        std::string keys;
        // Zero bytes are skipped and the remaining codes are joined with " + ". An entry whose
        // bytes after the first are all zero "does nothing".
        for (std::size_t i = 1; i < e.size(); ++i)
            if (e[i] != 0)
                keys += (keys.empty() ? "" : " + ") + DeviceCodeText(e[i], words);
        return keys.empty() ? Say(words, HX_TR("does nothing")) : SayWith(words, now, {keys});
    }
    return SayWith(words, HX_TR("now entry %1"), {HexBytes(e)});
}

std::string KeyLine(std::size_t key, const std::string& what, const Words& words) {
    // The key is named by the default code of its layout position, not by what it is now assigned.
    return SayWith(words, HX_TR("Key %1: %2"), {KeyText(kKeyLayout[key].defaultVk), what});
}

void Lighting(const DeviceImage& from, const DeviceImage& to, const Words& words, Lines& out) {
    const auto a = from.span(image::kLightingSettings);
    const auto b = to.span(image::kLightingSettings);
    if (a[image::kLightingMode] != b[image::kLightingMode])
        out.push_back(Arrow(words, HX_TR("Lighting effect %1 → %2"),
                            EffectText(a[image::kLightingMode], words),
                            EffectText(b[image::kLightingMode], words)));
    struct Byte {
        std::size_t at;
        std::string_view line;
        std::string (*text)(std::uint8_t, const Words&);
    };
    static constexpr Byte kBytes[] = {
        {image::kLightingSpeed, HX_TR("Speed %1 → %2"), SliderText},
        {image::kLightingBrightness, HX_TR("Brightness %1 → %2"), SliderText},
        {image::kLightingColourChoice, HX_TR("Chosen colour %1 → %2"), ColourChoiceText},
        {image::kLightingDirection, HX_TR("Direction %1 → %2"), DirectionText}};
    // A line appears only for a byte that differs, and both of its sides use that byte's
    // formatter.
    for (const Byte& v : kBytes)
        if (a[v.at] != b[v.at])
            out.push_back(Arrow(words, v.line, v.text(a[v.at], words), v.text(b[v.at], words)));
}

void Performance(const DeviceImage& from, const DeviceImage& to, const Words& words, Lines& out) {
    for (std::size_t i = 0; i < image::kEffectColourCount; ++i) {
        const ByteField f = image::EffectColour(i);
        // Effect colours are numbered from 1 in the line.
        if (!from.SameField(to, f))
            out.push_back(SayWith(
                words, HX_TR("Effect colour %1 %2 → %3"),
                {Number(static_cast<unsigned>(i + 1)), Rgb(from.span(f)), Rgb(to.span(f))}));
    }
    if (!from.SameField(to, image::kGameMode))
        out.push_back(Arrow(words, HX_TR("Game mode %1 → %2"),
                            OnOff(from.at(image::kGameMode) != 0, words),
                            OnOff(to.at(image::kGameMode) != 0, words)));
    if (!from.SameField(to, image::kReportRate))
        out.push_back(Arrow(words, HX_TR("USB report rate %1 → %2"),
                            ReportRateText(from.at(image::kReportRate), words),
                            ReportRateText(to.at(image::kReportRate), words)));
    if (!from.SameField(to, image::kResponseTime))
        out.push_back(Arrow(words, HX_TR("Response time %1 ms → %2 ms"),
                            Number(2u * from.at(image::kResponseTime)),
                            Number(2u * to.at(image::kResponseTime))));
}

void Keys(const DeviceImage& from, const DeviceImage& to, const MacroLibrary& macros,
          const Words& words, Lines& out) {
    // Marks which remap entries belong to some key, so the second loop can report only the entries
    // no key owns.
    std::array<bool, image::kRemapEntries> ownedByKey{};
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        ownedByKey[kKeyLayout[k].remapEntry()] = true;
        const RemapBytes entry = ReadRemapEntry(to, k);
        if (ReadRemapEntry(from, k) != entry)
            out.push_back(KeyLine(k, EntryText(k, entry, macros, words), words));
    }
    for (std::size_t e = 0; e < image::kRemapEntries; ++e) {
        if (!ownedByKey[e] && !from.SameField(to, image::RemapEntry(e)))
            out.push_back(SayWith(words, HX_TR("Remap entry %1 rewritten"),
                                  {Number(static_cast<unsigned>(e))}));
    }
    // Counting from here, only lock and enable-bit lines decide whether the fallback below is
    // needed.
    const std::size_t linesBefore = out.size();
    const bool lockChanged = !from.SameField(to, image::kWinLock);
    if (lockChanged)
        out.push_back(Arrow(words, HX_TR("Windows key lock %1 → %2"),
                            OnOff(from.at(image::kWinLock) != 0, words),
                            OnOff(to.at(image::kWinLock) != 0, words)));
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        const unsigned bit = kKeyLayout[k].enableBit();
        // While the lock changed, its bit is reported once as the lock line, not as that key being
        // enabled or disabled.
        if (lockChanged && bit == image::kWinKeySendBit)
            continue; // the lock travels in this key's bit
        if (from.EnableBit(bit) != to.EnableBit(bit))
            out.push_back(KeyLine(
                k, Say(words, to.EnableBit(bit) ? HX_TR("enabled") : HX_TR("disabled")), words));
    }
    // Bits of no key still go out with the bitmap.
    if (out.size() == linesBefore && !from.SameField(to, image::kKeyEnableBitmap))
        out.push_back(Say(words, HX_TR("Key enable bits rewritten")));
}

void SlotsAndTables(const DeviceImage& from, const DeviceImage& to, const MacroLibrary& macros,
                    const Words& words, Lines& out) {
    for (std::size_t s = 0; s < image::kMacroSlotCount; ++s) {
        if (from.SameField(to, image::MacroSlot(s)))
            continue;
        const std::string slot = Number(static_cast<unsigned>(s + 1));
        out.push_back(macros[s].HasName()
                          ? SayWith(words, HX_TR("Macro slot %1 (%2) rewritten"),
                                    {slot, Utf16ToUtf8(macros[s].Name())})
                          : SayWith(words, HX_TR("Macro slot %1 rewritten"), {slot}));
    }
    for (std::size_t t = 0; t < image::kColourTableCount; ++t) {
        const ByteField table = image::ColourTable(t);
        if (from.SameField(to, table))
            continue;
        unsigned recoloured = 0;
        // The table is split into entries of kColourEntrySize bytes, and each differing entry
        // counts as one recoloured key.
        for (std::size_t e = 0; e < image::kColourTableSize / image::kColourEntrySize; ++e) {
            const ByteField entry{table.offset + e * image::kColourEntrySize,
                                  image::kColourEntrySize};
            recoloured += from.SameField(to, entry) ? 0 : 1;
        }
        out.push_back(SayWith(words,
                              recoloured == 1 ? HX_TR("DIY table %1: %2 key recoloured")
                                              : HX_TR("DIY table %1: %2 keys recoloured"),
                              {Number(static_cast<unsigned>(t + 1)), Number(recoloured)}));
    }
}

} // namespace

std::string KeyAssignmentText(const DeviceImage& image, std::size_t key, const MacroLibrary& macros,
                              const Words& words) {
    const RemapBytes entry = ReadRemapEntry(image, key);
    // A default entry reads "its own function" rather than EntryText's "back to its own function".
    return entry == DefaultRemapOf(key) ? Say(words, HX_TR("its own function"))
                                        : EntryText(key, entry, macros, words);
}

std::vector<std::string> DescribeImageChanges(const DeviceImage& from, const DeviceImage& to,
                                              const MacroLibrary& macros, const Words& words) {
    Lines out;
    Lighting(from, to, words, out);
    Performance(from, to, words, out);
    Keys(from, to, macros, words, out);
    SlotsAndTables(from, to, macros, words, out);
    return out;
}

std::vector<std::string> DescribePendingChanges(const AppState& state, const Words& words) {
    // The lock is sent as the Windows key's bit; stamp a copy so a changed lock shows once.
    DeviceImage live = state.image;
    StampWinLockBit(live);
    Lines out = DescribeImageChanges(state.imageSnapshot, live, state.macroLibrary, words);
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        // Keys whose remap bytes changed were already reported above. This loop only adds keys
        // whose record changed while their remap entry stayed the same.
        if (state.keys[k] == state.keysSnapshot[k] ||
            ReadRemapEntry(live, k) != ReadRemapEntry(state.imageSnapshot, k))
            continue;
        // The assignment type picks between the shortcut wording and the general one.
        const bool shortcut = IsShortcutType(state.keys[k].at(keyrecord::kAssignType));
        out.push_back(KeyLine(
            k,
            Say(words, shortcut ? HX_TR("shortcut changed") : HX_TR("assignment details changed")),
            words));
    }
    return out;
}

std::string MoreChangesLine(std::size_t more, const Words& words) {
    // With `more` at 7 this reads "... and 7 more".
    return SayWith(words, HX_TR("... and %1 more"), {std::to_string(more)});
}

} // namespace hx
