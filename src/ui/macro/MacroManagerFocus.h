#pragma once

#include "ui/controls/HotRect.h"
#include "ui/controls/StopDescription.h"
#include "ui/macro/MacroManagerController.h"

#include <vector>

namespace hx {

// Focus stops of the macro manager: its skinned regions by region number (MacroManagerLayout.h)
// and its three controls by these codes.
inline constexpr int kMacroStopMacroList = 10;
inline constexpr int kMacroStopEventList = 11;
inline constexpr int kMacroStopRepeatEdit = 12;

// Every stop in reading order: the two lists, the record button, the delay box, the repeat box
// and its edit (while the box is ticked, as the edit takes no input otherwise), New, Delete, OK
// and Cancel.
std::vector<int> MacroFocusOrder(bool repeatEnabled);

// The stop `step` places after (or before) `from`, wrapping round; a stop the order does not
// hold starts from the first (forwards) or the last (backwards).
int StepMacroFocus(const std::vector<int>& order, int from, int step);

// Where the focus ring goes round a stop, just outside it, in window pixels.
HotRect MacroFocusRect(int stop);

// A stop described from the texts the window draws for it.
StopDescription DescribeMacroStop(int stop, const MacroManagerController& manager);

} // namespace hx
