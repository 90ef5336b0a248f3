/*
 * Drives the real macro manager dialog through Qt Test with mouse clicks at fixed dialog points,
 * key clicks, a fake key hook that injects presses and releases, and a manual clock that sets the
 * gaps between them. Each test fills state->macroLibrary through AddMacro, opens the dialog with
 * Show, then checks the two lists, the repeat edit, when the hook is installed and removed, the
 * accessible tree, and what OK or Cancel leaves in the library. After hook presses the tests call
 * Deliver, so the posted events reach the dialog before anything is checked.
 */
#include "ui/macro/MacroManagerDialog.h"

#include "common/Utf16.h"
#include "model/KeyCatalogue.h"
#include "ui/macro/MacroTexts.h"
#include "support/AccessibleItems.h"
#include "support/FakeKeyHook.h"
#include "support/FakeServices.h"
#include "support/RecordingControlCanvas.h"
#include "ui/controls/InPlaceEditor.h"
#include "ui/controls/SkinnedList.h"
#include "ui/controls/FocusRing.h"
#include "ui/macro/MacroManagerFocus.h"
#include "platform/QtConvert.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace hx {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Window key codes fed to the hook. The device records store A as 0x04, as
// RecordsKeysFromTheHookAndOkCommits checks.
constexpr std::uint8_t kA = 0x41;
constexpr std::uint8_t kB = 0x42;
// Points in dialog coordinates where the skin draws Record, New, OK and Cancel. Every click test
// depends on the skin keeping this layout, whose 410 by 440 size OpensFromTheSkinWithTheLibrary
// checks.
const QPoint kRecord(300, 110);
const QPoint kNew(40, 380);
const QPoint kOk(300, 410);
const QPoint kCancel(360, 410);

// The real dialog, off screen, over the build's skin, with a hook and a clock the test drives.
class MacroDialogQtTest : public ::testing::Test {
protected:
    // Resources are taken from two folders above HX_SKIN_DIR, so the dialog loads the skin the
    // build ships.
    void SetUp() override {
        state->folders.resources = fs::path(HX_SKIN_DIR).parent_path().parent_path();
    }
    void AddMacro(std::u16string_view name, std::vector<MacroEvent> events = {}) {
        MacroRecord& r = state->macroLibrary[NamedMacroCount(state->macroLibrary)];
        r.SetName(name);
        r.SetRepeatCount(1);
        r.SetHasDelays(true);
        // The key events must be encoded before the loop below, because that loop rewrites the
        // keys of the local copy in place to device codes for the second record.
        ASSERT_TRUE(EncodeEvents(events, r.KeyEvents()));
        for (MacroEvent& e : events)
            e.key = DeviceCodeOf(e.key);
        ASSERT_TRUE(EncodeEvents(events, r.DeviceEvents()));
    }
    // The dialog is only shown, not activated. Tests that need keyboard focus call activateWindow
    // and wait for the window to become active themselves. EXPECT is used here because gtest's
    // ASSERT can only appear in a function that returns void.
    std::unique_ptr<MacroManagerDialog> Show() {
        auto dialog = std::make_unique<MacroManagerDialog>(*state, ui, hook, clock);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }
    // Returns the list's lines in row order as UTF-8 strings, so they can be compared with Lines
    // literals.
    static Lines Texts(const SkinnedList& list) {
        Lines lines;
        for (int i = 0; i < list.count(); ++i)
            lines.push_back(list.item(i)->text().toStdString());
        return lines;
    }
    // Returns the centre of a row in viewport coordinates, which is why the clicks that use it go
    // to the list's viewport() and not to the list.
    static QPoint LineCentre(SkinnedList& list, int row) {
        return list.visualItemRect(list.item(row)).center();
    }
    // Only posted events are dispatched; timers and native input are not processed here.
    void Deliver() { QCoreApplication::sendPostedEvents(); }

    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    test::ScriptedUi ui;
    test::FakeKeyHook hook;
    // Time advances only through Advance, so recorded gaps are exact: in
    // RecordsKeysFromTheHookAndOkCommits, 40 ms plus 200 ms becomes the "240 ms" line.
    ManualClock clock;
};

