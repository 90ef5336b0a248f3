/*
 * The key-assignment dialog window wraps a KeyMapController. Mouse moves and releases, focus
 * changes on the edits, key strokes the hook sends as WM_HOOK_KEY events, list and tree selection
 * changes and assistive-technology actions all go to the controller, and the KeyMapEffects it
 * returns go through Apply. Apply first runs Sync, which copies the controller's texts, page,
 * macro selection, expansion and tree selection into the Qt controls under syncing_ so that the
 * signals those changes raise are not fed back. It then moves the focus, repaints the cached
 * screen_ image, starts a window drag and ends the dialog. Open must run before exec; the hook is
 * removed in done and in the destructor.
 */
#include "ui/keymap/KeyAssignmentDialog.h"

#include "ui/controls/DialogKeys.h"
#include "model/FunctionCatalogue.h"
#include "model/KeyLayout.h"
#include "ui/keymap/KeyMapAccessibleText.h"
#include "ui/keymap/KeyMapFocus.h"
#include "ui/keymap/KeyMapLayout.h"
#include "ui/keymap/KeyMapPaint.h"
#include "platform/QtConvert.h"
#include "platform/QtTranslate.h"
#include "ui/controls/QtCanvas.h"
#include "ui/controls/SkinManifest.h"
#include "ui/controls/SkinnedWindow.h"
#include "ui/controls/SkinnedTree.h"
#include "platform/WindowMessageEvent.h"
#include "common/WindowMessages.h"

#include <QColor>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace hx {
namespace {

// White text over the grey brush, as the edits and the macro list show it.
void GiveControlColours(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, ToQColor(kControlBrush));
    palette.setColor(QPalette::Window, ToQColor(kControlBrush));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The edit is a child of `parent`, borderless, with its text centred and placed at `place` in the
// skin's coordinates.
QLineEdit* MakeEdit(QWidget* parent, const Rect& place) {
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignCenter);
    // The edits show captured keys; typing into them would show keys that were not captured.
    edit->setReadOnly(true);
    // Only a click chooses between single key and combination, never focus passed along.
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    GiveControlColours(edit);
    edit->setGeometry(ToQRect(place));
    return edit;
}

} // namespace

// The skinned window is set up first, then the child controls, and the skinned-stop accessibility
// last, after the list and tree that AccessibleStopWidget hands out exist.
KeyAssignmentDialog::KeyAssignmentDialog(AppState& state, UiServices& ui, KeyHook& hook,
                                         AssignmentResult& result, QWidget* parent)
    : QDialog(parent, kSkinnedDialogFlags),
      skinFolder_(SkinFolderPath(state.folders.resources, SkinFolder::kCustom)), hook_(hook),
      controller_(state, ui, result) {
    SetUpSkinnedWindow(*this, skins_, skinFolder_, kKeyMapBackground, true);
    BuildControls();
    InstallSkinnedStopsAccessibility();
}

// The hook was installed with this window as its target, so it is removed here as well as in done.
KeyAssignmentDialog::~KeyAssignmentDialog() {
    RemoveHook();
}

