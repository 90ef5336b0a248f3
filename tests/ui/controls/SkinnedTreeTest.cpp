/*
 * Tests the skinned tree's painting and its glyph hit-testing. SetUp puts the tree above a line
 * edit in a window, with three top-level items: a category holding two children, a category marked
 * as having children but holding none, and a plain item, all on the solid background. The window
 * is shown and made active so focus tests work. Paint records what PaintTo draws as strings, and
 * Pixels grabs the viewport, so each check can look at both the draw calls and the pixels shown.
 */
#include "ui/controls/SkinnedTree.h"

#include "support/RecordingControlCanvas.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace hx {
namespace {

// rfind with a start position of 0 only matches at the front, so this is a starts-with test over
// the recorded calls.
bool Has(const std::vector<std::string>& calls, const std::string& prefix) {
    return std::any_of(calls.begin(), calls.end(),
                       [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
}

class SkinnedTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        tree = new SkinnedTree(&window);
        other = new QLineEdit(&window);
        layout->addWidget(tree);
        layout->addWidget(other);
        tree->setFixedSize(295, 160);
        media = new QTreeWidgetItem(tree, QStringList{"Мультимедіа"});
        play = new QTreeWidgetItem(media, QStringList{"Play"});
        new QTreeWidgetItem(media, QStringList{"Stop"});
        // A category marked as having children before any are inserted.
        windows = new QTreeWidgetItem(tree, QStringList{"Windows"});
        // ShowIndicator makes the view treat the item as expandable although it has no children,
        // so the tree draws a glyph for it.
        windows->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        new QTreeWidgetItem(tree, QStringList{"Calculator"});
        tree->SetBackgroundStyle(kTreeSolid);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    std::vector<std::string> Paint() {
        test::RecordingControlCanvas canvas;
        tree->PaintTo(canvas);
        return canvas.calls;
    }

    QImage Pixels() { return tree->viewport()->grab().toImage(); }

    QWidget window;
    SkinnedTree* tree = nullptr;
    QLineEdit* other = nullptr;
    QTreeWidgetItem *media = nullptr, *play = nullptr, *windows = nullptr;
};

// With no items, the whole paint is one fill of the client area in 0x1E1E1E, and the grabbed
// centre pixel has that colour.
TEST_F(SkinnedTreeTest, EmptyTreePaintsOnlyItsSolidBackground) {
    tree->clear();
    const QSize client = tree->viewport()->size();
    EXPECT_EQ(Paint(),
              (std::vector<std::string>{"fill 0 0 " + std::to_string(client.width()) + " " +
                                        std::to_string(client.height()) + " #1E1E1E"}));
    const QImage image = Pixels();
    EXPECT_EQ(image.pixel(client.width() / 2, client.height() / 2) & 0xFFFFFF, 0x1E1E1Eu);
}

// Bitmap 133 is drawn for each collapsed expandable item and bitmap 134 for an expanded one;
// children such as "Play" are painted only after their parent is expanded.
TEST_F(SkinnedTreeTest, GlyphsFollowChildrenAndExpansion) {
    auto calls = Paint();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.rfind("bitmap 133", 0) == 0; }),
              2); // the collapsed category and the one only marked as having children
    EXPECT_FALSE(Has(calls, "bitmap 134"));
    EXPECT_FALSE(Has(calls, "text \"Play\""));

    media->setExpanded(true);
    calls = Paint();
    EXPECT_TRUE(Has(calls, "bitmap 134"));
    EXPECT_TRUE(Has(calls, "text \"Play\""));
    // The glyph shows as itself, not as background.
    const QRect r = tree->visualItemRect(media);
    const QImage image = Pixels();
    int notBackground = 0;
    // Counts the non-background pixels across the row, left of the point 9 pixels into the item.
    // More than 20 means the glyph itself shows and is not painted over.
    for (int x = 0; x < r.left() + 9; ++x) { // left of the text
        for (int y = r.top(); y <= r.bottom(); ++y) {
            notBackground += (image.pixel(x, y) & 0xFFFFFF) != 0x1E1E1Eu;
        }
    }
    EXPECT_GT(notBackground, 20);
}

