#pragma once

#include "common/Tr.h"
#include "ui/controls/Canvas.h"

#include <string>
#include <vector>

namespace hx {

inline constexpr const char* kBusyRefusedText =
    HX_TR("Settings cannot be changed, saved or reset until it is done.");

// The lines the busy strip shows (and assistive technology reads): what the keyboard is busy
// with, then what waits for it.
std::vector<std::string> BusyLines(const std::string& what);
// What a click or a key may still do while the keyboard is busy: nothing that edits a setting,
// sends or resets, since the conversation's outcome replaces the state when it ends.
bool WorksWhileBusy(int hit);

// Drawn only while busy (`what` not empty), where the not-read notice stands.
void PaintBusyNotice(Canvas& canvas, const std::string& what);

} // namespace hx
