#pragma once

#include "common/Tr.h"
#include "model/AppState.h"
#include "ui/controls/AccessibleRole.h"
#include "ui/frame/MainWindowState.h"

#include <cstddef>
#include <string>

namespace hx {

// What a focus stop of the main window is to assistive technology.
// A stop described from the texts the window shows for it: "Яскравість", a slider at 40 of 50;
// "Режим гри ввімк", a checked radio button; "Key F1", a key that "plays Macro_002".
struct RegionDescription {
    AccessibleRole role = AccessibleRole::kButton;
    std::string name;
    std::string value; // the effect, "4 ms", "#FF0000", what a key does; empty when none
    bool checkable = false;
    bool checked = false;
    bool expanded = false; // a section header's section is open
    int minimum = 0;
    int maximum = 0;
    int current = 0; // sliders
};

// `pending` is what Save will send, for the Save button and the pending pill. Names and values
// are the design's words, which the host translates; `words` translates those a key's value is
// built around (a function's name).
RegionDescription DescribeStop(FocusStop stop, const MainWindowState& window, const AppState& state,
                               std::size_t pending, const Words& words = {});

} // namespace hx
