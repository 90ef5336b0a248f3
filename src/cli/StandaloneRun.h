#pragma once

#include "cli/CommandRunner.h"
#include "model/AppState.h"
#include "device/HidBackend.h"
#include "device/Pacer.h"

namespace hx {
class HidTrace;
}

namespace hx::cli {

// What a command-line run without a window is given.
struct StandaloneSetup {
    HidBackend& backend;
    Pacer& pacer;
    HidTrace* trace = nullptr;
    Folders folders;
    std::string backendNote;
    JsonWriter json;
    std::function<std::string(const Error&)> permissionHelp;
    LinkTimeouts timeouts{};
    // As RunContext's: every text for people in the user's language.
    Words words{};
};

// Opens the keyboard itself (both handles and the listener that records confirmations), loads
// the local files the command needs, carries the command out and closes everything again.
CommandReply RunStandalone(const Command& command, StandaloneSetup& setup);

} // namespace hx::cli
