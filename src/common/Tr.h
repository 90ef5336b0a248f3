#pragma once

// A text a person reads, in the design's own words. The core keeps it as it is; the Qt host
// shows it translated into the user's language. scripts/update-translations.sh finds every
// marked text for the translation files (lupdate reads both marks as QT_TRANSLATE_NOOP in the
// context "hx"), so a text is marked whole where it is written, never built from pieces.
#define HX_TR(text) text
// The same for a UTF-16 table: the literal is written plainly so lupdate can read it.
#define HX_TR16(text) u"" text

#include <functional>
#include <string>
#include <string_view>

namespace hx {

// Puts a marked text into the user's language, for texts the core builds around one (a pending
// change that names an effect). The Qt host gives one; an empty one leaves the design's words.
using Words = std::function<std::string(std::string_view)>;

inline std::string Say(const Words& words, std::string_view source) {
    return words ? words(source) : std::string(source);
}

} // namespace hx
