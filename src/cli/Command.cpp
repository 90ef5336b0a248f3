#include "cli/Command.h"

#include <array>
#include <charconv>

namespace hx::cli {
namespace {

constexpr std::array<std::string_view, 6> kActionNames{"list",         "show", "load-profile",
                                                       "save-profile", "set",  "factory-reset"};

// Messages are NUL-separated fields: none of them (paths, names, texts) can hold a NUL.
std::vector<std::string_view> SplitFields(std::string_view bytes) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = bytes.find('\0', start);
        if (end == std::string_view::npos) {
            fields.push_back(bytes.substr(start));
            return fields;
        }
        fields.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
}

std::string JoinFields(const std::vector<std::string>& fields) {
    std::string bytes;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i)
            bytes += '\0';
        bytes += fields[i];
    }
    return bytes;
}

bool HasNul(std::string_view text) {
    return text.find('\0') != std::string_view::npos;
}

} // namespace

Result<std::optional<Command>> CommandFrom(const CommandFlags& f) {
    const int actions = int(f.list) + int(f.show) + int(f.loadProfile.has_value()) +
                        int(f.saveProfile.has_value()) + int(!f.set.empty()) + int(f.factoryReset);
    if (actions == 0) {
        if (f.json)
            return Error{"--json goes with --show"};
        if (f.yes)
            return Error{"--yes goes with --factory-reset"};
        return std::optional<Command>();
    }
    if (actions > 1)
        return Error{"give one command at a time (--list, --show, --load-profile, "
                     "--save-profile, --set or --factory-reset)"};
    if (f.json && !f.show)
        return Error{"--json goes with --show"};
    if (f.yes && !f.factoryReset)
        return Error{"--yes goes with --factory-reset"};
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
        auto settings = ParseSettings(f.set);
        if (!settings)
            return settings.error();
        c.settings = std::move(*settings);
    } else {
        if (!f.yes)
            return Error{"--factory-reset erases every setting, key assignment and macro on the "
                         "keyboard; add --yes to confirm"};
        c.action = Action::kFactoryReset;
    }
    if ((c.action == Action::kLoadProfile || c.action == Action::kSaveProfile) &&
        (c.argument.empty() || HasNul(c.argument)))
        return Error{std::string("--") + std::string(kActionNames[std::size_t(c.action)]) +
                     " needs a profile name"};
    return std::optional<Command>(std::move(c));
}

std::string EncodeCommand(const Command& c) {
    std::vector<std::string> fields{std::string(kCommandMagic),
                                    std::string(kActionNames[static_cast<std::size_t>(c.action)]),
                                    c.json ? "json" : "text", c.argument};
    for (const FieldSetting& s : c.settings)
        fields.push_back(SettingText(s));
    return JoinFields(fields);
}

Result<Command> DecodeCommand(std::string_view bytes) {
    const auto fields = SplitFields(bytes);
    if (fields.size() < 4 || fields[0] != kCommandMagic)
        return Error{"not a command message"};
    Command c;
    std::size_t action = 0;
    while (action < kActionNames.size() && kActionNames[action] != fields[1])
        ++action;
    if (action == kActionNames.size())
        return Error{"unknown command '" + std::string(fields[1]) + "'"};
    c.action = static_cast<Action>(action);
    if (fields[2] != "json" && fields[2] != "text")
        return Error{"bad output form '" + std::string(fields[2]) + "'"};
    c.json = fields[2] == "json";
    c.argument = std::string(fields[3]);
    for (std::size_t i = 4; i < fields.size(); ++i) {
        auto s = ParseSetting(fields[i]);
        if (!s)
            return s.error();
        c.settings.push_back(*s);
    }
    if ((c.action == Action::kSet) == c.settings.empty())
        return Error{"settings go with the set command, and only with it"};
    return c;
}

std::string EncodeReply(const CommandReply& r) {
    return JoinFields(
        {std::string(kReplyMagic), std::to_string(static_cast<int>(r.code)), r.out, r.err});
}

Result<CommandReply> DecodeReply(std::string_view bytes) {
    const auto fields = SplitFields(bytes);
    if (fields.size() != 4 || fields[0] != kReplyMagic)
        return Error{"not a reply message"};
    int code = -1;
    const auto [end, ec] =
        std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), code);
    if (ec != std::errc{} || end != fields[1].data() + fields[1].size() || code < 0 || code > 4)
        return Error{"bad exit code in reply"};
    return CommandReply{static_cast<ExitCode>(code), std::string(fields[2]),
                        std::string(fields[3])};
}

} // namespace hx::cli
