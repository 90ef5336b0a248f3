#include "app/Program.h"

#include "app/KeyboardBackend.h"
#include "app/PermissionHelp.h"
#include "app/ProgramFolders.h"
#include "cli/CommandRunner.h"
#include "cli/ReportJson.h"
#include "cli/WindowCommand.h"
#include "common/Clock.h"
#include "common/Tr.h"
#include "common/Log.h"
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
#include "platform/QtSignalCalls.h"
#include "work/QtKeyboardWork.h"
#include "platform/QtShell.h"
#include "platform/QtTranslate.h"
#include "platform/QtSleepWatcher.h"
#include "platform/QtUiServices.h"
#include "sim/StateFile.h"
#include "sim/VirtualKeyboard.h"
#include "platform/WindowMessageEvent.h"
#include "ui/main/MainWindow.h"
#include "common/WindowMessages.h"
#include "ui/main/QtConnectionEvents.h"
#include "ui/main/TrayIcon.h"
#include "ui/sync/KeyboardRereads.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <memory>
#include <optional>

namespace hx {
namespace {

void Warn(const std::string& message) {
    Log(LogLevel::kWarning, message);
}

void Report(const Result<LoadOutcome>& outcome) {
    if (!outcome)
        Warn(outcome.error().message);
    else if (outcome->notice)
        Warn(*outcome->notice);
}

} // namespace

struct Program::Parts final : HotplugHandler {
    AppState* state = nullptr;
    SteadyClock clock;
    SleepingPacer pacer;
    std::unique_ptr<KeyboardBackend> keyboard;
    std::unique_ptr<DeviceLink> link;
    QtUiServices ui;
    QtShell shell;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QtConnectionEvents> events;
    std::unique_ptr<DeviceConnection> connection;
    std::unique_ptr<TrayIcon> tray;
    std::unique_ptr<DeviceWatcher> watcher;
    std::unique_ptr<QSocketNotifier> watcherNotifier;
    std::unique_ptr<QObject> startupWatch;
    // The window has merged the start-up read, so the snapshots hold what the keyboard has.
    bool startupMerged = false;
    std::unique_ptr<QtSleepWatcher> sleepWatcher;
    std::unique_ptr<QtSignalCalls> signalCalls;
    // The keyboard's comings and goings, read and probed on the worker in their turn.
    std::unique_ptr<KeyboardRereads> rereads;
    // Every conversation with the keyboard after the start-up read, one at a time; declared
    // after (and so destroyed before) what its jobs use.
    std::unique_ptr<QtKeyboardWork> work;
    // The event loop has ended: a conversation that ends now asks and says nothing.
    bool ending = false;

    void OnArrival() override {
        // The keyboard needs a moment after it appears; wait without blocking the window.
        QTimer::singleShot(kArrivalSettle, window.get(),
                           [this] { work->Queue(rereads->Arrival()); });
    }
    // After a resume the keyboard is read again: it may have been set up elsewhere meanwhile.
    void OnResume() {
        QTimer::singleShot(kArrivalSettle, window.get(),
                           [this] { work->Queue(rereads->Resume()); });
    }
    // Queued at once, so an arrival that follows is handled after it.
    void OnRemoval() override { work->Queue(rereads->Removal()); }
    // The not-read notice was clicked: the keyboard is opened and read now, as at its arrival,
    // and compared with what this program last knew of it.
    void RetryRead() { work->Queue(rereads->Retry()); }
};

Program::Program(Options options, Folders folders)
    : options_(std::move(options)), state_(std::make_unique<AppState>()),
      parts_(std::make_unique<Parts>()) {
    state_->folders = std::move(folders);
}

Program::~Program() {
    Parts& p = *parts_;
    p.ending = true;
    if (p.work)
        p.work->Finish();
    if (p.tray)
        p.tray->Remove();
    p.sleepWatcher.reset();
    p.watcherNotifier.reset();
    p.watcher.reset();
    if (p.connection)
        p.connection->Shutdown();
    if (p.keyboard) {
        if (Status saved = p.keyboard->SaveVirtualKeyboard(); !saved)
            Warn(saved.error().message);
    }
}

void Program::RaiseWindow() {
    if (parts_->window)
        parts_->window->Present();
}

namespace {

// Tells when the window has handled the start-up read: after that event, not before it.
class StartupWatch final : public QObject {
public:
    explicit StartupWatch(bool& merged) : merged_(merged) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (const auto* read = dynamic_cast<SettingsReadEvent*>(e); read && read->startupRead())
            QTimer::singleShot(0, this, [this] { merged_ = true; });
        return false;
    }

private:
    bool& merged_;
};

// How long a command waits for the start-up read before it goes ahead anyway; the read itself
// ends within seconds or fails.
constexpr auto kStartupWait = std::chrono::seconds{30};
constexpr int kRetryMs = 100;

bool ChangesTheWindow(cli::Action action) {
    return action == cli::Action::kSet || action == cli::Action::kLoadProfile ||
           action == cli::Action::kFactoryReset || action == cli::Action::kShow;
}

} // namespace

