#pragma once

namespace hx {

// What a region of a skinned window is to assistive technology: the main window's regions and
// the dialogs' focus stops alike.
enum class AccessibleRole {
    kButton,
    kPageTab,
    kCheckBox,
    kRadioButton,
    kEdit,
    kList,
    kTree,
    kComboBox,
    kSlider,
    kSectionHeader, // a section's title bar that opens and closes it: a button
    kKey,           // a key of the keyboard picture: a button
};

} // namespace hx
