/*
 * Formats bytes as uppercase two-digit hex with snprintf: one byte prefixed "0x", a span joined by
 * single spaces with none leading or trailing.
 */
#include "common/HexText.h"

#include <cstdio>

namespace hx {

std::string HexByte(std::uint8_t byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

std::string HexBytes(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t b : bytes) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02X", b);
        if (!text.empty())
            text += ' ';
        text += digits;
    }
    return text;
}

} // namespace hx
