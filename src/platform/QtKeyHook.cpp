/*
 * Reads key presses and releases in an application-wide event filter, only at the top-level window
 * it was installed for, and posts each one to that window as a WM_HOOK_KEY message. Each event
 * passes through KeyRepeatFilter, and what the filter settles is reported. A release the filter
 * holds back is flushed by a single-shot timer or when the window loses focus. installhook may be
 * called again to change the window or mode.
 */
#include "platform/QtKeyHook.h"

#include "platform/VirtualKeyMap.h"
#include "platform/WindowMessageEvent.h"
#include "common/WindowMessages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace hx {

// The qtkey constants must equal Qt's key codes, so a code from a QKeyEvent can be used as one
// directly; the build fails if any pair differs.
static_assert(qtkey::kEscape == Qt::Key_Escape && qtkey::kTab == Qt::Key_Tab &&
              qtkey::kBacktab == Qt::Key_Backtab && qtkey::kBackspace == Qt::Key_Backspace &&
              qtkey::kReturn == Qt::Key_Return && qtkey::kEnter == Qt::Key_Enter &&
              qtkey::kInsert == Qt::Key_Insert && qtkey::kDelete == Qt::Key_Delete &&
              qtkey::kPause == Qt::Key_Pause && qtkey::kPrint == Qt::Key_Print &&
              qtkey::kSysReq == Qt::Key_SysReq && qtkey::kClear == Qt::Key_Clear);
static_assert(qtkey::kHome == Qt::Key_Home && qtkey::kEnd == Qt::Key_End &&
              qtkey::kLeft == Qt::Key_Left && qtkey::kUp == Qt::Key_Up &&
              qtkey::kRight == Qt::Key_Right && qtkey::kDown == Qt::Key_Down &&
              qtkey::kPageUp == Qt::Key_PageUp && qtkey::kPageDown == Qt::Key_PageDown);
static_assert(qtkey::kShift == Qt::Key_Shift && qtkey::kControl == Qt::Key_Control &&
              qtkey::kMeta == Qt::Key_Meta && qtkey::kAlt == Qt::Key_Alt &&
              qtkey::kCapsLock == Qt::Key_CapsLock && qtkey::kNumLock == Qt::Key_NumLock &&
              qtkey::kScrollLock == Qt::Key_ScrollLock && qtkey::kF1 == Qt::Key_F1 &&
              qtkey::kF24 == Qt::Key_F24 && qtkey::kSuperL == Qt::Key_Super_L &&
              qtkey::kSuperR == Qt::Key_Super_R && qtkey::kMenu == Qt::Key_Menu &&
              qtkey::kAltGr == Qt::Key_AltGr);
static_assert(qtkey::kVolumeDown == Qt::Key_VolumeDown &&
              qtkey::kVolumeMute == Qt::Key_VolumeMute && qtkey::kVolumeUp == Qt::Key_VolumeUp &&
              qtkey::kMediaPlay == Qt::Key_MediaPlay && qtkey::kMediaStop == Qt::Key_MediaStop &&
              qtkey::kMediaPrevious == Qt::Key_MediaPrevious &&
              qtkey::kMediaNext == Qt::Key_MediaNext && qtkey::kMediaPause == Qt::Key_MediaPause &&
              qtkey::kMediaTogglePlayPause == Qt::Key_MediaTogglePlayPause &&
              qtkey::kLaunchMedia == Qt::Key_LaunchMedia);
// Printable keys use their ASCII code as their Qt key code.
static_assert('A' == Qt::Key_A && '0' == Qt::Key_0 && '!' == Qt::Key_Exclam &&
              '~' == Qt::Key_AsciiTilde && '`' == Qt::Key_QuoteLeft);

namespace {

// The physical key of an event: its native scan code where the platform gives one.
std::uint64_t PhysicalKey(const QKeyEvent& key) {
    if (key.nativeScanCode() != 0) {
        return key.nativeScanCode();
    }
    // Otherwise the Qt key code with bit 32 set, which no 32-bit scan code reaches: 'A' (65)
    // becomes 0x100000041.
    return (std::uint64_t{1} << 32) | static_cast<std::uint32_t>(key.key());
}

} // namespace

QtKeyHook::QtKeyHook(std::chrono::milliseconds releaseHold, QObject* parent) : QObject(parent) {
    const QString platform = QGuiApplication::platformName();
    // Both report XKB key codes as native scan codes; other platforms' codes mean other things.
    scanCodesAreXkb_ = platform == QLatin1String("xcb") || platform.startsWith("wayland");
    // Single-shot and precise, so a held release is flushed close to releaseHold after the last
    // key.
    releaseTimer_.setSingleShot(true);
    releaseTimer_.setTimerType(Qt::PreciseTimer);
    releaseTimer_.setInterval(releaseHold);
    connect(&releaseTimer_, &QTimer::timeout, this, [this] { FlushHeldRelease(); });
}