void Program::CarryOut(cli::Command command, CommandDone done) {
    CarryOutBy(std::move(command), std::move(done),
               std::chrono::steady_clock::now() + kStartupWait);
}

void Program::CarryOutBy(cli::Command command, CommandDone done,
                         std::chrono::steady_clock::time_point deadline) {
    Parts& p = *parts_;
    if (!p.link || !p.window) {
        done({cli::ExitCode::kFailed,
              {},
              Say(TranslatedUtf8, HX_TR("the running program is still starting; try again"))});
        return;
    }
    if (!p.startupMerged && p.link->DeviceOpen() && std::chrono::steady_clock::now() < deadline) {
        QTimer::singleShot(kRetryMs, p.window.get(), [this, command, done, deadline] {
            CarryOutBy(command, done, deadline);
        });
        return;
    }
    if (command.action != cli::Action::kList && !p.link->DeviceOpen() && p.connection &&
        p.connection->NotPermitted()) {
        done({cli::ExitCode::kNotPermitted,
              {},
              NotPermittedHelp(p.connection->lastOpen().error(), HX_UDEV_RULES_DIR,
                               TranslatedUtf8)});
        return;
    }
    // A dialog over the window may be editing the same state.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != p.window.get()) {
        done({cli::ExitCode::kFailed,
              {},
              Say(TranslatedUtf8,
                  HX_TR("the program's window has a dialog open; close it and try again"))});
        return;
    }
    // On the worker, so the window keeps painting and answering while the keyboard talks; a
    // command that comes meanwhile waits its turn.
    cli::CommandHost host{
        *p.keyboard->backend,
        *p.link,
        *state_,
        [&p] { return p.startupMerged; },
        p.keyboard->Note(TranslatedUtf8),
        cli::ReportJson,
        [](const Error& e) { return NotPermittedHelp(e, HX_UDEV_RULES_DIR, TranslatedUtf8); },
        TranslatedUtf8};
    const cli::Action action = command.action;
    p.work->Queue(cli::CommandJob(
        std::move(command), std::move(host),
        [window = QPointer<MainWindow>(p.window.get()), action, done](cli::CommandReply reply) {
            // Sent, not posted: the window shows the merged
            // outcome before it handles anything else.
            if (window && ChangesTheWindow(action)) {
                SettingsReadEvent read(SettingsRead::kAfterCommand);
                QCoreApplication::sendEvent(window, &read);
            }
            done(std::move(reply));
        }));
}

int Program::Run() {
    parts_->state = state_.get();
    // A screenshot is taken with nobody at the window: a box would wait for ever.
    parts_->ui.SetUnattended(options_.screenshot.has_value());
    if (!OpenKeyboard())
        return 1;
    // The keyboard's pauses set the start-up's length: its read runs while the window is built.
    const bool notPermitted = ConnectKeyboard();
    BuildWindow();
    // A screenshot run wants the window's picture and nothing else: no plug or sleep watch, no
    // tray icon and the window never shown. Each costs the start-up a round trip to the system
    // or the desktop; the tray's even starts a session bus where there is none.
    const bool oneShot = options_.screenshot.has_value();
    if (!oneShot)
        WatchPlugging();
    Report(LoadOrCreateMacroLibrary(*state_));
    // --background keeps the window hidden until the tray icon is used.
    const bool showWindow =
        parts_->link->DeviceOpen() && parts_->link->NotifyOpen() && !options_.background;
    const bool trayShown = !oneShot && ShowTray();
    if (notPermitted && !oneShot)
        SayNotPermitted();
    LoadLastSynchronised();
    if (!oneShot)
        WatchSleep();
    QObject::connect(parts_->window.get(), &QDialog::finished, qApp, &QApplication::quit);
    if (oneShot)
        TakeScreenshotAfterRead(QString::fromStdString(*options_.screenshot));
    else if (showWindow || (!trayShown && !options_.background))
        parts_->window->PresentAtStart();
    // The session's SIGTERM ends the program as its Exit does, but without asking. exit(), not
    // quit(): Qt 6's quit() first asks every window to close, and this one only hides then.
    parts_->signalCalls =
        std::make_unique<QtSignalCalls>([] { QCoreApplication::exit(0); }, VirtualPlugSignals());
    const int code = QApplication::exec();
    // A conversation under way ends at its own pace (the keyboard left consistent) and its
    // outcome is taken before keymap.bin is written below; commands still waiting are refused.
    parts_->window->controller().Ending();
    parts_->ending = true;
    parts_->work->Finish();
    // However the program ends (close region, tray Exit, a signal), keymap.bin holds what the
    // keyboard was last known to hold, so the next start asks only about real changes.
    if (Status saved = SaveKeymapFromSnapshots(*state_); !saved)
        Warn(WithContext(saved.error(), "saving keymap.bin").message);
    return code;
}

