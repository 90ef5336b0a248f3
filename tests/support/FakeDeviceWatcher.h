#pragma once

#include "device/DeviceWatcher.h"

#include <vector>

namespace hx::test {

// Hot-plug events a test queues; like the real watcher, they reach the handler only when the
// host processes them.
class FakeDeviceWatcher final : public DeviceWatcher {
public:
    explicit FakeDeviceWatcher(HotplugHandler& handler) : handler_(handler) {}

    void QueueArrival() { pending_.push_back(true); }
    void QueueRemoval() { pending_.push_back(false); }

    int fd() const override { return -1; }
    void ProcessPendingEvents() override {
        std::vector<bool> events;
        events.swap(pending_);
        for (bool arrival : events) {
            if (arrival)
                handler_.OnArrival();
            else
                handler_.OnRemoval();
        }
    }

private:
    HotplugHandler& handler_;
    std::vector<bool> pending_;
};

} // namespace hx::test
