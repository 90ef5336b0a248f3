/*
 * Implements the skin Canvas with a QPainter on a back buffer or a window's backing store. Skin
 * images come from SkinCache, at "@2x" when the ratio reaches kTwiceFromRatio, and every image
 * block goes through CopyPart, which clips it and maps skin pixels to device pixels. Labels are
 * laid out and cached by LabelFonts. The free functions build the window background a canvas
 * paints over, scaling a 1x image when no 2x one exists.
 */
#include "ui/controls/QtCanvas.h"

#include "platform/QtConvert.h"
#include "ui/controls/LabelFonts.h"
#include "ui/controls/SkinCache.h"

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QStaticText>
#include <QString>

#include <algorithm>
#include <string>
#include <utility>

namespace hx {

// Takes the ratio from the image itself, so the skins chosen match the buffer's resolution.
QtCanvas::QtCanvas(QImage& target, SkinCache& skins, LabelFonts& fonts,
                   std::filesystem::path skinFolder)
    : QtCanvas(static_cast<QPaintDevice&>(target), target.devicePixelRatio(), skins, fonts,
               std::move(skinFolder)) {}

QtCanvas::QtCanvas(QPaintDevice& target, double ratio, SkinCache& skins, LabelFonts& fonts,
                   std::filesystem::path skinFolder)
    : painter_(&target), skins_(skins), fonts_(fonts), folder_(std::move(skinFolder)),
      ratio_(ratio) {
    // Skin pixels are copied, never blended; text keeps its anti-aliasing.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

std::string SkinNameAt2x(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    const std::size_t stem = dot == std::string_view::npos ? name.size() : dot;
    return std::string(name.substr(0, stem)) + "@2x" + std::string(name.substr(stem));
}

QImage LoadSkinForRatio(SkinCache& skins, const std::filesystem::path& folder,
                        std::string_view name, double ratio) {
    // Below the threshold, or when the 2x image fails to load, the 1x image is used: a ratio of
    // 1.25 always gets the 1x one.
    if (ratio >= kTwiceFromRatio) {
        // Qt reads the device pixel ratio 2 from the "@2x" in the file name.
        if (QImage sharp = skins.Load(folder, SkinNameAt2x(name)); !sharp.isNull())
            return sharp;
    }
    return skins.Load(folder, name);
}

void QtCanvas::CopyPart(const QImage& image, Rect source, int x, int y) {
    if (image.isNull() || source.width <= 0 || source.height <= 0) {
        return;
    }
    // Coordinates are skin pixels; an image drawn at 2x holds two device pixels for each.
    const double ratio = image.devicePixelRatio();
    // The image's size in skin pixels; a 2x image of 16 by 10 device pixels counts as 8 by 5.
    const QRect logical(QPoint(0, 0), image.deviceIndependentSize().toSize());
    // Only the part of the block that lies inside the image is copied, at the place it would
    // have had in the whole block.
    const QRect wanted(source.x, source.y, source.width, source.height);
    const QRect inside = wanted.intersected(logical);
    if (inside.isEmpty()) {
        return;
    }
    const QRectF from(inside.x() * ratio, inside.y() * ratio, inside.width() * ratio,
                      inside.height() * ratio);
    // The block is clipped but keeps its offset: a source of {-2, 0, 10, 5} on an image 8 wide
    // copies {0, 0, 8, 5} to (x + 2, y). At ratio 2 it reads device pixels {0, 0, 16, 10}.
    const QRectF to(x + inside.x() - source.x, y + inside.y() - source.y, inside.width(),
                    inside.height());
    // Source mode replaces the target pixels, alpha included, instead of blending them. SourceOver
    // is restored afterwards so that text drawn later still blends.
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.drawImage(to, image, from);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

QImage QtCanvas::Skin(std::string_view name) {
    return LoadSkinForRatio(skins_, folder_, name, ratio_);
}

void QtCanvas::DrawSkinImage(std::string_view name, int x, int y) {
    const QImage image = Skin(name);
    // The device-independent size, so a 2x image covers the same skin pixels as its 1x one.
    const QSize size = image.deviceIndependentSize().toSize();
    CopyPart(image, {0, 0, size.width(), size.height()}, x, y);
}

void QtCanvas::DrawSkinImagePart(std::string_view name, Rect source, int x, int y) {
    CopyPart(Skin(name), source, x, y);
}

void QtCanvas::DrawBitmapPart(BitmapId bitmap, Rect source, int x, int y) {
    CopyPart(skins_.Bitmap(bitmap), source, x, y);
}

// A zero or negative height, or empty text, draws nothing.
void QtCanvas::DrawLabel(std::string_view text, int x, int y, int height, Colour colour) {
    if (height <= 0 || text.empty()) {
        return;
    }
    const LabelFonts::Font& font = fonts_.ForHeight(height);
    painter_.setFont(font.font);
    painter_.setPen(ToQColor(colour));
    const LabelFonts::Layout& layout = fonts_.LayoutOf(text, height);
    // The cached layout's shift puts the baseline on the whole-pixel ascent below y.
    painter_.drawStaticText(QPointF(x, y) + layout.shift, layout.text);
}

void QtCanvas::DrawLabelCentred(std::string_view text, int height, Colour colour, Rect area) {
    if (height <= 0 || text.empty()) {
        return;
    }
    // The fit is cached per text, height and area, and its origin is already in canvas
    // coordinates.
    const LabelFonts::Fitted& fitted =
        fonts_.FittedIn(text, height, QRect(area.x, area.y, area.width, area.height));
    painter_.setFont(fitted.font);
    painter_.setPen(ToQColor(colour));
    painter_.drawStaticText(fitted.origin, fitted.text);
}

void QtCanvas::DrawOutline(int x, int y, int width, int height) {
    // Four one-pixel strokes covering columns x and x + width, rows y and y + height.
    const QColor white = ToQColor(kOutlineColour);
    // Negative sizes are ordered first, so the same two corners are framed. With x 10 and width 5,
    // columns 10 and 15 are both painted.
    const int left = std::min(x, x + width);
    const int right = std::max(x, x + width);
    const int top = std::min(y, y + height);
    const int bottom = std::max(y, y + height);
    // QRect built from two points includes both of them, so each stroke is one pixel thick.
    painter_.fillRect(QRect(QPoint(left, top), QPoint(left, bottom)), white);
    painter_.fillRect(QRect(QPoint(left, bottom), QPoint(right, bottom)), white);
    painter_.fillRect(QRect(QPoint(right, top), QPoint(right, bottom)), white);
    painter_.fillRect(QRect(QPoint(left, top), QPoint(right, top)), white);
}

void QtCanvas::FillCell(int left, int top, int right, int bottom, Colour colour) {
    // An empty or inverted cell draws nothing; the right and bottom edges are excluded.
    if (right <= left || bottom <= top) {
        return;
    }
    painter_.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(colour));
}

QImage LoadBackBuffer(SkinCache& skins, const std::filesystem::path& skinFolder,
                      std::string_view name, double ratio) {
    const QImage background = SkinBackground(skins, skinFolder, name, ratio);
    // A private copy: the cached image stays as decoded while the paint draws over this one.
    return background.isNull() || background.isDetached() ? background : background.copy();
}

QImage SkinBackground(SkinCache& skins, const std::filesystem::path& skinFolder,
                      std::string_view name, double ratio) {
    const QImage background = LoadSkinForRatio(skins, skinFolder, name, ratio);
    if (background.isNull()) {
        return {};
    }
    const double wanted = ratio >= kTwiceFromRatio ? 2.0 : 1.0;
    // At the wanted ratio already, the image is returned sharing the cache's pixels.
    if (background.devicePixelRatio() == wanted)
        return background;
    // No 2x background: the 1x one scaled up, so the labels are still drawn at 2x.
    const QSize size = background.deviceIndependentSize().toSize();
    // For example, a 300 by 200 1x image at ratio 2 becomes a 600 by 400 buffer of ratio 2, drawn
    // smoothly into its 300 by 200 logical rectangle.
    QImage buffer(size * wanted, background.format());
    buffer.setDevicePixelRatio(wanted);
    QPainter painter(&buffer);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRect(QPoint(0, 0), size), background);
    return buffer;
}

} // namespace hx
