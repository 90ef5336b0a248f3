/*
 * Turns the option parser's flags into one checked Command and turns a Command back into option
 * arguments. CommandFrom counts the action flags, rejects a second action or a modifier without
 * its action as kBadInput errors said in the caller's words, and fills the Command from the one
 * action given. CommandArguments writes that Command in the "=VALUE" form, so parsing its output
 * again gives an equal Command. kActionNames is indexed by the Action value, so its order must
 * follow the enum.
 */
#include "cli/Command.h"

#include <array>

namespace hx::cli {
namespace {

// Indexed by std::size_t(Action), so the order must match the enum: kLoadProfile gives
// "load-profile" and kSaveProfile gives "save-profile" in the missing-name message.
constexpr std::array<std::string_view, 6> kActionNames{"list",         "show", "load-profile",
                                                       "save-profile", "set",  "factory-reset"};

// A profile name holding a NUL byte is refused like an empty one; the view is searched whole, so a
// NUL anywhere counts.
bool HasNul(std::string_view text) {
    return text.find('\0') != std::string_view::npos;
}

} // namespace

Result<std::optional<Command>> CommandFrom(const CommandFlags& f, const Words& words) {
    const auto usage = [&words](std::string_view sentence) {
        return Error{Say(words, sentence), ErrorKind::kBadInput};
    };
    // Each action counts once; several --set values still count one, since only whether the list
    // is empty matters. For example, --show --set with a value gives 2 and the one-at-a-time
    // error.
    const int actions = int(f.list) + int(f.show) + int(f.loadProfile.has_value()) +
                        int(f.saveProfile.has_value()) + int(!f.set.empty()) + int(f.factoryReset);
    // With no action, --json or --yes alone is still a usage error; only a clean empty set of
    // flags yields nullopt.
    if (actions == 0) {
        if (f.json)
            return usage(HX_TR("--json goes with --show"));
        if (f.yes)
            return usage(HX_TR("--yes goes with --factory-reset"));
        return std::optional<Command>();
    }
    if (actions > 1)
        return usage(HX_TR("give one command at a time (--list, --show, --load-profile, "
                           "--save-profile, --set or --factory-reset)"));
    if (f.json && !f.show)
        return usage(HX_TR("--json goes with --show"));
    if (f.yes && !f.factoryReset)
        return usage(HX_TR("--yes goes with --factory-reset"));
    // From here exactly one action flag is set, so the else-if chain picks it and the final else
    // can only be factory reset.
    Command c;
    c.json = f.json;
    if (f.list) {
        c.action = Action::kList;
    } else if (f.show) {
        c.action = Action::kShow;
    } else if (f.loadProfile) {
        c.action = Action::kLoadProfile;
        c.argument = *f.loadProfile;
    } else if (f.saveProfile) {
        c.action = Action::kSaveProfile;
        c.argument = *f.saveProfile;
    } else if (!f.set.empty()) {
        c.action = Action::kSet;
        // Settings are parsed now so a bad one fails before anything runs; its error goes back
        // unchanged.
        auto settings = ParseSettings(f.set, words);
        if (!settings)
            return settings.error();
        c.settings = std::move(*settings);
    } else {
        // Checked here rather than with the other --yes test, because this needs the action
        // already known to be factory reset.
        if (!f.yes)
            return usage(HX_TR("--factory-reset erases every setting, key assignment and macro "
                               "on the keyboard; add --yes to confirm"));
        c.action = Action::kFactoryReset;
    }
    // Both profile actions need a usable name; the action's own option name is put into the
    // message.
    if ((c.action == Action::kLoadProfile || c.action == Action::kSaveProfile) &&
        (c.argument.empty() || HasNul(c.argument)))
        return Error{SayWith(words, HX_TR("--%1 needs a profile name"),
                             {kActionNames[std::size_t(c.action)]}),
                     ErrorKind::kBadInput};
    return std::optional<Command>(std::move(c));
}

// Each setting becomes its own --set argument, and factory reset always carries --yes, since
// CommandFrom refuses it otherwise.
std::vector<std::string> CommandArguments(const Command& c) {
    // The "=VALUE" form: a value that starts with a dash stays a value.
    switch (c.action) {
    case Action::kList:
        return {"--list"};
    case Action::kShow:
        return c.json ? std::vector<std::string>{"--show", "--json"}
                      : std::vector<std::string>{"--show"};
    case Action::kLoadProfile:
        return {"--load-profile=" + c.argument};
    case Action::kSaveProfile:
        return {"--save-profile=" + c.argument};
    case Action::kSet: {
        std::vector<std::string> args;
        for (const FieldSetting& s : c.settings)
            args.push_back("--set=" + SettingText(s));
        return args;
    }
    case Action::kFactoryReset:
        return {"--factory-reset", "--yes"};
    }
    // Reached only for an Action value outside the enum's listed values.
    return {};
}

} // namespace hx::cli
