/*
 * Runs the macro manager window on top of MacroManagerController, which makes every decision.
 * Clicks, keys, hook reports, list messages and context-menu choices go to the controller, and
 * each returned MacroManagerEffects goes through Apply. Apply copies the controller's lines into
 * two SkinnedList widgets and a digits-only repeat edit, repaints the skin into the offscreen
 * screen_ image, and then accepts or rejects the dialog. The Hook adapter lets the controller
 * install and remove the KeyHook on this window. Keyboard focus is either one of the three child
 * widgets or a skinned region held in regionFocus_, with the ring drawn over the image.
 */
#include "ui/macro/MacroManagerDialog.h"

#include "ui/controls/DialogKeys.h"
#include "ui/macro/MacroManagerFocus.h"
#include "ui/macro/MacroMenu.h"
#include "ui/macro/MacroTexts.h"
#include "platform/QtConvert.h"
#include "platform/QtTranslate.h"
#include "ui/controls/InPlaceEditor.h"
#include "ui/controls/SkinnedList.h"
#include "ui/controls/FocusRing.h"
#include "ui/controls/QtCanvas.h"
#include "ui/controls/SkinManifest.h"
#include "ui/controls/SkinnedWindow.h"
#include "platform/WindowMessageEvent.h"
#include "common/WindowMessages.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QWindow>

#include <string>

namespace hx {
namespace {

// Escape is Cancel, Ctrl+Enter OK, Ctrl+R the record button, Ctrl+N New, Ctrl+D Delete.
int MacroRegionForKey(int key, Qt::KeyboardModifiers mods) {
    // Escape counts only with no modifier; every other shortcut needs Control alone, so
    // Ctrl+Shift+R maps to no region.
    if (mods == Qt::NoModifier && key == Qt::Key_Escape)
        return kMacroRegionCancel;
    if (mods != Qt::ControlModifier)
        return kMacroRegionNone;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kMacroRegionOk;
    case Qt::Key_R:
        return kMacroRegionRecord;
    case Qt::Key_N:
        return kMacroRegionNew;
    case Qt::Key_D:
        return kMacroRegionDelete;
    default:
        return kMacroRegionNone;
    }
}

// -1 when no line is selected, otherwise the row of the first selected item.
int SelectedRow(const SkinnedList& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.front());
}

// Makes the list show `lines` with `selected` selected, touching only lines that differ so an
// edit the list is finishing still finds its line.
void ShowLines(SkinnedList& list, const std::vector<std::u16string>& lines, int selected) {
    // Blocks itemSelectionChanged, so filling the list from the controller is not sent back to it
    // as a user choice.
    const QSignalBlocker quiet(list);
    // takeItem hands ownership to the caller, so each surplus row taken from the end is deleted
    // here.
    while (list.count() > static_cast<int>(lines.size()))
        delete list.takeItem(list.count() - 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString text = ToQString(lines[i]);
        // Example: the list shows A, B, C and lines are A, X. C goes, B's text becomes X, and A is
        // not touched.
        if (static_cast<int>(i) < list.count()) {
            if (list.item(static_cast<int>(i))->text() != text)
                list.item(static_cast<int>(i))->setText(text);
        } else {
            list.AddItem(text);
        }
    }
    // A `selected` of -1 or past the end clears any selection.
    if (selected >= 0 && selected < list.count()) {
        if (SelectedRow(list) != selected)
            list.setCurrentRow(selected);
    } else if (SelectedRow(list) >= 0) {
        list.clearSelection();
    }
    list.viewport()->update();
}

// editMode sets what a line's in-place edit takes: the constructor gives plain text to the name
// list and delays to the event list.
void PlaceList(SkinnedList& list, const Rect& place, int editMode) {
    list.setFrameShape(QFrame::NoFrame);
    list.setGeometry(ToQRect(place));
    list.SetTextStyle(kMacroListFont, kMacroListFontHeight, kMacroListTextColour,
                      kMacroListSelectedColour, true, kMacroListShadowColour,
                      kMacroListShadowOffset);
    list.SetEditMode(editMode);
    // The event list's right-click menu comes from eventFilter instead.
    list.setContextMenuPolicy(Qt::NoContextMenu);
}

} // namespace

// The hook reports every press and release to this window while the manager wants it.
class MacroManagerDialog::Hook final : public MacroHookControl {
public:
    Hook(KeyHook& hook, QObject* window) : hook_(hook), window_(window) {}
    // Reports reach this window as WM_HOOK_KEY events, which event() handles.
    bool Install() override { return hook_.installhook(window_, kHookPressesAndReleases); }
    void Remove() override { hook_.removehook(); }

private:
    KeyHook& hook_;
    QObject* window_;
};