TEST_F(MacroDialogQtTest, OpensFromTheSkinWithTheLibrary) {
    AddMacro(u"Fire", {{false, 1, kA}, {true, 300, kA}});
    AddMacro(u"Jump");
    state->macroLibrary[1].SetRepeatCount(5);
    auto dialog = Show();
    EXPECT_EQ(dialog->size(), QSize(410, 440));
    EXPECT_EQ(dialog->macroList()->geometry(), QRect(20, 80, 113, 275));
    EXPECT_EQ(dialog->eventList()->geometry(), QRect(150, 80, 113, 275));
    EXPECT_EQ(dialog->repeatEdit()->geometry(), QRect(296, 331, 84, 18));
    EXPECT_EQ(dialog->eventList()->EditMode(), kEditDelays);
    EXPECT_EQ(Texts(*dialog->macroList()), (Lines{"Fire", "Jump"}));
    EXPECT_EQ(dialog->macroList()->currentRow(), 0);
    // The first event's delay of 1 gets no line of its own. The second event's 300 appears as a
    // separate line before "A  up".
    EXPECT_EQ(Texts(*dialog->eventList()), (Lines{"A  dn", "300 ms", "A  up"}));
    EXPECT_EQ(dialog->repeatEdit()->text(), "1");
    EXPECT_FALSE(dialog->repeatEdit()->isEnabled());
    EXPECT_FALSE(dialog->Screen().isNull());

    // Choosing the other macro by clicking its line.
    QTest::mouseClick(dialog->macroList()->viewport(), Qt::LeftButton, {},
                      LineCentre(*dialog->macroList(), 1));
    EXPECT_EQ(dialog->controller().SelectedMacro(), 1);
    EXPECT_TRUE(Texts(*dialog->eventList()).empty());
    EXPECT_EQ(dialog->repeatEdit()->text(), "5");
    EXPECT_TRUE(dialog->repeatEdit()->isEnabled());
}

// Both lists are on the accessible tree with their lines as items: the chosen macro and event
// selected, the focused list's current line focused; toggling a macro's item chooses it.
TEST_F(MacroDialogQtTest, TheMacrosAndTheirEventsAreItemsOfTheAccessibleLists) {
    AddMacro(u"Fire", {{false, 1, kA}, {true, 300, kA}});
    AddMacro(u"Jump");
    auto dialog = Show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    dialog->eventList()->setFocus();
    dialog->eventList()->setCurrentRow(1);
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(dialog.get());
    QAccessibleInterface* macros =
        test::AccessibleChild(root, QAccessible::List, QString::fromUtf8(kMacroListHeading.data()));
    QAccessibleInterface* events =
        test::AccessibleChild(root, QAccessible::List, QString::fromUtf8(kEventListHeading.data()));
    ASSERT_NE(macros, nullptr);
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->parent(), root);
    // The dialog's focus child must be the event list, which was given focus above.
    EXPECT_EQ(root->indexOfChild(events), root->indexOfChild(root->focusChild()));

    const std::vector<test::AccessibleItem> macroItems = test::AccessibleItems(macros);
    ASSERT_EQ(test::AccessibleNames(macroItems), (Lines{"Fire", "Jump"}));
    EXPECT_TRUE(macroItems[0].selected);
    EXPECT_FALSE(macroItems[1].selected);
    const std::vector<test::AccessibleItem> eventItems = test::AccessibleItems(events);
    ASSERT_EQ(test::AccessibleNames(eventItems), (Lines{"A  dn", "300 ms", "A  up"}));
    EXPECT_TRUE(eventItems[1].selected && eventItems[1].focused);
    EXPECT_FALSE(eventItems[0].selected || eventItems[0].focused);

    // The accessible toggle action must choose the macro exactly as a click on its line does, and
    // the event list must refill with that macro's events.
    macroItems[1].item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(dialog->controller().SelectedMacro(), 1);
    EXPECT_TRUE(test::AccessibleItems(events).empty()) << "Jump has no events";
    EXPECT_TRUE(test::AccessibleItems(macros)[1].selected);
}

