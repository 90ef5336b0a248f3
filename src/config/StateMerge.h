#pragma once

#include "model/AppState.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace hx {

// Three-way merges of the blocks the window edits, for a keyboard job's end: `ours` (the
// window's block now) keeps every unit it changed since `base` (what the job started from); every
// other unit takes `theirs` (what the job left). A unit is one value or one record of the block,
// never part of one, so a merge never makes a value nobody chose; the key-enable bitmap merges bit
// by bit, as each bit is a setting of its own. Each returns whether `ours` changed anything since
// `base`.

// A region of a block and the size of the units it merges in; kEachBit merges bit by bit.
struct MergeRegion {
    ByteField field;
    std::size_t unit;
};
inline constexpr std::size_t kEachBit = 0;

// The image's regions in layout order: a remap entry, a macro slot, an effect colour and a per-key
// colour entry are units; the lighting settings are a byte each (mode, speed, brightness, colour
// choice and direction are set apart from each other).
inline constexpr std::array kImageMergeRegions{
    MergeRegion{image::kReservedHead, image::kReservedHead.size},
    MergeRegion{image::kReportRate, 1},
    MergeRegion{image::kReservedAfterRate, image::kReservedAfterRate.size},
    MergeRegion{image::kKeyRemapTable, image::kRemapEntrySize},
    MergeRegion{image::kDeviceMacroSlots, image::kMacroSlotSize},
    MergeRegion{image::kReservedAfterSlots, 1},
    MergeRegion{image::kResponseTime, 1},
    MergeRegion{image::kLightingSettings, 1},
    MergeRegion{image::kEffectColours, image::kEffectColourSize},
    MergeRegion{image::kGameMode, 1},
    MergeRegion{image::kKeyEnableBitmap, kEachBit},
    MergeRegion{image::kReservedAfterBitmap, image::kReservedAfterBitmap.size},
    MergeRegion{image::kWinLock, 1},
    MergeRegion{image::kPerKeyColourTables, image::kColourEntrySize},
    MergeRegion{image::kReservedTail, 1},
};

constexpr bool RegionsTileTheImage() {
    std::size_t next = 0;
    for (const MergeRegion& r : kImageMergeRegions) {
        if (r.field.offset != next || (r.unit != kEachBit && r.field.size % r.unit != 0))
            return false;
        next = r.field.end();
    }
    return next == image::kSize;
}
static_assert(RegionsTileTheImage(), "every byte of the image belongs to one merge region");

bool MergeUnits(std::span<std::uint8_t> ours, std::span<const std::uint8_t> base,
                std::span<const std::uint8_t> theirs, std::size_t unit);

bool MergeImage(DeviceImage& ours, const DeviceImage& base, const DeviceImage& theirs);
// A key's record is its unit: one assignment.
bool MergeKeys(KeyTable& ours, const KeyTable& base, const KeyTable& theirs);
// A macro's record is its unit.
bool MergeMacros(MacroLibrary& ours, const MacroLibrary& base, const MacroLibrary& theirs);

} // namespace hx
