#include "cli/WindowCommand.h"

#include "common/Tr.h"

#include <memory>
#include <utility>

namespace hx::cli {

std::string_view CommandBusyText(Action action) {
    switch (action) {
    case Action::kList:
        return HX_TR("A command (--list) is asking the keyboard for its firmware");
    case Action::kShow:
        return HX_TR("A command (--show) is reading the keyboard");
    case Action::kSet:
        return HX_TR("A command (--set) is sending settings to the keyboard");
    case Action::kLoadProfile:
        return HX_TR("A command (--load-profile) is sending a profile to the keyboard");
    case Action::kSaveProfile:
        return HX_TR("A command (--save-profile) is reading the keyboard into a profile");
    case Action::kFactoryReset:
        return HX_TR("A command (--factory-reset) is resetting the keyboard");
    }
    return {};
}

namespace {

// Shared by the job's three steps; only one of them runs at a time.
struct CommandRun {
    Command command;
    CommandHost host;
    std::function<void(CommandReply)> done;
    std::unique_ptr<AppState> work;
    bool synchronised = false;
    CommandReply reply;
};

} // namespace

KeyboardWork::Job CommandJob(Command command, CommandHost host,
                             std::function<void(CommandReply)> done) {
    auto run = std::make_shared<CommandRun>(
        CommandRun{std::move(command), std::move(host), std::move(done), nullptr, false, {}});
    KeyboardWork::Job job;
    job.what = std::string(CommandBusyText(run->command.action));
    job.begin = [run] {
        // About 600 KB, copied once: the worker never reads what the window may change.
        run->work = std::make_unique<AppState>(run->host.state);
        run->synchronised = run->host.synchronised && run->host.synchronised();
    };
    job.work = [run] {
        const CommandHost& h = run->host;
        RunContext context{h.backend,     h.link, *run->work,       run->synchronised,
                           h.backendNote, h.json, h.permissionHelp, h.words};
        run->reply = RunCommand(run->command, context);
    };
    job.end = [run] {
        run->host.state = std::move(*run->work);
        run->work.reset();
        run->done(std::move(run->reply));
    };
    job.dropped = [run] {
        run->done(
            {ExitCode::kFailed,
             {},
             Say(run->host.words, HX_TR("the program ended before it carried out the command"))});
    };
    return job;
}

} // namespace hx::cli