// Fire at row 0 is chosen by default and the event list's current row is set to 1. Each list is
// painted into a recording canvas whose calls end in their colour. The test requires exactly one
// cyan call per list and no yellow call.
TEST_F(MacroDialogQtTest, TheSelectedLineIsCyan) {
    AddMacro(u"Fire", {{false, 1, kA}, {true, 1, kA}});
    AddMacro(u"Jump");
    auto dialog = Show();
    dialog->eventList()->setCurrentRow(1);
    for (SkinnedList* list : {dialog->macroList(), dialog->eventList()}) {
        test::RecordingControlCanvas canvas;
        list->PaintTo(canvas);
        std::vector<std::string> cyan, yellow;
        for (const std::string& call : canvas.calls) {
            if (call.ends_with("#00FFFF"))
                cyan.push_back(call);
            if (call.ends_with("#FFFF00"))
                yellow.push_back(call);
        }
        ASSERT_EQ(cyan.size(), 1u);
        EXPECT_TRUE(yellow.empty());
        if (list == dialog->macroList()) {
            // In the macro list, the one cyan call must be the chosen macro's name.
            EXPECT_TRUE(cyan[0].starts_with("text \"Fire\"")) << cyan[0];
        }
    }
}

TEST_F(MacroDialogQtTest, AnEmptyLibraryShowsEmptyListsAndAnEmptyRepeatEdit) {
    auto dialog = Show();
    EXPECT_EQ(dialog->macroList()->count(), 0);
    EXPECT_EQ(dialog->eventList()->count(), 0);
    EXPECT_TRUE(dialog->macroList()->selectedItems().isEmpty());
    // With no macro chosen, the repeat edit holds empty text rather than a number.
    EXPECT_EQ(dialog->repeatEdit()->text(), "");
}

TEST_F(MacroDialogQtTest, RecordsKeysFromTheHookAndOkCommits) {
    auto dialog = Show();
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, kNew);
    EXPECT_EQ(Texts(*dialog->macroList()), Lines{"Macro_001"});
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, QPoint(375, 175)); // delay mode
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, kRecord);
    ASSERT_EQ(hook.installs.size(), 1u);
    EXPECT_EQ(hook.installs[0].window, dialog.get());
    // Recording installs the hook on this dialog in the presses-and-releases mode.
    EXPECT_EQ(hook.installs[0].mode, kHookPressesAndReleases);

    hook.Press(kA);
    Deliver();
    clock.Advance(std::chrono::milliseconds(40));
    // The auto-repeat press adds no line. Its 40 ms lead is folded into the following gap, giving
    // 40 + 200 = 240 ms before the release.
    hook.Press(kA, true); // auto-repeat
    Deliver();
    clock.Advance(std::chrono::milliseconds(200));
    hook.Release(kA);
    Deliver();
    EXPECT_EQ(Texts(*dialog->eventList()), (Lines{"A  dn", "240 ms", "A  up"}));
    // The current row follows the last recorded line.
    EXPECT_EQ(dialog->eventList()->currentRow(), 2);

    // A second click on Record stops recording and removes the hook.
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, kRecord);
    EXPECT_FALSE(hook.installed());
    const MacroLibrary before = state->macroLibrary;
    EXPECT_FALSE(before[0].HasName()); // nothing committed yet

    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, kOk);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(state->macroLibrary[0].Name(), u"Macro_001");
    const auto events = DecodeEvents(state->macroLibrary[0].DeviceEvents());
    ASSERT_EQ(events.size(), 2u);
    // The stored release carries the 240 ms gap and A's device code.
    EXPECT_EQ(events[1], (MacroEvent{true, 240, 0x04}));
}

