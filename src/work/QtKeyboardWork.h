#pragma once

#include "work/KeyboardWork.h"

#include <QObject>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace hx {

// KeyboardWork on a worker thread per job; each job's end is posted back to the thread that
// made this object (the window's), where the next job then begins.
class QtKeyboardWork final : public KeyboardWork {
public:
    // `busy` hears what the keyboard is busy with when a job begins (and whether the job holds
    // the settings meanwhile), and "" when it ends.
    using BusyHook = std::function<void(const std::string& what, bool holdsSettings)>;
    explicit QtKeyboardWork(BusyHook busy = {});
    ~QtKeyboardWork() override;
    QtKeyboardWork(const QtKeyboardWork&) = delete;
    QtKeyboardWork& operator=(const QtKeyboardWork&) = delete;

    void Queue(Job job) override;
    bool Busy() const override { return running_.has_value() || !waiting_.empty(); }

    // At quit: waits for the job under way to finish its conversation (the keyboard is left
    // consistent and its outcome, keymap.bin included, committed by its `end`), then drops the
    // jobs that have not begun. The event loop need not run.
    void Finish();

private:
    void StartNext();
    void Ended();

    BusyHook busy_;
    std::deque<Job> waiting_;
    std::optional<Job> running_;
    std::thread worker_;
    // Set by Finish: a job queued after it (by an ending job) is dropped.
    bool finished_ = false;
    // The worker posts the job's end to it; posts still queued go with it.
    QObject context_;
};

} // namespace hx
