#include "device/hidapi/HidapiHandle.h"

#include <hidapi.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string>

namespace hx::hid {

void HidapiHandle::Closer::operator()(hid_device* device) const {
    hid_close(device);
}

namespace {

using Clock = std::chrono::steady_clock;

// Without a node of its own to wait on, the listener's read ends this often so that a wake is
// seen; only then does an idle keyboard cost wake-ups.
constexpr std::chrono::milliseconds kWakeSlice{200};

// Bounded so the deadline cannot overflow; hidapi takes an int of milliseconds anyway.
Clock::time_point DeadlineAfter(std::chrono::milliseconds timeout) {
    return Clock::now() +
           std::clamp(timeout, std::chrono::milliseconds{0}, std::chrono::milliseconds{INT_MAX});
}

std::chrono::milliseconds LeftUntil(Clock::time_point deadline) {
    return std::max(std::chrono::milliseconds{0},
                    std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()));
}

} // namespace

HidapiHandle::HidapiHandle(std::shared_ptr<HidapiLibrary> library, hid_device* device,
                           Numbering numbering, const std::string* waitPath)
    : library_(std::move(library)), device_(device), numbering_(numbering),
      wait_(std::make_unique<NotifyWait>(waitPath != nullptr ? *waitPath : std::string())) {}

Status HidapiHandle::Fail(const char* call) const {
    return Error{std::string(call) + ": " + HidapiErrorText(device_.get())};
}

// hidraw counts the report id byte even when the interface leaves it off the wire, so a
// complete transfer always reports the full size.
Status HidapiHandle::CheckLength(const char* call, int result, std::size_t expected) const {
    if (result < 0)
        return Fail(call);
    if (static_cast<std::size_t>(result) != expected)
        return Error{std::string(call) + ": " + std::to_string(result) + " of " +
                     std::to_string(expected) + " bytes transferred"};
    return Status::Ok();
}

Status HidapiHandle::SetFeature(const FeatureReport& report) {
    return CheckLength("hid_send_feature_report",
                       hid_send_feature_report(device_.get(), report.data(), report.size()),
                       report.size());
}

Status HidapiHandle::GetFeature(FeatureReport& report) {
    // The reply lands in a copy so that a failed fetch leaves the caller's buffer as it was.
    FeatureReport reply = report;
    Status status = CheckLength("hid_get_feature_report",
                                hid_get_feature_report(device_.get(), reply.data(), reply.size()),
                                reply.size());
    if (status)
        report = reply;
    return status;
}

Status HidapiHandle::Write(const DataReport& report) {
    return CheckLength("hid_write", hid_write(device_.get(), report.data(), report.size()),
                       report.size());
}

ReadOutcome HidapiHandle::Read(DataReport& report, std::chrono::milliseconds timeout) {
    return ReadInput(report, timeout);
}

void HidapiHandle::WakeNotifyReader() {
    wait_->Wake();
}

// hidapi's queue is read without waiting; the wait itself is on the node's second descriptor,
// together with the wake. A report read here leaves its copy on the node, which costs one more
// round of the loop, never a lost report.
ReadOutcome HidapiHandle::ReadNotify(NotifyReport& report, std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = DeadlineAfter(timeout);
    for (;;) {
        if (const ReadOutcome got = ReadInput(report, std::chrono::milliseconds{0});
            got != ReadOutcome::kTimeout)
            return got;
        switch (wait_->Wait(LeftUntil(deadline))) {
        case WaitOutcome::kInput:
            break;
        case WaitOutcome::kWoken:
        case WaitOutcome::kTimeout:
            return ReadOutcome::kTimeout;
        case WaitOutcome::kGone:
            return ReadOutcome::kFailed;
        case WaitOutcome::kUnavailable:
            return ReadNotifyInSlices(report, timeout);
        }
    }
}

ReadOutcome HidapiHandle::ReadNotifyInSlices(NotifyReport& report,
                                             std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = DeadlineAfter(timeout);
    for (;;) {
        if (wait_->TakeWake())
            return ReadOutcome::kTimeout;
        const std::chrono::milliseconds left = LeftUntil(deadline);
        if (const ReadOutcome got = ReadInput(report, std::min(left, kWakeSlice));
            got != ReadOutcome::kTimeout || left <= kWakeSlice)
            return got;
    }
}

// Reports of the interface's other collections are passed over until the deadline, which holds
// for the whole call so that a stream of them cannot stretch the wait (a zero time-out reads
// until the queue is empty, which a stream cannot outrun).
ReadOutcome HidapiHandle::ReadInput(std::span<std::uint8_t> report,
                                    std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = DeadlineAfter(timeout);
    // One byte more than the report, so that a longer report of another collection shows by
    // its length instead of passing as ours cut short.
    std::array<std::uint8_t, kDataReportSize + 1> raw{};
    const std::size_t size = std::min(report.size() + 1, raw.size());
    for (;;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // Never -1: hidapi would wait for ever.
        const int wait = static_cast<int>(std::clamp<decltype(left)>(left, 0, INT_MAX));
        const int got = hid_read_timeout(device_.get(), raw.data(), size, wait);
        if (got < 0)
            return ReadOutcome::kFailed;
        if (got == 0)
            return ReadOutcome::kTimeout;
        if (FitInputReport(std::span(raw).first(std::min(static_cast<std::size_t>(got), size)),
                           report, numbering_) == InputFit::kAccept)
            return ReadOutcome::kReport;
        // A read that must not wait still takes every report already queued, so that none stays
        // behind a passed-over one with nothing left to wake the listener for it.
        if (timeout.count() > 0 && Clock::now() >= deadline)
            return ReadOutcome::kTimeout;
    }
}

} // namespace hx::hid
