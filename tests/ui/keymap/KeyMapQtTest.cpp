#include "ui/keymap/KeyAssignmentDialog.h"

#include "config/LocalFiles.h"
#include "config/EncodeAssignment.h"
#include "model/FunctionCatalogue.h"
#include "model/RemapEntry.h"
#include "ui/keymap/ShortcutChooser.h"
#include "platform/QtNativePath.h"
#include "support/AccessibleItems.h"
#include "support/FakeKeyHook.h"
#include "support/TempDir.h"
#include "ui/controls/FocusRing.h"
#include "ui/controls/SkinnedTree.h"
#include "ui/keymap/KeyMapFocus.h"
#include "platform/QtConvert.h"
#include "KeyMapFixture.h"

#include <QAccessible>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

namespace hx {
namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kA = 0x41, kC = 0x43, kLCtrl = 0xA2;

QPoint Centre(std::uint8_t button) {
    const DialogButtonSpec& b = kDialogButtons[button];
    return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
}

// The real dialog, off screen, over the build's skin.
class KeyMapQtTest : public test::KeyMapFixture {
protected:
    KeyMapQtTest() {
        state->folders.resources = fs::path(HX_SKIN_DIR).parent_path().parent_path();
        state->folders.data = dir.path();
    }
    void Show(KeyAssignmentDialog& window, std::size_t key = kKey) {
        window.Open(key);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    static void Deliver() { QCoreApplication::processEvents(); }

    test::TempDir dir;
    test::FakeKeyHook hook;
};

TEST_F(KeyMapQtTest, SizedFromTheSkinWithTheControlsInPlaceAndTheHookInstalled) {
    KeyAssignmentDialog window(*state, ui, hook, result);
    Show(window);
    EXPECT_EQ(window.size(), QSize(326, 280));
    EXPECT_EQ(window.singleKeyEdit()->geometry(), QRect(20, 89, 280, 15));
    EXPECT_EQ(window.comboEdit()->geometry(), QRect(20, 139, 280, 15));
    EXPECT_EQ(window.macroList()->geometry(), QRect(20, 79, 280, 150));
    EXPECT_EQ(window.tree()->geometry(), QRect(10, 62, 295, 158));
    EXPECT_FALSE(window.screen().isNull());

    ASSERT_EQ(hook.installs.size(), 1u);
    EXPECT_EQ(hook.installs[0].window, &window);
    EXPECT_EQ(hook.installs[0].mode, kHookStrokes);

    // The tree holds the functions under their categories.
    SkinnedTree& tree = *window.tree();
    ASSERT_EQ(tree.topLevelItemCount(), 9);
    EXPECT_EQ(tree.topLevelItem(2)->text(0), "Мультимедіа");
    EXPECT_EQ(tree.topLevelItem(2)->childCount(), 8);
    EXPECT_EQ(tree.topLevelItem(4)->child(1)->text(0), "Згорнути");
    EXPECT_EQ(tree.topLevelItem(8)->text(0), "Закрити вікно");
    ASSERT_EQ(window.macroList()->count(), 3);
    EXPECT_EQ(window.macroList()->item(2)->text(), "Три");

    // Each tab shows its own control.
    EXPECT_TRUE(window.singleKeyEdit()->isVisible() && window.comboEdit()->isVisible());
    EXPECT_FALSE(window.macroList()->isVisible() || tree.isVisible());
    QTest::mouseClick(&window, Qt::LeftButton, {}, Centre(kButtonFirstTab + 1));
    EXPECT_TRUE(window.macroList()->isVisible());
    EXPECT_FALSE(window.singleKeyEdit()->isVisible());
    QTest::mouseClick(&window, Qt::LeftButton, {}, Centre(kButtonFirstTab + 2));
    EXPECT_TRUE(tree.isVisible());
    EXPECT_EQ(tree.currentItem(), tree.topLevelItem(0));
    QTest::mouseClick(&window, Qt::LeftButton, {}, Centre(kButtonFirstTab + 3));
    EXPECT_FALSE(tree.isVisible() || window.macroList()->isVisible() ||
                 window.singleKeyEdit()->isVisible());

    QTest::mouseClick(&window, Qt::LeftButton, {}, Centre(kButtonClose));
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(hook.removals, 1);
}

// While the program's state cannot take an assignment (its gate refuses), Save keeps the dialog
// open with what it holds; once the gate admits it, the dialog ends with OK.
TEST_F(KeyMapQtTest, ARefusedCommitKeepsTheDialogOpenWithItsContents) {
    KeyAssignmentDialog window(*state, ui, hook, result);
    bool admit = false;
    int asked = 0;
    window.SetCommitGate([&] {
        ++asked;
        return admit;
    });
    Show(window);
    hook.Press(kA);
    Deliver();
    QTest::mouseClick(&window, Qt::LeftButton, {}, Centre(kButtonSave));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.singleKeyEdit()->text(), "A ");
    admit = true;
    QTest::mouseClick(&window, Qt::LeftButton, {}, Centre(kButtonSave));
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(result.chosenKeys[0], kA);
}

TEST_F(KeyMapQtTest, HookedKeysFillTheEditsAndNeverReachThemAsTyping) {
    KeyAssignmentDialog window(*state, ui, hook, result);
    Show(window);
    hook.Press(kA);
    Deliver();
    EXPECT_EQ(window.singleKeyEdit()->text(), "A ");
    // Ctrl held while C is typed: the single-key edit keeps C, and the dialog says why.
    QTest::keyPress(window.windowHandle(), Qt::Key_Control, Qt::ControlModifier);
    hook.Press(kC);
    Deliver();
    QTest::keyRelease(window.windowHandle(), Qt::Key_Control);
    EXPECT_EQ(window.singleKeyEdit()->text(), "C ");
    EXPECT_TRUE(window.controller().modifierDropped());

    // A click into the combination edit switches to a combination.
    QTest::mouseClick(window.comboEdit(), Qt::LeftButton);
    EXPECT_EQ(result.assignType, ASSIGN_COMBO);
    EXPECT_TRUE(window.singleKeyEdit()->text().isEmpty());
    hook.Press(kLCtrl);
    hook.Press(kC);
    Deliver();
    EXPECT_EQ(window.comboEdit()->text(), "LCtrl + C ");

    // Keys pressed in the window itself are swallowed: Escape and Enter do not close it.
    QTest::keyClick(window.comboEdit(), Qt::Key_X);
    QTest::keyClick(window.comboEdit(), Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.comboEdit()->text(), "LCtrl + C ");

    QTest::mouseClick(&window, Qt::LeftButton, {}, Centre(kButtonSave));
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(result.assignType, ASSIGN_COMBO);
    EXPECT_EQ(result.chosenLength, 2u);

    // Reports after the dialog ended are not captured.
    EXPECT_FALSE(hook.installed());
}

TEST_F(KeyMapQtTest, WithoutTheHookNothingIsCapturedAndEnterOrEscapeStillDoNotClose) {
    hook.installResult = false;
    KeyAssignmentDialog window(*state, ui, hook, result);
    Show(window);
    window.singleKeyEdit()->setFocus();
    QTest::keyClick(window.singleKeyEdit(), Qt::Key_Escape);
    QTest::keyClick(window.singleKeyEdit(), Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    window.close();
    EXPECT_EQ(hook.removals, 0) << "no hook to remove";
}

TEST_F(KeyMapQtTest, ReopeningAFunctionKeySelectsItsItemAndAdvancedBrowseChoosesAFile) {
    Store(ASSIGN_FUNCTION, {0x00, 0xE2, 0x2C, 0x11});
    {
        KeyAssignmentDialog window(*state, ui, hook, result);
        Show(window);
        SkinnedTree& tree = *window.tree();
        EXPECT_TRUE(tree.isVisible());
        QTreeWidgetItem* windows = tree.topLevelItem(4);
        EXPECT_TRUE(windows->isExpanded());
        EXPECT_EQ(tree.selectedItems(), QList<QTreeWidgetItem*>{windows->child(1)});

        // The user picks a category: the dialog asks for a sub item and stays open.
        tree.setCurrentItem(windows);
        QTest::mouseClick(&window, Qt::LeftButton, {}, Centre(kButtonSave));
        EXPECT_TRUE(window.isVisible());
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, "Please select Sub item");
        tree.setCurrentItem(windows->child(0));
        QTest::mouseClick(&window, Qt::LeftButton, {}, Centre(kButtonSave));
        EXPECT_EQ(window.result(), QDialog::Accepted);
        EXPECT_EQ(result.chosenFunction, u"Розгорнути");
    }

    KeyAssignmentDialog window(*state, ui, hook, result);
    Show(window);
    QTest::mouseClick(&window, Qt::LeftButton, {}, Centre(kButtonFirstTab + 3));
    ui.files.push_back(fs::path("/srv/sound/beep.mp3"));
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(280, AdvancedRowTop(0) + 5));
    EXPECT_EQ(result.assignType, ASSIGN_PLAY_SOUND);
    EXPECT_EQ(result.chosenPath, u"/srv/sound/beep.mp3");
    EXPECT_EQ(window.screen(), window.Compose()) << "the whole dialog was drawn again";
}

