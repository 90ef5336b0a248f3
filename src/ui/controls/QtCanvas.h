#pragma once

#include "ui/controls/Canvas.h"

#include <QImage>
#include <QPainter>

#include <filesystem>
#include <string>
#include <string_view>

namespace hx {

class SkinCache;
class LabelFonts;

// Screens scaled by this much or more get the "@2x" skin images.
inline constexpr double kTwiceFromRatio = 1.5;

// "main.png" -> "main@2x.png": the 2x image of a skin name.
std::string SkinNameAt2x(std::string_view name);

// The skin image `name` for a screen of device pixel ratio `ratio`: from kTwiceFromRatio up its
// "@2x" image (device pixel ratio 2) when there is one, else the 1x image.
QImage LoadSkinForRatio(SkinCache& skins, const std::filesystem::path& folder,
                        std::string_view name, double ratio);

// A Canvas that paints into a window's off-screen back buffer with QPainter. Skin names are
// looked up below `skinFolder` through the cache, at 2x when the buffer's device pixel ratio
// asks for it; coordinates are skin pixels whatever the ratio, and text is drawn at the buffer's
// own resolution.
class QtCanvas final : public Canvas {
public:
    QtCanvas(QImage& target, SkinCache& skins, LabelFonts& fonts, std::filesystem::path skinFolder);
    // Straight onto a window's own backing store, whose skins are looked up at `ratio`.
    QtCanvas(QPaintDevice& target, double ratio, SkinCache& skins, LabelFonts& fonts,
             std::filesystem::path skinFolder);

    void DrawSkinImage(std::string_view name, int x, int y) override;
    void DrawSkinImagePart(std::string_view name, Rect source, int x, int y) override;
    void DrawBitmapPart(BitmapId bitmap, Rect source, int x, int y) override;
    void DrawLabel(std::string_view text, int x, int y, int height, Colour colour) override;
    void DrawLabelCentred(std::string_view text, int height, Colour colour, Rect area) override;
    void DrawOutline(int x, int y, int width, int height) override;
    void FillCell(int left, int top, int right, int bottom, Colour colour) override;

    // The painter on the back buffer, for surfaces that draw more than the skin's calls.
    QPainter& painter() { return painter_; }

private:
    void CopyPart(const QImage& image, Rect source, int x, int y);
    QImage Skin(std::string_view name);

    QPainter painter_;
    SkinCache& skins_;
    LabelFonts& fonts_;
    std::filesystem::path folder_;
    double ratio_;
};

// The back buffer of a window whose background is the skin image `name`: an opaque copy of it
// for a screen of device pixel ratio `ratio` (at 2x from kTwiceFromRatio up, the 1x image
// scaled when there is no 2x one), or a null image when it is missing.
QImage LoadBackBuffer(SkinCache& skins, const std::filesystem::path& skinFolder,
                      std::string_view name, double ratio = 1.0);
// The same background to draw from, never to draw on: it shares the cache's pixels when the
// skin has an image at the wanted ratio.
QImage SkinBackground(SkinCache& skins, const std::filesystem::path& skinFolder,
                      std::string_view name, double ratio = 1.0);

} // namespace hx