QtKeyHook::~QtKeyHook() {
    removehook();
}

bool QtKeyHook::installhook(QObject* window, int mode) {
    const bool isWindow =
        qobject_cast<QWidget*>(window) != nullptr || (window != nullptr && window->isWindowType());
    // Only a QWidget or a QWindow, one of the two hook modes, and an existing application are
    // accepted; otherwise nothing changes.
    if (!isWindow || (mode != kHookStrokes && mode != kHookPressesAndReleases) ||
        QCoreApplication::instance() == nullptr) {
        return false;
    }
    target_ = window;
    mode_ = mode;
    // Any held release or repeat state belongs to the previous window or mode, so it is dropped
    // unreported.
    repeats_.Reset();
    releaseTimer_.stop();
    // The filter is installed only once; a later call just retargets it.
    if (!installed_) {
        QCoreApplication::instance()->installEventFilter(this);
        installed_ = true;
    }
    return true;
}

void QtKeyHook::removehook() {
    if (installed_ && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
    installed_ = false;
    target_ = nullptr;
    repeats_.Reset();
    releaseTimer_.stop();
}

QWindow* QtKeyHook::TargetWindow() const {
    if (auto* widget = qobject_cast<QWidget*>(target_.data())) {
        return widget->window()->windowHandle();
    }
    return qobject_cast<QWindow*>(target_.data());
}

bool QtKeyHook::Watches(const QObject* watched) const {
    // A menu open over the window takes its keys although they arrive at the window.
    return target_ && watched == TargetWindow() && QApplication::activePopupWidget() == nullptr;
}

bool QtKeyHook::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type == QEvent::ShortcutOverride && mode_ == kHookPressesAndReleases) {
        // A shortcut would take the key before the window sees it; accepting the override makes
        // it an ordinary key event, which the window then reads below.
        auto* widget = qobject_cast<QWidget*>(watched);
        // The override is sent to the focused widget, so it is matched by that widget's window.
        // Returning true also stops the override here.
        if (widget != nullptr && Watches(widget->window()->windowHandle())) {
            event->accept();
            return true;
        }
        return false;
    }
    // Only the target window's own focus loss flushes: a held release is reported now, and the
    // repeat state starts over.
    if (type == QEvent::FocusOut && watched->isWindowType() && watched == TargetWindow()) {
        // Keys let go in another window are never seen here.
        FlushHeldRelease();
        repeats_.Reset();
        return false;
    }
    // Widgets are skipped, so a key that reaches both the window and its widgets is read once, at
    // the window.
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWindowType()) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!Watches(watched)) {
        // A release the hook does not report is still forgotten, so the filter does not go on
        // counting that key as down.
        if (type == QEvent::KeyRelease && !key.isAutoRepeat()) {
            repeats_.Forget(PhysicalKey(key));
        }
        return false;
    }
    Take(key);
    // While recording, keys belong to the recorder alone: a key reaching the macro list would
    // move its selection and send the rest of the recording into another macro.
    return mode_ == kHookPressesAndReleases;
}

void QtKeyHook::Take(const QKeyEvent& key) {
    const KeyStroke stroke{key.key(), key.modifiers().testFlag(Qt::KeypadModifier),
                           key.nativeScanCode(), scanCodesAreXkb_};
    const RawKeyEvent raw{key.type() == QEvent::KeyPress, key.isAutoRepeat(), PhysicalKey(key),
                          key.timestamp(), VirtualKeyOf(stroke)};
    // Feed returns the events it has settled, possibly none, and each is reported in order.
    for (const KeyStrokeEvent& settled : repeats_.Feed(raw)) {
        Report(settled);
    }
    // The timer restarts on every key while a release is held, so it fires releaseHold after the
    // latest key.
    if (repeats_.HasPending()) {
        releaseTimer_.start();
    } else {
        releaseTimer_.stop();
    }
}

void QtKeyHook::FlushHeldRelease() {
    releaseTimer_.stop();
    if (const auto release = repeats_.Flush()) {
        Report(*release);
    }
}

void QtKeyHook::Report(const KeyStrokeEvent& stroke) {
    // The QPointer is null once the target object has been destroyed.
    if (!target_) {
        return;
    }
    // Some mode and key combinations have no message, and those are not reported.
    if (const auto message =
            HookMessageFor(mode_, stroke.press, stroke.autoRepeat, stroke.virtualKey)) {
        // Posted rather than sent: the window reads it from the event loop after this filter
        // returns, and Qt owns and deletes the event.
        QCoreApplication::postEvent(
            target_,
            new WindowMessageEvent(WM_HOOK_KEY, static_cast<std::intptr_t>(message->wParam),
                                   message->lParam));
    }
}

} // namespace hx
