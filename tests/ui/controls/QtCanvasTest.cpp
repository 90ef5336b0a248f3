/*
 * Tests QtCanvas, the Canvas that paints into a QImage, against real pixels. It covers cell fills,
 * outlines, skin images loaded by name through SkinCache from a temporary folder, compiled-in
 * bitmaps, and labels set in LabelFonts fonts. The fixture builds a new QtCanvas over its black
 * buffer for each Paint call, and Painted collects every pixel that is no longer black, so most
 * checks compare exact pixel sets. Images are written as PNG files into the fixture's TempDir
 * before painting, because the canvas finds them by name in that folder. Later tests cover the
 * back buffer and drawing at twice the device pixel ratio.
 */
#include "ui/controls/QtCanvas.h"

#include "ui/controls/LabelFonts.h"
#include "ui/controls/SkinCache.h"

#include "support/TempDir.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

namespace hx {
namespace {

using test::TempDir;

// Painted compares pixels against this exact value, so every buffer must be filled with it before
// painting. RGB32 pixels read back with alpha 0xFF.
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;

class QtCanvasTest : public ::testing::Test {
protected:
    QtCanvasTest() : buffer(40, 40, QImage::Format_RGB32) { buffer.fill(kBlack); }

    // The canvas is built for one draw and goes out of scope before the test reads any pixel. The
    // SkinCache and LabelFonts outlive it and are shared by every Paint in a test.
    template <class Draw> void Paint(Draw draw) {
        QtCanvas canvas(buffer, skins, fonts, dir.path());
        draw(canvas);
    }

    // Every pixel that is no longer black.
    std::set<std::pair<int, int>> Painted() const {
        std::set<std::pair<int, int>> points;
        for (int y = 0; y < buffer.height(); ++y) {
            for (int x = 0; x < buffer.width(); ++x) {
                if (buffer.pixel(x, y) != kBlack) {
                    points.insert({x, y});
                }
            }
        }
        return points;
    }

    // An ASSERT inside a void helper returns only from the helper, so the test goes on after a
    // failed save.
    void WriteImage(const char* name, const QImage& image) {
        ASSERT_TRUE(image.save(QString::fromStdString((dir / name).string()), "PNG"));
    }

