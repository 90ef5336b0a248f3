// The key-assignment dialog's keyboard use once it no longer captures: focus walk, clicks by
// key, arrows in the macro list, the function tree, the edits and the advanced rows.
#include "ui/keymap/KeyMapController.h"

#include <algorithm>

namespace hx {
namespace {

// The virtual-key codes the dialog's keyboard commands use.
constexpr std::uint8_t kVkTab = 0x09;
constexpr std::uint8_t kVkReturn = 0x0D;
constexpr std::uint8_t kVkEscape = 0x1B;
constexpr std::uint8_t kVkSpace = 0x20;
constexpr std::uint8_t kVkLeft = 0x25;
constexpr std::uint8_t kVkUp = 0x26;
constexpr std::uint8_t kVkRight = 0x27;
constexpr std::uint8_t kVkDown = 0x28;

// The category a tree item sits under, or the item itself when it is top level.
std::size_t TopLevelOf(std::size_t item) {
    // Children follow their category in kFunctionTree, so stepping back over child items reaches
    // the category; index 0 ends the walk.
    while (item > 0 && kFunctionTree[item].child)
        --item;
    return item;
}

} // namespace

std::vector<std::uint8_t> KeyMapController::FocusStops() const {
    return KeyMapFocusOrder(page_);
}

bool KeyMapController::categoryExpanded(std::size_t item) const {
    return item < expanded_.size() && expanded_[item];
}

KeyMapEffects KeyMapController::SetCategoryExpanded(std::size_t item, bool expanded) {
    // Only category items can be opened. Other items and out-of-range indices are ignored, and no
    // redraw is asked for.
    if (item < expanded_.size() && kFunctionTree[item].category)
        expanded_[item] = expanded;
    return {};
}

void KeyMapController::MoveFocus(std::uint8_t stop, KeyMapEffects& effects) {
    // The flag is ORed, so a move earlier in the same event still counts, while a move onto the
    // stop already held does not set it.
    effects.focusMoved = effects.focusMoved || stop != focusStop_;
    focusStop_ = stop;
    // A repaint already asked for, such as one from a click, is kept; otherwise the ring needs the
    // whole dialog drawn again.
    if (effects.repaint == KeyMapRepaint::kNone)
        effects.repaint = KeyMapRepaint::kWhole;
}

// Where the keyboard starts on a page: the control that holds the key's assignment.
std::uint8_t KeyMapController::PageControlStop() const {
    switch (page_) {
    case KeyMapPage::kKeys:
        return result_.assignType == ASSIGN_COMBO ? kStopComboEdit : kStopSingleKeyEdit;
    case KeyMapPage::kMacro:
        return kStopMacroList;
    case KeyMapPage::kFunction:
        return kStopFunctionTree;
    case KeyMapPage::kAdvanced:
        break;
    }
    // On the advanced page this is the shortcut row's radio, or the first row's when the row is
    // kNoCell or any other value past the rows.
    return static_cast<std::uint8_t>(kStopFirstRadio +
                                     (shortcutRow_ < kAdvancedRows ? shortcutRow_ : 0));
}

KeyMapEffects KeyMapController::HookKey(std::uint8_t vk, bool shift, bool modifierHeld) {
    // In command mode every key is a command, so Escape clicks Cancel here instead of counting
    // towards a pair.
    if (commandMode_)
        return CommandKey(vk, shift);
    if (vk != kVkEscape) {
        escapePending_ = false;
        return CaptureKey(vk, modifierHeld);
    }
    if (!escapePending_) {
        // The first Escape is still captured as a key. The result and both edits are saved first,
        // so a second Escape can take it back.
        escapePending_ = true;
        beforeEscape_ = result_;
        singleBeforeEscape_ = singleKeyText_;
        comboBeforeEscape_ = comboText_;
        return CaptureKey(vk, modifierHeld);
    }
    escapePending_ = false;
    // This is the second Escape in a row. The state from before the first one is restored, so
    // neither Escape stays assigned.
    result_ = beforeEscape_;
    singleKeyText_ = singleBeforeEscape_;
    comboText_ = comboBeforeEscape_;
    modifierDropped_ = false;
    commandMode_ = true;
    KeyMapEffects effects;
    effects.repaint = KeyMapRepaint::kWhole;
    // The keyboard starts on the control holding the assignment. focusMoved is forced even when
    // that stop already had the focus, as the mode itself changed.
    MoveFocus(PageControlStop(), effects);
    effects.focusMoved = true;
    return effects;
}

KeyMapEffects KeyMapController::ClickButton(std::uint8_t button) {
    const SkinnedButton& b = kDialogButtons[button];
    // The button is clicked at its centre through LeftButtonUp, so keys and mouse share one path.
    // For example, left 10, right 30, top 0 and bottom 20 click at (20, 10).
    KeyMapEffects effects = LeftButtonUp((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    if (effects.repaint == KeyMapRepaint::kTickBox)
        effects.repaint = KeyMapRepaint::kWhole; // the ring is drawn round it again
    return effects;
}

KeyMapEffects KeyMapController::CommandKey(std::uint8_t vk, bool shift) {
    KeyMapEffects effects;
    switch (vk) {
    case kVkTab:
        MoveFocus(StepKeyMapFocus(FocusStops(), focusStop_, shift ? -1 : 1), effects);
        break;
    case kVkReturn:
    case kVkSpace:
        ActivateStop(effects, vk == kVkReturn);
        break;
    case kVkEscape:
        return ClickButton(kButtonCancel);
    case kVkUp:
    case kVkDown:
        VerticalKey(vk == kVkUp ? -1 : 1, effects);
        break;
    case kVkLeft:
    case kVkRight:
        HorizontalKey(vk == kVkLeft ? -1 : 1, effects);
        break;
    default:
        break;
    }
    return effects;
}

KeyMapEffects KeyMapController::ActOnStop(std::uint8_t stop, bool activate) {
    KeyMapEffects effects;
    const std::vector<std::uint8_t> stops = FocusStops();
    // A stop not on the page shown is ignored, and the mode and focus stay as they were.
    if (std::ranges::find(stops, stop) == stops.end())
        return effects;
    // Assistive technology works the dialog as the keyboard does once it no longer captures.
    escapePending_ = false;
    commandMode_ = true;
    MoveFocus(stop, effects);
    if (activate)
        ActivateStop(effects, false);
    return effects;
}

void KeyMapController::CaptureInto(KeyMapEdit edit, KeyMapEffects& effects) {
    // Leaving command mode makes HookKey capture again, into the edit chosen here.
    commandMode_ = false;
    focusOnce_ = false;
    EditFocused(edit);
    effects.focus =
        edit == KeyMapEdit::kSingleKey ? KeyMapFocus::kSingleKeyEdit : KeyMapFocus::kComboEdit;
    effects.repaint = KeyMapRepaint::kWhole;
    effects.valueChanged = true;
}

void KeyMapController::ActivateStop(KeyMapEffects& effects, bool enterKey) {
    const std::uint8_t stop = focusStop_;
    // Enter in an edit, the list or the tree is the dialog's default button, Save.
    const bool control = stop == kStopSingleKeyEdit || stop == kStopComboEdit ||
                         stop == kStopMacroList || stop == kStopFunctionTree;
    if (control && enterKey) {
        effects = ClickButton(kButtonSave);
        return;
    }
    if (stop == kStopSingleKeyEdit || stop == kStopComboEdit) {
        CaptureInto(stop == kStopSingleKeyEdit ? KeyMapEdit::kSingleKey : KeyMapEdit::kCombo,
                    effects);
        return;
    }
    if (stop == kStopMacroList || stop == kStopFunctionTree) {
        // Space opens or closes a category.
        if (stop == kStopFunctionTree && treeSelection_ &&
            kFunctionTree[*treeSelection_].category) {
            expanded_[*treeSelection_] = !expanded_[*treeSelection_];
            effects.repaint = KeyMapRepaint::kWhole;
            effects.valueChanged = true;
        }
        // Space on the macro list does nothing; its selection moves with Up and Down.
        return;
    }
    if (IsRadioStop(stop) || IsBrowseStop(stop)) {
        const bool radio = IsRadioStop(stop);
        const std::size_t row = stop - (radio ? kStopFirstRadio : kStopFirstBrowse);
        const int top = AdvancedRowTop(row);
        // Radios and browse buttons are clicked at a point inside them, through the mouse's hit
        // test. Only the click's dialog end is kept, and the repaint is widened to the whole
        // dialog so the ring is redrawn.
        const KeyMapEffects click = LeftButtonUp(radio ? kRadioX + 5 : kBrowseX + 5, top + 7);
        effects.repaint = KeyMapRepaint::kWhole;
        effects.end = click.end;
        effects.valueChanged = true;
        return;
    }
    // The page is read before the click, because clicking a tab changes page_.
    const std::uint8_t page = static_cast<std::uint8_t>(page_);
    effects = ClickButton(stop);
    effects.valueChanged = true;
    // Only a tab other than the current page asks for the whole dialog, since the page and its
    // stops change.
    if (IsTabStop(stop) && stop - kButtonFirstTab != page)
        effects.repaint = KeyMapRepaint::kWhole;
}

void KeyMapController::VerticalKey(int step, KeyMapEffects& effects) {
    const std::uint8_t stop = focusStop_;
    if (stop == kStopMacroList) {
        if (macroNames_.empty())
            return;
        const int last = static_cast<int>(macroNames_.size()) - 1;
        const int from = macroSelection_ < 0 ? (step > 0 ? -1 : last + 1) : macroSelection_;
        SetMacroSelection(std::clamp(from + step, 0, last));
        effects.valueChanged = true;
        effects.focus = KeyMapFocus::kMacroList;
        return;
    }
    if (stop == kStopFunctionTree) {
        TreeStep(step, effects);
        return;
    }
    if (stop == kStopSingleKeyEdit || stop == kStopComboEdit) {
        // Up always goes to the single-key edit and Down to the combination edit, from either one.
        MoveFocus(step < 0 ? kStopSingleKeyEdit : kStopComboEdit, effects);
        return;
    }
    if (IsRadioStop(stop) || IsBrowseStop(stop)) {
        const std::uint8_t first = IsRadioStop(stop) ? kStopFirstRadio : kStopFirstBrowse;
        // The focus stays in the same column of radios or browse buttons and stops at the first
        // and last rows.
        const int row = std::clamp(stop - first + step, 0, static_cast<int>(kAdvancedRows) - 1);
        MoveFocus(static_cast<std::uint8_t>(first + row), effects);
        return;
    }
    MoveFocus(StepKeyMapFocus(FocusStops(), stop, step), effects);
}

void KeyMapController::HorizontalKey(int step, KeyMapEffects& effects) {
    const std::uint8_t stop = focusStop_;
    if (stop == kStopFunctionTree) {
        TreeSideways(step, effects);
        return;
    }
    // From the tabs and page controls, Left and Right change the page. On the close button, tick
    // box and bottom buttons they walk the focus order instead.
    const bool onPage = IsTabStop(stop) || stop == kStopSingleKeyEdit || stop == kStopComboEdit ||
                        stop == kStopMacroList || IsRadioStop(stop) || IsBrowseStop(stop);
    if (!onPage) {
        MoveFocus(StepKeyMapFocus(FocusStops(), stop, step), effects);
        return;
    }
    const int page = static_cast<int>(page_);
    // Adding 4 keeps the sum positive before the modulo: Left on page 0 gives (0 + 4 - 1) % 4 = 3,
    // the advanced page.
    const auto tab = static_cast<std::uint8_t>(kButtonFirstTab + (page + 4 + step) % 4);
    const bool onTab = IsTabStop(stop);
    effects = ClickButton(tab);
    effects.repaint = KeyMapRepaint::kWhole;
    effects.valueChanged = true;
    // PageControlStop is read after the click, so it names the new page's control.
    MoveFocus(onTab ? tab : PageControlStop(), effects);
}

// Up and Down through the rows the tree shows, as a tree view moves.
void KeyMapController::TreeStep(int step, KeyMapEffects& effects) {
    const auto shown = [this](std::size_t i) {
        return !kFunctionTree[i].child || expanded_[TopLevelOf(i)];
    };
    const int count = static_cast<int>(kFunctionTree.size());
    // With nothing selected, Down starts before item 0 and Up after the last item, so the first
    // press lands on the first or last shown row.
    int at = treeSelection_ ? static_cast<int>(*treeSelection_) : (step > 0 ? -1 : count);
    for (int i = at + step; i >= 0 && i < count; i += step) {
        if (shown(static_cast<std::size_t>(i))) {
            at = i;
            break;
        }
    }
    // When no shown row lies that way, at keeps the old selection, which is set again. With no
    // selection at all, nothing is chosen.
    if (at >= 0 && at < count)
        SetTreeSelection(static_cast<std::size_t>(at));
    effects.valueChanged = true;
    effects.repaint = KeyMapRepaint::kWhole;
}

// Right opens a category, then goes into it; Left closes it, or goes up to it from inside.
void KeyMapController::TreeSideways(int step, KeyMapEffects& effects) {
    if (!treeSelection_)
        return;
    const std::size_t item = *treeSelection_;
    const std::size_t top = TopLevelOf(item);
    effects.valueChanged = true;
    effects.repaint = KeyMapRepaint::kWhole;
    // Right on an open category moves into it only when the next item is a child, so an empty
    // category keeps the selection.
    if (step > 0 && kFunctionTree[item].category) {
        if (!expanded_[item])
            expanded_[item] = true;
        else if (item + 1 < kFunctionTree.size() && kFunctionTree[item + 1].child)
            SetTreeSelection(item + 1);
    } else if (step < 0) {
        // For a closed category, top equals item, so Left there changes nothing.
        if (kFunctionTree[item].category && expanded_[item])
            expanded_[item] = false;
        else if (top != item)
            SetTreeSelection(top);
    }
}

} // namespace hx
