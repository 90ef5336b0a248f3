#pragma once

#include <QObject>

#include <functional>

namespace hx {

// Tells when the computer wakes from suspend, from the login manager's PrepareForSleep signal
// on the system bus: the keyboard may have been set up elsewhere meanwhile.
class QtSleepWatcher final : public QObject {
    Q_OBJECT

public:
    explicit QtSleepWatcher(std::function<void()> resumed, QObject* parent = nullptr);
    // False when there is no system bus or no login manager on it; resumes then go unnoticed.
    bool Watching() const { return watching_; }

public slots:
    // true just before the system sleeps, false once it has woken.
    void OnPrepareForSleep(bool sleeping);

private:
    std::function<void()> resumed_;
    bool watching_ = false;
};

} // namespace hx