    // Members are built in declaration order. The skin cache keeps decoded images across the Paint
    // calls of one test.
    TempDir dir;
    SkinCache skins;
    LabelFonts fonts;
    QImage buffer;
};

// The cell is half-open: left 2 to right 6 and top 3 to bottom 8 fill x 2..5 and y 3..7, 20
// pixels. A colour given as 0xFF0000 reads back with full alpha, as 0xFFFF0000.
TEST_F(QtCanvasTest, FillCellExcludesRightAndBottom) {
    Paint([](Canvas& c) { c.FillCell(2, 3, 6, 8, 0xFF0000); });
    std::set<std::pair<int, int>> expected;
    for (int y = 3; y < 8; ++y) {
        for (int x = 2; x < 6; ++x) {
            expected.insert({x, y});
        }
    }
    EXPECT_EQ(Painted(), expected);
    EXPECT_EQ(buffer.pixel(2, 3), 0xFFFF0000);
}

// A right edge equal to the left, a bottom equal to the top, or edges before the start all give an
// empty cell and no fill.
TEST_F(QtCanvasTest, FillCellWithoutAreaDrawsNothing) {
    Paint([](Canvas& c) {
        c.FillCell(5, 5, 5, 9, 0xFFFFFF);
        c.FillCell(5, 5, 9, 5, 0xFFFFFF);
        c.FillCell(9, 9, 5, 5, 0xFFFFFF);
    });
    EXPECT_TRUE(Painted().empty());
}

// DrawOutline(5, 6, 4, 3) draws up to and including x = 5 + 4 and y = 6 + 3. That makes a 5 by 4
// white ring whose far corner (9, 9) is painted.
TEST_F(QtCanvasTest, OutlineRunsThroughBothCornersOneWhitePixelWide) {
    Paint([](Canvas& c) { c.DrawOutline(5, 6, 4, 3); });
    std::set<std::pair<int, int>> expected;
    for (int x = 5; x <= 9; ++x) {
        expected.insert({x, 6});
        expected.insert({x, 9});
    }
    for (int y = 6; y <= 9; ++y) {
        expected.insert({5, y});
        expected.insert({9, y});
    }
    EXPECT_EQ(Painted(), expected);
    EXPECT_EQ(buffer.pixel(9, 9), kWhite);
}

// The file is saved as "Pic.png" and drawn as "pic.PNG", so lookup must ignore case. The 3x2 image
// at (4, 5) covers x 4..6 and y 5..6, and the white beyond it stays.
TEST_F(QtCanvasTest, SkinImagesAreCopiedOpaquelyAtTheirNaturalSize) {
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(0x10, 0x20, 0x30, 0xFF));
    image.setPixel(1, 1, qRgba(0x40, 0x50, 0x60, 0x00)); // transparent, colour kept
    WriteImage("Pic.png", image);
    buffer.fill(kWhite);
    Paint([](Canvas& c) { c.DrawSkinImage("pic.PNG", 4, 5); });
    EXPECT_EQ(buffer.pixel(4, 5), 0xFF102030);
    EXPECT_EQ(buffer.pixel(6, 6), 0xFF102030);
    // Never the white beneath.
    EXPECT_NE(buffer.pixel(5, 6), kWhite);
    // One pixel past the image's right edge and one past its bottom edge, so the image is drawn at
    // its natural size with no stretching.
    EXPECT_EQ(buffer.pixel(7, 5), kWhite);
    EXPECT_EQ(buffer.pixel(4, 7), kWhite);
}

TEST_F(QtCanvasTest, ImagePartsCopyOnlyWhatLiesInsideTheSource) {
    QImage image(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            image.setPixel(x, y, qRgb(10 * x + 1, 10 * y + 1, 0));
        }
    }
    WriteImage("grid.png", image);
    // A block reaching two pixels left of and above the image: those parts draw nothing.
    Paint([](Canvas& c) { c.DrawSkinImagePart("grid.png", {-2, -2, 4, 4}, 10, 10); });
    // The block keeps its offset: source (-2, -2) maps to (10, 10), so only source 0..1 in each
    // axis is inside the image and lands at 12..13.
    std::set<std::pair<int, int>> expected{{12, 12}, {13, 12}, {12, 13}, {13, 13}};
    EXPECT_EQ(Painted(), expected);
    // Source (0, 0) holds qRgb(1, 1, 0) and source (1, 1) holds qRgb(11, 11, 0), which shows the
    // copy is not flipped or shifted.
    EXPECT_EQ(buffer.pixel(12, 12), qRgb(1, 1, 0));
    EXPECT_EQ(buffer.pixel(13, 13), qRgb(11, 11, 0));
}

// A missing file, for a whole image or a part, and a bitmap block of zero or negative width must
// each leave the buffer black without failing.
TEST_F(QtCanvasTest, MissingImagesAndEmptyBlocksDrawNothing) {
    Paint([](Canvas& c) {
        c.DrawSkinImage("nothing.png", 0, 0);
        c.DrawSkinImagePart("nothing.png", {0, 0, 5, 5}, 0, 0);
        c.DrawBitmapPart(BitmapId::kSliderFilledChannel, {0, 0, 0, 17}, 0, 0);
        c.DrawBitmapPart(BitmapId::kSliderFilledChannel, {0, 0, -3, 17}, 0, 0);
    });
    EXPECT_TRUE(Painted().empty());
}