bool Program::OpenKeyboard() {
    Parts& p = *parts_;
    for (const auto& removed : RemoveStaleWriteLeftovers(state_->folders))
        Log(LogLevel::kInfo, "removed " + removed.string() + ", left by an interrupted write");
    auto keyboard = OpenKeyboardBackend(options_, state_->folders, p.clock, Warn);
    if (!keyboard) {
        Warn(keyboard.error().message);
        return false;
    }
    p.keyboard = std::move(*keyboard);
    p.link = std::make_unique<DeviceLink>(*p.keyboard->backend, p.pacer, p.keyboard->trace.get());
    return true;
}

// The window's own set-up happens in its constructor.
void Program::BuildWindow() {
    Parts& p = *parts_;
    p.window = std::make_unique<MainWindow>(*state_, *p.link, p.ui, p.shell);
    p.ui.SetParentWindow(p.window.get());
    p.startupWatch = std::make_unique<StartupWatch>(p.startupMerged);
    p.window->installEventFilter(p.startupWatch.get());
    p.work = std::make_unique<QtKeyboardWork>([&p](const std::string& what, bool holdsSettings) {
        p.window->SetBusy(what, holdsSettings);
    });
    p.window->SetKeyboardWork(*p.work);
    p.rereads = std::make_unique<KeyboardRereads>(
        *p.connection, *p.link, *state_,
        RereadHooks{
            [&p](const Reread& before, const DeviceImage& keyboard) {
                p.window->OnKeyboardReread(before, keyboard);
            },
            [&p](SettingsRead kind) { p.events->PostSettingsRead(kind); },
            [&p] { p.ui.ShowMessage(kNoKeyboardText, kWarningCaption, MessageButtons::kOk); },
            [&p] { return p.ending; }});
    p.events->SetWindow(p.window.get());
    state_->expectedVersion = ReadVersionFile(state_->folders.resources);
}

// udev's hot-plug monitor says when a USB device comes or goes. Without it the program goes on
// without hot-plug: the reason goes to the log, and the box keeps the design's words for this
// failure (the registration they name is the Windows counterpart of this monitor).
void Program::WatchPlugging() {
    Parts& p = *parts_;
    auto watcher = hid::UdevWatcher::Create(p);
    if (!watcher) {
        Warn(watcher.error().message);
        p.ui.ShowMessage("Cannot register for Wdm2 class device notification", "",
                         MessageButtons::kOk);
        return;
    }
    p.watcher = std::move(*watcher);
    p.watcherNotifier = std::make_unique<QSocketNotifier>(p.watcher->fd(), QSocketNotifier::Read);
    QObject::connect(p.watcherNotifier.get(), &QSocketNotifier::activated,
                     [&p] { p.watcher->ProcessPendingEvents(); });
}

// Opens and reads the keyboard; true when the system does not let this user open it.
bool Program::ConnectKeyboard() {
    Parts& p = *parts_;
    p.events = std::make_unique<QtConnectionEvents>(); // the window comes later
    p.connection = std::make_unique<DeviceConnection>(*p.link, *state_, *p.events);
    p.connection->Connect();
    const bool notPermitted = p.connection->NotPermitted();
    if (notPermitted)
        Warn(NotPermittedHelp(p.connection->lastOpen().error(), HX_UDEV_RULES_DIR));
    return notPermitted;
}

