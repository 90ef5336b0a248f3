/*
 * Runs a command-line command as a KeyboardWork job inside the running window. CommandJob builds
 * the job from steps that share one CommandRun: begin copies the parts of the window's state the
 * command uses into a JobCopy, work runs the command against that copy only, and end merges the
 * copy back, settles it and passes the reply to done. A job that is dropped still answers done
 * with a failure. CommandBusyText is the job's description.
 */
#include "cli/WindowCommand.h"

#include "common/Log.h"
#include "common/Tr.h"
#include "work/JobParts.h"

#include <memory>
#include <utility>

namespace hx::cli {

// Used as the job's description; an action not listed gives an empty text.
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

// What each command reads from the window's state and leaves changed in it.
struct CommandParts {
    Action action;
    const JobParts& parts;
};
constexpr CommandParts kCommandParts[] = {
    {Action::kList, job::kListCommand},
    {Action::kShow, job::kShowCommand},
    {Action::kSet, job::kSetCommand},
    {Action::kLoadProfile, job::kLoadProfileCommand},
    {Action::kSaveProfile, job::kSaveProfileCommand},
    {Action::kFactoryReset, job::kFactoryReset},
};

// An action missing from kCommandParts falls back to the --list parts.
const JobParts& PartsOf(Action action) {
    for (const CommandParts& p : kCommandParts)
        if (p.action == action)
            return p.parts;
    return job::kListCommand;
}

// Shared by the job's three steps; only one of them runs at a time.
struct CommandRun {
    Command command;
    CommandHost host;
    std::function<void(CommandReply)> done;
    std::unique_ptr<JobCopy> copy;
    bool synchronised = false;
    CommandReply reply;
};

} // namespace

KeyboardWork::Job CommandJob(Command command, CommandHost host,
                             std::function<void(CommandReply)> done) {
    auto run = std::make_shared<CommandRun>(
        CommandRun{std::move(command), std::move(host), std::move(done), nullptr, false, {}});
    const JobParts& parts = PartsOf(run->command.action);
    KeyboardWork::Job job;
    job.what = std::string(CommandBusyText(run->command.action));
    job.holdsSettings = parts.holdsSettings;
    job.begin = [run, &parts] {
        // The worker never reads what the window may change meanwhile.
        run->copy = std::make_unique<JobCopy>(run->host.state, parts);
        // Taken once at begin; false when the host gives no synchronised function.
        run->synchronised = run->host.synchronised && run->host.synchronised();
    };
    job.work = [run] {
        const CommandHost& h = run->host;
        // The context is built on the copy's state, not on host.state, so the command never
        // touches what the window owns while it runs.
        RunContext context{h.backend,     h.link, run->copy->work(), run->synchronised,
                           h.backendNote, h.json, h.permissionHelp,  h.words};
        run->reply = RunCommand(run->command, context);
    };
    job.end = [run] {
        // A failure to save keymap.bin is only logged; the command's own reply still reaches done
        // unchanged.
        const MergeOutcome merged = run->copy->MergeInto(run->host.state);
        const bool held = run->copy->parts().holdsSettings;
        if (Status kept = SettleMerge(merged, run->host.state, held); !kept)
            Log(LogLevel::kError, WithContext(kept.error(), "saving keymap.bin").message);
        // The copy is released before done is called.
        run->copy.reset();
        run->done(std::move(run->reply));
    };
    // Gives the caller a kFailed reply, so a command whose job never ran does not pass for
    // success.
    job.dropped = [run] {
        run->done(
            {ExitCode::kFailed,
             {},
             Say(run->host.words, HX_TR("the program ended before it carried out the command"))});
    };
    return job;
}

} // namespace hx::cli
