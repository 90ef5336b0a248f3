/*
 * Gives assistive technology the main window, which draws its controls itself and has no child
 * widgets for them: a factory hands Qt a window interface whose children are the controller's
 * focus stops, in focus order, each a RegionAccessible that reads its name, value and state from
 * DescribeStop. The pending pill has one child more per pending line. Children are made on demand,
 * registered with Qt and found again by their registered id, so a screen reader keeps getting the
 * same object for a stop. Actions and value changes go back through MainWindow::ActOnStop and
 * SetSliderFromAccessibility, as if typed.
 */
#include "ui/main/MainWindowAccessible.h"

#include "platform/QtTranslate.h"
#include "ui/controls/QtAccessibleRole.h"
#include "ui/main/BusyNotice.h"
#include "ui/frame/FocusOrder.h"
#include "ui/frame/MainLayout.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MainAccessibleText.h"

#include <QPointer>

#include <algorithm>
#include <mutex>

namespace hx {
namespace {

// One line of the pending list under the pending pill: what Save will send.
class PendingLineAccessible final : public QAccessibleInterface {
public:
    // `line` is the line's index into the controller's PendingLines; `pill` is the
    // RegionAccessible of the pending pill, reported as the parent.
    PendingLineAccessible(MainWindow* window, QAccessibleInterface* pill, int line)
        : window_(window), pill_(pill), line_(line) {}

    // Valid while the window exists and the list still has this line: after Save empties the list,
    // a line interface kept by a screen reader turns invalid instead of reading past the end.
    bool isValid() const override {
        return !window_.isNull() &&
               line_ < static_cast<int>(window_->controller().PendingLines().size());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return pill_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // Only the name carries the line, read anew from the controller on each call, so it follows
    // edits made since the interface was made.
    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return QString::fromStdString(
            window_->controller().PendingLines()[static_cast<std::size_t>(line_)]);
    }
    void setText(QAccessible::Text, const QString&) override {}
    // An empty rectangle: the lines are not drawn where they could be located.
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invalid = !isValid();
        s.readOnly = true;
        return s;
    }

private:
    QPointer<MainWindow> window_;
    QAccessibleInterface* pill_;
    int line_;
};

// One focus stop of the main window.
class RegionAccessible final : public QAccessibleInterface,
                               public QAccessibleValueInterface,
                               public QAccessibleActionInterface {
public:
    // A stop is held by value, not by index, so the interface stays tied to the same stop when
    // stops before it appear or vanish.
    RegionAccessible(MainWindow* window, FocusStop stop) : window_(window), stop_(stop) {}

    // Valid only while the stop is among the controller's current focus stops; a stop that left
    // the focus order reports invalid and describes nothing.
    bool isValid() const override { return !window_.isNull() && Index() >= 0; }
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
    // The pending pill holds the pending list's lines, so they can be read without opening it.
    QAccessibleInterface* child(int index) const override {
        // Only the pending pill has children.
        if (!IsPendingPill() || index < 0 || index >= childCount())
            return nullptr;
        // A cached id whose interface Qt has since removed gives null here, and a new interface is
        // made and registered in its place.
        if (const auto at = lines_.find(index); at != lines_.end())
            if (QAccessibleInterface* known = QAccessible::accessibleInterface(at->second))
                return known;
        auto* made =
            new PendingLineAccessible(window_.data(), const_cast<RegionAccessible*>(this), index);
        // Once registered, the interface is held by Qt's cache, which deletes it; lines_ keeps
        // only the id.
        lines_[index] = QAccessible::registerAccessibleInterface(made);
        return made;
    }
    int childCount() const override {
        return isValid() && IsPendingPill()
                   ? static_cast<int>(window_->controller().PendingLines().size())
                   : 0;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // A cached line past the current count is no longer a child, so it answers -1.
        for (const auto& [line, id] : lines_)
            if (QAccessible::accessibleInterface(id) == child)
                return line < childCount() ? line : -1;
        return -1;
    }

    // Value and Description both carry the effect, for example "4 ms" for a response stop, so
    // readers that speak either one hear it.
    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        const RegionDescription d = Describe();
        switch (t) {
        case QAccessible::Name:
            return Translated(d.name);
        case QAccessible::Value:
        case QAccessible::Description:
            return Translated(d.value);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    // FocusRect is inclusive on both sides: left 10 and right 39 give a width of 30. Its corners
    // are window coordinates, mapped to the screen as Qt expects.
    QRect rect() const override {
        if (!isValid())
            return {};
        const HotRect r = FocusRect(stop_, window_->controller().windowState());
        const QPoint topLeft = window_->mapToGlobal(QPoint(r.left, r.top));
        return {topLeft, QSize(r.right - r.left + 1, r.bottom - r.top + 1)};
    }
    QAccessible::Role role() const override {
        return isValid() ? QtRoleOf(Describe().role) : QAccessible::NoRole;
    }
    // Focused only when the window holds Qt's keyboard focus and the controller's focus is this
    // stop; the window keeps the focus itself, so the stop's focus is the controller's.
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const RegionDescription d = Describe();
        s.focusable = true;
        s.focused = window_->hasFocus() && window_->controller().windowState().focus == stop_;
        s.checkable = d.checkable;
        s.checked = d.checked;
        if (d.role == AccessibleRole::kSectionHeader) {
            s.expandable = true;
            s.expanded = d.expanded;
            s.collapsed = !d.expanded;
        }
        if (d.role == AccessibleRole::kComboBox)
            s.hasPopup = true;
        // The pill is expandable like a section header, open while the controller's pending list
        // is open.
        if (IsPendingPill()) {
            s.expandable = true;
            s.expanded = window_->controller().pendingListOpen();
            s.collapsed = !s.expanded;
        }
        return s;
    }

    // Every stop acts; only a trackbar stop exposes a value.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        if (type == QAccessible::ValueInterface && IsSlider())
            return static_cast<QAccessibleValueInterface*>(this);
        return nullptr;
    }