TEST_F(KeyMapQtTest, RunKeyAssignmentEndsWithOkAndTheMainWindowCommitsIt) {
    // As the main window runs it: the dialog modally, then CommitKeyAssignment on OK.
    QTimer::singleShot(0, [this] {
        auto* window = qobject_cast<KeyAssignmentDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        hook.Press(kA);
        QCoreApplication::processEvents();
        QTest::mouseClick(window, Qt::LeftButton, {}, Centre(kButtonSave));
    });
    ASSERT_TRUE(RunKeyAssignment(*state, kKey, result, ui, hook, nullptr));
    ASSERT_TRUE(CommitKeyAssignment(*state, kKey, result));
    EXPECT_EQ(ReadRemapEntry(state->image, kKey), SingleKeyEntry(0x04));
    EXPECT_EQ(state->keyCustomised[kKey], 1);
    EXPECT_EQ(fs::file_size(dir / "keymap.bin"), 206920u);

    QTimer::singleShot(0, [] {
        auto* window = qobject_cast<KeyAssignmentDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        QTest::mouseClick(window, Qt::LeftButton, {}, Centre(kButtonCancel));
    });
    EXPECT_FALSE(RunKeyAssignment(*state, kKey, result, ui, hook, nullptr));
    EXPECT_FALSE(RunKeyAssignment(*state, kKeyCount, result, ui, hook, nullptr))
        << "not one of the keyboard's keys";
    EXPECT_EQ(hook.installs.size(), 2u);
    EXPECT_EQ(hook.removals, 2);
}

