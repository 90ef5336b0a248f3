#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace hx {

// One running program per user. The first instance listens on a local socket named after the
// program's mutex and the user; a later one asks it to show its window and ends, or hands it a
// command-line command and waits for the answer.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QString name);

    // True when this process is the first; false when another one was asked to show itself.
    // A socket left behind by a crashed instance is removed and taken over.
    bool Claim();
    // Called in the first instance whenever a later start asks for the window.
    void OnRaiseRequest(std::function<void()> handler) { raise_ = std::move(handler); }
    // Called in the first instance with a later start's command message; the handler calls
    // `reply` once (at once or later) with the answer message.
    using Reply = std::function<void(const QByteArray&)>;
    void OnCommand(std::function<void(const QByteArray&, Reply)> handler) {
        command_ = std::move(handler);
    }

    struct Answer {
        bool running = false; // an instance was listening
        std::optional<QByteArray> reply;
    };
    // A later start's side: hands the message to the running instance and waits up to `limit`
    // for its answer. `running` is false when no instance listens.
    static Answer SendCommand(const QString& name, const QByteArray& message,
                              std::chrono::milliseconds limit);

    static QString DefaultName();

private:
    bool AskRunningInstance();
    void Serve(QLocalSocket* peer);

    QString name_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> raise_;
    std::function<void(const QByteArray&, Reply)> command_;
};

// Messages on the socket: a raise request is the line "raise"; a command and its answer are
// "<length>\n" and that many bytes. Returns the whole message once `buffer` holds it.
std::optional<QByteArray> TakeFramed(QByteArray& buffer);
QByteArray Framed(const QByteArray& message);

} // namespace hx
