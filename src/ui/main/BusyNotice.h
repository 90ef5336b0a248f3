#pragma once

#include "common/Tr.h"
#include "ui/controls/Canvas.h"

#include <string>
#include <vector>

namespace hx {

// While a conversation that holds the settings (a factory reset) runs.
inline constexpr const char* kBusyRefusedText =
    HX_TR("Settings cannot be changed, saved or reset until it is done.");
// While any other conversation runs: its end keeps the edits made meanwhile.
inline constexpr const char* kBusyKeepsEditsText =
    HX_TR("Changes made meanwhile are kept; Save and Reset wait until it is done.");

// What a click or a key on a region of the main window does, which decides whether it may while
// the keyboard is busy: a view works always; an edit waits only for a conversation that holds the
// settings; a conversation (Save, Reset, Cancel) waits for any.
enum class ActionKind { kView, kEdit, kConversation };
ActionKind KindOfRegion(int hit);

// The lines the busy strip shows (and assistive technology reads): what the keyboard is busy
// with, then what waits for it.
std::vector<std::string> BusyLines(const std::string& what, bool holdsSettings);

// Drawn only while busy (`what` not empty), where the not-read notice stands.
void PaintBusyNotice(Canvas& canvas, const std::string& what, bool holdsSettings);

} // namespace hx
