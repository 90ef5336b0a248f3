#pragma once

#include "ui/controls/Canvas.h"

#include <QRect>
#include <QRegion>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace hx {

class LabelFonts;
class SkinCache;

// The calls of one paint and where each draws, without drawing. Two of them compared give the
// part of the window whose picture changed: a pixel that no differing call covers is drawn by
// the same calls, in the same order, in both.
class PaintRecorder final : public Canvas {
public:
    PaintRecorder(SkinCache& skins, LabelFonts& fonts, std::filesystem::path skinFolder);

    void DrawSkinImage(std::string_view name, int x, int y) override;
    void DrawSkinImagePart(std::string_view name, Rect source, int x, int y) override;
    void DrawBitmapPart(BitmapId bitmap, Rect source, int x, int y) override;
    void DrawLabel(std::string_view text, int x, int y, int height, Colour colour) override;
    void DrawLabelCentred(std::string_view text, int height, Colour colour, Rect area) override;
    void DrawOutline(int x, int y, int width, int height) override;
    void FillCell(int left, int top, int right, int bottom, Colour colour) override;

    // Starts a new paint's list.
    void Clear() { calls_.clear(); }
    // Where this paint's picture differs from `before`'s.
    QRegion ChangedSince(const PaintRecorder& before) const;

private:
    struct Call {
        int kind = 0;
        std::string text; // image name or label text
        int values[7] = {};
        QRect bounds;
        bool operator==(const Call& other) const {
            return kind == other.kind && text == other.text &&
                   std::equal(std::begin(values), std::end(values), std::begin(other.values));
        }
    };
    void Add(int kind, std::string_view text, std::initializer_list<int> values, QRect bounds);

    SkinCache& skins_;
    LabelFonts& fonts_;
    std::filesystem::path folder_;
    std::vector<Call> calls_;
};

} // namespace hx
