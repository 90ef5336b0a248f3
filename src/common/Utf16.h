#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace hx {

// Little-endian UTF-16 as the records store it, up to the first zero unit.
std::u16string ReadUtf16Le(std::span<const std::uint8_t> bytes);
// Writes the text and a terminating zero, truncated to fit `bytes`; the rest is zeroed.
void WriteUtf16Le(std::u16string_view text, std::span<std::uint8_t> bytes);

// Unpaired surrogates become U+FFFD, so any stored path converts.
std::string Utf16ToUtf8(std::u16string_view text);
// Code points (UTF-32, as wchar_t holds them here); invalid ones become U+FFFD.
std::string Utf32ToUtf8(std::u32string_view text);
// Invalid UTF-8 bytes become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

// The characters (code points) of UTF-8 text, as a terminal's columns count them for the
// scripts the program speaks; a text in another language pads to the same column as English.
inline std::size_t Utf8Width(std::string_view text) {
    std::size_t width = 0;
    for (const char c : text)
        width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return width;
}

} // namespace hx
