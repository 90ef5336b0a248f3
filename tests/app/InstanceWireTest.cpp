/*
 * Tests the request and reply encodings against Qt's own QDataStream at Qt_6_0, in both
 * directions. A decode reports kDone with the bytes used, kIncomplete for a prefix, or kBad with a
 * reason. Caps on the claimed counts and lengths are checked from the headers before any data is
 * read.
 */
#include "app/InstanceWire.h"

#include <QDataStream>
#include <QIODevice>
#include <QStringList>

#include <gtest/gtest.h>

namespace hx {
namespace {

std::vector<std::uint8_t> Bytes(const QByteArray& a) {
    return {a.begin(), a.end()};
}

// Writes each value as four big-endian bytes, most significant first; 0x12345678 gives 12 34 56
// 78.
std::vector<std::uint8_t> U32s(std::initializer_list<std::uint32_t> values) {
    std::vector<std::uint8_t> out;
    for (std::uint32_t v : values)
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<std::uint8_t>(v >> shift));
    return out;
}

// The layout is Qt's data stream, so programs of earlier builds and this one understand each
// other both ways.
TEST(InstanceWire, SpeaksQtsDataStreamBothWays) {
    // The arguments include Cyrillic text, a symbol outside ASCII and an empty last argument,
    // which must all survive encoding unchanged.
    const QStringList arguments{"hxtr720", "--set", "colour=2:#00FF80", "Профіль ✓", ""};
    QByteArray qt;
    {
        QDataStream out(&qt, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        // The magic number and then the string list: EncodeRequest must produce these exact bytes.
        out << kRequestMagic << arguments;
    }
    std::vector<std::u16string> ours;
    for (const QString& s : arguments)
        ours.push_back(s.toStdU16String());
    EXPECT_EQ(EncodeRequest(ours), Bytes(qt));
    auto request = DecodeRequest(Bytes(qt));
    ASSERT_EQ(request.status, WireStatus::kDone) << request.why;
    EXPECT_EQ(request.value, ours);
    // The decoder reports consuming exactly the request's bytes, no more.
    EXPECT_EQ(request.used, static_cast<std::size_t>(qt.size()));

    const InstanceReply reply{3, u"no keyboard found", u"{\n}\n"};
    const auto bytes = EncodeReply(reply);
    // The reply is read back with a plain QDataStream, in the order int code, text, output.
    QDataStream in(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                              static_cast<qsizetype>(bytes.size())));
    in.setVersion(QDataStream::Qt_6_0);
    int code = 0;
    QString text, output;
    in >> code >> text >> output;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(text, QStringLiteral("no keyboard found"));
    auto back = DecodeReply(bytes);
    ASSERT_EQ(back.status, WireStatus::kDone);
    EXPECT_EQ(back.value.output, reply.output);
}

TEST(InstanceWire, EveryShortBeginningWaitsForMore) {
    const auto whole = EncodeRequest({u"hxtr720", u"--show"});
    // Every prefix, from zero bytes to one short of the whole, must be kIncomplete rather than
    // kBad. Bytes arriving in pieces are then waited for, not refused.
    for (std::size_t n = 0; n < whole.size(); ++n)
        EXPECT_EQ(DecodeRequest(std::span(whole).first(n)).status, WireStatus::kIncomplete) << n;
    const auto reply = EncodeReply({0, u"ok", u"out"});
    for (std::size_t n = 0; n < reply.size(); ++n)
        EXPECT_EQ(DecodeReply(std::span(reply).first(n)).status, WireStatus::kIncomplete) << n;
}

// Lengths are checked before anything is reserved: a claimed 4 GB is refused from its header
// alone (a reservation of it would abort under the address sanitizer).
TEST(InstanceWire, ClaimsOverTheCapsAreRefusedAtOnce) {
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } rows[] = {
        {"another magic", U32s({0x12345678, 1})},
        {"4 G arguments", U32s({kRequestMagic, 0xFFFFFFFE})},
        {"a 4 GB argument", U32s({kRequestMagic, 1, 0xFFFFFFFE})},
        {"an argument past the cap", U32s({kRequestMagic, 1, kMaxRequestBytes})},
        {"an odd byte count", U32s({kRequestMagic, 1, 3})},
    };
    for (const auto& row : rows) {
        auto request = DecodeRequest(row.bytes);
        EXPECT_EQ(request.status, WireStatus::kBad) << row.name;
        EXPECT_FALSE(request.why.empty()) << row.name;
    }
    // A reply whose text claims 0xFFFFFFF0 bytes is refused from its header alone.
    EXPECT_EQ(DecodeReply(U32s({0, 0xFFFFFFF0})).status, WireStatus::kBad);

    // Each argument within the cap, together past it.
    std::vector<std::uint8_t> endless = U32s({kRequestMagic, kMaxRequestArguments});
    while (endless.size() <= kMaxRequestBytes) {
        const auto length = U32s({200});
        endless.insert(endless.end(), length.begin(), length.end());
        endless.resize(endless.size() + 200, 0);
    }
    EXPECT_EQ(DecodeRequest(endless).status, WireStatus::kBad);
}

} // namespace
} // namespace hx
