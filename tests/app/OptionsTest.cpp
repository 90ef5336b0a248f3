#include "app/CommandLine.h"
#include "app/Options.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

Result<Options> Parse(std::vector<const char*> args) {
    QStringList list{"hxtr720"};
    for (const char* a : args)
        list << QString::fromUtf8(a);
    return ParseCommandLine(list);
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

TEST(Options, OnlyPrintsNeedsNoWindowSystem) {
    EXPECT_TRUE(OnlyPrints({"-h"}));
    EXPECT_TRUE(OnlyPrints({"--data-dir=x", "--version"}));
    EXPECT_FALSE(OnlyPrints({"--data-dir", "x", "--background"}));
    EXPECT_FALSE(OnlyPrints({"--", "--help"}));
    EXPECT_FALSE(OnlyPrints({"--helpme"}));
}

TEST(Options, HelpListsEveryOption) {
    const std::string help = HelpText();
    for (const OptionSpec& row : OptionTable())
        EXPECT_NE(help.find("--" + std::string(row.name)), std::string::npos) << row.name;
    EXPECT_NE(help.find("-platform"), std::string::npos);
}

} // namespace
} // namespace hx
