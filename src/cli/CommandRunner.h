#pragma once

#include "cli/Command.h"
#include "cli/KeyboardReport.h"
#include "common/Tr.h"
#include "model/AppState.h"
#include "device/DeviceLink.h"
#include "device/HidBackend.h"

#include <functional>
#include <string>
#include <string_view>

namespace hx::cli {

// Turns a report into JSON; the host supplies it (Qt's JSON writer).
using JsonWriter = std::function<std::string(const KeyboardReport&)>;

// Everything a command works with: the program's own link and state (the running window's, or
// the ones a command-line run has just opened).
struct RunContext {
    HidBackend& backend;
    DeviceLink& link;
    AppState& state;
    // The state's snapshots hold what the keyboard has (the running window keeps them so); when
    // false, a command that needs them reads the keyboard first.
    bool synchronised = false;
    // Said by --list about the backend, e.g. that it is the virtual keyboard.
    std::string backendNote;
    JsonWriter json;
    // What to tell a user whose keyboard was found but may not be opened, for the failed open.
    std::function<std::string(const Error&)> permissionHelp;
    // Every text for people (messages, the report) in the user's language; empty leaves the
    // design's words. JSON is never translated.
    Words words{};
};

// Carries out one command on the open link, on the worker of whoever runs it (alone, or a job of
// the running window). Changes reach the keyboard through SaveToKeyboard, so only what differs
// from the snapshot is sent, every write is acknowledged and read back; the window's unsaved
// edits are neither sent nor lost (the job's end merges only the fields the command wrote).
CommandReply RunCommand(const Command& command, RunContext& context);

} // namespace hx::cli
