#include "device/Listener.h"

#include "common/Log.h"

namespace hx {

Listener::Listener(DeviceLink& link, ConnectionEvents& events) : link_(link), events_(events) {}

Listener::~Listener() {
    Stop();
}

void Listener::Start() {
    if (running_.load())
        return;
    if (thread_.joinable())
        thread_.join();
    link_.stopListener() = false;
    running_ = true;
    thread_ = std::thread([this] { Run(); });
}

void Listener::Stop() {
    {
        std::lock_guard lock(stopMutex_);
        link_.stopListener() = true;
    }
    stopped_.notify_all();
    link_.WakeListener();
    if (thread_.joinable())
        thread_.join();
    running_ = false;
}

void Listener::Handle(const NotifyReport& report) {
    if (report[kNotifyKindByte] == kNotifyKindAck)
        link_.SignalAck();
    else
        events_.PostDeviceKey(report[kNotifyKeyByte]);
}

void Listener::WaitBeforeRetry() {
    std::unique_lock lock(stopMutex_);
    stopped_.wait_for(lock, link_.timeouts().notifyRetry,
                      [this] { return link_.stopListener().load(); });
}

void Listener::Run() {
    bool failing = false; // said once per run of failed reads, not at every poll
    while (!link_.stopListener().load()) {
        NotifyReport report{kNotifyReportId, 0, 0, 0};
        const ReadOutcome outcome = link_.ReadNotify(report);
        if (outcome == ReadOutcome::kFailed && !failing)
            Log(LogLevel::kDebug, "reading the keyboard's notify interface failed (ignored until "
                                  "the keyboard is handled as removed)");
        failing = outcome == ReadOutcome::kFailed;
        switch (outcome) {
        case ReadOutcome::kReport:
            Handle(report);
            break;
        case ReadOutcome::kTimeout: // woken, or the long wait ran out: look at the stop flag
            break;
        case ReadOutcome::kFailed:
            // The handle is gone (unplugged or closed); wait instead of spinning until the
            // removal handler stops us or the handle is opened again.
            WaitBeforeRetry();
            break;
        }
    }
    running_ = false;
}

} // namespace hx