    // QAccessibleValueInterface: the trackbars.
    QVariant currentValue() const override { return isValid() ? Describe().current : 0; }
    // The value goes through the controller like any edit, so undo and the busy gate apply to it.
    void setCurrentValue(const QVariant& value) override {
        if (isValid() && IsSlider())
            window_->SetSliderFromAccessibility(MainWindowController::SliderOfStop(stop_),
                                                value.toInt());
    }
    // The minimum is always 0 and the step 1, matching the trackbars' range of 0 to SliderMaximum
    // with single steps.
    QVariant maximumValue() const override { return isValid() ? Describe().maximum : 0; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

    // QAccessibleActionInterface.
    QStringList actionNames() const override {
        // A trackbar has no press; a list adds showMenu, which does what press does.
        if (IsSlider())
            return {increaseAction(), decreaseAction(), setFocusAction()};
        if (isValid() && Describe().role == AccessibleRole::kComboBox)
            return {pressAction(), showMenuAction(), setFocusAction()};
        return {pressAction(), setFocusAction()};
    }
    void doAction(const QString& name) override {
        if (!isValid())
            return;
        // Each action is the key that would do it on the focused stop: increase is Right, decrease
        // Left, press, showMenu and toggle are Activate; the stop first takes the focus, so the
        // key acts on it.
        if (name == setFocusAction())
            window_->ActOnStop(stop_, std::nullopt);
        else if (name == increaseAction())
            window_->ActOnStop(stop_, NavKey::kRight);
        else if (name == decreaseAction())
            window_->ActOnStop(stop_, NavKey::kLeft);
        else if (name == pressAction() || name == showMenuAction() || name == toggleAction())
            window_->ActOnStop(stop_, NavKey::kActivate);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        // Space is one of the unmodified keys NavKeyOf turns into Activate.
        if (name == pressAction())
            return {QStringLiteral("Space")};
        return {};
    }

private:
    // Built anew on each call from the current window and app state; TranslatedUtf8 translates the
    // function names a key's value is built around.
    RegionDescription Describe() const {
        const MainWindowController& c = window_->controller();
        return DescribeStop(stop_, c.windowState(), window_->appState(), c.PendingCount(),
                            TranslatedUtf8);
    }
    int Index() const {
        const std::vector<FocusStop> stops = window_->controller().FocusStops();
        const auto at = std::find(stops.begin(), stops.end(), stop_);
        return at == stops.end() ? -1 : static_cast<int>(at - stops.begin());
    }
    bool IsSlider() const { return MainWindowController::SliderOfStop(stop_) != 0; }
    // The pill is the region stop with the pending pill's hit code.
    bool IsPendingPill() const { return stop_ == FocusStop{FocusKind::kRegion, kHitPendingPill}; }

    QPointer<MainWindow> window_;
    FocusStop stop_;
    mutable std::map<int, QAccessible::Id> lines_;
};

// Any other class, or an object that is not a MainWindow, yields null, leaving it to Qt's other
// factories.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("hx::MainWindow"))
        if (auto* window = qobject_cast<MainWindow*>(object))
            return new MainWindowAccessible(window);
    return nullptr;
}

} // namespace

