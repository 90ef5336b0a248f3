#pragma once

#include "common/Colour.h"
#include "common/Rect.h"

#include <cstdint>
#include <string_view>

namespace hx {

inline constexpr Colour kLabelColour = 0xFFFFFF;
inline constexpr Colour kOutlineColour = 0xFFFFFF;

// The bitmaps compiled into the program, by their resource numbers.
enum class BitmapId : int {
    kPressIcon = 131, // also the tree's background picture
    kTreeCollapsedGlyph = 133,
    kTreeExpandedGlyph = 134,
    kDelayIcon = 137,
    kReleaseIcon = 138,
    kSliderEmptyChannel = 139,
    kSliderFilledChannel = 140,
    kListBackground = 145,
    kApplicationIcon = 155,
};

// The surface a skinned window composes its picture on. Coordinates are pixels of the surface.
// Images are copied opaquely; a missing or undecodable image draws nothing.
class Canvas {
public:
    virtual ~Canvas() = default;

    // The whole skin image `name` at its natural size with its top-left corner at (x, y).
    virtual void DrawSkinImage(std::string_view name, int x, int y) = 0;
    // A block of the skin image `name` to (x, y); parts outside the image draw nothing.
    virtual void DrawSkinImagePart(std::string_view name, Rect source, int x, int y) = 0;
    // A block of a compiled-in bitmap to (x, y).
    virtual void DrawBitmapPart(BitmapId bitmap, Rect source, int x, int y) = 0;
    // UTF-8 text once, top-left corner at (x, y), in the label font whose cell (ascent plus
    // descent) is `height` pixels; no background, clipping or wrapping.
    virtual void DrawLabel(std::string_view text, int x, int y, int height, Colour colour) = 0;
    // UTF-8 text once, centred in `area` (its ink, the pixels it covers, across; its capitals
    // down): in the label font for `height` when its ink fits inside the area, else in the
    // first cut of that font, narrower and then smaller, whose ink does (a button's caption in
    // a language longer than the button). No background or clipping.
    virtual void DrawLabelCentred(std::string_view text, int height, Colour colour, Rect area) = 0;
    // A one-pixel white frame through (x, y) and (x + width, y + height), both corners included.
    virtual void DrawOutline(int x, int y, int width, int height) = 0;
    // Fills left <= x < right, top <= y < bottom.
    virtual void FillCell(int left, int top, int right, int bottom, Colour colour) = 0;
};

} // namespace hx
