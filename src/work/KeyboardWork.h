#pragma once

#include <functional>
#include <string>

namespace hx {

// Runs the program's conversations with the keyboard off the window's thread, one at a time and
// in the order they were asked for, so the window keeps painting and answering meanwhile. A job
// never shares the window's state with its worker: `begin` takes what `work` needs (a copy),
// `work` runs on the worker and touches only that, and `end` merges what the job produced into
// the state on the window's thread, keeping what the window changed meanwhile.
class KeyboardWork {
public:
    struct Job {
        // What the window says it is busy with meanwhile (a text marked for translation).
        std::string what;
        // The job's outcome replaces the settings (a factory reset): the window takes no edit
        // while it runs. Other jobs keep the window's edits made meanwhile on top of their own.
        bool holdsSettings = false;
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

} // namespace hx