MainWindowAccessible::MainWindowAccessible(MainWindow* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

// The widget is the MainWindow given to the constructor.
MainWindow* MainWindowAccessible::dialog() const {
    return static_cast<MainWindow*>(widget());
}

// Keyed by the stop's kind and code, so the same stop gives back its registered interface as long
// as Qt still holds it.
QAccessibleInterface* MainWindowAccessible::ChildFor(FocusStop stop) const {
    const auto key = std::make_pair(static_cast<int>(stop.kind), stop.code);
    if (const auto at = children_.find(key); at != children_.end())
        if (QAccessibleInterface* known = QAccessible::accessibleInterface(at->second))
            return known;
    auto* made = new RegionAccessible(dialog(), stop);
    children_[key] = QAccessible::registerAccessibleInterface(made);
    return made;
}

int MainWindowAccessible::childCount() const {
    return static_cast<int>(dialog()->controller().FocusStops().size());
}

// Child indices are positions in FocusStops, the same indices MainWindow::Announce sets on its
// focus and value events.
QAccessibleInterface* MainWindowAccessible::child(int index) const {
    const std::vector<FocusStop> stops = dialog()->controller().FocusStops();
    if (index < 0 || index >= static_cast<int>(stops.size()))
        return nullptr;
    return ChildFor(stops[static_cast<std::size_t>(index)]);
}

// Only stops that have already been given out have a cached id; an interface from a stop no longer
// in the focus order gives -1.
int MainWindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const std::vector<FocusStop> stops = dialog()->controller().FocusStops();
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const auto key = std::make_pair(static_cast<int>(stops[i].kind), stops[i].code);
        const auto at = children_.find(key);
        if (at != children_.end() && QAccessible::accessibleInterface(at->second) == child)
            return static_cast<int>(i);
    }
    return -1;
}

// The point comes in screen coordinates; where rectangles overlap, the earlier stop in focus order
// wins.
QAccessibleInterface* MainWindowAccessible::childAt(int x, int y) const {
    const QPoint p = dialog()->mapFromGlobal(QPoint(x, y));
    const MainWindowState& s = dialog()->controller().windowState();
    for (const FocusStop& stop : dialog()->controller().FocusStops())
        if (FocusRect(stop, s).Contains(p.x(), p.y()))
            return ChildFor(stop);
    return nullptr;
}

// Null while another window or a dialog holds the keyboard focus, or while the controller's focus
// is on no current stop.
QAccessibleInterface* MainWindowAccessible::focusChild() const {
    const MainWindowState& s = dialog()->controller().windowState();
    if (!dialog()->hasFocus())
        return nullptr;
    const std::vector<FocusStop> stops = dialog()->controller().FocusStops();
    if (std::find(stops.begin(), stops.end(), s.focus) == stops.end())
        return nullptr;
    return ChildFor(s.focus);
}

// While the keyboard is busy, the description is the busy strip's lines joined by spaces, which
// AlertBusy announces; otherwise the widget's own description.
QString MainWindowAccessible::text(QAccessible::Text t) const {
    const std::string& busy = dialog()->controller().busy();
    if (t != QAccessible::Description || busy.empty())
        return QAccessibleWidget::text(t);
    QStringList lines;
    for (const std::string& line : BusyLines(busy, dialog()->controller().holdsSettings()))
        lines << Translated(line);
    return lines.join(QLatin1Char(' '));
}

// Safe to call from each window's constructor: the factory is installed once per process.
void InstallMainWindowAccessibility() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(&Factory); });
}

} // namespace hx