TEST_F(KeyMapQtTest, AFileNameThatIsNotUtf8IsRefusedNeverStoredChanged) {
    // A Latin-1 name inside a Latin-1 folder: Qt's text for it holds U+FFFD twice over.
    const fs::path folder = dir / std::string("M\xFCsik");
    const fs::path file = folder / std::string("caf\xE9.mp3");
    fs::create_directory(folder);
    test::WriteAll(file, {1, 2, 3});
    const QString shown = QFile::decodeName(QByteArray::fromStdString(file.native()));
    ASSERT_TRUE(shown.contains(QChar::ReplacementCharacter));
    EXPECT_NE(QFile::encodeName(shown).toStdString(), file.native()) << "Qt's text lost the bytes";

    // The chooser's answer is the file's own bytes again.
    const fs::path picked = NativePathOf(shown);
    EXPECT_EQ(picked.native(), file.native());
    const fs::path plain = dir / "plain.mp3";
    EXPECT_EQ(NativePathOf(QFile::decodeName(QByteArray::fromStdString(plain.native()))), plain);

    // Those bytes cannot be kept in the record: the dialog says so and chooses nothing.
    result.assignType = ASSIGN_NONE;
    result.chosenPath.clear();
    ui.files.push_back(picked);
    EXPECT_FALSE(ChooseShortcutPath(0, ui, result));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "The path cannot be stored: its name is not UTF-8\n");
    EXPECT_TRUE(result.chosenPath.empty());
    EXPECT_EQ(result.assignType, ASSIGN_NONE);

    // Had the host passed Qt's text on, the name would be another file's: refused as well.
    ui.files.push_back(fs::path(QFile::encodeName(shown).toStdString()));
    EXPECT_FALSE(ChooseShortcutPath(0, ui, result));
    EXPECT_TRUE(result.chosenPath.empty());
}

