// The main window's background and every image drawn on it, except the keyboard picture.
#include "Primitives.h"
#include "SkinPainters.h"
#include "Theme.h"

#include "model/ReportRates.h"
#include "ui/controls/SkinnedSliderModel.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace skin {
namespace {

using hx::SkinFolder;

// Where the main window draws the images that sit straight on its background.
constexpr int kStripButtonY = 5;
// Cancel and Save crop their backdrop at this row, the same row ComposeMainWindow draws them at,
// so their edges match the bottom bar around them.
constexpr int kBottomButtonY = 605;
// The sidebar fills x 0 to 279 and its 1-px divider sits at x 280. The stage glow also starts
// here, and the title's accent line fades out across this same width.
constexpr int kSidebarRight = 280;
// The title strip covers rows 0 to 29, with its bottom line on row 29; the sidebar starts right
// below it.
constexpr int kTitleHeight = 30;
// The bottom bar runs from this row to the image's bottom. The sidebar and the stage glow both
// stop here.
constexpr int kBottomBarTop = 596;
// Every expandable header passes this x to SectionHeader, so their chevrons line up in one column;
// the lighting header's RGB dots sit around it.
constexpr double kHeaderChevronX = 234.5;

// Fills a full-height band with the panel colour and draws 1-px soft lines on its left and right
// columns only. The bottom line comes from CardBottom and the top is covered by a header.
void PanelCard(QPainter& p, int width, int top, int height) {
    p.fillRect(QRect(0, top, width, height), QColor(kPanel));
    p.fillRect(QRect(0, top, 1, height), QColor(kLineSoft));
    p.fillRect(QRect(width - 1, top, 1, height), QColor(kLineSoft));
}

// Callers run this last so the 1-px bottom line lies over anything painted before it.
void CardBottom(QPainter& p, int width, int height) {
    p.fillRect(QRect(0, height - 1, width, 1), QColor(kLineSoft));
}

// Headers are a 21-px band at the top of their image.
void Header(QPainter& p, int width, bool expanded) {
    SectionHeader(p, QRectF(0, 0, width, 21), expanded, kHeaderChevronX);
}

// The game header carries a second label ("WIN LOCK") that runs to its right end: no chevron.
void GameHeader(QPainter& p, int width, bool expanded) {
    // -100 lies left of x 0, outside the image.
    SectionHeader(p, QRectF(0, 0, width, 21), expanded, -100);
}

} // namespace

// The crop must use the exact spot where the window draws the image, so the pixels around a
// button's shape match the background under it. mainBackground must be painted before any painter
// that calls this.
QImage SkinContext::Backdrop(int x, int y, int width, int height) const {
    return Crop(mainBackground, x, y, width, height);
}

