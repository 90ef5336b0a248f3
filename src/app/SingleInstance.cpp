#include "app/SingleInstance.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QPointer>

#include <unistd.h>

namespace hx {
namespace {

constexpr const char* kMutexName = " {57D1171D-1a34-0804-8A3A-65ABA2150010}";
constexpr const char kRaiseRequest[] = "raise\n";
constexpr int kConnectTimeoutMs = 1000;
// A command message is a few hundred bytes; anything far larger is not one of ours.
constexpr qsizetype kMaxMessage = 1 << 20;
constexpr qsizetype kMaxHeader = 16;

} // namespace

std::optional<QByteArray> TakeFramed(QByteArray& buffer) {
    const qsizetype newline = buffer.indexOf('\n');
    if (newline < 0 || newline > kMaxHeader)
        return std::nullopt;
    bool ok = false;
    const qsizetype length = buffer.left(newline).toLongLong(&ok);
    if (!ok || length < 0 || length > kMaxMessage || buffer.size() - newline - 1 < length)
        return std::nullopt;
    QByteArray message = buffer.mid(newline + 1, length);
    buffer.remove(0, newline + 1 + length);
    return message;
}

QByteArray Framed(const QByteArray& message) {
    return QByteArray::number(message.size()) + '\n' + message;
}

SingleInstance::SingleInstance(QString name) : name_(std::move(name)) {}

QString SingleInstance::DefaultName() {
    // Socket names cannot hold the mutex's braces and blank portably; keep its digits.
    QString id = QString::fromLatin1(kMutexName).trimmed();
    id.remove('{').remove('}');
    return QStringLiteral("hxtr720-%1-%2").arg(id).arg(::getuid());
}

bool SingleInstance::AskRunningInstance() {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    socket.write(kRaiseRequest);
    socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

SingleInstance::Answer SingleInstance::SendCommand(const QString& name, const QByteArray& message,
                                                   std::chrono::milliseconds limit) {
    Answer answer;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return answer;
    answer.running = true;
    socket.write(Framed(message));
    QByteArray buffer;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < limit.count()) {
        if (auto reply = TakeFramed(buffer)) {
            answer.reply = std::move(*reply);
            break;
        }
        if (socket.state() != QLocalSocket::ConnectedState && socket.bytesAvailable() == 0)
            break;
        socket.waitForReadyRead(static_cast<int>(std::min<qint64>(200, limit.count())));
        buffer += socket.readAll();
    }
    socket.disconnectFromServer();
    return answer;
}

void SingleInstance::Serve(QLocalSocket* peer) {
    connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    auto buffer = std::make_shared<QByteArray>();
    connect(peer, &QLocalSocket::readyRead, this, [this, peer, buffer] {
        *buffer += peer->readAll();
        if (buffer->startsWith(kRaiseRequest)) {
            buffer->clear();
            if (raise_)
                raise_();
            return;
        }
        std::optional<QByteArray> message = TakeFramed(*buffer);
        if (!message) {
            if (buffer->size() > kMaxMessage + kMaxHeader || buffer->indexOf('\n') > kMaxHeader)
                peer->abort(); // not a message of ours
            return;
        }
        if (!command_) {
            peer->abort();
            return;
        }
        // The peer may be gone by the time a deferred command answers.
        QPointer<QLocalSocket> alive(peer);
        command_(*message, [alive](const QByteArray& reply) {
            if (!alive)
                return;
            alive->write(Framed(reply));
            alive->flush();
            alive->disconnectFromServer();
        });
    });
}

bool SingleInstance::Claim() {
    // Listening would replace a running instance's socket, so ask first.
    if (AskRunningInstance())
        return false;
    QLocalServer::removeServer(name_); // left by a crash: nobody answered
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name_))
        return true; // run anyway rather than refuse to start
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = server_->nextPendingConnection())
            Serve(peer);
    });
    return true;
}

} // namespace hx
