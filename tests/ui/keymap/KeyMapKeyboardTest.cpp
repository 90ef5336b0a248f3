/*
 * Tests how the key-assignment dialog handles the keyboard. It checks the focus order each page
 * builds, and how Tab, Shift+Tab, the arrows, Space, Enter and Escape move between and act on
 * focus stops once two Escapes hand the keyboard to the dialog. It also checks the accessible
 * role, name, value and checked state each stop reports. One free test calls KeyMapFocusOrder,
 * KeyMapFocusRect and StepKeyMapFocus directly. The fixture tests open the controller on kKey with
 * the hook installed, feed virtual keys through HookKey, and then read back focus, page, tree
 * selection and the AssignmentResult.
 */
#include "KeyMapFixture.h"

#include "model/FunctionCatalogue.h"
#include "ui/keymap/KeyMapAccessibleText.h"
#include "ui/keymap/KeyMapFocus.h"

#include <gtest/gtest.h>

#include <vector>

namespace hx {
namespace {

using test::KeyMapFixture;

// Windows virtual-key codes as HookKey receives them; kVkLCtrl is the left Control key, not the
// generic one.
constexpr std::uint8_t kTab = 0x09, kEnter = 0x0D, kEscape = 0x1B, kSpace = 0x20;
constexpr std::uint8_t kLeft = 0x25, kUp = 0x26, kRight = 0x27, kDown = 0x28;
constexpr std::uint8_t kVkC = 0x43, kVkLCtrl = 0xA2;

// One page and the stops it alone contributes to the focus order.
struct OrderCase {
    KeyMapPage page;
    std::vector<std::uint8_t> between; // the page's controls, between the tabs and the tick box
};

// Every order starts with the close button and the four tabs, here stops 1 to 4, and ends with the
// tick box, Reset, Cancel and Save. The macro page's order is therefore ten stops long.
TEST(KeyMapFocusOrderTest, EveryPageWalksTitleTabsControlsTickBoxAndButtons) {
    const std::vector<OrderCase> cases{
        {KeyMapPage::kKeys, {kStopSingleKeyEdit, kStopComboEdit}},
        {KeyMapPage::kMacro, {kStopMacroList}},
        {KeyMapPage::kFunction, {kStopFunctionTree}},
        {KeyMapPage::kAdvanced, {30, 40, 31, 41, 32, 42, 33, 43}},
    };
    for (const OrderCase& c : cases) {
        std::vector<std::uint8_t> expected{kButtonClose, 1, 2, 3, 4};
        expected.insert(expected.end(), c.between.begin(), c.between.end());
        expected.insert(expected.end(), {kButtonTickBox, kButtonReset, kButtonCancel, kButtonSave});
        const std::vector<std::uint8_t> order = KeyMapFocusOrder(c.page);
        EXPECT_EQ(order, expected) << static_cast<int>(c.page);
        // Every stop gets a ring inside the 326 x 280 dialog, and no two rings are the same.
        for (std::size_t i = 0; i < order.size(); ++i) {
            const HotRect r = KeyMapFocusRect(order[i]);
            EXPECT_LE(r.left, r.right) << int(order[i]);
            // Right and bottom are compared with a strict less-than, so a ring must end at least
            // one pixel inside the 326 by 280 area.
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right < 326 && r.bottom < 280)
                << int(order[i]);
            for (std::size_t j = 0; j < i; ++j) {
                const HotRect o = KeyMapFocusRect(order[j]);
                // Only left, top and right are compared, so two rings that differ only in their
                // bottom edge would count as the same.
                EXPECT_FALSE(o.left == r.left && o.top == r.top && o.right == r.right)
                    << int(order[i]) << " " << int(order[j]);
            }
        }
    }
    // The combination edit is not in the macro page's order. A stop missing from the order steps
    // forwards to the first stop and backwards to the last, just like wrapping past either end.
    const std::vector<std::uint8_t> order = KeyMapFocusOrder(KeyMapPage::kMacro);
    EXPECT_EQ(StepKeyMapFocus(order, kButtonSave, 1), kButtonClose) << "wraps forwards";
    EXPECT_EQ(StepKeyMapFocus(order, kButtonClose, -1), kButtonSave) << "wraps backwards";
    EXPECT_EQ(StepKeyMapFocus(order, kStopComboEdit, 1), kButtonClose) << "a stop of another page";
    EXPECT_EQ(StepKeyMapFocus(order, kStopComboEdit, -1), kButtonSave);
}

// Every test starts with the dialog open and the hook installed. Tests call SetUp again after
// Store to reopen the dialog on the new record.
class KeyMapKeyboardTest : public KeyMapFixture {
protected:
    void SetUp() override {
        dialog.Open(kKey);
        dialog.SetHookInstalled(true);
    }
    // Sends the codes in order with one shift flag and returns only the last key's effects. An
    // empty list returns a default KeyMapEffects.
    KeyMapEffects Keys(std::initializer_list<std::uint8_t> vks, bool shift = false) {
        KeyMapEffects last;
        for (std::uint8_t vk : vks)
            last = dialog.HookKey(vk, shift);
        return last;
    }
    // Until two Escapes come in a row, keys are captured into the focused edit instead of driving
    // the dialog.
    KeyMapEffects CommandMode() { return Keys({kEscape, kEscape}); }
};

// The keys page order is close, tabs 1 to 4, single-key edit, combination edit, tick box, Reset,
// Cancel, Save. From the combination edit, four Tabs reach Save and a fifth wraps to close.
TEST_F(KeyMapKeyboardTest, TabAndShiftTabWalkTheStopsFromThePagesControl) {
    const KeyMapEffects entered = CommandMode();
    EXPECT_TRUE(entered.focusMoved);
    EXPECT_EQ(dialog.focusStop(), kStopSingleKeyEdit);
    EXPECT_EQ(Keys({kTab}).focusMoved, true);
    EXPECT_EQ(dialog.focusStop(), kStopComboEdit);
    Keys({kTab, kTab, kTab, kTab});
    EXPECT_EQ(dialog.focusStop(), kButtonSave);
    Keys({kTab});
    EXPECT_EQ(dialog.focusStop(), kButtonClose);
    Keys({kTab}, true);
    EXPECT_EQ(dialog.focusStop(), kButtonSave) << "Shift+Tab goes back round";
    Keys({kTab, kTab, kTab}, true);
    EXPECT_EQ(dialog.focusStop(), kButtonTickBox);
    EXPECT_TRUE(dialog.commandMode()) << "Tab no longer captures";
    // A zero first chosen key shows that none of the Tabs was recorded as an assigned key.
    EXPECT_EQ(result.chosenKeys[0], 0) << "nor was any of it captured";

    EXPECT_FALSE(dialog.disableTicked());
    Keys({kSpace});
    EXPECT_TRUE(dialog.disableTicked()) << "Space ticks the box";
    // A second activation unticks the box, so Enter on the tick box toggles it rather than saving.
    Keys({kEnter});
    EXPECT_FALSE(dialog.disableTicked()) << "Enter acts as a click too";
    Keys({kUp});
    EXPECT_EQ(dialog.focusStop(), kStopComboEdit) << "Up elsewhere goes back a stop";
}

TEST_F(KeyMapKeyboardTest, SpaceOnAnEditCapturesIntoItAndEnterSaves) {
    CommandMode();
    Keys({kDown});
    EXPECT_EQ(dialog.focusStop(), kStopComboEdit);
    // Space on an edit leaves command mode and starts capturing into that edit.
    const KeyMapEffects capture = Keys({kSpace});
    EXPECT_FALSE(dialog.commandMode());
    EXPECT_EQ(capture.focus, KeyMapFocus::kComboEdit);
    Keys({kVkLCtrl, kVkC});
    EXPECT_EQ(dialog.comboText(), u"LCtrl + C ");
    CommandMode();
    EXPECT_EQ(dialog.focusStop(), kStopComboEdit) << "back where the keys went";
    EXPECT_EQ(dialog.comboText(), u"LCtrl + C ") << "the two Escapes are not kept";
    // Two Shift+Tabs from the combination edit pass the single-key edit and land on tab 4. Two
    // Tabs then come back to the combination edit, where Enter saves.
    Keys({kTab}, true);
    Keys({kTab}, true);
    EXPECT_EQ(dialog.focusStop(), 4) << "the advanced tab";
    EXPECT_EQ(Keys({kTab, kTab, kEnter}).end, DialogEnd::kOk) << "Enter on an edit is Save";
    EXPECT_EQ(result.assignType, ASSIGN_COMBO);
    // The two captured keys, LCtrl and C, give a length of 2.
    EXPECT_EQ(result.chosenLength, 2u);
    Store(ASSIGN_KEY, {0, 0, 0});
    SetUp();
    CommandMode();
    // Six Shift+Tabs from the single-key edit pass tabs 4 to 1 and the close button, then wrap to
    // Save.
    Keys({kTab, kTab, kTab, kTab, kTab, kTab}, true);
    EXPECT_EQ(dialog.focusStop(), kButtonSave) << "round past the close button";
    EXPECT_EQ(Keys({kSpace}).end, DialogEnd::kOk);
}

TEST_F(KeyMapKeyboardTest, TheFunctionTreeOpensCategoriesAndEnterSavesTheChosenFunction) {
    CommandMode();
    // From a page's control, each Right moves to the next page: keys, then macro, then function.
    // The tree starts with entry 0 selected.
    Keys({kRight, kRight});
    ASSERT_EQ(dialog.page(), KeyMapPage::kFunction);
    EXPECT_EQ(dialog.focusStop(), kStopFunctionTree);
    ASSERT_EQ(dialog.treeSelection(), std::optional<std::size_t>(0));
    Keys({kDown, kDown});
    ASSERT_EQ(dialog.treeSelection(), std::optional<std::size_t>(2)); // Мультимедіа
    ASSERT_TRUE(kFunctionTree[2].category);
    Keys({kDown});
    // Category 2 is closed, so Down skips its items and jumps straight to entry 11.
    EXPECT_EQ(dialog.treeSelection(), std::optional<std::size_t>(11)) << "a closed one is skipped";
    Keys({kUp, kRight});
    EXPECT_TRUE(dialog.categoryExpanded(2));
    // Right on an open category and then Down lands on entry 4, an item under category 2.
    Keys({kRight, kDown});
    EXPECT_EQ(dialog.treeSelection(), std::optional<std::size_t>(4));
    Keys({kLeft});
    EXPECT_EQ(dialog.treeSelection(), std::optional<std::size_t>(2)) << "Left goes up";
    Keys({kSpace});
    EXPECT_FALSE(dialog.categoryExpanded(2)) << "Space closes it";
    // This reopens category 2 and returns to entry 4, so Enter saves that entry's text as the
    // chosen function.
    Keys({kRight, kRight, kDown});

    const KeyMapEffects saved = Keys({kEnter});
    EXPECT_EQ(saved.end, DialogEnd::kOk) << "Enter in the tree is Save";
    EXPECT_EQ(result.assignType, ASSIGN_FUNCTION);
    EXPECT_EQ(result.chosenFunction, kFunctionTree[4].text);
}

TEST_F(KeyMapKeyboardTest, EnterOnACategoryAsksForAnItemAndKeepsTheDialog) {
    CommandMode();
    Keys({kRight, kRight, kDown, kDown});
    // Enter on a category does not end the dialog. It shows kNoSubItemMessage once through the ui.
    EXPECT_EQ(Keys({kEnter}).end, DialogEnd::kNone);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, kNoSubItemMessage);
}

