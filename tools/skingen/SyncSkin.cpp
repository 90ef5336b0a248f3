// The pending-changes pill beside the bottom buttons and the list it opens.
#include "Primitives.h"
#include "SkinPainters.h"
#include "Theme.h"

#include <QPainter>

namespace skin {
namespace {

using hx::SkinFolder;

// Where the pill sits on the main background, so it carries the pixels it covers.
constexpr int kPillX = 716;
constexpr int kPillY = 608;

QImage PendingPill(const SkinContext& c, int w, int h) {
    QImage image = c.Backdrop(kPillX, kPillY, w, h);
    QPainter p(&image);
    Prepare(p);
    const QRectF pill(0.5, 0.5, w - 1.0, h - 1.0);
    p.setPen(QPen(QColor(kAccent), 1));
    p.setBrush(QColor(kAccentDeep));
    p.drawRoundedRect(pill, h / 2.0, h / 2.0);
    // A dot that says "not on the keyboard yet".
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kAccentLight));
    p.drawEllipse(QPointF(h / 2.0, h / 2.0), 3.5, 3.5);
    return image;
}

QImage PendingList(const SkinContext&, int w, int h) {
    QImage image = NewImage(w, h, kPanel);
    QPainter p(&image);
    Prepare(p);
    p.fillRect(LogicalRect(image), Vertical(LogicalRect(image), 0x202228, 0x18191E));
    p.fillRect(QRect(0, 0, w, 2), QColor(kAccent));
    // Title band, then one soft rule under it.
    p.fillRect(QRect(1, 2, w - 2, 26), Vertical(QRectF(0, 2, w, 26), kHeaderTop, kHeaderBottom));
    p.fillRect(QRect(8, 28, w - 16, 1), QColor(kLineSoft));
    Frame(p, LogicalRect(image), 0x34373E);
    return image;
}

} // namespace

void AddSyncPainters(std::vector<PainterEntry>& painters) {
    painters.push_back({SkinFolder::kMain, "pending-pill.png", PendingPill});
    painters.push_back({SkinFolder::kMain, "pending-list.png", PendingList});
}

} // namespace skin
