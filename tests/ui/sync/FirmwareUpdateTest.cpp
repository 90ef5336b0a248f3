/*
 * Checks that OfferFirmwareUpdate asks before it starts the updater found in the fixture's folder,
 * and that it says so when no updater is there. SetUp gives the state a firmware version and an
 * expected version for which each call asks the question.
 */
#include "ui/sync/FirmwareUpdate.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

class UpdateOfferTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = std::make_unique<AppState>();
        state->folders = {dir.path(), dir.path()};
        state->firmwareVersion.bytes = {1, 12, 0, 0};
        state->expectedVersion = {2, 0};
    }
    test::TempDir dir;
    std::unique_ptr<AppState> state;
    test::ScriptedUi ui;
    test::RecordingShell shell;
};

TEST_F(UpdateOfferTest, OkStartsTheUpdaterCancelDoesNot) {
    // An updater file with no extension is found.
    test::WriteAll(dir / "HXTR-720_Update", {0});
    // The first question is cancelled and starts nothing; the second is answered OK.
    ui.answers = {MessageAnswer::kCancel, MessageAnswer::kOk};
    OfferFirmwareUpdate(*state, ui, shell);
    EXPECT_TRUE(shell.started.empty());
    OfferFirmwareUpdate(*state, ui, shell);
    ASSERT_EQ(shell.started.size(), 1u);
    EXPECT_EQ(shell.started[0], dir / "HXTR-720_Update");
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text, "Update new firmware\xEF\xBC\x9F");
    EXPECT_EQ(ui.shown[0].caption, "Firmware Update");
    EXPECT_EQ(ui.shown[0].buttons, MessageButtons::kOkCancel);
}

TEST_F(UpdateOfferTest, ExeNameIsFoundAndAMissingUpdaterIsSaid) {
    // With no updater present, OK leads to a second message built from the folder path.
    ui.answers = {MessageAnswer::kOk, MessageAnswer::kOk};
    OfferFirmwareUpdate(*state, ui, shell);
    EXPECT_TRUE(shell.started.empty());
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1].text, MissingUpdaterText(dir.path()));

    // An updater with the .exe suffix is found as well.
    test::WriteAll(dir / "HXTR-720_Update.exe", {0});
    ui.answers = {MessageAnswer::kOk};
    OfferFirmwareUpdate(*state, ui, shell);
    ASSERT_EQ(shell.started.size(), 1u);
    EXPECT_EQ(shell.started[0], dir / "HXTR-720_Update.exe");
}

} // namespace
} // namespace hx
