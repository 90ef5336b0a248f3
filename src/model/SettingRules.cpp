/*
 * Holds the rules that tie lighting settings to the chosen effect mode and the Win lock to game
 * mode. Each check looks the mode up with RulesFor; SelectEffect adjusts the colour choice when
 * the mode changes, and the other checks say whether a colour choice or direction is allowed.
 */
#include "model/SettingRules.h"

#include <algorithm>
#include <string>

namespace hx {

Status CheckRange(const FieldRange& range, std::uint8_t value) {
    if (range.Contains(value))
        return Status::Ok();
    return Error{std::string(range.name) + " " + std::to_string(value) + " out of range " +
                     std::to_string(range.low) + ".." + std::to_string(range.high),
                 ErrorKind::kBadInput};
}

bool IsPerKeyMode(std::uint8_t mode) {
    // Per-key modes are kColourTableCount consecutive modes from kFirstPerKeyColourMode, one per
    // colour table.
    return mode >= image::kFirstPerKeyColourMode &&
           mode < image::kFirstPerKeyColourMode + image::kColourTableCount;
}

void SelectEffect(DeviceImage& image, std::uint8_t mode) {
    LightingByte(image, image::kLightingMode) = mode;
    const ModeRules& rules = RulesFor(mode);
    std::uint8_t& choice = LightingByte(image, image::kLightingColourChoice);
    // A coloured mode without an eighth cell moves choice 8 to 1, as mode 1 does; grey-cell modes
    // force 8; any other choice is kept.
    if (!rules.eighthCell && rules.cells == ColourCells::kColoured && choice == kMultiColourChoice)
        choice = 1;
    else if (rules.cells == ColourCells::kGreyEighth)
        choice = kMultiColourChoice;
}

ColourChoiceRule ColourChoiceOffered(std::uint8_t mode, std::uint8_t choice) {
    const ModeRules& rules = RulesFor(mode);
    const bool multi = choice == kMultiColourChoice;
    // Checked in order: no cells, then grey cells needing 8, then 8 without an eighth cell.
    if (rules.cells == ColourCells::kNone)
        return ColourChoiceRule::kNoCells;
    if (rules.cells == ColourCells::kGreyEighth && !multi)
        return ColourChoiceRule::kOnlyMulti;
    if (multi && !rules.eighthCell)
        return ColourChoiceRule::kNoMulti;
    return ColourChoiceRule::kOffered;
}

Colour EffectColourOf(const DeviceImage& image, std::size_t n) {
    const ByteField f = image::EffectColour(n);
    return (Colour{image.at(f, 0)} << 16) | (Colour{image.at(f, 1)} << 8) | image.at(f, 2);
}

void SetEffectColour(DeviceImage& image, std::size_t n, Colour colour) {
    const ByteField f = image::EffectColour(n);
    image.at(f, 0) = static_cast<std::uint8_t>(colour >> 16);
    image.at(f, 1) = static_cast<std::uint8_t>(colour >> 8);
    image.at(f, 2) = static_cast<std::uint8_t>(colour);
}

bool DirectionOffered(std::uint8_t mode, std::uint8_t direction) {
    const auto& cells = RulesFor(mode).directions->cellDirection;
    return std::find(cells.begin(), cells.end(), direction) != cells.end();
}

void SetGameMode(DeviceImage& image, bool on) {
    std::uint8_t& gameMode = image.at(image::kGameMode);
    std::uint8_t& winLock = image.at(image::kWinLock);
    if (!on) {
        gameMode = 0;
        winLock = 0;
    } else if (gameMode == 0) {
        gameMode = 1;
        winLock = 1;
    }
}

bool SetWinLock(DeviceImage& image, bool on) {
    if (on && image.at(image::kGameMode) != 1)
        return false;
    image.at(image::kWinLock) = on ? 1 : 0;
    return true;
}

} // namespace hx
