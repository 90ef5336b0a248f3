#include "config/ByteDelta.h"

#include <algorithm>
#include <cstring>

namespace hx {
namespace {

// Equal stretches shorter than this inside a change are kept in the run: a run costs more than
// a few bytes twice.
constexpr std::size_t kJoinGap = 16;
// Blocks are compared this many bytes at a time before the changed bytes are looked for.
constexpr std::size_t kChunk = 64;

std::size_t NextDifference(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b,
                           std::size_t from) {
    while (from < a.size()) {
        const std::size_t n = std::min(kChunk, a.size() - from);
        if (std::memcmp(a.data() + from, b.data() + from, n) != 0)
            break;
        from += n;
    }
    while (from < a.size() && a[from] == b[from])
        ++from;
    return from;
}

// The end of the run starting at `from`: past its last differing byte, equal gaps shorter than
// kJoinGap included.
std::size_t RunEnd(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b,
                   std::size_t from) {
    std::size_t end = from;
    std::size_t equal = 0;
    for (std::size_t i = from; i < a.size() && equal < kJoinGap; ++i) {
        if (a[i] != b[i]) {
            end = i + 1;
            equal = 0;
        } else {
            ++equal;
        }
    }
    return end;
}

} // namespace

void ByteDelta::AddDifferences(std::uint8_t block, std::span<const std::uint8_t> before,
                               std::span<const std::uint8_t> after) {
    const std::size_t size = std::min(before.size(), after.size());
    before = before.first(size);
    after = after.first(size);
    for (std::size_t at = NextDifference(before, after, 0); at < size;) {
        const std::size_t end = RunEnd(before, after, at);
        Run run{static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(end - at),
                static_cast<std::uint32_t>(data_.size()), block};
        data_.insert(data_.end(), before.begin() + at, before.begin() + end);
        data_.insert(data_.end(), after.begin() + at, after.begin() + end);
        runs_.push_back(run);
        at = NextDifference(before, after, end);
    }
    runs_.shrink_to_fit();
    data_.shrink_to_fit();
}

void ByteDelta::Apply(std::uint8_t block, Side side, std::span<std::uint8_t> bytes) const {
    for (const Run& run : runs_) {
        if (run.block != block || run.offset + run.size > bytes.size())
            continue;
        const std::size_t from = run.data + (side == Side::kAfter ? run.size : 0);
        std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(from), run.size,
                    bytes.begin() + run.offset);
    }
}

bool ByteDelta::Touches(std::uint8_t block) const {
    return std::any_of(runs_.begin(), runs_.end(), [&](const Run& r) { return r.block == block; });
}

std::size_t ByteDelta::HeldBytes() const {
    return sizeof(*this) + runs_.capacity() * sizeof(Run) + data_.capacity();
}

} // namespace hx
