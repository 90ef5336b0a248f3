#pragma once

#include "app/Options.h"
#include "cli/Command.h"
#include "model/AppState.h"
#include "platform/QtSignalCalls.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QString;

namespace hx {

// The program: wires the keyboard link, the local files, the main window and the tray icon
// together in the start-up order, runs until the window ends, and shuts down in order.
class Program {
public:
    Program(Options options, Folders folders);
    ~Program();

    // Needs a QApplication. Returns the process exit code.
    int Run();
    // A second start asked for the window.
    void RaiseWindow();
    // A second start's command, carried out on this program's keyboard and state so that two
    // processes never talk to the keyboard at once; the window then shows the result. `done`
    // gets the reply, perhaps later: a command waits until the start-up read is in.
    using CommandDone = std::function<void(cli::CommandReply)>;
    void CarryOut(cli::Command command, CommandDone done);

private:
    // Run's steps, in the start-up order.
    bool OpenKeyboard();
    void BuildWindow();
    void WatchPlugging();
    bool ConnectKeyboard();
    bool ShowTray();
    void SayNotPermitted();
    void LoadLastSynchronised();
    void WatchSleep();
    // With the virtual keyboard: SIGUSR1 unplugs it and SIGUSR2 plugs it in again.
    std::vector<QtSignalCalls::Call> VirtualPlugSignals();
    void TakeScreenshotAfterRead(const QString& file);

    void CarryOutBy(cli::Command command, CommandDone done,
                    std::chrono::steady_clock::time_point deadline);

    struct Parts;
    Options options_;
    std::unique_ptr<AppState> state_;
    std::unique_ptr<Parts> parts_;
};

} // namespace hx