// Layers go from back to front: gradient, stage glow, keyboard shadow, model text, sidebar, title
// strip, bottom bar and outer frame. Each band painted later covers the edges of the layers before
// it.
QImage PaintMainBackground(int width, int height) {
    QImage image = NewImage(width, height, kWindowBottom);
    QPainter p(&image);
    Prepare(p);
    // NewImage's fill is fully replaced by a vertical gradient from kWindowTop to kWindowBottom.
    p.fillRect(LogicalRect(image), Vertical(LogicalRect(image), kWindowTop, kWindowBottom));

    // The stage behind the keyboard picture: a low red glow that fades into the window.
    QRadialGradient glow(QPointF(630, 330), 470);
    glow.setColorAt(0, QColor(0x3A, 0x0E, 0x17, 150));
    glow.setColorAt(0.45, QColor(0x24, 0x0B, 0x11, 90));
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    // The glow is clipped to the stage: x 280 to the right edge, y 30 to 596 (30 + 566).
    p.fillRect(QRect(kSidebarRight, kTitleHeight, width - kSidebarRight, kBottomBarTop - 30), glow);
    // The keyboard's shadow on the stage.
    QRadialGradient shadow(QPointF(629, 420), 330);
    shadow.setColorAt(0, QColor(0, 0, 0, 170));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    // Translating to (629, 420), scaling y by 0.09 and translating back squashes the round
    // gradient to 9% of its height about that point. Its 330 radius becomes an ellipse about 30 px
    // tall, and the fill's rows 0 to 900 land on roughly y 382 to 463.
    p.save();
    p.translate(629, 420);
    p.scale(1.0, 0.09);
    p.translate(-629, -420);
    // This rect starts at x 260, inside the sidebar. The sidebar painted later covers x 260 to
    // 279, so the shadow appears to end at the divider.
    p.fillRect(QRectF(260, 0, 740, 900), shadow);
    p.restore();

    // Model name over the stage.
    Text(p, QPointF(305, 64), QStringLiteral("HXTR-720"), SkinFont(44, QFont::Light, 1.5),
         kTextBright);
    Text(p, QPointF(309, 120), QStringLiteral("RGB MECHANICAL GAMING KEYBOARD"),
         SkinFont(11, QFont::Normal, 2.6), kTextMuted);
    // A 36×2 accent bar sits under the subtitle and starts at the subtitle's x (309).
    p.fillRect(QRectF(309, 142, 36, 2), QColor(kAccent));

    // Sidebar holding the settings panel.
    p.fillRect(QRect(0, kTitleHeight, kSidebarRight, kBottomBarTop - kTitleHeight),
               QColor(kSidebar));
    // The divider is drawn after the sidebar fill, on the first stage column.
    p.fillRect(QRect(kSidebarRight, kTitleHeight, 1, kBottomBarTop - kTitleHeight),
               QColor(kLineSoft));

    // Title strip with the program's name; its buttons are drawn on it.
    p.fillRect(QRect(0, 0, width, kTitleHeight), QColor(kTitleStrip));
    // This row-29 line runs across the full width. The gradient below then overwrites its first
    // 280 px, fading from the accent colour to the strip colour at the sidebar edge.
    p.fillRect(QRect(0, kTitleHeight - 1, width, 1), QColor(kLineSoft));
    QLinearGradient accent(QPointF(0, 0), QPointF(kSidebarRight, 0));
    accent.setColorAt(0, QColor(kAccent));
    accent.setColorAt(1, QColor(kTitleStrip));
    p.fillRect(QRect(0, kTitleHeight - 1, kSidebarRight, 1), accent);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kAccent));
    // A 9×9 accent square at x 12 marks the program name, which starts at x 28.
    p.drawRoundedRect(QRectF(12, 10, 9, 9), 2, 2);
    Text(p, QPointF(28, 8), QStringLiteral("HXTR-720"), SkinFont(11, QFont::DemiBold, 0.8),
         kTextBright);
    Text(p, QPointF(88, 8), QStringLiteral("Gaming Keyboard"), SkinFont(11), kTextMuted);

    // Bottom bar with the profile, Reset, Cancel and Save buttons.
    p.fillRect(QRect(0, kBottomBarTop, width, height - kBottomBarTop), QColor(kBottomBar));
    // Top edge line of the bottom bar, on row 596.
    p.fillRect(QRect(0, kBottomBarTop, width, 1), QColor(kLineSoft));

    // The frame is drawn last so the outline lies over all the bands at the window's edge.
    Frame(p, LogicalRect(image), kLine);
    return image;
}

