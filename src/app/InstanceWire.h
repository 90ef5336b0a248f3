#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace hx {

// The bytes of the single-instance channel: a later start's request (its command line) and
// the running program's reply. The layout is Qt's data stream (version 6.0, big-endian: a
// 32-bit count before each list and a 32-bit byte count before each UTF-16 text), so programs
// of earlier builds still understand it; it is read here with every length checked against a
// cap before anything is reserved, whatever the peer claims.

// A command line is small; a peer that sends more is not a start of this program.
inline constexpr std::size_t kMaxRequestBytes = 64 * 1024;
inline constexpr std::uint32_t kMaxRequestArguments = 1024;
// The longest answer is a --show --json report; far below this.
inline constexpr std::size_t kMaxReplyBytes = 16 * 1024 * 1024;
inline constexpr std::uint32_t kRequestMagic = 0x48585231; // "HXR1": the request's layout

struct InstanceReply {
    std::int32_t exitCode = 0;
    std::u16string text;   // for the later start to print on standard error
    std::u16string output; // for the later start to print on standard output (a command's)
};

enum class WireStatus {
    kIncomplete, // a valid beginning: wait for more bytes
    kDone,
    kBad, // not this program's message, or over a cap: drop the peer
};

template <class T> struct Decoded {
    WireStatus status = WireStatus::kIncomplete;
    T value{};
    std::size_t used = 0; // bytes the message took, when done
    std::string why;      // when bad
};

std::vector<std::uint8_t> EncodeRequest(const std::vector<std::u16string>& arguments);
Decoded<std::vector<std::u16string>> DecodeRequest(std::span<const std::uint8_t> bytes);

std::vector<std::uint8_t> EncodeReply(const InstanceReply& reply);
Decoded<InstanceReply> DecodeReply(std::span<const std::uint8_t> bytes);

} // namespace hx
