#include "cli/KeyboardReport.h"

#include "cli/SettingFields.h"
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

std::string Hex(unsigned value, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%0*X", digits, value);
    return buffer;
}

// The catalogue's name of a device code: the first virtual-key code that sends it.
std::string DeviceCodeName(std::uint8_t code) {
    if (const std::u16string_view name = NameOfDeviceCode(code); !name.empty())
        return DisplayName(name);
    return HexByte(code);
}

std::string KeyNameOf(std::size_t keyIndex) {
    return DisplayName(KeyName(kKeyLayout[keyIndex].defaultVk));
}

// Red, green and blue at `offset`, as 0xRRGGBB.
std::uint32_t RgbAt(const DeviceImage& image, std::size_t offset) {
    return (std::uint32_t{image.bytes[offset]} << 16) |
           (std::uint32_t{image.bytes[offset + 1]} << 8) | image.bytes[offset + 2];
}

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
    for (const auto& [rgb, count] : counts)
        if (count > t.commonCount) {
            t.commonColour = rgb;
            t.commonCount = count;
        }
    return t;
}

std::string_view LaunchKindOf(std::uint8_t assignType) {
    switch (assignType) {
    case ASSIGN_PLAY_SOUND:
        return "sound";
    case ASSIGN_RUN_PROGRAM:
        return "program";
    case ASSIGN_OPEN_FILE:
        return "file";
    case ASSIGN_OPEN_FOLDER:
        return "folder";
    default:
        return "";
    }
}

std::string MacroName(const MacroLibrary& library, std::size_t slot) {
    return slot < library.records.size() && library[slot].HasName()
               ? Utf16ToUtf8(library[slot].Name())
               : std::string();
}

// What the entry makes the key do, in words.
void Describe(const RemapBytes& e, const AppState& state, KeyChangeReport& r) {
    if (const FunctionEntry* f = FindFunctionByBytes(e)) {
        r.kind = e[0] == REMAP_CONSUMER ? "media" : "function";
        r.target = Utf16ToUtf8(f->name);
        return;
    }
    switch (e[0]) {
    case REMAP_KEYS:
        if (e[1] == 0 && e[3] == 0) {
            r.kind = ClassOfDeviceCode(e[2]) == DeviceCodeClass::kMouse ? "mouse" : "key";
            r.target = e[2] == 0 ? "nothing" : DeviceCodeName(e[2]);
        } else {
            r.kind = "combination";
            for (const std::uint8_t code : {e[1], e[2], e[3]})
                if (code != 0)
                    r.target += (r.target.empty() ? "" : " + ") + DeviceCodeName(code);
        }
        return;
    case REMAP_CONSUMER:
        r.kind = "media";
        r.target = "consumer usage " + Hex(unsigned(e[2]) | unsigned(e[3]) << 8, 4);
        return;
    case REMAP_MACRO: {
        r.kind = "macro";
        r.macroSlot = e[2];
        const std::string name = MacroName(state.macroLibrary, e[2]);
        r.target = "macro slot " + std::to_string(e[2]) + (name.empty() ? "" : " \"" + name + "\"");
        return;
    }
    case REMAP_NOTIFY: {
        r.kind = "launch";
        const KeyRecord& record = state.keys[r.keyIndex];
        r.launchKind = std::string(LaunchKindOf(record.at(keyrecord::kAssignType)));
        r.path = Utf16ToUtf8(StoredShortcutPath(record));
        r.target = (r.launchKind.empty() ? std::string("launch") : "open " + r.launchKind) +
                   (r.path.empty() ? " (no path stored in keymap.bin)" : " " + r.path);
        return;
    }
    case REMAP_FN:
        r.kind = "factory";
        r.target = "the Fn function";
        return;
    default:
        r.kind = "raw";
        r.target = "entry " + HexByte(e[0]) + " " + HexByte(e[1]) + " " + HexByte(e[2]) + " " +
                   HexByte(e[3]);
        return;
    }
}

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
        Describe(entry, state, r);
        changed.push_back(std::move(r));
    }
    return changed;
}

std::vector<MacroReport> Macros(const AppState& state) {
    std::vector<MacroReport> macros;
    for (std::size_t slot = 0; slot < image::kMacroSlotCount; ++slot) {
        const auto bytes = state.imageSnapshot.span(image::MacroSlot(slot));
        const auto events = DecodeEvents(bytes.subspan(macroslot::kDeviceEvents.offset));
        if (events.empty())
            continue;
        MacroReport m;
        m.slot = slot;
        m.name = MacroName(state.macroLibrary, slot);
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

std::string RgbText(std::uint32_t rgb) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFFu));
    return buffer;
}

