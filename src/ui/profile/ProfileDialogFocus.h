#pragma once

#include "ui/controls/HotRect.h"
#include "ui/controls/StopDescription.h"
#include "ui/profile/ProfileDialogLayout.h"

#include <string>
#include <vector>

namespace hx {

// Focus stops of the profile manager: its click regions by ProfileClick value, and the list.
inline constexpr int kProfileStopList = 10;
constexpr int StopOf(ProfileClick click) {
    return static_cast<int>(click);
}

// The close button, the list, New and Delete: the order Tab walks.
std::vector<int> ProfileFocusOrder();
int StepProfileFocus(int from, int step);

// Where the focus ring goes round a stop, just outside it, in dialog pixels.
HotRect ProfileFocusRect(int stop);

// A stop described from the texts the dialog draws; `selected` is the list's chosen profile.
StopDescription DescribeProfileStop(int stop, const std::string& selected);

} // namespace hx
