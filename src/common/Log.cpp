#include "common/Log.h"

#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>

namespace hx {
namespace {

void WriteToStandardError(LogLevel level, std::string_view message) {
    if (level == LogLevel::kDebug && std::getenv("HXTR720_DEBUG") == nullptr)
        return;
    std::string line = "hxtr720: ";
    if (level == LogLevel::kDebug)
        line += "debug: ";
    line += message;
    line += '\n';
    std::cerr << line << std::flush;
}

// The one piece of shared state logging needs: where lines go. The listener and the start-up
// read log from their own threads, so the sink is read and replaced under the lock.
struct SinkSlot {
    std::mutex mutex;
    LogSink sink;
};

SinkSlot& Slot() {
    static SinkSlot slot;
    return slot;
}

} // namespace

void Log(LogLevel level, std::string_view message) {
    SinkSlot& slot = Slot();
    std::lock_guard lock(slot.mutex);
    if (slot.sink)
        slot.sink(level, message);
    else
        WriteToStandardError(level, message);
}

void LogIgnored(std::string_view doing, const Error& error) {
    std::string line(doing);
    line += " failed (ignored): ";
    line += error.message;
    Log(LogLevel::kDebug, line);
}

ScopedLogSink::ScopedLogSink(LogSink sink) {
    SinkSlot& slot = Slot();
    std::lock_guard lock(slot.mutex);
    previous_ = std::move(slot.sink);
    slot.sink = std::move(sink);
}

ScopedLogSink::~ScopedLogSink() {
    SinkSlot& slot = Slot();
    std::lock_guard lock(slot.mutex);
    slot.sink = std::move(previous_);
}

} // namespace hx
