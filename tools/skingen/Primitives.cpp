/*
 * Drawing helpers that skin painters use to build their images. A file-wide scale, set with
 * SetRenderScale, is read by NewImage and Crop each time they are called. Both make opaque images
 * whose device pixel ratio equals that scale, so painters can keep drawing in skin pixels at 1x or
 * 2x. The other functions draw onto a caller's QPainter with the Theme colours: a gradient, text,
 * chevrons, arrows, buttons, radio marks, tick boxes, section headers and frames. Prepare is meant
 * to be called once on each new painter; Frame switches antialiasing off only inside its own
 * save/restore.
 */
#include "Primitives.h"

#include "Theme.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>

#include <array>

namespace skin {

namespace {
// Written only by main, between the sets it draws.
int renderScale = 1;
} // namespace

// Only images made after this call use the new scale; images already made keep the ratio they were
// built with.
void SetRenderScale(int scale) {
    renderScale = scale;
}

int RenderScale() {
    return renderScale;
}

// Example: NewImage(40, 20, c) at scale 2 makes an 80x40 buffer with ratio 2, so a painter on it
// still works in a 40x20 space.
QImage NewImage(int width, int height, QRgb fill) {
    QImage image(width * renderScale, height * renderScale, QImage::Format_RGB32);
    image.setDevicePixelRatio(renderScale);
    image.fill(QColor(fill));
    return image;
}

// deviceIndependentSize divides the pixel size by the ratio, so an 80x40 image at ratio 2 gives
// 0,0 to 40x20.
QRect LogicalRect(const QImage& image) {
    return QRect(QPoint(0, 0), image.deviceIndependentSize().toSize());
}

// The result is made at the current scale and starts black. Example: a ratio-2 source and block
// (10, 5, 20, 8) read source pixels (20, 10, 40, 16) into a 20x8 skin-pixel image. If the source's
// ratio differs from the current scale, drawImage resamples the block.
QImage Crop(const QImage& source, int x, int y, int width, int height) {
    QImage image = NewImage(width, height, 0);
    QPainter painter(&image);
    // The source block is given in skin pixels; drawImage takes the source's own pixels.
    const double s = source.devicePixelRatio();
    painter.drawImage(QRectF(0, 0, width, height), source,
                      QRectF(x * s, y * s, width * s, height * s));
    return image;
}

// The hints stay on this painter until changed, so one call covers everything drawn with it
// afterwards.
void Prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// QFont pixel sizes are whole numbers, so the size is rounded: 10.6 becomes 11 and 10.4 becomes
// 10. A letter spacing of 0 keeps the font's default; any other value adds that many pixels
// between characters.
QFont SkinFont(double pixelSize, int weight, double letterSpacing) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(static_cast<int>(pixelSize + 0.5));
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setHintingPreference(QFont::PreferFullHinting);
    if (letterSpacing != 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    }
    return font;
}

// The gradient runs from the rect's top edge to its bottom edge, so a brush made from it fills
// that rect from `top` to `bottom`.
QLinearGradient Vertical(const QRectF& rect, QRgb top, QRgb bottom) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, QColor(top));
    gradient.setColorAt(1, QColor(bottom));
    return gradient;
}

// drawText places the baseline, so adding the ascent makes `topLeft` the top of the line: ascent 9
// at y = 4 puts the baseline at 13.
void Text(QPainter& painter, QPointF topLeft, const QString& text, const QFont& font, QRgb colour) {
    painter.setFont(font);
    painter.setPen(QColor(colour));
    const QFontMetricsF metrics(font);
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
}

// Example: box centre (50, 12), text width 30 and cap height 8 give x = 35 and baseline = 16;
// rounding keeps the glyphs on whole skin pixels.
void TextCentred(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                 QRgb colour) {
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    // Centre the capital height rather than the whole cell: legends sit optically centred.
    const double capHeight = metrics.capHeight();
    const double x = box.center().x() - width / 2;
    const double baseline = box.center().y() + capHeight / 2;
    painter.setFont(font);
    painter.setPen(QColor(colour));
    painter.drawText(QPointF(std::round(x), std::round(baseline)), text);
}

