#include "ui/main/TrayIcon.h"

#include "common/WindowMessages.h"
#include "platform/QtTranslate.h"
#include "ui/controls/SkinCache.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MainWindowController.h"
#include "ui/sync/PendingPaint.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>

namespace hx {
namespace {

// Long enough to read two lines. Linux notification servers take the time as given (a very
// short one vanishes at once), where Windows stretched it to its own minimum.
constexpr int kBalloonMs = 5000;

} // namespace

TrayIcon::TrayIcon(Actions actions) : actions_(std::move(actions)), menu_(new QMenu) {
    icon_.setIcon(ApplicationIcon());
    icon_.setToolTip(Translated(kMainWindowTitle));
    menu_->addAction(Translated(kShowWindowItem), [this] { ShowOrSayWhy(); });
    // Opens the window, where the pill and its list say what the changes are.
    pendingItem_ = menu_->addAction(QString(), [this] { ShowOrSayWhy(); });
    pendingItem_->setVisible(false);
    menu_->addSeparator();
    menu_->addAction(Translated(kExitItem), [this] { actions_.exitProgram(); });
    connect(menu_.get(), &QMenu::aboutToShow, this, &TrayIcon::RefreshMenu);
    icon_.setContextMenu(menu_.get());
    connect(&icon_, &QSystemTrayIcon::activated, this, &TrayIcon::OnActivated);
    hideAfterClick_.setSingleShot(true);
    clickHandled_.setSingleShot(true);
    connect(&hideAfterClick_, &QTimer::timeout, this, [this] {
        if (actions_.windowShown())
            actions_.hideWindow();
    });
}

TrayIcon::~TrayIcon() {
    Remove();
}

bool TrayIcon::Show() {
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    RefreshMenu();
    icon_.show();
    return true;
}

void TrayIcon::Remove() {
    icon_.hide();
}

bool TrayIcon::Shown() const {
    // Not asked of the desktop again: for a StatusNotifierItem host Qt opens a bus connection
    // to answer that.
    return icon_.isVisible();
}

void TrayIcon::OnActivated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        if (actions_.windowShown()) {
            hideAfterClick_.start(QApplication::doubleClickInterval());
        } else {
            ShowOrSayWhy();
            clickHandled_.start(QApplication::doubleClickInterval());
        }
        break;
    case QSystemTrayIcon::DoubleClick:
        if (hideAfterClick_.isActive())
            hideAfterClick_.stop();
        else if (!clickHandled_.isActive())
            ShowOrSayWhy();
        break;
    case QSystemTrayIcon::Context:
        RefreshMenu();
        break;
    default:
        break;
    }
}

void TrayIcon::ShowOrSayWhy() {
    if (actions_.keyboardConnected())
        actions_.showWindow();
    else
        actions_.postNoKeyboardNotice();
}

void TrayIcon::RefreshMenu() {
    refreshQueued_ = false;
    const std::size_t pending = actions_.pendingCount();
    // setText and setVisible change nothing when the value is the same, so an exported menu is
    // only announced again when the count moved.
    if (pending > 0)
        pendingItem_->setText(QString::fromStdString(PendingPillText(pending, TranslatedUtf8)));
    pendingItem_->setVisible(pending > 0);
}

void TrayIcon::Follow(QObject* window) {
    window->installEventFilter(this);
}

bool TrayIcon::eventFilter(QObject*, QEvent* event) {
    const int type = static_cast<int>(event->type());
    const bool moves = type == QEvent::Hide || type == QEvent::Show || type == WM_SETTINGS_READ;
    if (moves && !refreshQueued_) {
        // After the window has handled the event, so the count includes what it did.
        refreshQueued_ = true;
        QTimer::singleShot(0, this, &TrayIcon::RefreshMenu);
    }
    return false;
}

void TrayIcon::ShowNoKeyboardNotice() {
    ShowNotice(Translated(kWarningCaption), Translated(kNoKeyboardText));
}

void TrayIcon::ShowNotice(const QString& title, const QString& text) {
    icon_.showMessage(title, text, QSystemTrayIcon::Information, kBalloonMs);
}

} // namespace hx