namespace {

// Draws a title-strip glyph onto the background cut at (x, 5): 0 draws help, 1 draws hide, and any
// other value draws close. The glyph is centred on the image, so a 20×20 image puts it at (10,
// 10).
QImage StripButton(const SkinContext& c, int x, int width, int height, int glyph) {
    QImage image = c.Backdrop(x, kStripButtonY, width, height);
    QPainter p(&image);
    Prepare(p);
    const QPointF centre(width / 2.0, height / 2.0);
    QPen pen(QColor(0xA6ACB5), 1.4, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case 0: // help
        p.drawEllipse(centre, 6.2, 6.2);
        p.setFont(SkinFont(10, QFont::Bold));
        // The text box is shifted half a pixel down to centre the "?" inside the circle.
        p.drawText(QRectF(0, 0.5, width, height), Qt::AlignCenter, QStringLiteral("?"));
        break;
    case 1: // hide
        p.drawLine(QPointF(centre.x() - 5, centre.y() + 3),
                   QPointF(centre.x() + 5, centre.y() + 3));
        break;
    default: // close
        // The close cross uses a lighter, slightly thicker pen than the other two glyphs.
        p.setPen(QPen(QColor(0xC9CDD3), 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre + QPointF(-4.5, -4.5), centre + QPointF(4.5, 4.5));
        p.drawLine(centre + QPointF(-4.5, 4.5), centre + QPointF(4.5, -4.5));
        break;
    }
    return image;
}

// The three strip buttons sit 21 px apart at x 936, 957 and 978, the same spots where
// ComposeMainWindow draws them.
QImage HelpButton(const SkinContext& c, int w, int h) {
    return StripButton(c, 936, w, h, 0);
}
QImage MinButton(const SkinContext& c, int w, int h) {
    return StripButton(c, 957, w, h, 1);
}
QImage CloseButton(const SkinContext& c, int w, int h) {
    return StripButton(c, 978, w, h, 2);
}

QImage Logo(const SkinContext& c, int w, int h) {
    // Cropped at (19, 35), where the preview draws the logo.
    QImage image = c.Backdrop(19, 35, w, h);
    QPainter p(&image);
    Prepare(p);
    // A slanted mark, then the maker's word mark and the model line.
    QPainterPath mark;
    // The red mark is a slanted parallelogram from (10..26, 8) to (24..40, 46). Its gradient runs
    // over exactly those rows, 8 to 46.
    mark.moveTo(10, 8);
    mark.lineTo(26, 8);
    mark.lineTo(40, 46);
    mark.lineTo(24, 46);
    mark.closeSubpath();
    QLinearGradient red(QPointF(0, 8), QPointF(0, 46));
    red.setColorAt(0, QColor(kAccentLight));
    red.setColorAt(1, QColor(kAccentDark));
    p.fillPath(mark, red);
    QPainterPath mark2;
    // A smaller white quadrilateral between x 28 and 40 fills the upper right of the slant.
    mark2.moveTo(30, 8);
    mark2.lineTo(40, 8);
    mark2.lineTo(33, 27);
    mark2.lineTo(28, 14);
    mark2.closeSubpath();
    p.fillPath(mark2, QColor(0xF2F3F5));
    QFont word = SkinFont(31, QFont::Black, 3);
    word.setItalic(true);
    Text(p, QPointF(50, 6), QStringLiteral("ORVEX"), word, 0xF2F3F5);
    Text(p, QPointF(52, 46), QStringLiteral("GAMING GEAR  ·  HXTR-720"), SkinFont(9.5, 400, 2.2),
         kTextMuted);
    return image;
}

QImage CancelButton(const SkinContext& c, int w, int h) {
    // Cut at (862, 605), the spot of the Cancel button in the preview. The button leaves the last
    // column and the last two rows showing the backdrop.
    QImage image = c.Backdrop(862, kBottomButtonY, w, h);
    QPainter p(&image);
    Prepare(p);
    Button(p, QRectF(0, 0, w - 1, h - 2), ButtonKind::Neutral, false);
    return image;
}

QImage SaveButton(const SkinContext& c, int w, int h) {
    QImage image = c.Backdrop(924, kBottomButtonY, w, h);
    QPainter p(&image);
    Prepare(p);
    Button(p, QRectF(0, 0, w - 1, h - 2), ButtonKind::Primary, false);
    return image;
}

QImage ProfileButton(const SkinContext& c, int w, int h) {
    // The button is inset 2 px on the left and top, and ends 1 px short of the right edge and 2 px
    // short of the bottom.
    QImage image = c.Backdrop(17, 603, w, h);
    QPainter p(&image);
    Prepare(p);
    Button(p, QRectF(2, 2, w - 3, h - 4), ButtonKind::Neutral, false);
    // Stacked layers: the saved profiles.
    p.setBrush(Qt::NoBrush);
    // Three diamonds, 14 wide and 7 tall, step down 3.5 px from centre y 11 to 18. Each later one
    // covers the lower half of the one before, so only the accent layer's top half shows.
    for (int i = 0; i < 3; ++i) {
        QPainterPath layer;
        const double y = 11 + i * 3.5;
        layer.moveTo(9, y);
        layer.lineTo(16, y - 3.5);
        layer.lineTo(23, y);
        layer.lineTo(16, y + 3.5);
        layer.closeSubpath();
        p.setPen(QPen(QColor(i == 0 ? kAccent : 0x9AA0A8), 1.2));
        p.setBrush(QColor(i == 0 ? 0x3A1118 : kControlBottom));
        p.drawPath(layer);
    }
    return image;
}

QImage LightingHeader(const SkinContext&, int w, int h) {
    // Header images start from a plain panel fill, not the backdrop.
    QImage image = NewImage(w, h, kPanel);
    QPainter p(&image);
    Prepare(p);
    Header(p, w, true);
    // Instead of a chevron (this header looks the same open and closed): three RGB dots.
    const std::array<QRgb, 3> dots{0xFF4D5E, 0x3DDC84, 0x4D8DFF};
    // The 2-px dots are centred at x 224.5, 230.5 and 236.5 on row 10, around the chevron column
    // at 234.5.
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(dots[i]));
        p.drawEllipse(QPointF(224.5 + i * 6, 10), 2, 2);
    }
    return image;
}

