/*
 * Builds a skinned dialog's accessible tree from its SkinnedStops. Factory, installed once, gives
 * each such widget a SkinnedStopsAccessible whose children follow AccessibleStops order. A stop
 * backed by an item view is that view's own interface, renamed by ViewOfStop. Any other stop gets
 * a StopAccessible, registered with QAccessible and remembered by stop id in children_. Children
 * read everything from the stops on each call, and AnnounceStop reports focus and value changes by
 * the focus stop's index.
 */
#include "ui/controls/SkinnedStopsAccessible.h"

#include "platform/QtTranslate.h"
#include "ui/controls/QtAccessibleRole.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <mutex>

namespace hx {
namespace {

// Returns a stop's position in the current focus order, or -1 once the dialog no longer lists it.
// A child's index is this position, so it shifts when the list changes.
int IndexOf(const SkinnedStops& stops, int stop) {
    const std::vector<int> all = stops.AccessibleStops();
    const auto at = std::find(all.begin(), all.end(), stop);
    return at == all.end() ? -1 : static_cast<int>(at - all.begin());
}

// A stop with no widget of its own: it holds only the window, the stops and the stop id, and asks
// the stops for name, role, state and rectangle on every call.
class StopAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    StopAccessible(QWidget* window, SkinnedStops* stops, int stop)
        : window_(window), stops_(stops), stop_(stop) {}

    // The stop is invalid once the window is gone or the stop has left the list. Then text and
    // rect are empty and the state is marked invalid.
    bool isValid() const override { return !window_.isNull() && IndexOf(*stops_, stop_) >= 0; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(window_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        const StopDescription d = stops_->DescribeAccessibleStop(stop_);
        if (t == QAccessible::Name)
            return Translated(d.name);
        if (t == QAccessible::Value || t == QAccessible::Description)
            return Translated(d.value);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        const HotRect r = stops_->AccessibleStopRect(stop_);
        // The stop's rectangle is treated as inclusive and mapped to screen coordinates: left 10
        // to right 19 gives a width of 10.
        return {window_->mapToGlobal(QPoint(r.left, r.top)),
                QSize(r.right - r.left + 1, r.bottom - r.top + 1)};
    }
    QAccessible::Role role() const override {
        return isValid() ? QtRoleOf(stops_->DescribeAccessibleStop(stop_).role)
                         : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const StopDescription d = stops_->DescribeAccessibleStop(stop_);
        s.focusable = true;
        s.focused = window_->isActiveWindow() && stops_->AccessibleFocusStop() == stop_;
        s.checkable = d.checkable;
        s.checked = d.checked;
        s.selected = d.role == AccessibleRole::kPageTab && d.checked;
        s.readOnly = d.role == AccessibleRole::kEdit;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    // Set focus only moves the focus. Press, and also toggle even though actionNames does not list
    // it, move the focus and then act as a click.
    void doAction(const QString& name) override {
        if (!isValid())
            return;
        if (name == setFocusAction())
            stops_->ActOnAccessibleStop(stop_, false);
        else if (name == pressAction() || name == toggleAction())
            stops_->ActOnAccessibleStop(stop_, true);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == pressAction())
            return {QStringLiteral("Space")};
        return {};
    }

private:
    QPointer<QWidget> window_;
    SkinnedStops* stops_;
    int stop_;
};

// An item view stands for its stop under the stop's name, its value as the description.
QAccessibleInterface* ViewOfStop(QWidget* view, const StopDescription& d) {
    // Name and description are written only when they differ, so fetching the child again leaves
    // an unchanged view untouched.
    const QString name = Translated(d.name);
    const QString value = Translated(d.value);
    if (view->accessibleName() != name)
        view->setAccessibleName(name);
    if (view->accessibleDescription() != value)
        view->setAccessibleDescription(value);
    return QAccessible::queryAccessibleInterface(view);
}

// Returning nullptr for anything that is not a SkinnedStops widget leaves that object to Qt's
// other factories.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    if (auto* stops = dynamic_cast<SkinnedStops*>(widget))
        return new SkinnedStopsAccessible(widget, stops);
    return nullptr;
}

} // namespace

SkinnedStopsAccessible::SkinnedStopsAccessible(QWidget* window, SkinnedStops* stops)
    : QAccessibleWidget(window, QAccessible::Dialog), stops_(stops) {}

