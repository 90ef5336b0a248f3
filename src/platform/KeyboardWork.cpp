#include "platform/KeyboardWork.h"

#include <utility>

namespace hx {

void InlineKeyboardWork::Queue(Job job) {
    waiting_.push_back(std::move(job));
    // A job queued from inside another waits for it, as it would behind a worker.
    if (running_)
        return;
    running_ = true;
    while (!waiting_.empty()) {
        Job next = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        if (next.begin)
            next.begin();
        if (next.work)
            next.work();
        if (next.end)
            next.end();
    }
    running_ = false;
}

} // namespace hx
