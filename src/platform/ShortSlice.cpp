#include "platform/ShortSlice.h"

#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

namespace hx {
namespace {

// The kernel's struct sched_attr in its first published size, which every kernel with the call
// accepts; glibc before 2.41 has neither the type nor the call.
struct SchedAttr {
    std::uint32_t size;
    std::uint32_t policy;
    std::uint64_t flags;
    std::int32_t nice;
    std::uint32_t priority;
    std::uint64_t runtime; // a normal thread's slice in nanoseconds, since Linux 6.12
    std::uint64_t deadline;
    std::uint64_t period;
};
constexpr unsigned kSchedAttrSizeVer0 = 48;
static_assert(sizeof(SchedAttr) == kSchedAttrSizeVer0);

bool GetAttr(pid_t tid, SchedAttr& attr) {
    attr = {};
    return syscall(SYS_sched_getattr, tid, &attr, kSchedAttrSizeVer0, 0) == 0;
}

// Keeps the policy and nice value just read, so that only the slice changes. Zero asks for the
// kernel's own slice; a kernel before 6.12 ignores the field for a normal thread.
bool SetSlice(pid_t tid, SchedAttr attr, std::uint64_t runtime) {
    attr.size = kSchedAttrSizeVer0;
    attr.flags = 0;
    attr.runtime = runtime;
    attr.deadline = 0;
    attr.period = 0;
    return syscall(SYS_sched_setattr, tid, &attr, 0) == 0;
}

} // namespace

ShortSlice::ShortSlice(std::chrono::microseconds slice) {
    const auto self = static_cast<pid_t>(syscall(SYS_gettid));
    SchedAttr attr{};
    // A real-time, batch or idle policy is someone's deliberate choice: left alone.
    if (!GetAttr(self, attr) || attr.policy != SCHED_OTHER)
        return;
    const auto wanted = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(slice).count());
    // Already as short: nothing to ask, and so nothing to give back.
    if (attr.runtime != 0 && attr.runtime <= wanted)
        return;
    if (SetSlice(self, attr, wanted))
        tid_ = self;
}

ShortSlice::ShortSlice(ShortSlice&& other) noexcept : tid_(other.tid_) {
    other.tid_ = 0;
}

ShortSlice::~ShortSlice() {
    SchedAttr attr{};
    // By thread id, so that the right thread gets its slice back wherever this ends.
    if (tid_ != 0 && GetAttr(tid_, attr) && attr.policy == SCHED_OTHER)
        SetSlice(tid_, attr, 0);
}

std::chrono::nanoseconds ShortSlice::CurrentSlice() {
    SchedAttr attr{};
    if (!GetAttr(0, attr) || attr.policy != SCHED_OTHER)
        return std::chrono::nanoseconds{0};
    return std::chrono::nanoseconds{static_cast<std::int64_t>(attr.runtime)};
}

} // namespace hx
