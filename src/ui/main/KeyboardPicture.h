#pragma once

#include "model/AppState.h"
#include "ui/controls/Canvas.h"
#include "ui/frame/MainWindowState.h"

#include <cstdint>

namespace hx {

// Keymap mode: the hovered key and every customised key copied from the highlighted picture.
// The left Windows key is never marked: it cannot be assigned here.
void PaintKeymapOverlay(Canvas& canvas, std::uint8_t selectedKey, const AppState& state);

// Per-key colour mode: each coloured key filled, its caption in black or white, whichever reads
// better on it (the inverse colour of a mid grey is that grey), and a white
// frame round the hovered key.
void PaintColourOverlay(Canvas& canvas, std::uint8_t selectedKey, const AppState& state);

} // namespace hx
