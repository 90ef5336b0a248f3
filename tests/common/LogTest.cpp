/*
 * Checks the logging and error helpers. A ScopedLogSink receives every log line while it exists;
 * when destroyed, it hands lines back to the sink it replaced. With no sink installed, lines go to
 * standard error prefixed by the program's name, and debug lines appear only while the debug
 * environment variable is set. WithContext puts context in front of an error's message and keeps
 * its kind.
 */
#include "common/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace hx {
namespace {

using Lines = std::vector<std::pair<LogLevel, std::string>>;

// The lambda holds lines by reference, so the vector must outlive the sink.
LogSink Into(Lines& lines) {
    return [&lines](LogLevel level, std::string_view text) { lines.emplace_back(level, text); };
}

TEST(LogTest, ASinkTakesEveryLineWhileItLivesAndHandsBackWhenItEnds) {
    Lines outer;
    Lines inner;
    {
        ScopedLogSink first(Into(outer));
        Log(LogLevel::kWarning, "one");
        {
            ScopedLogSink second(Into(inner));
            Log(LogLevel::kError, "two");
            // LogIgnored writes one debug line to the current sink: the action, then failed
            // (ignored):, then the error message.
            LogIgnored("reading VER.bin", Error{"cannot open /x/VER.bin: Permission denied"});
        }
        // The second sink has ended, so this line goes back to the first.
        Log(LogLevel::kInfo, "three");
    }
    EXPECT_EQ(outer, (Lines{{LogLevel::kWarning, "one"}, {LogLevel::kInfo, "three"}}));
    EXPECT_EQ(inner, (Lines{{LogLevel::kError, "two"},
                            {LogLevel::kDebug, "reading VER.bin failed (ignored): cannot open "
                                               "/x/VER.bin: Permission denied"}}));
}

// Without a sink lines go to standard error under the program's name; the debug lines of
// deliberate ignores only when asked for.
TEST(LogTest, StandardErrorByDefaultDebugOnlyWhenAsked) {
    std::ostringstream captured;
    // The buffer of std::cerr is swapped for a string buffer and restored before the check, so
    // later output and failure messages reach the real stream.
    std::streambuf* const saved = std::cerr.rdbuf(captured.rdbuf());
    unsetenv("HXTR720_DEBUG");
    Log(LogLevel::kWarning, "cannot write /x/keymap.bin");
    Log(LogLevel::kDebug, "hidden");
    // The expected output shows the variable is read at each Log call: the debug line is hidden
    // before this point and shown after it, prefixed debug:.
    setenv("HXTR720_DEBUG", "1", 1);
    Log(LogLevel::kDebug, "shown");
    // Cleared again so later tests start with debug lines off.
    unsetenv("HXTR720_DEBUG");
    std::cerr.rdbuf(saved);
    EXPECT_EQ(captured.str(), "hxtr720: cannot write /x/keymap.bin\nhxtr720: debug: shown\n");
}

TEST(ErrorTest, ContextGoesInFrontAndTheKindStays) {
    const Error inner{"cannot create /x/keymap.bin: No space left on device", ErrorKind::kFile};
    // The context applied last ends up first in the message.
    const Error outer = WithContext(WithContext(inner, "saving keymap.bin"), "factory reset");
    EXPECT_EQ(outer.kind, ErrorKind::kFile);
    EXPECT_EQ(outer.message, "factory reset: saving keymap.bin: cannot create /x/keymap.bin: No "
                             "space left on device");
}

} // namespace
} // namespace hx
