#pragma once

#include "model/SettingFields.h"
#include "common/Result.h"
#include "common/Tr.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hx::cli {

// What a script can rely on.
enum class ExitCode : int {
    kDone = 0,
    kFailed = 1,       // timed out, not confirmed, a file error; the reason is printed
    kUsage = 2,        // a bad command line or setting
    kNoKeyboard = 3,   // no keyboard found
    kNotPermitted = 4, // a keyboard found that this user may not open
    kNotKept = 5,      // sent and confirmed, but the keyboard does not hold all of it (named)
};

enum class Action { kList, kShow, kLoadProfile, kSaveProfile, kSet, kFactoryReset };

// One command line command, checked, so it can be carried out here or handed to a running
// window as it stands.
struct Command {
    Action action = Action::kShow;
    bool json = false;
    std::string argument; // --load-profile NAME|FILE, --save-profile NAME
    std::vector<FieldSetting> settings;

    friend bool operator==(const Command&, const Command&) = default;
};

// The command-line options that name a command, as the option parser found them.
struct CommandFlags {
    bool list = false;
    bool show = false;
    bool json = false;
    std::optional<std::string> loadProfile;
    std::optional<std::string> saveProfile;
    std::vector<std::string> set;
    bool factoryReset = false;
    bool yes = false;
};

// No command (nullopt: the window starts), one checked command, or a usage error: two commands
// at once, --json without --show, --yes without --factory-reset, --factory-reset without --yes,
// or a bad setting. The error is said in `words`.
Result<std::optional<Command>> CommandFrom(const CommandFlags& flags, const Words& words = {});

// The command as canonical command-line arguments (without the program's name), which the
// option parser reads back as the same command: what a later start hands a running program.
std::vector<std::string> CommandArguments(const Command& command);

// What a command produced, in the form it travels back over the channel.
struct CommandReply {
    ExitCode code = ExitCode::kDone;
    std::string out; // standard output
    std::string err; // standard error, one message a line

    friend bool operator==(const CommandReply&, const CommandReply&) = default;
};

} // namespace hx::cli
