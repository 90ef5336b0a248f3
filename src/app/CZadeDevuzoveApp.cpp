/*
 * Builds the program at start-up and takes it down at exit. Run picks a backend (the virtual
 * keyboard with its state file when asked, else hidapi, else one that finds no devices) and puts a
 * DeviceLink over it. It then builds the window, the plug watcher, the connection, the tray and
 * the sleep watcher, all held in Parts, and enters the Qt event loop. Parts is also the
 * DeviceListener: after a plug-in or a resume it waits a settle delay on the window's thread,
 * reads the keyboard again and tells the window what changed. The destructor stops the watchers
 * before shutting the connection down, and saves the virtual keyboard's memory last.
 */
#include "app/CZadeDevuzoveApp.h"

#include "app/PermissionHelp.h"
#include "common/Clock.h"
#include "config/Drift.h"
#include "config/LocalFiles.h"
#include "device/DeviceConnection.h"
#include "device/DeviceLink.h"
#include "device/DeviceWatcher.h"
#include "device/HidTrace.h"
#include "device/Pacer.h"
#include "device/ReadAll.h"
#include "device/hidapi/HidapiBackend.h"
#include "device/hidapi/UdevWatcher.h"
#include "platform/QtShell.h"
#include "platform/QtSleepWatcher.h"
#include "platform/QtUiServices.h"
#include "sim/VirtualKeyboard.h"
#include "ui/controls/WindowMessageEvent.h"
#include "ui/main/CZadeDevuzoveDlg.h"
#include "ui/controls/WindowMessages.h"
#include "ui/main/QtConnectionEvents.h"
#include "ui/main/TrayIcon.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <iostream>

namespace hx {
namespace {

// Warnings go to standard error with the program's prefix; none of them stops the program.
void Warn(const std::string& message) {
    std::cerr << "hxtr720: " << message << '\n';
}

// Prints the error when the load failed, or its notice when it succeeded with one; a plain success
// prints nothing.
void Report(const Result<LoadOutcome>& outcome) {
    if (!outcome)
        Warn(outcome.error().message);
    else if (outcome->notice)
        Warn(*outcome->notice);
}

// A backend that does nothing: used when neither hidapi nor the virtual keyboard is available,
// so the program still runs without a keyboard.
class NoBackend final : public HidBackend {
public:
    // Enumerate finds no interfaces and every Open fails with an error naming the path, so Connect
    // finds no keyboard.
    std::vector<HidInterfaceInfo> Enumerate() override { return {}; }
    Result<std::unique_ptr<HidHandle>> Open(const std::string& path, bool) override {
        return Error{"cannot open " + path + ": no HID access"};
    }
};

} // namespace

// Members are declared in the order they depend on each other: link uses backend, pacer and trace,
// window uses link, connection uses link and events. They are destroyed in reverse, so each user
// goes before what it uses.
struct CZadeDevuzoveApp::Parts final : DeviceListener {
    AppState* state = nullptr;
    SteadyClock clock;
    SleepingPacer pacer;
    std::unique_ptr<HidTrace> trace;
    std::unique_ptr<sim::VirtualKeyboard> virtualKeyboard;
    std::filesystem::path virtualKeyboardFile;
    std::unique_ptr<HidBackend> backend;
    std::unique_ptr<DeviceLink> link;
    QtUiServices ui;
    QtShell shell;
    std::unique_ptr<CZadeDevuzoveDlg> window;
    std::unique_ptr<QtConnectionEvents> events;
    std::unique_ptr<DeviceConnection> connection;
    std::unique_ptr<TrayIcon> tray;
    std::unique_ptr<DeviceWatcher> watcher;
    std::unique_ptr<QSocketNotifier> watcherNotifier;
    std::unique_ptr<QtSleepWatcher> sleepWatcher;