void KeyAssignmentDialog::BuildControls() {
    singleKeyEdit_ = MakeEdit(this, kSingleKeyEditPlace);
    comboEdit_ = MakeEdit(this, kComboEditPlace);

    macroList_ = new QListWidget(this);
    macroList_->setFrameShape(QFrame::NoFrame);
    macroList_->setSelectionMode(QAbstractItemView::SingleSelection);
    GiveControlColours(macroList_);
    GiveControlColours(macroList_->viewport());
    macroList_->setGeometry(ToQRect(kMacroListPlace));
    macroList_->hide();

    tree_ = new SkinnedTree(this);
    tree_->setFrameShape(QFrame::NoFrame);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setGeometry(ToQRect(kFunctionTreePlace));
    tree_->SetBackgroundStyle(kTreeSolid);
    // The most recent top-level category; a child entry goes under it, or at the top level when no
    // category precedes it.
    QTreeWidgetItem* category = nullptr;
    for (const FunctionTreeItem& entry : kFunctionTree) {
        const QStringList text{Translated(entry.text)};
        QTreeWidgetItem* item = entry.child && category ? new QTreeWidgetItem(category, text)
                                                        : new QTreeWidgetItem(tree_, text);
        // Any top-level entry ends the current category, and it becomes the parent of the children
        // that follow only if it is a category itself.
        if (!entry.child)
            category = entry.category ? item : nullptr;
        // Index i here matches kFunctionTree[i], which is the index the controller uses for tree
        // selection and expansion.
        treeItems_.push_back(item);
    }
    tree_->hide();

    // The filter lets eventFilter swallow key presses while the hook is installed and see each
    // edit gaining focus.
    for (QWidget* control :
         {static_cast<QWidget*>(singleKeyEdit_), static_cast<QWidget*>(comboEdit_),
          static_cast<QWidget*>(macroList_), static_cast<QWidget*>(tree_)})
        control->installEventFilter(this);

    // The syncing_ guard keeps Sync's own selection changes from reaching the controller; an empty
    // selection is sent as -1.
    connect(macroList_, &QListWidget::itemSelectionChanged, this, [this] {
        if (syncing_)
            return;
        const QList<QListWidgetItem*> selected = macroList_->selectedItems();
        Apply(controller_.SetMacroSelection(
            selected.isEmpty() ? -1 : macroList_->row(selected.front())));
    });
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (syncing_)
            return;
        const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
        std::optional<std::size_t> index;
        if (!selected.isEmpty()) {
            // A selected item not found in treeItems_ leaves index empty, which clears the
            // controller's tree selection.
            for (std::size_t i = 0; i < treeItems_.size(); ++i) {
                if (treeItems_[i] == selected.front())
                    index = i;
            }
        }
        Apply(controller_.SetTreeSelection(index));
    });
    // Maps the item to its kFunctionTree index; Sync's own setExpanded calls are ignored through
    // syncing_.
    const auto expansion = [this](QTreeWidgetItem* item, bool expanded) {
        if (syncing_)
            return;
        for (std::size_t i = 0; i < treeItems_.size(); ++i)
            if (treeItems_[i] == item)
                controller_.SetCategoryExpanded(i, expanded);
    };
    connect(tree_, &QTreeWidget::itemExpanded, this,
            [expansion](QTreeWidgetItem* item) { expansion(item, true); });
    connect(tree_, &QTreeWidget::itemCollapsed, this,
            [expansion](QTreeWidgetItem* item) { expansion(item, false); });
}

void KeyAssignmentDialog::Open(std::size_t key) {
    const KeyMapEffects effects = controller_.Open(key);
    // Under syncing_, clearing and refilling the list does not overwrite the macro selection the
    // controller has just restored from the key's record.
    syncing_ = true;
    singleKeyEdit_->clear();
    comboEdit_->clear();
    macroList_->clear();
    for (const std::u16string& name : controller_.macroNames())
        macroList_->addItem(ToQString(name));
    syncing_ = false;
    setWindowTitle(QString::fromStdString(KeyMapCaption(controller_)));
    // The controller records whether installing succeeded; keys are captured only while it did.
    controller_.SetHookInstalled(hook_.installhook(this, kHookStrokes));
    // Apply runs last so that Sync shows the opened state and the effects' focus lands on the edit
    // of the stored kind.
    Apply(effects);
}

void KeyAssignmentDialog::Sync() {
    syncing_ = true;
    // Text is set only when it differs. end(false) then moves the cursor to the end without
    // selecting, so the newest key of a long combination stays in view.
    const auto showText = [](QLineEdit* edit, const std::u16string& text) {
        const QString shown = ToQString(text);
        if (edit->text() != shown) {
            edit->setText(shown);
            edit->end(false);
        }
    };
    showText(singleKeyEdit_, controller_.singleKeyText());
    showText(comboEdit_, controller_.comboText());

    const KeyMapPage page = controller_.page();
    singleKeyEdit_->setVisible(page == KeyMapPage::kKeys);
    comboEdit_->setVisible(page == KeyMapPage::kKeys);
    macroList_->setVisible(page == KeyMapPage::kMacro);
    tree_->setVisible(page == KeyMapPage::kFunction);

    // setCurrentRow is called only when the row is not already selected, so an existing selection
    // is left as it is.
    const int line = controller_.macroSelection();
    if (line < 0)
        macroList_->clearSelection();
    else if (!macroList_->item(line)->isSelected())
        macroList_->setCurrentRow(line);

    // Only category entries have children, so only their expansion is copied.
    for (std::size_t i = 0; i < treeItems_.size(); ++i)
        if (kFunctionTree[i].category)
            treeItems_[i]->setExpanded(controller_.categoryExpanded(i));
    if (const auto item = controller_.treeSelection()) {
        if (!treeItems_[*item]->isSelected())
            tree_->setCurrentItem(treeItems_[*item]);
    } else {
        tree_->clearSelection();
    }
    syncing_ = false;
}

