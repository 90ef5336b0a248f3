#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace hx {

// A byte as people read it in messages: "0x1F".
std::string HexByte(std::uint8_t byte);

// Bytes as the keyboard's records are shown: "00 1F A0 04".
std::string HexBytes(std::span<const std::uint8_t> bytes);

} // namespace hx
