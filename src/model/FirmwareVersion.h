#pragma once

#include "common/Result.h"

#include <array>
#include <cstdint>

namespace hx {

// Major and minor digit as the keyboard reports them, then two zero bytes.
struct FirmwareVersion {
    std::array<std::uint8_t, 4> bytes{};
    std::uint8_t major() const { return bytes[0]; }
    std::uint8_t minor() const { return bytes[1]; }
};

// Major and minor digit of the firmware the installed updater carries.
struct ExpectedVersion {
    std::uint8_t major = 0;
    std::uint8_t minor = 0;
    friend bool operator==(const ExpectedVersion&, const ExpectedVersion&) = default;
};

// Ok, or why the version the keyboard reported cannot be right ("firmware major version 200 out
// of range 0..99"). Nothing is sent for it: it is the keyboard's own, only shown and named.
Status CheckFirmwareVersion(const FirmwareVersion& keyboard);

// Whether a keyboard with this firmware is offered the updater's version. Keyboards on 1.x
// below 1.10 are never offered one; a missing VER.bin (0.0) offers nothing, and neither does a
// version out of range, which says nothing about what the keyboard runs.
bool ShouldOfferUpdate(const FirmwareVersion& keyboard, const ExpectedVersion& expected);

} // namespace hx
