#include "app/SingleInstance.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

#include <unistd.h>

namespace hx {
namespace {

constexpr const char* kMutexName = " {57D1171D-1a34-0804-8A3A-65ABA2150010}";
constexpr quint32 kRequestMagic = 0x48585231; // "HXR1": the request's layout
constexpr auto kStreamVersion = QDataStream::Qt_6_0;
// A running instance answers at once from its event loop; one that does not answer in this
// time is hung, and waiting longer would only hang the later start too.
constexpr int kAnswerTimeoutMs = 5000;
// A command line is small; a peer that sends more is not a later start of this program.
constexpr qint64 kMaxRequestBytes = 1 << 20;
// sun_path holds 108 bytes with the terminating zero.
constexpr qsizetype kMaxSocketPath = 107;

// The display the session draws on, in a form fit for a file name.
QString DisplayTag() {
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        display = QStringLiteral("none");
    for (QChar& c : display)
        if (!c.isLetterOrNumber() && c != '.' && c != '-')
            c = '_';
    return display.left(32);
}

} // namespace

SingleInstance::SingleInstance(QString socketPath)
    : socketPath_(std::move(socketPath)), claimLock_(socketPath_ + QStringLiteral(".lock")) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultSocketPath() {
    // Socket names cannot hold the mutex's braces and blank portably; keep its digits.
    QString id = QString::fromLatin1(kMutexName).trimmed();
    id.remove('{').remove('}');
    const QString name =
        QStringLiteral("hxtr720-%1-%2-%3").arg(id).arg(::getuid()).arg(DisplayTag());
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir()) {
        const QString path = QDir(runtime).filePath(name);
        if (path.size() <= kMaxSocketPath)
            return path;
    }
    return QDir(QDir::tempPath()).filePath(name);
}

std::optional<SingleInstance::Reply> SingleInstance::Ask(const QStringList& arguments) {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(kAnswerTimeoutMs))
        return std::nullopt;
    {
        QDataStream out(&socket);
        out.setVersion(kStreamVersion);
        out << kRequestMagic << arguments;
    }
    Reply reply;
    QDataStream in(&socket);
    in.setVersion(kStreamVersion);
    for (;;) {
        in.startTransaction();
        in >> reply.exitCode >> reply.text;
        if (in.commitTransaction())
            return reply;
        if (!socket.waitForReadyRead(kAnswerTimeoutMs))
            break;
    }
    // Connected but no whole answer: the instance is there but hung or ended meanwhile.
    return Reply{1, QStringLiteral("the running instance at %1 did not answer").arg(socketPath_)};
}

std::optional<SingleInstance::Reply> SingleInstance::Claim(const QStringList& arguments) {
    // Two starts at once would each find no server and each listen; the lock orders them. A
    // lock that cannot be had in time is left to chance rather than refusing to start.
    const bool locked = claimLock_.tryLock(kAnswerTimeoutMs);
    if (auto reply = Ask(arguments)) {
        if (locked)
            claimLock_.unlock();
        return reply;
    }
    QLocalServer::removeServer(socketPath_); // left by a crash: nobody answered
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (server_->listen(socketPath_))
        connect(server_.get(), &QLocalServer::newConnection, this, [this] { Serve(); });
    if (locked)
        claimLock_.unlock();
    return std::nullopt;
}

void SingleInstance::Serve() {
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
            if (peer->bytesAvailable() > kMaxRequestBytes) {
                peer->abort();
                return;
            }
            QDataStream in(peer);
            in.setVersion(kStreamVersion);
            in.startTransaction();
            quint32 magic = 0;
            QStringList arguments;
            in >> magic >> arguments;
            if (!in.commitTransaction())
                return; // the rest is still on its way
            Reply reply{2, QStringLiteral("unrecognised request")};
            if (magic == kRequestMagic && handler_)
                reply = handler_(arguments);
            QDataStream out(peer);
            out.setVersion(kStreamVersion);
            out << reply.exitCode << reply.text;
            peer->disconnectFromServer();
        });
    }
}

} // namespace hx
