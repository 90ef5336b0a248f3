#pragma once

#include "ui/controls/HotRect.h"
#include "ui/frame/MainWindowState.h"

#include <cstdint>
#include <vector>

namespace hx {

// Focus stops are click regions by hit code (the trackbars have codes of their own, see
// MainLayout.h) and keys of the picture by keyIndex.

// Every stop the window offers now, in reading order: the title buttons, the panel from top to
// bottom (what a collapsed section or the effect hides is left out), the keys of the picture
// row by row, then the bottom buttons. Tab walks it forwards, Shift+Tab backwards.
std::vector<FocusStop> FocusOrder(const MainWindowState& s, std::uint8_t effectMode);

// The stop `step` places after (or before, for a negative step) `from`, wrapping round. A stop
// the order no longer holds starts from the first (forwards) or the last (backwards).
FocusStop StepFocus(const std::vector<FocusStop>& order, FocusStop from, int step);

// Where the focus ring goes round a stop: the region or key, in window pixels.
HotRect FocusRect(FocusStop stop, const MainWindowState& s);

// The key of the picture nearest to `key` in the direction (dx, dy) (one of them -1 or 1, the
// other 0), or kNone at the picture's edge. Keys that cannot be chosen in keymap mode are
// skipped there.
std::uint8_t NeighbourKey(std::uint8_t key, int dx, int dy, bool perKeyColourMode);

// The keys the main window acts on, whatever has the focus.
enum class NavKey {
    kNext,     // Tab
    kPrevious, // Shift+Tab
    kActivate, // Space, Enter: a click on the focused stop
    kLeft,
    kRight,
    kUp,
    kDown,
    kOpenList, // Alt+Down: opens the focused drop-down list
    kEscape,   // closes an open list or the help window
};

} // namespace hx
