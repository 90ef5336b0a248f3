#include "ui/main/QtConnectionEvents.h"

#include "platform/WindowMessageEvent.h"

#include <QCoreApplication>

namespace hx {

void QtConnectionEvents::PostDeviceKey(std::uint8_t code) {
    QCoreApplication::postEvent(window_, new WindowMessageEvent(WM_DEVICE_KEY, code, 0));
}

void QtConnectionEvents::PostStartupRead(StartupRead read) {
    QCoreApplication::postEvent(window_,
                                new SettingsReadEvent(SettingsRead::kFullRead, std::move(read)));
}

void QtConnectionEvents::PostSettingsRead(SettingsRead kind) {
    QCoreApplication::postEvent(window_, new SettingsReadEvent(kind));
}

} // namespace hx
