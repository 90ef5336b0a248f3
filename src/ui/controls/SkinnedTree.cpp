#include "ui/controls/SkinnedTree.h"

#include "ui/controls/QtControlCanvas.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <optional>

namespace hx {
namespace {

// Qt's scroll bars leave the visible page out of the maximum; the old control counted it in.
std::optional<TreeScroll> ScrollOf(const QScrollBar* bar) {
    if (bar == nullptr || bar->maximum() <= bar->minimum()) {
        return std::nullopt;
    }
    return TreeScroll{bar->minimum(), bar->maximum() + bar->pageStep() - 1, bar->value()};
}

} // namespace

SkinnedTree::SkinnedTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setUniformRowHeights(true);
    // One column, so an item is its row. Choosing whole rows, assistive technology's toggle on
    // an item inside a category takes its place within the category for a row of the tree and
    // misses it; choosing items, it chooses the item itself.
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Vertical positions count items, as the virtual area's arithmetic expects.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Every pixel is painted, so nothing needs erasing first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    // A stretched or tiled background moves with the content, so any change of the expanded
    // items repaints the whole tree.
    const auto repaintAll = [this] {
        if (look_.backgroundMode == kTreeBitmap) {
            viewport()->update();
        }
    };
    connect(this, &QTreeWidget::itemExpanded, this, repaintAll);
    connect(this, &QTreeWidget::itemCollapsed, this, repaintAll);
}

void SkinnedTree::SetBackgroundStyle(int mode) {
    look_.bitmapsLoaded = !skins_.Bitmap(BitmapId::kPressIcon).isNull() &&
                          !skins_.Bitmap(BitmapId::kTreeCollapsedGlyph).isNull() &&
                          !skins_.Bitmap(BitmapId::kTreeExpandedGlyph).isNull();
    look_.backgroundMode = mode;
    viewport()->update();
}

void SkinnedTree::SetShowSelectionAlways(bool on) {
    showSelectionAlways_ = on;
    viewport()->update();
}

TreeFrame SkinnedTree::CurrentFrame() const {
    const QSize client = viewport()->size();
    const QModelIndex first = indexAt(QPoint(0, 0));
    const int itemHeight = first.isValid() ? visualRect(first).height() : fontMetrics().height();
    TreeFrame frame;
    frame.clientWidth = client.width();
    frame.clientHeight = client.height();
    frame.area =
        ComputeTreeVirtualArea(client.width(), client.height(), itemHeight,
                               ScrollOf(horizontalScrollBar()), ScrollOf(verticalScrollBar()));
    frame.hasFocus = hasFocus();
    frame.showSelectionAlways = showSelectionAlways_;
    return frame;
}

std::vector<TreeRow> SkinnedTree::VisibleRows(std::vector<QModelIndex>* indexes) const {
    std::vector<TreeRow> rows;
    const int clientHeight = viewport()->height();
    // Where the item view's own delegate would start the text.
    const int textMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    for (QModelIndex index = indexAt(QPoint(0, 0)); index.isValid(); index = indexBelow(index)) {
        const QRect r = visualRect(index);
        if (r.top() >= clientHeight) {
            break;
        }
        const QTreeWidgetItem* item = itemFromIndex(index);
        if (item == nullptr) {
            continue;
        }
        TreeRow row;
        row.text = item->text(0).toStdString();
        if (r.isValid()) {
            row.textRect = PixelRect{r.left() + textMargin, r.top(), r.left() + r.width(),
                                     r.top() + r.height()};
        }
        row.selected = item->isSelected();
        row.hasChildren = item->childCount() > 0 ||
                          item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
        row.expanded = item->isExpanded();
        rows.push_back(std::move(row));
        if (indexes != nullptr) {
            indexes->push_back(index);
        }
    }
    return rows;
}

void SkinnedTree::PaintTo(ControlCanvas& canvas) const {
    const std::vector<TreeRow> rows = VisibleRows();
    PaintTree(canvas, look_, CurrentFrame(), rows);
}

void SkinnedTree::paintEvent(QPaintEvent*) {
    // The whole client area into a fresh image, copied in one piece, so nothing flickers.
    QImage buffer(viewport()->size(), QImage::Format_RGB32);
    if (buffer.isNull()) {
        return;
    }
    buffer.fill(Qt::black);
    {
        QtControlCanvas canvas(buffer, skins_, fonts_, font());
        PaintTo(canvas);
    }
    QPainter painter(viewport());
    painter.drawImage(0, 0, buffer);
}

QTreeWidgetItem* SkinnedTree::GlyphItemAt(const QPoint& pos) const {
    std::vector<QModelIndex> indexes;
    const std::vector<TreeRow> rows = VisibleRows(&indexes);
    const auto row = TreeGlyphAt(look_, rows, pos.x(), pos.y());
    return row ? itemFromIndex(indexes[*row]) : nullptr;
}

QPoint SkinnedTree::OutOfBranchStrip(const QPoint& pos) const {
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) {
        return pos;
    }
    const QRect r = visualRect(index);
    return pos.x() < r.left() ? QPoint(r.left(), pos.y()) : pos;
}

bool SkinnedTree::ToggleAtGlyph(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return false;
    }
    QTreeWidgetItem* item = GlyphItemAt(event->position().toPoint());
    if (item == nullptr) {
        return false;
    }
    if (event->type() != QEvent::MouseButtonRelease) {
        setFocus(Qt::MouseFocusReason);
        item->setExpanded(!item->isExpanded());
    }
    event->accept();
    return true;
}

void SkinnedTree::ForwardOffBranchStrip(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const QPoint moved = OutOfBranchStrip(pos);
    QMouseEvent onItem(event->type(), QPointF(moved), event->scenePosition(),
                       event->globalPosition(), event->button(), event->buttons(),
                       event->modifiers(), event->pointingDevice());
    QMouseEvent* forwarded = moved == pos ? event : &onItem;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        QTreeWidget::mousePressEvent(forwarded);
        break;
    case QEvent::MouseButtonRelease:
        QTreeWidget::mouseReleaseEvent(forwarded);
        break;
    default:
        QTreeWidget::mouseDoubleClickEvent(forwarded);
        break;
    }
    event->setAccepted(forwarded->isAccepted());
}

void SkinnedTree::mousePressEvent(QMouseEvent* event) {
    if (!ToggleAtGlyph(event)) {
        ForwardOffBranchStrip(event);
    }
}

void SkinnedTree::mouseReleaseEvent(QMouseEvent* event) {
    if (!ToggleAtGlyph(event)) {
        ForwardOffBranchStrip(event);
    }
}

// A double click on the glyph toggles once more, as a second click on it does.
void SkinnedTree::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!ToggleAtGlyph(event)) {
        ForwardOffBranchStrip(event);
    }
}

} // namespace hx
