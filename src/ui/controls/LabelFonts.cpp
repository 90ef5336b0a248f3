#include "ui/controls/LabelFonts.h"

#include "platform/QtTranslate.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTransform>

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

} // namespace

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
    QStaticText laid(Translated(text));
    laid.setTextFormat(Qt::PlainText);
    laid.setPerformanceHint(QStaticText::AggressiveCaching);
    laid.prepare(QTransform(), font.font);
    // A laid-out text hangs from its top by the font's exact ascent; labels sit on the rounded
    // one, as drawn text does.
    const QPointF shift(0, font.ascent - QFontMetricsF(font.font).ascent());
    return layouts_.emplace(std::move(key), Layout{std::move(laid), shift}).first->second;
}

} // namespace hx
