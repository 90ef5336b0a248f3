#include "common/Utf16.h"
#include "config/ApplyChanges.h"
#include "config/LocalFiles.h"
#include "device/Listener.h"
#include "ui/keymap/KeyAssignmentDialog.h"
#include "config/EncodeAssignment.h"
#include "model/KeyLayout.h"
#include "ui/keymap/KeyMapLayout.h"
#include "model/RemapEntry.h"
#include "platform/QtKeyHook.h"
#include "support/FakeServices.h"
#include "support/LinkedKeyboard.h"
#include "support/TempDir.h"
#include "ui/controls/SkinnedTree.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace hx {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kF1 = 1, kF2 = 2, kF3 = 3;

QPoint Centre(std::uint8_t button) {
    const DialogButtonSpec& b = kDialogButtons[button];
    return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
}

// The program as a user meets it: a fresh data folder, the virtual keyboard read at start-up,
// the real key hook, the real assignment dialog clicked and typed into, then Save.
class KeyAssignmentEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        state.folders = {fs::path(HX_SKIN_DIR).parent_path().parent_path(), dir.path()};
        ASSERT_TRUE(k.OpenAndReadInto(state));
        ASSERT_TRUE(LoadKeymap(state, /*keepImage=*/true)); // no keymap.bin yet: created
        state.TakeKeySnapshot();
        listener.Start();
    }
    void TearDown() override { listener.Stop(); }

    // The main window's key click: reload the saved key table, run the dialog, commit on OK.
    // `script` works the open dialog and ends it.
    void AssignKey(std::size_t key, std::function<void(KeyAssignmentDialog&)> script) {
        ASSERT_TRUE(LoadKeymap(state, /*keepImage=*/true));
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<KeyAssignmentDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // A user works in the window once it is active; before, a click gives no focus.
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            script(*dialog);
            if (dialog->isVisible())
                dialog->reject(); // a script that failed part way must not hang the test
        });
        ASSERT_TRUE(RunKeyAssignment(state, key, result, ui, hook, nullptr));
        ASSERT_TRUE(CommitKeyAssignment(state, key, result));
    }
    // A key as the keyboard types it into the dialog's window, through the key hook.
    static void Type(KeyAssignmentDialog& dialog, Qt::Key key) {
        QTest::keyPress(dialog.windowHandle(), key);
        QCoreApplication::processEvents();
    }
    static void Click(KeyAssignmentDialog& dialog, QPoint at) {
        QTest::mouseClick(&dialog, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }

    test::TempDir dir;
    test::LinkedKeyboard k;
    AppState& state = *k.state;
    Listener listener{k.link, k.events};
    test::ScriptedUi ui;
    QtKeyHook hook;
    AssignmentResult result;
};

