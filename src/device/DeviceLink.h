#pragma once

#include "common/Result.h"
#include "model/AppState.h"
#include "device/Commands.h"
#include "device/FeatureReports.h"
#include "device/HidBackend.h"
#include "device/Pacer.h"
#include "platform/ShortSlice.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace hx {

class HidTrace;

struct LinkTimeouts {
    // An input report of a stream normally follows within a few milliseconds; a second means
    // the keyboard is gone or wedged.
    std::chrono::milliseconds dataRead{1000};
    // The listener's read waits this long for a report; a stop or a closed handle wakes it at
    // once, so the bound only caps a wait nothing else would end. Long, so that an idle
    // keyboard costs no wake-ups.
    std::chrono::milliseconds notifyWait{std::chrono::hours(1)};
    // A write is acknowledged within tens of milliseconds; past a second it never will be.
    std::chrono::milliseconds ack{1000};
    // Confirmations of earlier writes come within a few milliseconds of each other when they
    // come at all; how long a new step waits for them before it starts.
    std::chrono::milliseconds lateConfirmations{50};
    // While the notify handle fails (the keyboard gone, its removal not yet handled), the
    // listener tries again this often.
    std::chrono::milliseconds notifyRetry{200};
};

// The keyboard's two handles, the one-sequence-at-a-time rule and the acknowledgement count.
class DeviceLink {
public:
    class Session;

    // `keyboard` is the model looked for; it must outlive the link.
    DeviceLink(HidBackend& backend, Pacer& pacer, HidTrace* trace = nullptr,
               LinkTimeouts timeouts = {}, const KeyboardDescription& keyboard = kHxtr720);

    // Finds and opens the model's command ("mi_03", synchronous) and notify ("ol04", listener)
    // interfaces.
    Status OpenDeviceHandle();
    Status OpenNotifyHandle();
    bool DeviceOpen() const;
    bool NotifyOpen() const;
    void CloseHandles();
    // After a transfer failed: closes both handles and opens them again when the keyboard is
    // there. A keyboard unplugged and back before its removal is handled leaves handles that
    // fail every transfer; those must not be kept.
    void ReopenHandles();
    // Whether the keyboard's command interface is still among the present devices.
    bool KeyboardPresent();

    // Waits until no other sequence runs, then holds the keyboard for the caller until the
    // session ends. Every exchange on the device handle goes through a session.
    Session Begin();

    // The listener's read on the notify handle; kFailed when it is not open, kTimeout when
    // woken.
    ReadOutcome ReadNotify(NotifyReport& report);
    // Ends the listener's current read (or its next one) at once.
    void WakeListener();

    // Starts an acknowledged step: late confirmations of earlier writes are let in first, so
    // that none of them is taken for this step's.
    void ClearAck();
    void SignalAck();
    // True when a confirmation came after the last ClearAck, within the time-out.
    bool WaitForAck();

    std::atomic<bool>& stopListener() { return stopListener_; }
    Pacer& pacer() { return pacer_; }
    const LinkTimeouts& timeouts() const { return timeouts_; }

private:
    Result<std::shared_ptr<HidHandle>> OpenFiltered(std::string_view filter, bool overlapped);

    HidBackend& backend_;
    Pacer& pacer_;
    HidTrace* trace_;
    LinkTimeouts timeouts_;
    const KeyboardDescription& keyboard_;

    mutable std::mutex handlesMutex_;
    std::shared_ptr<HidHandle> device_;
    std::shared_ptr<HidHandle> notify_;

    std::mutex sequenceMutex_;
    // A sequence cut short leaves the keyboard mid-stream: input reports it still sends, or a
    // write stream still waiting for output reports. The next session finishes it first, so
    // its own first report is not taken as the end of the old stream. Guarded by
    // sequenceMutex_.
    struct Unfinished {
        std::optional<StreamRecord> reading;
        std::size_t unreadInput = 0;
        std::optional<StreamRecord> writing;
        std::size_t nextChunk = 0;
        std::vector<std::uint8_t> record; // the bytes the write was carrying
    };
    Unfinished unfinished_;

    std::mutex ackMutex_;
    std::condition_variable ackChanged_;
    std::uint64_t acksOwed_ = 0;     // confirmations the keyboard owes for writes sent
    std::uint64_t acksReceived_ = 0; // confirmations the listener has seen
    std::uint64_t stepStart_ = 0;    // acksReceived_ when the current step began
    std::atomic<bool> stopListener_{false};
};

// One command sequence on the device handle. Each call sends, reads and pauses exactly as the
// protocol's tables say; a failure names the command and chunk.
class DeviceLink::Session {
public:
    Session(Session&&) = default;

    // A write command (or RESET_TO_FACTORY), then its pause.
    Status Send(const FeatureReport& report);
    // A read command and its reply, decoded into the image or the firmware version.
    Status Read(std::uint8_t command, DeviceImage& image, FirmwareVersion& firmware,
                std::size_t index = 0);
    // A whole stream: announcement, data reports, pauses.
    Status WriteStream(StreamRecord record, std::size_t index, const DeviceImage& image);
    Status ReadStream(StreamRecord record, std::size_t index, DeviceImage& image);

    void Pause(std::chrono::milliseconds d) { link_->pacer_.Pause(d); }

private:
    // Takes the input reports an earlier read stream left and sends the output reports an
    // earlier write stream still owed; whatever fails is logged and forgotten.
    void Resynchronise();
    friend class DeviceLink;
    Session(DeviceLink& link, std::unique_lock<std::mutex> lock, std::shared_ptr<HidHandle> handle)
        : link_(&link), lock_(std::move(lock)), handle_(std::move(handle)),
          slice_(kConversationSlice) {}

    Status SendAndPause(const FeatureReport& report);
    // A transfer on the handle failed: the handle is not used again and the link looks for the
    // keyboard anew.
    Status TransferFailed(Error error);
    void ExpectConfirmation();
    Status FetchReply(std::uint8_t command, FeatureReport& reply);
    void PauseFor(std::chrono::milliseconds d);

    // The pauses end on time only if this thread gets the processor back the moment its sleep
    // ends. A busy machine's threads run out their slices (1.4-4 ms) before a woken thread with
    // the kernel's own slice gets a turn; one with a shorter slice may take over at once. Held
    // while the sequence holds the keyboard, not while it waits for it. Measured against a full
    // read with both cores kept busy: 100 and 300 us did equally well; 300 us leaves the
    // conversation's own work between pauses fewer slice ends to lose the processor at.
    static constexpr std::chrono::microseconds kConversationSlice{300};

    DeviceLink* link_;
    std::unique_lock<std::mutex> lock_;
    std::shared_ptr<HidHandle> handle_;
    ShortSlice slice_;
};

} // namespace hx
