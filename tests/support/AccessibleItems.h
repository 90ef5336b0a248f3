#pragma once

#include <QAccessible>
#include <QString>

#include <string>
#include <vector>

namespace hx::test {

// One row of a list or tree as assistive technology reads it.
struct AccessibleItem {
    std::string name;
    bool selected = false;
    bool focused = false;
    bool expanded = false;
    QAccessibleInterface* item = nullptr;
};

// The child of `parent` with role `role` named `name`, or null.
inline QAccessibleInterface* AccessibleChild(QAccessibleInterface* parent, QAccessible::Role role,
                                             const QString& name) {
    for (int i = 0; parent != nullptr && i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (child != nullptr && child->role() == role && child->text(QAccessible::Name) == name)
            return child;
    }
    return nullptr;
}

// The rows among the children of a list's or tree's interface (a tree also offers the cell of
// its hidden header).
inline std::vector<AccessibleItem> AccessibleItems(QAccessibleInterface* view) {
    std::vector<AccessibleItem> items;
    for (int i = 0; view != nullptr && i < view->childCount(); ++i) {
        QAccessibleInterface* child = view->child(i);
        if (child == nullptr ||
            (child->role() != QAccessible::ListItem && child->role() != QAccessible::TreeItem))
            continue;
        const QAccessible::State state = child->state();
        items.push_back({child->text(QAccessible::Name).toStdString(), bool(state.selected),
                         bool(state.focused), bool(state.expanded), child});
    }
    return items;
}

inline std::vector<std::string> AccessibleNames(const std::vector<AccessibleItem>& items) {
    std::vector<std::string> names;
    for (const AccessibleItem& item : items)
        names.push_back(item.name);
    return names;
}

} // namespace hx::test