// The response-time and report-rate entries both use this painter when closed, because their
// images differ only in the label drawn over them.
QImage ClosedHeader(const SkinContext&, int w, int h) {
    QImage image = NewImage(w, h, kPanel);
    QPainter p(&image);
    Prepare(p);
    Header(p, w, false);
    return image;
}

QImage GameClosed(const SkinContext&, int w, int h) {
    QImage image = NewImage(w, h, kPanel);
    QPainter p(&image);
    Prepare(p);
    GameHeader(p, w, false);
    return image;
}

QImage LightingBody(const SkinContext&, int w, int h) {
    QImage image = NewImage(w, h, kPanel);
    QPainter p(&image);
    Prepare(p);
    PanelCard(p, w, 0, h);
    // A separator between the colour cells and the sliders.
    p.fillRect(QRect(9, 115, w - 18, 1), QColor(kLineSoft));
    CardBottom(p, w, h);
    return image;
}

QImage SpeedBody(const SkinContext& c, int w, int h) {
    // The lower part of the lighting body, pixel for pixel, so it can sit over it unseen.
    return Crop(LightingBody(c, w, 205), 0, 205 - h, w, h);
}

QImage DropDownBox(const SkinContext&, int w, int h) {
    QImage image = NewImage(w, h, kPanel);
    QPainter p(&image);
    Prepare(p);
    // The gradient fills every row but the last, which gets a lighter edge line.
    p.fillRect(QRect(0, 0, w, h - 1), Vertical(QRectF(0, 0, w, h), 0x1F2126, 0x1A1B20));
    p.fillRect(QRect(0, h - 1, w, 1), QColor(0x464A53));
    // A divider 22 px from the right marks off the arrow area; the chevron sits at its centre, w -
    // 11.
    p.fillRect(QRect(w - 22, 3, 1, h - 6), QColor(kLine));
    Chevron(p, QPointF(w - 11, h / 2.0), 3.2, Direction::Down, kAccent, 1.7);
    return image;
}

