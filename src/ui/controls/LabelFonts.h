#pragma once

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QStaticText>

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace hx {

// The label font: "Arial", weight 300, sized so that its cell (ascent plus descent) is the
// height the caller gives, as the label heights were measured on the original platform.
class LabelFonts {
public:
    struct Font {
        QFont font;
        int ascent = 0;
    };

    // A text laid out once for painting again and again; drawn at its top-left corner plus
    // `shift`, its baseline falls on the corner's row plus the font's whole-pixel ascent.
    struct Layout {
        QStaticText text;
        QPointF shift;
    };

    // A text fitted into an area, drawn in `font` with its top-left corner at `origin`.
    struct Fitted {
        QFont font;
        QStaticText text;
        QPointF origin;
    };

    const Font& ForHeight(int height);
    // `text` in the font for `height`, laid out at its first use.
    const Layout& LayoutOf(std::string_view text, int height);
    // `text` centred in `area` (its ink across, its capitals down), in the font for `height`
    // when the ink fits inside the area, else in the first cut of it, narrower down to
    // kNarrowest and then smaller, that does; the smallest cut when none does.
    const Fitted& FittedIn(std::string_view text, int height, QRect area);

    // The cuts tried in turn, as a percentage of the font's width.
    static constexpr int kNarrowest = 80;
    static constexpr int kNarrowingStep = 5;
    // The smallest pixel size a text is brought down to.
    static constexpr int kSmallestPixelSize = 7;

private:
    struct FitKey {
        std::string text;
        int height = 0;
        int left = 0, top = 0, width = 0, rows = 0;
        auto operator<=>(const FitKey&) const = default;
    };

    std::map<int, Font> fonts_;
    std::map<std::pair<int, std::string>, Layout, std::less<>> layouts_;
    std::map<FitKey, Fitted> fitted_;
};

// Where the pixels of `text` drawn in `font` lie, relative to the start of its baseline.
QRectF InkOf(const QFont& font, const QString& text);

} // namespace hx
