/*
 * Carries every exchange with the keyboard. The command and notify handles are opened by filter
 * and handed out as shared references under handlesMutex_. Begin serialises command sequences by
 * locking sequenceMutex_ and returning a Session. Each Session first finishes whatever stream an
 * earlier session left half done, then sends feature reports, fetches replies and moves stream
 * records in chunks, pausing as each spec says; a failed transfer drops its handle and reopens
 * both. Confirmed writes raise acksOwed_, the listener's SignalAck raises acksReceived_, and
 * ClearAck and WaitForAck compare the two counters under ackMutex_.
 */
#include "device/DeviceLink.h"

#include "common/HexText.h"

#include "common/Log.h"
#include "device/DeviceDiscovery.h"
#include "device/HidTrace.h"
#include "device/ReportLayout.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string>
#include <utility>

namespace hx {
namespace {

// Names a command by its table entry, or by its byte in hex when FindCommand knows none, so every
// error names the command it stopped.
std::string NameOf(std::uint8_t command) {
    if (const CommandSpec* spec = FindCommand(command))
        return std::string(spec->name);
    return HexByte(command);
}

// The error with the command it stopped, its kind kept.
Error StepError(std::uint8_t command, Error error) {
    return WithContext(std::move(error), NameOf(command));
}

// The chunk is counted from 0: a stream cut at its third data report reads as the command's name
// followed by "chunk 2".
Error ChunkError(std::uint8_t command, std::size_t chunk, Error error) {
    return WithContext(std::move(error), NameOf(command) + " chunk " + std::to_string(chunk));
}

// Only a time-out keeps a kind of its own, kTimedOut; any other outcome passed here gets the
// Error's default kind.
Error Describe(ReadOutcome o) {
    if (o == ReadOutcome::kTimeout)
        return Error{"no report from the keyboard (timed out)", ErrorKind::kTimedOut};
    return Error{"the keyboard did not answer (read failed)"};
}

// The index byte carries `index` only for indexed streams and is 0 otherwise; the count byte takes
// the spec's write or read value according to `write`.
CommandParams StreamParams(const StreamSpec& s, std::size_t index, bool write) {
    CommandParams p{};
    p[report::ParamOf(report::kIndexByte)] =
        s.indexed ? static_cast<std::uint8_t>(index) : std::uint8_t{0};
    p[report::ParamOf(report::kCountByte)] = write ? s.writeByte4 : s.readByte4;
    return p;
}

// ReadStream gathers a record in a buffer of eight chunks. RecordsFit checks each table entry at
// compile time: its record must fit that buffer and the chunks its stream sends, so the span and
// the copies there stay within bounds.
constexpr std::size_t kLargestStreamRecord = kChunkSize * 8;
constexpr bool RecordsFit() {
    for (const StreamSpec& s : kStreamTable)
        if (s.first.size > kLargestStreamRecord || s.first.size > s.chunks * kChunkSize)
            return false;
    return true;
}
static_assert(RecordsFit(), "every stream record must fit the buffer a read gathers it in");

} // namespace

// Only references and settings are stored, and no handle is opened until OpenDeviceHandle or
// OpenNotifyHandle is called.
DeviceLink::DeviceLink(HidBackend& backend, Pacer& pacer, HidTrace* trace, LinkTimeouts timeouts,
                       const KeyboardDescription& keyboard)
    : backend_(backend), pacer_(pacer), trace_(trace), timeouts_(timeouts), keyboard_(keyboard) {}

// The interface is looked up by enumeration on every open. No match gives kNotConnected, and an
// open failure passes the backend's error through. With a trace set, the handle is wrapped before
// it is shared, so every transfer on it is traced.
Result<std::shared_ptr<HidHandle>> DeviceLink::OpenFiltered(std::string_view filter,
                                                            bool overlapped) {
    const auto path = FindDevicePath(backend_, filter, keyboard_);
    if (!path)
        return Error{"no keyboard interface matching \"" + std::string(filter) + "\"",
                     ErrorKind::kNotConnected};
    auto handle = backend_.Open(*path, overlapped);
    if (!handle)
        return handle.error();
    std::unique_ptr<HidHandle> opened = std::move(*handle);
    if (trace_)
        opened = TraceHandle(std::move(opened), *trace_);
    return std::shared_ptr<HidHandle>(std::move(opened));
}

Status DeviceLink::OpenDeviceHandle() {
    auto handle = OpenFiltered(keyboard_.commandFilter, false);
    if (!handle)
        return handle.error();
    {
        // Confirmations owed by a keyboard that went away will never come.
        std::lock_guard ack(ackMutex_);
        acksOwed_ = acksReceived_;
    }
    // The swap is made under handlesMutex_, so Begin and DeviceOpen see either the old handle or
    // the new one; a session already holding the old one keeps it until it ends.
    std::lock_guard lock(handlesMutex_);
    device_ = std::move(*handle);
    return Status::Ok();
}

Status DeviceLink::OpenNotifyHandle() {
    auto handle = OpenFiltered(keyboard_.notifyFilter, true);
    if (!handle)
        return handle.error();
    std::shared_ptr<HidHandle> old;
    {
        std::lock_guard lock(handlesMutex_);
        // std::exchange installs the new handle and hands back the old one in one step under the
        // lock; waking it is done after the lock is released.
        old = std::exchange(notify_, std::move(*handle));
    }
    // The listener may be blocked on the old handle; it moves to the new one. A stop that woke
    // the old handle just before the exchange must not leave the listener waiting on the new.
    if (old)
        old->WakeNotifyReader();
    if (stopListener_.load())
        WakeListener();
    return Status::Ok();
}

bool DeviceLink::DeviceOpen() const {
    std::lock_guard lock(handlesMutex_);
    return device_ != nullptr;
}

bool DeviceLink::NotifyOpen() const {
    std::lock_guard lock(handlesMutex_);
    return notify_ != nullptr;
}

void DeviceLink::CloseHandles() {
    // A thread still inside a read keeps its own reference; the handle closes when it lets go,
    // and the listener's read, which has no time-out, is woken to let go.
    std::shared_ptr<HidHandle> notify;
    {
        std::lock_guard lock(handlesMutex_);
        device_.reset();
        // Only the notify handle is kept to be woken, because the listener's read on it may be
        // blocked; reads on the device handle are bounded by dataRead.
        notify = std::exchange(notify_, nullptr);
    }
    if (notify)
        notify->WakeNotifyReader();
}

void DeviceLink::ReopenHandles() {
    // Closing first drops the link's references even when reopening fails, so DeviceOpen and
    // NotifyOpen then answer false. The notify handle is tried only after the command handle
    // opened.
    CloseHandles();
    // Either may fail when the keyboard is gone for good; the arrival handler opens them then.
    if (Status device = OpenDeviceHandle(); !device)
        LogIgnored("reopening the keyboard's command interface", device.error());
    else if (Status notify = OpenNotifyHandle(); !notify)
        LogIgnored("reopening the keyboard's notify interface", notify.error());
}

// This only enumerates and opens nothing, so it answers even while the handles are closed.
bool DeviceLink::KeyboardPresent() {
    return FindDevicePath(backend_, keyboard_.commandFilter, keyboard_).has_value();
}

// The sequence lock is taken before the handle is copied, so the session works on whichever handle
// is current once its turn comes. A null handle is taken as it is, and the first Send then reports
// kNotConnected. Resynchronise runs under the lock, before the caller's first exchange.
DeviceLink::Session DeviceLink::Begin() {
    std::unique_lock sequence(sequenceMutex_);
    std::shared_ptr<HidHandle> handle;
    {
        std::lock_guard lock(handlesMutex_);
        handle = device_;
    }
    Session session(*this, std::move(sequence), std::move(handle));
    session.Resynchronise();
    return session;
}

// The handle is copied out under the lock, so a blocked read holds its own reference while
// CloseHandles or OpenNotifyHandle replace the link's handle without waiting for it.
ReadOutcome DeviceLink::ReadNotify(NotifyReport& report) {
    std::shared_ptr<HidHandle> handle;
    {
        std::lock_guard lock(handlesMutex_);
        handle = notify_;
    }
    if (!handle)
        return ReadOutcome::kFailed;
    return handle->ReadNotify(report, timeouts_.notifyWait);
}

// With no notify handle open there is no read to wake, and nothing is done.
void DeviceLink::WakeListener() {
    std::shared_ptr<HidHandle> handle;
    {
        std::lock_guard lock(handlesMutex_);
        handle = notify_;
    }
    if (handle)
        handle->WakeNotifyReader();
}

void DeviceLink::ClearAck() {
    std::unique_lock lock(ackMutex_);
    // Confirmations still owed for earlier writes (each of several colour writes, the closing
    // lighting report of the last Save) must not pass for the next step's. Give them a moment
    // to arrive; what does not come by then is written off.
    ackChanged_.wait_for(lock, timeouts_.lateConfirmations,
                         [this] { return acksReceived_ >= acksOwed_; });
    // Whatever is still owed after the wait is written off by lowering acksOwed_ to acksReceived_.
    // stepStart_ marks where this step's count begins. Example: with 5 owed and 3 received when
    // the wait times out, both counters become 3, and WaitForAck succeeds once 4 have been
    // received.
    acksOwed_ = acksReceived_;
    stepStart_ = acksReceived_;
}

// The count is raised under the lock and waiters are notified after it is released; both ClearAck
// and WaitForAck wait on ackChanged_.
void DeviceLink::SignalAck() {
    {
        std::lock_guard lock(ackMutex_);
        ++acksReceived_;
    }
    ackChanged_.notify_all();
}

// The predicate is checked before any waiting, so a confirmation that came before this call still
// counts. The result is false only when the time-out passes with acksReceived_ still at
// stepStart_.
bool DeviceLink::WaitForAck() {
    std::unique_lock lock(ackMutex_);
    return ackChanged_.wait_for(lock, timeouts_.ack, [this] { return acksReceived_ > stepStart_; });
}

// Called once for each write the keyboard confirms: each confirmed feature command, and the last
// chunk of each stream.
void DeviceLink::Session::ExpectConfirmation() {
    std::lock_guard lock(link_->ackMutex_);
    ++link_->acksOwed_;
}

// --- Session ---------------------------------------------------------------------------------

void DeviceLink::Session::Resynchronise() {
    // The leftover is taken and cleared at once, so whatever fails below is not tried again by the
    // next session. Without a handle, the leftover is dropped unused.
    Unfinished u = std::exchange(link_->unfinished_, Unfinished{});
    if (!handle_)
        return;
    if (u.reading) {
        const StreamSpec& s = SpecOf(*u.reading);
        // Reports already on their way come within milliseconds; a stalled stream is not
        // waited for longer than that.
        const auto wait = std::min(link_->timeouts_.dataRead, std::chrono::milliseconds{20});
        // Reads at most as many reports as were left unread and stops at the first that does not
        // come.
        for (std::size_t left = u.unreadInput; left > 0; --left) {
            DataReport report{};
            if (handle_->Read(report, wait) != ReadOutcome::kReport)
                break;
            PauseFor(s.afterEachRead);
        }
    }
    if (u.writing) {
        const StreamSpec& s = SpecOf(*u.writing);
        // Writing resumes at the chunk that failed, taking the bytes from the saved copy rather
        // than from the current image. As in WriteStream, the final chunk owes a confirmation. A
        // failed write here only logs and does not reopen the handles.
        for (std::size_t chunk = u.nextChunk; chunk < s.chunks; ++chunk) {
            DataReport report{};
            const std::size_t from = chunk * kChunkSize;
            // The last chunk may be partial: for a record one and a half chunks long, chunk 1
            // copies the remaining half and the rest of the report stays zero. Byte 0 of each
            // report stays 0, and the data starts at byte 1.
            const std::size_t n = std::min(kChunkSize, u.record.size() - from);
            std::memcpy(report.data() + 1, u.record.data() + from, n);
            if (Status written = handle_->Write(report); !written) {
                LogIgnored("finishing an interrupted " + std::string(NameOf(s.writeCommand)),
                           written.error());
                return;
            }
            if (chunk + 1 == s.chunks)
                ExpectConfirmation();
            PauseFor(chunk + 1 < s.chunks ? s.betweenWrites : s.afterLastWrite);
        }
    }
}

// A spec entry of kNoPause skips the pacer entirely.
void DeviceLink::Session::PauseFor(std::chrono::milliseconds d) {
    if (d != kNoPause)
        link_->pacer_.Pause(d);
}

Status DeviceLink::Session::TransferFailed(Error error) {
    // hidraw names a vanished device with whichever errno the kernel picks, so any failed
    // transfer counts: reopening a keyboard that is still there costs one enumeration.
    handle_.reset();
    // The session's own reference is dropped first, so the old handle can close once the other
    // holders let go. Later Sends in this session then report kNotConnected instead of using the
    // reopened handles.
    link_->ReopenHandles();
    return error;
}

// The confirmation is counted right after a successful set, before the pause, so one that arrives
// during the pause is already owed.
Status DeviceLink::Session::SendAndPause(const FeatureReport& report) {
    const std::uint8_t command = report[report::kCommandByte];
    if (!handle_)
        return StepError(command, Error{"the keyboard is not connected", ErrorKind::kNotConnected});
    if (Status sent = handle_->SetFeature(report); !sent)
        return TransferFailed(StepError(command, sent.error()));
    if (IsConfirmedCommand(command))
        ExpectConfirmation();
    if (const CommandSpec* spec = FindCommand(command))
        PauseFor(spec->afterSet);
    return Status::Ok();
}

// Adds nothing to SendAndPause; Read and the stream calls use SendAndPause directly.
Status DeviceLink::Session::Send(const FeatureReport& report) {
    return SendAndPause(report);
}

// The reply is zeroed first, so bytes the backend leaves unset read as 0. A handle is assumed
// here: callers reach this only after SendAndPause, which checks for one, has succeeded.
Status DeviceLink::Session::FetchReply(std::uint8_t command, FeatureReport& reply) {
    reply.fill(0);
    if (Status got = handle_->GetFeature(reply); !got)
        return TransferFailed(StepError(command, got.error()));
    if (const CommandSpec* spec = FindCommand(command))
        PauseFor(spec->afterGet);
    return Status::Ok();
}

// Only GET_EFFECT_COLOUR puts `index` into the request; for other commands it reaches only
// DecodeReply. A decoding error gets the command's name but does not reopen the handles, because
// the transfer itself worked.
Status DeviceLink::Session::Read(std::uint8_t command, DeviceImage& image,
                                 FirmwareVersion& firmware, std::size_t index) {
    CommandParams params{};
    if (command == GET_EFFECT_COLOUR)
        params[report::ParamOf(report::kEffectColourIndexByte)] = static_cast<std::uint8_t>(index);
    if (Status sent = SendAndPause(BuildFeatureReport(command, params)); !sent)
        return sent;
    FeatureReport reply;
    if (Status got = FetchReply(command, reply); !got)
        return got;
    if (Status decoded = DecodeReply(command, index, reply, image, firmware); !decoded)
        return StepError(command, decoded.error());
    return Status::Ok();
}

Status DeviceLink::Session::WriteStream(StreamRecord record, std::size_t index,
                                        const DeviceImage& image) {
    const StreamSpec& s = SpecOf(record);
    if (Status sent =
            SendAndPause(BuildFeatureReport(s.writeCommand, StreamParams(s, index, true)));
        !sent)
        return sent;
    // The chunks are cut from the image's field for this record and index; the stream is announced
    // by the write command sent just before.
    const auto bytes = image.span(RecordField(s, index));
    for (std::size_t chunk = 0; chunk < s.chunks; ++chunk) {
        DataReport report{};
        const std::size_t from = chunk * kChunkSize;
        const std::size_t n = std::min(kChunkSize, bytes.size() - from);
        std::memcpy(report.data() + 1, bytes.data() + from, n);
        if (Status written = handle_->Write(report); !written) {
            // A keyboard that went away forgot the stream; one that stays waits for the rest.
            if (written.error().kind != ErrorKind::kNotConnected)
                link_->unfinished_ = {std::nullopt, 0, record, chunk,
                                      std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
            return TransferFailed(ChunkError(s.writeCommand, chunk, written.error()));
        }
        // Only the last chunk owes a confirmation. Chunks are separated by betweenWrites, and
        // afterLastWrite follows the final one.
        if (chunk + 1 == s.chunks)
            ExpectConfirmation();
        PauseFor(chunk + 1 < s.chunks ? s.betweenWrites : s.afterLastWrite);
    }
    return Status::Ok();
}

Status DeviceLink::Session::ReadStream(StreamRecord record, std::size_t index, DeviceImage& image) {
    const StreamSpec& s = SpecOf(record);
    if (Status sent =
            SendAndPause(BuildFeatureReport(s.readCommand, StreamParams(s, index, false)));
        !sent)
        return sent;
    FeatureReport reply;
    if (Status got = FetchReply(s.readCommand, reply); !got)
        return got;
    // The record is gathered apart, so a stream cut short leaves the image as it was. Values out
    // of range are kept as the keyboard holds them; FindBadFields names them.
    std::array<std::uint8_t, kLargestStreamRecord> gathered{};
    const auto bytes = std::span(gathered).first(s.first.size);
    for (std::size_t chunk = 0; chunk < s.chunks; ++chunk) {
        DataReport report{};
        const ReadOutcome got = handle_->Read(report, link_->timeouts_.dataRead);
        // Any outcome other than a report records how many chunks are still to come: a time-out at
        // chunk 2 of 5 leaves 3 for the next session to drain. Only kFailed reopens the handles; a
        // time-out keeps them.
        if (got != ReadOutcome::kReport)
            link_->unfinished_ = {record, s.chunks - chunk, std::nullopt, 0, {}};
        if (got == ReadOutcome::kFailed)
            return TransferFailed(ChunkError(s.readCommand, chunk, Describe(got)));
        if (got != ReadOutcome::kReport)
            return ChunkError(s.readCommand, chunk, Describe(got));
        const std::size_t from = chunk * kChunkSize;
        const std::size_t n = std::min(kChunkSize, bytes.size() - from);
        std::memcpy(bytes.data() + from, report.data() + 1, n);
        PauseFor(s.afterEachRead);
    }
    // The image is written only once every chunk has arrived.
    const auto field = image.span(RecordField(s, index));
    std::copy(bytes.begin(), bytes.end(), field.begin());
    // For the key bitmap, the Win-lock setting is taken from a bit of the record just copied: the
    // image gets 0 when that bit is set and 1 when it is clear.
    if (record == StreamRecord::kKeyBitmap)
        image.at(image::kWinLock) = image.EnableBit(image::kWinLockReadBit) ? 0 : 1;
    return Status::Ok();
}

} // namespace hx
