#pragma once

#include <chrono>

namespace hx {

// Every fixed protocol pause goes through a Pacer, so tests can record the pauses instead of
// sleeping. A zero pause returns at once.
class Pacer {
public:
    virtual ~Pacer() = default;
    virtual void Pause(std::chrono::milliseconds duration) = 0;
};

// Sleeps to an absolute deadline shortly before the pause ends, then spins the rest, so a pause
// ends on time without the processor spent waiting through it.
class SleepingPacer final : public Pacer {
public:
    void Pause(std::chrono::milliseconds duration) override;
};

} // namespace hx
