/*
 * Shows the program's message boxes, choice boxes, colour and file dialogs and menus as modal Qt
 * widgets over parent_, and translates each text through Translated before showing it. When
 * unattended_ is set, message and choice boxes are not shown: their words go to the warning log,
 * and a fixed answer comes back. Chosen paths pass through NativePathOf, so file names that are
 * not UTF-8 keep their bytes.
 */
#include "platform/QtUiServices.h"

#include "common/Log.h"
#include "platform/QtConvert.h"
#include "platform/QtNativePath.h"
#include "platform/QtTranslate.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace hx {
namespace {

void AddEntries(QMenu& menu, const std::vector<MenuEntry>& entries) {
    // Entries with children become submenus, recursively; only leaves carry their id as action
    // data.
    for (const MenuEntry& entry : entries) {
        const QString text = Translated(entry.text, entry.note);
        if (entry.children.empty())
            menu.addAction(text)->setData(entry.id);
        else
            AddEntries(*menu.addMenu(text), entry.children);
    }
}

// A box's words for the log of an unattended run.
void LogBox(const std::string& caption, const std::string& text) {
    // Joins caption and text as "caption: text", or gives the text alone when there is no caption.
    const QString said = caption.empty()
                             ? Translated(text)
                             : Translated(caption) + QStringLiteral(": ") + Translated(text);
    Log(LogLevel::kWarning, said.toStdString());
}

} // namespace

Words QtUiServices::TextWords() const {
    // The core's texts are translated by TranslatedUtf8.
    return TranslatedUtf8;
}

MessageAnswer QtUiServices::ShowMessage(const std::string& text, const std::string& caption,
                                        MessageButtons buttons) {
    if (unattended_) {
        LogBox(caption, text);
        // An OK-only box answers OK; an OK/Cancel box answers Cancel, so nothing that asks first
        // goes ahead.
        return buttons == MessageButtons::kOk ? MessageAnswer::kOk : MessageAnswer::kCancel;
    }
    QMessageBox box(QMessageBox::NoIcon, Translated(caption), Translated(text),
                    buttons == MessageButtons::kOkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                         : QMessageBox::Ok,
                    parent_);
    box.setDefaultButton(QMessageBox::Ok);
    // Any other result, such as Cancel, counts as Cancel.
    return box.exec() == QMessageBox::Ok ? MessageAnswer::kOk : MessageAnswer::kCancel;
}

std::optional<std::size_t> QtUiServices::AskChoice(const std::string& text,
                                                   const std::string& caption,
                                                   const std::vector<std::string>& choices) {
    if (unattended_) {
        LogBox(caption, text);
        return std::nullopt;
    }
    QMessageBox box(QMessageBox::Question, Translated(caption), Translated(text),
                    QMessageBox::NoButton, parent_);
    std::vector<QPushButton*> buttons;
    // Buttons are added in the order of choices, so an index in buttons is an index in choices.
    for (const std::string& choice : choices)
        buttons.push_back(box.addButton(Translated(choice), QMessageBox::AcceptRole));
    if (!buttons.empty())
        box.setDefaultButton(buttons.front());
    // Escape, or closing the box, answers with no choice, which every caller takes as its safe
    // answer. A message box ignores both unless one of its buttons is its escape button, so a
    // hidden one stands in for them.
    QPushButton* dismiss = box.addButton(QMessageBox::Cancel);
    dismiss->hide();
    box.setEscapeButton(dismiss);
    box.exec();
    // A click on the hidden dismiss button, or no click at all, matches no choice and gives
    // nullopt.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return i;
    return std::nullopt;
}

std::optional<std::uint32_t> QtUiServices::ChooseColour(std::uint32_t initial) {
    // Bits above the 24 colour bits are dropped before the colour is shown; cancelling the dialog
    // gives an invalid colour.
    const QColor chosen = QColorDialog::getColor(QColor::fromRgb(initial & 0xFFFFFF), parent_);
    if (!chosen.isValid())
        return std::nullopt;
    // rgb() carries alpha in the top byte, and the mask leaves 0xRRGGBB.
    return static_cast<std::uint32_t>(chosen.rgb() & 0xFFFFFF);
}

std::optional<std::filesystem::path> QtUiServices::ChooseFile(const FileDialogRequest& request) {
    QFileDialog dialog(parent_, Translated(request.title), PathToQString(request.folder),
                       QString::fromStdString(request.filter));
    if (request.mode == FileDialogMode::kFolder) {
        // The folder browser: folders only, with the box for typing a folder's name.
        dialog.setFileMode(QFileDialog::Directory);
        // ShowDirsOnly hides files from the listing.
        dialog.setOption(QFileDialog::ShowDirsOnly);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return NativePathOf(dialog.selectedFiles().front());
    }
    const bool saving = request.mode == FileDialogMode::kSave;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening always wants an existing file; saving wants one only when mustExist is set.
    dialog.setFileMode(request.mustExist || !saving ? QFileDialog::ExistingFile
                                                    : QFileDialog::AnyFile);
    // Qt adds this suffix to a typed name that has none.
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
    // A pattern as the initial name only repeats the filter; a real name is preselected.
    if (!request.initialName.empty() && request.initialName.find('*') == std::string::npos)
        dialog.selectFile(QString::fromStdString(request.initialName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Qt gives the name as text, and NativePathOf recovers any bytes that are not UTF-8.
    return NativePathOf(dialog.selectedFiles().front());
}

std::optional<std::size_t> QtUiServices::ShowContextMenu(const std::vector<std::string>& items,
                                                         int x, int y) {
    QMenu menu(parent_);
    // Each action's data is its item's index, which is what a choice returns.
    for (std::size_t i = 0; i < items.size(); ++i)
        menu.addAction(Translated(items[i]))->setData(static_cast<qulonglong>(i));
    // x and y are screen coordinates. exec blocks until an action is chosen, or until the menu
    // closes, which gives null.
    const QAction* chosen = menu.exec(QPoint(x, y));
    if (!chosen)
        return std::nullopt;
    return static_cast<std::size_t>(chosen->data().toULongLong());
}

std::optional<int> QtUiServices::ShowCommandMenu(const std::vector<MenuEntry>& entries, int x,
                                                 int y) {
    QMenu menu(parent_);
    AddEntries(menu, entries);
    const QAction* chosen = menu.exec(QPoint(x, y));
    if (!chosen)
        return std::nullopt;
    // The chosen leaf's id from its MenuEntry.
    return chosen->data().toInt();
}

} // namespace hx