// The band is a fill from x 0 at the current row's top, in 0x662E2F. It is drawn only while the
// tree has focus, unless SetShowSelectionAlways is on.
TEST_F(SkinnedTreeTest, SelectionBandOnlyWhileFocused) {
    media->setExpanded(true);
    tree->setCurrentItem(play);
    tree->setFocus();
    ASSERT_TRUE(tree->hasFocus());
    const QRect r = tree->visualItemRect(play);
    const std::string band = "fill 0 " + std::to_string(r.top()) + " ";
    EXPECT_TRUE(Has(Paint(), band));
    EXPECT_EQ(Pixels().pixel(1, r.center().y()) & 0xFFFFFF, 0x662E2Fu);

    other->setFocus();
    ASSERT_FALSE(tree->hasFocus());
    EXPECT_FALSE(Has(Paint(), band));
    EXPECT_EQ(Pixels().pixel(1, r.center().y()) & 0xFFFFFF, 0x1E1E1Eu);

    tree->SetShowSelectionAlways(true);
    EXPECT_TRUE(Has(Paint(), band));
}

// Where the paint put the first glyph drawn in `row`: the centre of its 9 by 9 box.
QPoint GlyphCentre(const std::vector<std::string>& calls, const QRect& row) {
    // Takes the first 9-by-9 bitmap drawn from its origin whose top falls inside the row.
    // ADD_FAILURE does not stop the test, so a missing glyph yields (0, 0) and the later checks
    // fail as well.
    for (const std::string& c : calls) {
        int id = 0, x = 0, y = 0;
        if (std::sscanf(c.c_str(), "bitmap %d 0 0 9 9 -> %d %d", &id, &x, &y) == 3 &&
            y >= row.top() && y <= row.bottom())
            return {x + 4, y + 4};
    }
    ADD_FAILURE() << "no glyph drawn in the row";
    return {};
}

// A click on the drawn glyph toggles expansion without selecting the row. A click on the strip
// half an indentation left of the item only selects the row. On a row without children, a click at
// the glyph's x selects the row.
TEST_F(SkinnedTreeTest, TheDrawnGlyphTogglesAndTheStripLeftOfItOnlySelects) {
    QWidget* view = tree->viewport();
    const QRect row = tree->visualItemRect(media);
    const QPoint glyph = GlyphCentre(Paint(), row);
    ASSERT_GE(glyph.x(), row.left() - 1) << "the glyph is expected over the item, not the strip";

    QTest::mouseClick(view, Qt::LeftButton, {}, glyph);
    EXPECT_TRUE(media->isExpanded());
    EXPECT_FALSE(media->isSelected()) << "the glyph only toggles";
    QTest::mouseClick(view, Qt::LeftButton, {}, glyph);
    EXPECT_FALSE(media->isExpanded());

    // The undrawn strip where the item view keeps its own indicator: a click there is a click on
    // the row, whatever the style's indicator would do.
    const QPoint strip(row.left() - tree->indentation() / 2, row.center().y());
    ASSERT_GE(strip.x(), 0);
    QTest::mouseClick(view, Qt::LeftButton, {}, strip);
    EXPECT_FALSE(media->isExpanded());
    EXPECT_TRUE(media->isSelected());

    // Rows without children have no glyph to hit.
    QTreeWidgetItem* calculator = tree->topLevelItem(2);
    const QRect plain = tree->visualItemRect(calculator);
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(glyph.x(), plain.center().y()));
    EXPECT_TRUE(calculator->isSelected());
}

// With 40 more items and the last scrolled into view, the first row at the viewport's top is not
// row 0. The first text call is that row's text, the last item is painted, and the first category,
// now scrolled off, is not.
TEST_F(SkinnedTreeTest, ScrolledTreeStartsAtTheFirstVisibleItem) {
    for (int i = 0; i < 40; ++i) {
        new QTreeWidgetItem(tree, QStringList{QString("Item %1").arg(i)});
    }
    tree->scrollToItem(tree->topLevelItem(tree->topLevelItemCount() - 1));
    const QModelIndex first = tree->indexAt(QPoint(0, 0));
    ASSERT_GT(first.row(), 0);
    const auto calls = Paint();
    const auto firstText = std::find_if(
        calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("text ", 0) == 0; });
    ASSERT_NE(firstText, calls.end());
    EXPECT_EQ(firstText->rfind("text \"" + first.data().toString().toStdString() + "\"", 0), 0u);
    EXPECT_TRUE(Has(calls, "text \"Item 39\""));
    EXPECT_FALSE(Has(calls, "text \"Мультимедіа\""));
}

} // namespace
} // namespace hx