// Escape twice puts an amber ring round the page's control; the keys then walk the dialog, the
// tree opens its categories from them, and the accessible tree follows the same stops.
TEST_F(KeyMapQtTest, KeyboardFocusShowsARingAndTheAccessibleTreeFollowsIt) {
    constexpr std::uint8_t kEscape = 0x1B, kTab = 0x09, kRight = 0x27, kDown = 0x28;
    KeyAssignmentDialog window(*state, ui, hook, result);
    Show(window);
    const auto ringAt = [&window](std::uint8_t stop) {
        const HotRect r = KeyMapFocusRect(stop);
        return window.screen().pixelColor(r.left, r.top) == QColor(ToQColor(kFocusRingColour));
    };
    EXPECT_FALSE(ringAt(kStopSingleKeyEdit)) << "no ring while keys are captured";
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->focusChild(), nullptr);

    hook.Press(kEscape);
    hook.Press(kEscape);
    Deliver();
    EXPECT_TRUE(ringAt(kStopSingleKeyEdit));
    ASSERT_EQ(dialog->childCount(), 11);
    EXPECT_EQ(dialog->child(0)->text(QAccessible::Name), "Закрити");
    EXPECT_EQ(dialog->child(1)->role(), QAccessible::PageTab);
    EXPECT_TRUE(dialog->child(1)->state().checked);
    EXPECT_EQ(dialog->child(5)->role(), QAccessible::EditableText);
    EXPECT_EQ(dialog->child(10)->text(QAccessible::Name), "Зберегти");
    ASSERT_NE(dialog->focusChild(), nullptr);
    EXPECT_EQ(dialog->indexOfChild(dialog->focusChild()), 5);

    hook.Press(kTab);
    Deliver();
    EXPECT_TRUE(ringAt(kStopComboEdit));
    EXPECT_FALSE(ringAt(kStopSingleKeyEdit));
    EXPECT_EQ(dialog->indexOfChild(dialog->focusChild()), 6);

    hook.Press(kRight);
    hook.Press(kRight);
    hook.Press(kDown);
    hook.Press(kDown);
    hook.Press(kRight);
    Deliver();
    EXPECT_TRUE(ringAt(kStopFunctionTree));
    EXPECT_TRUE(window.tree()->topLevelItem(2)->isExpanded()) << "Right opened Мультимедіа";
    EXPECT_EQ(window.tree()->currentItem(), window.tree()->topLevelItem(2));
    QAccessibleInterface* tree = dialog->focusChild();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->role(), QAccessible::Tree);
    EXPECT_EQ(tree->text(QAccessible::Description), "Мультимедіа");

    // A click on a category's arrow is told to the logic too.
    window.tree()->topLevelItem(2)->setExpanded(false);
    EXPECT_FALSE(window.controller().categoryExpanded(2));

    // The press action of the tick box's child ticks it, as Space does.
    const int tick = dialog->childCount() - 4;
    ASSERT_EQ(dialog->child(tick)->role(), QAccessible::CheckBox);
    dialog->child(tick)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(window.controller().disableTicked());
    EXPECT_TRUE(dialog->child(tick)->state().checked);
    EXPECT_TRUE(ringAt(kButtonTickBox));
}

// The function tree and the macro list are on the accessible tree with their items: categories
// expandable and expanded as shown, a category's functions following it once it is open, and
// toggling an item chooses it as a click does.
TEST_F(KeyMapQtTest, TheFunctionsAndMacrosAreItemsOnTheAccessibleTree) {
    KeyAssignmentDialog window(*state, ui, hook, result);
    Show(window);
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&window);
    QTest::mouseClick(&window, Qt::LeftButton, {}, Centre(kButtonFirstTab + 1));
    QAccessibleInterface* macros = test::AccessibleChild(dialog, QAccessible::List, "Макрос");
    ASSERT_NE(macros, nullptr);
    EXPECT_EQ(macros->parent(), dialog);
    EXPECT_EQ(test::AccessibleNames(test::AccessibleItems(macros)),
              (std::vector<std::string>{"Один", "Два", "Три"}));

    QTest::mouseClick(&window, Qt::LeftButton, {}, Centre(kButtonFirstTab + 2));
    QAccessibleInterface* tree =
        test::AccessibleChild(dialog, QAccessible::Tree, "Основна функція");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(dialog->child(dialog->indexOfChild(tree)), tree);
    std::vector<test::AccessibleItem> items = test::AccessibleItems(tree);
    ASSERT_EQ(items.size(), 9u) << "the categories, closed";
    EXPECT_EQ(items[2].name, "Мультимедіа");
    EXPECT_TRUE(items[2].item->state().expandable);
    EXPECT_FALSE(items[2].expanded);
    EXPECT_EQ(items[2].item->parent(), tree);

    window.tree()->topLevelItem(2)->setExpanded(true);
    items = test::AccessibleItems(tree);
    ASSERT_EQ(items.size(), 17u) << "Мультимедіа's eight functions follow it";
    EXPECT_TRUE(items[2].expanded);
    EXPECT_EQ(items[5].name, "Далі");
    items[5].item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(window.controller().treeSelection(), 5u);
    EXPECT_TRUE(test::AccessibleItems(tree)[5].selected);
}

} // namespace
} // namespace hx
