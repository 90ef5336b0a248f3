#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace hx {

// Turns Unix signals into calls on the main thread: SIGTERM, SIGINT and SIGHUP (the session
// ending, Ctrl+C, a closed terminal) into `end`, so the program ends through its own orderly path
// and keeps its files right, and any others the host names into their own calls. The handler
// only writes the signal's number to a pipe; the rest runs from the event loop.
class QtSignalCalls final : public QObject {
public:
    struct Call {
        int signal;
        std::function<void()> call;
    };
    explicit QtSignalCalls(std::function<void()> end, std::vector<Call> others = {},
                           QObject* parent = nullptr);
    ~QtSignalCalls() override;
    // False when the pipe or the handlers could not be set up; the signals then act as they
    // would without this.
    bool Watching() const { return notifier_ != nullptr; }

private:
    void Dispatch(int signal);
    void SetHandlers(void (*handler)(int));

    std::vector<Call> calls_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace hx