TEST_F(KeyMapKeyboardTest, AdvancedRowsByArrowsAndSpaceChoosesARow) {
    CommandMode();
    // Left from the first page wraps to the advanced page, with focus on the first radio.
    Keys({kLeft});
    ASSERT_EQ(dialog.page(), KeyMapPage::kAdvanced);
    EXPECT_EQ(dialog.focusStop(), kStopFirstRadio);
    Keys({kDown, kDown, kSpace});
    EXPECT_EQ(dialog.shortcutRow(), 2);
    // The advanced order pairs each radio with its browse button, so Tab from radio 2 goes to
    // browse 2.
    Keys({kTab});
    EXPECT_EQ(dialog.focusStop(), kStopFirstBrowse + 2);
    Keys({kEnter});
    ASSERT_EQ(ui.fileRequests.size(), 1u) << "the browse button asks for a file";
    // Left from a browse button goes back one page, and focus moves to that page's control.
    Keys({kLeft});
    EXPECT_EQ(dialog.page(), KeyMapPage::kFunction);
    EXPECT_EQ(dialog.focusStop(), kStopFunctionTree);

    // From a tab, Left and Right keep the focus on the tabs.
    Keys({kTab}, true);
    // Two Shift+Tabs from the tree pass tab 4 and land on tab 3.
    Keys({kTab}, true);
    EXPECT_EQ(dialog.focusStop(), kButtonFirstTab + 2);
    // Right on a tab changes the page and moves focus to the next tab, not to the page's control.
    Keys({kRight});
    EXPECT_EQ(dialog.page(), KeyMapPage::kAdvanced);
    EXPECT_EQ(dialog.focusStop(), kButtonFirstTab + 3);
    Keys({kTab, kTab}, true);
    EXPECT_EQ(dialog.focusStop(), kButtonFirstTab + 1);
    Keys({kSpace});
    EXPECT_EQ(dialog.page(), KeyMapPage::kMacro) << "Space on a tab shows its page";
    // In command mode a single Escape cancels the dialog.
    EXPECT_EQ(Keys({kEscape}).end, DialogEnd::kCancel);
}

