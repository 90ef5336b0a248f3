/*
 * Checks the main window's keyboard focus against its mouse geometry. FocusOrder lists region and
 * key stops for a window state and mode, and FocusRect gives each stop its ring. StepFocus walks
 * that list with wrap-around, and NeighbourKey moves between keys by arrow direction. Regions and
 * Keys split an order by stop kind, so region sequences can be compared whole and keys checked
 * against kKeyRects. The click test ties FocusRect to HitTest and KeyHitTest, so focus and clicks
 * resolve to the same stop.
 */
#include "model/KeyLayout.h"
#include "ui/frame/FocusOrder.h"
#include "ui/frame/KeyHitTest.h"
#include "ui/frame/KeyRects.h"
#include "ui/frame/MainLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace hx {
namespace {

// These mode bytes go to FocusOrder and HitTest as they are. Each trailing note lists the lighting
// controls that mode shows, and the region cases below expect exactly those controls.
constexpr std::uint8_t kSteady = 1; // no speed, seven coloured cells, no directions
constexpr std::uint8_t kWave = 3;   // speed, four directions, only the eighth cell
constexpr std::uint8_t kDiy1 = 51;  // Keymap / DIY choice, no colour cells, no speed

// Keeps region codes in their order and drops every key stop. A whole region sequence can then be
// compared in one EXPECT_EQ without the keys that sit between.
std::vector<int> Regions(const std::vector<FocusStop>& order) {
    std::vector<int> codes;
    for (const FocusStop& s : order)
        if (s.kind == FocusKind::kRegion)
            codes.push_back(s.code);
    return codes;
}

std::vector<int> Keys(const std::vector<FocusStop>& order) {
    std::vector<int> keys;
    for (const FocusStop& s : order)
        if (s.kind == FocusKind::kKey)
            keys.push_back(s.code);
    return keys;
}

TEST(FocusOrder, RegionsInReadingOrderFollowTheEffectAndTheSections) {
    struct Case {
        const char* name;
        MainWindowState state;
        std::uint8_t mode;
        std::vector<int> regions;
    };
    // Lighting, game, response and rate are collapsed here. Their headers stay stops, but the
    // controls under them leave the order, while macro, profile and the bottom buttons remain.
    MainWindowState collapsed;
    collapsed.lightingCollapsed = collapsed.gameCollapsed = true;
    collapsed.responseCollapsed = collapsed.rateCollapsed = true;
    // With help open and lighting collapsed, the help rows come right after kHitHelp, and the
    // lighting header is followed directly by the tail.
    MainWindowState help;
    help.helpVisible = true;
    help.lightingCollapsed = true;
    // These regions follow the lighting section and are the same in every expanded case, so with()
    // appends them to each case's own head.
    const std::vector<int> tail{kHitMacro,      kHitGameHeader, kHitGameOn,         kHitGameOff,
                                kHitWinLockOn,  kHitWinLockOff, kHitResponseHeader, kHitResponseBox,
                                kHitRateHeader, kHitRateRow,    kHitProfile,        kHitReset,
                                kHitCancel,     kHitSave};
    const auto with = [&tail](std::vector<int> head) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // Plain numbers are cell codes that HitTest also returns. 4 to 7 are the direction cells and
    // 22 to 29 the colour cells, as MainLayoutTest's direction cell 3 (6) and colour cell 8 (29)
    // show.
    const Case cases[] = {
        {"steady: seven colours, brightness only",
         {},
         kSteady,
         with({kHitHelp, kHitHide, kHitClose, kHitLightingHeader, kHitEffectBox, 22, 23, 24, 25, 26,
               27, 28, kHitBrightnessRow})},
        {"wave: four arrows, the eighth cell, both trackbars",
         {},
         kWave,
         with({kHitHelp, kHitHide, kHitClose, kHitLightingHeader, kHitEffectBox, 4, 5, 6, 7, 29,
               kHitBrightnessRow, kHitSpeedRow})},
        {"DIY: the Keymap / DIY choice, no cells",
         {},
         kDiy1,
         with({kHitHelp, kHitHide, kHitClose, kHitLightingHeader, kHitEffectBox, kHitKeymapChoice,
               kHitDiyChoice, kHitBrightnessRow})},
        {"every section collapsed: headers only",
         collapsed,
         kWave,
         {kHitHelp, kHitHide, kHitClose, kHitLightingHeader, kHitMacro, kHitGameHeader,
          kHitResponseHeader, kHitRateHeader, kHitProfile, kHitReset, kHitCancel, kHitSave}},
        {"help shown: its rows follow its button", help, kSteady,
         with({kHitHelp, kHitHelpHome, kHitHelpUpdate, kHitHide, kHitClose, kHitLightingHeader})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Regions(FocusOrder(c.state, c.mode)), c.regions) << c.name;
}

TEST(FocusOrder, KeysComeRowByRowBetweenThePanelAndTheBottomButtons) {
    MainWindowState s;
    const std::vector<FocusStop> order = FocusOrder(s, kSteady);
    const std::vector<int> keys = Keys(order);
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.front(), 0) << "Esc first";
    EXPECT_EQ(keys[1], 1) << "then F1";
    // Each key must start lower than the one before it, or on the same top further right. Equal
    // top and left fails, so a repeated key fails too.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const KeyRect& a = kKeyRects[static_cast<std::size_t>(keys[i - 1])];
        const KeyRect& b = kKeyRects[static_cast<std::size_t>(keys[i])];
        EXPECT_TRUE(a.top < b.top || (a.top == b.top && a.left < b.left))
            << "key " << keys[i] << " out of reading order";
    }
    // The keys sit after the report-rate trackbar and before the profile button.
    const auto rate =
        std::find(order.begin(), order.end(), FocusStop{FocusKind::kRegion, kHitRateRow});
    const auto profile =
        std::find(order.begin(), order.end(), FocusStop{FocusKind::kRegion, kHitProfile});
    ASSERT_NE(rate, order.end());
    // The stop right after the rate row and the stop right before Profile are both keys, so the
    // keys sit between those two regions.
    EXPECT_EQ((rate + 1)->kind, FocusKind::kKey);
    EXPECT_EQ((profile - 1)->kind, FocusKind::kKey);