TEST_F(QtCanvasTest, BitmapPartsComeFromTheCompiledInChannels) {
    // The 30x17 block drawn at (5, 2) may only touch x 5..34 and y 2..18. The ASSERT also requires
    // that the compiled-in channel draws something.
    Paint([](Canvas& c) { c.DrawBitmapPart(BitmapId::kSliderEmptyChannel, {0, 0, 30, 17}, 5, 2); });
    const auto painted = Painted();
    ASSERT_FALSE(painted.empty());
    for (const auto& [x, y] : painted) {
        EXPECT_TRUE(x >= 5 && x < 35 && y >= 2 && y < 19) << x << "," << y;
    }
}

// For each height the font's ascent plus descent is within one pixel of the height, its weight is
// Light, and the stored ascent equals what QFontMetrics reports.
TEST(LabelFonts, CellHeightIsTheRequestedHeight) {
    LabelFonts fonts;
    for (int height : {10, 11, 13, 14, 15, 16, 18}) {
        const QFontMetrics metrics(fonts.ForHeight(height).font);
        EXPECT_NEAR(metrics.ascent() + metrics.descent(), height, 1) << height;
        EXPECT_EQ(fonts.ForHeight(height).ascent, metrics.ascent());
        EXPECT_EQ(fonts.ForHeight(height).font.weight(), QFont::Light);
    }
}