// hook_ is declared before controller_, so it exists when the controller is given a reference to
// *hook_.
MacroManagerDialog::MacroManagerDialog(AppState& state, UiServices& ui, KeyHook& hook,
                                       const Clock& clock, QWidget* parent)
    : QDialog(parent, kSkinnedDialogFlags), state_(state), ui_(ui),
      hook_(std::make_unique<Hook>(hook, this)),
      controller_(std::make_unique<MacroManagerController>(ui, *hook_, clock)),
      skinFolder_(SkinFolderPath(state.folders.resources, SkinFolder::kMacroManagement)) {
    setWindowTitle(Translated(kTitleText));
    SetUpSkinnedWindow(*this, skins_, skinFolder_, kMacroBackground, true);

    macroList_ = new SkinnedList(this);
    PlaceList(*macroList_, kMacroNameListPlace, kEditPlainText);
    eventList_ = new SkinnedList(this);
    PlaceList(*eventList_, kMacroEventListPlace, kEditDelays);
    // Lets eventFilter see right-button presses on the event list's rows.
    eventList_->viewport()->installEventFilter(this);

    repeatEdit_ = new QLineEdit(this);
    repeatEdit_->setGeometry(ToQRect(kMacroRepeatEditPlace));
    repeatEdit_->setMaxLength(kMacroRepeatEditMaxChars);
    // Digits only, up to kMacroRepeatEditMaxChars; the edit stays disabled until Sync enables it
    // from RepeatEnabled().
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    repeatEdit_->setValidator(new QRegularExpressionValidator(digits, repeatEdit_));
    repeatEdit_->setEnabled(false);

    InstallSkinnedStopsAccessibility();
    // Selection changes and typed text become controller events; ShowLines blocks these signals
    // while it writes.
    connect(macroList_, &QListWidget::itemSelectionChanged, this,
            [this] { Apply(controller_->MacroLineChosen(SelectedRow(*macroList_))); });
    connect(eventList_, &QListWidget::itemSelectionChanged, this,
            [this] { Apply(controller_->EventLineChosen(SelectedRow(*eventList_))); });
    connect(repeatEdit_, &QLineEdit::textEdited, this,
            [this](const QString& text) { Apply(controller_->RepeatEdited(FromQString(text))); });
}

// The hook is also removed when the dialog is destroyed without passing through done().
MacroManagerDialog::~MacroManagerDialog() {
    controller_->Close();
}

void MacroManagerDialog::Open() {
    // Passing false ends any open in-place edit without keeping its text, before the new session
    // replaces the lines.
    macroList_->EndItemEdit(false);
    eventList_->EndItemEdit(false);
    Apply(controller_->Open(state_.macroLibrary));
}

// Lines are synced before painting so the widgets match the picture; the end is handled last.
void MacroManagerDialog::Apply(const MacroManagerEffects& effects) {
    if (effects.lines)
        Sync();
    if (effects.wholeWindow)
        FullPaint();
    RepaintRegions(effects.regions);
    // Assistive technology is told only when something visible changed.
    if (effects.lines || effects.wholeWindow || !effects.regions.empty())
        AnnounceStop(this, *this, false, true);
    // OK closes only if the commit gate admits it; Cancel always rejects.
    if (effects.end == DialogEnd::kOk && Admitted(commitGate_))
        accept();
    else if (effects.end == DialogEnd::kCancel)
        reject();
}

void MacroManagerDialog::done(int result) {
    // Runs for accept and reject alike, so the hook goes whichever way the window closes.
    controller_->Close();
    QDialog::done(result);
}

void MacroManagerDialog::Sync() {
    ShowLines(*macroList_, controller_->MacroLines(), controller_->SelectedMacro());
    ShowLines(*eventList_, controller_->EventLines(), controller_->SelectedEventLine());
    const QString repeat = ToQString(controller_->RepeatText());
    // Leaves the edit untouched when it already shows the text, which keeps the user's typing
    // undisturbed.
    if (repeatEdit_->text() != repeat) {
        const QSignalBlocker quiet(repeatEdit_);
        repeatEdit_->setText(repeat);
    }
    repeatEdit_->setEnabled(controller_->RepeatEnabled());
}

MacroPaintFlags MacroManagerDialog::Flags() const {
    return {controller_->RecordingOn(), controller_->DelayMode(), controller_->RepeatEnabled()};
}

