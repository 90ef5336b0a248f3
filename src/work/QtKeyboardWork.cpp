#include "work/QtKeyboardWork.h"

#include <QMetaObject>

#include <utility>

namespace hx {

QtKeyboardWork::QtKeyboardWork(BusyHook busy) : busy_(std::move(busy)) {}

QtKeyboardWork::~QtKeyboardWork() {
    Finish();
}

void QtKeyboardWork::Queue(Job job) {
    if (finished_) {
        if (job.dropped)
            job.dropped();
        return;
    }
    waiting_.push_back(std::move(job));
    if (!running_)
        StartNext();
}

void QtKeyboardWork::StartNext() {
    if (waiting_.empty())
        return;
    running_ = std::move(waiting_.front());
    waiting_.pop_front();
    if (busy_)
        busy_(running_->what, running_->holdsSettings);
    if (running_->begin)
        running_->begin();
    if (!running_->work) {
        // Posted, not called: a job without work (a re-read the window does itself) still
        // runs from the event loop, never inside the caller of Queue.
        QMetaObject::invokeMethod(
            &context_, [this] { Ended(); }, Qt::QueuedConnection);
        return;
    }
    // The worker gets only the work; the job itself stays on this thread.
    worker_ = std::thread([this, work = running_->work] {
        work();
        QMetaObject::invokeMethod(
            &context_, [this] { Ended(); }, Qt::QueuedConnection);
    });
}

void QtKeyboardWork::Ended() {
    if (!running_)
        return; // Finish ended it already
    if (worker_.joinable())
        worker_.join();
    Job job = std::move(*running_);
    running_.reset();
    // No conversation runs while the job ends: the window may take edits again, and what its
    // end asks for (a Save after a re-read) is not refused as busy.
    if (busy_)
        busy_({}, false);
    if (job.end)
        job.end();
    if (!running_)
        StartNext();
    // Idle again: told once more, so the window shows what the end left (whether it may edit).
    if (!running_ && busy_)
        busy_({}, false);
}

void QtKeyboardWork::Finish() {
    finished_ = true;
    if (worker_.joinable())
        worker_.join();
    if (running_) {
        Job job = std::move(*running_);
        running_.reset();
        if (job.end)
            job.end();
    }
    std::deque<Job> dropped = std::move(waiting_);
    waiting_.clear();
    for (Job& job : dropped)
        if (job.dropped)
            job.dropped();
}

} // namespace hx