QImage MultiColourCell(const SkinContext&, int w, int h) {
    QImage image = NewImage(w, h, kPanel);
    QPainter p(&image);
    Prepare(p);
    // The conical sweep starts at 90 degrees from the image centre.
    QConicalGradient rainbow(QPointF(w / 2.0, h / 2.0), 90);
    const std::array<QRgb, 7> stops{0xFF3040, 0xFF9F1A, 0xF5E93A, 0x3DDC84,
                                    0x33B5FF, 0x8A5CFF, 0xFF3040};
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // There are seven stops, so positions are i / 6: 0, 0.167, ..., 1. The first and last are
        // the same red, so the sweep closes without a seam.
        rainbow.setColorAt(static_cast<double>(i) / (stops.size() - 1), QColor(stops[i]));
    }
    p.fillRect(LogicalRect(image), rainbow);
    // A white glow fading from the centre to the half-width radius softens the hub of the sweep.
    QRadialGradient centre(QPointF(w / 2.0, h / 2.0), w / 2.0);
    centre.setColorAt(0, QColor(255, 255, 255, 200));
    centre.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(LogicalRect(image), centre);
    return image;
}

template <Direction D, bool On> QImage DirectionButton(const SkinContext&, int w, int h) {
    QImage image = NewImage(w, h, kPanel);
    QPainter p(&image);
    Prepare(p);
    // A half-pixel inset puts the 1-px border on pixel centres, so it stays sharp.
    const QRectF r(0.5, 0.5, w - 1, h - 1);
    if (On) {
        p.setPen(QPen(QColor(kAccentLight), 1));
        p.setBrush(Vertical(r, kAccent, kAccentDark));
    } else {
        p.setPen(QPen(QColor(kControlBorder), 1));
        p.setBrush(Vertical(r, kControlTop, kControlBottom));
    }
    p.drawRoundedRect(r, 3, 3);
    ArrowGlyph(p, QPointF(w / 2.0, h / 2.0), 4.5, D, On ? 0xFFFFFF : 0x8F959E);
    return image;
}

template <bool On> QImage RadioImage(const SkinContext&, int w, int h) {
    QImage image = NewImage(w, h, kPanel);
    QPainter p(&image);
    Prepare(p);
    Radio(p, QRectF(0, 0, w, h), On);
    return image;
}

QImage MacroRow(const SkinContext&, int w, int h) {
    // The row image is only the sidebar colour; nothing else is painted on it.
    QImage image = NewImage(w, h, kSidebar);
    return image;
}

QImage MacroButton(const SkinContext&, int w, int h) {
    QImage image = NewImage(w, h, kSidebar);
    QPainter p(&image);
    Prepare(p);
    Button(p, QRectF(0, 0, w, h), ButtonKind::Neutral, false);
    // The label starts two pixels in: an accent edge runs just left of it.
    p.setPen(Qt::NoPen);
    // A 2-px accent strip on the left edge, with 2 px clear at the top and bottom.
    p.fillRect(QRectF(0, 2, 2, h - 4), QColor(kAccent));
    // A record mark and a chevron on the right.
    p.setBrush(QColor(kAccent));
    // The filled dot (radius 3.3) and its dark ring (5.5) share a centre 26 px from the right
    // edge. The chevron sits 11 px from the edge, the same as in the drop-down box.
    p.drawEllipse(QPointF(w - 26, h / 2.0), 3.3, 3.3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x5A2A33), 1));
    p.drawEllipse(QPointF(w - 26, h / 2.0), 5.5, 5.5);
    Chevron(p, QPointF(w - 11, h / 2.0), 3, Direction::Right, kTextMuted);
    return image;
}

