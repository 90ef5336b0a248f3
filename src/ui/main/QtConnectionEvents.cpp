/*
 * Wraps worker notices as Qt events for the main window. Until SetWindow names a window, Post
 * keeps them under the same mutex, and SetWindow then posts them in arrival order ahead of any
 * later notice.
 */
#include "ui/main/QtConnectionEvents.h"

#include "platform/WindowMessageEvent.h"

#include <QCoreApplication>

namespace hx {

void QtConnectionEvents::PostDeviceKey(std::uint8_t code) {
    Post(new WindowMessageEvent(WM_DEVICE_KEY, code, 0));
}

void QtConnectionEvents::PostStartupRead(StartupRead read) {
    Post(new SettingsReadEvent(SettingsRead::kFullRead, std::move(read)));
}

void QtConnectionEvents::PostSettingsRead(SettingsRead kind) {
    Post(new SettingsReadEvent(kind));
}

void QtConnectionEvents::Post(QEvent* event) {
    std::lock_guard lock(mutex_);
    if (window_)
        QCoreApplication::postEvent(window_, event);
    else
        held_.emplace_back(event);
}

void QtConnectionEvents::SetWindow(QWidget* window) {
    std::lock_guard lock(mutex_);
    window_ = window;
    for (auto& event : held_)
        QCoreApplication::postEvent(window_, event.release());
    held_.clear();
}

} // namespace hx
