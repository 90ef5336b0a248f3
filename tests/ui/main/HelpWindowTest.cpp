/*
 * Tests what a click in the help window does. SetUp gives the app state two folders that are both
 * one temp directory, writes an updater file there and shows the help. Click passes a point, the
 * window state and the scripted UI and recording shell to HelpWindowClick. The tests then check
 * the URLs opened, the programs started, the boxes shown and whether the help closed.
 */
#include "support/FakeServices.h"
#include "support/TempDir.h"
#include "ui/main/HelpWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace hx {
namespace {

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = std::make_unique<AppState>();
        // Both folders are the temp directory, so the updater file written there and the path
        // named in the updates box are the same place.
        state->folders = {dir.path(), dir.path()};
        test::WriteAll(dir / "HXTR-720_Update", {0});
        window.helpVisible = true;
    }
    // Each click goes through HelpWindowClick, which can open a URL or start a program through the
    // shell, show a box through the UI, and clear helpVisible.
    void Click(int x, int y) { HelpWindowClick(x, y, window, *state, ui, shell); }

    test::TempDir dir;
    std::unique_ptr<AppState> state;
    MainWindowState window;
    test::ScriptedUi ui;
    test::RecordingShell shell;
};

TEST_F(HelpWindowTest, RowsAndClosing) {
    // A click at y 30 opens the home page and closes the help. A click on the version row at 80 or
    // outside the window opens nothing more, so one URL stays recorded and nothing is started.
    Click(900, 30);
    EXPECT_EQ(shell.urls, std::vector<std::string>{kHomePageUrl});
    EXPECT_FALSE(window.helpVisible);

    window.helpVisible = true;
    Click(900, 80); // "Ver: 1.0"
    Click(10, 10);  // outside
    EXPECT_EQ(shell.urls.size(), 1u);
    EXPECT_TRUE(shell.started.empty());
    EXPECT_FALSE(window.helpVisible);
}

TEST_F(HelpWindowTest, UpdaterRowStartsTheUpdaterOrSaysWhereUpdatesComeFrom) {
    struct Case {
        const char* name;
        std::uint8_t keyboardMajor, expectedMajor;
        bool updaterInstalled;
        bool starts;
    };
    // Of these four cases, only a keyboard at major 1 against an expected major 2 with the updater
    // file present starts the updater. No keyboard (major 0), equal majors or a missing file each
    // fall back to the updates box.
    const Case cases[] = {
        {"no keyboard", 0, 2, true, false},
        {"updater for 1.x", 1, 1, true, false},
        {"keyboard 1.x, updater 2.x", 1, 2, true, true},
        {"versions allow it, no updater installed", 1, 2, false, false},
    };
    for (const Case& c : cases) {
        shell.started.clear();
        ui.shown.clear();
        // The file is removed every round, so a case without an updater never sees the one written
        // by an earlier round.
        std::filesystem::remove(dir / "HXTR-720_Update");
        if (c.updaterInstalled)
            test::WriteAll(dir / "HXTR-720_Update", {0});
        state->firmwareVersion.bytes = {c.keyboardMajor, 0, 0, 0};
        state->expectedVersion = {c.expectedMajor, 0};
        window.helpVisible = true;
        EXPECT_EQ(StartsUpdater(900, 60, *state), c.starts) << c.name;
        // StartsUpdater also depends on where the click lands: y 30 is the home-page row and never
        // starts it, whatever the versions.
        EXPECT_FALSE(StartsUpdater(900, 30, *state)) << c.name;
        Click(900, 60);
        EXPECT_EQ(!shell.started.empty(), c.starts) << c.name;
        EXPECT_FALSE(window.helpVisible) << c.name;
        // Never silent: what starts nothing says where updates come from.
        if (c.starts) {
            EXPECT_TRUE(ui.shown.empty()) << c.name;
        } else {
            ASSERT_EQ(ui.shown.size(), 1u) << c.name;
            EXPECT_EQ(ui.shown[0].caption, kUpdatesCaption) << c.name;
            EXPECT_NE(ui.shown[0].text.find("apt"), std::string::npos) << c.name;
            EXPECT_NE(ui.shown[0].text.find(kHomePageUrl), std::string::npos) << c.name;
            EXPECT_NE(ui.shown[0].text.find(dir.path().string()), std::string::npos) << c.name;
        }
    }
}

} // namespace
} // namespace hx
