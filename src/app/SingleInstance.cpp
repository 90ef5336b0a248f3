#include "app/SingleInstance.h"

#include "app/InstanceWire.h"
#include "common/Log.h"
#include "platform/FolderWatch.h"
#include "platform/RuntimeFolder.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hx {
namespace {

using namespace std::chrono_literals;

// The id of the design's named mutex, fit for a file name.
constexpr const char* kInstanceName = "hxtr720-57D1171D-1a34-0804-8A3A-65ABA2150010";
constexpr int kBacklog = 64;
// A window that holds the keyboard answers on its socket within moments of taking the lock.
constexpr auto kWindowHolderWait = 5s;
constexpr auto kRetryPause = 100ms;
// Out of descriptors with no silent peer to drop: try again after this instead of spinning.
constexpr auto kAcceptPause = 100ms;
// Descriptors left to the rest of the program once the process has run out of them.
constexpr int kSpareDescriptors = 4;
// Held while listening and given back the moment descriptors run out, so the work of making
// room (closing peers, and whatever that calls) has a few to use.
constexpr std::size_t kReserveDescriptors = 2;

std::vector<std::u16string> ToWire(const QStringList& list) {
    std::vector<std::u16string> out;
    out.reserve(static_cast<std::size_t>(list.size()));
    for (const QString& s : list)
        out.push_back(s.toStdU16String());
    return out;
}

QStringList FromWire(const std::vector<std::u16string>& list) {
    QStringList out;
    for (const std::u16string& s : list)
        out << QString::fromStdU16String(s);
    return out;
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

std::optional<ino_t> InodeOf(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return std::nullopt;
    return st.st_ino;
}

} // namespace

// A later start connected to the running program: its bytes so far and its deadline.
struct SingleInstance::Peer final : QObject {
    explicit Peer(UniqueFd connection)
        : fd(std::move(connection)), readable(fd.get(), QSocketNotifier::Read),
          writable(fd.get(), QSocketNotifier::Write) {
        writable.setEnabled(false);
    }
    // Stops listening to the descriptor, then closes it: it is free at once.
    void Close() {
        readable.setEnabled(false);
        writable.setEnabled(false);
        deadline.stop();
        fd = UniqueFd();
    }

