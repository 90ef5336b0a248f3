/*
 * Checks the physical layout, whose positions carry a default virtual key, a row and a column (Esc
 * is in row 5, the space bar in row 0). It also checks the default remap table, whose 4-byte
 * entries are indexed by a key's matrix offset divided by 4. Ordinary keys hold kind 0 with their
 * catalogue code in byte 2; the tests name the exceptions and the few nonzero places that no key
 * occupies.
 */
#include "model/DefaultRemapTable.h"
#include "model/KeyCatalogue.h"
#include "model/KeyLayout.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

TEST(KeyLayout, RowsStartWhereTheTableSays) {
    struct Row {
        std::size_t keyIndex;
        std::uint8_t vk, row, column;
    };
    // Spot checks at the start and end of each row; keys 100 and 101 both default to 0x5D.
    const Row rows[] = {
        {0, 0x1B, 5, 0},   {1, 0x70, 5, 2},    {19, 0xAF, 5, 20},  {20, 0xC0, 4, 0},
        {40, 0x6D, 4, 20}, {41, 0x09, 3, 0},   {60, 0x69, 3, 19},  {61, 0x6B, 2, 20},
        {62, 0x14, 2, 0},  {74, 0x0D, 2, 13},  {77, 0x66, 2, 19},  {78, 0xA0, 1, 0},
        {89, 0xA1, 1, 12}, {93, 0x63, 1, 19},  {94, 0x6C, 0, 20},  {95, 0xA2, 0, 0},
        {98, 0x20, 0, 5},  {100, 0x5D, 0, 10}, {101, 0x5D, 0, 11}, {107, 0x6E, 0, 19},
    };
    for (const Row& r : rows) {
        const KeyPosition& k = kKeyLayout[r.keyIndex];
        EXPECT_EQ(k.defaultVk, r.vk) << "key " << r.keyIndex;
        EXPECT_EQ(k.row, r.row) << "key " << r.keyIndex;
        EXPECT_EQ(k.column, r.column) << "key " << r.keyIndex;
    }
}

TEST(DefaultRemapTable, ExceptionsAndUnoccupiedPlaces) {
    struct Row {
        const char* guards;
        std::size_t matrixOffset;
        RemapBytes entry;
    };
    // The consumer keys 16 to 19 are kind 3, with a 16-bit code split low byte first over bytes 2
    // and 3, so Media's 0x0183 is stored as 83 01.
    const Row rows[] = {
        {"Esc is kind 0 with its code", kKeyLayout[kEscKey].matrixOffset(), {0, 0, 0x29, 0}},
        {"Volume DOWN", kKeyLayout[16].matrixOffset(), {3, 0, 0xEA, 0}},
        {"Media", kKeyLayout[17].matrixOffset(), {3, 0, 0x83, 1}},
        {"Play/Pause", kKeyLayout[18].matrixOffset(), {3, 0, 0xCD, 0}},
        {"Volume UP", kKeyLayout[19].matrixOffset(), {3, 0, 0xE9, 0}},
        {"backslash differs from the catalogue",
         kKeyLayout[kBackslashKey].matrixOffset(),
         {0, 0, 0x31, 0}},
        {"Fn is kind 2", kKeyLayout[kFnKey].matrixOffset(), {2, 0, 0, 0}},
        {"Apps keeps its code", kKeyLayout[kAppsKey].matrixOffset(), {0, 0, 0x65, 0}},
        {"unoccupied 44", 44, {0, 0, 0x32, 0}},
        {"unoccupied 72", 72, {0, 0, 0x91, 0}},
        {"unoccupied 192", 192, {0, 0, 0x90, 0}},
        {"unoccupied 316", 316, {0, 0, 0x28, 0}},
        {"unoccupied 504", 504, {0, 0xE0, 0, 0}},
        {"unoccupied 508", 508, {0, 0xE1, 0, 0}},
        {"other unoccupied places are zero", 4 * (4 * 6 + 0), {0, 0, 0, 0}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(kDefaultRemapTable[r.matrixOffset / 4], r.entry) << r.guards;
    EXPECT_EQ(DefaultRemapOf(kFnKey), (RemapBytes{2, 0, 0, 0}));
}

TEST(DefaultRemapTable, EveryOrdinaryKeyCarriesItsCatalogueCode) {
    int nonZeroPlaces = 0;
    for (const RemapBytes& e : kDefaultRemapTable)
        nonZeroPlaces += e != RemapBytes{};
    // 108 nonzero key entries plus the six unoccupied places listed above.
    EXPECT_EQ(nonZeroPlaces, 108 + 6);
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        // Only the keys whose entries are not kind 0 with the catalogue code are skipped: the
        // consumer keys, backslash and Fn.
        if ((k >= 16 && k <= 19) || k == kBackslashKey || k == kFnKey)
            continue;
        EXPECT_EQ(DefaultRemapOf(k), (RemapBytes{0, 0, DeviceCodeOf(kKeyLayout[k].defaultVk), 0}))
            << "key " << k;
    }
}

} // namespace
} // namespace hx
