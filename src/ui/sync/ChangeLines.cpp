#include "ui/sync/ChangeLines.h"

#include "cli/SettingFields.h"
#include "common/HexText.h"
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

std::string Arrow(const std::string& what, const std::string& from, const std::string& to) {
    return what + " " + from + " → " + to;
}

std::string Number(unsigned n) {
    return std::to_string(n);
}

std::string OnOff(bool on) {
    return on ? "on" : "off";
}

std::string EffectText(std::uint8_t mode, const Words& words) {
    const std::string_view name = EffectName(mode);
    return name.empty() ? "mode " + Number(mode) : Say(words, name);
}

std::string SliderText(std::uint8_t position) {
    return Number(position);
}

// The colour cells as the window shows them: the effect colours 1..7 and the multi-colour
// eighth cell.
std::string ColourChoiceText(std::uint8_t choice) {
    if (choice == kMultiColourChoice)
        return "multi-colour";
    if (choice >= 1 && choice < kMultiColourChoice)
        return Number(choice);
    return Number(choice) + " (no colour cell)";
}

// The rate the slider's position stands for, as written under it.
std::string ReportRateText(std::uint8_t position) {
    if (position < kReportRateCaptions.size())
        return std::string(kReportRateCaptions[position]);
    return "position " + Number(position) + " (no rate)";
}

// The arrow the window lights, by name.
std::string DirectionText(std::uint8_t direction) {
    if (direction == 0)
        return "none";
    if (const std::string_view name = cli::DirectionNameOf(direction); !name.empty())
        return std::string(name);
    return Number(direction) + " (no arrow)";
}

std::string Rgb(std::span<const std::uint8_t> c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c[0], c[1], c[2]);
    return text;
}

std::string KeyText(std::uint8_t vk) {
    const std::u16string_view name = KeyName(vk);
    if (!name.empty())
        return DisplayName(name);
    return HexByte(vk);
}

// The name of the key that sends this device code.
std::string DeviceCodeText(std::uint8_t code) {
    if (const std::u16string_view name = NameOfDeviceCode(code); !name.empty())
        return DisplayName(name);
    return "code " + HexByte(code);
}

std::string MacroText(const MacroLibrary& macros, std::size_t slot) {
    if (slot < macros.records.size() && macros[slot].HasName())
        return Utf16ToUtf8(macros[slot].Name());
    return "macro slot " + Number(static_cast<unsigned>(slot + 1));
}

// What a key does with this remap entry, after "Key X: ".
std::string EntryText(std::size_t key, const RemapBytes& e, const MacroLibrary& macros,
                      const Words& words) {
    if (e == DefaultRemapOf(key))
        return "back to its own function";
    if (e[0] == REMAP_MACRO)
        return "plays " + MacroText(macros, e[2]);
    if (e[0] == REMAP_NOTIFY)
        return "opens its shortcut";
    if (const FunctionEntry* f = FindFunctionByBytes(e))
        return "now " + DisplayName(Utf8ToUtf16(Say(words, Utf16ToUtf8(f->name))));
    if (e[0] == REMAP_KEYS) {
        std::string keys;
        for (std::size_t i = 1; i < e.size(); ++i)
            if (e[i] != 0)
                keys += (keys.empty() ? "" : " + ") + DeviceCodeText(e[i]);
        return keys.empty() ? "does nothing" : "now " + keys;
    }
    return "now entry " + HexBytes(e);
}

std::string KeyLine(std::size_t key, const std::string& what) {
    return "Key " + KeyText(kKeyLayout[key].defaultVk) + ": " + what;
}

void Lighting(const DeviceImage& from, const DeviceImage& to, const Words& words, Lines& out) {
    const auto a = from.span(image::kLightingSettings);
    const auto b = to.span(image::kLightingSettings);
    if (a[image::kLightingMode] != b[image::kLightingMode])
        out.push_back(Arrow("Lighting effect", EffectText(a[image::kLightingMode], words),
                            EffectText(b[image::kLightingMode], words)));
    struct Byte {
        std::size_t at;
        const char* what;
        std::string (*text)(std::uint8_t);
    };
    for (const Byte v : {Byte{image::kLightingSpeed, "Speed", SliderText},
                         Byte{image::kLightingBrightness, "Brightness", SliderText},
                         Byte{image::kLightingColourChoice, "Chosen colour", ColourChoiceText},
                         Byte{image::kLightingDirection, "Direction", DirectionText}})
        if (a[v.at] != b[v.at])
            out.push_back(Arrow(v.what, v.text(a[v.at]), v.text(b[v.at])));
}