SkinnedStopsAccessible::~SkinnedStopsAccessible() {
    // Only children whose ids are still registered are deleted; ids whose interfaces are already
    // gone are skipped.
    for (const auto& [stop, id] : children_)
        if (QAccessible::accessibleInterface(id) != nullptr)
            QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* SkinnedStopsAccessible::ChildFor(int stop) const {
    // An item-view stop is never cached: the view's interface is fetched each time, with the
    // stop's current name and value put on it.
    if (QWidget* view = stops_->AccessibleStopWidget(stop))
        return ViewOfStop(view, stops_->DescribeAccessibleStop(stop));
    // A stop reuses the interface registered for it earlier while that id is still live. Otherwise
    // a new one is registered, handing ownership to QAccessible, and its id replaces the old
    // entry.
    if (const auto at = children_.find(stop); at != children_.end())
        if (QAccessibleInterface* known = QAccessible::accessibleInterface(at->second))
            return known;
    auto* made = new StopAccessible(widget(), stops_, stop);
    children_[stop] = QAccessible::registerAccessibleInterface(made);
    return made;
}

int SkinnedStopsAccessible::childCount() const {
    return static_cast<int>(stops_->AccessibleStops().size());
}

QAccessibleInterface* SkinnedStopsAccessible::child(int index) const {
    const std::vector<int> stops = stops_->AccessibleStops();
    if (index < 0 || index >= static_cast<int>(stops.size()))
        return nullptr;
    return ChildFor(stops[static_cast<std::size_t>(index)]);
}

int SkinnedStopsAccessible::StopOfWidget(const QAccessibleInterface* child) const {
    if (child == nullptr || child->object() == nullptr)
        return -1;
    for (const int stop : stops_->AccessibleStops())
        if (stops_->AccessibleStopWidget(stop) == child->object())
            return stop;
    return -1;
}

int SkinnedStopsAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (const int stop = StopOfWidget(child); stop >= 0)
        return IndexOf(*stops_, stop);
    // For a child that is not an item view, the stop is found by comparing the child against each
    // registered id's current interface.
    for (const auto& [stop, id] : children_)
        if (QAccessible::accessibleInterface(id) == child)
            return IndexOf(*stops_, stop);
    return -1;
}

QAccessibleInterface* SkinnedStopsAccessible::childAt(int x, int y) const {
    // The point arrives in screen coordinates. The first stop in focus order whose rectangle holds
    // it wins; a point on no stop gives nullptr.
    const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
    for (const int stop : stops_->AccessibleStops())
        if (stops_->AccessibleStopRect(stop).Contains(p.x(), p.y()))
            return ChildFor(stop);
    return nullptr;
}

QAccessibleInterface* SkinnedStopsAccessible::focusChild() const {
    const int stop = stops_->AccessibleFocusStop();
    // There is no focus child while the keyboard works no stop (-1) or while the focus stop is not
    // listed.
    if (stop < 0 || IndexOf(*stops_, stop) < 0)
        return nullptr;
    return ChildFor(stop);
}

void InstallSkinnedStopsAccessibility() {
    static std::once_flag installed;
    // Every dialog may call this, but the factory is installed only on the first call.
    std::call_once(installed, [] { QAccessible::installFactory(&Factory); });
}

void AnnounceStop(QWidget* window, const SkinnedStops& stops, bool focusMoved, bool valueChanged) {
    // Events name the focus stop by its index in focus order, and nothing is sent when no listed
    // stop has the focus.
    const int child = IndexOf(stops, stops.AccessibleFocusStop());
    if (child < 0)
        return;
    if (focusMoved) {
        QAccessibleEvent focus(window, QAccessible::Focus);
        focus.setChild(child);
        QAccessible::updateAccessibility(&focus);
    }
    if (valueChanged) {
        // A value change sends NameChanged first, then a value-change event carrying the stop's
        // translated value.
        QAccessibleEvent changed(window, QAccessible::NameChanged);
        changed.setChild(child);
        QAccessible::updateAccessibility(&changed);
        const int stop = stops.AccessibleFocusStop();
        QAccessibleValueChangeEvent value(window,
                                          Translated(stops.DescribeAccessibleStop(stop).value));
        value.setChild(child);
        QAccessible::updateAccessibility(&value);
    }
}

} // namespace hx
