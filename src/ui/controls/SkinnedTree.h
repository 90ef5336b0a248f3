#pragma once

#include "ui/controls/LabelFonts.h"
#include "ui/controls/SkinCache.h"
#include "ui/controls/TreePaint.h"

#include <QTreeWidget>

#include <vector>

namespace hx {

// A tree that paints itself completely in the dark skin: its background (bitmap, gradient or
// solid), white item text, a band behind the selected item and plus and minus glyphs before
// items with children. Item storage, selection, expansion, keys, mouse and scrolling stay
// QTreeWidget's; an item shows a glyph when it has children or its child indicator is forced on.
// The glyph is also where a click expands or collapses the item; the strip left of it, where the
// item view keeps its own undrawn branch indicator, acts as the item's row does.
class SkinnedTree final : public QTreeWidget {
    Q_OBJECT

public:
    explicit SkinnedTree(QWidget* parent = nullptr);

    // Loads the background bitmap and the two glyphs and chooses the background: kTreeBitmap,
    // kTreeGradient or kTreeSolid.
    void SetBackgroundStyle(int mode);
    // The old control's show-selection-always style: the band stays when the tree loses focus.
    void SetShowSelectionAlways(bool on);

    const TreeLook& look() const { return look_; }

    // What a paint draws now, in client coordinates.
    void PaintTo(ControlCanvas& canvas) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TreeFrame CurrentFrame() const;
    // The visible rows from the first one down and, when asked, the index each row shows.
    std::vector<TreeRow> VisibleRows(std::vector<QModelIndex>* indexes = nullptr) const;
    // The item whose drawn glyph is under `pos` (viewport coordinates), or none.
    QTreeWidgetItem* GlyphItemAt(const QPoint& pos) const;
    // `pos` moved out of the branch strip left of an item onto the item itself.
    QPoint OutOfBranchStrip(const QPoint& pos) const;
    // Toggles the item under a drawn glyph; false when there is none, for the item view.
    bool ToggleAtGlyph(QMouseEvent* event);
    // The event as the item view gets it: a point in the branch strip moved onto its item.
    void ForwardOffBranchStrip(QMouseEvent* event);

    TreeLook look_;
    bool showSelectionAlways_ = false;
    mutable SkinCache skins_;
    mutable LabelFonts fonts_;
};

} // namespace hx
