/*
 * Runs the real ProfileManagerDialog off screen and sends it Qt test events. It works over the
 * fixture's temporary profile folder and a scripted UI that records message boxes, menus and file
 * requests and hands back prepared answers. The tests cover placement and sizing, painting of the
 * selected line, the buttons and keys, the command menu opened by key and by mouse, in-place
 * renaming, Tab focus with its ring drawn into Compose(), and the accessible tree. Each test
 * creates its profiles with PutProfile before it constructs the dialog.
 */
#include "ui/profile/ProfileManagerDialog.h"

#include "profile/ProfileTexts.h"
#include "support/AccessibleItems.h"
#include "support/FakeServices.h"
#include "support/RecordingControlCanvas.h"
#include "ui/controls/InPlaceEditor.h"
#include "ui/controls/SkinnedList.h"
#include "ui/controls/FocusRing.h"
#include "ui/profile/ProfileDialogFocus.h"
#include "platform/QtConvert.h"
#include "profile/ProfileFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace hx {
namespace {

namespace fs = std::filesystem;
using test::ReadAll;

// The real dialog, off screen, over the build's skin and a temp data folder.
class ProfileDialogQtTest : public test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // Resources are set to two levels above HX_SKIN_DIR, which is where the dialog looks up
        // its skin images.
        state->folders.resources = fs::path(HX_SKIN_DIR).parent_path().parent_path();
    }
    // Returns the item texts in row order, which is the order the dialog sorted them into.
    static std::vector<std::string> Lines(const SkinnedList& list) {
        std::vector<std::string> lines;
        for (int i = 0; i < list.count(); ++i)
            lines.push_back(list.item(i)->text().toStdString());
        return lines;
    }
    // Gives the row's centre in viewport coordinates, which is where mouse events sent to
    // list.viewport() must land.
    static QPoint LineCentre(SkinnedList& list, int row) {
        return list.visualItemRect(list.item(row)).center();
    }

    // The dialog reads its answers from ui and writes its requests there, and the test's
    // assertions read the same object.
    test::ScriptedUi ui;
};

TEST_F(ProfileDialogQtTest, SizedFromTheSkinPlacedByTheMainWindowAndListsTheFolder) {
    PutProfile("B");
    PutProfile("A");
    ProfileManagerDialog dialog(*state, ui);
    // Given a main window at (100,200), the dialog lands at (99,199), one pixel up and to the
    // left.
    dialog.PlaceBeside(QRect(100, 200, 1000, 648));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.pos(), QPoint(99, 199));
    EXPECT_EQ(dialog.size(), QSize(264, 632));
    EXPECT_EQ(dialog.list()->geometry(), QRect(1, 34, 260, 540));
    // B was created before A, yet the list shows the names sorted.
    EXPECT_EQ(Lines(*dialog.list()), (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(dialog.Compose().isNull());
}

TEST_F(ProfileDialogQtTest, TheSelectedLineIsCyan) {
    PutProfile("A");
    ProfileManagerDialog dialog(*state, ui);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.list()->setCurrentRow(0);
    test::RecordingControlCanvas canvas;
    // The calls are searched from the end: the line's shadow is drawn before its text, so the last
    // matching call carries the text colour.
    dialog.list()->PaintTo(canvas);
    // The line's shadow first, then its text.
    const auto selected =
        std::ranges::find_if(canvas.calls.rbegin(), canvas.calls.rend(),
                             [](const std::string& c) { return c.starts_with("text \"A\""); });
    ASSERT_NE(selected, canvas.calls.rend());
    EXPECT_TRUE(selected->ends_with("#00FFFF")) << *selected;
}

TEST_F(ProfileDialogQtTest, NewAndDeleteButtonsAndTheCloseButton) {
    ProfileManagerDialog dialog(*state, ui);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // (40,600) lies inside the New hot spot and, with no profiles present, makes the first
    // numbered profile. Its file is 10060 bytes.
    QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(40, 600));
    EXPECT_EQ(Lines(*dialog.list()), std::vector<std::string>{"Конфігурація_1"});
    EXPECT_EQ(dialog.list()->currentRow(), 0);
    EXPECT_EQ(ReadAll(folder / "Конфігурація_1.bin").size(), 10060u);

    // (200,600) lies inside the Delete hot spot, but the only profile may not be deleted, so the
    // dialog shows one message and keeps the profile.
    QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(200, 600));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, kKeepOneProfileText);

    // Enter never closes the dialog; its close button does, with OK, and so does Escape.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    // (255,15) lies inside the close hot spot.
    QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(255, 15));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    dialog.show();
    // Escape ends the dialog as Accepted too, not Rejected.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ProfileDialogQtTest, TheMenuKeyOpensTheCommandsAtTheCurrentLine) {
    PutProfile("A");
    ProfileManagerDialog dialog(*state, ui);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    SkinnedList& list = *dialog.list();
    list.setCurrentRow(0);
    list.setFocus();
    // Index 2 of the menu's items (New, Copy, Save, Open, Delete) is Save. ui.files is empty, so
    // the export file dialog is cancelled.
    ui.menuChoices = {2}; // Save, its file dialog cancelled
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
    QCoreApplication::sendEvent(&list, &menu);
    // The scripted UI consumes a choice each time a menu is shown, so an empty list proves the key
    // opened the menu.
    EXPECT_EQ(ui.menuChoices.size(), 0u) << "the menu was offered and answered";
}

