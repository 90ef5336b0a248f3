/*
 * Simulates the keyboard's USB side. Every host transfer, key press and fault change takes one
 * mutex, runs the firmware model, and then wakes waiters on one condition variable. A session
 * counter ties each open handle to one plug-in; unplugging advances it, so transfers on older
 * handles fail as unplugged even after a replug. Each transfer first passes through TransferFails,
 * which counts it and switches on armed faults once their count is reached. Notify reports raised
 * by the firmware are copied to every registered queue, and acknowledged writes mark the optional
 * state saver as changed.
 */
#include "sim/DeviceCore.h"

#include "common/Log.h"
#include "sim/StateFile.h"

#include <algorithm>
#include <utility>

namespace hx::sim {
namespace {

// A reader that never drains its queue must not make the keyboard hold reports without bound;
// like the kernel's per-reader buffer, the oldest give way.
constexpr std::size_t kNotifyQueueLimit = 64;
// Longer waits are clamped so the deadline arithmetic cannot overflow.
constexpr std::chrono::milliseconds kLongestWait = std::chrono::hours(24);

// Tagged kNotConnected, unlike TransferError, so callers can tell a pulled device from a failed
// transfer.
Error Unplugged() {
    return Error{"virtual keyboard: the device was unplugged", ErrorKind::kNotConnected};
}

Error TransferError() {
    return Error{"virtual keyboard: transfer failed (input/output error)"};
}

} // namespace

DeviceCore::DeviceCore(KeyboardMemory memory, const Clock* clock,
                       const KeyboardDescription& keyboard)
    : firmware_(std::move(memory), clock, keyboard), keyboard_(keyboard) {}

bool DeviceCore::Plugged() const {
    std::lock_guard lock(mutex_);
    return plugged_;
}

// The lock is released before notifying, so woken readers can take the mutex at once and see
// plugged_ false.
void DeviceCore::Unplug() {
    {
        std::lock_guard lock(mutex_);
        UnplugLocked();
    }
    changed_.notify_all(); // blocked readers wake up and fail
}

// A second unplug does nothing, so session_ advances once per plug-in. Advancing it keeps older
// handles dead even after plugged_ is set back to true. The power cycle drops the firmware's
// half-done sequences, and the queues are emptied so that no reader gets reports from an earlier
// session.
void DeviceCore::UnplugLocked() {
    if (!plugged_)
        return;
    plugged_ = false;
    ++session_;
    firmware_.PowerCycle();
    for (NotifyQueue* q : notifyQueues_)
        q->reports.clear();
}

// Example: SetFaults with afterTransfers = 2 arms the faults. Transfers one and two only count
// down to 0, and the third switches them on, so failTransfers already fails that third transfer.
// Counting happens before any session check, so transfers on dead handles count too.
bool DeviceCore::TransferFails() {
    ++transfers_;
    if (armed_) {
        if (transfersUntilArmed_ > 0) {
            --transfersUntilArmed_;
        } else {
            // Emptying armed_ through the exchange means armed faults switch on only once.
            SwitchOnLocked(*std::exchange(armed_, std::nullopt));
            changed_.notify_all();
        }
    }
    return firmware_.faults().failTransfers;
}

// With replug, the keyboard unplugs (new session, power cycle) and is plugged again at once, so
// Attach succeeds but earlier handles stay dead. changeWhileAway is not applied on this path, only
// in Replug.
void DeviceCore::SwitchOnLocked(const Faults& faults) {
    firmware_.SetFaults(faults);
    if (faults.unplug)
        UnplugLocked();
    if (faults.unplug && faults.replug)
        plugged_ = true; // a new session: handles opened before stay dead
}

// The session is not advanced here; UnplugLocked already advanced it. changeWhileAway applies only
// when the keyboard was actually away.
void DeviceCore::Replug() {
    std::lock_guard lock(mutex_);
    if (!plugged_ && firmware_.faults().changeWhileAway)
        firmware_.ChangeAsIfSetUpElsewhere();
    plugged_ = true;
}

Result<DeviceCore::Session> DeviceCore::Attach() const {
    std::lock_guard lock(mutex_);
    if (!plugged_)
        return Unplugged();
    return session_;
}

template <class Ready>
bool DeviceCore::WaitFor(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds timeout,
                         Ready ready) {
    // A negative timeout becomes 0, a single check of the predicate.
    const auto bounded = std::clamp(timeout, std::chrono::milliseconds{0}, kLongestWait);
    // The predicate is rechecked after each wakeup. Callers ignore the result and recheck the
    // state themselves.
    return changed_.wait_for(lock, bounded, ready);
}

// Faults may switch on before the session check, so a dead handle's transfer can still trigger
// armed faults. Unplugged is reported in preference to a failing transfer.
Status DeviceCore::SetFeature(Session s, const FeatureReport& report) {
    std::lock_guard lock(mutex_);
    const bool fails = TransferFails();
    if (Dead(s))
        return Unplugged();
    if (fails)
        return TransferError();
    // Taken before the report so PersistIfWritten can tell whether this report completed an
    // acknowledged write.
    const std::size_t acks = firmware_.acksSent();
    firmware_.SetFeature(report);
    DeliverNotifies();
    PersistIfWritten(acks);
    return {};
}

// The saver is built before locking. Its callback calls Memory(), which takes mutex_. An empty
// path leaves no saver, which turns persistence off.
void DeviceCore::SetPersistFile(std::filesystem::path file) {
    std::shared_ptr<StateSaver> next;
    if (!file.empty())
        next = std::make_shared<StateSaver>(file, [this] { return Memory(); });
    std::shared_ptr<StateSaver> previous;
    {
        std::lock_guard lock(mutex_);
        previous = std::exchange(saver_, std::move(next));
        saverFile_ = std::move(file);
    }
    // Destroyed outside the lock: its last save takes the lock for the memory.
}

// The pointer is copied under the lock and used outside it, because the saver's callback takes the
// lock. The copy also keeps the saver alive if SetPersistFile replaces it meanwhile.
void DeviceCore::FlushPersisted() {
    std::shared_ptr<StateSaver> saver;
    {
        std::lock_guard lock(mutex_);
        saver = saver_;
    }
    // A failed save was logged by the saver when it happened.
    if (saver)
        static_cast<void>(saver->Flush());
}

Status DeviceCore::SaveMemoryTo(const std::filesystem::path& file) {
    std::shared_ptr<StateSaver> saver;
    {
        std::lock_guard lock(mutex_);
        // Paths compare lexically, so another spelling of the same file takes the direct
        // SaveMemory route.
        if (file == saverFile_)
            saver = saver_;
    }
    if (saver)
        return saver->SaveNow();
    return SaveMemory(file, Memory());
}

// A changed ack count is the sign of a confirmed write. Under dropAcks nothing is marked, while
// writes dropped by dropWrites still acknowledge and so are marked.
void DeviceCore::PersistIfWritten(std::size_t acksBefore) {
    // A confirmed write is in the keyboard's memory for good, as on real hardware; the file
    // follows on the saver's thread.
    if (saver_ && firmware_.acksSent() != acksBefore)
        saver_->MarkChanged();
}

Status DeviceCore::GetFeature(Session s, FeatureReport& report) {
    std::lock_guard lock(mutex_);
    const bool fails = TransferFails();
    if (Dead(s))
        return Unplugged();
    if (fails)
        return TransferError();
    report = firmware_.GetFeature();
    return {};
}

// Only the last chunk of a stream is acknowledged, so only that chunk marks the memory for saving.
Status DeviceCore::Write(Session s, const DataReport& report) {
    std::lock_guard lock(mutex_);
    const bool fails = TransferFails();
    if (Dead(s))
        return Unplugged();
    if (fails)
        return TransferError();
    const std::size_t acks = firmware_.acksSent();
    firmware_.Write(report);
    DeliverNotifies();
    PersistIfWritten(acks);
    return {};
}

// A failing transfer returns kFailed before the session check. A stallReads fault holds input back
// until SetFaults clears it, and SetFaults always notifies.
ReadOutcome DeviceCore::Read(Session s, DataReport& report, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    if (TransferFails())
        return ReadOutcome::kFailed;
    const auto deliverable = [&] { return !firmware_.faults().stallReads && firmware_.HasInput(); };
    WaitFor(lock, timeout, [&] { return Dead(s) || deliverable(); });
    // Checked first, so an unplug during the wait gives kFailed.
    if (Dead(s))
        return ReadOutcome::kFailed;
    if (!deliverable())
        return ReadOutcome::kTimeout;
    report = firmware_.TakeInput();
    return ReadOutcome::kReport;
}

// Only the pointer is stored. The owner must remove the queue before destroying it, as SimHandle's
// destructor does.
void DeviceCore::AddNotifyQueue(NotifyQueue* queue) {
    std::lock_guard lock(mutex_);
    notifyQueues_.push_back(queue);
}

void DeviceCore::RemoveNotifyQueue(NotifyQueue* queue) {
    std::lock_guard lock(mutex_);
    std::erase(notifyQueues_, queue);
}

ReadOutcome DeviceCore::ReadNotify(Session s, NotifyQueue& queue, NotifyReport& report,
                                   std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // Tested directly, not through TransferFails, so notify reads are never counted and never
    // switch armed faults on.
    if (firmware_.faults().failTransfers)
        return ReadOutcome::kFailed;
    WaitFor(lock, timeout, [&] { return Dead(s) || !queue.reports.empty() || queue.woken; });
    // Reset however the wait ended, so one wake releases one wait. A woken reader with reports
    // queued still gets a report.
    queue.woken = false;
    if (Dead(s))
        return ReadOutcome::kFailed;
    if (queue.reports.empty())
        return ReadOutcome::kTimeout;
    report = queue.reports.front();
    queue.reports.pop_front();
    return ReadOutcome::kReport;
}

void DeviceCore::WakeNotifyReader(NotifyQueue& queue) {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so a reader between its predicate check and its wait cannot miss the
        // wake.
        queue.woken = true;
    }
    changed_.notify_all();
}

