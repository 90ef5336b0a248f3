// The macro manager with the real key hook, as a user records, edits, deletes and binds macros.
#include "config/ApplyChanges.h"
#include "config/LocalFiles.h"
#include "device/Listener.h"
#include "config/EncodeAssignment.h"
#include "model/KeyCatalogue.h"
#include "model/KeyLayout.h"
#include "model/RemapEntry.h"
#include "ui/macro/MacroManagerDialog.h"
#include "config/MacroCommit.h"
#include "ui/macro/MacroTexts.h"
#include "platform/QtKeyHook.h"
#include "support/FakeServices.h"
#include "support/LinkedKeyboard.h"
#include "support/TempDir.h"
#include "ui/controls/InPlaceEditor.h"
#include "ui/controls/SkinnedList.h"
#include "support/Hex.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace hx {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using test::Hex;

const QPoint kRecord(300, 110);
const QPoint kDelayBox(375, 175);
const QPoint kRepeatBox(303, 322);
const QPoint kNew(40, 380);
const QPoint kDelete(100, 380);
const QPoint kOk(300, 410);

// Keys by keyIndex.
constexpr std::size_t kF1 = 1, kF2 = 2;

// A keyboard read into the program, the real manager window over the build's skin and a real key
// hook, and key events as the X server sends them, with the clock the recorder reads moved
// between them.
class MacroRecordingQtTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.folders = {fs::path(HX_SKIN_DIR).parent_path().parent_path(), dir.path()};
        ASSERT_TRUE(k.OpenAndReadInto(state));
        StampDefaultKeyCodes(state.keys);
        listener.Start();
    }
    void TearDown() override { listener.Stop(); }

    void AddMacro(std::u16string_view name, std::uint8_t vk) {
        MacroRecord& r = state.macroLibrary[NamedMacroCount(state.macroLibrary)];
        r.SetName(name);
        r.SetRepeatCount(1);
        const std::vector<MacroEvent> events{{false, 1, DeviceCodeOf(vk)},
                                             {true, 1, DeviceCodeOf(vk)}};
        ASSERT_TRUE(EncodeEvents(events, r.DeviceEvents()));
        const std::vector<MacroEvent> keys{{false, 1, vk}, {true, 1, vk}};
        ASSERT_TRUE(EncodeEvents(keys, r.KeyEvents()));
    }
    void Bind(std::size_t key, int macro) {
        AssignmentResult result;
        result.assignType = ASSIGN_MACRO;
        result.chosenMacro = macro;
        ASSERT_TRUE(CommitKeyAssignment(state, key, result).ok());
    }
    std::unique_ptr<MacroManagerDialog> Show() {
        auto dialog = std::make_unique<MacroManagerDialog>(state, ui, hook, clock);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return dialog;
    }

    // One key event at the window, `afterMs` after the last one. X11 key codes: the scan code
    // tells a key's press and release apart from another key's.
    void Key(MacroManagerDialog& dialog, QEvent::Type type, Qt::Key key, int afterMs,
             bool settle = true) {
        clock.Advance(std::chrono::milliseconds(afterMs));
        time += static_cast<std::uint64_t>(afterMs);
        const QString text = key < 0x80 ? QString(QChar(key)).toLower() : QString();
        QKeyEvent e(type, key, Qt::NoModifier, 8 + static_cast<quint32>(key & 0xFF), 0, 0, text);
        e.setTimestamp(time);
        QCoreApplication::sendEvent(dialog.windowHandle(), &e);
        if (!settle)
            return;
        // The hook's short wait for a release's pair, then its message.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
    void Tap(MacroManagerDialog& dialog, Qt::Key key) {
        Key(dialog, QEvent::KeyPress, key, 50);
        Key(dialog, QEvent::KeyRelease, key, 50);
    }
    // Held for `heldMs`: X11's auto-repeat after 600 ms, every 40 ms, as pairs that Qt left
    // unmarked, the press arriving within the hook's wait.
    void Hold(MacroManagerDialog& dialog, Qt::Key key, int afterMs, int heldMs) {
        Key(dialog, QEvent::KeyPress, key, afterMs);
        int held = 600;
        clock.Advance(std::chrono::milliseconds(600));
        time += 600;
        for (; held + 40 < heldMs; held += 40) {
            Key(dialog, QEvent::KeyRelease, key, 40, false);
            Key(dialog, QEvent::KeyPress, key, 0);
        }
        Key(dialog, QEvent::KeyRelease, key, heldMs - held);
    }
    static Lines Texts(const SkinnedList& list) {
        Lines lines;
        for (int i = 0; i < list.count(); ++i)
            lines.push_back(list.item(i)->text().toStdString());
        return lines;
    }
    static QPoint LineCentre(SkinnedList& list, int row) {
        return list.visualItemRect(list.item(row)).center();
    }
    std::string KeyboardSlot(std::size_t slot) const {
        const DeviceImage memory = k.keyboard.Memory().image;
        const auto bytes = memory.span(image::MacroSlot(slot));
        return Hex(bytes.first(2 + EventListEnd(bytes.subspan(2))));
    }
    std::string KeyboardEntry(std::size_t key) const {
        return Hex(ReadRemapEntry(k.keyboard.Memory().image, key));
    }

    test::TempDir dir;
    test::LinkedKeyboard k;
    Listener listener{k.link, k.events};
    AppState& state = *k.state;
    test::ScriptedUi ui;
    ManualClock clock;
    std::uint64_t time = 1000;
    QtKeyHook hook{std::chrono::milliseconds{0}};
};