void KeyAssignmentDialog::Apply(const KeyMapEffects& effects, bool leftButtonHeld) {
    Sync();
    switch (effects.focus) {
    case KeyMapFocus::kSingleKeyEdit:
        singleKeyEdit_->setFocus(Qt::OtherFocusReason);
        break;
    case KeyMapFocus::kComboEdit:
        comboEdit_->setFocus(Qt::OtherFocusReason);
        break;
    case KeyMapFocus::kMacroList:
        macroList_->setFocus(Qt::OtherFocusReason);
        break;
    case KeyMapFocus::kNone:
        break;
    }
    // The list and the tree show their selection only while they have Qt's focus.
    if (controller_.commandMode() && controller_.focusStop() == kStopFunctionTree)
        tree_->setFocus(Qt::OtherFocusReason);
    else if (controller_.commandMode() && controller_.focusStop() == kStopMacroList)
        macroList_->setFocus(Qt::OtherFocusReason);
    KeyMapRepaint repaint = effects.repaint;
    // A part drawn over the shown picture could cover the focus ring: the keyboard's picture
    // is composed whole.
    if (controller_.commandMode() && repaint != KeyMapRepaint::kNone)
        repaint = KeyMapRepaint::kWhole;
    // kWhole rebuilds screen_ from the background; the other cases draw one part over the picture
    // already shown.
    switch (repaint) {
    case KeyMapRepaint::kWhole:
        screen_ = Compose();
        update();
        break;
    case KeyMapRepaint::kPageContent:
        Draw(PaintKeyMapPage);
        break;
    case KeyMapRepaint::kTickBox:
        Draw(PaintTickBox);
        break;
    case KeyMapRepaint::kBrowseButtons:
        Draw(PaintBrowseButtons);
        break;
    case KeyMapRepaint::kNone:
        break;
    }
    // windowHandle can be null; a drag starts only while the left button is held during the move.
    if (effects.startMove && leftButtonHeld && windowHandle())
        windowHandle()->startSystemMove();
    AnnounceStop(this, *this, effects.focusMoved, effects.valueChanged);
    // A refusing gate leaves the dialog open; Cancel needs no gate.
    if (effects.end == DialogEnd::kOk && Admitted(commitGate_))
        accept();
    else if (effects.end == DialogEnd::kCancel)
        reject();
}

// Returns a null image when the background cannot be loaded, and callers test for that. The canvas
// is destroyed in its own scope before the image is returned.
QImage KeyAssignmentDialog::Compose() {
    QImage buffer = LoadBackBuffer(skins_, skinFolder_, kKeyMapBackground, devicePixelRatioF());
    if (buffer.isNull())
        return buffer;
    {
        QtCanvas canvas(buffer, skins_, fonts_, skinFolder_);
        PaintKeyMap(canvas, controller_);
    }
    return buffer;
}

// If no picture has been composed yet, the whole picture is composed first and the part is drawn
// over it.
void KeyAssignmentDialog::Draw(void (*paint)(Canvas&, const KeyMapController&)) {
    // Drawn over what is shown, as the old dialog drew straight onto its window.
    if (screen_.isNull())
        screen_ = Compose();
    if (!screen_.isNull()) {
        QtCanvas canvas(screen_, skins_, fonts_, skinFolder_);
        paint(canvas, controller_);
    }
    update();
}

// Without a picture the window is filled black instead of being left undrawn.
void KeyAssignmentDialog::paintEvent(QPaintEvent*) {
    if (screen_.isNull())
        screen_ = Compose();
    QPainter painter(this);
    if (screen_.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(0, 0, screen_);
}

// The held left button goes along so that Apply can start a window drag.
void KeyAssignmentDialog::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    Apply(controller_.MouseMove(p.x(), p.y()), e->buttons().testFlag(Qt::LeftButton));
}

// Releases of other buttons are ignored, so only left clicks reach the controller's buttons.
void KeyAssignmentDialog::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint p = e->position().toPoint();
    Apply(controller_.LeftButtonUp(p.x(), p.y()));
}