// Each raised report is appended to every registered queue in order. Example: a queue already
// holding 64 that receives 2 new reports loses its two oldest and keeps 64.
void DeviceCore::DeliverNotifies() {
    const std::vector<NotifyReport> raised = firmware_.TakeNotifies();
    if (raised.empty())
        return;
    for (NotifyQueue* q : notifyQueues_) {
        for (const NotifyReport& r : raised) {
            if (q->reports.size() == kNotifyQueueLimit)
                q->reports.pop_front();
            q->reports.push_back(r);
        }
    }
    changed_.notify_all();
}

void DeviceCore::PressKey(std::size_t keyIndex) {
    std::lock_guard lock(mutex_);
    // Key presses are ignored entirely while unplugged.
    if (!plugged_)
        return;
    firmware_.PressKey(keyIndex);
    DeliverNotifies();
}

// Each call replaces the faults instead of adding to them. With afterTransfers 0 they switch on at
// once; otherwise they wait in armed_ for TransferFails.
void DeviceCore::SetFaults(const Faults& faults) {
    {
        std::lock_guard lock(mutex_);
        // Until an armed fault's moment the keyboard behaves.
        firmware_.SetFaults({});
        armed_ = faults;
        transfersUntilArmed_ = faults.afterTransfers;
        if (faults.afterTransfers == 0)
            SwitchOnLocked(*std::exchange(armed_, std::nullopt));
    }
    changed_.notify_all(); // a reader held back by a stall may go on
}

// Returns a copy taken under the lock. The saver's callback calls this, so it must not be called
// while mutex_ is held.
KeyboardMemory DeviceCore::Memory() const {
    std::lock_guard lock(mutex_);
    return firmware_.memory();
}

void DeviceCore::SetMemory(const KeyboardMemory& memory) {
    std::lock_guard lock(mutex_);
    firmware_.SetMemory(memory);
}

std::vector<Violation> DeviceCore::Violations() const {
    std::lock_guard lock(mutex_);
    return firmware_.violations();
}

void DeviceCore::ClearViolations() {
    std::lock_guard lock(mutex_);
    firmware_.ClearViolations();
}

std::size_t DeviceCore::RejectedReports() const {
    std::lock_guard lock(mutex_);
    return firmware_.rejectedReports();
}

std::size_t DeviceCore::Transfers() const {
    std::lock_guard lock(mutex_);
    return transfers_;
}

std::size_t DeviceCore::AcksSent() const {
    std::lock_guard lock(mutex_);
    return firmware_.acksSent();
}

} // namespace hx::sim