    void OnArrival() override {
        // The keyboard needs a moment after it appears; wait without blocking the window.
        QTimer::singleShot(kArrivalSettle, window.get(), [this] {
            // Taken before OnArrival, so the window is told only when this arrival opened the
            // device and left a read. An arrival while the device was already open does not reread
            // the window.
            const bool wasOpen = link->DeviceOpen();
            const Reread before = BeforeReread(*state);
            const int notices = connection->OnArrival();
            if (!wasOpen && link->DeviceOpen() && connection->lastArrivalRead())
                window->OnKeyboardReread(before);
            // Posts one full-read notice for each notice OnArrival counted; zero posts nothing.
            for (int i = 0; i < notices; ++i)
                events->PostSettingsRead(SettingsRead::kFullRead);
        });
    }
    // After a resume the keyboard is read again: it may have been set up elsewhere meanwhile.
    void OnResume() {
        QTimer::singleShot(kArrivalSettle, window.get(), [this] {
            // With no device open there is nothing to read, and the window is left as it is.
            if (!link->DeviceOpen())
                return;
            // Holds the image from before the read: it is put back if the read fails, and the
            // window compares against it.
            const Reread before = BeforeReread(*state);
            Status read;
            {
                // The session is scoped so it ends before the image is checked and the window is
                // told.
                DeviceLink::Session session = link->Begin();
                read = ReadAllSettings(session, state->image);
            }
            if (!read) {
                // Putting back before.live means a partial read never reaches the window.
                state->image = before.live; // a half read must not stand for the keyboard
                Warn("re-reading the keyboard after resume: " + read.error().message);
                return;
            }
            window->OnKeyboardReread(before);
            events->PostSettingsRead(SettingsRead::kRefresh);
        });
    }
    void OnRemoval() override { connection->OnRemoval(); }
};

CZadeDevuzoveApp::CZadeDevuzoveApp(Options options, Folders folders)
    : options_(std::move(options)), state_(std::make_unique<AppState>()),
      parts_(std::make_unique<Parts>()) {
    state_->folders = std::move(folders);
}

// The tray goes first, then the sleep watcher, the notifier and the udev watcher. After that no
// resume or plug event can reach the connection once it has shut down. The virtual keyboard is
// saved only after the connection has stopped using it.
CZadeDevuzoveApp::~CZadeDevuzoveApp() {
    Parts& p = *parts_;
    if (p.tray)
        p.tray->Remove();
    p.sleepWatcher.reset();
    p.watcherNotifier.reset();
    p.watcher.reset();
    if (p.connection)
        p.connection->Shutdown();
    if (p.virtualKeyboard) {
        if (Status saved = p.virtualKeyboard->SaveState(p.virtualKeyboardFile); !saved)
            Warn(saved.error().message);
    }
}

void CZadeDevuzoveApp::RaiseWindow() {
    if (parts_->window)
        parts_->window->Present();
}

int CZadeDevuzoveApp::Run() {
    Parts& p = *parts_;
    AppState& state = *state_;
    p.state = &state;

    // A trace file that cannot be opened ends Run with 1 before anything else is built.
    if (options_.hidTrace) {
        auto trace = HidTrace::OpenFile(*options_.hidTrace, p.clock);
        if (!trace) {
            Warn(trace.error().message);
            return 1;
        }
        p.trace = std::move(*trace);
    }
    if (options_.virtualKeyboard) {
        // An empty value selects the default file in the data folder; any other value is used as
        // the path.
        p.virtualKeyboardFile = options_.virtualKeyboard->empty()
                                    ? state.folders.data / "virtual-keyboard.bin"
                                    : std::filesystem::path(*options_.virtualKeyboard);
        sim::KeyboardMemory memory = sim::FactoryMemory();
        // A missing file starts the keyboard from factory memory without a word; a file that fails
        // to load warns and also uses factory memory.
        if (std::filesystem::exists(p.virtualKeyboardFile)) {
            auto loaded = sim::VirtualKeyboard::LoadState(p.virtualKeyboardFile);
            if (!loaded) {
                Warn(loaded.error().message + " (starting from factory settings)");
            } else {
                memory = *loaded;
            }
        }
        p.virtualKeyboard = std::make_unique<sim::VirtualKeyboard>(memory);
        p.virtualKeyboard->PersistTo(p.virtualKeyboardFile);
        p.backend = p.virtualKeyboard->MakeBackend();
    } else if (auto hid = hid::HidapiBackend::Create()) {
        p.backend = std::move(*hid);
    } else {
        Warn(hid.error().message);
        p.backend = std::make_unique<NoBackend>();
    }
    // The trace pointer is null when no trace was asked for.
    p.link = std::make_unique<DeviceLink>(*p.backend, p.pacer, p.trace.get());

    // Start-up, in the program's order; the window's own set-up happens in its constructor.
    p.window = std::make_unique<CZadeDevuzoveDlg>(state, *p.link, p.ui, p.shell);
    p.ui.SetParentWindow(p.window.get());
    state.expectedVersion = ReadVersionFile(state.folders.resources);
    // Parts is the listener. The notifier runs ProcessPendingEvents whenever the watcher's
    // descriptor becomes readable. If the watcher cannot be created, the program warns, shows a
    // message and runs without plug events.
    if (auto watcher = hid::UdevWatcher::Create(p)) {
        p.watcher = std::move(*watcher);
        p.watcherNotifier =
            std::make_unique<QSocketNotifier>(p.watcher->fd(), QSocketNotifier::Read);
        QObject::connect(p.watcherNotifier.get(), &QSocketNotifier::activated,
                         [&p] { p.watcher->ProcessPendingEvents(); });
    } else {
        Warn(watcher.error().message);
        p.ui.ShowMessage("Cannot register for Wdm2 class device notification", "",
                         MessageButtons::kOk);
    }
    Report(LoadOrCreateMacroLibrary(state));
    p.events = std::make_unique<QtConnectionEvents>(p.window.get());
    p.connection = std::make_unique<DeviceConnection>(*p.link, state, *p.events);
    p.connection->Connect();
    // Read once just after Connect; the no-keyboard notice below asks the connection again each
    // time it is shown.
    const bool notPermitted = p.connection->NotPermitted();
    if (notPermitted)
        Warn(NotPermittedHelp(p.connection->lastOpen().error(), HX_UDEV_RULES_DIR));
    // --background keeps the window hidden until the tray icon is used.
    const bool showWindow = p.link->DeviceOpen() && p.link->NotifyOpen() && !options_.background;

    // The actions capture p by reference; that holds because the tray is a member of Parts and is
    // removed in the destructor.
    p.tray = std::make_unique<TrayIcon>(TrayIcon::Actions{
        [&p] { return p.link->DeviceOpen(); }, [&p] { p.window->Present(); },
        [&p] { p.window->done(QDialog::Accepted); },
        [&p] {
            QCoreApplication::postEvent(
                p.window.get(),
                new WindowMessageEvent(WM_NO_KEYBOARD_NOTICE, kNoKeyboardNoticeParam, 0));
        }});
    p.window->SetNoKeyboardNotice([&p] {
        if (p.connection->NotPermitted())
            p.tray->ShowNotice(kNotPermittedTitle, QString::fromStdString(NotPermittedNotice()));
        else
            p.tray->ShowNoKeyboardNotice();
    });
    const bool trayShown = p.tray->Show();
    if (!trayShown)
        Warn("the desktop has no notification area; showing the window instead");
    // Skipped in screenshot mode. The zero-delay timer holds the dialog back until the event loop
    // runs.
    if (notPermitted && !options_.screenshot) {
        // The keyboard needs the user: say so in the tray and in a window of its own, once the
        // event loop runs.
        p.tray->ShowNotice(kNotPermittedTitle, QString::fromStdString(NotPermittedNotice()));
        QTimer::singleShot(0, p.window.get(), [&p] {
            p.ui.ShowMessage(NotPermittedHelp(p.connection->lastOpen().error(), HX_UDEV_RULES_DIR),
                             kNotPermittedTitle, MessageButtons::kOk);
        });
    }

    // The key table is emptied before the keymap file loads. Both snapshots are taken only after
    // the keymap and the image are in place.
    state.keys = KeyTable{};
    Report(LoadKeymap(state));
    // What the last run left synchronised; the keyboard's start-up read is compared with it.
    p.window->controller().sync().RememberKeymapFile(state.image);
    state.TakeSnapshot();
    state.TakeKeySnapshot();
    p.window->controller().sync().Synchronised();
    // A resume rereads the keyboard through OnResume; without a login manager, resumes are never
    // noticed.
    p.sleepWatcher = std::make_unique<QtSleepWatcher>([&p] { p.OnResume(); });
    if (!p.sleepWatcher->Listening())
        Warn("no login manager on the system bus: a keyboard changed during suspend is noticed "
             "only at its next plug-in");

    // Closing the dialog, including the tray's quit action, ends the event loop.
    QObject::connect(p.window.get(), &QDialog::finished, qApp, &QApplication::quit);
    if (options_.screenshot) {
        const QString file = QString::fromStdString(*options_.screenshot);
        auto takeShot = [&p, file] {
            const bool saved = p.window->Compose().save(file, "PNG");
            if (!saved)
                Warn("cannot write " + file.toStdString());
            QCoreApplication::exit(saved ? 0 : 1);
        };
        // With a keyboard open, the shot waits for the full read. Either way the program exits
        // with 0 when the PNG is written and 1 when it is not.
        if (p.link->DeviceOpen())
            p.window->SetAfterFullRead(takeShot);
        else
            QTimer::singleShot(0, takeShot); // nothing to read: the window as loaded
    }
    // The window is also shown when there is no tray, so the program never runs with nothing on
    // screen.
    if (showWindow || !trayShown)
        p.window->Present();
    return QApplication::exec();
}

} // namespace hx
