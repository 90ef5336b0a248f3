#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace hx {

// Turns SIGTERM, SIGINT and SIGHUP (the session ending, Ctrl+C, a closed terminal) into a call
// on the main thread, so the program ends through its own orderly path and keeps its files
// right. The handler only writes one byte to a pipe; the rest runs from the event loop.
class QtEndOnSignal final : public QObject {
public:
    explicit QtEndOnSignal(std::function<void()> end, QObject* parent = nullptr);
    ~QtEndOnSignal() override;
    // False when the pipe or the handlers could not be set up; the signals then end the
    // program at once as they would without this.
    bool Watching() const { return notifier_ != nullptr; }

private:
    std::function<void()> end_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace hx
