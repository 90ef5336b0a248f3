/*
 * Calls resumed when the computer wakes, by listening for the login manager's PrepareForSleep
 * signal on the system bus.
 */
#include "platform/QtSleepWatcher.h"

#include <QDBusConnection>

namespace hx {

QtSleepWatcher::QtSleepWatcher(std::function<void()> resumed, QObject* parent)
    : QObject(parent), resumed_(std::move(resumed)) {
    QDBusConnection bus = QDBusConnection::systemBus();
    watching_ = bus.isConnected() &&
                bus.connect(QStringLiteral("org.freedesktop.login1"),
                            QStringLiteral("/org/freedesktop/login1"),
                            QStringLiteral("org.freedesktop.login1.Manager"),
                            QStringLiteral("PrepareForSleep"), this, SLOT(OnPrepareForSleep(bool)));
}

void QtSleepWatcher::OnPrepareForSleep(bool sleeping) {
    // The signal also comes with true before sleeping; only false calls resumed.
    if (!sleeping && resumed_)
        resumed_();
}

} // namespace hx
