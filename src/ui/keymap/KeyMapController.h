#pragma once

#include "model/AppState.h"
#include "model/KeyTable.h"
#include "model/AssignmentResult.h"
#include "model/FunctionCatalogue.h"
#include "ui/keymap/KeyMapFocus.h"
#include "ui/keymap/KeyMapLayout.h"
#include "platform/UiServices.h"
#include "ui/controls/DialogEnd.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace hx {

// The dialog's four pages, chosen by its tabs.
enum class KeyMapPage : int { kKeys = 0, kMacro = 1, kFunction = 2, kAdvanced = 3 };

// What the window has to do after the dialog's logic handled an event.
enum class KeyMapRepaint {
    kNone,
    kWhole,         // compose the whole dialog again
    kPageContent,   // draw the tab strip and the page over what is shown
    kTickBox,       // draw the tick box and its label over what is shown
    kBrowseButtons, // draw the advanced page's browse buttons over what is shown
};
enum class KeyMapFocus { kNone, kSingleKeyEdit, kComboEdit, kMacroList };
enum class KeyMapEdit { kSingleKey, kCombo };

struct KeyMapEffects {
    KeyMapRepaint repaint = KeyMapRepaint::kNone;
    DialogEnd end = DialogEnd::kNone;
    KeyMapFocus focus = KeyMapFocus::kNone;
    // Hand a held left button to the window manager, which moves the dialog.
    bool startMove = false;
    // For assistive technology: the focus stop changed, or what the focused stop shows.
    bool focusMoved = false;
    bool valueChanged = false;
};

// The key-assignment dialog without its window: pages, buttons, key capture, the macro list's
// and the function tree's choice, the advanced page, and what it leaves in `result` for the
// encoder. One opening edits one key; the window forwards its events and shows the state.
//
// The key's record is not touched while the dialog is open: the changes a tab click makes to
// it are kept aside and written only when the dialog ends with OK, so Cancel leaves the key
// table as it was.
class KeyMapController {
public:
    KeyMapController(AppState& state, UiServices& ui, AssignmentResult& result);

    // Sets everything up for `key` (a keyIndex below kKeyCount) from its record, its enable
    // bit and the macro library. The hook is not installed yet.
    KeyMapEffects Open(std::size_t key);
    void SetHookInstalled(bool installed) { hookInstalled_ = installed; }

    KeyMapEffects MouseMove(int x, int y);
    KeyMapEffects LeftButtonUp(int x, int y);
    // A WM_HOOK_KEY report of virtual-key code `vk`; `modifierHeld`: Ctrl, Alt, Shift or Win
    // was held with it.
    KeyMapEffects CaptureKey(std::uint8_t vk, bool modifierHeld = false);
    // What the window passes every WM_HOOK_KEY to (`shift`: Shift was held; `modifierHeld`: any
    // of Ctrl, Alt, Shift and Win was). Keys are captured (CaptureKey) until Escape comes twice
    // in a row: that pair is taken back (the edits show what they held before it) and the
    // keyboard works the dialog instead, from the focus stop of the page's controls: Tab and
    // Shift+Tab walk KeyMapFocusOrder, Space acts as a click, Enter too (on the edits, the macro
    // list and the function tree it is Save), Escape is Cancel, Up and Down move in the list, the
    // tree and between the edits and rows, Left and Right change the page (in the tree they close
    // and open a category), and Space on an edit captures keys into it again.
    KeyMapEffects HookKey(std::uint8_t vk, bool shift = false, bool modifierHeld = false);
    bool commandMode() const { return commandMode_; }
    // The stop with the keyboard focus (KeyMapFocus.h), and the stops of the page shown.
    std::uint8_t focusStop() const { return focusStop_; }
    std::vector<std::uint8_t> FocusStops() const;
    // What assistive technology asks for: the focus on `stop`, then (with `activate`) what
    // Space does there.
    KeyMapEffects ActOnStop(std::uint8_t stop, bool activate);
    // A category of the function tree (an index of kFunctionTree) is open.
    bool categoryExpanded(std::size_t item) const;
    KeyMapEffects SetCategoryExpanded(std::size_t item, bool expanded);
    // The user moved the keyboard focus into one of the two edits.
    KeyMapEffects EditFocused(KeyMapEdit edit);
    // The macro list's selected line (-1 none) and the function tree's selected item (an
    // index of kFunctionTree), as the user changed them.
    KeyMapEffects SetMacroSelection(int line);
    KeyMapEffects SetTreeSelection(std::optional<std::size_t> item);

