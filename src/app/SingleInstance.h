#pragma once

#include "common/Result.h"
#include "platform/KeyboardLock.h"
#include "platform/UnixSocket.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace hx {

class FolderWatch;

// One running program per user on this machine, whatever the display, and one process
// talking to the keyboard at a time. The running program holds the keyboard lock and listens
// on a local socket in the user's runtime folder; a later start sends it its command line,
// prints the answer and ends. A command with no running program to take it holds the lock for
// its run; without the socket (removed, or a program still starting) the lock still keeps the
// two apart.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    struct Reply {
        int exitCode = 0;
        QString text;   // for the later start to print on standard error
        QString output; // for the later start to print on standard output (a command's)
    };
    // Answers through `answer`, at once or later (a command may wait for the keyboard), once.
    using Answer = std::function<void(Reply)>;
    using Handler = std::function<void(const QStringList& arguments, Answer answer)>;

    struct Paths {
        std::filesystem::path socket;
        std::filesystem::path lock;
    };
    // What the running program does with its peers.
    struct Limits {
        // A later start sends its whole request at once; a peer silent for longer is dropped.
        std::chrono::milliseconds requestDeadline{2000};
        // A finished answer the peer does not read is dropped after this.
        std::chrono::milliseconds answerDeadline{10000};
        // Later starts come one at a time; more open peers than this are a flood.
        int maxPeers = 16;
        // How often the socket file is checked (removed or replaced: listen again) while it
        // cannot be listened on, or when its folder cannot be watched.
        std::chrono::milliseconds watch{1000};
    };
    enum class Role {
        kWindow,     // asks a running program, else holds the keyboard and listens
        kCommand,    // asks a running program, else holds the keyboard for its run
        kScreenshot, // holds the keyboard only: a one-off never hands over
    };
    struct Waits {
        // A running program answers from its event loop; a command's answer may take a full
        // read of the keyboard.
        std::chrono::milliseconds answer{5000};
        // How long to wait for a command that has the keyboard to end.
        std::chrono::milliseconds turn{30000};
    };

    explicit SingleInstance(Paths paths, Limits limits, PeerUidOf peerUid = SocketPeerUid);
    explicit SingleInstance(Paths paths) : SingleInstance(std::move(paths), Limits{}) {}
    ~SingleInstance() override;

    // The runtime folder's socket and lock; an error when there is no private folder for them.
    static Result<Paths> DefaultPaths();

    // The running program's reply to `arguments` when one answers; otherwise nullopt, and this
    // process holds the keyboard lock for the rest of this object's life (and, as a window,
    // listens). An error when neither can be had in time (who has the keyboard is named) or
    // the socket cannot be listened on.
    Result<std::optional<Reply>> Acquire(const QStringList& arguments, Role role, Waits waits);
    // Answers the requests of later starts (in the running program).
    void OnRequest(Handler handler) { handler_ = std::move(handler); }

    // The running program's reply, waiting up to `answerLimit`; nullopt when none listens.
    std::optional<Reply> Ask(const QStringList& arguments, std::chrono::milliseconds answerLimit);

    const Paths& paths() const { return paths_; }
    int openPeers() const { return static_cast<int>(peers_.size()); }
    bool listening() const { return listener_.get() >= 0; }

private:
    struct Peer;
    Status Listen();
    void StopListening();
    void OnIncoming();
    void Admit(UniqueFd fd);
    void OnReadable(Peer* peer);
    void Flush(Peer* peer);
    bool DropOldestSilent();
    void Forget(Peer* peer);
    void PauseAccepting();
    void KeepReserve();
    void WatchSocket();
    bool WatchFolder();
    void PollSocket(bool on);

    Paths paths_;
    Limits limits_;
    PeerUidOf peerUid_;
    std::optional<KeyboardLock> lock_;
    UniqueFd listener_;
    ino_t listenerInode_ = 0;
    std::vector<UniqueFd> reserve_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<QTimer> watch_;
    std::unique_ptr<FolderWatch> folderWatch_;
    std::unique_ptr<QSocketNotifier> folderNotifier_;
    std::list<std::unique_ptr<Peer>> peers_; // oldest first
    int peerRoom_ = 1 << 30;                 // lowered when descriptors ran out
    Handler handler_;
};

} // namespace hx
