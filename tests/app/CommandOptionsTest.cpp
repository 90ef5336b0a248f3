/*
 * Tests how ParseCommandLine turns a line into one cli::Command, or into none. The `Parse` helper
 * reduces each line to that command or an error. The tests check three things: repeated `--set`
 * options keep their order; the arguments cli::CommandArguments builds for a command parse back to
 * an equal command; two commands on one line are refused, and the help names the command options.
 */
#include "app/CommandLine.h"
#include "app/Options.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

// Prepends the program name so the arguments are read as they follow it. A mistake becomes a
// kBadInput error. Otherwise the result is the optional command, which is empty when the line
// names none.
Result<std::optional<cli::Command>> Parse(const QStringList& args) {
    const ParsedCommandLine line = ParseCommandLine(QStringList{"hxtr720"} + args);
    if (line.mistake)
        return Error{*line.mistake, ErrorKind::kBadInput};
    return line.options.command;
}

TEST(CommandOptions, RepeatedSetsAreAllKeptInOrder) {
    // Three spellings of `--set`: value apart, joined by "=", and with a single dash. All are kept
    // in order, so settings[1] is the effect and settings[2] holds 9.
    const auto c = Parse({"--set", "speed=3", "--set=effect=radar", "-set", "brightness=9"});
    ASSERT_TRUE(c) << c.error().message;
    ASSERT_TRUE(c->has_value());
    ASSERT_EQ((*c)->settings.size(), 3u);
    EXPECT_EQ((*c)->settings[1].field, Field::kEffect);
    EXPECT_EQ((*c)->settings[2].value, 9);
}

// What a later start hands the running program reads back as the same command.
TEST(CommandOptions, CanonicalArgumentsReadBackAsTheSameCommand) {
    // The profile names include one that starts with a dash, one with "=" and spaces, an absolute
    // path and a non-ASCII name. CommandArguments must write each so the parse reads it back as a
    // value, not as an option.
    std::vector<cli::Command> commands{
        {cli::Action::kList, false, {}, {}},
        {cli::Action::kShow, true, {}, {}},
        {cli::Action::kLoadProfile, false, "-odd name with = and spaces", {}},
        {cli::Action::kLoadProfile, false, "/home/u/profiles/Gaming.bin", {}},
        {cli::Action::kSaveProfile, false, "Вечір", {}},
        {cli::Action::kFactoryReset, false, {}, {}},
    };
    cli::Command set{cli::Action::kSet, false, {}, {}};
    for (const char* s : {"effect=wave", "colour=3:#0A0B0C", "direction=down", "win-lock=off",
                          "response-time=6", "report-rate=0"})
        set.settings.push_back(*ParseSetting(s));
    commands.push_back(set);
    // Each command goes out through CommandArguments and back through Parse. It must compare
    // equal, so nothing is lost or reordered on the way.
    for (const cli::Command& c : commands) {
        QStringList args;
        for (const std::string& a : cli::CommandArguments(c))
            args << QString::fromStdString(a);
        const auto back = Parse(args);
        ASSERT_TRUE(back) << args.join(' ').toStdString() << ": " << back.error().message;
        ASSERT_TRUE(back->has_value());
        EXPECT_EQ(**back, c) << args.join(' ').toStdString();
    }
}

// The parse checks the command's options into one command, or says why they make none.
TEST(CommandOptions, CheckedWhereTheyAreReadAndDescribedInTheHelp) {
    const auto two = Parse({"--show", "--list"});
    ASSERT_FALSE(two);
    EXPECT_NE(two.error().message.find("one command at a time"), std::string::npos);
    // Options alone, with no command among them, parse without a mistake into no command.
    const auto none = Parse({"--data-dir=x"});
    ASSERT_TRUE(none) << none.error().message;
    EXPECT_FALSE(none->has_value());
    const std::string help = HelpText();
    for (const char* text : {"--load-profile <NAME|FILE>", "--factory-reset", "report-rate",
                             "converging", "4 keyboard found"})
        EXPECT_NE(help.find(text), std::string::npos) << text;
}

} // namespace
} // namespace hx
