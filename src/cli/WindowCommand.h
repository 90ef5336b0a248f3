#pragma once

#include "cli/Command.h"
#include "cli/CommandRunner.h"
#include "platform/KeyboardWork.h"

#include <functional>
#include <string>
#include <string_view>

namespace hx::cli {

// What the running window lends a command a later start hands it.
struct CommandHost {
    HidBackend& backend;
    DeviceLink& link;
    // The window's state: read and replaced only on the window's thread.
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

// The command as a keyboard job: it begins by copying the window's state, runs on the worker
// on that copy alone, and when it ends the copy (what the keyboard now holds, the window's
// unsaved edits kept as the command leaves them) replaces the window's state before `done`
// hears the reply. A job dropped at quit replies that nothing was done.
KeyboardWork::Job CommandJob(Command command, CommandHost host,
                             std::function<void(CommandReply)> done);

} // namespace hx::cli
