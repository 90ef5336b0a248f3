#include "ui/sync/KeyboardRereads.h"

#include "common/Log.h"
#include "work/JobParts.h"

#include <memory>
#include <optional>

namespace hx {
namespace {

// What a re-read carries from its begin through its work to its end.
struct RereadRun {
    bool wasOpen = false;
    Reread before;
    // Made only when there is something to read; the worker reads into it alone.
    std::unique_ptr<JobCopy> copy;
    std::optional<Status> read;
};

} // namespace

KeyboardWork::Job KeyboardRereads::ReadAgain(bool retry) {
    auto run = std::make_shared<RereadRun>();
    KeyboardWork::Job job;
    job.what = kRereadingText;
    job.begin = [this, run] {
        run->wasOpen = link_.DeviceOpen();
        run->before = BeforeReread(state_);
        const JobParts& parts = state_.keyboardRead ? job::kArrivalRead : job::kReadOfUnread;
        if (connection_.OpenOnArrival(state_.keyboardRead))
            run->copy = std::make_unique<JobCopy>(state_, parts);
    };
    job.work = [this, run] {
        if (run->copy)
            run->read = connection_.ReadOnArrival(run->copy->work());
    };
    job.end = [this, run, retry] {
        if (run->copy)
            run->copy->MergeInto(state_);
        if (Ending())
            return;
        const int notices = connection_.ListenAfterArrival(run->read);
        const bool readNow = run->read && run->read->ok();
        if (retry && !link_.DeviceOpen()) {
            hooks_.noKeyboard();
            return;
        }
        // A keyboard that comes back is compared with what this program last knew of it: what it
        // holds is the read's snapshot, a value out of range too (the image shows a valid one in
        // its place, which a kept keyboard's settings then leave pending).
        if (readNow && (retry || (!run->wasOpen && link_.DeviceOpen())))
            hooks_.reread(run->before, run->copy->work().imageSnapshot);
        for (int i = 0; i < notices; ++i)
            hooks_.notice(SettingsRead::kFullRead);
    };
    return job;
}

KeyboardWork::Job KeyboardRereads::Resume() {
    struct Run {
        std::optional<Reread> before;
        std::unique_ptr<JobCopy> copy;
        Status read = Status::Ok();
    };
    auto run = std::make_shared<Run>();
    KeyboardWork::Job job;
    job.what = kRereadingText;
    job.begin = [this, run] {
        if (!link_.DeviceOpen())
            return;
        run->before = BeforeReread(state_);
        run->copy = std::make_unique<JobCopy>(state_, state_.keyboardRead ? job::kResumeRead
                                                                          : job::kReadOfUnread);
    };
    job.work = [this, run] {
        if (run->copy)
            run->read = connection_.RereadAfterResume(run->copy->work());
    };
    job.end = [this, run] {
        if (!run->copy)
            return;
        run->copy->MergeInto(state_);
        if (Ending())
            return;
        if (!run->read) {
            Log(LogLevel::kWarning,
                "re-reading the keyboard after resume: " + run->read.error().message);
            // Said in the window as a failed start-up read is; Save waits for a read.
            hooks_.notice(SettingsRead::kFullRead);
            return;
        }
        hooks_.reread(*run->before, run->copy->work().image);
        hooks_.notice(SettingsRead::kRefresh);
    };
    return job;
}

KeyboardWork::Job KeyboardRereads::Removal() {
    KeyboardWork::Job job;
    job.work = [this] { connection_.OnRemoval(); };
    return job;
}

} // namespace hx
