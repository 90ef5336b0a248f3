#pragma once

#include "common/Result.h"
#include "device/HidBackend.h"
#include "sim/Firmware.h"
#include "sim/StateSaver.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace hx::sim {

// The keyboard as its USB interfaces see it: the firmware behind one lock, the plug state, and
// the queues of notify reports waiting on each open notify handle. Handles of every backend
// share it, and the VirtualKeyboard drives it from the keyboard's side.
class DeviceCore {
public:
    // Counts plug-ins; a handle opened during one is dead once the keyboard is unplugged.
    using Session = std::uint64_t;

    // Reports the keyboard has sent to one open notify handle and it has not read yet.
    struct NotifyQueue {
        std::deque<NotifyReport> reports;
        bool woken = false; // a reader waiting on the queue is to return now
    };

    // `keyboard`, the model it is, must outlive it.
    DeviceCore(KeyboardMemory memory, const Clock* clock,
               const KeyboardDescription& keyboard = kHxtr720);
    const KeyboardDescription& keyboard() const { return keyboard_; }

    bool Plugged() const;
    void Unplug();
    void Replug();
    // The session a handle opened now belongs to; an Error while unplugged.
    Result<Session> Attach() const;

    Status SetFeature(Session s, const FeatureReport& report);
    Status GetFeature(Session s, FeatureReport& report);
    Status Write(Session s, const DataReport& report);
    ReadOutcome Read(Session s, DataReport& report, std::chrono::milliseconds timeout);

    void AddNotifyQueue(NotifyQueue* queue);
    void RemoveNotifyQueue(NotifyQueue* queue);
    ReadOutcome ReadNotify(Session s, NotifyQueue& queue, NotifyReport& report,
                           std::chrono::milliseconds timeout);
    void WakeNotifyReader(NotifyQueue& queue);

    void PressKey(std::size_t keyIndex);
    void SetFaults(const Faults& faults);
    KeyboardMemory Memory() const;
    void SetMemory(const KeyboardMemory& memory);
    std::vector<Violation> Violations() const;
    void ClearViolations();
    std::size_t RejectedReports() const;
    std::size_t AcksSent() const;
    std::size_t Transfers() const; // host transfers so far, as afterTransfers counts them
    // Every confirmed write is saved to this file from then on (empty: never), off the
    // writer's thread.
    void SetPersistFile(std::filesystem::path file);
    // Returns once every confirmed write so far is in the file.
    void FlushPersisted();
    // Saves the memory to `file` now: through the saver when it keeps that file, so that the
    // two never write it twice for one change.
    Status SaveMemoryTo(const std::filesystem::path& file);

private:
    bool Dead(Session s) const { return !plugged_ || s != session_; }
    // With mutex_ held, at the start of every host transfer: counts it and switches the armed
    // faults on when their moment has come. True when this transfer is to fail.
    bool TransferFails();
    void UnplugLocked();
    void SwitchOnLocked(const Faults& faults);
    void DeliverNotifies(); // with mutex_ held
    // With mutex_ held: has the memory saved when the last report was a confirmed write.
    void PersistIfWritten(std::size_t acksBefore);
    template <class Ready>
    bool WaitFor(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds timeout,
                 Ready ready);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Firmware firmware_;
    const KeyboardDescription& keyboard_;
    bool plugged_ = true;
    Session session_ = 1;
    std::vector<NotifyQueue*> notifyQueues_;
    std::optional<Faults> armed_; // faults waiting for their transfer
    std::size_t transfersUntilArmed_ = 0;
    std::size_t transfers_ = 0;
    // Last, so that it is destroyed first: its final save reads the firmware's memory.
    std::shared_ptr<StateSaver> saver_;
    std::filesystem::path saverFile_;
};

} // namespace hx::sim