void Performance(const DeviceImage& from, const DeviceImage& to, Lines& out) {
    for (std::size_t i = 0; i < image::kEffectColourCount; ++i) {
        const ByteField f = image::EffectColour(i);
        if (!from.SameField(to, f))
            out.push_back(Arrow("Effect colour " + Number(static_cast<unsigned>(i + 1)),
                                Rgb(from.span(f)), Rgb(to.span(f))));
    }
    if (!from.SameField(to, image::kGameMode))
        out.push_back(Arrow("Game mode", OnOff(from.at(image::kGameMode) != 0),
                            OnOff(to.at(image::kGameMode) != 0)));
    if (!from.SameField(to, image::kReportRate))
        out.push_back(Arrow("USB report rate", ReportRateText(from.at(image::kReportRate)),
                            ReportRateText(to.at(image::kReportRate))));
    if (!from.SameField(to, image::kResponseTime))
        out.push_back(Arrow("Response time", Number(2u * from.at(image::kResponseTime)) + " ms",
                            Number(2u * to.at(image::kResponseTime)) + " ms"));
}

void Keys(const DeviceImage& from, const DeviceImage& to, const MacroLibrary& macros,
          const Words& words, Lines& out) {
    std::array<bool, image::kRemapEntries> ownedByKey{};
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        ownedByKey[kKeyLayout[k].remapEntry()] = true;
        const RemapBytes entry = ReadRemapEntry(to, k);
        if (ReadRemapEntry(from, k) != entry)
            out.push_back(KeyLine(k, EntryText(k, entry, macros, words)));
    }
    for (std::size_t e = 0; e < image::kRemapEntries; ++e) {
        if (!ownedByKey[e] && !from.SameField(to, image::RemapEntry(e)))
            out.push_back("Remap entry " + Number(static_cast<unsigned>(e)) + " rewritten");
    }
    const std::size_t linesBefore = out.size();
    const bool lockChanged = !from.SameField(to, image::kWinLock);
    if (lockChanged)
        out.push_back(Arrow("Windows key lock", OnOff(from.at(image::kWinLock) != 0),
                            OnOff(to.at(image::kWinLock) != 0)));
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        const unsigned bit = kKeyLayout[k].enableBit();
        if (lockChanged && bit == image::kWinKeySendBit)
            continue; // the lock travels in this key's bit
        if (from.EnableBit(bit) != to.EnableBit(bit))
            out.push_back(KeyLine(k, to.EnableBit(bit) ? "enabled" : "disabled"));
    }
    // Bits of no key still go out with the bitmap.
    if (out.size() == linesBefore && !from.SameField(to, image::kKeyEnableBitmap))
        out.push_back("Key enable bits rewritten");
}

void SlotsAndTables(const DeviceImage& from, const DeviceImage& to, const MacroLibrary& macros,
                    Lines& out) {
    for (std::size_t s = 0; s < image::kMacroSlotCount; ++s) {
        if (from.SameField(to, image::MacroSlot(s)))
            continue;
        std::string line = "Macro slot " + Number(static_cast<unsigned>(s + 1));
        if (macros[s].HasName())
            line += " (" + Utf16ToUtf8(macros[s].Name()) + ")";
        out.push_back(line + " rewritten");
    }
    for (std::size_t t = 0; t < image::kColourTableCount; ++t) {
        const ByteField table = image::ColourTable(t);
        if (from.SameField(to, table))
            continue;
        unsigned recoloured = 0;
        for (std::size_t e = 0; e < image::kColourTableSize / image::kColourEntrySize; ++e) {
            const ByteField entry{table.offset + e * image::kColourEntrySize,
                                  image::kColourEntrySize};
            recoloured += from.SameField(to, entry) ? 0 : 1;
        }
        out.push_back("DIY table " + Number(static_cast<unsigned>(t + 1)) + ": " +
                      Number(recoloured) + (recoloured == 1 ? " key" : " keys") + " recoloured");
    }
}

} // namespace

std::string KeyAssignmentText(const DeviceImage& image, std::size_t key, const MacroLibrary& macros,
                              const Words& words) {
    const RemapBytes entry = ReadRemapEntry(image, key);
    return entry == DefaultRemapOf(key) ? "its own function" : EntryText(key, entry, macros, words);
}

std::vector<std::string> DescribeImageChanges(const DeviceImage& from, const DeviceImage& to,
                                              const MacroLibrary& macros, const Words& words) {
    Lines out;
    Lighting(from, to, words, out);
    Performance(from, to, out);
    Keys(from, to, macros, words, out);
    SlotsAndTables(from, to, macros, out);
    return out;
}

std::vector<std::string> DescribePendingChanges(const AppState& state, const Words& words) {
    // The lock is sent as the Windows key's bit; stamp a copy so a changed lock shows once.
    DeviceImage live = state.image;
    StampWinLockBit(live);
    Lines out = DescribeImageChanges(state.imageSnapshot, live, state.macroLibrary, words);
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        if (state.keys[k] == state.keysSnapshot[k] ||
            ReadRemapEntry(live, k) != ReadRemapEntry(state.imageSnapshot, k))
            continue;
        const bool shortcut = IsShortcutType(state.keys[k].at(keyrecord::kAssignType));
        out.push_back(KeyLine(k, shortcut ? "shortcut changed" : "assignment details changed"));
    }
    return out;
}

} // namespace hx
