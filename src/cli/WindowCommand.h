#pragma once

#include "cli/Command.h"
#include "cli/CommandRunner.h"
#include "work/KeyboardWork.h"

#include <functional>
#include <string>
#include <string_view>

namespace hx::cli {

// What the running window lends a command a later start hands it.
struct CommandHost {
    HidBackend& backend;
    DeviceLink& link;
    // The window's state: read and merged into only on the window's thread.
    AppState& state;
    // Whether the state's snapshots hold what the keyboard has, asked when the command begins.
    std::function<bool()> synchronised;
    std::string backendNote;
    JsonWriter json;
    std::function<std::string(const Error&)> permissionHelp;
    // The window's language: a command is answered in it.
    Words words;
};

// What the window says the keyboard is busy with while the command runs.
std::string_view CommandBusyText(Action action);

// The command as a keyboard job: it begins by copying what it needs of the window's state, runs
// on the worker on that copy alone, and when it ends what it changed (what the keyboard now
// holds, the command's own edit) is merged into the window's state, the window's edits made
// meanwhile kept on top, before `done` hears the reply. A factory reset holds the settings while
// it runs. A job dropped at quit replies that nothing was done.
KeyboardWork::Job CommandJob(Command command, CommandHost host,
                             std::function<void(CommandReply)> done);

} // namespace hx::cli
