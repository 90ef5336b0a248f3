#pragma once

#include <QFont>
#include <QPointF>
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

    const Font& ForHeight(int height);
    // `text` in the font for `height`, laid out at its first use.
    const Layout& LayoutOf(std::string_view text, int height);

private:
    std::map<int, Font> fonts_;
    std::map<std::pair<int, std::string>, Layout, std::less<>> layouts_;
};

} // namespace hx
