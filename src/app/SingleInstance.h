#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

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
        QString text; // for the later start to print on standard error
    };
    using Handler = std::function<Reply(const QStringList& arguments)>;

    explicit SingleInstance(QString socketPath);
    ~SingleInstance() override;

    // The running instance's reply to `arguments` when there is one; otherwise this process
    // becomes the running instance and nullopt is returned. A socket left behind by a crashed
    // instance is removed and taken over.
    std::optional<Reply> Claim(const QStringList& arguments);
    // Answers the requests of later starts (in the running instance).
    void OnRequest(Handler handler) { handler_ = std::move(handler); }

    // $XDG_RUNTIME_DIR (an absolute, existing folder), else the temporary folder; the name
    // holds the user and the display, so each desktop session has its own instance.
    static QString DefaultSocketPath();
    const QString& socketPath() const { return socketPath_; }

private:
    std::optional<Reply> Ask(const QStringList& arguments);
    void Serve();

    QString socketPath_;
    QLockFile claimLock_;
    std::unique_ptr<QLocalServer> server_;
    Handler handler_;
};

} // namespace hx
