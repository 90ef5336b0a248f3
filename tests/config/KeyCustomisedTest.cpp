/*
 * Checks RecomputeCustomised one rule at a time. Each case starts from a fresh factory state,
 * applies a single edit to key 5, recomputes, and reads keyCustomised[5]. A final check disables
 * the Fn and left Windows keys and expects both flags to stay 0.
 */
#include "config/KeyCustomised.h"
#include "model/KeyLayout.h"
#include "model/RemapEntry.h"
#include "support/FactoryState.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

// Returns a reference to one byte of the key's 4-byte remap entry. For example, entry 10, byte 2
// is byte 42 of the table.
std::uint8_t& Remap(AppState& s, std::size_t key, std::size_t byte) {
    return s.image.at(image::kKeyRemapTable, 4 * kKeyLayout[key].remapEntry() + byte);
}

TEST(KeyCustomised, RecomputeRules) {
    struct Case {
        const char* name;
        void (*edit)(AppState&, std::size_t key);
        bool customised;
    };
    const Case cases[] = {
        {"factory key", [](AppState&, std::size_t) {}, false},
        {"macro entry", [](AppState& s, std::size_t k) { Remap(s, k, 0) = REMAP_MACRO; }, true},
        {"changed code", [](AppState& s, std::size_t k) { Remap(s, k, 2) ^= 1; }, true},
        {"assignment kind set",
         [](AppState& s, std::size_t k) { s.keys[k].at(keyrecord::kAssignType) = 2; }, true},
        {"one other chosen key",
         [](AppState& s, std::size_t k) {
             s.keys[k].at(keyrecord::kChosenCodes) = 0x41;
             s.keys[k].at(keyrecord::kChosenCount) = 1;
         },
         true},
        {"one chosen key equal to its own",
         [](AppState& s, std::size_t k) {
             // A single chosen code equal to the key's own default code counts as no change.
             s.keys[k].at(keyrecord::kChosenCodes) = s.keys[k].at(keyrecord::kDefaultVk);
             s.keys[k].at(keyrecord::kChosenCount) = 1;
         },
         false},
        {"disabled",
         [](AppState& s, std::size_t k) { s.image.SetEnableBit(kKeyLayout[k].enableBit(), false); },
         true},
    };
    for (const Case& c : cases) {
        auto s = test::FactoryState();
        c.edit(*s, 5);
        RecomputeCustomised(*s);
        EXPECT_EQ(s->keyCustomised[5], c.customised ? 1 : 0) << c.name;
    }
    // Disabling a key counts as customised for key 5, but these two keys are exempt.
    auto s = test::FactoryState();
    s->image.SetEnableBit(kKeyLayout[kFnKey].enableBit(), false);
    s->image.SetEnableBit(kKeyLayout[kLeftWinKey].enableBit(), false);
    RecomputeCustomised(*s);
    EXPECT_EQ(s->keyCustomised[kFnKey], 0) << "the Fn key never shows as customised";
    EXPECT_EQ(s->keyCustomised[kLeftWinKey], 0) << "nor the left Windows key";
}

} // namespace
} // namespace hx
