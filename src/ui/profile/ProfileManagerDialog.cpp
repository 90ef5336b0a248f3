/*
 * Hosts the profile manager's window around a ProfileManagerController. Showing the dialog, mouse
 * releases, context-menu requests and committed renames are passed to the controller along with
 * the list's selected row. Every ProfileManagerEffects it returns goes through Apply, which may
 * refill the list and may accept the dialog. Painting composes the skin background, the dialog's
 * drawing and, once the keyboard has moved, a focus ring into one image. Keyboard focus is either
 * the list widget or a click region kept in regionFocus_. Space or Enter on a region becomes a
 * left release at that region's centre, so a press and a click reach the controller the same way.
 */
#include "ui/profile/ProfileManagerDialog.h"

#include "ui/controls/DialogKeys.h"
#include "platform/QtConvert.h"
#include "platform/QtTranslate.h"
#include "ui/profile/ProfileDialogFocus.h"
#include "ui/profile/ProfileDialogLayout.h"
#include "ui/controls/FocusRing.h"
#include "ui/controls/InPlaceEditor.h"
#include "ui/controls/SkinnedList.h"
#include "ui/controls/QtCanvas.h"
#include "ui/controls/SkinManifest.h"
#include "ui/controls/SkinnedWindow.h"
#include "platform/WindowMessageEvent.h"
#include "common/WindowMessages.h"

#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QPainter>

namespace hx {

ProfileManagerDialog::ProfileManagerDialog(AppState& state, UiServices& ui, QWidget* parent)
    : QDialog(parent, kSkinnedDialogFlags),
      skinFolder_(SkinFolderPath(state.folders.resources, SkinFolder::kConfig)),
      controller_(state, ui) {
    setWindowTitle(Translated(kProfileTitle));
    // The list paints its own hover; the dialog has no hover images.
    SetUpSkinnedWindow(*this, skins_, skinFolder_, kProfileBackground, false);

    // The list is a child at a fixed rectangle with Qt's own context menu switched off. Both the
    // list and its viewport are filtered by this dialog, so right-button releases and keyboard
    // menu requests reach the controller instead of the list.
    list_ = new SkinnedList(this);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setGeometry(ToQRect(kProfileListPlace));
    list_->SetTextStyle(kProfileListFont, kProfileListFontHeight, kProfileListTextColour,
                        kProfileListSelectedColour, true, kProfileListShadowColour,
                        kProfileListShadowOffset);
    list_->SetEditMode(kEditParentBacked);
    list_->setContextMenuPolicy(Qt::NoContextMenu);
    list_->viewport()->installEventFilter(this);
    list_->installEventFilter(this);
    InstallSkinnedStopsAccessibility();
}

ProfileManagerDialog::~ProfileManagerDialog() = default;

void ProfileManagerDialog::PlaceBeside(const QRect& mainWindowRect) {
    move(mainWindowRect.topLeft() + QPoint(kProfileDialogOffset, kProfileDialogOffset));
}

// Relisting runs before closing, so an effect that does both still refills the list first. kOk is
// the only end acted on here.
void ProfileManagerDialog::Apply(const ProfileManagerEffects& effects) {
    if (effects.relist)
        FillList(effects.select);
    if (effects.end == DialogEnd::kOk)
        accept();
}

// Any in-place edit is ended before the items are cleared. Rows are rebuilt in the controller's
// order, so row i is profiles()[i], which is what the controller expects when it is given a row. A
// select outside 0..count-1, such as -1, leaves no row current.
void ProfileManagerDialog::FillList(int select) {
    list_->EndItemEdit(false);
    list_->clear();
    for (const ProfileEntry& entry : controller_.profiles())
        list_->AddItem(QString::fromStdString(entry.name));
    if (select >= 0 && select < list_->count())
        list_->setCurrentRow(select);
    list_->viewport()->update();
}

// Only the first selected item counts; with nothing selected the controller is given -1.
int ProfileManagerDialog::SelectedRow() const {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.front());
}