void MacroManagerDialog::FullPaint() {
    // Drawn at 2x on screens scaled by 1.5 or more, so the skin and the text stay sharp.
    const double ratio = devicePixelRatioF() >= kTwiceFromRatio ? 2.0 : 1.0;
    // The image is reallocated only when the size or the ratio changes. Example: a 300x200 window
    // at ratio 2 gets a 600x400 image marked with ratio 2.
    if (screen_.deviceIndependentSize().toSize() != size() || screen_.devicePixelRatio() != ratio) {
        screen_ = QImage(size() * ratio, QImage::Format_RGB32);
        screen_.setDevicePixelRatio(ratio);
    }
    // A null image, such as one of zero size, is never drawn on.
    if (screen_.isNull())
        return;
    screen_.fill(Qt::black);
    {
        // The block ends this canvas before PaintFocusRingOver opens its own canvas on the same
        // image.
        QtCanvas canvas(screen_, skins_, fonts_, skinFolder_);
        PaintMacroManager(canvas, controller_->pointer(), Flags());
    }
    PaintFocusRingOver();
    update();
}

// Drawn last, over whatever a repaint drew; a click takes it away with a whole repaint.
void MacroManagerDialog::PaintFocusRingOver() {
    if (!focusVisible_ || screen_.isNull())
        return;
    QtCanvas canvas(screen_, skins_, fonts_, skinFolder_);
    PaintFocusRing(canvas, MacroFocusRect(FocusStop()));
}

// Draws only the listed regions over the existing image; it does nothing before the first
// FullPaint has made one.
void MacroManagerDialog::RepaintRegions(const std::vector<int>& regions) {
    if (screen_.isNull() || regions.empty())
        return;
    {
        QtCanvas canvas(screen_, skins_, fonts_, skinFolder_);
        for (int region : regions)
            PaintMacroRegion(canvas, region, controller_->pointer(), Flags());
    }
    PaintFocusRingOver();
    update();
}

void MacroManagerDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Every showing starts a fresh session on the program's library.
    Open();
}

void MacroManagerDialog::paintEvent(QPaintEvent*) {
    // A resize since the last full paint needs a whole new picture first.
    if (screen_.deviceIndependentSize().toSize() != size())
        FullPaint();
    QPainter painter(this);
    if (!screen_.isNull())
        painter.drawImage(0, 0, screen_);
}

void MacroManagerDialog::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    // Hover only: the picture changes, nothing assistive technology reads.
    const MacroManagerEffects moved =
        controller_->MouseMove(p.x(), p.y(), e->buttons() & Qt::LeftButton);
    // Hover changes go straight to repaint without Apply, so nothing is announced.
    RepaintRegions(moved.regions);
    if (moved.startMove) {
        // Hands the held left button to the window manager, which then moves the window.
        if (QWindow* w = windowHandle())
            w->startSystemMove();
    }
}

void MacroManagerDialog::mouseReleaseEvent(QMouseEvent* e) {
    // Only a left release acts as a click.
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint p = e->position().toPoint();
    // A click beside an open in-place editor keeps what was typed, as leaving it does.
    macroList_->EndItemEdit(true);
    eventList_->EndItemEdit(true);
    // A whole repaint is needed because RepaintRegions would leave the old ring drawn in the
    // image.
    if (focusVisible_) {
        focusVisible_ = false;
        FullPaint();
    }
    Apply(controller_->LeftButtonUp(p.x(), p.y(), state_));
}

