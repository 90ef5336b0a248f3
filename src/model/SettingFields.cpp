/*
 * Turns --set FIELD=VALUE text into checked FieldSetting values, writes them back as text, and
 * applies them to a device image. ParseSetting finds the field by name and ParseValue converts and
 * range-checks the value; ParseSettings rejects a field given twice. ApplySettings works on a copy
 * of the image in kFields order, so the effect is in place before colour and direction are judged
 * against it. The copy replaces the image only when every setting succeeds, and SettingText writes
 * the form ParseSetting reads back.
 */
#include "model/SettingFields.h"

#include "model/EffectTable.h"
#include "model/ModeRules.h"
#include "model/SettingRules.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace hx {
namespace {

// Every effect the window's list offers has a name on the command line.
constexpr bool EveryEffectHasAnAlias() {
    // Checked at compile time by the static_assert below: each effect row needs an alias with its
    // mode, and the two tables must be of equal length.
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

// Indexed by the stored direction value, so names start at index 1: 1 left, 2 right, 3 up for top,
// 4 down for bottom.
constexpr std::array<std::string_view, 5> kDirectionNames{"", "left", "right", "up", "down"};

std::optional<unsigned> Number(std::string_view text) {
    unsigned value = 0;
    // from_chars takes no sign, spaces or prefix for an unsigned value and reports overflow as an
    // error; the whole text must be consumed and empty text is refused.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::optional<std::uint32_t> Rgb(std::string_view text) {
    // An optional leading '#' is dropped and exactly six hex digits of either case must remain,
    // e.g. "#FF8000" gives 0xFF8000.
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

std::optional<bool> OnOff(std::string_view text) {
    // Only these exact spellings are accepted; case matters, so "On" fails.
    if (text == "on" || text == "1")
        return true;
    if (text == "off" || text == "0")
        return false;
    return std::nullopt;
}

const FieldInfo* FindField(std::string_view name) {
    const auto it = std::find_if(kFields.begin(), kFields.end(),
                                 [name](const FieldInfo& f) { return f.name == name; });
    if (it != kFields.end())
        return &*it;
    // Table names are tried first; "color" is an extra spelling the unknown-setting error never
    // lists.
    if (name == "color") // the spelling many users type
        return &InfoOf(Field::kColour);
    return nullptr;
}

std::optional<FieldSetting> ParseValue(Field field, std::string_view v) {
    // inRange writes value into this shared s only once the number is inside the range, so an rgb
    // set earlier in the colour case travels with the result.
    FieldSetting s{field, 0, false, 0};
    const auto inRange = [&s](std::optional<unsigned> n,
                              const FieldRange& r) -> std::optional<FieldSetting> {
        if (!n || !r.Contains(*n))
            return std::nullopt;
        s.value = static_cast<std::uint8_t>(*n);
        return s;
    };
    // kAnyByte passes any byte, for values already checked here, such as an alias's mode or the
    // multi choice.
    constexpr FieldRange kAnyByte{"", 0, 255};
    constexpr FieldRange kEffectColourNumber{"", 1, 7};
    switch (field) {
    case Field::kEffect: {
        for (const EffectAlias& a : kEffectAliases)
            if (a.name == v)
                return inRange(a.mode, kAnyByte);
        // A number must fit a byte and name an effect; checking 255 before the cast keeps 256 from
        // wrapping to 0.
        const auto n = Number(v);
        if (n && *n <= 255 && !EffectName(static_cast<std::uint8_t>(*n)).empty())
            return inRange(n, kAnyByte);
        return std::nullopt;
    }
    case Field::kSpeed:
    case Field::kBrightness:
        // Speed and brightness take their range from the field's own FieldRange.
        return inRange(Number(v), *InfoOf(field).numbers);
    case Field::kColour: {
        // "multi" stores choice 8. A bare number must be 1..7; "2:#00FF00" gives value 2, hasRgb
        // and rgb 0x00FF00. The rgb is parsed first, yet a bad N after a good rgb still fails.
        if (v == "multi")
            return inRange(kMultiColourChoice, kAnyByte);
        const std::size_t colon = v.find(':');
        if (colon == std::string_view::npos)
            return inRange(Number(v), kEffectColourNumber);
        const auto rgb = Rgb(v.substr(colon + 1));
        if (!rgb)
            return std::nullopt;
        s.hasRgb = true;
        s.rgb = *rgb;
        return inRange(Number(v.substr(0, colon)), kEffectColourNumber);
    }
    case Field::kDirection: {
        // Starting at 1 keeps a value from matching index 0, which names no direction.
        for (std::size_t d = 1; d < kDirectionNames.size(); ++d)
            if (kDirectionNames[d] == v)
                return inRange(static_cast<unsigned>(d), range::kLightingDirection);
        return std::nullopt;
    }
    case Field::kGameMode:
    case Field::kWinLock: {
        const auto on = OnOff(v);
        if (!on)
            return std::nullopt;
        // On and off become 1 and 0, checked against the game-mode range for both fields.
        return inRange(*on ? 1u : 0u, range::kGameMode);
    }
    case Field::kResponseTime: {
        // Accepts "8", "8ms" or "8 ms". Milliseconds must be even and are stored halved within
        // range::kResponseTime, so 8 ms stores 4 and 20 ms stores 10, while 7 fails.
        if (v.ends_with("ms"))
            v.remove_suffix(2);
        while (v.ends_with(' '))
            v.remove_suffix(1);
        const auto ms = Number(v);
        if (!ms || *ms % 2 != 0)
            return std::nullopt;
        return inRange(*ms / 2, range::kResponseTime);
    }
    case Field::kReportRate:
        return inRange(Number(v), range::kReportRate);
    }
    // Reached only for a Field value outside its enumerators.
    return std::nullopt;
}

std::string RgbHex(std::uint32_t rgb) {
    // Fills from the right, four bits per digit, always six uppercase digits with leading zeros:
    // 0x00FF80 gives "00FF80"; bits above the lowest 24 are dropped.
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(6, '0');
    for (int i = 5; i >= 0; --i, rgb >>= 4)
        text[static_cast<std::size_t>(i)] = kDigits[rgb & 0xF];
    return text;
}

// The command line's name of the mode, or its number for one the effect list does not offer.
std::string EffectLabel(std::uint8_t mode, const Words& words) {
    const std::string_view alias = EffectAliasOf(mode);
    // A mode with no alias, such as 50, is named "mode 50".
    return alias.empty() ? SayWith(words, HX_TR("mode %1"), {std::to_string(mode)})
                         : std::string(alias);
}

// The directions the mode takes, as "left or right" in the user's words.
std::string OfferedDirections(std::uint8_t mode, const Words& words) {
    std::string names;
    for (std::size_t d = 1; d < kDirectionNames.size(); ++d) {
        if (!DirectionOffered(mode, static_cast<std::uint8_t>(d)))
            continue;
        // Joins names through the translated "%1 or %2", nesting as it goes: kRightLeft gives
        // "left or right", four directions give "left or right or up or down".
        names = names.empty() ? std::string(kDirectionNames[d])
                              : SayWith(words, HX_TR("%1 or %2"), {names, kDirectionNames[d]});
    }
    return names;
}

// One setting on the image; an error leaves the image for the caller to discard.
Status ApplyOne(const FieldSetting& s, DeviceImage& image, const Words& words) {
    // The mode is read from the image being edited, so an effect applied earlier in the same
    // ApplySettings call already governs colour and direction.
    const std::uint8_t mode = LightingByte(image, image::kLightingMode);
    // Each message fills %1 with the effect's label and %2 with the optional detail.
    const auto refused = [mode, &words](std::string_view sentence, std::string_view detail = {}) {
        return Error{SayWith(words, sentence, {EffectLabel(mode, words), detail}),
                     ErrorKind::kBadInput};
    };
    switch (s.field) {
    case Field::kEffect:
        SelectEffect(image, s.value);
        return Status::Ok();
    case Field::kSpeed:
        LightingByte(image, image::kLightingSpeed) = s.value;
        return Status::Ok();
    case Field::kBrightness:
        LightingByte(image, image::kLightingBrightness) = s.value;
        return Status::Ok();
    case Field::kColour:
        // The choice is judged by the current mode's ModeRules; nothing is written unless it is
        // offered.
        switch (ColourChoiceOffered(mode, s.value)) {
        case ColourChoiceRule::kNoCells:
            return refused(
                HX_TR("effect %1 has no colour choice (its colours are the per-key table's)"));
        case ColourChoiceRule::kOnlyMulti:
            return refused(HX_TR("effect %1 only takes colour=multi"));
        case ColourChoiceRule::kNoMulti:
            return refused(HX_TR("effect %1 has no multi-colour choice"));
        case ColourChoiceRule::kOffered:
            break;
        }
        // Colour N lives in effect-colour entry N - 1, so "3:#FF0000" writes entry 2; multi never
        // carries an rgb.
        if (s.hasRgb)
            SetEffectColour(image, s.value - 1u, s.rgb);
        LightingByte(image, image::kLightingColourChoice) = s.value;
        return Status::Ok();
    case Field::kDirection:
        // A direction is accepted when some direction cell of the mode stores it, even where no
        // button is drawn; plain modes accept all of 1..4.
        if (!DirectionOffered(mode, s.value))
            return refused(HX_TR("effect %1 takes direction %2"), OfferedDirections(mode, words));
        LightingByte(image, image::kLightingDirection) = s.value;
        return Status::Ok();
    case Field::kGameMode:
        // SetGameMode also switches the Win lock, which is why game-mode is applied before
        // win-lock.
        SetGameMode(image, s.value != 0);
        return Status::Ok();
    case Field::kWinLock:
        // Refused only when turning the lock on while game mode is not 1.
        if (!SetWinLock(image, s.value != 0))
            return Error{
                Say(words, HX_TR("win-lock=on needs game mode on (add --set game-mode=on)")),
                ErrorKind::kBadInput};
        return Status::Ok();
    case Field::kResponseTime:
        // Stored as parsed, that is milliseconds halved.
        image.at(image::kResponseTime) = s.value;
        return Status::Ok();
    case Field::kReportRate:
        image.at(image::kReportRate) = s.value;
        return Status::Ok();
    }
    return Status::Ok();
}

} // namespace

std::string_view EffectAliasOf(std::uint8_t mode) {
    for (const EffectAlias& a : kEffectAliases)
        if (a.mode == mode)
            return a.name;
    return {};
}

std::string_view DirectionNameOf(std::uint8_t direction) {
    // A direction beyond the table gives an empty view instead of reading past it.
    return direction < kDirectionNames.size() ? kDirectionNames[direction] : std::string_view{};
}

std::string_view FieldName(Field field) {
    return InfoOf(field).name;
}

Result<FieldSetting> ParseSetting(std::string_view text, const Words& words) {
    // Only the first '=' splits, so the value may itself contain '='.
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos)
        return Error{SayWith(words, HX_TR("--set needs FIELD=VALUE, not '%1'"), {text}),
                     ErrorKind::kBadInput};
    const std::string_view name = text.substr(0, eq);
    const FieldInfo* info = FindField(name);
    if (!info) {
        // The error lists every kFields name, comma-separated, in table order.
        std::string names;
        for (const FieldInfo& f : kFields)
            names += (names.empty() ? "" : ", ") + std::string(f.name);
        return Error{SayWith(words, HX_TR("unknown setting '%1' (settings: %2)"), {name, names}),
                     ErrorKind::kBadInput};
    }
    const std::string_view value = text.substr(eq + 1);
    if (auto parsed = ParseValue(info->field, value))
        return *parsed;
    // The message names the field and what FieldValues says it takes.
    return Error{SayWith(words, HX_TR("bad value '%1' for %2: expected %3"),
                         {value, info->name, FieldValues(*info, words)}),
                 ErrorKind::kBadInput};
}

std::string SettingText(const FieldSetting& s) {
    std::string value;
    switch (s.field) {
    case Field::kColour:
        // Choice 8 prints as multi, and an rgb is appended as N:#RRGGBB, e.g. "2:#00FF00", which
        // ParseValue reads back.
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
        // Doubles the stored value back into milliseconds, so 4 prints as 8.
        value = std::to_string(2 * s.value);
        break;
    default:
        value = std::to_string(s.value);
        break;
    }
    return std::string(FieldName(s.field)) + "=" + value;
}

Result<std::vector<FieldSetting>> ParseSettings(std::span<const std::string> texts,
                                                const Words& words) {
    std::vector<FieldSetting> settings;
    for (const std::string& text : texts) {
        auto s = ParseSetting(text, words);
        if (!s)
            return s.error();
        // Duplicates are found by field alone, so two equal settings of one field also fail; the
        // first error stops parsing.
        if (std::any_of(settings.begin(), settings.end(),
                        [&](const FieldSetting& t) { return t.field == s->field; }))
            return Error{SayWith(words, HX_TR("%1 is set twice"), {FieldName(s->field)}),
                         ErrorKind::kBadInput};
        settings.push_back(*s);
    }
    return settings;
}

Status ApplySettings(std::span<const FieldSetting> settings, DeviceImage& image,
                     const Words& words) {
    // Edits a copy so a refusal partway through leaves the caller's image as it was.
    DeviceImage edited = image;
    // The outer loop over kFields sets the application order, so the order the settings were given
    // in does not matter.
    for (const FieldInfo& info : kFields)
        for (const FieldSetting& s : settings)
            if (s.field == info.field)
                if (Status applied = ApplyOne(s, edited, words); !applied)
                    return applied;
    image = edited;
    return Status::Ok();
}

} // namespace hx
