#pragma once

#include <functional>
#include <string>
#include <vector>

namespace hx {

// Runs the program's conversations with the keyboard off the window's thread, one at a time and
// in the order they were asked for, so the window keeps painting and answering meanwhile. A job
// never shares the window's state with its worker: `begin` takes what `work` needs (a copy),
// `work` runs on the worker and touches only that, and `end` commits the outcome on the window's
// thread.
class KeyboardWork {
public:
    struct Job {
        // What the window says it is busy with meanwhile (a text marked for translation).
        std::string what;
        // On the window's thread when the job's turn comes, after the job before it ended.
        std::function<void()> begin;
        // On the worker; empty runs `end` straight after `begin`.
        std::function<void()> work;
        // On the window's thread once `work` returned; also at quit, for a job under way.
        std::function<void()> end;
        // Instead of all three, for a job that never started because the program ends.
        std::function<void()> dropped;
    };

    virtual ~KeyboardWork() = default;
    virtual void Queue(Job job) = 0;
    // A job runs or waits.
    virtual bool Busy() const = 0;
};

// Runs every job whole as it is queued (after any job queued from inside one): for hosts and
// tests that have no worker.
class InlineKeyboardWork final : public KeyboardWork {
public:
    void Queue(Job job) override;
    bool Busy() const override { return running_; }

private:
    bool running_ = false;
    std::vector<Job> waiting_;
};

} // namespace hx
