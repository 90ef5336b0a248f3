/*
 * Tests KeyHitTest against kKeyRects. The rectangles are picture coordinates and the picture sits
 * at (307, 211) in the window, so every case adds that offset. Edges are inclusive, and the pixel
 * just outside a key hits nothing. The left Win and Fn keys hit only in per-key colour mode.
 */
#include "model/KeyLayout.h"
#include "ui/frame/KeyHitTest.h"
#include "ui/frame/KeyRects.h"
#include "ui/frame/MainWindowState.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

TEST(KeyHitTest, EdgesGapsAndLockedKeys) {
    const KeyRect& esc = kKeyRects[kEscKey];
    const KeyRect& f1 = kKeyRects[1];
    struct Case {
        const char* name;
        int x, y;
        bool perKey;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {"Esc top-left corner", 307 + esc.left, 211 + esc.top, false, 0},
        {"Esc bottom-right corner, inclusive", 307 + esc.right, 211 + esc.bottom, false, 0},
        {"just past Esc", 307 + esc.right + 1, 211 + esc.top, false, kNone},
        {"left of F1", 307 + f1.left - 1, 211 + f1.top, false, kNone},
        {"Windows key in keymap mode", 307 + kKeyRects[kLeftWinKey].left + 2,
         211 + kKeyRects[kLeftWinKey].top + 2, false, kNone},
        {"Windows key in colour mode", 307 + kKeyRects[kLeftWinKey].left + 2,
         211 + kKeyRects[kLeftWinKey].top + 2, true, static_cast<std::uint8_t>(kLeftWinKey)},
        {"Fn key in keymap mode", 307 + kKeyRects[kFnKey].left + 2, 211 + kKeyRects[kFnKey].top + 2,
         false, kNone},
        {"Fn key in colour mode", 307 + kKeyRects[kFnKey].left + 2, 211 + kKeyRects[kFnKey].top + 2,
         true, static_cast<std::uint8_t>(kFnKey)},
        {"outside the picture", 10, 10, true, kNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyHitTest(c.x, c.y, c.perKey), c.expected) << c.name;
    // Every key's neighbour gap: one pixel right of each key belongs to no key.
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        // The pixel right of every on-picture key hits no key, even in colour mode; this relies on
        // the one-pixel gap KeyRectsTest demands.
        const KeyRect& r = kKeyRects[k];
        if (r.onPicture()) {
            EXPECT_EQ(KeyHitTest(307 + r.right + 1, 211 + r.top, true), kNone) << "key " << k;
        }
    }
}

} // namespace
} // namespace hx
