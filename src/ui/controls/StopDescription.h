#pragma once

#include "ui/controls/AccessibleRole.h"

#include <string>

namespace hx {

// What one focus stop of a skinned dialog is to assistive technology, taken from the texts the
// dialog shows for it: the "Зберегти" button, the "Макрос" tab (selected), a ticked box, the
// macro list with its chosen line as its value.
struct StopDescription {
    AccessibleRole role = AccessibleRole::kButton;
    std::string name;
    std::string value; // the chosen line or item, the captured keys, a path; empty when none
    bool checkable = false;
    bool checked = false; // a ticked box, a chosen radio, the shown page's tab
};

} // namespace hx