// The tray icon and the window's hooks into it; false when the desktop has no tray.
bool Program::ShowTray() {
    Parts& p = *parts_;
    p.tray = std::make_unique<TrayIcon>(TrayIcon::Actions{
        [&p] { return p.link->DeviceOpen(); },
        [&p] { return p.window->isVisible() && !p.window->isMinimized(); },
        [&p] { p.window->Present(); }, [&p] { p.window->HideToTray(); },
        [&p] { p.window->RequestEnd(); },
        [&p] {
            QCoreApplication::postEvent(
                p.window.get(),
                new WindowMessageEvent(WM_NO_KEYBOARD_NOTICE, kNoKeyboardNoticeParam, 0));
        },
        [&p] { return p.window->controller().sync().PendingCount(); }});
    p.tray->Follow(p.window.get());
    p.window->SetTrayShown([&p] { return p.tray->Shown(); });
    p.window->SetRetryRead([&p] { p.RetryRead(); });
    p.window->SetNoKeyboardNotice([&p] {
        if (p.connection->NotPermitted())
            p.tray->ShowNotice(Translated(kNotPermittedTitle),
                               QString::fromStdString(NotPermittedNotice(TranslatedUtf8)));
        else
            p.tray->ShowNoKeyboardNotice();
    });
    const bool trayShown = p.tray->Show();
    if (!trayShown && options_.background)
        Warn("the desktop has no notification area, so the window stays hidden: start hxtr720 "
             "again (or \"HXTR-720 Gaming Keyboard\" from the applications menu) to open it");
    else if (!trayShown)
        Warn("the desktop has no notification area: the window is shown, and hiding it "
             "minimises it");
    return trayShown;
}

// The keyboard needs the user: said in the tray and in a window of its own, once the event loop
// runs.
void Program::SayNotPermitted() {
    Parts& p = *parts_;
    p.tray->ShowNotice(Translated(kNotPermittedTitle),
                       QString::fromStdString(NotPermittedNotice(TranslatedUtf8)));
    QTimer::singleShot(0, p.window.get(), [&p] {
        p.ui.ShowMessage(
            NotPermittedHelp(p.connection->lastOpen().error(), HX_UDEV_RULES_DIR, TranslatedUtf8),
            kNotPermittedTitle, MessageButtons::kOk);
    });
}

// What the last run left synchronised; the keyboard's start-up read is compared with it.
void Program::LoadLastSynchronised() {
    AppState& state = *state_;
    state.keys = KeyTable{};
    Report(LoadKeymap(state));
    parts_->window->controller().sync().RememberKeymapFile(state.image);
    state.TakeSnapshot();
    state.TakeKeySnapshot();
    parts_->window->controller().sync().Synchronised();
}

std::vector<QtSignalCalls::Call> Program::VirtualPlugSignals() {
    Parts& p = *parts_;
    sim::VirtualKeyboard* keyboard = p.keyboard ? p.keyboard->virtualKeyboard.get() : nullptr;
    if (!keyboard || options_.screenshot)
        return {};
    // The virtual keyboard pulled out and plugged in again by hand, as a USB replug reaches the
    // program: its removal, then its arrival.
    return {{SIGUSR1,
             [&p, keyboard] {
                 keyboard->Unplug();
                 p.OnRemoval();
             }},
            {SIGUSR2, [&p, keyboard] {
                 keyboard->Replug();
                 p.OnArrival();
             }}};
}

void Program::WatchSleep() {
    Parts& p = *parts_;
    p.sleepWatcher = std::make_unique<QtSleepWatcher>([&p] { p.OnResume(); });
    if (!p.sleepWatcher->Watching())
        Warn("no login manager on the system bus: a keyboard changed during suspend is noticed "
             "only at its next plug-in");
}

void Program::TakeScreenshotAfterRead(const QString& file) {
    Parts& p = *parts_;
    auto takeShot = [&p, file] {
        // Qt's PNG quality 85 is zlib level 1: the window's picture encodes in about two
        // thirds of the default level's time, for a file about a third larger.
        const bool saved = p.window->Compose().save(file, "PNG", 85);
        if (!saved)
            Warn("cannot write " + file.toStdString());
        QCoreApplication::exit(saved ? 0 : 1);
    };
    if (p.link->DeviceOpen()) {
        p.window->SetAfterFullRead(takeShot);
        // The window is never shown, so nothing would decode its images or load its fonts
        // before the picture after the read: one picture thrown away does it while the keyboard
        // is read.
        QTimer::singleShot(0, p.window.get(), [&p] { p.window->Compose(); });
    } else
        QTimer::singleShot(0, takeShot); // nothing to read: the window as loaded
}

} // namespace hx