QImage ProfileManagerDialog::Compose() {
    // A null buffer means the background could not be loaded; paintEvent then draws nothing.
    QImage buffer = LoadBackBuffer(skins_, skinFolder_, kProfileBackground, devicePixelRatioF());
    if (buffer.isNull())
        return buffer;
    {
        // The canvas lives in its own block so it is gone before buffer is returned.
        QtCanvas canvas(buffer, skins_, fonts_, skinFolder_);
        PaintProfileDialog(canvas);
        if (focusVisible_)
            PaintFocusRing(canvas, ProfileFocusRect(FocusStop()));
    }
    return buffer;
}

void ProfileManagerDialog::paintEvent(QPaintEvent*) {
    const QImage buffer = Compose();
    QPainter painter(this);
    if (!buffer.isNull())
        painter.drawImage(0, 0, buffer);
}

void ProfileManagerDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The base show runs first; then the controller rescans the folder and the list is filled from
    // its effects.
    Apply(controller_.Open());
}

void ProfileManagerDialog::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint p = e->position().toPoint();
    // A click hides the ring; the controller hit-tests the point against the dialog's buttons.
    focusVisible_ = false;
    update();
    Apply(controller_.LeftButtonUp(p.x(), p.y(), SelectedRow()));
}

bool ProfileManagerDialog::eventFilter(QObject* watched, QEvent* e) {
    // The Menu key or Shift+F10 on the list: the context menu at the current line.
    if ((watched == list_ || watched == list_->viewport()) && e->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Keyboard) {
        const QListWidgetItem* item = list_->currentItem();
        // With no current item the menu opens near the list's top-left. The point is mapped to
        // screen coordinates because ListRightButtonUp takes a screen point.
        const QPoint local = item ? list_->visualItemRect(item).center() : QPoint(10, 10);
        const QPoint at = list_->viewport()->mapToGlobal(local);
        Apply(controller_.ListRightButtonUp(at.x(), at.y(), SelectedRow()));
        // Returning true keeps the list from handling the event itself.
        return true;
    }
    // Only right releases on the viewport are taken, again in screen coordinates. Left releases go
    // on to the list.
    if (watched == list_->viewport() && e->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(e);
        if (mouse->button() == Qt::RightButton) {
            const QPoint at = mouse->globalPosition().toPoint();
            Apply(controller_.ListRightButtonUp(at.x(), at.y(), SelectedRow()));
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

bool ProfileManagerDialog::event(QEvent* e) {
    switch (static_cast<int>(e->type())) {
    case WM_LISTBOX_ITEM_EDITED: {
        // wParam: the profile's place when editing began; lParam: the line now holding the text.
        const auto* m = static_cast<WindowMessageEvent*>(e);
        const int line = static_cast<int>(m->lParam());
        const QListWidgetItem* item =
            line >= 0 && line < list_->count() ? list_->item(line) : nullptr;
        if (item)
            Apply(controller_.Rename(static_cast<int>(m->wParam()), item->text().toStdString()));
        else
            FillList(-1);
        return true;
    }
    // These list notifications are consumed so the base QDialog::event never sees them.
    case WM_LISTBOX_EDIT_START:
    case WM_LISTBOX_ITEM_CHANGED:
        return true;
    default:
        return QDialog::event(e);
    }
}

void ProfileManagerDialog::keyPressEvent(QKeyEvent* e) {
    // Escape the list's editor did not take closes the dialog as its close button does.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Escape ends with kOk, so exec() always returns accepted and nothing is rejected.
        Apply({.end = DialogEnd::kOk});
        return;
    }
    // Space and Enter on the close button, New or Delete act as a click on it.
    const bool press =
        e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Only where the ring shows: before Tab there is no stop to act on.
    if (press && focusVisible_ && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        FocusStop() != kProfileStopList) {
        Press(FocusStop());
        return;
    }
    // The arrows on a button move as Tab and Shift+Tab do; in the list they are the list's.
    if (const int step = ArrowStep(e);
        step != 0 && focusVisible_ && FocusStop() != kProfileStopList) {
        MoveFocusTo(StepProfileFocus(FocusStop(), step));
        return;
    }
    // Enter belongs to the list's editor, never to the dialog's default buttons.
    if (IsDialogClosingKey(e)) {
        // Accepting the key keeps QDialog from triggering a default button.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void ProfileManagerDialog::focusInEvent(QFocusEvent* e) {
    QDialog::focusInEvent(e);
    update();
}

int ProfileManagerDialog::FocusStop() const {
    const QWidget* focus = focusWidget();
    // Focus on the list or any child of it, such as its editor, is the list stop. Otherwise it is
    // regionFocus_, which keeps its last value even while the ring is hidden.
    if (focus != nullptr && (focus == list_ || list_->isAncestorOf(focus)))
        return kProfileStopList;
    return regionFocus_;
}

void ProfileManagerDialog::MoveFocusTo(int stop) {
    // For a region the dialog takes the focus itself and regionFocus_ records which region it is
    // on. The ring shows and the stop is announced in either case.
    if (stop == kProfileStopList) {
        list_->setFocus(Qt::TabFocusReason);
    } else {
        regionFocus_ = stop;
        setFocus(Qt::TabFocusReason);
    }
    focusVisible_ = true;
    update();
    AnnounceStop(this, *this, true, false);
}

void ProfileManagerDialog::Press(int stop) {
    const HotRect r = ProfileClickRect(static_cast<ProfileClick>(stop));
    // A region whose rect has left > right has no click area, so pressing it does nothing.
    if (r.left > r.right)
        return;
    list_->EndItemEdit(true);
    // The release is placed at the rect's centre: left 10, right 30, top 5, bottom 15 gives (20,
    // 10). The controller's hit test therefore picks the same button a click would.
    Apply(controller_.LeftButtonUp((r.left + r.right) / 2, (r.top + r.bottom) / 2, SelectedRow()));
    AnnounceStop(this, *this, false, true);
}

bool ProfileManagerDialog::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab follow the profile focus order instead of Qt's child chain. Returning true
    // stops Qt from moving the focus itself.
    MoveFocusTo(StepProfileFocus(FocusStop(), next ? 1 : -1));
    return true;
}

std::vector<int> ProfileManagerDialog::AccessibleStops() const {
    return ProfileFocusOrder();
}

StopDescription ProfileManagerDialog::DescribeAccessibleStop(int stop) const {
    const int row = SelectedRow();
    // With no valid row the stop is described with an empty profile name.
    const std::string selected =
        row >= 0 && row < list_->count() ? list_->item(row)->text().toStdString() : std::string();
    return DescribeProfileStop(stop, selected);
}

HotRect ProfileManagerDialog::AccessibleStopRect(int stop) const {
    return ProfileFocusRect(stop);
}

int ProfileManagerDialog::AccessibleFocusStop() const {
    return FocusStop();
}

void ProfileManagerDialog::ActOnAccessibleStop(int stop, bool activate) {
    // Focus moves first, so a press activates from the stop it lands on.
    MoveFocusTo(stop);
    if (activate)
        Press(stop);
}

QWidget* ProfileManagerDialog::AccessibleStopWidget(int stop) const {
    // Only the list is a real widget; every other stop is a drawn region.
    return stop == kProfileStopList ? list_ : nullptr;
}

bool RunProfileManager(AppState& state, UiServices& ui, QWidget* parent,
                       const QRect& mainWindowRect, CommitGate gate) {
    ProfileManagerDialog dialog(state, ui, parent);
    // The gate is set before exec so it applies to any Open run during the modal loop. loaded() is
    // read after the loop returns, from the still-living dialog.
    dialog.controller().SetCommitGate(std::move(gate));
    dialog.PlaceBeside(mainWindowRect);
    dialog.exec();
    return dialog.controller().loaded();
}

} // namespace hx
