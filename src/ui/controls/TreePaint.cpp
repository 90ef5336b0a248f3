/*
 * Works out the tree's scrolled content area and where each plus or minus glyph sits, finds the
 * glyph under a point, and paints the client area from a TreeLook, a TreeFrame and the visible
 * rows. TreeGlyphAt and PaintTree use the same TreeGlyphRect and the same conditions, so a click
 * finds exactly the glyph that was drawn.
 */
#include "ui/controls/TreePaint.h"

#include <algorithm>

namespace hx {
namespace {

// Solid fills only the client rectangle, while bitmap and gradient cover the whole virtual area at
// its scrolled origin and so move with the content. Bitmap mode falls through to the gradient
// until its bitmaps are loaded.
void PaintBackground(ControlCanvas& canvas, const TreeLook& look, const TreeFrame& frame) {
    const TreeVirtualArea& a = frame.area;
    const PixelRect whole{a.originX, a.originY, a.originX + a.width, a.originY + a.height};
    if (look.backgroundMode == kTreeSolid) {
        canvas.FillCell(0, 0, frame.clientWidth, frame.clientHeight, kTreeSolidBackground);
        return;
    }
    if (look.backgroundMode == kTreeBitmap && look.bitmapsLoaded) {
        if (!look.tileBackground) {
            canvas.DrawBitmapStretched(BitmapId::kPressIcon, whole);
            return;
        }
        // Both bounds inclusive, so the last row and column may stick out past the area.
        const Rect tile{0, 0, kTreeBackgroundWidth, kTreeBackgroundHeight};
        // Example: an area 100 high gives rows 0 to 7 (100 / 14 = 7), which is eight tiles
        // covering 112 pixels.
        for (int row = 0; row <= a.height / kTreeBackgroundHeight; ++row) {
            for (int column = 0; column <= a.width / kTreeBackgroundWidth; ++column) {
                canvas.DrawBitmapPart(BitmapId::kPressIcon, tile,
                                      a.originX + column * kTreeBackgroundWidth,
                                      a.originY + row * kTreeBackgroundHeight);
            }
        }
        return;
    }
    canvas.FillGradient(whole, look.gradientFrom, look.gradientTo, look.gradientHorizontal);
}

} // namespace

TreeVirtualArea ComputeTreeVirtualArea(int clientWidth, int clientHeight, int itemHeight,
                                       std::optional<TreeScroll> horizontal,
                                       std::optional<TreeScroll> vertical) {
    TreeVirtualArea area{0, 0, clientWidth, clientHeight};
    if (horizontal) {
        // Horizontal units are pixels: position 40, maximum 599 and a 300-wide client give originX
        // -40 and width 600.
        area.originX = -horizontal->position;
        area.width = std::max(horizontal->maximum + 1, clientWidth);
    }
    if (vertical) {
        // 0 to 100 is the range a scroll bar reports when it is not in use.
        const int maximum =
            (vertical->minimum == 0 && vertical->maximum == 100) ? 0 : vertical->maximum;
        // Vertical units are items, and the height allows item height plus one per item, up to two
        // items past the maximum. Example: item height 16, range 0 to 29 and position 5 give
        // originY -80 and height 17 * 31 = 527.
        area.originY = -(itemHeight * vertical->position);
        area.height = std::max(clientHeight, (itemHeight + 1) * (maximum + 2));
    }
    return area;
}

PixelRect TreeGlyphRect(const PixelRect& textRect) {
    // Example: a text rect starting at x 20 gives a glyph from 16 to 25, which ends two pixels
    // before the shifted text at 27.
    const int left = textRect.left + kTreeTextShift - kTreeGlyphSize - 2;
    const int top = textRect.top + 4;
    return {left, top, left + kTreeGlyphSize, top + kTreeGlyphSize};
}

std::optional<std::size_t> TreeGlyphAt(const TreeLook& look, std::span<const TreeRow> rows, int x,
                                       int y) {
    if (!look.bitmapsLoaded) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].hasChildren || !rows[i].textRect) {
            continue;
        }
        const PixelRect g = TreeGlyphRect(*rows[i].textRect);
        // The bounds are half-open, and the first row whose glyph holds the point wins.
        if (x >= g.left && x < g.right && y >= g.top && y < g.bottom) {
            return i;
        }
    }
    return std::nullopt;
}

void PaintTree(ControlCanvas& canvas, const TreeLook& look, const TreeFrame& frame,
               std::span<const TreeRow> rows) {
    PaintBackground(canvas, look, frame);
    const int bandRight = frame.area.originX + frame.area.width;
    const bool selectionShown = frame.hasFocus || frame.showSelectionAlways;
    for (const TreeRow& row : rows) {
        if (!row.textRect) {
            continue;
        }
        // The text moves right by the shift, but the glyph is placed from the unshifted rect.
        PixelRect r = *row.textRect;
        r.left += kTreeTextShift;
        r.right += kTreeTextShift;
        if (row.selected && selectionShown) {
            // The band runs from the client's left edge to the virtual area's right edge, not just
            // under the text.
            canvas.FillCell(0, r.top, bandRight, r.bottom, kTreeSelectionBand);
        }
        if (row.hasChildren && look.bitmapsLoaded) {
            const BitmapId glyph =
                row.expanded ? BitmapId::kTreeExpandedGlyph : BitmapId::kTreeCollapsedGlyph;
            const PixelRect g = TreeGlyphRect(*row.textRect);
            canvas.DrawBitmapPart(glyph, {0, 0, kTreeGlyphSize, kTreeGlyphSize}, g.left, g.top);
        }
        canvas.DrawText(row.text, {r.left, r.top + 1, r.right, r.bottom - 1}, kTreeTextColour);
    }
}

} // namespace hx
