#include "app/InstanceWire.h"
#include "app/SingleInstance.h"
#include "support/TempDir.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstring>
#include <future>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace hx {
namespace {

using namespace std::chrono_literals;

// A running program and later starts in one process: the program's event loop runs on this
// thread while a later start asks from another.
class SingleInstanceServer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "instance_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
    }

    SingleInstance::Paths Paths() const { return {dir / "socket", dir / "socket.lock"}; }
    static constexpr SingleInstance::Limits kFast{300ms, 1000ms, 8, 100ms};
    // The socket file checked only an hour apart: what happens sooner, the folder's watch did.
    static constexpr SingleInstance::Limits kWatchedOnly{300ms, 1000ms, 8, 3600s};

    // Becomes the running program; its handler echoes the command line.
    std::unique_ptr<SingleInstance> Run(PeerUidOf peerUid = SocketPeerUid,
                                        SingleInstance::Limits limits = kFast) {
        auto server = std::make_unique<SingleInstance>(Paths(), limits, std::move(peerUid));
        auto claimed = server->Acquire({"hxtr720"}, SingleInstance::Role::kWindow, {200ms, 200ms});
        EXPECT_TRUE(claimed && !*claimed) << (claimed ? "an answer" : claimed.error().message);
        server->OnRequest([this](const QStringList& arguments, SingleInstance::Answer answer) {
            ++requests;
            answer({0, {}, arguments.join(' ')});
        });
        return server;
    }

    // A later start's question, answered while this thread runs the program's events.
    std::optional<SingleInstance::Reply> Ask(const QStringList& arguments,
                                             PeerUidOf peerUid = SocketPeerUid) {
        SingleInstance later(Paths(), {}, std::move(peerUid));
        auto asked = std::async(std::launch::async, [&] { return later.Ask(arguments, 3s); });
        Spin([&] { return asked.wait_for(0s) == std::future_status::ready; }, 5s);
        return asked.get();
    }

    template <class Done> static void Spin(Done done, std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < end)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // A raw connection that sends `bytes` and then says nothing.
    int Connect(const std::vector<std::uint8_t>& bytes = {}) const {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, (dir / "socket").c_str(), sizeof address.sun_path - 1);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return -1;
        }
        if (!bytes.empty()) {
            EXPECT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                      static_cast<ssize_t>(bytes.size()));
        }
        return fd;
    }
    // Whether the program has closed its end.
    static bool Closed(int fd) {
        char c;
        const ssize_t got = ::recv(fd, &c, 1, MSG_DONTWAIT);
        return got == 0 || (got < 0 && errno != EAGAIN);
    }

    test::TempDir dir;
    int requests = 0;
};

TEST_F(SingleInstanceServer, ALaterStartIsAnsweredAndTheKeyboardIsHeld) {
    auto server = Run();
    ASSERT_TRUE(server->listening());
    const auto reply = Ask({"hxtr720", "--set", "speed=1"});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->exitCode, 0) << reply->text.toStdString();
    EXPECT_EQ(reply->output, QStringLiteral("hxtr720 --set speed=1"));

    // A command that finds no socket still cannot have the keyboard; it names who has it.
    ::unlink((dir / "socket").c_str());
    SingleInstance command(Paths(), kFast);
    auto turn = std::async(std::launch::async, [&] {
        return command.Acquire({"hxtr720", "--show"}, SingleInstance::Role::kScreenshot,
                               {100ms, 100ms});
    });
    Spin([&] { return turn.wait_for(0s) == std::future_status::ready; }, 10s);
    auto refused = turn.get();
    ASSERT_FALSE(refused);
    EXPECT_NE(
        refused.error().message.find("process " + std::to_string(::getpid()) + ", its window"),
        std::string::npos)
        << refused.error().message;
}

// A reply far larger than the socket's buffer (a long --show) goes out as the later start reads
// it, without holding the program's events up, and arrives whole.
TEST_F(SingleInstanceServer, AReplyLargerThanTheSocketBufferArrivesWhole) {
    auto server = Run();
    const QString longOutput(1'000'000, QLatin1Char('x'));
    server->OnRequest([&](const QStringList&, SingleInstance::Answer answer) {
        answer({0, {}, longOutput});
    });
    const auto reply = Ask({"hxtr720", "--show"});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->exitCode, 0) << reply->text.toStdString();
    EXPECT_EQ(reply->output.size(), longOutput.size());
    EXPECT_EQ(reply->output, longOutput);
    Spin([&] { return server->openPeers() == 0; }, 2s);
    EXPECT_EQ(server->openPeers(), 0) << "the peer is let go once its reply is out";
}

