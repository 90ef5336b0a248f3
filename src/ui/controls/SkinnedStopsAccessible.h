#pragma once

#include "ui/controls/HotRect.h"
#include "ui/controls/StopDescription.h"

#include <QAccessibleWidget>

#include <map>
#include <vector>

namespace hx {

// A skinned dialog's focus stops as its window offers them to assistive technology. The
// dialog implements it beside QDialog; SkinnedStopsAccessible turns it into the accessible tree.
class SkinnedStops {
public:
    virtual ~SkinnedStops() = default;
    // The stops in focus order, each an id of the dialog's own.
    virtual std::vector<int> AccessibleStops() const = 0;
    virtual StopDescription DescribeAccessibleStop(int stop) const = 0;
    // In window pixels.
    virtual HotRect AccessibleStopRect(int stop) const = 0;
    // The stop the keyboard works, or -1 while it works none (a dialog capturing keys).
    virtual int AccessibleFocusStop() const = 0;
    // The focus goes to `stop`; with `activate` the stop then does what a click does.
    virtual void ActOnAccessibleStop(int stop, bool activate) = 0;
    // The item view a stop is (a list, a tree), or none: such a stop is offered as the view's
    // own accessible interface, so that its items are on the tree with their names and states.
    virtual QWidget* AccessibleStopWidget(int /*stop*/) const { return nullptr; }
};

// The dialog to assistive technology: one child per stop, with role, name, state, value and the
// press and focus actions; a stop that is an item view is that view, named as the stop.
class SkinnedStopsAccessible final : public QAccessibleWidget {
public:
    SkinnedStopsAccessible(QWidget* window, SkinnedStops* stops);
    // Qt deletes this interface with its window; the stops' children go with it.
    ~SkinnedStopsAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    QAccessibleInterface* ChildFor(int stop) const;
    // The stop whose item view `child` is, or -1.
    int StopOfWidget(const QAccessibleInterface* child) const;

    SkinnedStops* stops_;
    // Registered with QAccessible, which owns them; one per stop, so a stop keeps its id while
    // pages change.
    mutable std::map<int, QAccessible::Id> children_;
};

// Lets Qt build a SkinnedStopsAccessible for every widget that is a SkinnedStops; called by
// each such dialog, acts once per process.
void InstallSkinnedStopsAccessibility();

// Tells assistive technology that the focus moved to `stop` and/or that what it shows changed.
void AnnounceStop(QWidget* window, const SkinnedStops& stops, bool focusMoved, bool valueChanged);

} // namespace hx
