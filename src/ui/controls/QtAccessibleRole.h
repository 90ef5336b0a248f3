/*
 * Maps each AccessibleRole to its Qt accessibility role through a table that QtRoleOf indexes by
 * the role's number. A compile-time check holds the table to the enum's order.
 */
#pragma once

#include "ui/controls/AccessibleRole.h"

#include <QAccessible>

#include <array>
#include <cstddef>
#include <utility>

namespace hx {

// Qt's role for each of ours, in the order of AccessibleRole.
inline constexpr std::array<std::pair<AccessibleRole, QAccessible::Role>, 11> kQtRoles{{
    {AccessibleRole::kButton, QAccessible::PushButton},
    {AccessibleRole::kPageTab, QAccessible::PageTab},
    {AccessibleRole::kCheckBox, QAccessible::CheckBox},
    {AccessibleRole::kRadioButton, QAccessible::RadioButton},
    {AccessibleRole::kEdit, QAccessible::EditableText},
    {AccessibleRole::kList, QAccessible::List},
    {AccessibleRole::kTree, QAccessible::Tree},
    {AccessibleRole::kComboBox, QAccessible::ComboBox},
    {AccessibleRole::kSlider, QAccessible::Slider},
    {AccessibleRole::kSectionHeader, QAccessible::PushButton},
    {AccessibleRole::kKey, QAccessible::PushButton},
}};

constexpr bool QtRolesInOrder() {
    for (std::size_t i = 0; i < kQtRoles.size(); ++i)
        if (static_cast<std::size_t>(kQtRoles[i].first) != i)
            return false;
    return true;
}
// Fails the build when an entry is out of place or when the table's length is not kKey's number
// plus one, so each role up to kKey has exactly one entry at its own index.
static_assert(QtRolesInOrder() &&
                  static_cast<std::size_t>(AccessibleRole::kKey) + 1 == kQtRoles.size(),
              "one Qt role for each AccessibleRole, in its order");

// Section headers and keys both come out as push buttons.
inline QAccessible::Role QtRoleOf(AccessibleRole role) {
    return kQtRoles[static_cast<std::size_t>(role)].second;
}

} // namespace hx
