#pragma once

#include <sys/types.h>

#include <chrono>

namespace hx {

// While it lives, asks the scheduler for a short time slice for the thread that created it.
// Under EEVDF (Linux 6.12 and later) a normal thread whose slice is shorter than the running
// thread's may take the processor from it when it wakes, rather than wait for that thread's
// slice to end; no privilege is needed. An older kernel accepts the request and ignores the
// slice; a kernel that refuses it leaves the thread as it was, and so does a thread that is not
// a normal one. Ending gives the thread the kernel's own slice back.
class ShortSlice {
public:
    explicit ShortSlice(std::chrono::microseconds slice);
    ShortSlice(ShortSlice&& other) noexcept;
    ShortSlice& operator=(ShortSlice&&) = delete;
    ShortSlice(const ShortSlice&) = delete;
    ShortSlice& operator=(const ShortSlice&) = delete;
    ~ShortSlice();

    // Whether the slice was asked for and is to be given back at the end.
    bool active() const { return tid_ != 0; }

    // The calling thread's slice as the kernel reports it: zero when it keeps none for a normal
    // thread (before 6.12) or the thread is not a normal one.
    static std::chrono::nanoseconds CurrentSlice();

private:
    pid_t tid_ = 0; // the thread asked for; 0 when nothing is to be given back
};

} // namespace hx
