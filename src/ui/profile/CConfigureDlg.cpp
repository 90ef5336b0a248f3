/*
 * A Qt dialog for the profile manager. It owns a skinned background, a transparent list of profile
 * names and a ProfileManagerController. It forwards showing, left releases, right releases or the
 * keyboard context menu on the list, and finished in-place renames to the controller. Each
 * controller call returns ProfileManagerEffects, which Apply turns into a relist with a selection,
 * closing the dialog, or both. Each paint composes the background and PaintProfileDialog into an
 * off-screen image. RunProfileManager runs the dialog modally and reports whether a profile was
 * loaded.
 */
#include "ui/profile/CConfigureDlg.h"

#include "ui/controls/DialogKeys.h"
#include "platform/QtConvert.h"
#include "platform/QtTranslate.h"
#include "ui/profile/ProfileDialogLayout.h"
#include "ui/controls/CEditHelper.h"
#include "ui/controls/CTransparentListBox.h"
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

CConfigureDlg::CConfigureDlg(AppState& state, UiServices& ui, QWidget* parent)
    : QDialog(parent, kSkinnedDialogFlags),
      skinFolder_(SkinFolderPath(state.folders.resources, SkinFolder::kConfig)),
      controller_(state, ui) {
    setWindowTitle(Translated(kProfileTitle));
    // The list paints its own hover; the dialog has no hover images.
    SetUpSkinnedWindow(*this, skins_, skinFolder_, kProfileBackground, false);

    // The list is parented to the dialog. Both the list and its viewport get the dialog as event
    // filter, because eventFilter checks context-menu events on either and right-button releases
    // on the viewport.
    list_ = new CTransparentListBox(this);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setGeometry(ToQRect(kProfileListPlace));
    list_->SetTextStyle(kProfileListFont, kProfileListFontHeight, kProfileListTextColour,
                        kProfileListSelectedColour, true, kProfileListShadowColour,
                        kProfileListShadowOffset);
    list_->SetEditMode(kEditParentBacked);
    list_->setContextMenuPolicy(Qt::NoContextMenu);
    list_->viewport()->installEventFilter(this);
    list_->installEventFilter(this);
}

CConfigureDlg::~CConfigureDlg() = default;

void CConfigureDlg::PlaceBeside(const QRect& mainWindowRect) {
    move(mainWindowRect.topLeft() + QPoint(kProfileDialogOffset, kProfileDialogOffset));
}

void CConfigureDlg::Apply(const ProfileManagerEffects& effects) {
    // Effects are applied in order: first a relist with the chosen row, then closing.
    if (effects.relist)
        FillList(effects.select);
    if (effects.end)
        accept();
}

void CConfigureDlg::FillList(int select) {
    // Any open in-place editor is ended before the items it could be editing are cleared.
    list_->EndItemEdit(false);
    list_->clear();
    for (const ProfileEntry& entry : controller_.profiles())
        list_->AddItem(QString::fromStdString(entry.name));
    // A select of -1, or a row the rebuilt list no longer has, leaves nothing selected.
    if (select >= 0 && select < list_->count())
        list_->setCurrentRow(select);
    list_->viewport()->update();
}

int CConfigureDlg::SelectedRow() const {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    // Gives -1 when nothing is selected; the controller treats any out-of-range row as no
    // selection.
    return selected.isEmpty() ? -1 : list_->row(selected.front());
}

QImage CConfigureDlg::Compose() {
    QImage buffer = LoadBackBuffer(skins_, skinFolder_, kProfileBackground, devicePixelRatioF());
    // A background that fails to load gives a null image, and paintEvent then draws nothing.
    if (buffer.isNull())
        return buffer;
    {
        QtCanvas canvas(buffer, skins_, fonts_, skinFolder_);
        PaintProfileDialog(canvas);
    }
    return buffer;
}

void CConfigureDlg::paintEvent(QPaintEvent*) {
    const QImage buffer = Compose();
    QPainter painter(this);
    if (!buffer.isNull())
        painter.drawImage(0, 0, buffer);
}

void CConfigureDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The profile folder is scanned each time the dialog is shown, not at construction, and the
    // list is filled with nothing selected.
    Apply(controller_.Open());
}

void CConfigureDlg::mouseReleaseEvent(QMouseEvent* e) {
    // Only left releases reach the controller's hit test; right releases on the list go through
    // eventFilter.
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint p = e->position().toPoint();
    Apply(controller_.LeftButtonUp(p.x(), p.y(), SelectedRow()));
}

bool CConfigureDlg::eventFilter(QObject* watched, QEvent* e) {
    // The Menu key or Shift+F10 on the list: the context menu at the current line.
    if ((watched == list_ || watched == list_->viewport()) && e->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Keyboard) {
        const QListWidgetItem* item = list_->currentItem();
        // With no current item, the menu opens near the viewport's top-left corner, 10 pixels in.
        const QPoint local = item ? list_->visualItemRect(item).center() : QPoint(10, 10);
        const QPoint at = list_->viewport()->mapToGlobal(local);
        Apply(controller_.ListRightButtonUp(at.x(), at.y(), SelectedRow()));
        // Returning true keeps the list from also handling this event.
        return true;
    }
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

bool CConfigureDlg::event(QEvent* e) {
    switch (static_cast<int>(e->type())) {
    case WM_LISTBOX_ITEM_EDITED: {
        // wParam: the profile's place when editing began; lParam: the line now holding the text.
        const auto* m = static_cast<WindowMessageEvent*>(e);
        const int line = static_cast<int>(m->lParam());
        // If the edited line no longer exists, nothing is renamed and the list is rebuilt from the
        // controller's current profiles.
        const QListWidgetItem* item =
            line >= 0 && line < list_->count() ? list_->item(line) : nullptr;
        if (item)
            Apply(controller_.Rename(static_cast<int>(m->wParam()), item->text().toStdString()));
        else
            FillList(-1);
        return true;
    }
    // These list notifications are consumed and have no effect.
    case WM_LISTBOX_EDIT_START:
    case WM_LISTBOX_ITEM_CHANGED:
        return true;
    default:
        return QDialog::event(e);
    }
}

void CConfigureDlg::keyPressEvent(QKeyEvent* e) {
    // Escape the list's editor did not take closes the dialog as its close button does.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Escape goes through Apply, the same path the close button's effects take, rather than
        // QDialog's own reject.
        Apply({.end = true});
        return;
    }
    // Enter belongs to the list's editor, never to the dialog's default buttons.
    if (IsDialogClosingKey(e)) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool RunProfileManager(AppState& state, UiServices& ui, QWidget* parent,
                       const QRect& mainWindowRect) {
    CConfigureDlg dialog(state, ui, parent);
    dialog.PlaceBeside(mainWindowRect);
    dialog.exec();
    // Read after exec returns: true when any Open during this run loaded a profile.
    return dialog.controller().loaded();
}

} // namespace hx