TEST_F(MacroDialogQtTest, CancelLeavesTheLibraryAndRemovesTheHook) {
    AddMacro(u"Keep");
    const MacroLibrary before = state->macroLibrary;
    auto dialog = Show();
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, kNew);
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, kRecord);
    ASSERT_TRUE(hook.installed());
    // Escape while recording is a keystroke of the macro, so the dialog stays open.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, kCancel);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(hook.installed());
    // The library must equal the copy taken before Show, so the New macro and the recording leave
    // no trace after Cancel.
    EXPECT_EQ(state->macroLibrary, before);
}

// The skinned buttons from the keyboard: Ctrl+N, Ctrl+R, Ctrl+Enter; Escape is Cancel, but not
// while recording, when every key is the macro's.
TEST_F(MacroDialogQtTest, TheButtonsAnswerTheirKeysButRecordingKeepsEveryKey) {
    auto dialog = Show();
    QTest::keyClick(dialog.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Texts(*dialog->macroList()), Lines{"Macro_001"});
    QTest::keyClick(dialog.get(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(hook.installed());
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    // Ctrl+R while recording must not toggle recording off, and the hook stays installed.
    QTest::keyClick(dialog.get(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(hook.installed()) << "keys typed while recording never work the dialog";
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, kRecord);
    ASSERT_FALSE(hook.installed());
    // Ctrl+Return is OK only after recording has stopped.
    QTest::keyClick(dialog.get(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(state->macroLibrary[0].Name(), u"Macro_001");

    // A second dialog over the committed library, where nothing is recording, so Escape cancels at
    // once.
    auto again = Show();
    QTest::keyClick(again.get(), Qt::Key_Escape);
    EXPECT_FALSE(again->isVisible());
    EXPECT_EQ(again->result(), QDialog::Rejected);
}

TEST_F(MacroDialogQtTest, TheEventListsMenuRunsItsCommands) {
    AddMacro(u"M", {{false, 1, kA}, {true, 1, kA}});
    auto dialog = Show();
    SkinnedList& events = *dialog->eventList();
    events.setCurrentRow(0);
    // The scripted UI answers the next command menu with this id, and the id has to match a leaf
    // in the menu tree below.
    ui.commandChoices = {kCmdLeftClick};
    QTest::mouseClick(events.viewport(), Qt::RightButton, {}, LineCentre(events, 1));
    ASSERT_EQ(ui.commandMenus.size(), 1u);
    // The menu has five entries. Entry 2 nests two levels deep, down to the left click leaf, and
    // entry 4 deletes a line.
    const auto& menu = ui.commandMenus[0].entries;
    ASSERT_EQ(menu.size(), 5u);
    EXPECT_EQ(menu[0].text, "Вставити до");
    EXPECT_EQ(menu[2].text, "Вставте дію для миші");
    ASSERT_EQ(menu[2].children.size(), 3u);
    EXPECT_EQ(menu[2].children[0].text, "Ліва клавиша");
    EXPECT_EQ(menu[2].children[0].children[2].text, "Клавіша");
    EXPECT_EQ(menu[2].children[0].children[2].id, kCmdLeftClick);
    EXPECT_EQ(menu[4].id, kCmdDeleteLine);
    // The right press opened the menu without moving the selection.
    EXPECT_EQ(Texts(events), (Lines{"A  dn", "MsLB dn", "MsLB up", "A  up"}));
    EXPECT_EQ(events.currentRow(), 0);

    // Insert keys before the selected line: the next key stroke goes in there.
    ui.commandChoices = {kCmdInsertBefore};
    // Insert-before installs the hook for one stroke. After B's press and release the two lines
    // land ahead of row 0 and the hook is removed.
    QTest::mouseClick(events.viewport(), Qt::RightButton, {}, LineCentre(events, 0));
    ASSERT_TRUE(hook.installed());
    hook.Press(kB);
    hook.Release(kB);
    Deliver();
    EXPECT_EQ(Texts(events), (Lines{"B  dn", "B  up", "A  dn", "MsLB dn", "MsLB up", "A  up"}));
    EXPECT_FALSE(hook.installed());
}

TEST_F(MacroDialogQtTest, EnterCommitsADelayEditAndLeavesTheDialogOpen) {
    AddMacro(u"M", {{false, 1, kA}, {true, 120, kA}});
    auto dialog = Show();
    SkinnedList& events = *dialog->eventList();
    ASSERT_EQ(Texts(events), (Lines{"A  dn", "120 ms", "A  up"}));

    // A key line does not open the editor; a delay line does, with its digits.
    events.setCurrentRow(0);
    QTest::mouseDClick(events.viewport(), Qt::LeftButton, {}, LineCentre(events, 0));
    // A double click on a key line opens no editor.
    EXPECT_EQ(events.Editor(), nullptr);
    events.setCurrentRow(1);
    QTest::mouseDClick(events.viewport(), Qt::LeftButton, {}, LineCentre(events, 1));
    InPlaceEditor* editor = events.Editor();
    ASSERT_NE(editor, nullptr);
    // The editor shows only the delay's digits, without the " ms" suffix.
    EXPECT_EQ(editor->text(), "120");
    editor->selectAll();
    QTest::keyClicks(editor, "300");
    // Return commits the edit to the line and the working library but must not act as OK for the
    // dialog.
    QTest::keyClick(editor, Qt::Key_Return);

    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Texts(events), (Lines{"A  dn", "300 ms", "A  up"}));
    // The change is already in the controller's working library, stored with A's device code.
    const auto stored = DecodeEvents(dialog->controller().EditLibrary()[0].DeviceEvents());
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1], (MacroEvent{true, 300, 0x04}));
}

TEST_F(MacroDialogQtTest, EditingALineStopsRecording) {
    AddMacro(u"M", {{false, 1, kA}, {true, 120, kA}});
    auto dialog = Show();
    SkinnedList& names = *dialog->macroList();
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, kRecord);
    ASSERT_TRUE(hook.installed());
    // Opening the rename editor on a macro name while recording stops recording and removes the
    // hook.
    QTest::mouseDClick(names.viewport(), Qt::LeftButton, {}, LineCentre(names, 0));
    EXPECT_FALSE(hook.installed());
    EXPECT_FALSE(dialog->controller().RecordingOn());
}

TEST_F(MacroDialogQtTest, ARenameStillOpenWhenOkIsClickedIsKept) {
    AddMacro(u"Old");
    auto dialog = Show();
    SkinnedList& names = *dialog->macroList();
    QTest::mouseDClick(names.viewport(), Qt::LeftButton, {}, LineCentre(names, 0));
    InPlaceEditor* editor = names.Editor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "Renamed");
    // The rename editor is still open when OK is clicked, and its text must be committed with the
    // rest.
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, kOk);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(state->macroLibrary[0].Name(), u"Renamed");

    // An empty name is refused: the line gets its name back.
    dialog->show();
    QTest::mouseDClick(names.viewport(), Qt::LeftButton, {}, LineCentre(names, 0));
    ASSERT_NE(names.Editor(), nullptr);
    names.Editor()->clear();
    // Return on an empty name is refused, and the line keeps its previous name.
    QTest::keyClick(names.Editor(), Qt::Key_Return);
    EXPECT_EQ(Texts(names), Lines{"Renamed"});
}

