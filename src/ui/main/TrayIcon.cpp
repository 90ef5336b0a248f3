#include "ui/main/TrayIcon.h"

#include "ui/controls/SkinCache.h"
#include "ui/main/CZadeDevuzoveDlg.h"
#include "ui/main/MainWindowController.h"

#include <QMenu>

namespace hx {
namespace {

// Long enough to read two lines. Linux notification servers take the time as given (a very
// short one vanishes at once), where Windows stretched it to its own minimum.
constexpr int kBalloonMs = 5000;

} // namespace

TrayIcon::TrayIcon(Actions actions) : actions_(std::move(actions)), menu_(new QMenu) {
    icon_.setIcon(ApplicationIcon());
    icon_.setToolTip(kMainWindowTitle);
    menu_->addAction("Exit", [this] { actions_.exitProgram(); });
    icon_.setContextMenu(menu_.get());
    connect(&icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick)
                    DoubleClicked();
            });
}

TrayIcon::~TrayIcon() {
    Remove();
}

bool TrayIcon::Show() {
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    icon_.show();
    return true;
}

void TrayIcon::Remove() {
    icon_.hide();
}

void TrayIcon::DoubleClicked() {
    if (actions_.keyboardConnected())
        actions_.showWindow();
    else
        actions_.postNoKeyboardNotice();
}

void TrayIcon::ShowNoKeyboardNotice() {
    ShowNotice(kWarningCaption, kNoKeyboardText);
}

void TrayIcon::ShowNotice(const QString& title, const QString& text) {
    icon_.showMessage(title, text, QSystemTrayIcon::Information, kBalloonMs);
}

} // namespace hx
