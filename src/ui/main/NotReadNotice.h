#pragma once

#include "common/Tr.h"
#include "model/AppState.h"
#include "ui/controls/Canvas.h"
#include "ui/controls/HotRect.h"

#include <string>

namespace hx {

// The strip above the keyboard picture that says the keyboard was not read; a click on it reads
// the keyboard again.
inline constexpr HotRect kNotReadNotice{307, 118, 990, 196};

inline constexpr const char* kNotReadTitle = HX_TR("The keyboard has not been read");
inline constexpr const char* kNotReadTitleWithReason = HX_TR("The keyboard has not been read: %1");
inline constexpr const char* kShowingLastSaved =
    HX_TR("Shown: the settings last saved here, which cannot be changed until it is read.");
inline constexpr const char* kShowingNothingKnown =
    HX_TR("Nothing is known of its settings yet; they cannot be changed until it is read.");
inline constexpr const char* kClickToRetry = HX_TR("Click here to read it again.");

// The lines the strip shows, the reason in the first (its sentence in the user's words).
std::vector<std::string> NotReadLines(const AppState& state, const Words& words = {});
// What a click or a key may still do while the keyboard is not read: nothing that edits a
// setting, since a read that succeeds later replaces them all.
bool WorksWithoutARead(int hit);

// The strip filled with `fill` and its lines, the first as a title; the busy notice uses it too.
void PaintNoticeStrip(Canvas& canvas, Colour fill, const std::vector<std::string>& lines);
// Drawn only while the keyboard is not read.
void PaintNotReadNotice(Canvas& canvas, const AppState& state, const Words& words = {});

} // namespace hx
