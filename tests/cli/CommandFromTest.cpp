/*
 * Checks which sets of parsed command-line flags CommandFrom accepts, using a table of flag sets
 * and whether each should succeed. A set with two commands, --json without --show, and a factory
 * reset without --yes are refused, as are --yes alone, a setting "speed=12" and an empty profile
 * name.
 */
#include "cli/Command.h"

#include <gtest/gtest.h>

namespace hx::cli {
namespace {

TEST(CommandFrom, OneCommandAtATimeWithItsOwnOptions) {
    struct Row {
        const char* name;
        CommandFlags flags;
        bool ok;
    };
    CommandFlags none;
    CommandFlags showJson;
    showJson.show = showJson.json = true;
    CommandFlags two;
    two.show = two.list = true;
    CommandFlags jsonAlone;
    jsonAlone.json = true;
    CommandFlags listJson;
    listJson.list = listJson.json = true;
    CommandFlags resetUnconfirmed;
    resetUnconfirmed.factoryReset = true;
    CommandFlags resetConfirmed = resetUnconfirmed;
    resetConfirmed.yes = true;
    CommandFlags yesAlone;
    yesAlone.yes = true;
    CommandFlags badSet;
    badSet.set = {"speed=12"};
    CommandFlags emptyName;
    emptyName.saveProfile = "";
    // Each row's name is printed when its check fails, so a failure says which flag set broke.
    const Row rows[] = {
        {"NoneStartsTheWindow", none, true},
        {"ShowJson", showJson, true},
        {"TwoCommands", two, false},
        {"JsonAlone", jsonAlone, false},
        {"JsonWithList", listJson, false},
        {"ResetWithoutYes", resetUnconfirmed, false},
        {"ResetWithYes", resetConfirmed, true},
        {"YesAlone", yesAlone, false},
        {"BadSetting", badSet, false},
        {"EmptyProfileName", emptyName, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CommandFrom(row.flags).ok(), row.ok) << row.name;
    // No flags at all succeeds but yields an empty command, which the row name reads as starting
    // the window.
    EXPECT_FALSE(CommandFrom(none)->has_value());
}

} // namespace
} // namespace hx::cli
