/*
 * Drives ProfileManagerController directly, with no widgets, over the fixture's folder and a
 * scripted UI. Each command returns ProfileManagerEffects, which tell the dialog whether to
 * relist, which row to select, and whether to end; select is -1 when no row should be selected.
 * Manager() builds the controller on first use and refreshes it, so profiles put before that first
 * call are listed; profiles added later need an explicit Refresh(). Each test checks the messages
 * shown by their text, caption and buttons, and checks the effects on the files on disk.
 */
#include "ui/profile/ProfileManagerController.h"

#include "profile/ProfileTexts.h"
#include "support/FakeServices.h"
#include "profile/ProfileFixture.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

namespace fs = std::filesystem;
using test::ReadAll;

class ProfileManagerTest : public test::ProfileFixture {
protected:
    ProfileManagerController& Manager() {
        if (!manager) {
            manager = std::make_unique<ProfileManagerController>(*state, ui);
            manager->Refresh();
        }
        return *manager;
    }
    // Collects the texts of the messages shown, in the order they were shown.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& s : ui.shown)
            texts.push_back(s.text);
        return texts;
    }

    test::ScriptedUi ui;
    std::unique_ptr<ProfileManagerController> manager;
};

TEST_F(ProfileManagerTest, CommandsWithoutASelectionSayWhatIsMissing) {
    PutProfile("A");
    PutProfile("B");
    for (ProfileCommand c : {ProfileCommand::kCopy, ProfileCommand::kSave, ProfileCommand::kOpen,
                             ProfileCommand::kDelete})
        EXPECT_EQ(Manager().Run(c, -1).select, -1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           std::string(kSelectToCopyText), std::string(kSelectToSaveText),
                           std::string(kSelectToOpenText), std::string(kSelectToDeleteText)}));
    for (const auto& s : ui.shown) {
        EXPECT_EQ(s.caption, kProfileCaption);
        EXPECT_EQ(s.buttons, MessageButtons::kOk);
    }
    // None of these commands opened a file dialog.
    EXPECT_TRUE(ui.fileRequests.empty());
}

TEST_F(ProfileManagerTest, ButtonsAndTheListsMenuAnswerWithEffects) {
    PutProfile("A");
    EXPECT_EQ(Manager().Open(), (ProfileManagerEffects{.relist = true, .select = -1}));
    // (255,15) is the close hot spot and ends the dialog with OK. (100,300) lies over the list and
    // has no effect.
    EXPECT_EQ(Manager().LeftButtonUp(255, 15, 0), (ProfileManagerEffects{.end = DialogEnd::kOk}));
    EXPECT_EQ(Manager().LeftButtonUp(100, 300, 0), ProfileManagerEffects{});

    // With A already there, the new numbered profile sorts after it, at row 1.
    const ProfileManagerEffects made = Manager().LeftButtonUp(40, 600, -1); // New
    EXPECT_TRUE(made.relist);
    ASSERT_EQ(made.select, 1);
    EXPECT_EQ(Manager().profiles()[1].name, "Конфігурація_1");

    // The first menu is dismissed and does nothing. The second chooses Delete (index 4), but
    // ui.answers is empty, so the question goes unanswered, the file stays, and the list is only
    // refreshed.
    ui.menuChoices = {std::nullopt, 4}; // dismissed; then Delete, its question unanswered
    EXPECT_EQ(Manager().ListRightButtonUp(10, 20, 1), ProfileManagerEffects{});
    EXPECT_EQ(Manager().ListRightButtonUp(10, 20, 1),
              (ProfileManagerEffects{.relist = true, .select = 1}));
    ASSERT_EQ(ui.menus.size(), 2u);
    // The menu opens at the coordinates that were passed in.
    EXPECT_EQ(ui.menus[0].x, 10);
    EXPECT_EQ(ui.menus[0].y, 20);
    EXPECT_EQ(ui.shown.back().text, kDeleteQuestion);
    EXPECT_TRUE(fs::exists(folder / "Конфігурація_1.bin"));
}