KeyboardReport MakeReport(const AppState& state) {
    // The snapshot holds what the keyboard returned, a value out of range too; the live image
    // holds a stand-in for such a value.
    const DeviceImage& image = state.imageSnapshot;
    KeyboardReport r;
    for (const BadField& bad : FindBadFields(image))
        r.badFields.push_back(bad.text);
    if (Status version = CheckFirmwareVersion(state.firmwareVersion); !version)
        r.firmwareProblem = version.error().message;
    r.firmwareMajor = state.firmwareVersion.major();
    r.firmwareMinor = state.firmwareVersion.minor();
    const auto lighting = [&image](std::size_t i) { return image.at(image::kLightingSettings, i); };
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

std::string FormatReport(const KeyboardReport& r) {
    std::string out;
    const auto line = [&out](std::string_view label, const std::string& value) {
        out += "  ";
        out += label;
        out += std::string(label.size() < 16 ? 16 - label.size() : 1, ' ');
        out += value;
        out += '\n';
    };
    if (!r.firmwareProblem.empty())
        out += "Bad value: " + r.firmwareProblem +
               " (the keyboard's own report; nothing is sent for it and no firmware update is "
               "offered)\n";
    for (const std::string& bad : r.badFields)
        out += "Bad value: " + bad + " (a Save or --set sends a valid one)\n";
    out += "Firmware " + std::to_string(r.firmwareMajor) + "." + std::to_string(r.firmwareMinor) +
           "\nLighting\n";
    const LightingReport& l = r.lighting;
    line("effect:", (l.effect.empty() ? "unknown" : l.effect) + " (mode " + std::to_string(l.mode) +
                        (l.effectName.empty() ? "" : ", \"" + l.effectName + "\"") + ")");
    line("speed:", std::to_string(l.speed) + " of 0..9");
    line("brightness:", std::to_string(l.brightness) + " of 0.." +
                            std::to_string(range::kLightingBrightness.high));
    line("colour:", l.colourChoice == 8 ? std::string("multi")
                    : l.colourChoice >= 1 && l.colourChoice <= 7
                        ? std::to_string(l.colourChoice) + " (" +
                              RgbText(r.effectColours[l.colourChoice - 1u]) + ")"
                        : "choice " + std::to_string(l.colourChoice));
    line("direction:",
         l.directionName.empty() ? "none (" + std::to_string(l.direction) + ")" : l.directionName);
    std::string colours;
    for (std::size_t i = 0; i < r.effectColours.size(); ++i)
        colours += (i ? "  " : "") + std::to_string(i + 1) + " " + RgbText(r.effectColours[i]);
    line("effect colours:", colours);
    out += "DIY colour tables\n";
    for (const ColourTableReport& t : r.colourTables)
        line("diy" + std::to_string(t.table + 1) + ":",
             std::to_string(t.keysLit) + " keys lit, " + std::to_string(t.distinctColours) +
                 (t.distinctColours == 1 ? " colour" : " colours") + ", most keys " +
                 RgbText(t.commonColour) + " (" + std::to_string(t.commonCount) + ")");
    out += "Performance\n";
    line("game mode:", OnOff(r.gameMode));
    line("win lock:", OnOff(r.winLock));
    line("response time:", std::to_string(2 * r.responseTime) + " ms");
    line("report rate:", std::to_string(r.reportRate) + " of 0..3");
    out += "Keys changed from factory: " + std::to_string(r.changedKeys.size()) + "\n";
    for (const KeyChangeReport& k : r.changedKeys)
        line(k.key + ":", k.kind + ": " + k.target + (k.enabled ? "" : " (disabled)"));
    out += "Macros on the keyboard: " + std::to_string(r.macros.size()) + "\n";
    for (const MacroReport& m : r.macros) {
        std::string events;
        for (const MacroEventReport& e : m.events) {
            if (!events.empty())
                events += ", ";
            if (e.delayMs > 1)
                events += std::to_string(e.delayMs) + " ms, ";
            events += (e.release ? "release " : "press ") + e.key;
        }
        line("slot " + std::to_string(m.slot) + ":",
             (m.name.empty() ? std::string("(unnamed)") : "\"" + m.name + "\"") + ", repeat " +
                 std::to_string(m.repeat) + ": " + events);
    }
    return out;
}

} // namespace hx::cli