bool MacroManagerDialog::eventFilter(QObject* watched, QEvent* e) {
    // Returning true consumes the right press, so the list never handles it.
    if (watched == eventList_->viewport() && e->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(e);
        if (mouse->button() == Qt::RightButton) {
            ShowEventMenu(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void MacroManagerDialog::ShowEventMenu(const QPoint& globalPos) {
    const auto chosen = ui_.ShowCommandMenu(MacroEventMenu(), globalPos.x(), globalPos.y());
    // Empty when the menu was dismissed without a choice.
    if (!chosen)
        return;
    Apply(controller_->MenuChosen(*chosen));
}

bool MacroManagerDialog::event(QEvent* e) {
    switch (static_cast<int>(e->type())) {
    case WM_HOOK_KEY: {
        const auto* m = static_cast<WindowMessageEvent*>(e);
        // A wParam outside 0..255 is not a key byte and is dropped, but the event is still
        // consumed.
        if (m->wParam() >= 0 && m->wParam() <= 0xFF)
            Apply(controller_->HookReport(static_cast<std::uint8_t>(m->wParam()),
                                          (m->lParam() & kHookReleaseBit) != 0));
        return true;
    }
    case WM_LISTBOX_EDIT_START:
        Apply(controller_->EditStarted());
        return true;
    case WM_LISTBOX_ITEM_EDITED: {
        // Only the event list sends it: a delay line was committed.
        const auto* m = static_cast<WindowMessageEvent*>(e);
        Apply(
            controller_->DelayEdited(static_cast<int>(m->wParam()), static_cast<int>(m->lParam())));
        return true;
    }
    case WM_LISTBOX_ITEM_CHANGED: {
        // Sent by either list once it has replaced an edited line: a changed macro-list line is
        // a rename; the event list already told its delay.
        std::vector<std::u16string> shown;
        // The controller compares these shown lines with its own to find renames.
        for (int i = 0; i < macroList_->count(); ++i)
            shown.push_back(FromQString(macroList_->item(i)->text()));
        Apply(controller_->MacroLinesEdited(shown));
        return true;
    }
    default:
        return QDialog::event(e);
    }
}

void MacroManagerDialog::keyPressEvent(QKeyEvent* e) {
    // While recording every key belongs to the macro (Escape twice stops it, in the recorder).
    if (controller_->HookInstalled()) {
        e->accept();
        return;
    }
    // The skinned buttons from the keyboard; a key an open in-place editor takes never gets here.
    if (const int region = MacroRegionForKey(e->key(), e->modifiers() & ~Qt::KeypadModifier);
        region != kMacroRegionNone) {
        Apply(controller_->RegionClicked(region, state_));
        return;
    }
    // Space and Enter on a skinned region the keyboard is on act as a click on it.
    const bool press =
        e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Only where the ring shows: before Tab there is no region to act on.
    if (press && focusVisible_ && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        FocusStop() < kMacroRegionCount) {
        Apply(controller_->RegionClicked(regionFocus_, state_));
        return;
    }
    // The arrows on a skinned region move as Tab and Shift+Tab do, as in the main window.
    if (const int step = ArrowStep(e);
        step != 0 && focusVisible_ && FocusStop() < kMacroRegionCount) {
        MoveFocusTo(StepMacroFocus(AccessibleStops(), FocusStop(), step));
        return;
    }
    // Enter belongs to the lists' in-place editor, never to the dialog.
    if (IsDialogClosingKey(e)) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// A child widget, or any descendant of it such as an in-place editor, counts as that widget's
// stop; otherwise the stop is the remembered region.
int MacroManagerDialog::FocusStop() const {
    const QWidget* focus = focusWidget();
    for (const auto& [widget, stop] :
         {std::pair<const QWidget*, int>{macroList_, kMacroStopMacroList},
          {eventList_, kMacroStopEventList},
          {repeatEdit_, kMacroStopRepeatEdit}})
        if (focus != nullptr && (focus == widget || widget->isAncestorOf(focus)))
            return stop;
    return regionFocus_;
}

// Widget stops take Qt focus; any other stop is a region, which the window itself holds through
// regionFocus_.
void MacroManagerDialog::MoveFocusTo(int stop) {
    switch (stop) {
    case kMacroStopMacroList:
        macroList_->setFocus(Qt::TabFocusReason);
        break;
    case kMacroStopEventList:
        eventList_->setFocus(Qt::TabFocusReason);
        break;
    case kMacroStopRepeatEdit:
        repeatEdit_->setFocus(Qt::TabFocusReason);
        break;
    default:
        regionFocus_ = stop;
        setFocus(Qt::TabFocusReason);
        break;
    }
    // The ring shows from now on, and is redrawn at once and announced.
    focusVisible_ = true;
    FullPaint();
    AnnounceStop(this, *this, true, false);
}

bool MacroManagerDialog::focusNextPrevChild(bool next) {
    // While recording, Tab is a key of the macro; the hook has it before any widget.
    if (controller_->HookInstalled())
        return true;
    MoveFocusTo(StepMacroFocus(AccessibleStops(), FocusStop(), next ? 1 : -1));
    return true;
}

std::vector<int> MacroManagerDialog::AccessibleStops() const {
    return MacroFocusOrder(controller_->RepeatEnabled());
}

StopDescription MacroManagerDialog::DescribeAccessibleStop(int stop) const {
    return DescribeMacroStop(stop, *controller_);
}

HotRect MacroManagerDialog::AccessibleStopRect(int stop) const {
    return MacroFocusRect(stop);
}

int MacroManagerDialog::AccessibleFocusStop() const {
    return FocusStop();
}

// Only region stops (below kMacroRegionCount) can be activated; widget stops just get the focus.
void MacroManagerDialog::ActOnAccessibleStop(int stop, bool activate) {
    MoveFocusTo(stop);
    if (activate && stop < kMacroRegionCount) {
        Apply(controller_->RegionClicked(stop, state_));
    }
}

// The two lists are the only stops with a widget here; every other stop returns nullptr.
QWidget* MacroManagerDialog::AccessibleStopWidget(int stop) const {
    switch (stop) {
    case kMacroStopMacroList:
        return macroList_;
    case kMacroStopEventList:
        return eventList_;
    default:
        return nullptr;
    }
}

bool RunMacroManager(AppState& state, UiServices& ui, KeyHook& hook, QWidget* parent,
                     CommitGate gate) {
    // The clock lives on this stack frame through exec(), which covers the whole time the dialog
    // and controller refer to it.
    const SteadyClock clock;
    MacroManagerDialog dialog(state, ui, hook, clock, parent);
    dialog.SetCommitGate(std::move(gate));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace hx