TEST_F(MacroDialogQtTest, RunMacroManagerReportsOk) {
    AddMacro(u"M");
    test::ScriptedUi runUi;
    bool clicked = false;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<MacroManagerDialog*>(QApplication::activeModalWidget())) {
            QTest::mouseClick(d, Qt::LeftButton, {}, kNew);
            QTest::mouseClick(d, Qt::LeftButton, {}, kOk);
            clicked = true;
        }
    });
    EXPECT_TRUE(RunMacroManager(*state, runUi, hook, nullptr));
    EXPECT_TRUE(clicked);
    // New followed by OK adds a second named macro after M.
    EXPECT_EQ(NamedMacroCount(state->macroLibrary), 2u);
}

// Tab walks the lists, the skinned buttons and boxes under an amber ring, Space acts on them,
// and while recording Tab is part of the macro and moves nothing.
TEST_F(MacroDialogQtTest, TabWalksEveryStopAndSpaceActsButRecordingKeepsTab) {
    AddMacro(u"Fire");
    auto dialog = Show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    // Keys go to whatever widget Qt currently gives focus to, so they follow the focus moves made
    // by the dialog.
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
    };
    // Reads the pixel at the top-left corner of a stop's focus rect in the drawn screen and
    // compares it with the ring colour.
    const auto ringAt = [&dialog](int stop) {
        const HotRect r = MacroFocusRect(stop);
        return dialog->Screen().pixelColor(r.left, r.top) == QColor(ToQColor(kFocusRingColour));
    };
    dialog->macroList()->setFocus();
    EXPECT_EQ(dialog->FocusStop(), kMacroStopMacroList);
    key(Qt::Key_Tab);
    EXPECT_EQ(dialog->FocusStop(), kMacroStopEventList);
    EXPECT_TRUE(dialog->eventList()->hasFocus());
    key(Qt::Key_Tab);
    ASSERT_EQ(dialog->FocusStop(), kMacroRegionRecord);
    EXPECT_TRUE(ringAt(kMacroRegionRecord));
    EXPECT_FALSE(ringAt(kMacroStopEventList));

    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(dialog.get());
    ASSERT_NE(root, nullptr);
    // The dialog exposes nine accessible children, and focus on the Record stop is reported on the
    // accessible tree as well.
    ASSERT_EQ(root->childCount(), 9);
    ASSERT_NE(root->focusChild(), nullptr);
    EXPECT_EQ(root->focusChild()->text(QAccessible::Name), "Почати запис");

    // Space presses the focused Record button, which installs the hook.
    key(Qt::Key_Space);
    ASSERT_TRUE(hook.installed()) << "Space pressed the record button";
    key(Qt::Key_Tab);
    EXPECT_EQ(dialog->FocusStop(), kMacroRegionRecord) << "Tab is the macro's while recording";
    // While recording, the Record button's accessible value says how to stop.
    EXPECT_EQ(root->focusChild()->text(QAccessible::Value), "Стоп: Esc двічі");
    // The mouse click stops recording and removes the ring, but the focus stop stays on Record, so
    // the next Tab reaches the delay box.
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, kRecord);
    ASSERT_FALSE(hook.installed());
    EXPECT_FALSE(ringAt(kMacroRegionRecord)) << "a click takes the ring away";

    key(Qt::Key_Tab);
    ASSERT_EQ(dialog->FocusStop(), kMacroRegionDelayBox);
    const bool delays = dialog->controller().DelayMode();
    // Return toggles the delay box and the ring is drawn over it again.
    key(Qt::Key_Return);
    EXPECT_NE(dialog->controller().DelayMode(), delays) << "Enter ticks the box";
    EXPECT_TRUE(ringAt(kMacroRegionDelayBox)) << "drawn again over the box";
    key(Qt::Key_Down);
    EXPECT_EQ(dialog->FocusStop(), kMacroRegionRepeatBox) << "an arrow moves as Tab does";
    key(Qt::Key_Up);
    EXPECT_EQ(dialog->FocusStop(), kMacroRegionDelayBox);
    // Walking backward from Record passes the event list and the macro list and then wraps round
    // to Cancel on the third step.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(dialog->FocusStop(), kMacroRegionRecord);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(dialog->FocusStop(), kMacroRegionCancel) << "round from the first stop";
    // Space on the Cancel stop rejects the dialog.
    key(Qt::Key_Space);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

} // namespace
} // namespace hx
