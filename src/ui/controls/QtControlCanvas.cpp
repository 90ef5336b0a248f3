/*
 * Paints a control's off-screen image by two routes. Skin images, bitmap parts, labels, outlines
 * and cells go unchanged to the wrapped QtCanvas. Gradients, stretched bitmaps, plain text and
 * backdrop parts are drawn here straight on that canvas's QPainter. Compiled-in bitmaps come from
 * the shared SkinCache, text uses the font passed at construction, and backdrop parts are copied
 * from the image handed in. Each direct method draws nothing for an empty area.
 */
#include "ui/controls/QtControlCanvas.h"

#include "platform/QtConvert.h"
#include "ui/controls/SkinCache.h"

#include <QColor>
#include <QLinearGradient>
#include <QRect>
#include <QString>

#include <utility>

namespace hx {
namespace {

// Right and bottom are one past the last pixel: left 10 and right 20 give width 10, covering
// columns 10 to 19. Reversed edges give a negative size, which QRect::isEmpty treats as empty.
QRect ToQRect(PixelRect r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

} // namespace

// The backdrop is moved in; the default null image makes DrawBackdropPart draw nothing.
QtControlCanvas::QtControlCanvas(QImage& target, SkinCache& skins, LabelFonts& fonts,
                                 const QFont& textFont, QImage backdrop)
    : skin_(target, skins, fonts, {}), skins_(skins), textFont_(textFont),
      backdrop_(std::move(backdrop)) {}

void QtControlCanvas::DrawSkinImage(std::string_view name, int x, int y) {
    skin_.DrawSkinImage(name, x, y);
}
void QtControlCanvas::DrawSkinImagePart(std::string_view name, Rect source, int x, int y) {
    skin_.DrawSkinImagePart(name, source, x, y);
}
void QtControlCanvas::DrawBitmapPart(BitmapId bitmap, Rect source, int x, int y) {
    skin_.DrawBitmapPart(bitmap, source, x, y);
}
void QtControlCanvas::DrawLabel(std::string_view text, int x, int y, int height, Colour colour) {
    skin_.DrawLabel(text, x, y, height, colour);
}
void QtControlCanvas::DrawLabelCentred(std::string_view text, int height, Colour colour,
                                       Rect area) {
    skin_.DrawLabelCentred(text, height, colour, area);
}
void QtControlCanvas::DrawOutline(int x, int y, int width, int height) {
    skin_.DrawOutline(x, y, width, height);
}
void QtControlCanvas::FillCell(int left, int top, int right, int bottom, Colour colour) {
    skin_.FillCell(left, top, right, bottom, colour);
}

void QtControlCanvas::FillGradient(PixelRect area, Colour from, Colour to, bool horizontal) {
    const QRect r = ToQRect(area);
    if (r.isEmpty()) {
        return;
    }
    // QRect::right() is the last pixel, so adding 1 stretches the ramp over the whole area: x 10
    // with width 10 runs from 10 to 20.
    QLinearGradient gradient(r.topLeft(), horizontal ? QPointF(r.right() + 1, r.top())
                                                     : QPointF(r.left(), r.bottom() + 1));
    gradient.setColorAt(0, ToQColor(from));
    gradient.setColorAt(1, ToQColor(to));
    skin_.painter().fillRect(r, gradient);
}

void QtControlCanvas::DrawBitmapStretched(BitmapId bitmap, PixelRect area) {
    // A bitmap that fails to load comes back null and draws nothing; otherwise the whole image is
    // scaled into the area.
    const QImage image = skins_.Bitmap(bitmap);
    const QRect r = ToQRect(area);
    if (image.isNull() || r.isEmpty()) {
        return;
    }
    skin_.painter().drawImage(r, image);
}

void QtControlCanvas::DrawText(std::string_view text, PixelRect box, Colour colour) {
    const QRect r = ToQRect(box);
    if (text.empty() || r.isEmpty()) {
        return;
    }
    QPainter& painter = skin_.painter();
    // The font and pen stay set on the shared painter after this call.
    painter.setFont(textFont_);
    painter.setPen(ToQColor(colour));
    // Without Qt::TextShowMnemonic '&' is drawn as itself; without TextDontClip the text is
    // clipped to the box.
    painter.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextSingleLine,
                     ToQString(text));
}

void QtControlCanvas::DrawBackdropPart(Rect source, int x, int y) {
    if (backdrop_.isNull() || source.width <= 0 || source.height <= 0) {
        return;
    }
    QPainter& painter = skin_.painter();
    // Source mode replaces the target pixels with the backdrop's instead of blending them. The
    // next line restores normal blending for later draws.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(x, y), backdrop_,
                      QRect(source.x, source.y, source.width, source.height));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace hx