bool KeyAssignmentDialog::event(QEvent* e) {
    if (static_cast<int>(e->type()) == WM_HOOK_KEY) {
        // Every report is one key stroke; only the virtual-key code is read.
        const auto* m = static_cast<WindowMessageEvent*>(e);
        // The hook reports Shift as a key of its own; Shift+Tab needs it held with Tab. The
        // single-key edit says when a key came with a modifier it cannot keep.
        const Qt::KeyboardModifiers held = QGuiApplication::keyboardModifiers();
        const bool modifier = (held & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier |
                                       Qt::MetaModifier)) != Qt::NoModifier;
        // The low byte of wParam is the virtual-key code. Shift is passed on its own for
        // Shift+Tab, and `modifier` tells whether any modifier was held.
        Apply(controller_.HookKey(static_cast<std::uint8_t>(m->wParam() & 0xFF),
                                  held.testFlag(Qt::ShiftModifier), modifier));
        // Returning true consumes the message, so QDialog::event never sees it.
        return true;
    }
    return QDialog::event(e);
}

bool KeyAssignmentDialog::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress:
        // With the hook installed keys are captured, never typed; without it Enter and Escape
        // still must not reach the dialog's default buttons.
        if (controller_.hookInstalled())
            return true;
        break;
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // Coming back to the window, or from a popup, is no choice between the two edits.
        if (syncing_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        // A click on an edit switches the controller between a single key and a combination and
        // clears the captured keys. The focus Apply gives after Open arrives here too, with
        // OtherFocusReason, and the controller's once-only flag keeps the stored keys then.
        if (watched == singleKeyEdit_ || watched == comboEdit_) {
            Apply(controller_.EditFocused(watched == singleKeyEdit_ ? KeyMapEdit::kSingleKey
                                                                    : KeyMapEdit::kCombo));
        }
        break;
    }
    default:
        break;
    }
    // Other events, and the key presses not swallowed above, take the dialog's usual handling.
    return QDialog::eventFilter(watched, e);
}

// The dialog's own key presses follow the same rule as its controls: swallowed while the hook is
// installed. Keys IsDialogClosingKey reports are accepted so that QDialog::keyPressEvent does not
// act on them.
void KeyAssignmentDialog::keyPressEvent(QKeyEvent* e) {
    if (controller_.hookInstalled()) {
        e->accept();
        return;
    }
    if (IsDialogClosingKey(e)) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The controller's flag makes this a no-op once the hook is gone, so done and the destructor can
// both call it.
void KeyAssignmentDialog::RemoveHook() {
    if (controller_.hookInstalled()) {
        hook_.removehook();
        controller_.SetHookInstalled(false);
    }
}

// The hook is removed before the dialog closes, whether by accept or by reject.
void KeyAssignmentDialog::done(int r) {
    RemoveHook();
    QDialog::done(r);
}

std::vector<int> KeyAssignmentDialog::AccessibleStops() const {
    const std::vector<std::uint8_t> stops = controller_.FocusStops();
    return {stops.begin(), stops.end()};
}

StopDescription KeyAssignmentDialog::DescribeAccessibleStop(int stop) const {
    return DescribeKeyMapStop(static_cast<std::uint8_t>(stop), controller_);
}

HotRect KeyAssignmentDialog::AccessibleStopRect(int stop) const {
    return KeyMapFocusRect(static_cast<std::uint8_t>(stop));
}

// -1 while not in command mode: no stop holds the keyboard focus then.
int KeyAssignmentDialog::AccessibleFocusStop() const {
    return controller_.commandMode() ? controller_.focusStop() : -1;
}

void KeyAssignmentDialog::ActOnAccessibleStop(int stop, bool activate) {
    Apply(controller_.ActOnStop(static_cast<std::uint8_t>(stop), activate));
}

// Only the macro list and the function tree are real widgets; every other stop is drawn, and gets
// nullptr.
QWidget* KeyAssignmentDialog::AccessibleStopWidget(int stop) const {
    if (stop == kStopMacroList)
        return macroList_;
    if (stop == kStopFunctionTree)
        return tree_;
    return nullptr;
}

bool RunKeyAssignment(AppState& state, std::size_t key, AssignmentResult& result, UiServices& ui,
                      KeyHook& hook, QWidget* parent, CommitGate gate) {
    // An out-of-range key returns false before any window is built.
    if (key >= kKeyCount)
        return false;
    KeyAssignmentDialog dialog(state, ui, hook, result, parent);
    // The gate is set before Open and exec, so it is in place for any OK.
    dialog.SetCommitGate(std::move(gate));
    dialog.Open(key);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace hx