namespace {

// Each chevron spans 2s across and s along its direction, centred on c. Down at (10, 10) with s =
// 3 gives (7, 8.5), (10, 11.5), (13, 8.5).
std::array<QPointF, 3> ChevronPoints(QPointF c, double s, Direction d) {
    switch (d) {
    case Direction::Down:
        return {QPointF(c.x() - s, c.y() - s / 2), c + QPointF(0, s / 2),
                QPointF(c.x() + s, c.y() - s / 2)};
    case Direction::Up:
        return {QPointF(c.x() - s, c.y() + s / 2), c - QPointF(0, s / 2),
                QPointF(c.x() + s, c.y() + s / 2)};
    case Direction::Left:
        return {QPointF(c.x() + s / 2, c.y() - s), c - QPointF(s / 2, 0),
                QPointF(c.x() + s / 2, c.y() + s)};
    case Direction::Right:
        return {QPointF(c.x() - s / 2, c.y() - s), c + QPointF(s / 2, 0),
                QPointF(c.x() - s / 2, c.y() + s)};
    }
    return {};
}

} // namespace

// The chevron is drawn as an open stroke with no fill; round caps and joins soften the tip. The
// pen and brush stay set on the painter afterwards.
void Chevron(QPainter& painter, QPointF centre, double size, Direction direction, QRgb colour,
             double width) {
    const auto points = ChevronPoints(centre, size, direction);
    QPen pen(QColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(points.data(), static_cast<int>(points.size()));
}

// The shaft is 2s long and centred on c. Each arm of the head runs 0.75s back from the tip at 45
// degrees. Example: Right at (10, 10) with s = 4 gives tail (6, 10), tip (14, 10) and arms at (11,
// 7) and (11, 13).
void ArrowGlyph(QPainter& painter, QPointF c, double s, Direction direction, QRgb colour) {
    // A shaft with a head, pointing in `direction`.
    QPointF tip, tail, left, right;
    switch (direction) {
    case Direction::Up:
        tip = c - QPointF(0, s);
        tail = c + QPointF(0, s);
        left = tip + QPointF(-s * 0.75, s * 0.75);
        right = tip + QPointF(s * 0.75, s * 0.75);
        break;
    case Direction::Down:
        tip = c + QPointF(0, s);
        tail = c - QPointF(0, s);
        left = tip + QPointF(-s * 0.75, -s * 0.75);
        right = tip + QPointF(s * 0.75, -s * 0.75);
        break;
    case Direction::Left:
        tip = c - QPointF(s, 0);
        tail = c + QPointF(s, 0);
        left = tip + QPointF(s * 0.75, -s * 0.75);
        right = tip + QPointF(s * 0.75, s * 0.75);
        break;
    case Direction::Right:
        tip = c + QPointF(s, 0);
        tail = c - QPointF(s, 0);
        left = tip + QPointF(-s * 0.75, -s * 0.75);
        right = tip + QPointF(-s * 0.75, s * 0.75);
        break;
    }
    QPen pen(QColor(colour), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(tail, tip);
    const std::array head{left, tip, right};
    painter.drawPolyline(head.data(), 3);
}

void Button(QPainter& painter, const QRectF& rect, ButtonKind kind, bool hover) {
    // The half-pixel inset puts the 1-pixel border on pixel centres so it draws crisp.
    const QRectF r = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    // Neutral colours are the default. Primary always takes the accent for its top, and hover only
    // darkens its bottom and lightens its border and shine. A hovered neutral button turns reddish
    // with an accent border.
    QRgb top = kControlTop, bottom = kControlBottom, border = kControlBorder, shine = 0x3A3E46;
    if (kind == ButtonKind::Primary) {
        // The label is white: both faces stay dark enough for it (4.5:1).
        top = kAccent;
        bottom = hover ? 0xC01C31 : kAccentDark;
        border = hover ? 0xFF8090 : 0xF0485C;
        shine = hover ? 0xFF8A98 : 0xFF6A7B;
    } else if (hover) {
        top = 0x3A2328;
        bottom = 0x2A181C;
        border = kAccent;
        shine = 0x4A2C33;
    }
    painter.setPen(QPen(QColor(border), 1));
    painter.setBrush(Vertical(r, top, bottom));
    painter.drawRoundedRect(r, 3.5, 3.5);
    // A highlight along the top edge gives the face some lift.
    painter.setPen(QPen(QColor(shine), 1));
    // The shine line stops 3 pixels from each side so it stays inside the 3.5 corner radius.
    painter.drawLine(QPointF(r.left() + 3, r.top() + 1), QPointF(r.right() - 3, r.top() + 1));
}

void Radio(QPainter& painter, const QRectF& rect, bool on) {
    // d is the shorter side minus 2, which leaves room for the 1-pixel glow. A 16x14 rect gives d
    // = 12, and the glow spans 14.
    const double d = std::min(rect.width(), rect.height()) - 2;
    const QRectF ring(rect.center().x() - d / 2, rect.center().y() - d / 2, d, d);
    if (on) {
        painter.setPen(Qt::NoPen);
        QColor glow(kAccent);
        glow.setAlpha(70);
        painter.setBrush(glow);
        painter.drawEllipse(ring.adjusted(-1, -1, 1, 1));
        painter.setBrush(QColor(kInset));
        painter.setPen(QPen(QColor(kAccent), 1.5));
        painter.drawEllipse(ring.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(kAccentLight));
        // The centre dot is 42% of the ring: d = 12 gives about 5.
        const double inner = d * 0.42;
        painter.drawEllipse(
            QRectF(ring.center().x() - inner / 2, ring.center().y() - inner / 2, inner, inner));
    } else {
        painter.setBrush(QColor(kInset));
        painter.setPen(QPen(QColor(0x5A5F69), 1.3));
        painter.drawEllipse(ring.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void TickBox(QPainter& painter, const QRectF& rect, bool on) {
    const QRectF r = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    if (on) {
        painter.setPen(QPen(QColor(kAccentLight), 1));
        painter.setBrush(Vertical(r, kAccent, kAccentDark));
        painter.drawRoundedRect(r, 2, 2);
        // The stroke width follows the box but never drops below 1.4: a 14-high rect gives
        // r.height() 13 and a width of about 1.86.
        QPen tick(QColor(0xFFFFFF), std::max(1.4, r.height() / 7), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin);
        painter.setPen(tick);
        // The tick's three points are fractions of the box, so it scales with any box size.
        const std::array points{QPointF(r.left() + r.width() * 0.22, r.top() + r.height() * 0.52),
                                QPointF(r.left() + r.width() * 0.42, r.top() + r.height() * 0.72),
                                QPointF(r.left() + r.width() * 0.78, r.top() + r.height() * 0.28)};
        painter.drawPolyline(points.data(), 3);
    } else {
        painter.setPen(QPen(QColor(0x5A5F69), 1));
        painter.setBrush(QColor(kInset));
        painter.drawRoundedRect(r, 2, 2);
    }
}

void SectionHeader(QPainter& painter, const QRectF& rect, bool expanded, double chevronX) {
    // The fills are drawn in order: body gradient, a 1-pixel top line, then the bottom line. When
    // expanded, the glow gradient is drawn over that bottom line.
    painter.fillRect(rect, Vertical(rect, kHeaderTop, kHeaderBottom));
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), 1), QColor(0x30333A));
    painter.fillRect(QRectF(rect.left(), rect.bottom() - 1, rect.width(), 1),
                     QColor(expanded ? kAccentDark : kLine));
    if (expanded) {
        // The open section's bottom line glows from the left.
        QLinearGradient glow(rect.bottomLeft(), rect.bottomRight());
        glow.setColorAt(0, QColor(kAccent));
        glow.setColorAt(0.6, QColor(kAccentDeep));
        glow.setColorAt(1, QColor(kLine));
        painter.fillRect(QRectF(rect.left(), rect.bottom() - 1, rect.width(), 1), glow);
    }
    // The chevron is 3 wide and vertically centred. It points down and uses the accent when open,
    // and points right and is muted when closed.
    Chevron(painter, QPointF(chevronX, rect.center().y()), 3,
            expanded ? Direction::Down : Direction::Right, expanded ? kAccent : kTextMuted);
}

void Frame(QPainter& painter, const QRect& rect, QRgb colour) {
    painter.save();
    // Antialiasing is off so the 1-pixel lines land exactly on the pixel grid. drawRect on a QRect
    // covers width + 1 pixels, so the -1 adjustment keeps the frame inside `rect`. save/restore
    // gives the caller back its hints, pen and brush.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(colour));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace skin
