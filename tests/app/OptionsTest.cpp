#include "app/CommandLine.h"
#include "app/Options.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

ParsedCommandLine Line(std::vector<const char*> args) {
    QStringList list{"hxtr720"};
    for (const char* a : args)
        list << QString::fromUtf8(a);
    return ParseCommandLine(list);
}

Result<Options> Parse(std::vector<const char*> args) {
    ParsedCommandLine line = Line(std::move(args));
    if (line.mistake)
        return Error{*line.mistake, ErrorKind::kBadInput};
    return line.options;
}

TEST(Options, AcceptedForms) {
    auto o = Parse({"--data-dir=/tmp/a b", "--version", "--background"});
    ASSERT_TRUE(o) << o.error().message;
    EXPECT_EQ(o->dataDir, "/tmp/a b");
    EXPECT_TRUE(o->version);
    EXPECT_TRUE(o->background);
    EXPECT_FALSE(o->help);

    o = Parse({"--data-dir", "rel/dir", "-h"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->dataDir, "rel/dir");
    EXPECT_TRUE(o->help);
    EXPECT_FALSE(o->background);

    // Qt's X11 options stay in the arguments on other platforms; they are Qt's, not errors.
    o = Parse({"-display", ":9", "-geometry", "10x10", "--background"});
    ASSERT_TRUE(o) << o.error().message;
    EXPECT_TRUE(o->background);

    o = Parse({"-v", "--data-dir=a", "--data-dir=b"});
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->version);
    EXPECT_EQ(o->dataDir, "b"); // the last one given wins
}

TEST(Options, VirtualKeyboardFileIsOptional) {
    auto o = Parse({"--virtual-keyboard", "--hid-trace=t.log", "--screenshot", "s.png"});
    ASSERT_TRUE(o) << o.error().message;
    EXPECT_EQ(o->virtualKeyboard, "");
    EXPECT_EQ(o->hidTrace, "t.log");
    EXPECT_EQ(o->screenshot, "s.png");
    o = Parse({"--virtual-keyboard=kb.bin"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->virtualKeyboard, "kb.bin");
    EXPECT_FALSE(Parse({"--virtual-keyboard="}));
    EXPECT_FALSE(Parse({"--virtual-keyboard", "kb.bin"})); // not taken as its value
    o = Parse({"--data-dir", "--virtual-keyboard"});       // a value, not the option
    ASSERT_TRUE(o);
    EXPECT_EQ(o->dataDir, "--virtual-keyboard");
}

TEST(Options, RejectedForms) {
    const std::vector<std::vector<const char*>> bad = {
        {"--colour"},    {"--data-dir"},
        {"--data-dir="}, {"--help=yes"},
        {"file.bin"},    {"-platform", "offscreen"}, // only Qt, before this parser, may take it
    };
    for (const auto& args : bad) {
        auto o = Parse(args);
        EXPECT_FALSE(o) << args[0];
        if (!o) {
            EXPECT_NE(o.error().message.find("--"), std::string::npos) << o.error().message;
        }
    }
}

// hxtr720 answers a command and --help or --version itself and hands the rest to the window
// program, deciding on the parsed line: a value is not an option, and a mistake (Qt's own options
// among them, which only the window program takes out) leaves a command here but sends help to
// the window program.
TEST(Options, WhatTheLineAsksDecidesWhichProgramAnswers) {
    struct Row {
        std::vector<const char*> args;
        Wants wants;
        bool mistake;
        bool window;
    };
    const Row rows[] = {
        {{}, Wants::kWindow, false, true},
        {{"--background", "--data-dir", "x"}, Wants::kWindow, false, true},
        {{"-h"}, Wants::kPrint, false, false},
        {{"--data-dir=x", "--version", "--show"}, Wants::kPrint, false, false},
        {{"-platform", "offscreen", "--version"}, Wants::kPrint, true, true},
        {{"--help=yes"}, Wants::kPrint, true, true},
        {{"--data-dir=x", "--show"}, Wants::kCommand, false, false},
        {{"-set=speed=1"}, Wants::kCommand, false, false},
        {{"--show", "--list"}, Wants::kCommand, false, false},
        {{"--colour", "--show"}, Wants::kCommand, true, false},
        {{"--virtual-keyboard=", "--list"}, Wants::kCommand, true, false},
        {{"--json"}, Wants::kWindow, false, true},
        {{"--data-dir", "--show"}, Wants::kWindow, false, true},
        {{"--", "--show"}, Wants::kWindow, true, true},
        {{"--helpme"}, Wants::kWindow, true, true},
    };
    for (const Row& row : rows) {
        const ParsedCommandLine line = Line(row.args);
        std::string name;
        for (const char* a : row.args)
            name += std::string(a) + ' ';
        EXPECT_EQ(line.wants, row.wants) << name;
        EXPECT_EQ(line.mistake.has_value(), row.mistake) << name;
        EXPECT_EQ(ForWindowProgram(line), row.window) << name;
    }
}

TEST(Options, HelpListsEveryOption) {
    const std::string help = HelpText();
    for (const OptionSpec& row : OptionTable())
        EXPECT_NE(help.find("--" + std::string(row.name)), std::string::npos) << row.name;
    EXPECT_NE(help.find("-platform"), std::string::npos);
}

} // namespace
} // namespace hx
