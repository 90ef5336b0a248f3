/*
 * Tests SkinCache, which loads skin PNGs by case-insensitive name from a folder, keeps each
 * decoded image in memory, and counts decodes in decodeCount. A cache built on a ManualClock lets
 * the tests step time. A changed, removed or repaired file is only noticed once a full second has
 * passed, and a broken file is not decoded again until it changes. Loaded images come back opaque.
 * The last tests check the compiled-in bitmap sizes and the application icon.
 */
#include "ui/controls/SkinCache.h"

#include "support/TempDir.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>

namespace hx {
namespace {

using test::TempDir;

// An ASSERT inside this void helper returns only from the helper, so the calling test goes on
// after a failed save.
void WritePng(const std::filesystem::path& path, int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
}

TEST(SkinCache, DecodesOnceAndServesTheImageFromMemory) {
    TempDir dir;
    WritePng(dir / "main.png", 30, 20, 0xFF112233);
    SkinCache cache;
    for (int paint = 0; paint < 3; ++paint) {
        // The file is written as main.png and asked for as "MAIN.png", so lookup must ignore case.
        // All three loads share one decode.
        const QImage image = cache.Load(dir.path(), "MAIN.png");
        ASSERT_EQ(image.size(), QSize(30, 20));
        EXPECT_EQ(image.pixel(0, 0), 0xFF112233);
    }
    EXPECT_EQ(cache.decodeCount(), 1);
}

TEST(SkinCache, PicksUpAReplacedFileAtTheFirstLoadASecondLater) {
    TempDir dir;
    const auto path = dir / "Thumb.png";
    WritePng(path, 15, 14, 0xFF0000FF);
    ManualClock clock;
    // The cache reads time from this clock, so the test controls when files are looked at again.
    SkinCache cache(&clock);
    ASSERT_EQ(cache.Load(dir.path(), "Thumb.png").size(), QSize(15, 14));

    // Another size: not looked at within the second, then found.
    WritePng(path, 16, 16, 0xFF00FF00);
    // After 999 ms the old 15x14 image is still served. At 1000 ms in total the file is looked at
    // again, and the new size shows.
    clock.Advance(std::chrono::milliseconds(999));
    EXPECT_EQ(cache.Load(dir.path(), "Thumb.png").size(), QSize(15, 14));
    clock.Advance(std::chrono::milliseconds(1));
    QImage image = cache.Load(dir.path(), "Thumb.png");
    EXPECT_EQ(image.size(), QSize(16, 16));
    EXPECT_EQ(image.pixel(0, 0), 0xFF00FF00);

    // Same size, new content, a later modification time.
    const auto before = std::filesystem::last_write_time(path);
    WritePng(path, 16, 16, 0xFFFF0000);
    // The modification time is pushed 3 s past the earlier write, so the same-size rewrite differs
    // from it even if both writes fall within one timestamp tick.
    std::filesystem::last_write_time(path, before + std::chrono::seconds(3));
    clock.Advance(std::chrono::seconds(1));
    image = cache.Load(dir.path(), "Thumb.png");
    EXPECT_EQ(image.pixel(0, 0), 0xFFFF0000);
    // The initial load, the size change and the content change make three decodes. The loads
    // served from memory add none.
    EXPECT_EQ(cache.decodeCount(), 3);
}

// Every failure gives a null image and no exception: a file that never existed, one removed after
// a good load (noticed a second later), and one that does not decode.
TEST(SkinCache, MissingRemovedOrBrokenFilesGiveNoImage) {
    TempDir dir;
    ManualClock clock;
    SkinCache cache(&clock);
    EXPECT_TRUE(cache.Load(dir.path(), "absent.png").isNull());

    WritePng(dir / "gone.png", 4, 4, 0xFFFFFFFF);
    ASSERT_FALSE(cache.Load(dir.path(), "gone.png").isNull());
    std::filesystem::remove(dir / "gone.png");
    clock.Advance(std::chrono::seconds(1));
    EXPECT_TRUE(cache.Load(dir.path(), "gone.png").isNull());

    // These few bytes do not decode as a PNG.
    test::WriteAll(dir / "broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    EXPECT_TRUE(cache.Load(dir.path(), "broken.png").isNull());
    EXPECT_TRUE(cache.Load(dir.path(), "broken.png").isNull());
    // A broken file is not decoded again until it changes.
    const int decodes = cache.decodeCount();
    // Even after a second has passed, an unchanged broken file is not decoded again.
    clock.Advance(std::chrono::seconds(1));
    EXPECT_TRUE(cache.Load(dir.path(), "broken.png").isNull());
    EXPECT_EQ(cache.decodeCount(), decodes);
    // Repaired in place: found at the next load once the second is over.
    WritePng(dir / "broken.png", 2, 2, 0xFF010203);
    clock.Advance(std::chrono::seconds(1));
    EXPECT_EQ(cache.Load(dir.path(), "broken.png").size(), QSize(2, 2));
}

TEST(SkinCache, TransparentPixelsKeepTheColourTheDecoderLeftAndBecomeOpaque) {
    TempDir dir;
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0x12, 0x34, 0x56, 0));
    image.setPixel(1, 0, qRgba(0xAA, 0xBB, 0xCC, 0x80));
    ASSERT_TRUE(image.save(QString::fromStdString((dir / "alpha.png").string()), "PNG"));
    SkinCache cache;
    const QImage loaded = cache.Load(dir.path(), "alpha.png");
    ASSERT_FALSE(loaded.isNull());
    // The loaded image has no alpha channel. The half-transparent pixel keeps its colour
    // unchanged, and the fully transparent one reads back opaque.
    EXPECT_FALSE(loaded.hasAlphaChannel());
    EXPECT_EQ(loaded.pixel(1, 0), 0xFFAABBCC);
    EXPECT_EQ(qAlpha(loaded.pixel(0, 0)), 0xFF);
}

// Each compiled-in bitmap has fixed pixel dimensions that the painting code relies on. The icon
// must also offer at least 5 sizes of its own.
TEST(SkinCache, CompiledInBitmapsHaveTheirSizes) {
    SkinCache cache;
    EXPECT_EQ(cache.Bitmap(BitmapId::kSliderFilledChannel).size(), QSize(220, 17));
    EXPECT_EQ(cache.Bitmap(BitmapId::kSliderEmptyChannel).size(), QSize(220, 17));
    EXPECT_EQ(cache.Bitmap(BitmapId::kListBackground).size(), QSize(127, 305));
    EXPECT_EQ(cache.Bitmap(BitmapId::kPressIcon).size(), QSize(10, 14));
    EXPECT_EQ(cache.Bitmap(BitmapId::kReleaseIcon).size(), QSize(10, 14));
    EXPECT_EQ(cache.Bitmap(BitmapId::kDelayIcon).size(), QSize(14, 14));
    EXPECT_EQ(cache.Bitmap(BitmapId::kTreeCollapsedGlyph).size(), QSize(9, 9));
    EXPECT_EQ(cache.Bitmap(BitmapId::kTreeExpandedGlyph).size(), QSize(9, 9));
    EXPECT_FALSE(ApplicationIcon().isNull());
    EXPECT_GE(ApplicationIcon().availableSizes().size(), 5);
}

// The icon's images are decoded when asked for, at every size a window system may ask: its
// own sizes, sizes between them, and sizes beyond the largest.
TEST(ApplicationIcon, GivesEverySizeAskedFromItsImages) {
    const QIcon icon = ApplicationIcon();
    for (const int side : {16, 22, 32, 48, 64, 96, 128, 256, 512}) {
        const QImage image = icon.pixmap(QSize(side, side)).toImage();
        ASSERT_FALSE(image.isNull()) << side;
        EXPECT_LE(image.width(), side) << side;
        // Each image is no wider than asked and at least min(side, 256) wide, so a 512 request may
        // come back at 256.
        EXPECT_GE(image.width(), std::min(side, 256)) << side;
        // Drawn, not empty: its middle pixel is not transparent.
        EXPECT_GT(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 0) << side;
    }
}

} // namespace
} // namespace hx
