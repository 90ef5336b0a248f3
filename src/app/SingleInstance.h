#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace hx {

// One running program per desktop session. The first instance listens on a local socket in
// the session's runtime folder; a later start sends it its command line, prints the answer
// and ends. The request carries the whole command line so that the running instance can
// carry out commands as well as show its window.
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

    explicit SingleInstance(QString socketPath);
    ~SingleInstance() override;

    // The running instance's reply to `arguments` when there is one; otherwise this process
    // becomes the running instance and nullopt is returned. A socket left behind by a crashed
    // instance is removed and taken over.
    std::optional<Reply> Claim(const QStringList& arguments);
    // Answers the requests of later starts (in the running instance).
    void OnRequest(Handler handler) { handler_ = std::move(handler); }

    // A later start's request to the running instance, waiting up to `answerLimit` for the
    // answer; nullopt when no instance listens.
    std::optional<Reply> Ask(const QStringList& arguments, std::chrono::milliseconds answerLimit);
    // Holds the claim lock for the rest of this object's life, so starts that would open the
    // keyboard themselves take turns; false when it could not be had within `limit`.
    bool HoldClaim(std::chrono::milliseconds limit);

    // $XDG_RUNTIME_DIR (an absolute, existing folder), else the temporary folder; the name
    // holds the user and the display, so each desktop session has its own instance.
    static QString DefaultSocketPath();
    const QString& socketPath() const { return socketPath_; }

private:
    void Serve();

    QString socketPath_;
    QLockFile claimLock_;
    std::unique_ptr<QLocalServer> server_;
    Handler handler_;
};

} // namespace hx
