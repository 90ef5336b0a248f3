#pragma once

// A text a person reads, in the design's own words. The core keeps it as it is; the Qt host
// shows it translated into the user's language. scripts/update-translations.sh finds every
// marked text for the translation files (lupdate reads both marks as QT_TRANSLATE_NOOP in the
// context "hx"), so a text is marked whole where it is written, never built from pieces.
#define HX_TR(text) text
// The same for a UTF-16 table: the literal is written plainly so lupdate can read it.
#define HX_TR16(text) u"" text
// A word the design uses in two senses, with a note that tells the senses apart for translators
// (lupdate reads it as QT_TRANSLATE_NOOP3); whoever shows the text passes the same note.
#define HX_TR_NOTE(text, note) text

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

namespace hx {

// Puts a marked text into the user's language, for texts the core builds around one (a pending
// change that names an effect). The Qt host gives one; an empty one leaves the design's words.
using Words = std::function<std::string(std::string_view)>;

inline std::string Say(const Words& words, std::string_view source) {
    return words ? words(source) : std::string(source);
}

// A marked sentence in the user's words with its %1, %2, ... replaced by `parts` (each already
// in the user's words). The sentence is translated whole, so a language orders it as it needs;
// the parts are put in once and never read for marks themselves.
template <class Parts>
std::string SayWithParts(const Words& words, std::string_view pattern, const Parts& parts) {
    const std::string said = Say(words, pattern);
    std::string out;
    for (std::size_t i = 0; i < said.size(); ++i) {
        const bool mark =
            said[i] == '%' && i + 1 < said.size() && said[i + 1] >= '1' && said[i + 1] <= '9';
        const std::size_t n = mark ? static_cast<std::size_t>(said[i + 1] - '1') : 0;
        if (mark && n < std::size(parts)) {
            out += std::string_view(std::data(parts)[n]);
            ++i;
        } else {
            out += said[i];
        }
    }
    return out;
}

inline std::string SayWith(const Words& words, std::string_view pattern,
                           std::initializer_list<std::string_view> parts) {
    return SayWithParts(words, pattern, parts);
}

} // namespace hx
