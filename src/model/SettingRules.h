#pragma once

#include "common/Colour.h"
#include "common/Result.h"
#include "model/DeviceImage.h"
#include "model/ModeRules.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace hx {

// The values a setting may hold. The window's controls, the command line, the reports and the
// checks of the keyboard's replies and of files all take them from here.
struct FieldRange {
    std::string_view name;
    std::uint8_t low;
    std::uint8_t high;
    constexpr bool Contains(unsigned v) const { return low <= v && v <= high; }
};

namespace range {
inline constexpr FieldRange kReportRate{"report rate", 0, 3};
inline constexpr FieldRange kResponseTime{"response time", 1, 10};
inline constexpr FieldRange kGameMode{"game mode", 0, 1};
inline constexpr FieldRange kWinLock{"win lock", 0, 1};
// Modes the effect list offers and the ones the keyboard may report itself reach 55.
inline constexpr FieldRange kLightingMode{"lighting mode", 0, 55};
inline constexpr FieldRange kLightingSpeed{"lighting speed", 0, 9};
// The wire carries 10 - speed for a speed of 0..9.
inline constexpr FieldRange kLightingSpeedByte{"lighting speed", 1, 10};
inline constexpr FieldRange kLightingBrightness{"lighting brightness", 0, 50};
inline constexpr FieldRange kLightingColourChoice{"lighting colour choice", 1, 8};
inline constexpr FieldRange kLightingDirection{"lighting direction", 1, 4};
// Versions are two decimal numbers; 1.12 travels as 1, 12.
inline constexpr FieldRange kFirmwareMajor{"firmware major version", 0, 99};
inline constexpr FieldRange kFirmwareMinor{"firmware minor version", 0, 99};
} // namespace range

// "lighting brightness 60 out of range 0..50" when `value` is outside `range`.
Status CheckRange(const FieldRange& range, std::uint8_t value);

// Whether lighting mode `mode` is one of the per-key colour modes (51..55), each of which has
// its own colour table and offers the Keymap / DIY choice instead of colour cells.
bool IsPerKeyMode(std::uint8_t mode);

// Chooses effect `mode`: a colour choice the effect does not offer moves to one it does (the
// multi-colour cell of an effect without one to cell 1, any choice of a grey-cell effect to the
// multi-colour cell).
void SelectEffect(DeviceImage& image, std::uint8_t mode);

// Whether the effect of `image` offers colour choice `choice` (1..8, 8 the multi-colour cell),
// and if not, why.
enum class ColourChoiceRule { kOffered, kNoCells, kOnlyMulti, kNoMulti };
ColourChoiceRule ColourChoiceOffered(std::uint8_t mode, std::uint8_t choice);

// EffectColours entry n (0..6: red, green, blue) as 0xRRGGBB, and writing it.
Colour EffectColourOf(const DeviceImage& image, std::size_t n);
void SetEffectColour(DeviceImage& image, std::size_t n, Colour colour);

// Whether the effect of `mode` takes direction `direction` (1 left, 2 right, 3 up, 4 down).
bool DirectionOffered(std::uint8_t mode, std::uint8_t direction);

// Game mode on also locks the Windows key; off also unlocks it. Switching on what is on changes
// nothing.
void SetGameMode(DeviceImage& image, bool on);
// The lock goes on only while game mode is on; false when it was refused. Off always works.
bool SetWinLock(DeviceImage& image, bool on);

} // namespace hx