// 1 500 idle connections: the program keeps at most its cap of peers, drops the oldest silent
// one for each newcomer, still answers a later start, and closes every idle peer within its
// deadline.
TEST_F(SingleInstanceServer, AFloodOfIdlePeersNeitherStopsNorStarvesIt) {
    auto server = Run();
    std::vector<int> flood;
    for (int i = 0; i < 1500; ++i) {
        if (const int fd = Connect(); fd >= 0)
            flood.push_back(fd);
        if (i % 20 == 0)
            QCoreApplication::processEvents();
        EXPECT_LE(server->openPeers(), kFast.maxPeers);
    }
    EXPECT_GT(flood.size(), 100u);
    const auto reply = Ask({"hxtr720", "--show"});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->output, QStringLiteral("hxtr720 --show"));
    EXPECT_TRUE(server->listening());

    Spin([] { return false; }, kFast.requestDeadline + 500ms);
    std::size_t open = 0;
    for (int fd : flood) {
        open += Closed(fd) ? 0 : 1;
        ::close(fd);
    }
    EXPECT_EQ(open, 0u) << "idle peers outlived their deadline";
    EXPECT_EQ(server->openPeers(), 0);
}

TEST_F(SingleInstanceServer, SlowCorruptAndHugeRequestsAreDropped) {
    auto server = Run();
    const auto whole = EncodeRequest({u"hxtr720", u"--show"});
    const int half = Connect({whole.begin(), whole.begin() + 10});
    const int huge = Connect({0x48, 0x58, 0x52, 0x31, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFE});
    const int wrong = Connect({1, 2, 3, 4, 5, 6, 7, 8});
    Spin([&] { return Closed(huge) && Closed(wrong); }, 200ms);
    EXPECT_TRUE(Closed(huge)) << "a 4 GB claim waited for its bytes";
    EXPECT_TRUE(Closed(wrong));
    EXPECT_FALSE(Closed(half)) << "a slow peer gets its deadline";
    Spin([&] { return Closed(half); }, kFast.requestDeadline + 500ms);
    EXPECT_TRUE(Closed(half));
    for (int fd : {half, huge, wrong})
        ::close(fd);
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(Ask({"hxtr720"}));

    // Ending with a peer still open closes it without touching the ended program.
    const int open = Connect();
    Spin([&] { return server->openPeers() == 1; }, 1s);
    ASSERT_EQ(server->openPeers(), 1);
    server.reset();
    EXPECT_TRUE(Closed(open));
    ::close(open);
}

// Two users where the test cannot have two: the credential each side reads is played.
TEST_F(SingleInstanceServer, APeerOfAnotherUserIsNeverTrusted) {
    const PeerUidOf stranger = [](int) { return std::optional<uid_t>(::getuid() + 1); };
    {
        auto server = Run(stranger);
        const auto reply = Ask({"hxtr720", "--show"});
        ASSERT_TRUE(reply);
        EXPECT_NE(reply->exitCode, 0);
        EXPECT_EQ(requests, 0) << "a stranger's request was carried out";
    }
    auto server = Run();
    const auto reply = Ask({"hxtr720", "--show"}, stranger);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->exitCode, 1);
    EXPECT_NE(reply->text.indexOf(QStringLiteral("not trusted")), -1) << reply->text.toStdString();
    EXPECT_EQ(requests, 0) << "the command line went to a stranger";
}

TEST_F(SingleInstanceServer, ListensAgainAtOnceWhenItsSocketIsRemovedOrReplaced) {
    auto server = Run(SocketPeerUid, kWatchedOnly);
    const auto socket = dir / "socket";
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"removed", [&] { std::filesystem::remove(socket); }},
        {"replaced by a file",
         [&] {
             test::WriteAll(dir / "other", {});
             std::filesystem::rename(dir / "other", socket);
         }},
    };
    for (const auto& c : cases) {
        c.act();
        Spin([&] { return std::filesystem::is_socket(socket); }, 2s);
        ASSERT_TRUE(std::filesystem::is_socket(socket)) << c.what;
        const auto reply = Ask({"hxtr720", "--list"});
        ASSERT_TRUE(reply) << c.what;
        EXPECT_EQ(reply->output, QStringLiteral("hxtr720 --list")) << c.what;
    }
    server.reset();
    EXPECT_FALSE(std::filesystem::exists(socket)) << "its socket outlived it";
}

TEST_F(SingleInstanceServer, ListensAgainWhenItsFolderComesBackAndSaysWhenItCannotListen) {
    auto server = Run();
    std::filesystem::remove_all(dir.path());
    Spin([] { return false; }, 300ms); // tries, and cannot listen in a folder that is gone
    std::filesystem::create_directory(dir.path());
    Spin([&] { return std::filesystem::is_socket(dir / "socket"); }, 2s);
    ASSERT_TRUE(std::filesystem::is_socket(dir / "socket"));
    const auto reply = Ask({"hxtr720", "--list"});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->output, QStringLiteral("hxtr720 --list"));

    const std::string deep = (dir / std::string(120, 'd')).string();
    SingleInstance tooLong({deep + "/socket", dir / "other.lock"}, kFast);
    auto claimed = tooLong.Acquire({"hxtr720"}, SingleInstance::Role::kWindow, {100ms, 100ms});
    ASSERT_FALSE(claimed);
    EXPECT_NE(claimed.error().message.find("longer than a local socket allows"), std::string::npos)
        << claimed.error().message;
}

} // namespace
} // namespace hx
