/*
 * Parses --set FIELD=VALUE texts into FieldSetting records, writes them back as text and applies
 * them to a DeviceImage. ParseSettings sends each text to ParseSetting and refuses a field given
 * twice; ParseSetting finds the field by name and ParseValue checks the value's form and range.
 * ApplySettings applies the whole list to a copy of the image in kFields order rather than typed
 * order, and ApplyOne checks each setting against the rules of the lighting mode in that copy as
 * edited so far. The caller's image changes only when every setting applies.
 */
#include "cli/SettingFields.h"

#include "ui/panel/EffectTable.h"
#include "ui/panel/ModeRules.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace hx::cli {
namespace {

// Every effect the window's list offers has a name on the command line.
constexpr bool EveryEffectHasAnAlias() {
    // Checked at compile time: every effect row needs an alias with its mode, and the two tables
    // must be the same size, so adding an effect without a command-line name stops the build.
    for (const EffectRow& row : kEffects) {
        bool found = false;
        for (const EffectAlias& a : kEffectAliases)
            found = found || a.mode == row.mode;
        if (!found)
            return false;
    }
    return kEffects.size() == kEffectAliases.size();
}
static_assert(EveryEffectHasAnAlias());

// Index 0 is empty so that the index equals the stored direction: 1 is left, 4 is down.
constexpr std::array<std::string_view, 5> kDirectionNames{"", "left", "right", "up", "down"};

// Decimal only, and the whole text must be used: "12" gives 12, while "", "12ms", "-1", "+1" and
// values that overflow unsigned give nullopt.
std::optional<unsigned> Number(std::string_view text) {
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Takes an optional '#' then exactly six hex digits in either case: "#00ff80" gives 0x00FF80,
// while "0x00ff80" or "12zz34" give nullopt.
std::optional<std::uint32_t> Rgb(std::string_view text) {
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    if (text.size() != 6)
        return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (ec != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Exact, case-sensitive match: only "on", "1", "off" and "0" are accepted.
std::optional<bool> OnOff(std::string_view text) {
    if (text == "on" || text == "1")
        return true;
    if (text == "off" || text == "0")
        return false;
    return std::nullopt;
}

// The "color" spelling indexes kFields by the Field value, which holds only while kFields[i] is
// the entry for Field i; FieldName relies on the same order.
const FieldInfo* FindField(std::string_view name) {
    const auto it = std::find_if(kFields.begin(), kFields.end(),
                                 [name](const FieldInfo& f) { return f.name == name; });
    if (it != kFields.end())
        return &*it;
    if (name == "color") // the spelling many users type
        return &kFields[static_cast<std::size_t>(Field::kColour)];
    return nullptr;
}

// s starts at value 0 with no RGB; inRange stores the number and returns a copy of s, so anything
// set on s before it is called (hasRgb, rgb) is carried into the result.
std::optional<FieldSetting> ParseValue(Field field, std::string_view v) {
    FieldSetting s{field, 0, false, 0};
    const auto inRange = [&s](std::optional<unsigned> n, unsigned low,
                              unsigned high) -> std::optional<FieldSetting> {
        if (!n || *n < low || *n > high)
            return std::nullopt;
        s.value = static_cast<std::uint8_t>(*n);
        return s;
    };
    switch (field) {
    case Field::kEffect: {
        // Aliases are tried first; a bare number is accepted only when it names a mode the effect
        // list offers, so "221" fails if EffectName(221) is empty.
        for (const EffectAlias& a : kEffectAliases)
            if (a.name == v)
                return inRange(a.mode, 0, 255);
        const auto n = Number(v);
        if (n && *n <= 255 && !EffectName(static_cast<std::uint8_t>(*n)).empty())
            return inRange(n, 0, 255);
        return std::nullopt;
    }
    case Field::kSpeed:
        return inRange(Number(v), 0, 9);
    case Field::kBrightness:
        return inRange(Number(v), 0, 50);
    case Field::kColour: {
        if (v == "multi")
            return inRange(kMultiColourChoice, 0, 255);
        // Without a colon only a choice of 1..7 is accepted; with one, "3:#FF0000" parses the
        // colour first, then checks 3. "multi:#FF0000" fails, because Number("multi") gives
        // nullopt.
        const std::size_t colon = v.find(':');
        if (colon == std::string_view::npos)
            return inRange(Number(v), 1, 7);
        const auto rgb = Rgb(v.substr(colon + 1));
        if (!rgb)
            return std::nullopt;
        s.hasRgb = true;
        s.rgb = *rgb;
        return inRange(Number(v.substr(0, colon)), 1, 7);
    }
    case Field::kDirection: {
        // Directions are taken only by name, never as numbers; the index found (1..4) is the
        // stored value.
        for (std::size_t d = 1; d < kDirectionNames.size(); ++d)
            if (kDirectionNames[d] == v)
                return inRange(static_cast<unsigned>(d), 0, 255);
        return std::nullopt;
    }
    case Field::kGameMode:
    case Field::kWinLock: {
        const auto on = OnOff(v);
        if (!on)
            return std::nullopt;
        return inRange(*on ? 1u : 0u, 0, 1);
    }
    case Field::kResponseTime: {
        // "8ms", "8 ms" and "8" all give 8, which is stored as 4. Only even values from 2 to 20
        // pass; "7" is odd and "0" gives 0, below the range.
        if (v.ends_with("ms"))
            v.remove_suffix(2);
        while (v.ends_with(' '))
            v.remove_suffix(1);
        const auto ms = Number(v);
        if (!ms || *ms % 2 != 0)
            return std::nullopt;
        return inRange(*ms / 2, 1, 10);
    }
    case Field::kReportRate:
        return inRange(Number(v), 0, 3);
    }
    // Reached only for a Field value the switch does not name.
    return std::nullopt;
}

// Upper-case, six digits, lowest nibble last, and bits above the lowest 24 are dropped: 0x00FF80
// gives "00FF80".
std::string RgbHex(std::uint32_t rgb) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(6, '0');
    for (int i = 5; i >= 0; --i, rgb >>= 4)
        text[static_cast<std::size_t>(i)] = kDigits[rgb & 0xF];
    return text;
}

// A mode without an alias is named by number in error texts, such as "mode 221".
std::string EffectLabel(std::uint8_t mode) {
    const std::string_view alias = EffectAliasOf(mode);
    return alias.empty() ? "mode " + std::to_string(mode) : std::string(alias);
}

std::uint8_t& Lighting(DeviceImage& image, std::size_t index) {
    return image.at(image::kLightingSettings, index);
}

// One setting on the image; an error leaves the image for the caller to discard.
Status ApplyOne(const FieldSetting& s, DeviceImage& image) {
    // The mode is read before the switch, so the colour and direction checks use whatever effect
    // the copy holds at this point, including one set earlier in the same run.
    const std::uint8_t mode = Lighting(image, image::kLightingMode);
    const ModeRules& rules = RulesFor(mode);
    switch (s.field) {
    case Field::kEffect: {
        // As a click in the effect list: the fixed and the forbidden multi-colour choice.
        Lighting(image, image::kLightingMode) = s.value;
        std::uint8_t& choice = Lighting(image, image::kLightingColourChoice);
        // Effect 1 cannot keep the multi-colour choice, so it falls back to choice 1; an effect
        // whose cells are kGreyEighth always gets the multi-colour choice.
        if (s.value == 1 && choice == kMultiColourChoice)
            choice = 1;
        if (RulesFor(s.value).cells == ColourCells::kGreyEighth)
            choice = kMultiColourChoice;
        return Status::Ok();
    }
    case Field::kSpeed:
        Lighting(image, image::kLightingSpeed) = s.value;
        return Status::Ok();
    case Field::kBrightness:
        Lighting(image, image::kLightingBrightness) = s.value;
        return Status::Ok();
    case Field::kColour: {
        const bool multi = s.value == kMultiColourChoice;
        // Three refusals, checked in this order: an effect with no colour cells takes no colour, a
        // kGreyEighth effect takes only multi, and multi needs an eighth cell.
        if (rules.cells == ColourCells::kNone)
            return Error{"effect " + EffectLabel(mode) +
                             " has no colour choice (its colours are "
                             "the per-key table's)",
                         ErrorKind::kBadInput};
        if (rules.cells == ColourCells::kGreyEighth && !multi)
            return Error{"effect " + EffectLabel(mode) + " only takes colour=multi",
                         ErrorKind::kBadInput};
        if (multi && !rules.eighthCell)
            return Error{"effect " + EffectLabel(mode) + " has no multi-colour choice",
                         ErrorKind::kBadInput};
        // Only a choice of 1..7 can carry an RGB, so the slot is choice - 1: "3:#FF8000" writes
        // 0xFF, 0x80 and 0x00 to EffectColour(2) in red, green, blue order.
        if (s.hasRgb) {
            const ByteField f = image::EffectColour(s.value - 1u);
            image.at(f, 0) = static_cast<std::uint8_t>(s.rgb >> 16);
            image.at(f, 1) = static_cast<std::uint8_t>(s.rgb >> 8);
            image.at(f, 2) = static_cast<std::uint8_t>(s.rgb);
        }
        Lighting(image, image::kLightingColourChoice) = s.value;
        return Status::Ok();
    }
    case Field::kDirection: {
        // When refused, the message lists the allowed names in direction order, such as "left or
        // right".
        const auto& allowed = rules.directions->cellDirection;
        if (std::find(allowed.begin(), allowed.end(), s.value) == allowed.end()) {
            std::string names;
            for (std::size_t d = 1; d < kDirectionNames.size(); ++d)
                if (std::find(allowed.begin(), allowed.end(), d) != allowed.end())
                    names += (names.empty() ? "" : " or ") + std::string(kDirectionNames[d]);
            return Error{"effect " + EffectLabel(mode) + " takes direction " + names,
                         ErrorKind::kBadInput};
        }
        Lighting(image, image::kLightingDirection) = s.value;
        return Status::Ok();
    }
    case Field::kGameMode:
        // As the window's radios: switching game mode on also locks the Windows key, switching
        // it off also unlocks it.
        if (s.value == 0) {
            image.at(image::kGameMode) = 0;
            image.at(image::kWinLock) = 0;
        } else if (image.at(image::kGameMode) == 0) {
            image.at(image::kGameMode) = 1;
            image.at(image::kWinLock) = 1;
        }
        return Status::Ok();
    case Field::kWinLock:
        // Win-lock is checked against game mode in the copy, so a game-mode=on given in the same
        // run counts only if game mode comes before win-lock in kFields order.
        if (s.value == 1 && image.at(image::kGameMode) != 1)
            return Error{"win-lock=on needs game mode on (add --set game-mode=on)",
                         ErrorKind::kBadInput};
        image.at(image::kWinLock) = s.value;
        return Status::Ok();
    case Field::kResponseTime:
        // The stored value is half the milliseconds the user gave.
        image.at(image::kResponseTime) = s.value;
        return Status::Ok();
    case Field::kReportRate:
        image.at(image::kReportRate) = s.value;
        return Status::Ok();
    }
    return Status::Ok();
}

} // namespace

// The first alias with that mode; empty when there is none.
std::string_view EffectAliasOf(std::uint8_t mode) {
    for (const EffectAlias& a : kEffectAliases)
        if (a.mode == mode)
            return a.name;
    return {};
}

// Zero and anything above 4 give an empty name.
std::string_view DirectionNameOf(std::uint8_t direction) {
    return direction < kDirectionNames.size() ? kDirectionNames[direction] : std::string_view{};
}

std::string_view FieldName(Field field) {
    return kFields[static_cast<std::size_t>(field)].name;
}

// The text is split at the first '=', so the value itself may contain '='. An unknown field name
// gets an error that lists every field name.
Result<FieldSetting> ParseSetting(std::string_view text) {
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos)
        return Error{"--set needs FIELD=VALUE, not '" + std::string(text) + "'",
                     ErrorKind::kBadInput};
    const std::string_view name = text.substr(0, eq);
    const FieldInfo* info = FindField(name);
    if (!info) {
        std::string names;
        for (const FieldInfo& f : kFields)
            names += (names.empty() ? "" : ", ") + std::string(f.name);
        return Error{"unknown setting '" + std::string(name) + "' (settings: " + names + ")",
                     ErrorKind::kBadInput};
    }
    const std::string_view value = text.substr(eq + 1);
    if (auto parsed = ParseValue(info->field, value))
        return *parsed;
    return Error{"bad value '" + std::string(value) + "' for " + std::string(info->name) +
                     ": expected " + std::string(info->values),
                 ErrorKind::kBadInput};
}

// Writes the setting back in the form ParseSetting accepts: colour as "multi" or "3:#FF0000",
// response time in milliseconds (a stored 4 is written as 8).
std::string SettingText(const FieldSetting& s) {
    std::string value;
    switch (s.field) {
    case Field::kColour:
        value = s.value == kMultiColourChoice ? std::string("multi") : std::to_string(s.value);
        if (s.hasRgb)
            value += ":#" + RgbHex(s.rgb);
        break;
    case Field::kDirection:
        value = std::string(DirectionNameOf(s.value));
        break;
    case Field::kEffect:
        value = std::string(EffectAliasOf(s.value));
        break;
    case Field::kGameMode:
    case Field::kWinLock:
        value = s.value ? "on" : "off";
        break;
    case Field::kResponseTime:
        value = std::to_string(2 * s.value);
        break;
    default:
        value = std::to_string(s.value);
        break;
    }
    return std::string(FieldName(s.field)) + "=" + value;
}

// Stops at the first bad text. A field named twice is refused even when both values agree, and
// "color" with "colour" also counts as twice.
Result<std::vector<FieldSetting>> ParseSettings(std::span<const std::string> texts) {
    std::vector<FieldSetting> settings;
    for (const std::string& text : texts) {
        auto s = ParseSetting(text);
        if (!s)
            return s.error();
        if (std::any_of(settings.begin(), settings.end(),
                        [&](const FieldSetting& t) { return t.field == s->field; }))
            return Error{std::string(FieldName(s->field)) + " is set twice", ErrorKind::kBadInput};
        settings.push_back(*s);
    }
    return settings;
}

Status ApplySettings(std::span<const FieldSetting> settings, DeviceImage& image) {
    // Every setting is applied to a copy, so a refused setting leaves the caller's image exactly
    // as it was.
    DeviceImage edited = image;
    for (const FieldInfo& info : kFields)
        for (const FieldSetting& s : settings)
            if (s.field == info.field)
                if (Status applied = ApplyOne(s, edited); !applied)
                    return applied;
    image = edited;
    return Status::Ok();
}

} // namespace hx::cli