TEST_F(ProfileDialogQtTest, RightClickOnTheListOffersTheCommands) {
    PutProfile("A");
    ProfileManagerDialog dialog(*state, ui);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    SkinnedList& list = *dialog.list();
    list.setCurrentRow(0);
    ui.menuChoices = {2}; // Save, its file dialog cancelled
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, LineCentre(list, 0));
    ASSERT_EQ(ui.menus.size(), 1u);
    EXPECT_EQ(ui.menus[0].items, (std::vector<std::string>{"Новий", "Скопіювати", "Зберегти",
                                                           "Відкрити", "Видалити"}));
    // Save still stores the live bytes into the profile's own file, even though the export was
    // cancelled.
    EXPECT_EQ(ReadAll(folder / "A.bin"), LiveBytes());
    EXPECT_EQ(list.currentRow(), 0);
}

TEST_F(ProfileDialogQtTest, EditingALineInPlaceRenamesTheProfile) {
    PutProfile("A", 3);
    PutProfile("B", 4);
    ProfileManagerDialog dialog(*state, ui);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    SkinnedList& list = *dialog.list();
    list.setCurrentRow(0);
    // A double-click on the line opens the in-place editor that Editor() returns.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, LineCentre(list, 0));
    InPlaceEditor* editor = list.Editor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "Game");
    QTest::keyClick(editor, Qt::Key_Return);

    EXPECT_TRUE(dialog.isVisible());
    // The renamed profile is re-sorted after B, and the selection follows it to row 1.
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"B", "Game"}));
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_FALSE(fs::exists(folder / "A.bin"));
    // The file is moved, not rewritten: Game.bin keeps pattern 3 from A.
    EXPECT_EQ(ReadAll(folder / "Game.bin"), Pattern(kProfileFileSize, 3));
    EXPECT_TRUE(ui.shown.empty());
}

// Tab walks the close button, the list, New and Delete under an amber ring; Space on New makes
// a profile, Enter on the close button closes the dialog.
TEST_F(ProfileDialogQtTest, TabWalksTheButtonsAndTheListAndSpaceActs) {
    PutProfile("A");
    ProfileManagerDialog dialog(*state, ui);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Keys go to whichever widget has focus at that moment, because the dialog moves the focus
    // between its own stops.
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
    };
    // Looks at the top-left pixel of the stop's focus rectangle in the composed image and reports
    // whether it has the ring colour.
    const auto ringAt = [&dialog](int stop) {
        const HotRect r = ProfileFocusRect(stop);
        return dialog.Compose().pixelColor(r.left, r.top) == QColor(ToQColor(kFocusRingColour));
    };
    dialog.list()->setFocus();
    // From the list, Tab moves on to New, following the order close, list, New, Delete.
    key(Qt::Key_Tab);
    ASSERT_EQ(dialog.FocusStop(), StopOf(ProfileClick::kNew));
    EXPECT_TRUE(ringAt(StopOf(ProfileClick::kNew)));
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&dialog);
    ASSERT_NE(root, nullptr);
    // There are four accessible children, one per focus stop.
    ASSERT_EQ(root->childCount(), 4);
    ASSERT_NE(root->focusChild(), nullptr);
    EXPECT_EQ(root->focusChild()->text(QAccessible::Name), "Новий");

    // Space acts on the focused New button, so a numbered profile is added after A.
    key(Qt::Key_Space);
    EXPECT_EQ(Lines(*dialog.list()), (std::vector<std::string>{"A", "Конфігурація_1"}));
    key(Qt::Key_Right);
    EXPECT_EQ(dialog.FocusStop(), StopOf(ProfileClick::kDelete)) << "an arrow moves as Tab does";
    // Tab from Delete wraps round to the close button.
    key(Qt::Key_Tab);
    EXPECT_EQ(dialog.FocusStop(), StopOf(ProfileClick::kClose));
    EXPECT_TRUE(ringAt(StopOf(ProfileClick::kClose)));
    key(Qt::Key_Tab);
    EXPECT_EQ(dialog.FocusStop(), kProfileStopList);
    EXPECT_TRUE(dialog.list()->hasFocus());
    // Shift+Tab from the list goes back to the close button, and Return there closes the dialog.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible()) << "Enter on the close button";
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The profiles are items of the list on the accessible tree, by name, the chosen one selected
// and focused; toggling an item through its action chooses it, as a click does.
TEST_F(ProfileDialogQtTest, TheProfilesAreItemsOfTheAccessibleList) {
    PutProfile("B");
    PutProfile("A");
    ProfileManagerDialog dialog(*state, ui);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.list()->setFocus();
    // Row 1 is B, because the list is sorted.
    dialog.list()->setCurrentRow(1);
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&dialog);
    QAccessibleInterface* list = test::AccessibleChild(root, QAccessible::List, "Конфігурація");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->parent(), root);
    EXPECT_EQ(root->child(root->indexOfChild(list)), list);
    // The list's accessible description is the current profile's name.
    EXPECT_EQ(list->text(QAccessible::Description), "B");

    std::vector<test::AccessibleItem> items = test::AccessibleItems(list);
    ASSERT_EQ(test::AccessibleNames(items), (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(items[0].selected || items[0].focused);
    EXPECT_TRUE(items[1].selected && items[1].focused);
    EXPECT_EQ(items[0].item->parent(), list);

    ASSERT_NE(items[0].item->actionInterface(), nullptr);
    // Toggling item 0 selects its row and clears the selection from row 1.
    items[0].item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(dialog.list()->item(0)->isSelected());
    items = test::AccessibleItems(list);
    EXPECT_TRUE(items[0].selected);
    EXPECT_FALSE(items[1].selected);
}

} // namespace
} // namespace hx