TEST_F(ProfileManagerTest, NewSelectsTheNewProfileAndRefusesTheSeventh) {
    PutProfile("Конфігурація_1");
    PutProfile("Конфігурація_3");
    // With _1 and _3 present, New takes the free number 2, which sorts into row 1.
    EXPECT_EQ(Manager().Run(ProfileCommand::kNew, -1).select, 1);
    EXPECT_EQ(Manager().profiles()[1].name, "Конфігурація_2");
    // These three bring the count to six. The next New is refused with a message, and the count
    // stays at 6.
    for (const char* name : {"x", "y", "z"})
        PutProfile(name);
    Manager().Refresh();
    EXPECT_EQ(Manager().Run(ProfileCommand::kNew, 0).select, -1);
    EXPECT_EQ(Texts(), std::vector<std::string>{std::string(kTooManyProfilesText)});
    EXPECT_EQ(Manager().profiles().size(), 6u);
}

TEST_F(ProfileManagerTest, CopyOfAFullListIsSilent) {
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        PutProfile(name);
    // With six profiles, Copy keeps the selection on row 2, shows no message and makes no file.
    EXPECT_EQ(Manager().Run(ProfileCommand::kCopy, 2).select, 2);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_FALSE(fs::exists(folder / "Скопіювати of  c.bin"));
}

TEST_F(ProfileManagerTest, DeleteKeepsTheLastProfileAndAsksFirst) {
    PutProfile("A");
    // The last profile is kept: one message, the file still exists, and the selection stays on row
    // 0.
    EXPECT_EQ(Manager().Run(ProfileCommand::kDelete, 0).select, 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{std::string(kKeepOneProfileText)});
    EXPECT_TRUE(fs::exists(folder / "A.bin"));

    PutProfile("B");
    Manager().Refresh();
    ui.shown.clear();
    // The first Delete is asked and cancelled, so the file stays and row 1 stays selected. The
    // second is confirmed, so the file goes and nothing is selected.
    ui.answers = {MessageAnswer::kCancel, MessageAnswer::kOk};
    EXPECT_EQ(Manager().Run(ProfileCommand::kDelete, 1).select, 1);
    EXPECT_TRUE(fs::exists(folder / "B.bin"));
    EXPECT_EQ(Manager().Run(ProfileCommand::kDelete, 1).select, -1);
    EXPECT_FALSE(fs::exists(folder / "B.bin"));
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text, kDeleteQuestion);
    EXPECT_EQ(ui.shown[0].caption, kProfileCaption);
    EXPECT_EQ(ui.shown[0].buttons, MessageButtons::kOkCancel);
    EXPECT_EQ(Manager().profiles().size(), 1u);
}