TEST_F(KeyAssignmentEndToEnd, WhatTheDialogShowsIsWhatTheKeyboardGets) {
    // Esc: a single key, B, after arrow keys went by on the macro page.
    AssignKey(kEscKey, [](KeyAssignmentDialog& d) {
        Click(d, Centre(kButtonFirstTab + 1));
        Type(d, Qt::Key_Up);
        Type(d, Qt::Key_Down);
        Click(d, Centre(kButtonFirstTab));
        Type(d, Qt::Key_B);
        EXPECT_EQ(d.singleKeyEdit()->text(), "B ");
        Click(d, Centre(kButtonSave));
    });
    // F1: the combination Ctrl + C.
    AssignKey(kF1, [](KeyAssignmentDialog& d) {
        QTest::mouseClick(d.comboEdit(), Qt::LeftButton);
        Type(d, Qt::Key_Control);
        Type(d, Qt::Key_C);
        EXPECT_EQ(d.comboEdit()->text(), "LCtrl + C ");
        Click(d, Centre(kButtonSave));
    });
    // F2: the media player function from the tree.
    AssignKey(kF2, [](KeyAssignmentDialog& d) {
        Click(d, Centre(kButtonFirstTab + 2));
        QTreeWidgetItem* media = d.tree()->topLevelItem(2);
        ASSERT_EQ(media->text(0), "Мультимедіа");
        d.tree()->setCurrentItem(media->child(0));
        Click(d, Centre(kButtonSave));
    });
    // F3: a program, chosen with the second row's browse button.
    ui.files.push_back(fs::path("/usr/bin/xterm"));
    AssignKey(kF3, [](KeyAssignmentDialog& d) {
        Click(d, Centre(kButtonFirstTab + 3));
        Click(d, QPoint(280, AdvancedRowTop(1) + 5));
        Click(d, Centre(kButtonSave));
    });

    // Save in the main window.
    const ApplyResult applied = ApplyChanges(k.link, state);
    ASSERT_EQ(applied.status, ApplyStatus::kApplied) << applied.step << " " << applied.detail;
    ASSERT_TRUE(SaveKeymapFromLive(state));

    // The keyboard's remap entries.
    const DeviceImage keyboard = k.keyboard.Memory().image;
    EXPECT_EQ(ReadRemapEntry(keyboard, kEscKey), (RemapBytes{0x00, 0x00, 0x05, 0x00})) << "B";
    EXPECT_EQ(ReadRemapEntry(keyboard, kF1), (RemapBytes{0x00, 0xE0, 0x06, 0x00})) << "LCtrl + C";
    EXPECT_EQ(ReadRemapEntry(keyboard, kF2), (RemapBytes{0x03, 0x00, 0x83, 0x01}))
        << "consumer usage 0x0183";
    EXPECT_EQ(ReadRemapEntry(keyboard, kF3), (RemapBytes{0x0A, 0x00, 0x72, 0x00}))
        << "report F3 to the program";
    EXPECT_TRUE(k.keyboard.Violations().empty());

    // The records in keymap.bin.
    const std::vector<std::uint8_t> file = test::ReadAll(dir / "keymap.bin");
    ASSERT_EQ(file.size(), kKeymapFileSize);
    const auto record = [&](std::size_t key) {
        return std::span(file).subspan(image::kSize + key * keyrecord::kSize, keyrecord::kSize);
    };
    struct Expected {
        const char* name;
        std::size_t key;
        std::uint8_t type;
        std::vector<std::uint8_t> data;
        std::uint8_t count;
        std::u16string path;
    } const expected[] = {
        {"single key", kEscKey, ASSIGN_KEY, {0x42}, 1, u""},
        {"combination", kF1, ASSIGN_COMBO, {0xA2, 0x43}, 2, u""},
        {"function", kF2, ASSIGN_FUNCTION, {0x03, 0x00, 0x83, 0x01}, 0, u""},
        {"program", kF3, ASSIGN_RUN_PROGRAM, {0x03, 0x00, 0x23, 0x02}, 0, u"/usr/bin/xterm"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const auto r = record(e.key);
        EXPECT_EQ(r[keyrecord::kDefaultVk.offset], kKeyLayout[e.key].defaultVk);
        EXPECT_EQ(r[keyrecord::kAssignType.offset], e.type);
        std::vector<std::uint8_t> data(keyrecord::kChosenCodes.size, 0);
        std::copy(e.data.begin(), e.data.end(), data.begin());
        EXPECT_TRUE(
            std::equal(data.begin(), data.end(), r.begin() + keyrecord::kChosenCodes.offset));
        EXPECT_EQ(r[keyrecord::kChosenCount.offset], e.count);
        EXPECT_EQ(
            ReadUtf16Le(r.subspan(keyrecord::kLaunchPath.offset, keyrecord::kLaunchPath.size)),
            e.path);
        EXPECT_EQ(state.keyCustomised[e.key], 1);
    }
    EXPECT_EQ(state.image, state.imageSnapshot) << "everything was sent";
}

} // namespace
} // namespace hx