    UniqueFd fd;
    QSocketNotifier readable;
    QSocketNotifier writable;
    QTimer deadline;
    std::vector<std::uint8_t> received;
    std::vector<std::uint8_t> unsent; // the reply's bytes the socket has not taken yet
    bool requested = false;           // a whole request came in: it is being answered
};

SingleInstance::SingleInstance(Paths paths, Limits limits, PeerUidOf peerUid)
    : paths_(std::move(paths)), limits_(limits), peerUid_(std::move(peerUid)) {}

SingleInstance::~SingleInstance() {
    StopListening();
    // Taken out first: a peer's socket that closes must not reach Forget and the list.
    auto peers = std::move(peers_);
    peers_.clear();
    for (auto& peer : peers)
        peer->Close();
}

Result<SingleInstance::Paths> SingleInstance::DefaultPaths() {
    auto folder = RuntimeFolder(ThisProcessRuntimeInputs());
    if (!folder)
        return folder.error();
    return Paths{*folder / kInstanceName, *folder / (std::string(kInstanceName) + ".lock")};
}

std::optional<SingleInstance::Reply> SingleInstance::Ask(const QStringList& arguments,
                                                         std::chrono::milliseconds answerLimit) {
    const auto end = std::chrono::steady_clock::now() + answerLimit;
    const std::vector<std::uint8_t> request = EncodeRequest(ToWire(arguments));
    const QString where = Q(paths_.socket.string());
    // A flood may drop a connection before it is read; the request was not carried out then.
    for (int attempt = 0;; ++attempt) {
        auto fd = ConnectUnix(paths_.socket, 5s);
        if (!fd) {
            Log(LogLevel::kDebug, "no running program answers: " + fd.error().message);
            return std::nullopt;
        }
        const std::optional<uid_t> uid = peerUid_(fd->get());
        if (uid != ::getuid())
            return Reply{1,
                         QStringLiteral("the socket %1 is held by %2, not by this user; its "
                                        "answer is not trusted")
                             .arg(where, uid ? QStringLiteral("user %1").arg(*uid)
                                             : QStringLiteral("an unknown user")),
                         {}};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        auto answer = Exchange(
            fd->get(), request,
            [](std::span<const std::uint8_t> got) {
                return DecodeReply(got).status != WireStatus::kIncomplete;
            },
            std::max(left, std::chrono::milliseconds{1}));
        if (answer) {
            auto reply = DecodeReply(*answer);
            if (reply.status != WireStatus::kDone)
                return Reply{
                    1,
                    QStringLiteral("the running program at %1 sent %2").arg(where, Q(reply.why)),
                    {}};
            return Reply{reply.value.exitCode, QString::fromStdU16String(reply.value.text),
                         QString::fromStdU16String(reply.value.output)};
        }
        const bool dropped = answer.error().kind == ErrorKind::kNotConnected;
        if (!dropped || attempt >= 4 || std::chrono::steady_clock::now() >= end)
            return Reply{1,
                         QStringLiteral("the running program at %1 did not answer: %2")
                             .arg(where, Q(answer.error().message)),
                         {}};
        std::this_thread::sleep_for(kRetryPause);
    }
}

Result<std::optional<SingleInstance::Reply>> SingleInstance::Acquire(const QStringList& arguments,
                                                                     Role role, Waits waits) {
    const auto start = std::chrono::steady_clock::now();
    const char* name = role == Role::kCommand ? "command" : "window";
    for (;;) {
        if (role != Role::kScreenshot)
            if (auto reply = Ask(arguments, waits.answer))
                return std::optional<Reply>(std::move(*reply));
        auto lock = KeyboardLock::TryTake(paths_.lock, name);
        if (!lock)
            return lock.error();
        if (*lock) {
            lock_ = std::move(**lock);
            if (role == Role::kWindow)
                if (Status listened = Listen(); !listened)
                    return listened.error();
            return std::optional<Reply>();
        }
        const auto holder = KeyboardLock::Holder(paths_.lock);
        const bool window = holder && holder->role == "window";
        const auto limit = window ? std::chrono::milliseconds{kWindowHolderWait} : waits.turn;
        const auto waited = std::chrono::steady_clock::now() - start;
        if (waited >= limit) {
            const std::string who = DescribeHolder(holder);
            return Error{
                window ? "the keyboard is in use by " + who + ", which does not answer on " +
                             paths_.socket.string() + "; try again once it has ended"
                       : "the keyboard is in use by " + who + " for longer than " +
                             std::to_string(
                                 std::chrono::duration_cast<std::chrono::seconds>(limit).count()) +
                             " s; try again once it has ended",
                ErrorKind::kTimedOut};
        }
        std::this_thread::sleep_for(kRetryPause);
    }
}

Status SingleInstance::Listen() {
    auto fd = ListenUnix(paths_.socket, kBacklog);
    if (!fd)
        return WithContext(fd.error(), "the single-instance socket");
    listener_ = std::move(*fd);
    listenerInode_ = InodeOf(paths_.socket).value_or(0);
    KeepReserve();
    notifier_ = std::make_unique<QSocketNotifier>(listener_.get(), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { OnIncoming(); });
    PollSocket(!WatchFolder());
    return Status::Ok();
}

// The socket's folder tells when the socket file goes or is replaced, so an idle program never
// wakes to look. Returns false when the folder cannot be watched (no inotify left, say).
bool SingleInstance::WatchFolder() {
    if (folderWatch_) {
        // Listening again may be in a folder made anew since the last watch.
        Status armed = folderWatch_->Rearm();
        if (armed)
            return true;
        Log(LogLevel::kInfo, armed.error().message);
        return false;
    }
    auto watch = FolderWatch::Of(paths_.socket);
    if (!watch) {
        Log(LogLevel::kInfo, watch.error().message + "; checking the socket file every " +
                                 std::to_string(limits_.watch.count()) + " ms instead");
        return false;
    }
    folderWatch_ = std::make_unique<FolderWatch>(std::move(*watch));
    folderNotifier_ = std::make_unique<QSocketNotifier>(folderWatch_->fd(), QSocketNotifier::Read);
    connect(folderNotifier_.get(), &QSocketNotifier::activated, this, [this] {
        if (folderWatch_->NameChanged())
            WatchSocket();
    });
    return true;
}

// Checks the socket file every `limits_.watch`: while it cannot be listened on, and when its
// folder cannot be watched.
void SingleInstance::PollSocket(bool on) {
    // Stopped, never deleted: this may run inside the timer's own timeout.
    if (!watch_) {
        watch_ = std::make_unique<QTimer>();
        connect(watch_.get(), &QTimer::timeout, this, [this] { WatchSocket(); });
    }
    if (!on)
        watch_->stop();
    else if (!watch_->isActive())
        watch_->start(limits_.watch);
}

void SingleInstance::StopListening() {
    notifier_.reset();
    if (!listener_)
        return;
    listener_ = UniqueFd();
    // Only our own socket: another program may have put its own there meanwhile.
    if (listenerInode_ != 0 && InodeOf(paths_.socket) == listenerInode_)
        ::unlink(paths_.socket.c_str());
    listenerInode_ = 0;
}

// The socket file removed or replaced, or the listener broken: listen afresh, so later starts
// find this program again instead of opening the keyboard beside it.
void SingleInstance::WatchSocket() {
    if (listener_ && InodeOf(paths_.socket) == listenerInode_)
        return;
    StopListening();
    if (Status listened = Listen(); !listened) {
        Log(LogLevel::kWarning, listened.error().message + " (trying again)");
        PollSocket(true);
    } else
        Log(LogLevel::kInfo, "listening again on " + paths_.socket.string());
}

void SingleInstance::OnIncoming() {
    while (listener_) {
        const int fd = ::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0) {
            Admit(UniqueFd(fd));
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return;
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
            // Out of descriptors: hold fewer peers from now on, leaving some descriptors to the
            // rest of the program (its files, the keyboard), and make room by dropping peers
            // that have said nothing.
            peerRoom_ = std::max(1, openPeers() - kSpareDescriptors);
            // The reserve goes first, so that dropping peers never itself runs short.
            reserve_.clear();
            bool dropped = false;
            while (openPeers() >= peerRoom_ && DropOldestSilent())
                dropped = true;
            KeepReserve();
            if (dropped)
                continue;
            PauseAccepting();
            return;
        }
        Log(LogLevel::kWarning, std::string("the single-instance socket failed: ") +
                                    std::strerror(errno) + "; listening again");
        StopListening();
        WatchSocket();
        return;
    }
}

