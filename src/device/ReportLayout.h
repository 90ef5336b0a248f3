#pragma once

#include "model/DeviceImage.h"
#include "device/HidBackend.h"

#include <cstddef>

namespace hx {

// Byte positions inside the 9-byte feature reports (byte 0 is the report id). The encoder, the
// reply decoder and the virtual keyboard all read them from here.
namespace report {

inline constexpr std::size_t kCommandByte = 1;
inline constexpr std::size_t kFirstParamByte = 2; // bytes 2..7 carry the parameters
inline constexpr std::size_t kParamCount = 6;
inline constexpr std::size_t kChecksumByte = 8;
static_assert(kFirstParamByte + kParamCount == kChecksumByte);
static_assert(kChecksumByte + 1 == kFeatureReportSize);

// Where report byte `byte` lies among the parameters a command is built from.
constexpr std::size_t ParamOf(std::size_t byte) {
    return byte - kFirstParamByte;
}

// A single-value command or reply (report rate, response time, game mode, factory reset).
inline constexpr std::size_t kValueByte = 2;

// A stream announcement: the record index, and the chunk count or record length.
inline constexpr std::size_t kIndexByte = 3;
inline constexpr std::size_t kCountByte = 4;

// The GET_FIRMWARE_VERSION reply.
inline constexpr std::size_t kFirmwareMajorByte = 2;
inline constexpr std::size_t kFirmwareMinorByte = 3;

// SET_LIGHTING and the GET_LIGHTING reply: the stage (only SET_LIGHTING has one), then the five
// lighting settings in their image order, the speed travelling as 10 - speed.
inline constexpr std::size_t kLightingStageByte = 2;
inline constexpr std::size_t kLightingModeByte = 3;
inline constexpr std::size_t kLightingSpeedByte = 4;
inline constexpr std::size_t kLightingBrightnessByte = 5;
inline constexpr std::size_t kLightingColourChoiceByte = 6;
inline constexpr std::size_t kLightingDirectionByte = 7;
static_assert(kLightingSpeedByte == kLightingModeByte + image::kLightingSpeed);
static_assert(kLightingBrightnessByte == kLightingModeByte + image::kLightingBrightness);
static_assert(kLightingColourChoiceByte == kLightingModeByte + image::kLightingColourChoice);
static_assert(kLightingDirectionByte == kLightingModeByte + image::kLightingDirection);
static_assert(kLightingDirectionByte < kChecksumByte);

// SET_EFFECT_COLOUR and the GET_EFFECT_COLOUR reply: the entry, then red, green and blue.
inline constexpr std::size_t kEffectColourIndexByte = 3;
inline constexpr std::size_t kEffectColourRedByte = 4;
static_assert(kEffectColourRedByte + image::kEffectColourSize <= kChecksumByte);

} // namespace report

} // namespace hx