TEST_F(ProfileManagerTest, SaveStoresTheProfileAndTheConfirmedFileToo) {
    PutProfile("P");
    const auto other = PutProfile("Other", 2);
    // Sorted, the rows are Other then P, so row 1 is P. ui.files is empty, so the export dialog is
    // cancelled and Other is left untouched.
    EXPECT_EQ(Manager().Run(ProfileCommand::kSave, 1).select, 1);
    EXPECT_EQ(ReadAll(folder / "P.bin"), LiveBytes());
    EXPECT_EQ(ReadAll(other), Pattern(kProfileFileSize, 2)); // cancelled: not exported

    // Flips one live byte so the second Save writes bytes that differ from the first.
    state->image.bytes[100] ^= 0xFF;
    // Answers the export dialog with Other's path, so Save writes the live bytes there as well.
    ui.files = {other};
    Manager().Run(ProfileCommand::kSave, 1);
    EXPECT_EQ(ReadAll(folder / "P.bin"), LiveBytes());
    EXPECT_EQ(ReadAll(other), LiveBytes());

    ASSERT_EQ(ui.fileRequests.size(), 2u);
    const FileDialogRequest& r = ui.fileRequests[0];
    EXPECT_EQ(r.mode, FileDialogMode::kSave);
    EXPECT_EQ(r.folder, dir.path());
    EXPECT_EQ(r.initialName, "*.bin");
    EXPECT_EQ(r.filter, "bin Files(*.bin)");
    EXPECT_EQ(r.defaultSuffix, "bin");
    EXPECT_TRUE(r.mustExist);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ProfileManagerTest, OpenLoadsOnlyAConfirmedFile) {
    // The fixture's state is left as it is, so before holds the live bytes as they were before any
    // Open.
    const auto selected = Put("P.bin", LoadablePattern(kProfileFileSize, 3));
    const auto before = LiveBytes();
    Manager().Run(ProfileCommand::kOpen, 0);
    // Cancelled: nothing loaded, and the profile keeps what it held.
    EXPECT_EQ(LiveBytes(), before);
    EXPECT_EQ(ReadAll(selected), LoadablePattern(kProfileFileSize, 3));
    EXPECT_FALSE(Manager().loaded());

    // Refused by the window's gate (the keyboard's settings are being replaced): nothing loaded,
    // nothing stored, and the gate said why itself.
    int asked = 0;
    // The gate refuses the first time it is asked (1 > 1 is false) and allows every later time.
    Manager().SetCommitGate([&asked] { return ++asked > 1; });
    ui.files = {selected};
    Manager().Run(ProfileCommand::kOpen, 0);
    // The gate was consulted exactly once, by the Open that had a confirmed file.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(LiveBytes(), before);
    EXPECT_EQ(ReadAll(selected), LoadablePattern(kProfileFileSize, 3));
    EXPECT_FALSE(Manager().loaded());

    ui.files = {selected};
    EXPECT_EQ(Manager().Run(ProfileCommand::kOpen, 0).select, 0);
    EXPECT_TRUE(Manager().loaded());
    // Byte 5 of the live image now matches the opened file.
    EXPECT_EQ(state->image.bytes[5], LoadablePattern(kProfileFileSize, 3)[5]);
    EXPECT_EQ(ui.fileRequests.back().mode, FileDialogMode::kOpen);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ProfileManagerTest, OpenOfANewProfileExplainsItself) {
    Manager().Run(ProfileCommand::kNew, -1);
    const auto before = LiveBytes();
    // A profile that New just made is picked as the file to open. It is not loaded, and the
    // message says the file has no configuration.
    ui.files = {Manager().profiles()[0].path};
    Manager().Run(ProfileCommand::kOpen, 0);
    EXPECT_EQ(LiveBytes(), before);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_NE(ui.shown[0].text.find("no configuration"), std::string::npos);
    EXPECT_FALSE(Manager().loaded());
}

TEST_F(ProfileManagerTest, RenameRefusesBadNamesAndReportsAFailedMoveAsFail) {
    PutProfile("A", 3);
    PutProfile("B", 4);
    // A becomes Game, which sorts after B, so row 1 is selected.
    EXPECT_EQ(Manager().Rename(0, "Game").select, 1); // "B" < "Game" in name order
    EXPECT_EQ(ReadAll(folder / "Game.bin"), Pattern(kProfileFileSize, 3));

    // Renaming to an existing profile's name shows no message and only refreshes the list.
    EXPECT_EQ(Manager().Rename(1, "B").select, 1); // another profile's name: only a refresh
    EXPECT_TRUE(ui.shown.empty());

    // A name that climbs out of the folder is refused with a message, and no file appears outside
    // it.
    EXPECT_EQ(Manager().Rename(1, "../evil").select, 1);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, kProfileCaption);
    EXPECT_FALSE(fs::exists(dir / "evil.bin"));

    // A name too long is refused whole, never cut to fit: the limit is said in the user's
    // words, and the profile keeps its name and file.
    ui.words = [](std::string_view text) { return "[" + std::string(text) + "]"; };
    // 101 characters is one over the 100-character limit.
    EXPECT_EQ(Manager().Rename(1, std::string(101, 'x')).select, 1);
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1].text,
              "[A profile name can have at most 100 characters and 251 bytes (as UTF-8); this one "
              "has 101 characters in 101 bytes.]");
    EXPECT_EQ(Manager().profiles()[1].name, "Game");
    // The folder still holds exactly two files, so nothing was created or renamed.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);

    // The file went away behind the list's back: the move fails.
    fs::remove(folder / "Game.bin");
    // With the file gone, the move fails: nothing is selected, and the failure message has an
    // empty caption.
    EXPECT_EQ(Manager().Rename(1, "Other").select, -1);
    ASSERT_EQ(ui.shown.size(), 3u);
    EXPECT_EQ(ui.shown[2].text, kRenameFailedText);
    EXPECT_EQ(ui.shown[2].caption, "");
}

} // namespace
} // namespace hx
