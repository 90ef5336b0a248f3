#pragma once

#include "device/Commands.h"

#include <chrono>
#include <compare>
#include <cstddef>
#include <cstdint>

namespace hx {

// What reading one part back costs: first the protocol's own pauses, which dwarf everything
// else, then the reports exchanged (each a USB transfer). Compared in that order.
struct ReadCost {
    std::chrono::milliseconds pauses{0};
    std::size_t reports = 0;

    friend constexpr auto operator<=>(const ReadCost&, const ReadCost&) = default;
    friend constexpr ReadCost operator*(std::size_t times, ReadCost c) {
        return {c.pauses * static_cast<std::int64_t>(times), c.reports * times};
    }
};

namespace detail {
constexpr std::chrono::milliseconds Paused(std::chrono::milliseconds d) {
    return d == kNoPause ? std::chrono::milliseconds{0} : d;
}
} // namespace detail

// One read command: the command, its pause, the reply, its pause. (The table is searched here
// rather than through FindCommand: GCC 12 will not compare its pointer with null at compile time.)
constexpr ReadCost ValueReadCost(std::uint8_t command) {
    for (const CommandSpec& spec : kCommandTable)
        if (spec.code == command)
            return {detail::Paused(spec.afterSet) + detail::Paused(spec.afterGet), 2};
    return {};
}

// One record of a stream: the read command and its reply as above, then each data report and
// its pause.
constexpr ReadCost StreamReadCost(StreamRecord record) {
    const StreamSpec& s = SpecOf(record);
    const ReadCost announce = ValueReadCost(s.readCommand);
    return {announce.pauses + detail::Paused(s.afterEachRead) * static_cast<std::int64_t>(s.chunks),
            announce.reports + s.chunks};
}

// The figures the read-back order rests on, from the tables above.
static_assert(StreamReadCost(StreamRecord::kKeyBitmap) ==
              ReadCost{std::chrono::milliseconds{0}, 3});
static_assert(StreamReadCost(StreamRecord::kMacroSlot) ==
              ReadCost{std::chrono::milliseconds{0}, 5});
static_assert(StreamReadCost(StreamRecord::kRemapTable) ==
              ReadCost{std::chrono::milliseconds{0}, 10});
static_assert(ValueReadCost(GET_GAME_MODE) == ReadCost{std::chrono::milliseconds{5}, 2});
static_assert(ValueReadCost(GET_LIGHTING) == ReadCost{std::chrono::milliseconds{10}, 2});
static_assert(ValueReadCost(GET_EFFECT_COLOUR) == ReadCost{std::chrono::milliseconds{2}, 2});
static_assert(ValueReadCost(GET_REPORT_RATE) == ReadCost{std::chrono::milliseconds{20}, 2});
static_assert(StreamReadCost(StreamRecord::kColourTable) ==
              ReadCost{std::chrono::milliseconds{50}, 10});

} // namespace hx
