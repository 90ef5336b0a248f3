/*
 * A ControlCanvas that records drawing for tests. It forwards the seven Canvas calls to an inner
 * RecordingCanvas, and its four own calls append to that same vector. Because everything lands in
 * one list, a test sees skin drawing and control drawing in the exact order they were issued.
 */
#pragma once

#include "ui/controls/ControlCanvas.h"

#include "support/RecordingCanvas.h"

#include <string>
#include <vector>

namespace hx::test {

// A ControlCanvas that writes down every call in the lines of RecordingCanvas, plus:
//   gradient LEFT TOP RIGHT BOTTOM #FROM #TO h|v    stretch ID -> LEFT TOP RIGHT BOTTOM
//   text "TEXT" LEFT TOP RIGHT BOTTOM #RRGGBB       backdrop SX SY W H -> X Y
class RecordingControlCanvas final : public ControlCanvas {
    // Members are initialised in declaration order. `skin_` must therefore come before `calls`, or
    // the reference would bind to a vector that is not yet constructed.
    RecordingCanvas skin_; // first: `calls` refers into it

public:
    std::vector<std::string>& calls = skin_.calls;

    void DrawSkinImage(std::string_view name, int x, int y) override {
        skin_.DrawSkinImage(name, x, y);
    }
    void DrawSkinImagePart(std::string_view name, Rect s, int x, int y) override {
        skin_.DrawSkinImagePart(name, s, x, y);
    }
    void DrawBitmapPart(BitmapId bitmap, Rect s, int x, int y) override {
        skin_.DrawBitmapPart(bitmap, s, x, y);
    }
    void DrawLabel(std::string_view text, int x, int y, int height, Colour colour) override {
        skin_.DrawLabel(text, x, y, height, colour);
    }
    void DrawLabelCentred(std::string_view text, int height, Colour colour, Rect area) override {
        skin_.DrawLabelCentred(text, height, colour, area);
    }
    void DrawOutline(int x, int y, int width, int height) override {
        skin_.DrawOutline(x, y, width, height);
    }
    void FillCell(int left, int top, int right, int bottom, Colour colour) override {
        skin_.FillCell(left, top, right, bottom, colour);
    }
    // The flag becomes a trailing h or v. For example, edges 0 0 10 20 with a vertical gradient
    // from red to blue gives "gradient 0 0 10 20 #FF0000 #0000FF v".
    void FillGradient(PixelRect a, Colour from, Colour to, bool horizontal) override {
        calls.push_back("gradient " + Edges(a) + " " + ColourHex(from) + " " + ColourHex(to) +
                        (horizontal ? " h" : " v"));
    }
    void DrawBitmapStretched(BitmapId bitmap, PixelRect a) override {
        calls.push_back("stretch " + std::to_string(static_cast<int>(bitmap)) + " -> " + Edges(a));
    }
    void DrawText(std::string_view text, PixelRect box, Colour colour) override {
        calls.push_back("text \"" + std::string(text) + "\" " + Edges(box) + " " +
                        ColourHex(colour));
    }
    // This line uses the same "SX SY W H -> X Y" layout as a part line, but without a name.
    void DrawBackdropPart(Rect s, int x, int y) override {
        calls.push_back("backdrop " + std::to_string(s.x) + " " + std::to_string(s.y) + " " +
                        std::to_string(s.width) + " " + std::to_string(s.height) + " -> " +
                        std::to_string(x) + " " + std::to_string(y));
    }

private:
    // A PixelRect is written as its four edges, whereas the Rect lines give x, y, width and
    // height.
    static std::string Edges(PixelRect r) {
        return std::to_string(r.left) + " " + std::to_string(r.top) + " " +
               std::to_string(r.right) + " " + std::to_string(r.bottom);
    }
};

} // namespace hx::test
