#pragma once

#include "model/DeviceImage.h"

#include <algorithm>
#include <array>

namespace hx {

// The fields the keyboard keeps and a full read brings back.
inline constexpr std::array kKeyboardFields{
    image::kReportRate,         image::kKeyRemapTable,    image::kDeviceMacroSlots,
    image::kResponseTime,       image::kLightingSettings, image::kEffectColours,
    image::kGameMode,           image::kKeyEnableBitmap,  image::kWinLock,
    image::kPerKeyColourTables,
};

inline void CopyField(const DeviceImage& from, DeviceImage& to, ByteField field) {
    const auto bytes = from.span(field);
    std::copy(bytes.begin(), bytes.end(), to.span(field).begin());
}

// Copies the fields the keyboard keeps.
inline void CopyKeyboardFields(const DeviceImage& from, DeviceImage& to) {
    for (const ByteField f : kKeyboardFields)
        CopyField(from, to, f);
}

} // namespace hx
