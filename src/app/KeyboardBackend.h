#pragma once

#include "app/Options.h"
#include "common/Clock.h"
#include "common/Tr.h"
#include "model/AppState.h"
#include "device/HidBackend.h"
#include "device/HidTrace.h"
#include "sim/VirtualKeyboard.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace hx {

// The keyboard the options name: real hardware through hidapi, or the virtual keyboard with its
// memory in a file; and the trace of every report, when asked for. The window and a
// command-line run open it the same way.
struct KeyboardBackend {
    std::unique_ptr<HidTrace> trace;
    std::unique_ptr<sim::VirtualKeyboard> virtualKeyboard;
    std::filesystem::path virtualKeyboardFile;
    std::unique_ptr<HidBackend> backend;
    // What --list says about it ("" for real hardware), in the design's words.
    std::string note;

    // The same in `words`.
    std::string Note(const Words& words) const;

    // Keeps the virtual keyboard's memory in its file; returns the error, if any.
    Status SaveVirtualKeyboard() const;
};

// Fails only when the trace file cannot be written. Lesser problems (a damaged memory file,
// no hidapi) are passed to `warn` and the program goes on.
Result<std::unique_ptr<KeyboardBackend>>
OpenKeyboardBackend(const Options& options, const Folders& folders, const Clock& clock,
                    const std::function<void(const std::string&)>& warn);

} // namespace hx
