#pragma once

#include "ui/frame/MainWindowState.h"

#include <QAccessibleWidget>

#include <map>

namespace hx {

class MainWindow;

// The main window to assistive technology: one child per focus stop (regions, trackbars, keys
// of the picture), each with the role, name, state, value and actions DescribeStop gives it.
class MainWindowAccessible final : public QAccessibleWidget {
public:
    explicit MainWindowAccessible(MainWindow* window);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    // The description is what the keyboard is busy with, while it is.
    QString text(QAccessible::Text t) const override;

private:
    MainWindow* dialog() const;
    QAccessibleInterface* ChildFor(FocusStop stop) const;

    // Child interfaces are registered with QAccessible, which owns them; one per stop, made
    // when first asked for, so a stop keeps its id while sections open and close.
    mutable std::map<std::pair<int, int>, QAccessible::Id> children_;
};

// Lets Qt build a MainWindowAccessible for every main window; called once per process.
void InstallMainWindowAccessibility();

} // namespace hx
