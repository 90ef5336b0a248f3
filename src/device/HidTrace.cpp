/*
 * Wraps an opened HID handle so that each report it exchanges is also written as one text line to
 * a shared trace stream. TracedHandle forwards every call to the inner handle. It logs outgoing
 * reports before sending them, so a failed send still appears. It logs incoming reports only after
 * a successful read, because only then does the buffer hold a reply. HidTrace::Log stamps each
 * line with the time since the trace was created. A mutex serialises writes, since a listener
 * thread and another thread may trace through handles that share one HidTrace.
 */
#include "device/HidTrace.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace hx {
namespace {

// Indexed by the TraceKind value, so the order of these names follows the order of the
// enumerators.
constexpr std::array<const char*, 5> kKindNames{"SET", "GET", "OUT", "IN", "NTF"};

class TracedHandle final : public HidHandle {
public:
    TracedHandle(std::unique_ptr<HidHandle> inner, HidTrace& trace)
        : inner_(std::move(inner)), trace_(trace) {}

    Status SetFeature(const FeatureReport& r) override {
        trace_.Log(TraceKind::kSet, r);
        return inner_->SetFeature(r);
    }
    Status GetFeature(FeatureReport& r) override {
        // Logged after the call because the reply overwrites the buffer; a failed fetch logs
        // nothing.
        Status s = inner_->GetFeature(r);
        if (s)
            trace_.Log(TraceKind::kGet, r);
        return s;
    }
    Status Write(const DataReport& r) override {
        trace_.Log(TraceKind::kOut, r);
        return inner_->Write(r);
    }
    ReadOutcome Read(DataReport& r, std::chrono::milliseconds timeout) override {
        const ReadOutcome o = inner_->Read(r, timeout);
        if (o == ReadOutcome::kReport)
            trace_.Log(TraceKind::kIn, r);
        return o;
    }
    ReadOutcome ReadNotify(NotifyReport& r, std::chrono::milliseconds timeout) override {
        const ReadOutcome o = inner_->ReadNotify(r, timeout);
        if (o == ReadOutcome::kReport)
            trace_.Log(TraceKind::kNotify, r);
        return o;
    }
    void WakeNotifyReader() override { inner_->WakeNotifyReader(); }

private:
    std::unique_ptr<HidHandle> inner_;
    HidTrace& trace_;
};

} // namespace

HidTrace::HidTrace(std::unique_ptr<std::ostream> out, const Clock& clock)
    : out_(std::move(out)), clock_(clock), start_(clock.Now()) {}

Result<std::unique_ptr<HidTrace>> HidTrace::OpenFile(const std::filesystem::path& path,
                                                     const Clock& clock) {
    // Cleared first so that a stale errno from earlier code is not reported. If opening fails
    // without setting errno, the message says "unknown error".
    errno = 0;
    auto file = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
    if (!*file)
        return Error{"cannot open trace file " + path.string() + ": " +
                         (errno ? std::strerror(errno) : "unknown error"),
                     ErrorKind::kFile};
    return std::make_unique<HidTrace>(std::move(file), clock);
}

void HidTrace::Log(TraceKind kind, std::span<const std::uint8_t> report) {
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(clock_.Now() - start_).count();
    // Sized with 32 characters for the time and kind, plus 3 for each " xx" byte. A 9-byte feature
    // report gets 59.
    std::string line(32 + report.size() * 3, '\0');
    // Milliseconds with three decimals: 1234567 us since start prints as "1234.567".
    int n = std::snprintf(
        line.data(), line.size(), "%lld.%03lld %s", static_cast<long long>(micros / 1000),
        static_cast<long long>(micros % 1000), kKindNames[static_cast<std::size_t>(kind)]);
    for (std::uint8_t b : report)
        n += std::snprintf(line.data() + n, line.size() - static_cast<std::size_t>(n), " %02x", b);
    // Trims the unused tail of the buffer to what snprintf wrote.
    line.resize(static_cast<std::size_t>(n));
    line += '\n';
    // Formatting happens outside the lock; only the write and flush are serialised.
    std::lock_guard lock(mutex_);
    *out_ << line << std::flush;
}

std::unique_ptr<HidHandle> TraceHandle(std::unique_ptr<HidHandle> handle, HidTrace& trace) {
    return std::make_unique<TracedHandle>(std::move(handle), trace);
}

} // namespace hx
