#pragma once

#include "common/Result.h"

#include <functional>
#include <string_view>

namespace hx {

enum class LogLevel {
    // What was ignored on purpose and why; shown only when HXTR720_DEBUG is set.
    kDebug,
    // Something done on the user's behalf that is worth knowing (data moved to a new folder).
    kInfo,
    kWarning,
    kError,
};

// Where log lines go: standard error unless a ScopedLogSink is alive.
using LogSink = std::function<void(LogLevel, std::string_view)>;

// The program's one way to write a diagnostic. Safe from any thread.
void Log(LogLevel level, std::string_view message);

// Says that a failure of `doing` was ignored on purpose, so a reader of the log still sees it:
// "reopening the keyboard failed (ignored): <the error's words>".
void LogIgnored(std::string_view doing, const Error& error);

// Sends every log line to `sink` for as long as it lives (tests capture the log this way); the
// previous sink returns when it ends. Scopes nest; they must end in the reverse order. The sink
// runs under the log's lock, so it must not log itself.
class ScopedLogSink {
public:
    explicit ScopedLogSink(LogSink sink);
    ~ScopedLogSink();
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    LogSink previous_;
};

} // namespace hx
