/*
 * Encodes the single-instance request (magic word, argument count, then each argument as a
 * byte-counted big-endian UTF-16 text) and the reply (exit code, text, output), and decodes both
 * from a buffer that may still be filling. Reader walks the bytes once, keeping its position and
 * the first reason the bytes are bad. Finish then turns that state into done, bad, or incomplete
 * (wait for more).
 */
#include "app/InstanceWire.h"

namespace hx {
namespace {

// Qt's byte count of a null text.
constexpr std::uint32_t kNullText = 0xFFFFFFFFu;

// Most significant byte first: 0x00000102 becomes 00 00 01 02.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutText(std::vector<std::uint8_t>& out, const std::u16string& text) {
    // The count is in bytes, not UTF-16 units, so a two-unit text is preceded by 4.
    PutU32(out, static_cast<std::uint32_t>(text.size() * 2));
    for (char16_t unit : text) {
        out.push_back(static_cast<std::uint8_t>(unit >> 8));
        out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    }
}

// Reads from the front of the bytes; remembers whether it ran out (wait for more) or found a
// length over the cap (drop the peer).
class Reader {
public:
    // The cap bounds the whole message, measured from the first byte of `bytes`.
    Reader(std::span<const std::uint8_t> bytes, std::size_t cap) : bytes_(bytes), cap_(cap) {}

    bool U32(std::uint32_t& value) {
        if (!Have(4))
            return false;
        value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | bytes_[at_ + static_cast<std::size_t>(i)];
        at_ += 4;
        return true;
    }
    bool Text(std::u16string& text) {
        std::uint32_t length = 0;
        if (!U32(length))
            return false;
        // A null text reads back as empty, so after decoding a null and an empty text cannot be
        // told apart.
        if (length == kNullText) {
            text.clear();
            return true;
        }
        if (length % 2 != 0)
            return Bad("a text of an odd byte count");
        // Checked against the cap before a single unit is stored.
        if (at_ > cap_ || length > cap_ - at_)
            return Bad("a text of " + std::to_string(length) + " bytes, over the cap");
        // Reached only after the cap check, so a short buffer here means wait: a length of 10 with
        // 6 bytes left returns false with no reason recorded.
        if (!Have(length))
            return false;
        text.resize(length / 2);
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<char16_t>((bytes_[at_ + 2 * i] << 8) | bytes_[at_ + 2 * i + 1]);
        at_ += length;
        return true;
    }
    // Only the first reason is kept; it always returns false so callers can write `return
    // in.Bad(...)`.
    bool Bad(std::string why) {
        if (why_.empty())
            why_ = std::move(why);
        return false;
    }

    // A recorded reason wins over everything, then a full read. A short read counts as bad only
    // when the buffer already holds cap bytes, since more could never fit; otherwise the status
    // stays kIncomplete.
    template <class T> Decoded<T> Finish(bool read, T value) {
        Decoded<T> result;
        if (!why_.empty()) {
            result.status = WireStatus::kBad;
            result.why = why_;
        } else if (read) {
            result.status = WireStatus::kDone;
            result.value = std::move(value);
            // Lets the caller drop this message's bytes and keep any that follow it.
            result.used = at_;
        } else if (bytes_.size() >= cap_) {
            result.status = WireStatus::kBad;
            result.why = "a message longer than " + std::to_string(cap_) + " bytes";
        }
        return result;
    }

private:
    // at_ only advances after Have succeeded, so it never passes size and the subtraction cannot
    // wrap.
    bool Have(std::size_t count) const { return bytes_.size() - at_ >= count; }

    std::span<const std::uint8_t> bytes_;
    std::size_t cap_;
    std::size_t at_ = 0;
    std::string why_;
};

bool ReadArguments(Reader& in, std::vector<std::u16string>& arguments) {
    std::uint32_t magic = 0;
    if (!in.U32(magic))
        return false;
    if (magic != kRequestMagic)
        return in.Bad("not a request of this program");
    std::uint32_t count = 0;
    if (!in.U32(count))
        return false;
    // Checked before reserve, so a claimed count cannot cause a huge allocation.
    if (count > kMaxRequestArguments)
        return in.Bad(std::to_string(count) + " arguments, over the cap");
    arguments.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::u16string argument;
        if (!in.Text(argument))
            return false;
        arguments.push_back(std::move(argument));
    }
    return true;
}

} // namespace

std::vector<std::uint8_t> EncodeRequest(const std::vector<std::u16string>& arguments) {
    std::vector<std::uint8_t> out;
    PutU32(out, kRequestMagic);
    PutU32(out, static_cast<std::uint32_t>(arguments.size()));
    for (const std::u16string& argument : arguments)
        PutText(out, argument);
    return out;
}

Decoded<std::vector<std::u16string>> DecodeRequest(std::span<const std::uint8_t> bytes) {
    Reader in(bytes, kMaxRequestBytes);
    std::vector<std::u16string> arguments;
    const bool read = ReadArguments(in, arguments);
    return in.Finish(read, std::move(arguments));
}

std::vector<std::uint8_t> EncodeReply(const InstanceReply& reply) {
    std::vector<std::uint8_t> out;
    PutU32(out, static_cast<std::uint32_t>(reply.exitCode));
    PutText(out, reply.text);
    PutText(out, reply.output);
    return out;
}

Decoded<InstanceReply> DecodeReply(std::span<const std::uint8_t> bytes) {
    Reader in(bytes, kMaxReplyBytes);
    InstanceReply reply;
    std::uint32_t code = 0;
    // && stops at the first short or bad field; the half-filled reply goes to Finish, which keeps
    // it only when done.
    const bool read = in.U32(code) && in.Text(reply.text) && in.Text(reply.output);
    reply.exitCode = static_cast<std::int32_t>(code);
    return in.Finish(read, std::move(reply));
}

} // namespace hx
