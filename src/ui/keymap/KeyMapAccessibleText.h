#pragma once

#include "ui/controls/StopDescription.h"
#include "ui/keymap/KeyMapController.h"

#include <cstdint>

namespace hx {

// A focus stop of the key-assignment dialog described from the texts the dialog draws for it
// (its tab labels, the edits' labels, the row labels, the button texts).
StopDescription DescribeKeyMapStop(std::uint8_t stop, const KeyMapController& dialog);

} // namespace hx
