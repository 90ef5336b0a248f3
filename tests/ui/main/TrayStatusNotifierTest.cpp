// The tray icon as a StatusNotifierItem host sees it: run under dbus-run-session and xvfb-run
// (see CMakeLists.txt), with a StatusNotifierWatcher of the test's own on the private bus.
#include "ui/main/TrayIcon.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <mutex>

namespace hx {
namespace {

constexpr int kWaitMs = 10000;

// What a desktop's tray host registers: the watcher that items announce themselves to. It
// answers from a thread of its own, as a host in another process would, because Qt asks it
// whether a host is there with a blocking call from the main thread.
class Watcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

public:
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const {
        std::lock_guard lock(mutex_);
        return items_;
    }
    // The item's bus name and object path, once it registered.
    std::pair<QString, QString> Item() const {
        std::lock_guard lock(mutex_);
        return item_;
    }

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& serviceOrPath) {
        // Items name either their service (Qt does) or their path on the sender's connection.
        const bool path = serviceOrPath.startsWith('/');
        std::lock_guard lock(mutex_);
        items_ << serviceOrPath;
        item_ = {path ? message().service() : serviceOrPath,
                 path ? serviceOrPath : QStringLiteral("/StatusNotifierItem")};
    }
    void RegisterStatusNotifierHost(const QString&) {}

private:
    mutable std::mutex mutex_;
    QStringList items_;
    std::pair<QString, QString> item_;
};

struct MenuEntry {
    int id;
    QString label;
};

// The visible entries of a com.canonical.dbusmenu layout, "u(ia{sv}av)", separators left out.
std::vector<MenuEntry> VisibleEntries(const QDBusMessage& reply) {
    std::vector<MenuEntry> entries;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2)
        return entries;
    const QDBusArgument root = reply.arguments().at(1).value<QDBusArgument>();
    int id = 0;
    QVariantMap properties;
    root.beginStructure();
    root >> id >> properties;
    root.beginArray();
    while (!root.atEnd()) {
        QDBusVariant variant;
        root >> variant;
        const QDBusArgument child = variant.variant().value<QDBusArgument>();
        int childId = 0;
        QVariantMap childProperties;
        child.beginStructure();
        child >> childId >> childProperties;
        child.beginArray();
        while (!child.atEnd()) {
            QDBusVariant grandChild;
            child >> grandChild;
        }
        child.endArray();
        child.endStructure();
        if (childProperties.value("visible", true).toBool() &&
            childProperties.value("type").toString() != "separator")
            entries.push_back({childId, childProperties.value("label").toString()});
    }
    root.endArray();
    root.endStructure();
    return entries;
}

QStringList Labels(const std::vector<MenuEntry>& entries) {
    QStringList labels;
    for (const MenuEntry& e : entries)
        labels << e.label;
    return labels;
}

class TrayOnStatusNotifierHost : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            << "run through ctest: it starts a private session bus";
        ASSERT_TRUE(host_.isConnected());
        // Registered before it moves: the registration gives it a child, made in this thread.
        ASSERT_TRUE(host_.registerObject("/StatusNotifierWatcher", watcher_.get(),
                                         QDBusConnection::ExportAllContents));
        watcher_->moveToThread(&thread_);
        thread_.start();
        ASSERT_TRUE(host_.registerService("org.kde.StatusNotifierWatcher"));
    }
    void TearDown() override {
        host_.unregisterService("org.kde.StatusNotifierWatcher");
        host_.unregisterObject("/StatusNotifierWatcher");
        thread_.quit();
        thread_.wait();
        QDBusConnection::disconnectFromBus(host_.name());
    }

    // A call to the item, answered by this thread's event loop while it waits.
    QDBusMessage Call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(watcher_->Item().first, path, interface, method);
        call.setArguments(arguments);
        QDBusPendingCall pending = host_.asyncCall(call);
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, kWaitMs))
            ADD_FAILURE() << "no answer to " << method.toStdString();
        return pending.reply();
    }
    QString MenuPath() {
        const QDBusMessage reply =
            Call(watcher_->Item().second, "org.freedesktop.DBus.Properties", "Get",
                 {QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Menu")});
        if (reply.arguments().isEmpty())
            return {};
        return reply.arguments()
            .at(0)
            .value<QDBusVariant>()
            .variant()
            .value<QDBusObjectPath>()
            .path();
    }
    std::vector<MenuEntry> Menu(const QString& path) {
        return VisibleEntries(
            Call(path, "com.canonical.dbusmenu", "GetLayout", {0, -1, QStringList{}}));
    }
    void Activate() {
        Call(watcher_->Item().second, "org.kde.StatusNotifierItem", "Activate", {0, 0});
    }

    QThread thread_;
    std::unique_ptr<Watcher> watcher_ = std::make_unique<Watcher>();
    QDBusConnection host_ =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, "status-notifier-host");
};

TEST_F(TrayOnStatusNotifierHost, ActivateShowsAndHidesTheWindowAndTheMenuListsItsEntries) {
    QWidget window;
    std::size_t pending = 0;
    int exits = 0;
    TrayIcon tray({[] { return true; }, [&] { return window.isVisible(); }, [&] { window.show(); },
                   [&] { window.hide(); }, [&] { ++exits; }, [] {}, [&] { return pending; }});
    tray.Follow(&window);
    ASSERT_TRUE(tray.Show()) << "Qt found no StatusNotifierItem host on the bus";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watcher_->items().isEmpty(); }, kWaitMs))
        << "the icon never registered with the watcher";

    Activate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }, kWaitMs))
        << "a left click in the host shows the window";
    Activate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, kWaitMs))
        << "a second one hides it";

    const QString path = MenuPath();
    ASSERT_FALSE(path.isEmpty()) << "the item exports no menu";
    EXPECT_EQ(Labels(Menu(path)), (QStringList{kShowWindowItem, kExitItem}));

    // What Save would send appears in the exported menu once the window moved, without the
    // host opening it.
    pending = 3;
    window.show();
    window.hide();
    const QStringList withPending{kShowWindowItem, "3 to send", kExitItem};
    EXPECT_TRUE(QTest::qWaitFor([&] { return Labels(Menu(path)) == withPending; }, kWaitMs))
        << Labels(Menu(path)).join(", ").toStdString();

    // The host's click on an entry.
    for (const MenuEntry& e : Menu(path)) {
        if (e.label == kExitItem)
            Call(path, "com.canonical.dbusmenu", "Event",
                 {e.id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return exits == 1; }, kWaitMs));
}

} // namespace
} // namespace hx

#include "TrayStatusNotifierTest.moc"
