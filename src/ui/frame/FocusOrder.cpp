/*
 * Builds the main window's focus order from the window state and effect mode, steps through it
 * with wrap-around, finds the rectangle a focus ring surrounds and picks the nearest key in an
 * arrow direction. Region stops take their rectangles from RegionOf under the current panel layout
 * and key stops from the picture's key rectangles. Both the ordered list and arrow movement use
 * the same choosable rule for keys.
 */
#include "ui/frame/FocusOrder.h"

#include "model/KeyLayout.h"
#include "model/ModeRules.h"
#include "ui/frame/KeyRects.h"
#include "ui/frame/MainLayout.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <limits>

namespace hx {
namespace {

// The ring (three pixels wide) sits outside what it marks, so it never covers the region.
constexpr int kRingGap = 3;

// A key off the picture is no stop. Left Win and Fn are stops only in per-key colour mode, the
// same two keys KeyHitTest refuses outside it.
bool Choosable(std::size_t k, bool perKeyColourMode) {
    if (!kKeyRects[k].onPicture())
        return false;
    return perKeyColourMode || (k != kLeftWinKey && k != kFnKey);
}

// The picture's keys row by row (by top edge), left to right within a row.
std::array<std::uint8_t, kKeyCount> KeysInReadingOrder(std::size_t& count) {
    // Only the first `count` entries are filled. Rows are exact top values, and stable_sort keeps
    // KeyLayout order for keys that share both top and left.
    std::array<std::uint8_t, kKeyCount> keys{};
    count = 0;
    for (std::size_t k = 0; k < kKeyCount; ++k)
        if (kKeyRects[k].onPicture())
            keys[count++] = static_cast<std::uint8_t>(k);
    std::stable_sort(keys.begin(), keys.begin() + count, [](std::uint8_t a, std::uint8_t b) {
        const KeyRect& ra = kKeyRects[a];
        const KeyRect& rb = kKeyRects[b];
        return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
    });
    return keys;
}

void Add(std::vector<FocusStop>& order, std::initializer_list<int> codes) {
    for (int code : codes)
        order.push_back({FocusKind::kRegion, code});
}

void AddLighting(std::vector<FocusStop>& order, std::uint8_t effectMode) {
    // The stops that exist follow the effect's rules: the Keymap/DIY choice, the number of
    // direction buttons, the colour cells, the eighth cell and the speed row.
    const ModeRules& rules = RulesFor(effectMode);
    Add(order, {kHitEffectBox});
    if (rules.perKeyChoice)
        Add(order, {kHitKeymapChoice, kHitDiyChoice});
    for (int n = 0; n < rules.directions->buttonCount; ++n)
        Add(order, {kHitDirection1 + n});
    if (rules.cells == ColourCells::kColoured)
        for (int n = 0; n < 7; ++n)
            Add(order, {kHitColourCell0 + n});
    if (rules.cells != ColourCells::kNone && rules.eighthCell)
        Add(order, {kHitColourCell0 + 7});
    Add(order, {kHitBrightnessRow});
    if (rules.speedTrackbar)
        Add(order, {kHitSpeedRow});
}

} // namespace

std::vector<FocusStop> FocusOrder(const MainWindowState& s, std::uint8_t effectMode) {
    std::vector<FocusStop> order;
    // A collapsed section keeps only its header as a stop. Macro stays a stop in either state of
    // the lighting section.
    Add(order, {kHitHelp});
    if (s.helpVisible)
        Add(order, {kHitHelpHome, kHitHelpUpdate});
    Add(order, {kHitHide, kHitClose, kHitLightingHeader});
    if (!s.lightingCollapsed)
        AddLighting(order, effectMode);
    Add(order, {kHitMacro, kHitGameHeader});
    if (!s.gameCollapsed)
        Add(order, {kHitGameOn, kHitGameOff, kHitWinLockOn, kHitWinLockOff});
    Add(order, {kHitResponseHeader});
    if (!s.responseCollapsed)
        Add(order, {kHitResponseBox});
    Add(order, {kHitRateHeader});
    if (!s.rateCollapsed)
        Add(order, {kHitRateRow});
    std::size_t count = 0;
    const auto keys = KeysInReadingOrder(count);
    for (std::size_t i = 0; i < count; ++i)
        if (Choosable(keys[i], s.perKeyColourMode))
            order.push_back({FocusKind::kKey, keys[i]});
    Add(order, {kHitProfile, kHitReset, kHitCancel, kHitSave});
    return order;
}

FocusStop StepFocus(const std::vector<FocusStop>& order, FocusStop from, int step) {
    if (order.empty())
        return {};
    const auto at = std::find(order.begin(), order.end(), from);
    const auto n = static_cast<long>(order.size());
    if (at == order.end())
        return step >= 0 ? order.front() : order.back();
    // Adding n before the second modulo keeps the index non-negative. Example: with five stops,
    // from at index 0 and step -1, ((0 - 1) % 5 + 5) % 5 = 4, which is the last stop.
    const long i = ((at - order.begin() + step) % n + n) % n;
    return order[static_cast<std::size_t>(i)];
}

HotRect FocusRect(FocusStop stop, const MainWindowState& s) {
    // {1,1,0,0} is the empty rectangle. An out-of-range key code or an unknown region code keeps
    // it, and the check below returns it without growing it.
    HotRect r{1, 1, 0, 0};
    if (stop.kind == FocusKind::kKey) {
        if (stop.code < 0 || stop.code >= static_cast<int>(kKeyCount))
            return r;
        const KeyRect& k = kKeyRects[static_cast<std::size_t>(stop.code)];
        r = {kKeyPictureX + k.left, kKeyPictureY + k.top, kKeyPictureX + k.right,
             kKeyPictureY + k.bottom};
    } else {
        r = RegionOf(stop.code, ComputePanelLayout(s));
    }
    if (r.left > r.right)
        return r;
    // Example: a key spanning 10 to 40 across gives a ring rectangle from 7 to 43.
    return {r.left - kRingGap, r.top - kRingGap, r.right + kRingGap, r.bottom + kRingGap};
}

std::uint8_t NeighbourKey(std::uint8_t key, int dx, int dy, bool perKeyColourMode) {
    if (key >= kKeyCount || !kKeyRects[key].onPicture())
        return kNone;
    const auto centre = [](const KeyRect& r, int axis) {
        return axis == 0 ? r.left + r.right : r.top + r.bottom; // twice the centre
    };
    const KeyRect& from = kKeyRects[key];
    // Centres are kept doubled so they stay whole numbers. With dx and dy both 0 the sign is 0, so
    // no key lies ahead and the result is kNone.
    const int along = dx != 0 ? 0 : 1;
    const int sign = dx != 0 ? dx : dy;
    std::uint8_t best = kNone;
    long bestScore = std::numeric_limits<long>::max();
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        if (k == key || !Choosable(k, perKeyColourMode))
            continue;
        const KeyRect& to = kKeyRects[k];
        const int ahead = sign * (centre(to, along) - centre(from, along));
        if (ahead <= 0)
            continue;
        // Straying sideways costs more than going further, so Down from a key lands on the
        // key below it rather than a nearer one to the side.
        const int aside = std::abs(centre(to, 1 - along) - centre(from, 1 - along));
        // Example, moving Down: a key straight below and 40 ahead scores 40, while one 20 ahead
        // and 10 aside scores 20 + 40 = 60, so the key below wins. On a tie the earlier key in
        // KeyLayout order is kept.
        const long score = ahead + 4L * aside;
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<std::uint8_t>(k);
        }
    }
    return best;
}

} // namespace hx
