#pragma once

#include <QFont>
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

    const Font& ForHeight(int height);
    // `text` laid out once in the font for `height`, for painting again and again.
    const QStaticText& Layout(std::string_view text, int height);

private:
    std::map<int, Font> fonts_;
    std::map<std::pair<int, std::string>, QStaticText, std::less<>> layouts_;
};

} // namespace hx
