#pragma once

#include "platform/KeyHook.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

class QKeyEvent;
class QWindow;

namespace hx {

// The key hook as an application-wide event filter. It reads key events where they enter the
// program, at its top-level windows, so a key that travels on to a widget and its parents is
// reported once; it reads them only at the window it reports to, and not while a menu open over
// that window has the keys. In mode 1 it keeps the keys it reads from the window's controls.
// Other programs' keys are never seen.
class QtKeyHook final : public QObject, public KeyHook {
    Q_OBJECT

public:
    // How long an unmarked release waits for the press that would make it half of an X11
    // auto-repeat pair. The pair's press follows at once, so this only bounds how late a real
    // release is reported.
    static constexpr std::chrono::milliseconds kReleaseHold{25};

    explicit QtKeyHook(std::chrono::milliseconds releaseHold = kReleaseHold,
                       QObject* parent = nullptr);
    ~QtKeyHook() override;

    bool installhook(QObject* window, int mode) override;
    void removehook() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWindow* TargetWindow() const;
    bool Watches(const QObject* watched) const;
    void Take(const QKeyEvent& key);
    void FlushHeldRelease();
    void Report(const KeyStrokeEvent& stroke);

    QPointer<QObject> target_;
    int mode_ = kHookStrokes;
    bool installed_ = false;
    bool scanCodesAreXkb_ = false;
    KeyRepeatFilter repeats_;
    QTimer releaseTimer_;
};

} // namespace hx
