#pragma once

#include "common/Tr.h"

#include <QObject>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace hx {

inline constexpr const char* kShowWindowItem = HX_TR("Show window");
inline constexpr const char* kExitItem = HX_TR("Exit");

// The program's place in the notification area. A left click (a StatusNotifierItem host's
// Activate) shows the hidden window or hides the shown one; a double click (an XEmbed tray)
// brings it back; with no keyboard both say so instead. The menu shows the window, says what
// Save would send while something is pending, and ends the program.
class TrayIcon final : public QObject {
    Q_OBJECT

public:
    struct Actions {
        std::function<bool()> keyboardConnected;
        // Whether the window is on screen (shown and not minimised).
        std::function<bool()> windowShown;
        std::function<void()> showWindow;
        std::function<void()> hideWindow;
        std::function<void()> exitProgram;
        // Posts WM_NO_KEYBOARD_NOTICE to the window, which answers with the balloon.
        std::function<void()> postNoKeyboardNotice;
        // How many changes Save would send.
        std::function<std::size_t()> pendingCount;
    };
    explicit TrayIcon(Actions actions);
    ~TrayIcon() override;

    // False when the desktop has no notification area.
    bool Show();
    void Remove();
    // Whether the icon was put into a notification area.
    bool Shown() const;
    // The balloon "No Gaming Keyboard Detected!" titled "Warning".
    void ShowNoKeyboardNotice();
    // Any other notice, shown like that balloon.
    void ShowNotice(const QString& title, const QString& text);
    // What the icon was told by the desktop (a click, a double click, the menu's request).
    void OnActivated(QSystemTrayIcon::ActivationReason reason);
    // Brings the pending item up to date; the menu does so itself before it opens, the window's
    // hide, show and reads call this so a menu exported to the desktop is current too.
    void RefreshMenu();
    // Keeps the menu current with what `window` does (hidden, shown, read again).
    void Follow(QObject* window);
    QMenu* menu() const { return menu_.get(); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowOrSayWhy();

    Actions actions_;
    std::unique_ptr<QMenu> menu_;
    QAction* pendingItem_ = nullptr;
    QSystemTrayIcon icon_;
    // An XEmbed tray reports a double click as a click followed by the double click. So a click
    // on a shown window hides it only when no double click follows, and a double click right
    // after a click that showed the window (or said why not) does not do it again.
    QTimer hideAfterClick_;
    QTimer clickHandled_;
    bool refreshQueued_ = false;
};

} // namespace hx