void SingleInstance::KeepReserve() {
    while (reserve_.size() < kReserveDescriptors) {
        UniqueFd spare(::open("/dev/null", O_RDONLY | O_CLOEXEC));
        if (!spare)
            return;
        reserve_.push_back(std::move(spare));
    }
}

void SingleInstance::PauseAccepting() {
    notifier_->setEnabled(false);
    QTimer::singleShot(kAcceptPause, this, [this] {
        if (notifier_)
            notifier_->setEnabled(true);
    });
}

void SingleInstance::Admit(UniqueFd fd) {
    if (const std::optional<uid_t> uid = peerUid_(fd.get()); uid != ::getuid()) {
        Log(LogLevel::kWarning,
            "refused a connection to the single-instance socket from " +
                (uid ? "user " + std::to_string(*uid) : std::string("an unknown user")));
        return;
    }
    if (openPeers() >= std::min(limits_.maxPeers, peerRoom_) && !DropOldestSilent())
        return; // every peer is being answered: this one waits for no one
    auto owned = std::make_unique<Peer>(std::move(fd));
    Peer* peer = owned.get();
    peers_.push_back(std::move(owned));
    peer->deadline.setSingleShot(true);
    connect(&peer->deadline, &QTimer::timeout, peer, [this, peer] { Forget(peer); });
    connect(&peer->readable, &QSocketNotifier::activated, peer, [this, peer] { OnReadable(peer); });
    connect(&peer->writable, &QSocketNotifier::activated, peer, [this, peer] { Flush(peer); });
    peer->deadline.start(limits_.requestDeadline);
    OnReadable(peer); // what came with the connection
}

void SingleInstance::OnReadable(Peer* peer) {
    // Never more than the cap is kept, whatever the peer sends; after a whole request nothing
    // more is expected, and what comes is read and dropped.
    std::uint8_t chunk[4096];
    const std::size_t room =
        peer->requested ? sizeof chunk
                        : std::min(sizeof chunk, kMaxRequestBytes + 1 - peer->received.size());
    const ssize_t got = ::recv(peer->fd.get(), chunk, room, MSG_DONTWAIT);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    if (got <= 0) {
        if (!peer->requested)
            Forget(peer); // closed, or broken, before a whole request
        else
            peer->readable.setEnabled(false); // the answer still goes out
        return;
    }
    if (peer->requested)
        return;
    peer->received.insert(peer->received.end(), chunk, chunk + got);
    auto request = DecodeRequest(peer->received);
    if (request.status == WireStatus::kIncomplete)
        return;
    if (request.status == WireStatus::kBad) {
        Log(LogLevel::kDebug, "dropped a single-instance peer: " + request.why);
        Forget(peer);
        return;
    }
    peer->requested = true;
    peer->deadline.stop();
    QPointer<Peer> alive(peer);
    const std::chrono::milliseconds answerDeadline = limits_.answerDeadline;
    Answer answer = [alive, answerDeadline](Reply reply) {
        if (!alive)
            return; // gone before the command ended
        const auto bytes = EncodeReply(
            {reply.exitCode, reply.text.toStdU16String(), reply.output.toStdU16String()});
        alive->unsent = bytes;
        alive->deadline.start(answerDeadline);
        alive->writable.setEnabled(true); // Flush sends it as the socket takes it
    };
    if (handler_)
        handler_(FromWire(request.value), std::move(answer));
    else
        answer({1, QStringLiteral("the running program takes no requests"), {}});
}

// Sends what the socket takes of the reply; once all is out, the peer is done.
void SingleInstance::Flush(Peer* peer) {
    while (!peer->unsent.empty()) {
        const ssize_t sent = ::send(peer->fd.get(), peer->unsent.data(), peer->unsent.size(),
                                    MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return; // the notifier calls again when there is room
        if (sent < 0) {
            Forget(peer); // the peer went away: no one waits for the rest
            return;
        }
        peer->unsent.erase(peer->unsent.begin(), peer->unsent.begin() + sent);
    }
    Forget(peer);
}

bool SingleInstance::DropOldestSilent() {
    for (auto& peer : peers_)
        if (!peer->requested) {
            Forget(peer.get());
            return true;
        }
    return false;
}

void SingleInstance::Forget(Peer* peer) {
    for (auto it = peers_.begin(); it != peers_.end(); ++it) {
        if (it->get() != peer)
            continue;
        Peer* gone = it->release();
        peers_.erase(it);
        gone->Close();
        gone->deleteLater();
        return;
    }
}

} // namespace hx
