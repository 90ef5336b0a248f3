/*
 * Tests the key assignment dialog's logic without a window, through KeyMapFixture's dialog,
 * result, state and scripted ui. Store puts an assignment into the key's record, and Open reads it
 * back into a page, edit texts, a focus and the result. CaptureKey and HookKey feed keys as the
 * hook reports them, and Click and ClickCell press buttons and advanced-page cells. Save leaves
 * the result, and CommitKeyAssignment encodes it into the key record and the remap entry. Each
 * call returns effects (focus, repaint, end, startMove) for the window to act on.
 */
#include "config/EncodeAssignment.h"
#include "model/FunctionCatalogue.h"
#include "model/KeyCatalogue.h"
#include "ui/keymap/KeyMapLayout.h"
#include "model/RemapEntry.h"
#include "ui/keymap/ShortcutChooser.h"
#include "support/TempDir.h"
#include "KeyMapFixture.h"

#include <string>

namespace hx {
namespace {

using test::KeyMapFixture;

// These key codes are fed to CaptureKey and HookKey and expected back in result.chosenKeys.
constexpr std::uint8_t kA = 0x41, kC = 0x43, kX = 0x58;
constexpr std::uint8_t kLCtrl = 0xA2, kLAlt = 0xA4, kDel = 0x2E;

// Finds a function tree item by its text with a linear search. It returns kFunctionTree.size()
// when nothing matches, a value no tree selection can equal.
std::size_t TreeIndexOf(std::u16string_view text) {
    for (std::size_t i = 0; i < kFunctionTree.size(); ++i) {
        if (kFunctionTree[i].text == text)
            return i;
    }
    return kFunctionTree.size();
}

// Buttons are tried in table order with inclusive edges, so x 81, shared by two tabs, goes to the
// earlier tab. The tick box is hit in a margin around it, from x 14 to 34 and y 246 to 265.
TEST(KeyMapLayoutTest, HitTestsFollowTheTableOrderWithInclusiveEdges) {
    struct Case {
        const char* name;
        int x, y;
        std::uint8_t button;
    } const cases[] = {
        {"tick box margin, top left", 14, 246, kButtonTickBox},
        {"tick box margin, bottom right", 34, 265, kButtonTickBox},
        {"beyond the tick box margin", 35, 265, kNoButton},
        {"tick box margin wins over nothing left of it", 13, 250, kNoButton},
        {"close button corner", 303, 2, kButtonClose},
        {"tab strip row above the tabs", 40, 30, kButtonTabStrip},
        {"shared tab edge goes to the earlier tab", 81, 40, kButtonFirstTab},
        {"last tab", 324, 57, kButtonFirstTab + 3},
        {"save corner", 305, 268, kButtonSave},
        {"between Cancel and Save", 258, 250, kNoButton},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyMapButtonHitTest(c.x, c.y), c.button) << c.name;

    struct CellCase {
        const char* name;
        int x, y;
        std::uint8_t cell;
    } const cells[] = {
        {"radio of row 0", 15, 72, 0},      {"above the radio", 15, 71, kNoCell},
        {"label of row 1", 72, 114, 5},     {"path field of row 2", 83, 128, 10},
        {"browse of row 0", 302, 83, 3},    {"browse of row 3", 256, 158, 15},
        {"between rows", 280, 90, kNoCell},
    };
    // Advanced cells are numbered row × 4 + column, with radio 0, label 1, path 2 and browse 3. So
    // row 1's label is 5, row 2's path is 10 and row 3's browse is 15.
    for (const CellCase& c : cells)
        EXPECT_EQ(AdvancedCellHitTest(c.x, c.y), c.cell) << c.name;
}

// For each stored type, Open picks the page, fills the matching edit or list, and returns the
// focus the window should give.
TEST_F(KeyMapFixture, OpeningShowsTheStoredAssignmentOnItsPage) {
    // Single key.
    Store(ASSIGN_KEY, {kA}, 1);
    KeyMapEffects e = dialog.Open(kKey);
    EXPECT_EQ(dialog.page(), KeyMapPage::kKeys);
    EXPECT_EQ(dialog.singleKeyText(), u"A ");
    EXPECT_EQ(e.focus, KeyMapFocus::kSingleKeyEdit);
    EXPECT_EQ(result.chosenKeys[0], kA);
    EXPECT_EQ(result.chosenLength, 1u);

    // Combination: names joined by "+ ", each keeping its trailing space.
    Store(ASSIGN_COMBO, {kLCtrl, kC, 0}, 2);
    e = dialog.Open(kKey);
    EXPECT_EQ(dialog.comboText(), u"LCtrl + C ");
    EXPECT_EQ(e.focus, KeyMapFocus::kComboEdit);
    EXPECT_EQ(result.assignType, ASSIGN_COMBO);
    EXPECT_EQ(result.chosenLength, 2u);

    // Macro: the list line of the stored slot, or none when the library has no such line.
    Store(ASSIGN_MACRO, {4, 1, 2, 0});
    e = dialog.Open(kKey);
    EXPECT_EQ(dialog.page(), KeyMapPage::kMacro);
    EXPECT_EQ(e.focus, KeyMapFocus::kMacroList);
    EXPECT_EQ(dialog.macroNames(), (std::vector<std::u16string>{u"Один", u"Два", u"Три"}));
    EXPECT_EQ(dialog.macroSelection(), 2);
    Store(ASSIGN_MACRO, {4, 1, 7, 0});
    dialog.Open(kKey);
    EXPECT_EQ(dialog.macroSelection(), -1);

    // Function: preselected in the tree, its category opened.
    Store(ASSIGN_FUNCTION, {0x03, 0x00, 0xB5, 0x00});
    // Open finds the function whose four bytes match the record, selects its tree item and opens
    // the category that holds it.
    dialog.Open(kKey);
    EXPECT_EQ(dialog.page(), KeyMapPage::kFunction);
    EXPECT_EQ(result.chosenFunction, u"Далі");
    EXPECT_EQ(dialog.treeSelection(), TreeIndexOf(u"Далі"));
    EXPECT_EQ(dialog.expandedCategory(), TreeIndexOf(u"Мультимедіа"));

    // Shortcut: the row of its kind and its path.
    Store(ASSIGN_RUN_PROGRAM, {0x03, 0x00, 0x23, 0x02});
    // A program shortcut shows row 1 as the chosen shortcut with its path, but leaves the radio
    // unset.
    StoreShortcutPath(state->keys[kKey], u"/usr/bin/editor");
    dialog.Open(kKey);
    EXPECT_EQ(dialog.page(), KeyMapPage::kAdvanced);
    EXPECT_EQ(dialog.shortcutRow(), 1);
    EXPECT_EQ(dialog.radioCell(), kNoCell);
    EXPECT_EQ(result.chosenPath, u"/usr/bin/editor");

    // The advanced tab's mark: page 0 with empty edits and nothing focused.
    Store(ASSIGN_NONE, {});
    e = dialog.Open(kKey);
    EXPECT_EQ(dialog.page(), KeyMapPage::kKeys);
    EXPECT_EQ(result.assignType, ASSIGN_NONE);
    // Nothing is focused here, unlike the keys-page records above, whose edits take focus.
    EXPECT_EQ(e.focus, KeyMapFocus::kNone);
    EXPECT_TRUE(dialog.singleKeyText().empty() && dialog.comboText().empty());
}

TEST_F(KeyMapFixture, OpeningTakesTheTickBoxFromTheEnableBitAndKeepsTheLastFunction) {
    // A cleared enable bit ticks the disable box and makes result.keyEnabled 0.
    state->image.SetEnableBit(kKeyLayout[kKey].enableBit(), false);
    // Set before Open, this stands for the function chosen at an earlier opening.
    result.chosenFunction = u"Новий";
    dialog.Open(kKey);
    EXPECT_TRUE(dialog.disableTicked());
    EXPECT_EQ(result.keyEnabled, 0);
    // Not a function key: the tree still shows the function chosen last time.
    EXPECT_EQ(dialog.treeSelection(), TreeIndexOf(u"Новий"));
    EXPECT_EQ(dialog.expandedCategory(), TreeIndexOf(u"Клавіша швидкого вибору команд"));

    // A function record that matches no function clears the choice.
    Store(ASSIGN_FUNCTION, {0x09, 0x09, 0x09, 0x09});
    dialog.Open(kKey);
    // Bytes that match no catalogue function empty chosenFunction and leave the tree with no
    // selection at all, not item 0.
    EXPECT_TRUE(result.chosenFunction.empty());
    EXPECT_EQ(dialog.treeSelection(), std::nullopt);
}

TEST_F(KeyMapFixture, KeysAreCapturedOnlyWhileTheHookIsInstalled) {
    dialog.Open(kKey);
    // The hook flag is still off after Open, so this capture is dropped.
    dialog.CaptureKey(kA);
    EXPECT_EQ(result.chosenLength, 1u);
    EXPECT_EQ(result.chosenKeys[0], 0) << "stored own-function key: nothing captured";

    dialog.SetHookInstalled(true);
    // With the hook on, the single-key edit keeps only the last key: X replaces A and the length
    // stays 1.
    dialog.CaptureKey(kA);
    dialog.CaptureKey(kX);
    EXPECT_EQ(dialog.singleKeyText(), u"X ");
    EXPECT_EQ(result.chosenKeys[0], kX);
    EXPECT_EQ(result.chosenLength, 1u);
}

TEST_F(KeyMapFixture, AFourthKeyStartsANewCombination) {
    dialog.Open(kKey);
    dialog.SetHookInstalled(true);
    dialog.EditFocused(KeyMapEdit::kSingleKey); // the opening's own focus passes
    EXPECT_EQ(result.assignType, ASSIGN_KEY);
    dialog.EditFocused(KeyMapEdit::kCombo);
    EXPECT_EQ(result.assignType, ASSIGN_COMBO);
    dialog.CaptureKey(kLCtrl);
    dialog.CaptureKey(kLAlt);
    dialog.CaptureKey(kDel);
    EXPECT_EQ(dialog.comboText(), u"LCtrl + LAlt + Del ");
    // A combination holds three keys, and a fourth clears it and starts a new one with that key
    // alone.
    dialog.CaptureKey(kX);
    EXPECT_EQ(dialog.comboText(), u"X ");

    // Save keeps the combo type with length 1 and a zeroed second slot, so no earlier key of the
    // combination survives.
    const KeyMapEffects e = Click(kButtonSave);
    EXPECT_EQ(e.end, DialogEnd::kOk);
    EXPECT_EQ(result.assignType, ASSIGN_COMBO);
    EXPECT_EQ(result.chosenLength, 1u);
    EXPECT_EQ(result.chosenKeys[0], kX);
    EXPECT_EQ(result.chosenKeys[1], 0);
}

// The single-key edit keeps one key: a key typed with Ctrl (or Alt, Shift, Win) held keeps the
// key alone, and the dialog says so and where Ctrl goes. The combination edit keeps Ctrl.
TEST_F(KeyMapFixture, AModifierTheSingleKeyEditCannotKeepIsSaid) {
    dialog.Open(kKey);
    dialog.SetHookInstalled(true);
    dialog.EditFocused(KeyMapEdit::kSingleKey);
    EXPECT_EQ(dialog.HookKey(kLCtrl, false, true).repaint, KeyMapRepaint::kNone);
    EXPECT_EQ(dialog.singleKeyText(), u"LCtrl ");
    EXPECT_FALSE(dialog.modifierDropped()) << "Ctrl alone is one key the edit takes";

    // C typed with a modifier held (third argument true) keeps C alone and sets the dropped flag.
    // That forces a whole repaint so the dialog can say so. A key typed without a modifier clears
    // the flag and repaints again.
    EXPECT_EQ(dialog.HookKey(kC, false, true).repaint, KeyMapRepaint::kWhole);
    EXPECT_EQ(dialog.singleKeyText(), u"C ");
    EXPECT_TRUE(dialog.modifierDropped());
    EXPECT_EQ(dialog.HookKey(kA).repaint, KeyMapRepaint::kWhole);
    EXPECT_FALSE(dialog.modifierDropped()) << "a key alone is kept whole";

    dialog.HookKey(kC, false, true);
    // Moving to the combination edit clears the dropped flag. There Ctrl and then C build a
    // two-key combination, and nothing is dropped.
    dialog.EditFocused(KeyMapEdit::kCombo);
    EXPECT_FALSE(dialog.modifierDropped());
    dialog.HookKey(kLCtrl, false, true);
    dialog.HookKey(kC, false, true);
    EXPECT_EQ(dialog.comboText(), u"LCtrl + C ");
    EXPECT_FALSE(dialog.modifierDropped());
}

TEST_F(KeyMapFixture, AStoredCountOutOfRangeStartsANewCombinationSafely) {
    // A stored count of 255 is larger than any combination. The first capture starts a new
    // combination of one key instead of appending after the stored count.
    Store(ASSIGN_COMBO, {kLCtrl, kC}, 255);
    dialog.Open(kKey);
    dialog.SetHookInstalled(true);
    dialog.EditFocused(KeyMapEdit::kCombo);
    dialog.CaptureKey(kA);
    EXPECT_EQ(result.chosenLength, 1u);
    EXPECT_EQ(dialog.comboText(), u"A ");
}

TEST_F(KeyMapFixture, FocusingTheOtherEditSwitchesModeAndDiscardsTheKeys) {
    Store(ASSIGN_COMBO, {kLCtrl, kC}, 2);
    dialog.Open(kKey);
    dialog.EditFocused(KeyMapEdit::kCombo); // the opening's own focus
    EXPECT_EQ(result.chosenKeys[1], kC);
    // Focusing the single-key edit switches the type to single key and clears both chosen key
    // slots and the combination text. Save with no key then gives the key's own function.
    dialog.EditFocused(KeyMapEdit::kSingleKey);
    EXPECT_EQ(result.assignType, ASSIGN_KEY);
    EXPECT_EQ(result.chosenKeys[0], 0);
    EXPECT_EQ(result.chosenKeys[1], 0);
    EXPECT_TRUE(dialog.comboText().empty());
    Click(kButtonSave);
    EXPECT_EQ(result.assignType, ASSIGN_DEFAULT);
}

TEST_F(KeyMapFixture, SaveOnEachPageLeavesTheResultForTheEncoder) {
    // Keys page without a key: the key's own function.
    dialog.Open(kKey);
    // One click on the tick box of an enabled key ticks it. Save with no key chosen then gives the
    // own function with keyEnabled 0.
    Click(kButtonTickBox);
    KeyMapEffects e = Click(kButtonSave);
    EXPECT_EQ(e.end, DialogEnd::kOk);
    EXPECT_EQ(result.assignType, ASSIGN_DEFAULT);
    EXPECT_EQ(result.keyEnabled, 0);

    // Macro page: the selected line, or the own function and enabled without one.
    dialog.Open(kKey);
    Click(kButtonFirstTab + 1);
    Click(kButtonTickBox);
    Click(kButtonSave);
    EXPECT_EQ(result.assignType, ASSIGN_DEFAULT);
    EXPECT_EQ(result.keyEnabled, 1);
    dialog.Open(kKey);
    Click(kButtonFirstTab + 1);
    dialog.SetMacroSelection(1);
    Click(kButtonTickBox);
    Click(kButtonSave);
    EXPECT_EQ(result.assignType, ASSIGN_MACRO);
    EXPECT_EQ(result.chosenMacro, 1);
    EXPECT_EQ(result.keyEnabled, 0);

    // Function page: its tab selects the first item.
    dialog.Open(kKey);
    // Arriving on the function tab selects tree item 0. Save with a leaf item selected ends with
    // OK and shows no message.
    Click(kButtonFirstTab + 2);
    EXPECT_EQ(dialog.treeSelection(), 0u);
    dialog.SetTreeSelection(TreeIndexOf(u"Вставити"));
    e = Click(kButtonSave);
    EXPECT_EQ(e.end, DialogEnd::kOk);
    EXPECT_EQ(result.assignType, ASSIGN_FUNCTION);
    EXPECT_EQ(result.chosenFunction, u"Вставити");
    EXPECT_TRUE(ui.shown.empty());
}

// Both a category item and an empty selection refuse Save. The dialog stays open, keeps the
// earlier chosenFunction and shows one OK-only message per attempt, so two in all.
TEST_F(KeyMapFixture, ACategoryOrNoTreeItemAsksForASubItemAndStaysOpen) {
    for (const std::optional<std::size_t> item :
         {std::optional(TreeIndexOf(u"Windows")), std::optional<std::size_t>()}) {
        dialog.Open(kKey);
        Click(kButtonFirstTab + 2);
        dialog.SetTreeSelection(item);
        result.chosenFunction = u"Пошук";
        const KeyMapEffects e = Click(kButtonSave);
        EXPECT_EQ(e.end, DialogEnd::kNone);
        EXPECT_EQ(result.chosenFunction, u"Пошук");
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown.back().text, "Please select Sub item");
        EXPECT_EQ(ui.shown.back().buttons, MessageButtons::kOk);
    }
    EXPECT_EQ(ui.shown.size(), 2u);
}

TEST_F(KeyMapFixture, ResetCancelAndCloseEndTheDialog) {
    Store(ASSIGN_KEY, {kA}, 1);
    dialog.Open(kKey);
    // Reset ends with OK and sets chosenLength to kResetLength. Cancel and Close end with Cancel
    // and clear the chosen keys. A click on the tab strip outside any tab ends nothing.
    KeyMapEffects e = Click(kButtonReset);
    EXPECT_EQ(e.end, DialogEnd::kOk);
    EXPECT_EQ(result.chosenLength, assignment::kResetLength);

    dialog.Open(kKey);
    e = Click(kButtonCancel);
    EXPECT_EQ(e.end, DialogEnd::kCancel);
    EXPECT_EQ(result.chosenLength, 0u);
    EXPECT_EQ(result.chosenKeys[0], 0);

    dialog.Open(kKey);
    EXPECT_EQ(Click(kButtonClose).end, DialogEnd::kCancel);
    EXPECT_EQ(Click(kButtonTabStrip).end, DialogEnd::kNone);
}

TEST_F(KeyMapFixture, TabClicksChangeTheKeyRecordOnlyWhenTheDialogEndsWithOk) {
    Store(ASSIGN_MACRO, {4, 1, 1, 0});
    const KeyRecord stored = state->keys[kKey];

    // Cancel after the keys tab and the advanced tab: the table is as it was.
    for (std::uint8_t button : {kButtonCancel, kButtonClose}) {
        dialog.Open(kKey);
        // Open showed the macro page, so the first click on the keys tab repaints the whole
        // dialog. A second click on the tab already shown repaints only the page content.
        EXPECT_EQ(Click(kButtonFirstTab).repaint, KeyMapRepaint::kWhole);
        EXPECT_EQ(Click(kButtonFirstTab).repaint, KeyMapRepaint::kPageContent);
        Click(kButtonFirstTab + 3);
        Click(button);
        // Cancel and Close leave the key record exactly as stored, whatever tabs were visited.
        EXPECT_EQ(state->keys[kKey], stored);
    }

    // OK: the advanced tab's mark reaches the record, for the encoder to build on.
    dialog.Open(kKey);
    Click(kButtonFirstTab + 3);
    // Visiting the advanced tab alone leaves the record as it was. Only Save writes ASSIGN_NONE
    // with zeroed codes, and it keeps the key's default virtual key.
    EXPECT_EQ(state->keys[kKey], stored);
    EXPECT_EQ(Click(kButtonSave).end, DialogEnd::kOk);
    EXPECT_EQ(state->keys[kKey].at(keyrecord::kAssignType), ASSIGN_NONE);
    EXPECT_EQ(state->keys[kKey].at(keyrecord::kChosenCodes, 0), 0);
    EXPECT_EQ(state->keys[kKey].at(keyrecord::kDefaultVk), kKeyLayout[kKey].defaultVk);
}

TEST_F(KeyMapFixture, AdvancedPageRadiosAndBrowseButtons) {
    dialog.Open(kKey);
    // The tab click itself lands on no cell: nothing chosen yet means the own function.
    KeyMapEffects e = Click(kButtonFirstTab + 3);
    EXPECT_EQ(dialog.page(), KeyMapPage::kAdvanced);
    EXPECT_EQ(result.assignType, ASSIGN_DEFAULT);
    EXPECT_EQ(e.repaint, KeyMapRepaint::kWhole);

    // A radio chooses the row and forgets the path.
    result.chosenPath = u"/old";
    // ClickCell takes a row and a column. Row 2's radio is cell 8 (2 × 4 + 0); it makes row 2 the
    // shortcut row and drops the old path.
    e = ClickCell(2, 0);
    EXPECT_EQ(dialog.radioCell(), 8);
    EXPECT_EQ(dialog.shortcutRow(), 2);
    EXPECT_TRUE(result.chosenPath.empty());
    EXPECT_EQ(e.repaint, KeyMapRepaint::kWhole);

    // A cancelled chooser moves the radio but changes nothing else and repaints nothing.
    ui.files.push_back(std::nullopt);
    // A nullopt queued in ui.files stands for the user cancelling the chooser that row 0's browse
    // button opens.
    e = ClickCell(0, 3);
    EXPECT_EQ(dialog.radioCell(), 0);
    EXPECT_EQ(dialog.shortcutRow(), 2);
    EXPECT_EQ(e.repaint, KeyMapRepaint::kNone);
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    // Row 0's chooser asks for an existing mp3 file to open, with the filter, name and suffix set
    // for mp3.
    const FileDialogRequest& mp3 = ui.fileRequests[0];
    EXPECT_EQ(mp3.mode, FileDialogMode::kOpen);
    EXPECT_TRUE(mp3.mustExist);
    EXPECT_EQ(mp3.filter, "mp3 Files(*.mp3)");
    EXPECT_EQ(mp3.initialName, "*.mp3");
    EXPECT_EQ(mp3.defaultSuffix, "mp3");

    // A chosen folder sets the row and the kind.
    ui.files.push_back(std::filesystem::path("/home/u/Музика"));
    // Row 3's browse button opens a folder chooser instead of a file chooser.
    e = ClickCell(3, 3);
    EXPECT_EQ(ui.fileRequests.back().mode, FileDialogMode::kFolder);
    EXPECT_EQ(ui.fileRequests.back().title, "modification path");
    EXPECT_EQ(dialog.shortcutRow(), 3);
    EXPECT_EQ(result.assignType, ASSIGN_OPEN_FOLDER);
    EXPECT_EQ(result.chosenPath, u"/home/u/Музика");
    EXPECT_EQ(e.repaint, KeyMapRepaint::kWhole);

    // Label and path cells do nothing.
    EXPECT_EQ(ClickCell(1, 1).repaint, KeyMapRepaint::kNone);
    EXPECT_EQ(ClickCell(1, 2).repaint, KeyMapRepaint::kNone);
    EXPECT_EQ(Click(kButtonSave).end, DialogEnd::kOk);
    EXPECT_EQ(result.assignType, ASSIGN_OPEN_FOLDER);
}

// An empty folder path and a 301-character path are both refused with a message. No row is chosen,
// the type stays the own function and nothing repaints.
TEST_F(KeyMapFixture, RefusedPathsAreExplainedAndChooseNothing) {
    struct Case {
        const char* name;
        std::string path;
        std::string message;
    } const cases[] = {
        {"folder without a path", "", "Please select a folder\n"},
        {"path too long", "/" + std::string(300, 'a'), std::string(kPathTooLongMessage)},
    };
    for (const Case& c : cases) {
        dialog.Open(kKey);
        Click(kButtonFirstTab + 3);
        ui.files.push_back(std::filesystem::path(c.path));
        const KeyMapEffects e = ClickCell(3, 3);
        EXPECT_EQ(dialog.shortcutRow(), kNoCell) << c.name;
        EXPECT_EQ(result.assignType, ASSIGN_DEFAULT) << c.name;
        EXPECT_EQ(e.repaint, KeyMapRepaint::kNone) << c.name;
        ASSERT_FALSE(ui.shown.empty()) << c.name;
        EXPECT_EQ(ui.shown.back().text, c.message) << c.name;
    }
}

TEST_F(KeyMapFixture, ARadioWithoutAPathGivesTheKeyItsOwnFunction) {
    // A program shortcut reopened; the user picks the sound row's radio and saves.
    Store(ASSIGN_RUN_PROGRAM, {0x03, 0x00, 0x23, 0x02});
    StoreShortcutPath(state->keys[kKey], u"/usr/bin/editor");
    dialog.Open(kKey);
    // The radio moves the shortcut row to row 0 and forgets the stored path. A row without a path
    // saves as the key's own function, not as the reopened program.
    ClickCell(0, 0);
    EXPECT_EQ(Click(kButtonSave).end, DialogEnd::kOk);
    EXPECT_EQ(result.assignType, ASSIGN_DEFAULT);
}

TEST_F(KeyMapFixture, HoverMarksButtonsAndPlainPointerMovesDragTheDialog) {
    dialog.Open(kKey);
    const DialogButtonSpec& save = kDialogButtons[kButtonSave];
    // The first move onto Save lights it (state 1) and asks to start a window move. A further move
    // inside the same button asks for neither.
    KeyMapEffects e = dialog.MouseMove(save.left, save.top);
    EXPECT_EQ(dialog.buttonState(kButtonSave), 1);
    EXPECT_TRUE(e.startMove);
    EXPECT_FALSE(dialog.MouseMove(save.left + 1, save.top).startMove) << "same button";

    // The tick box never shows hover, and moving onto it does not clear Save's hover; only a move
    // over no button clears it.
    e = dialog.MouseMove(kDialogButtons[kButtonTickBox].left, kDialogButtons[kButtonTickBox].top);
    EXPECT_EQ(dialog.buttonState(kButtonTickBox), 0) << "the tick box shows its tick, not hover";
    EXPECT_EQ(dialog.buttonState(kButtonSave), 1) << "left on until the pointer is on none";
    dialog.MouseMove(150, 150);
    EXPECT_EQ(dialog.buttonState(kButtonSave), 0);
    // Moves over empty space ask to start a window move, and once the hover is cleared they
    // repaint nothing.
    EXPECT_TRUE(dialog.MouseMove(151, 150).startMove);
    EXPECT_EQ(dialog.MouseMove(152, 150).repaint, KeyMapRepaint::kNone);

    // On the advanced page, arriving from a button redraws the browse buttons.
    Click(kButtonFirstTab + 3);
    dialog.MouseMove(save.left, save.top);
    // Moving from the Save button onto row 1's browse button repaints just the browse buttons and
    // marks row 1 as hovered.
    e = dialog.MouseMove(280, AdvancedRowTop(1) + 5);
    EXPECT_EQ(e.repaint, KeyMapRepaint::kBrowseButtons);
    EXPECT_EQ(dialog.browseHoverRow(), 1u);
}

// The dialog and the encoder together, as the main window runs them.
class KeyMapRoundTripTest : public KeyMapFixture {
protected:
    // Gives the state a fresh temporary data folder for the round trips.
    KeyMapRoundTripTest() { state->folders.data = dir.path(); }
    // Reads the key's remap entry from the state's device image as the commit left it.
    RemapBytes Entry() const { return ReadRemapEntry(state->image, kKey); }
    test::TempDir dir;
};

TEST_F(KeyMapRoundTripTest, SavingAReopenedAssignmentStoresItAgain) {
    struct Case {
        const char* name;
        std::uint8_t type;
        std::initializer_list<std::uint8_t> data;
        std::uint8_t length;
    } const cases[] = {
        {"combination", ASSIGN_COMBO, {kLCtrl, kC}, 2},
        {"folder shortcut", ASSIGN_OPEN_FOLDER, {0x03, 0x00, 0x23, 0x02}, 0},
        {"function", ASSIGN_FUNCTION, {0x00, 0xE0, 0x19, 0x00}, 0},
        {"macro", ASSIGN_MACRO, {0x04, 0x01, 0x02, 0x00}, 0},
    };
    for (const Case& c : cases) {
        Store(c.type, c.data, c.length);
        if (IsShortcutType(c.type))
            StoreShortcutPath(state->keys[kKey], u"/srv/Музика");
        // The stored assignment encoded once, then reopened and saved unchanged.
        dialog.Open(kKey);
        // After Open the test sends the combo edit's focus notification the window would send,
        // before Save reads the edit.
        if (c.type == ASSIGN_COMBO)
            dialog.EditFocused(KeyMapEdit::kCombo); // the focus the opening gave
        ASSERT_EQ(Click(kButtonSave).end, DialogEnd::kOk) << c.name;
        ASSERT_TRUE(CommitKeyAssignment(*state, kKey, result)) << c.name;
        const KeyRecord first = state->keys[kKey];
        const RemapBytes firstEntry = Entry();

        dialog.Open(kKey);
        if (c.type == ASSIGN_COMBO)
            dialog.EditFocused(KeyMapEdit::kCombo); // the focus the opening gave
        ASSERT_EQ(Click(kButtonSave).end, DialogEnd::kOk) << c.name;
        ASSERT_TRUE(CommitKeyAssignment(*state, kKey, result)) << c.name;
        // The second save must reproduce the first record and remap entry exactly, so reopening
        // and saving loses nothing.
        EXPECT_EQ(state->keys[kKey], first) << c.name;
        EXPECT_EQ(Entry(), firstEntry) << c.name;
        EXPECT_EQ(state->keys[kKey].at(keyrecord::kAssignType), c.type) << c.name;
        EXPECT_EQ(state->keyCustomised[kKey], 1) << c.name;
    }
}

TEST_F(KeyMapRoundTripTest, CombinationOfCtrlAndCReachesTheRemapEntry) {
    dialog.Open(kKey);
    dialog.SetHookInstalled(true);
    dialog.EditFocused(KeyMapEdit::kCombo);
    dialog.CaptureKey(kLCtrl);
    dialog.CaptureKey(kC);
    ASSERT_EQ(Click(kButtonSave).end, DialogEnd::kOk);
    ASSERT_TRUE(CommitKeyAssignment(*state, kKey, result));
    EXPECT_EQ(Entry(), (RemapBytes{0x00, 0xE0, 0x06, 0x00}));
    // The tick box was never clicked, so the enable bit ends up set.
    EXPECT_TRUE(state->image.EnableBit(kKeyLayout[kKey].enableBit()));
}

TEST_F(KeyMapRoundTripTest, KeysPressedOnAnotherPageLeaveNothingBehindOnTheKeysPage) {
    // An earlier combination on the key, so a stale count would keep its entry.
    Store(ASSIGN_COMBO, {kLCtrl, kC}, 2);
    WriteRemapEntry(state->image, kKey, {0x00, 0xE0, 0x06, 0x00});
    constexpr std::uint8_t kUp = 0x26, kDown = 0x28, kLeft = 0x25;
    struct Case {
        const char* name;
        KeyMapPage away;
    } const cases[] = {{"macro page", KeyMapPage::kMacro},
                       {"function page", KeyMapPage::kFunction},
                       {"advanced page", KeyMapPage::kAdvanced}};
    for (const Case& c : cases) {
        dialog.Open(kKey);
        dialog.SetHookInstalled(true);
        // The page value is added to kButtonFirstTab to click that page's tab, as the other tests
        // do with +1, +2 and +3.
        Click(kButtonFirstTab + static_cast<std::uint8_t>(c.away));
        // Arrow keys move through the macro list; the hook reports them all the same.
        for (std::uint8_t vk : {kUp, kDown, kLeft})
            dialog.CaptureKey(vk);
        Click(kButtonFirstTab); // back to the keys page; no focus notification follows
        dialog.CaptureKey(kX);
        EXPECT_EQ(dialog.singleKeyText(), u"X ") << c.name;
        ASSERT_EQ(Click(kButtonSave).end, DialogEnd::kOk) << c.name;
        // The arrows pressed on the other page must not count. Save holds one key, and the commit
        // writes count 1 with the second code zeroed, replacing the earlier combination's entry.
        EXPECT_EQ(result.chosenLength, 1u) << c.name;
        ASSERT_TRUE(CommitKeyAssignment(*state, kKey, result)) << c.name;
        EXPECT_EQ(Entry(), (RemapBytes{0x00, 0x00, 0x1B, 0x00})) << c.name << ": X on the keyboard";
        const KeyRecord& r = state->keys[kKey];
        EXPECT_EQ(r.at(keyrecord::kChosenCount), 1) << c.name;
        EXPECT_EQ(r.at(keyrecord::kChosenCodes, 0), kX) << c.name;
        EXPECT_EQ(r.at(keyrecord::kChosenCodes, 1), 0) << c.name;
    }

    // A record that carries stray bytes behind its single key shows one key and saves one.
    Store(ASSIGN_KEY, {kA, kUp, kDown}, 3);
    // For a single-key record the stored count of 3 is not used: one key is shown, saved and
    // counted.
    dialog.Open(kKey);
    EXPECT_EQ(dialog.singleKeyText(), u"A ");
    ASSERT_EQ(Click(kButtonSave).end, DialogEnd::kOk);
    ASSERT_TRUE(CommitKeyAssignment(*state, kKey, result));
    EXPECT_EQ(Entry(), (RemapBytes{0x00, 0x00, 0x04, 0x00}));
    EXPECT_EQ(state->keys[kKey].at(keyrecord::kChosenCount), 1);
}

TEST_F(KeyMapRoundTripTest, KeysWithoutADeviceCodeAreNotCaptured) {
    // Mute, Next, F13 and the keypad's 5 without Num Lock (Clear) have no code on the keyboard.
    constexpr std::uint8_t kMute = 0xAD, kNext = 0xB0, kF13 = 0x7C, kClear = 0x0C;
    dialog.Open(kKey);
    dialog.SetHookInstalled(true);
    dialog.CaptureKey(kA);
    // Each of these codes is dropped, so A stays the single key.
    for (std::uint8_t vk : {kMute, kNext, kF13, kClear, std::uint8_t{0x07}}) {
        dialog.CaptureKey(vk);
        EXPECT_EQ(dialog.singleKeyText(), u"A ") << int(vk);
        EXPECT_EQ(result.chosenKeys[0], kA) << int(vk);
    }
    dialog.EditFocused(KeyMapEdit::kCombo);
    dialog.CaptureKey(kLCtrl);
    // In the combination, Mute between Ctrl and C is dropped, leaving a two-key combination.
    dialog.CaptureKey(kMute);
    dialog.CaptureKey(kC);
    EXPECT_EQ(dialog.comboText(), u"LCtrl + C ");
    ASSERT_EQ(Click(kButtonSave).end, DialogEnd::kOk);
    ASSERT_TRUE(CommitKeyAssignment(*state, kKey, result));
    EXPECT_EQ(Entry(), (RemapBytes{0x00, 0xE0, 0x06, 0x00}));
}

// Escape twice hands the keyboard to the dialog and takes the pair back; a single Escape is
// captured as any key is. Space on an edit captures again.
TEST_F(KeyMapFixture, EscapeTwiceLeavesCaptureAndTheKeyboardWorksTheDialog) {
    constexpr std::uint8_t kEscape = 0x1B, kTab = 0x09, kEnter = 0x0D;
    constexpr std::uint8_t kLeft = 0x25, kRight = 0x27, kDown = 0x28;
    dialog.Open(kKey);
    dialog.SetHookInstalled(true);
    dialog.HookKey(kX);
    dialog.HookKey(kEscape);
    EXPECT_EQ(result.chosenKeys[0], kEscape) << "one Escape is a key like any other";
    EXPECT_FALSE(dialog.commandMode());
    // The second Escape in a row enters command mode, takes both Escapes back and restores X, the
    // key before them.
    EXPECT_EQ(dialog.HookKey(kEscape).repaint, KeyMapRepaint::kWhole);
    EXPECT_TRUE(dialog.commandMode());
    EXPECT_EQ(result.chosenKeys[0], kX) << "the pair is taken back";
    EXPECT_EQ(dialog.singleKeyText(), u"X ");

    dialog.HookKey(kA); // not captured now
    EXPECT_EQ(result.chosenKeys[0], kX);
    // In command mode keys drive the dialog: Tab moves focus forward to the combination edit, and
    // Tab with the second argument true moves back.
    dialog.HookKey(kTab); // walks to the combination edit
    EXPECT_EQ(dialog.focusStop(), kStopComboEdit);
    dialog.HookKey(kTab, true);
    dialog.HookKey(0x20); // Space on the single-key edit captures again
    EXPECT_FALSE(dialog.commandMode());
    dialog.HookKey(kA);
    EXPECT_EQ(result.chosenKeys[0], kA);

    // Escape, another key, Escape: no pair.
    dialog.HookKey(kEscape);
    // A different key between two Escapes breaks the pair, so the second Escape is captured like
    // any key.
    dialog.HookKey(kX);
    dialog.HookKey(kEscape);
    EXPECT_FALSE(dialog.commandMode());
    dialog.HookKey(kX);

    // Pages by Left and Right, the macro list by Down, Save by Enter.
    dialog.HookKey(kEscape);
    dialog.HookKey(kEscape);
    // Right goes from the keys page to the macro page. Two Lefts wrap past the keys page to the
    // advanced page, and two Rights then return to the macro page.
    dialog.HookKey(kRight);
    EXPECT_EQ(dialog.page(), KeyMapPage::kMacro);
    dialog.HookKey(kLeft);
    dialog.HookKey(kLeft);
    EXPECT_EQ(dialog.page(), KeyMapPage::kAdvanced) << "round the four pages";
    dialog.HookKey(kRight);
    dialog.HookKey(kRight);
    EXPECT_EQ(dialog.HookKey(kDown).focus, KeyMapFocus::kMacroList);
    dialog.HookKey(kDown);
    EXPECT_EQ(dialog.macroSelection(), 1);
    EXPECT_EQ(dialog.HookKey(kEnter).end, DialogEnd::kOk);
    EXPECT_EQ(result.assignType, ASSIGN_MACRO);
}

TEST_F(KeyMapFixture, EscapeInCommandModeCancels) {
    dialog.Open(kKey);
    dialog.SetHookInstalled(true);
    dialog.HookKey(0x1B);
    dialog.HookKey(0x1B);
    // In command mode a third Escape is not captured; it cancels the dialog.
    EXPECT_EQ(dialog.HookKey(0x1B).end, DialogEnd::kCancel);
}

} // namespace
} // namespace hx