    // Counts the keys that have a rectangle on the picture; KeyRectsTest shows that is every key
    // but 16 to 19.
    std::size_t onPicture = 0;
    for (const KeyRect& r : kKeyRects)
        onPicture += r.onPicture();
    const auto has = [](const std::vector<int>& v, std::size_t k) {
        return std::find(v.begin(), v.end(), static_cast<int>(k)) != v.end();
    };
    // With perKeyColourMode false, the order holds every on-picture key but two, and the next two
    // checks name them.
    EXPECT_EQ(keys.size(), onPicture - 2) << "keymap mode leaves out Win and Fn";
    EXPECT_FALSE(has(keys, kLeftWinKey));
    EXPECT_FALSE(has(keys, kFnKey));
    // Colour mode with the DIY effect puts both keys back, so every on-picture key becomes a stop.
    s.perKeyColourMode = true;
    const std::vector<int> colourKeys = Keys(FocusOrder(s, kDiy1));
    EXPECT_EQ(colourKeys.size(), onPicture);
    EXPECT_TRUE(has(colourKeys, kLeftWinKey));
}

// A stop is where a click lands: the centre of every clickable stop hits that very stop, so
// the keyboard and the mouse can never disagree about a region.
TEST(FocusOrder, EveryStopIsWhereItsClickLands) {
    for (const std::uint8_t mode : {kSteady, kWave, kDiy1}) {
        MainWindowState s;
        s.perKeyColourMode = mode == kDiy1;
        // Records pairs of kind and code. A region and a key may share a code, so only the same
        // kind with the same code counts as a repeat.
        std::set<std::pair<int, int>> seen;
        for (const FocusStop& stop : FocusOrder(s, mode)) {
            EXPECT_TRUE(seen.insert({static_cast<int>(stop.kind), stop.code}).second)
                << "stop " << stop.code << " twice";
            const HotRect ring = FocusRect(stop, s);
            ASSERT_LE(ring.left, ring.right) << stop.code;
            EXPECT_GE(ring.left, 0);
            EXPECT_LE(ring.right, 1000);
            // Takes the integer centre of the inclusive ring; for example, left 100 and right 111
            // give x 105.
            const int x = (ring.left + ring.right) / 2;
            const int y = (ring.top + ring.bottom) / 2;
            // Keys are checked through KeyHitTest with the colour-mode flag that built the order;
            // regions are checked through HitTest below.
            if (stop.kind == FocusKind::kKey) {
                EXPECT_EQ(KeyHitTest(x, y, s.perKeyColourMode), stop.code);
                continue;
            }
            // Trackbars take their own clicks, the help rows belong to the help window.
            if (stop.code == kHitSpeedRow || stop.code == kHitRateRow ||
                stop.code == kHitHelpHome || stop.code == kHitHelpUpdate)
                continue;
            EXPECT_EQ(HitTest(x, y, s, mode), stop.code) << "mode " << int(mode);
        }
    }
}

TEST(FocusOrder, StepWrapsAndAStopThatWentAwayStartsAgain) {
    const std::vector<FocusStop> order{
        {FocusKind::kRegion, 1}, {FocusKind::kRegion, 2}, {FocusKind::kKey, 3}};
    EXPECT_EQ(StepFocus(order, {}, 1), order[0]) << "nothing focused yet: the first";
    EXPECT_EQ(StepFocus(order, {}, -1), order[2]) << "backwards: the last";
    EXPECT_EQ(StepFocus(order, order[0], 1), order[1]);
    // Stepping past either end wraps: forward from the last stop gives the first, and backward
    // from the first gives the last.
    EXPECT_EQ(StepFocus(order, order[2], 1), order[0]);
    EXPECT_EQ(StepFocus(order, order[0], -1), order[2]);
    // A match needs both kind and code, so this stop is not in the order, and stepping starts
    // again as if nothing had focus.
    EXPECT_EQ(StepFocus(order, {FocusKind::kRegion, 3}, 1), order[0]) << "a key is not a region";
    EXPECT_EQ(StepFocus({}, order[0], 1), FocusStop{});
}

// The from values index kKeyRects. Key 21 sits under Esc, 22 under F1, and 95 is a Ctrl key with a
// Win key (96) beside it. kNone means no neighbour, and it is also the answer for key 16, which
// has no rectangle.
TEST(FocusOrder, ArrowsMoveToTheNeighbouringKey) {
    struct Case {
        const char* name;
        std::size_t from;
        int dx, dy;
        bool colourMode;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {"Esc right: F1", 0, 1, 0, false, 1},
        {"F1 down: 2, the key under it", 1, 0, 1, false, 22},
        {"1 up: Esc", 21, 0, -1, false, 0},
        {"Esc left: the edge", 0, -1, 0, false, kNone},
        {"Esc up: the edge", 0, 0, -1, false, kNone},
        {"Ctrl right, keymap mode: Win skipped", 95, 1, 0, false, 97},
        {"Ctrl right, colour mode: Win", 95, 1, 0, true, 96},
        {"a key off the picture", 16, 1, 0, false, kNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NeighbourKey(static_cast<std::uint8_t>(c.from), c.dx, c.dy, c.colourMode),
                  c.expected)
            << c.name;
}

} // namespace
} // namespace hx
