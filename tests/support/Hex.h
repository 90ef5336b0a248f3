#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace hx::test {

// Bytes as upper-case hex pairs separated by blanks ("0A 00 3A 00"), the way the tests write
// expected reports and records.
inline std::string Hex(std::span<const std::uint8_t> bytes) {
    std::string out;
    char buf[4];
    for (std::uint8_t b : bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", b);
        out += buf;
    }
    if (!out.empty())
        out.pop_back();
    return out;
}

// A 0xRRGGBB colour as "#RRGGBB".
inline std::string ColourHex(std::uint32_t colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", colour & 0xFFFFFFu);
    return text;
}

} // namespace hx::test