TEST_F(QtCanvasTest, LabelsHangFromTheirTopLeftCornerInsideTheirCell) {
    // The 40-pixel buffer is too narrow for the label, so a 120-wide one replaces it before
    // painting.
    buffer = QImage(120, 40, QImage::Format_RGB32);
    buffer.fill(kBlack);
    Paint([](Canvas& c) { c.DrawLabel("Hg", 20, 10, 15, 0x00FF00); });
    const auto painted = Painted();
    ASSERT_FALSE(painted.empty());
    // These start values lie outside any possible ink, so the first painted pixel sets all three.
    int left = 1000, top = 1000, bottom = -1;
    for (const auto& [x, y] : painted) {
        left = std::min(left, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        // Antialiased text in 0x00FF00 over black varies only in green, so any red or blue would
        // mean some other colour was drawn.
        EXPECT_EQ(qRed(buffer.pixel(x, y)), 0) << "text colour";
        EXPECT_EQ(qBlue(buffer.pixel(x, y)), 0) << "text colour";
    }
    // Ink starts at the corner (less the glyph's side bearing) and stays within the cell.
    EXPECT_GE(left, 20);
    EXPECT_LE(left, 22);
    EXPECT_GE(top, 10);
    EXPECT_LE(top, 14);
    EXPECT_LT(bottom, 10 + 15);
    EXPECT_GE(bottom, 10 + 11); // the "g" reaches into the descent
}

// The reference draws the text with QPainter at baseline 5 + ascent. DrawLabel given the top 5
// must match it exactly, for several heights and for ASCII and UTF-8 text.
TEST_F(QtCanvasTest, ACachedLabelLayoutDrawsTheSamePixelsAsTextDrawnAtItsBaseline) {
    for (int height : {11, 13, 14, 15, 18}) {
        for (const char* text : {"Hg", "Caps Lock", "\xD0\x97\xD0\xB1\xD0\xB5\xD1\x80"}) {
            QImage reference(140, 40, QImage::Format_RGB32);
            reference.fill(kBlack);
            {
                QPainter painter(&reference);
                painter.setRenderHint(QPainter::TextAntialiasing, true);
                const LabelFonts::Font& font = fonts.ForHeight(height);
                painter.setFont(font.font);
                painter.setPen(QColor(0x00, 0xFF, 0x00));
                painter.drawText(QPoint(7, 5 + font.ascent), QString::fromUtf8(text));
            }
            // Each pass gets a fresh buffer because the whole image is compared. The second pass
            // draws the layout the first one cached.
            for (int paint = 0; paint < 2; ++paint) { // the second from the cache
                buffer = QImage(140, 40, QImage::Format_RGB32);
                buffer.fill(kBlack);
                Paint([&](Canvas& c) { c.DrawLabel(text, 7, 5, height, 0x00FF00); });
                EXPECT_EQ(buffer, reference) << text << " at height " << height;
            }
        }
    }
}

// A centred label keeps its font where it fits, centred across its area; where it does not, a
// narrower and then smaller cut of the font is drawn inside the area; where none fits, the
// smallest cut.
TEST_F(QtCanvasTest, ACentredLabelIsNarrowedThenMadeSmallerUntilItFitsItsArea) {
    const char* cancel = "\xD0\xA1\xD0\xBA\xD0\xB0\xD1\x81\xD1\x83\xD0\xB2\xD0\xB0\xD1\x82\xD0\xB8";
    // Paints the label into a fresh 200x40 buffer and returns the bounding box of pixels with
    // green at 64 or more, so faint antialiasing fringes do not widen it.
    const auto inkIn = [this, cancel](const Rect& area) {
        buffer = QImage(200, 40, QImage::Format_RGB32);
        buffer.fill(kBlack);
        Paint([&](Canvas& c) { c.DrawLabelCentred(cancel, 14, 0xFFFFFF, area); });
        // Where the text shows: a quarter bright or more.
        QRect ink;
        for (int y = 0; y < buffer.height(); ++y)
            for (int x = 0; x < buffer.width(); ++x)
                if (qGreen(buffer.pixel(x, y)) >= 64)
                    ink |= QRect(x, y, 1, 1);
        return ink;
    };
    const Rect wide{10, 5, 180, 25};
    const QRect roomy = inkIn(wide);
    EXPECT_TRUE(QRect(10, 5, 180, 25).contains(roomy));
    // The area spans x 10..189 (10 + 180 - 1). Centring means the gap on the left and the gap on
    // the right differ by at most one pixel.
    EXPECT_LE(std::abs((roomy.left() - 10) - (189 - roomy.right())), 1) << "centred across";
    // Where the text fits, FittedIn keeps the ForHeight pixel size and a stretch of 100, meaning
    // no narrowing.
    const QFont& full = fonts.FittedIn(cancel, 14, QRect(10, 5, 180, 25)).font;
    EXPECT_EQ(full.pixelSize(), fonts.ForHeight(14).font.pixelSize());
    EXPECT_EQ(full.stretch(), 100);

    // A 40-pixel width forces a narrower or smaller cut. The ink must still stay inside the area
    // and be narrower than in the roomy case.
    const Rect narrow{10, 5, 40, 25};
    const QRect tight = inkIn(narrow);
    EXPECT_TRUE(QRect(10, 5, 40, 25).contains(tight)) << tight.left() << ".." << tight.right();
    EXPECT_LT(tight.width(), roomy.width());
    // The area's middle row is 5 + 25 / 2, which is about 17. Both cases may be off by two pixels
    // at most.
    for (const QRect& ink : {roomy, tight})
        EXPECT_LE(std::abs(ink.center().y() - 17), 2) << "centred down the area";

    // Nothing fits 8 pixels, so the smallest size at the narrowest stretch is what comes back.
    const QFont& smallest = fonts.FittedIn(cancel, 14, QRect(10, 5, 8, 25)).font;
    EXPECT_EQ(smallest.pixelSize(), LabelFonts::kSmallestPixelSize);
    EXPECT_EQ(smallest.stretch(), LabelFonts::kNarrowest);
}

TEST_F(QtCanvasTest, BackBufferIsAPrivateCopyOfTheBackground) {
    QImage image(6, 5, QImage::Format_RGB32);
    image.fill(0xFF203040);
    WriteImage("main.png", image);
    // Painting white over the whole back buffer must leave the cached main.png unchanged, which
    // shows the back buffer is a separate copy. An absent background gives a null image.
    QImage back = LoadBackBuffer(skins, dir.path(), "main.png");
    ASSERT_EQ(back.size(), QSize(6, 5));
    {
        QtCanvas canvas(back, skins, fonts, dir.path());
        canvas.FillCell(0, 0, 6, 5, 0xFFFFFF);
    }
    EXPECT_EQ(skins.Load(dir.path(), "main.png").pixel(0, 0), 0xFF203040u);
    EXPECT_TRUE(LoadBackBuffer(skins, dir.path(), "absent.png").isNull());
}

// On a screen scaled by 1.5 or more the back buffer is drawn at 2x: the "@2x" image where
// there is one, the 1x image scaled where there is not (never nothing), and coordinates stay
// skin pixels either way.
TEST_F(QtCanvasTest, TwiceTheRatioTakesThe2xImageAndScalesA1xOneWithout) {
    QImage one(4, 4, QImage::Format_RGB32);
    one.fill(0xFFFF0000);
    QImage two(8, 8, QImage::Format_RGB32);
    two.fill(0xFF00FF00);
    two.setPixel(7, 7, 0xFF0000FF); // the last device pixel of the 2x image
    WriteImage("cell.png", one);
    WriteImage("cell@2x.png", two);
    WriteImage("plain.png", one);
    EXPECT_EQ(SkinNameAt2x("cell.png"), "cell@2x.png");

    // Ratios below kTwiceFromRatio draw at 1x, and the rest draw at 2x. The buffer is 80x80 device
    // pixels either way.
    for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
        buffer = QImage(80, 80, QImage::Format_RGB32);
        const double drawn = ratio >= kTwiceFromRatio ? 2.0 : 1.0;
        buffer.setDevicePixelRatio(drawn);
        buffer.fill(kBlack);
        Paint([](Canvas& c) {
            c.DrawSkinImage("cell.png", 10, 10);
            c.DrawSkinImage("plain.png", 20, 20);
        });
        // d turns skin pixels into device pixels. At 2x, skin (10, 10) is device (20, 20), and the
        // 8x8 @2x image covers device 20..27.
        const int d = static_cast<int>(drawn);
        if (drawn == 2.0) {
            EXPECT_EQ(buffer.pixel(20, 20), 0xFF00FF00u) << ratio << ": the 2x image";
            EXPECT_EQ(buffer.pixel(27, 27), 0xFF0000FFu) << "its own last pixel, unscaled";
            EXPECT_EQ(buffer.pixel(28, 28), kBlack) << "four skin pixels wide, no more";
        } else {
            EXPECT_EQ(buffer.pixel(10, 10), 0xFFFF0000u) << ratio << ": the 1x image";
        }
        // plain.png has no @2x file, so at 2x its 4x4 image is scaled to 8 device pixels starting
        // at 40 and ending at 24 * d - 1. It must stay red throughout and stop exactly there.
        EXPECT_EQ(buffer.pixel(20 * d, 20 * d), 0xFFFF0000u) << ratio << ": 1x without a 2x";
        EXPECT_EQ(buffer.pixel(24 * d - 1, 24 * d - 1), 0xFFFF0000u) << ratio;
        EXPECT_EQ(buffer.pixel(24 * d, 24 * d), kBlack) << ratio;
    }

    // The back buffer follows the same rule, and a 1x background is scaled into a 2x buffer.
    const QImage back = LoadBackBuffer(skins, dir.path(), "plain.png", 2.0);
    // A 1x background loaded for ratio 2 becomes 8x8 device pixels with ratio 2 and stays red up
    // to its last pixel. cell.png takes its green @2x image at ratio 2 and keeps its 4x4 1x image
    // at ratio 1.
    EXPECT_EQ(back.devicePixelRatio(), 2.0);
    EXPECT_EQ(back.size(), QSize(8, 8));
    EXPECT_EQ(back.pixel(7, 7), 0xFFFF0000u);
    EXPECT_EQ(LoadBackBuffer(skins, dir.path(), "cell.png", 2.0).pixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(LoadBackBuffer(skins, dir.path(), "cell.png", 1.0).size(), QSize(4, 4));
    EXPECT_TRUE(LoadBackBuffer(skins, dir.path(), "missing.png", 2.0).isNull());
}

} // namespace
} // namespace hx
