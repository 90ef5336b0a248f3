#pragma once

#include "common/Result.h"
#include "common/Tr.h"
#include "model/DeviceImage.h"
#include "model/SettingRules.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

// The main window's settings as the command line names them.
enum class Field {
    kEffect,
    kSpeed,
    kBrightness,
    kColour,
    kDirection,
    kGameMode,
    kWinLock,
    kResponseTime,
    kReportRate,
};

// One --set FIELD=VALUE, checked against the field's range. `value` is what is stored (the mode,
// a slider position, the colour choice, a direction, 0/1, responseTime 1..10, the rate position);
// a colour edit also carries the entry's new red, green and blue.
struct FieldSetting {
    Field field = Field::kEffect;
    std::uint8_t value = 0;
    bool hasRgb = false;
    std::uint32_t rgb = 0; // 0xRRGGBB

    friend bool operator==(const FieldSetting&, const FieldSetting&) = default;
};

struct FieldInfo {
    Field field;
    std::string_view name;
    // What it takes, for --help and error messages: words the user reads, or, where it takes a
    // range of numbers the same in every language, that range.
    std::string_view values;
    const FieldRange* numbers;
    // The bytes of the image a setting of the field may change (an unused one is empty), so a
    // command's result can be carried into an image that others edit meanwhile.
    std::array<ByteField, 2> writes;
};

// In the order settings are applied, whatever order they were given in: the effect first, since
// the colour and direction a mode accepts depend on it, and game mode before the Win lock.
inline constexpr std::array<FieldInfo, 9> kFields{{
    {Field::kEffect,
     "effect",
     HX_TR("an effect name (below) or its mode number"),
     nullptr,
     {image::LightingField(image::kLightingMode),
      image::LightingField(image::kLightingColourChoice)}},
    {Field::kSpeed,
     "speed",
     {},
     &range::kLightingSpeed,
     {image::LightingField(image::kLightingSpeed)}},
    {Field::kBrightness,
     "brightness",
     {},
     &range::kLightingBrightness,
     {image::LightingField(image::kLightingBrightness)}},
    {Field::kColour,
     "colour",
     HX_TR("1..7, multi, or N:RRGGBB to set colour N (1..7) and choose it"),
     nullptr,
     {image::LightingField(image::kLightingColourChoice), image::kEffectColours}},
    {Field::kDirection,
     "direction",
     HX_TR("left, right, up or down"),
     nullptr,
     {image::LightingField(image::kLightingDirection)}},
    // Game mode switches the lock with it, and the lock needs game mode.
    {Field::kGameMode,
     "game-mode",
     HX_TR("on or off"),
     nullptr,
     {image::kGameMode, image::kWinLock}},
    {Field::kWinLock,
     "win-lock",
     HX_TR("on or off (on needs game mode on)"),
     nullptr,
     {image::kGameMode, image::kWinLock}},
    {Field::kResponseTime,
     "response-time",
     HX_TR("2, 4, .. 20 (milliseconds; \"ms\" may follow)"),
     nullptr,
     {image::kResponseTime}},
    {Field::kReportRate,
     "report-rate",
     HX_TR("0..3 (the report-rate slider's position)"),
     nullptr,
     {image::kReportRate}},
}};

constexpr const FieldInfo& InfoOf(Field field) {
    return kFields[static_cast<std::size_t>(field)];
}
constexpr bool FieldsInTheirOwnOrder() {
    for (std::size_t i = 0; i < kFields.size(); ++i)
        if (static_cast<std::size_t>(kFields[i].field) != i)
            return false;
    return true;
}
static_assert(FieldsInTheirOwnOrder(), "InfoOf indexes kFields by the field");

// The command line's names of the effect modes the window's effect list offers.
struct EffectAlias {
    std::uint8_t mode;
    std::string_view name;
};
inline constexpr std::array<EffectAlias, 16> kEffectAliases{{
    {1, "steady"},
    {2, "breathing"},
    {3, "wave"},
    {4, "on-off"},
    {5, "wave-flow"},
    {6, "quick-pick"},
    {8, "dimming"},
    {10, "spot"},
    {11, "ring"},
    {12, "converging"},
    {13, "radar"},
    {51, "diy1"},
    {52, "diy2"},
    {53, "diy3"},
    {54, "diy4"},
    {55, "diy5"},
}};

// The alias of a mode; empty for one the effect list does not offer.
std::string_view EffectAliasOf(std::uint8_t mode);
std::string_view DirectionNameOf(std::uint8_t direction);
std::string_view FieldName(Field field);
// What the field accepts, in the user's words. Inline: the executable's option table uses it
// without the core.
inline std::string FieldValues(const FieldInfo& info, const Words& words) {
    if (info.numbers)
        return std::to_string(info.numbers->low) + ".." + std::to_string(info.numbers->high);
    return Say(words, info.values);
}

// "FIELD=VALUE" into a checked setting; the error names the field and what it accepts, in
// `words`.
Result<FieldSetting> ParseSetting(std::string_view text, const Words& words = {});

// The setting as FIELD=VALUE text that ParseSetting reads back as the same setting.
std::string SettingText(const FieldSetting& setting);

// Parses every --set; a field given twice is an error.
Result<std::vector<FieldSetting>> ParseSettings(std::span<const std::string> texts,
                                                const Words& words = {});

// Applies the settings to the image as the window's clicks would (kFields order), including the
// rules that tie the colour choice and the direction to the effect and the Win lock to game
// mode. A setting the current effect or game mode does not allow is an error and leaves the
// image unchanged.
Status ApplySettings(std::span<const FieldSetting> settings, DeviceImage& image,
                     const Words& words = {});

} // namespace hx