    std::size_t key() const { return key_; }
    KeyMapPage page() const { return page_; }
    bool hookInstalled() const { return hookInstalled_; }
    std::uint8_t buttonState(std::size_t button) const { return buttonStates_[button]; }
    bool disableTicked() const { return disableTicked_; }
    std::uint8_t shortcutRow() const { return shortcutRow_; }
    std::uint8_t radioCell() const { return radioCell_; }
    // The row whose browse button the pointer is over, for the browse buttons' redraw.
    std::optional<std::size_t> browseHoverRow() const { return browseHoverRow_; }
    const std::u16string& singleKeyText() const { return singleKeyText_; }
    const std::u16string& comboText() const { return comboText_; }
    // The single-key edit took the last key without the modifier held with it: the dialog says
    // that edit takes one key and the combination edit takes Ctrl and the like.
    bool modifierDropped() const { return modifierDropped_; }
    const std::vector<std::u16string>& macroNames() const { return macroNames_; }
    int macroSelection() const { return macroSelection_; }
    std::optional<std::size_t> treeSelection() const { return treeSelection_; }
    // The category opened at opening to show the preselected function.
    std::optional<std::size_t> expandedCategory() const { return expandedCategory_; }
    const AssignmentResult& result() const { return result_; }

private:
    void ClearKeys();
    KeyMapEffects CommandKey(std::uint8_t vk, bool shift);
    void MoveFocus(std::uint8_t stop, KeyMapEffects& effects);
    std::uint8_t PageControlStop() const;
    void ActivateStop(KeyMapEffects& effects, bool enterKey);
    void VerticalKey(int step, KeyMapEffects& effects);
    void HorizontalKey(int step, KeyMapEffects& effects);
    void TreeStep(int step, KeyMapEffects& effects);
    void TreeSideways(int step, KeyMapEffects& effects);
    void CaptureInto(KeyMapEdit edit, KeyMapEffects& effects);
    KeyMapEffects ClickButton(std::uint8_t button);
    void SelectTab(KeyMapPage target, KeyMapEffects& effects);
    void Save(KeyMapEffects& effects);
    void AdvancedClick(int x, int y, KeyMapEffects& effects);
    void Finish(DialogEnd end, KeyMapEffects& effects);
    std::uint8_t TickBoxKeyEnabled() const { return disableTicked_ ? 0 : 1; }

    AppState& state_;
    UiServices& ui_;
    AssignmentResult& result_;

    std::size_t key_ = 0;
    KeyRecord record_{}; // the key's record with the dialog's pending changes
    KeyMapPage page_ = KeyMapPage::kKeys;
    bool hookInstalled_ = false;
    std::array<std::uint8_t, kDialogButtonCount> buttonStates_{};
    std::uint8_t lastHovered_ = kNoButton;
    bool disableTicked_ = false;
    std::uint8_t shortcutRow_ = kNoCell;
    std::uint8_t radioCell_ = kNoCell;
    bool focusOnce_ = false;
    std::optional<std::size_t> browseHoverRow_;
    std::u16string singleKeyText_;
    std::u16string comboText_;
    bool modifierDropped_ = false;
    std::vector<std::u16string> macroNames_;
    int macroSelection_ = -1;
    std::optional<std::size_t> treeSelection_;
    std::optional<std::size_t> expandedCategory_;
    // The first of two Escapes was captured; what the edits held before it.
    bool escapePending_ = false;
    AssignmentResult beforeEscape_{};
    std::u16string singleBeforeEscape_;
    std::u16string comboBeforeEscape_;
    bool commandMode_ = false;
    std::uint8_t focusStop_ = kNoButton;
    std::array<bool, kFunctionTreeSize> expanded_{};
};

// The names of `codes` joined by "+ ", each name as the catalogue spells it.
std::u16string ComboText(std::span<const std::uint8_t> codes);

} // namespace hx
