#pragma once

#include "device/ConnectionEvents.h"
#include "common/WindowMessages.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace hx {

// WM_SETTINGS_READ: the one way the main window hears that its settings were read (after the
// start-up read, which it carries, and after a device arrival) or are to be refreshed from the
// image (after the profile manager).
class SettingsReadEvent final : public QEvent {
public:
    explicit SettingsReadEvent(SettingsRead kind, std::optional<StartupRead> read = std::nullopt)
        : QEvent(static_cast<QEvent::Type>(WM_SETTINGS_READ)), kind_(kind), read_(std::move(read)) {
    }
    SettingsRead kind() const { return kind_; }
    // What the start-up read returned; only that full read carries it.
    const StartupRead* startupRead() const { return read_ ? &*read_ : nullptr; }

private:
    SettingsRead kind_;
    std::optional<StartupRead> read_;
};

// Posts the worker threads' notices to the main window's event queue (thread-safe, never
// blocks the worker). The keyboard is read while the window is being built: notices that come
// before the window is known wait here, and reach it first, in order.
class QtConnectionEvents final : public ConnectionEvents {
public:
    explicit QtConnectionEvents(QWidget* window = nullptr) : window_(window) {}
    void PostDeviceKey(std::uint8_t code) override;
    void PostStartupRead(StartupRead read) override;
    // WM_SETTINGS_READ of `kind` without a start-up read, e.g. after a device arrival's re-read.
    void PostSettingsRead(SettingsRead kind);
    // Where the notices go from now on.
    void SetWindow(QWidget* window);

private:
    void Post(QEvent* event);

    std::mutex mutex_;
    QWidget* window_;
    std::vector<std::unique_ptr<QEvent>> held_;
};

} // namespace hx
