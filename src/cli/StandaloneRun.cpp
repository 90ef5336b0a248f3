#include "cli/StandaloneRun.h"

#include "common/Log.h"
#include "config/LocalFiles.h"
#include "device/ConnectionEvents.h"
#include "device/DeviceLink.h"
#include "device/Listener.h"

#include <memory>

namespace hx::cli {
namespace {

// A command line has no window to tell: key reports are dropped, there is no start-up thread.
class NoEvents final : public ConnectionEvents {
public:
    void PostDeviceKey(std::uint8_t) override {}
    void PostStartupRead(StartupRead) override {}
};

// Why the keyboard could not be opened, as an exit code a script can act on.
CommandReply OpenFailure(const StandaloneSetup& setup, const Status& opened) {
    if (opened.error().kind == ErrorKind::kNotConnected)
        return {ExitCode::kNoKeyboard, {}, Say(setup.words, HX_TR("no keyboard found"))};
    if (opened.error().kind == ErrorKind::kNotPermitted)
        return {ExitCode::kNotPermitted,
                {},
                setup.permissionHelp ? setup.permissionHelp(opened.error())
                                     : opened.error().message};
    return {ExitCode::kFailed,
            {},
            SayWith(setup.words, HX_TR("cannot open the keyboard: %1"), {opened.error().message})};
}

// What a load says for standard error; `failed` is set when the file could not be read or made.
std::string Notices(const Result<LoadOutcome>& outcome, const char* what, bool& failed) {
    if (!outcome) {
        failed = true;
        return std::string(what) + ": " + outcome.error().message + "\n";
    }
    return outcome->notice ? *outcome->notice + "\n" : std::string();
}

} // namespace

CommandReply RunStandalone(const Command& command, StandaloneSetup& setup) {
    auto state = std::make_unique<AppState>();
    state->folders = setup.folders;
    DeviceLink link(setup.backend, setup.pacer, setup.trace, setup.timeouts);
    NoEvents events;
    Listener listener(link, events);
    RunContext context{
        setup.backend,        link,       *state, false, setup.backendNote, setup.json,
        setup.permissionHelp, setup.words};

    if (command.action == Action::kList) {
        // For the firmware version only: --list tries every interface itself and says why one
        // does not open.
        if (Status opened = link.OpenDeviceHandle(); !opened)
            LogIgnored("opening the keyboard for its firmware version", opened.error());
        CommandReply reply = RunCommand(command, context);
        link.CloseHandles();
        return reply;
    }

    // The local files as the window loads them: names of macros, launch paths, the image parts
    // the keyboard does not carry.
    bool filesFailed = false;
    std::string notices = Notices(LoadOrCreateMacroLibrary(*state), "MacroDefine.bin", filesFailed);
    notices += Notices(LoadKeymap(*state), "keymap.bin", filesFailed);
    state->TakeSnapshot();
    state->TakeKeySnapshot();

    if (Status opened = link.OpenDeviceHandle(); !opened) {
        CommandReply reply = OpenFailure(setup, opened);
        reply.err = notices + reply.err;
        return reply;
    }
    // Confirmations arrive on the other interface; without it no write could be confirmed.
    if (Status opened = link.OpenNotifyHandle(); !opened) {
        link.CloseHandles();
        CommandReply reply = OpenFailure(setup, opened);
        reply.err = notices + reply.err;
        return reply;
    }
    listener.Start();
    CommandReply reply = RunCommand(command, context);
    listener.Stop();
    link.CloseHandles();
    if (!notices.empty())
        reply.err = notices + reply.err;
    // The command did its part, but a local file it needed could not be read or written (a
    // full disk, say): a script must not take that for success.
    if (filesFailed && reply.code == ExitCode::kDone)
        reply.code = ExitCode::kFailed;
    return reply;
}

} // namespace hx::cli