TEST_F(MacroRecordingQtTest, KeysBeingRecordedReachTheRecorderOnly) {
    AddMacro(u"Jump", 0x4A);
    AddMacro(u"Macro_001", 0x4B);
    AddMacro(u"Macro_002", 0x4C);
    auto dialog = Show();
    SkinnedList& names = *dialog->macroList();
    names.setFocus();
    ASSERT_EQ(names.currentRow(), 0);

    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, kRecord);
    // M would jump to the first Macro_ line; the others move the selection as well.
    for (Qt::Key key : {Qt::Key_M, Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Home})
        Tap(*dialog, key);
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, kRecord);
    EXPECT_EQ(names.currentRow(), 0);
    EXPECT_EQ(dialog->controller().SelectedMacro(), 0);
    EXPECT_EQ(Texts(*dialog->eventList()),
              (Lines{"M  dn", "M  up", "Down  dn", "Down  up", "End  dn", "End  up", "PgDn  dn",
                     "PgDn  up", "Home  dn", "Home  up"}));
    // The other macros are as they were.
    EXPECT_EQ(dialog->controller().EditLibrary()[1], state.macroLibrary[1]);
    EXPECT_EQ(dialog->controller().EditLibrary()[2], state.macroLibrary[2]);

    // Digits typed while recording stay out of the repeat edit that has the focus.
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, kRepeatBox);
    ASSERT_TRUE(dialog->repeatEdit()->isEnabled());
    dialog->repeatEdit()->setFocus();
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, kRecord);
    Tap(*dialog, Qt::Key_1);
    Tap(*dialog, Qt::Key_2);
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, kRecord);
    EXPECT_EQ(dialog->repeatEdit()->text(), "1");
    EXPECT_EQ(dialog->controller().EditLibrary()[0].RepeatCount(), 1);
    EXPECT_EQ(Texts(*dialog->eventList()), (Lines{"1  dn", "1  up", "2  dn", "2  up"}));

    // Not recording: the keys are the controls' again.
    names.setFocus();
    Tap(*dialog, Qt::Key_Down);
    EXPECT_EQ(names.currentRow(), 1);
}

TEST_F(MacroRecordingQtTest, WhatTheManagerShowsIsWhatTheKeyboardPlays) {
    AddMacro(u"Old", 0x4F);
    Bind(kF1, 0);
    ASSERT_EQ(ApplyChanges(k.link, state).status, ApplyStatus::kApplied);
    ASSERT_EQ(KeyboardEntry(kF1), "04 01 00 00");
    ASSERT_EQ(KeyboardSlot(0), "00 01 01 12 81 12");

    auto dialog = Show();
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, kNew);
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, kDelayBox);
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, kRecord);
    Key(*dialog, QEvent::KeyPress, Qt::Key_A, 700);
    Key(*dialog, QEvent::KeyRelease, Qt::Key_A, 200);
    Hold(*dialog, Qt::Key_B, 100, 1500);
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, kRecord);
    SkinnedList& events = *dialog->eventList();
    ASSERT_EQ(Texts(events),
              (Lines{"A  dn", "200 ms", "A  up", "100 ms", "B  dn", "1500 ms", "B  up"}));

    // A left click after the first line, from the event list's menu.
    events.setCurrentRow(0);
    ui.commandChoices = {kCmdLeftClick};
    QTest::mouseClick(events.viewport(), Qt::RightButton, {}, LineCentre(events, 0));
    ASSERT_EQ(Texts(events), (Lines{"A  dn", "MsLB dn", "MsLB up", "200 ms", "A  up", "100 ms",
                                    "B  dn", "1500 ms", "B  up"}));

    // Delete the earlier macro; the new one moves to number 0.
    SkinnedList& names = *dialog->macroList();
    QTest::mouseClick(names.viewport(), Qt::LeftButton, {}, LineCentre(names, 0));
    ui.answers = {MessageAnswer::kOk};
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, kDelete);
    ASSERT_EQ(Texts(names), Lines{"Macro_001"});
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, kOk);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_TRUE(CommitMacroLibrary(state).ok());

    // Bind it, then Save.
    Bind(kF2, 0);
    ASSERT_EQ(ApplyChanges(k.link, state).status, ApplyStatus::kApplied);

    // Slot 0: repeat count high and low, then each event's byte 0 (release bit, delay or the
    // long-form marker 0x7F), the device code, and a long delay big-endian.
    EXPECT_EQ(KeyboardSlot(0), "00 01 "
                               "01 04 "        // A dn
                               "01 F0 81 F0 "  // MsLB dn, MsLB up
                               "FF 04 00 C8 "  // 200 ms, A up
                               "64 05 "        // 100 ms, B dn
                               "FF 05 05 DC"); // 1500 ms, B up
    // The slot the deleted macro left is empty; its key types F1 again; the new key plays 0.
    const DeviceImage memory = k.keyboard.Memory().image;
    EXPECT_TRUE(std::ranges::all_of(memory.span(image::MacroSlot(1)),
                                    [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(KeyboardEntry(kF1), "00 00 3A 00");
    EXPECT_EQ(KeyboardEntry(kF2), "04 01 00 00");
    // What the assignment dialog lists, and what keymap.bin says.
    EXPECT_EQ(MacroListNames(state.macroLibrary), std::vector<std::u16string>{u"Macro_001"});
    auto reloaded = std::make_unique<AppState>();
    reloaded->folders = state.folders;
    ASSERT_TRUE(LoadKeymap(*reloaded).ok());
    EXPECT_EQ(reloaded->keys[kF1].at(keyrecord::kAssignType), ASSIGN_KEY);
    EXPECT_EQ(Hex(reloaded->keys[kF2].span(keyrecord::kChosenCodes).first(4)), "04 01 00 00");
}

} // namespace
} // namespace hx
