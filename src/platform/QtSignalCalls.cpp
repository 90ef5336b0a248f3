#include "platform/QtSignalCalls.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace hx {
namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The write end for the handler; a signal handler can reach nothing but a global. Set once,
// before the handlers are installed, and never changed while they are.
int gSignalPipeWrite = -1;

extern "C" void WriteSignalByte(int signal) {
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal);
    // A full pipe already holds pending calls; dropping one repeat loses nothing that matters.
    [[maybe_unused]] const ssize_t n = ::write(gSignalPipeWrite, &byte, 1);
    errno = saved;
}

} // namespace

QtSignalCalls::QtSignalCalls(std::function<void()> end, std::vector<Call> others, QObject* parent)
    : QObject(parent), calls_(std::move(others)) {
    if (gSignalPipeWrite >= 0)
        return; // one watcher per process
    for (const int signal : kEndingSignals)
        calls_.push_back({signal, end});
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    gSignalPipeWrite = fds[1];
    notifier_ = std::make_unique<QSocketNotifier>(fds[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this, fd = fds[0]] {
        unsigned char buffer[16];
        ssize_t n = 0;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
            for (ssize_t i = 0; i < n; ++i)
                Dispatch(buffer[i]);
    });
    SetHandlers(WriteSignalByte);
}

QtSignalCalls::~QtSignalCalls() {
    if (!notifier_)
        return;
    SetHandlers(SIG_DFL);
    const int readFd = static_cast<int>(notifier_->socket());
    notifier_.reset();
    ::close(readFd);
    ::close(gSignalPipeWrite);
    gSignalPipeWrite = -1;
}

void QtSignalCalls::SetHandlers(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = handler == SIG_DFL ? 0 : SA_RESTART;
    for (const Call& c : calls_)
        ::sigaction(c.signal, &action, nullptr);
}

void QtSignalCalls::Dispatch(int signal) {
    for (const Call& c : calls_)
        if (c.signal == signal && c.call) {
            c.call();
            return;
        }
}

} // namespace hx