QImage GameOpen(const SkinContext&, int w, int h) {
    QImage image = NewImage(w, h, kPanel);
    QPainter p(&image);
    Prepare(p);
    PanelCard(p, w, 0, h);
    GameHeader(p, w, true);
    // The Win lock pair starts at 130 under its own header label.
    p.fillRect(QRect(124, 26, 1, h - 31), QColor(kLineSoft));
    CardBottom(p, w, h);
    return image;
}

QImage ResponseOpen(const SkinContext&, int w, int h) {
    QImage image = NewImage(w, h, kPanel);
    QPainter p(&image);
    Prepare(p);
    PanelCard(p, w, 0, h);
    Header(p, w, true);
    CardBottom(p, w, h);
    return image;
}

QImage RateOpen(const SkinContext&, int w, int h) {
    QImage image = NewImage(w, h, kPanel);
    QPainter p(&image);
    Prepare(p);
    PanelCard(p, w, 0, h);
    Header(p, w, true);
    // The trackbar sits at (9, 23); each rate is written under the thumb's place for it.
    constexpr int kSliderX = 9;
    // The preview draws this card at (19, r) and its slider at (28, r + 23), which gives the 9 and
    // 23 used here.
    constexpr int kSliderBottom = 23 + hx::kSliderHeight;
    const QFont font = SkinFont(9.5, QFont::Normal, 0.3);
    // Runs the same thumb maths as the slider control for positions 0 to 3, so each tick and
    // caption sits under the thumb's centre.
    for (int position = 0; position < 4; ++position) {
        const int travel = hx::ThumbTravelPosition(0, 3, position, hx::kStyleThumbTravel);
        const hx::ThumbOffset thumb = hx::ThumbOffsetFromRect(
            hx::kStyleGrooveLeft + travel, hx::kStyleGrooveLeft + travel + hx::kStyleThumbLength);
        // The thumb x is clamped to the report rate's largest offset. Position 0 is then moved 2
        // px right.
        const int x = std::clamp(thumb.x, 0, hx::kReportRateThumbMaxX) + (position == 0 ? 2 : 0);
        const double centre = kSliderX + x + hx::kThumbImageWidth / 2.0;
        // A 1×3 tick sits one row below the slider. Under it, a caption is centred in a 60×12 box
        // whose centre is the tick.
        p.fillRect(QRectF(centre - 0.5, kSliderBottom + 1, 1, 3), QColor(0x4A4E57));
        TextCentred(p, QRectF(centre - 30, kSliderBottom + 5, 60, 12),
                    QString::fromLatin1(hx::kReportRateCaptions[position].data(),
                                        hx::kReportRateCaptions[position].size()),
                    font, 0xA9AEB6);
    }
    CardBottom(p, w, h);
    return image;
}

QImage Thumb(const SkinContext&, int w, int h) {
    QImage image = NewImage(w, h, kPanel);
    QPainter p(&image);
    Prepare(p);
    // Centred on the channel's bar, which runs through row 7 of this image.
    const QPointF centre(w / 2.0, 7.0);
    QColor halo(kAccent);
    halo.setAlpha(90);
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    // The halo is a 90-alpha accent ellipse just wider than tall (7.2 by 6.9).
    p.drawEllipse(centre, 7.2, 6.9);
    // The gradient's centre sits 1.5 px left of and 2 px above the face centre, giving the face
    // its highlight.
    QRadialGradient face(centre - QPointF(1.5, 2), 7);
    face.setColorAt(0, QColor(0xFFFFFF));
    face.setColorAt(1, QColor(0xC9CDD3));
    p.setBrush(face);
    p.setPen(QPen(QColor(kAccent), 1.6));
    p.drawEllipse(centre, 5.6, 5.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kAccent));
    p.drawEllipse(centre, 1.6, 1.6);
    return image;
}