TEST_F(KeyMapKeyboardTest, StopsAreNamedFromTheDialogsTexts) {
    // With a macro assignment stored, the dialog opens on the macro page. That is why only the
    // macro tab reports checked, and why the list's value is the stored macro's name.
    Store(ASSIGN_MACRO, {4, 0, 1});
    dialog.Open(kKey);
    struct Case {
        std::uint8_t stop;
        AccessibleRole role;
        std::string name, value;
        bool checked;
    };
    const std::vector<Case> cases{
        {kButtonClose, AccessibleRole::kButton, "Закрити", "", false},
        {kButtonFirstTab, AccessibleRole::kPageTab, "Клавіша комбінації", "", false},
        {kButtonFirstTab + 1, AccessibleRole::kPageTab, "Макрос", "", true},
        {kButtonFirstTab + 3, AccessibleRole::kPageTab, "Розширені функції", "", false},
        {kStopMacroList, AccessibleRole::kList, "Макрос", "Два", false},
        {kButtonTickBox, AccessibleRole::kCheckBox, "Відключена кнопка", "", false},
        {kButtonReset, AccessibleRole::kButton, "Скинути", "", false},
        {kButtonSave, AccessibleRole::kButton, "Зберегти", "", false},
    };
    for (const Case& c : cases) {
        const StopDescription d = DescribeKeyMapStop(c.stop, dialog);
        EXPECT_EQ(d.role, c.role) << int(c.stop);
        EXPECT_EQ(d.name, c.name) << int(c.stop);
        EXPECT_EQ(d.value, c.value) << int(c.stop);
        EXPECT_EQ(d.checked, c.checked) << int(c.stop);
    }

    Store(ASSIGN_KEY, {0, 0, 0});
    SetUp();
    // No command mode was entered, so C is captured into the single-key edit. Its value drops the
    // trailing separator that the edit's text carries.
    Keys({kVkC});
    const StopDescription edit = DescribeKeyMapStop(kStopSingleKeyEdit, dialog);
    EXPECT_EQ(edit.role, AccessibleRole::kEdit);
    EXPECT_EQ(edit.name, "Клавіша");
    EXPECT_EQ(edit.value, "C") << "the captured key, without the edit's separator";
    CommandMode();
    // Left to the advanced page, Down to the second radio and Space to choose it. Only that radio
    // then reports checked.
    Keys({kLeft, kDown, kSpace});
    const StopDescription radio = DescribeKeyMapStop(kStopFirstRadio + 1, dialog);
    EXPECT_EQ(radio.role, AccessibleRole::kRadioButton);
    EXPECT_EQ(radio.name, "Адміністратор запуску вікон");
    EXPECT_TRUE(radio.checked);
    EXPECT_FALSE(DescribeKeyMapStop(kStopFirstRadio, dialog).checked);
    // A browse button's name is "Огляд" followed by its row's label.
    EXPECT_EQ(DescribeKeyMapStop(kStopFirstBrowse + 1, dialog).name,
              "Огляд Адміністратор запуску вікон");
    Keys({kLeft});
    // The tree's value is the text of its selected entry.
    EXPECT_EQ(DescribeKeyMapStop(kStopFunctionTree, dialog).value, "Пошук");
}

} // namespace
} // namespace hx
