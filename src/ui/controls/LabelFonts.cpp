#include "ui/controls/LabelFonts.h"

#include "platform/QtTranslate.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTransform>

#include <cmath>
#include <cstdlib>

namespace hx {
namespace {

// Labels come from the skin's fixed texts and the names the user gives; past this many the
// cache starts again rather than grow with every name ever shown.
constexpr std::size_t kMaxLayouts = 1024;

QFont MakeFont(int pixelSize) {
    QFont font(QStringLiteral("Arial"));
    font.setWeight(QFont::Light); // 300
    font.setPixelSize(pixelSize);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

QStaticText Prepared(const QString& text, const QFont& font) {
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.setPerformanceHint(QStaticText::AggressiveCaching);
    laid.prepare(QTransform(), font);
    return laid;
}

// The whole pixels an ink rectangle touches.
QRect Covered(const QRectF& ink) {
    return {
        QPoint(static_cast<int>(std::floor(ink.left())), static_cast<int>(std::floor(ink.top()))),
        QPoint(static_cast<int>(std::ceil(ink.right())) - 1,
               static_cast<int>(std::ceil(ink.bottom())) - 1)};
}

// Where the baseline starts for `ink` to be centred across `area` with its capitals centred
// down it (so that captions side by side share their baseline, whatever hangs below it), on
// whole pixels so that the text stays as crisp as the other labels.
QPointF Centred(const QRectF& ink, qreal capHeight, QRect area) {
    const QPointF centre = QRectF(area).center();
    return {std::round(centre.x() - ink.center().x()), std::round(centre.y() + capHeight / 2)};
}

} // namespace

QRectF InkOf(const QFont& font, const QString& text) {
    return QFontMetricsF(font).tightBoundingRect(text);
}

const LabelFonts::Font& LabelFonts::ForHeight(int height) {
    auto it = fonts_.find(height);
    if (it != fonts_.end()) {
        return it->second;
    }
    // The pixel size whose cell comes closest to the height, the smaller one on a tie so that
    // labels never grow past the cell their callers laid out.
    Font best{MakeFont(1), QFontMetrics(MakeFont(1)).ascent()};
    int bestError = -1;
    for (int size = 1; size <= std::max(1, height); ++size) {
        const QFont font = MakeFont(size);
        const QFontMetrics metrics(font);
        const int error = std::abs(metrics.ascent() + metrics.descent() - height);
        if (bestError < 0 || error < bestError) {
            best = {font, metrics.ascent()};
            bestError = error;
        }
    }
    return fonts_.emplace(height, std::move(best)).first->second;
}

const LabelFonts::Layout& LabelFonts::LayoutOf(std::string_view text, int height) {
    std::pair<int, std::string> key{height, std::string(text)};
    auto it = layouts_.find(key);
    if (it != layouts_.end())
        return it->second;
    if (layouts_.size() >= kMaxLayouts)
        layouts_.clear();
    const Font& font = ForHeight(height);
    // A laid-out text hangs from its top by the font's exact ascent; labels sit on the rounded
    // one, as drawn text does.
    const QPointF shift(0, font.ascent - QFontMetricsF(font.font).ascent());
    return layouts_.emplace(std::move(key), Layout{Prepared(Translated(text), font.font), shift})
        .first->second;
}

const LabelFonts::Fitted& LabelFonts::FittedIn(std::string_view text, int height, QRect area) {
    FitKey key{std::string(text), height, area.left(), area.top(), area.width(), area.height()};
    if (const auto it = fitted_.find(key); it != fitted_.end())
        return it->second;
    if (fitted_.size() >= kMaxLayouts)
        fitted_.clear();
    const QString shown = Translated(text);
    QFont cut = ForHeight(height).font;
    QPointF baseline;
    for (int size = cut.pixelSize(); size >= kSmallestPixelSize; --size) {
        bool fits = false;
        for (int stretch = 100; stretch >= kNarrowest && !fits; stretch -= kNarrowingStep) {
            cut.setPixelSize(size);
            cut.setStretch(stretch);
            const QRectF ink = InkOf(cut, shown);
            baseline = Centred(ink, QFontMetricsF(cut).capHeight(), area);
            fits = area.contains(Covered(ink.translated(baseline)));
        }
        if (fits)
            break;
    }
    const QPointF origin = baseline - QPointF(0, QFontMetricsF(cut).ascent());
    return fitted_.emplace(std::move(key), Fitted{cut, Prepared(shown, cut), origin}).first->second;
}

} // namespace hx