QImage HelpWindow(const SkinContext&, int w, int h) {
    QImage image = NewImage(w, h, 0x1B1D22);
    QPainter p(&image);
    Prepare(p);
    p.fillRect(LogicalRect(image), Vertical(LogicalRect(image), 0x202228, 0x18191E));
    p.fillRect(QRect(0, 0, w, 2), QColor(kAccent));
    // Lines on rows 25 and 50, 6 px in from each side, split the window into three 25-px rows.
    for (int row = 1; row < 3; ++row) {
        p.fillRect(QRect(6, row * 25, w - 12, 1), QColor(kLineSoft));
    }
    // Row glyphs: the home page, the updater, the version.
    p.setPen(QPen(QColor(0x9AA0A8), 1.2));
    p.setBrush(Qt::NoBrush);
    // Each glyph is centred in its row (y 12.5, 36.5 and 62.5): a globe, a down arrow over a
    // baseline, and a circle with a stroke and a dot.
    p.drawEllipse(QPointF(10, 12.5), 5, 5);
    p.drawLine(QPointF(5, 12.5), QPointF(15, 12.5));
    p.drawEllipse(QPointF(10, 12.5), 2.2, 5);
    ArrowGlyph(p, QPointF(10, 36.5), 4, Direction::Down, kAccent);
    p.drawLine(QPointF(5, 43), QPointF(15, 43));
    p.drawEllipse(QPointF(10, 62.5), 5, 5);
    p.drawLine(QPointF(10, 61.5), QPointF(10, 65.5));
    p.drawPoint(QPointF(10, 59.3));
    Frame(p, LogicalRect(image), 0x34373E);
    return image;
}

} // namespace

// Binds each file name in the main skin folder to the painter that draws it. One painter may serve
// several names, as ClosedHeader does.
void AddMainWindowPainters(std::vector<PainterEntry>& painters) {
    const SkinFolder m = SkinFolder::kMain;
    const std::vector<PainterEntry> entries{
        {m, "button-help-normal.png", HelpButton},
        {m, "button-min-normal.png", MinButton},
        {m, "button-close-normal.png", CloseButton},
        {m, "logo.png", Logo},
        {m, "button-cancel-normal.png", CancelButton},
        {m, "button-save-normal.png", SaveButton},
        {m, "Config.png", ProfileButton},
        {m, "itemBK.png", LightingHeader},
        {m, "gamemode_Close.png", GameClosed},
        {m, "responsetime_close.png", ClosedHeader},
        {m, "reportrate_Close.png", ClosedHeader},
        {m, "LEDEffect_open.png", LightingBody},
        {m, "freq.png", SpeedBody},
        {m, "Light_Item.png", DropDownBox},
        {m, "8.png", MultiColourCell},
        {m, "Direction-T-Disable.png", DirectionButton<Direction::Up, false>},
        {m, "Direction-T-Enable.png", DirectionButton<Direction::Up, true>},
        {m, "Direction-B-Disable.png", DirectionButton<Direction::Down, false>},
        {m, "Direction-B-Enable.png", DirectionButton<Direction::Down, true>},
        {m, "Direction-R-Disable.png", DirectionButton<Direction::Right, false>},
        {m, "Direction-R-Enable.png", DirectionButton<Direction::Right, true>},
        {m, "Direction-L-Disable.png", DirectionButton<Direction::Left, false>},
        {m, "Direction-L-Enable.png", DirectionButton<Direction::Left, true>},
        {m, "Enable.png", RadioImage<true>},
        {m, "Disable.png", RadioImage<false>},
        {m, "MacroManagementBK.png", MacroRow},
        {m, "MacroButton3.png", MacroButton},
        {m, "gamemode_open.png", GameOpen},
        {m, "responsetime_open.png", ResponseOpen},
        {m, "reportrate_Open.png", RateOpen},
        {m, "Thumb.png", Thumb},
        {m, "HelpWindow.png", HelpWindow},
    };
    // Entries are appended after whatever the vector already holds; nothing is cleared or
    // deduplicated.
    painters.insert(painters.end(), entries.begin(), entries.end());
}

} // namespace skin
