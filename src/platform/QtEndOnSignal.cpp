#include "platform/QtEndOnSignal.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace hx {
namespace {

constexpr std::array kEndingSignals{SIGTERM, SIGINT, SIGHUP};

// The write end for the handler; a signal handler can reach nothing but a global. Set once,
// before the handlers are installed, and never changed while they are.
int gSignalPipeWrite = -1;

extern "C" void WriteSignalByte(int) {
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a pending end; nothing is lost by dropping this byte.
    [[maybe_unused]] const ssize_t n = ::write(gSignalPipeWrite, &byte, 1);
    errno = saved;
}

} // namespace

QtEndOnSignal::QtEndOnSignal(std::function<void()> end, QObject* parent)
    : QObject(parent), end_(std::move(end)) {
    if (gSignalPipeWrite >= 0)
        return; // one watcher per process
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    gSignalPipeWrite = fds[1];
    notifier_ = std::make_unique<QSocketNotifier>(fds[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this, fd = fds[0]] {
        char buffer[16];
        while (::read(fd, buffer, sizeof buffer) > 0) {
        }
        end_();
    });
    struct sigaction action {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kEndingSignals)
        ::sigaction(signal, &action, nullptr);
}

QtEndOnSignal::~QtEndOnSignal() {
    if (!notifier_)
        return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : kEndingSignals)
        ::sigaction(signal, &action, nullptr);
    const int readFd = static_cast<int>(notifier_->socket());
    notifier_.reset();
    ::close(readFd);
    ::close(gSignalPipeWrite);
    gSignalPipeWrite = -1;
}

} // namespace hx
