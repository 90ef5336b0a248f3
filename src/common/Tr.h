#pragma once

// A text a person reads, in the design's own words. The core keeps it as it is; the Qt host
// shows it translated into the user's language. scripts/update-translations.sh finds every
// marked text for the translation files (lupdate reads both marks as QT_TRANSLATE_NOOP in the
// context "hx"), so a text is marked whole where it is written, never built from pieces.
#define HX_TR(text) text
// The same for a UTF-16 table: the literal is written plainly so lupdate can read it.
#define HX_TR16(text) u"" text
