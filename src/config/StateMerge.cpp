/*
 * Three-way merges over raw bytes. Each block is viewed as bytes and cut into fixed-size units or
 * single bits; a unit that differs from base keeps ours, and every other unit takes theirs.
 * MergeImage gives each region its own unit size.
 */
#include "config/StateMerge.h"

#include <algorithm>
#include <cstring>

namespace hx {
namespace {

bool MergeBits(std::span<std::uint8_t> ours, std::span<const std::uint8_t> base,
               std::span<const std::uint8_t> theirs) {
    bool edited = false;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        // `mine` marks the bits ours changed since base; ours 0b1010, base 0b1000 and theirs
        // 0b0001 give mine 0b0010 and a result of 0b0011.
        const auto mine = static_cast<std::uint8_t>(ours[i] ^ base[i]);
        edited = edited || mine != 0;
        ours[i] = static_cast<std::uint8_t>((ours[i] & mine) | (theirs[i] & ~mine));
    }
    return edited;
}

template <typename Block> std::span<std::uint8_t> BytesOf(Block& block) {
    return {reinterpret_cast<std::uint8_t*>(&block), sizeof(Block)};
}
template <typename Block> std::span<const std::uint8_t> BytesOf(const Block& block) {
    return {reinterpret_cast<const std::uint8_t*>(&block), sizeof(Block)};
}

} // namespace

bool MergeUnits(std::span<std::uint8_t> ours, std::span<const std::uint8_t> base,
                std::span<const std::uint8_t> theirs, std::size_t unit) {
    if (unit == kEachBit)
        return MergeBits(ours, base, theirs);
    bool edited = false;
    for (std::size_t at = 0; at < ours.size(); at += unit) {
        // A trailing unit shorter than `unit` is compared and copied at its own length, so nothing
        // past the end of `ours` is touched.
        const std::size_t size = std::min(unit, ours.size() - at);
        if (std::memcmp(ours.data() + at, base.data() + at, size) != 0)
            edited = true;
        else
            std::memcpy(ours.data() + at, theirs.data() + at, size);
    }
    return edited;
}

bool MergeImage(DeviceImage& ours, const DeviceImage& base, const DeviceImage& theirs) {
    bool edited = false;
    for (const MergeRegion& r : kImageMergeRegions)
        edited = MergeUnits(ours.span(r.field), base.span(r.field), theirs.span(r.field), r.unit) ||
                 edited;
    return edited;
}

bool MergeKeys(KeyTable& ours, const KeyTable& base, const KeyTable& theirs) {
    return MergeUnits(BytesOf(ours), BytesOf(base), BytesOf(theirs), keyrecord::kSize);
}

bool MergeMacros(MacroLibrary& ours, const MacroLibrary& base, const MacroLibrary& theirs) {
    return MergeUnits(ours.bytes(), base.bytes(), theirs.bytes(), macrorecord::kSize);
}

} // namespace hx
