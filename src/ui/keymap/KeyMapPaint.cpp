/*
 * Draws the key-assignment dialog on a Canvas, reading the page, button states, tick box, radio
 * and focus stop from a KeyMapController and positions from KeyMapLayout.h. PaintKeyMap lays down
 * the whole picture from back to front. PaintKeyMapPage, PaintTickBox and PaintBrowseButtons
 * redraw one part alone over the picture already shown. Advanced-page rows, labels and path text
 * are all placed from AdvancedRowTop, so the row constants here and in the layout header must move
 * together.
 */
#include "ui/keymap/KeyMapPaint.h"

#include "common/Utf16.h"
#include "model/KeyCatalogue.h"
#include "model/KeyLayout.h"
#include "model/ShortcutKinds.h"
#include "ui/controls/FocusRing.h"
#include "ui/keymap/KeyMapFocus.h"

#include <string>

namespace hx {
namespace {

constexpr std::string_view kRadioOn = "enable.png";
constexpr std::string_view kRadioOff = "Disable.png";
constexpr std::string_view kRowRadio = "disable.png";
constexpr std::string_view kAdvancedBackground = "Macro_BK.png";
constexpr int kAdvancedBackgroundX = 15;
constexpr int kAdvancedBackgroundY = 66;
constexpr std::string_view kPathField = "Advanced.png";
constexpr std::string_view kBrowse = "view.png";
constexpr std::string_view kBrowseHover = "view02.png";
constexpr std::string_view kTabMarker = "cursor.png";
constexpr int kAdvancedBackgroundHeight = 112;
// A row's two-line label lies between the lines that part the rows, which the skin draws 6 pixels
// above each row's top, centred and two pixels clear of them and of the page's edges: each line's
// ink is 9 pixels high in this font, starts a pixel below the line's top, and the lines are two
// pixels apart.
constexpr int kRowLabelX = 30;
constexpr int kRowLabelHeight = 10;
constexpr int kRowLineAbove = 6;
constexpr int kRowLabelInkDrop = 1;
constexpr int kRowLabelLineStep = 11;
constexpr int kRowLabelInkRows = 20;
// Centres the 20 ink rows of a two-line label between the pixel two clear below one row's parting
// line and the pixel two clear above the next; the page's top and bottom edges take their place
// for the first and last rows. It then lifts the result by the ink drop. Row 0: first 68, last 89,
// slack (89-68+1-20)/2 = 1, top 68. Row 3: first 155, last 175, slack 1/2 = 0, top 154.
constexpr int RowLabelTop(std::size_t row) {
    const int first = row == 0 ? kAdvancedBackgroundY + 2 : AdvancedRowTop(row) - kRowLineAbove + 3;
    const int last = row + 1 == kAdvancedRows ? kAdvancedBackgroundY + kAdvancedBackgroundHeight - 3
                                              : AdvancedRowTop(row + 1) - kRowLineAbove - 3;
    return first + (last - first + 1 - kRowLabelInkRows) / 2 - kRowLabelInkDrop;
}
constexpr int kCaptionX = 2;
constexpr int kCaptionY = 2;
// Where the tick box is erased before it is drawn alone: under its label.
constexpr int kTickEraseLeft = 34;
constexpr int kTickEraseTop = 249;
constexpr int kTickEraseRight = 134;
constexpr int kTickEraseBottom = 269;
constexpr int kTickLabelX = 34;
constexpr int kTickLabelY = 249;

// Any non-zero state draws the hover image. The tick box is drawn from its ticked flag instead.
void DrawButton(Canvas& canvas, const KeyMapController& dialog, std::size_t i) {
    const DialogButtonSpec& b = kDialogButtons[i];
    DrawSkinnedButton(canvas, b, dialog.buttonState(i) != 0);
}

void DrawText(Canvas& canvas, const PlacedText& t, int height, Colour colour) {
    if (!t.text.empty())
        canvas.DrawLabel(t.text, t.x, t.y, height, colour);
}

void DrawTickBoxAndLabel(Canvas& canvas, const KeyMapController& dialog) {
    const DialogButtonSpec& b = kDialogButtons[kButtonTickBox];
    DrawSkinnedButton(canvas, b, dialog.disableTicked());
    canvas.DrawLabel(kTickBoxLabel, kTickLabelX, kTickLabelY, kTextHeight, kLabelColour);
}

void PaintAdvancedPage(Canvas& canvas, const KeyMapController& dialog) {
    canvas.DrawSkinImage(kAdvancedBackground, kAdvancedBackgroundX, kAdvancedBackgroundY);
    for (std::size_t r = 0; r < kAdvancedRows; ++r) {
        const int y = AdvancedRowTop(r);
        canvas.DrawSkinImage(kRowRadio, kRadioX, y + kRadioDrop);
        canvas.DrawLabel(kShortcutKinds[r].labelTop, kRowLabelX, RowLabelTop(r), kRowLabelHeight,
                         kLabelColour);
        canvas.DrawLabel(kShortcutKinds[r].labelBottom, kRowLabelX,
                         RowLabelTop(r) + kRowLabelLineStep, kRowLabelHeight, kLabelColour);
        canvas.DrawSkinImage(kPathField, kPathFieldX, y);
        canvas.DrawSkinImage(kBrowse, kBrowseX, y);
    }
    // Every row already has the row radio image. When a radio cell is set, its row (cell / 4, so
    // cell 8 is row 2) is drawn on and every other row off.
    if (dialog.radioCell() != kNoCell) {
        const std::size_t chosen = dialog.radioCell() / 4;
        canvas.DrawSkinImage(kRadioOn, kRadioX, AdvancedRowTop(chosen) + kRadioDrop);
        for (std::size_t r = 0; r < kAdvancedRows; ++r) {
            if (r != chosen)
                canvas.DrawSkinImage(kRadioOff, kRadioX, AdvancedRowTop(r) + kRadioDrop);
        }
    }
    // Drawn after the radio cell, so the stored shortcut's row shows its path text and an on radio
    // whatever the radio cell holds.
    if (dialog.shortcutRow() < kAdvancedRows) {
        const int y = AdvancedRowTop(dialog.shortcutRow());
        canvas.DrawLabel(AdvancedPathText(dialog.result().chosenPath), kPathTextX, y + 1,
                         kTextHeight, kLabelColour);
        canvas.DrawSkinImage(kRadioOn, kRadioX, y + kRadioDrop);
    }
}

} // namespace

// The key indexes kKeyLayout. Its default virtual key is named, and that UTF-16 name is converted
// so it can join the UTF-8 prefix.
std::string KeyMapCaption(const KeyMapController& dialog) {
    return std::string(kCaptionPrefix) + Utf16ToUtf8(KeyName(kKeyLayout[dialog.key()].defaultVk));
}

std::string AdvancedPathText(const std::u16string& path) {
    return Utf16ToUtf8(ShortcutPathLabel(path));
}

void PaintKeyMapPage(Canvas& canvas, const KeyMapController& dialog) {
    DrawButton(canvas, dialog, kButtonTabStrip);
    const auto page = static_cast<std::size_t>(dialog.page());
    canvas.DrawSkinImage(kTabMarker, kTabMarkerX[page], kTabMarkerY);
    // Only the current page's tab is white. A tab with an empty second line, such as the macro
    // tab, gets its one line centred on the whole 21-row band instead of the upper 10-row band.
    for (std::size_t tab = 0; tab < kTabLabels.size(); ++tab) {
        const Colour colour = tab == page ? kCurrentTabColour : kOtherTabColour;
        const auto& lines = kTabLabels[tab];
        for (std::size_t line = 0; line < lines.size(); ++line)
            if (!lines[line].empty())
                canvas.DrawLabelCentred(lines[line], kTabTextHeight, colour,
                                        TabLineArea(tab, line, !lines[1].empty()));
    }
    // Only the keys and advanced pages draw anything here. On the keys page, command mode shows
    // the command hints. Otherwise the capture hints are shown, with the one-key hint replacing
    // their second line while a modifier was dropped.
    switch (dialog.page()) {
    case KeyMapPage::kKeys:
        for (const PlacedText& line : kKeyPageLabels)
            DrawText(canvas, line, kTextHeight, kKeyPageLabelColour);
        if (dialog.commandMode()) {
            for (const PlacedText& line : kCommandHints)
                DrawText(canvas, line, kHintHeight, kKeyPageLabelColour);
        } else {
            DrawText(canvas, kCaptureHints[0], kHintHeight, kKeyPageLabelColour);
            DrawText(canvas, dialog.modifierDropped() ? kOneKeyHint : kCaptureHints[1], kHintHeight,
                     kKeyPageLabelColour);
        }
        break;
    case KeyMapPage::kMacro:
    case KeyMapPage::kFunction:
        break;
    case KeyMapPage::kAdvanced:
        PaintAdvancedPage(canvas, dialog);
        break;
    }
}

// Order matters. The tab strip, drawn inside PaintKeyMapPage, goes over the tab faces drawn just
// before it. Each of the Reset, Cancel and Save texts follows its button: text i is centred on
// button kButtonReset + i.
void PaintKeyMap(Canvas& canvas, const KeyMapController& dialog) {
    canvas.DrawLabel(KeyMapCaption(dialog), kCaptionX, kCaptionY, kTextHeight, kLabelColour);
    for (std::size_t i = kButtonClose; i < kButtonTabStrip; ++i)
        DrawButton(canvas, dialog, i);
    PaintKeyMapPage(canvas, dialog);
    DrawTickBoxAndLabel(canvas, dialog);
    for (std::size_t i = kButtonReset; i <= kButtonSave; ++i)
        DrawButton(canvas, dialog, i);
    for (std::size_t i = 0; i < kButtonTexts.size(); ++i)
        canvas.DrawLabelCentred(kButtonTexts[i], kButtonTextHeight, kLabelColour,
                                CaptionArea(kDialogButtons[kButtonReset + i]));
    // Only the keyboard works the dialog's stops, so only then is there a focus to show.
    if (dialog.commandMode())
        PaintFocusRing(canvas, KeyMapFocusRect(dialog.focusStop()));
}

// Unlike DrawTickBoxAndLabel, this first clears the label's area to the erase colour, since
// drawing over the picture already shown would otherwise lay the new label on the old ink.
void PaintTickBox(Canvas& canvas, const KeyMapController& dialog) {
    const DialogButtonSpec& b = kDialogButtons[kButtonTickBox];
    DrawSkinnedButton(canvas, b, dialog.disableTicked());
    canvas.FillCell(kTickEraseLeft, kTickEraseTop, kTickEraseRight, kTickEraseBottom,
                    kTickBoxEraseColour);
    canvas.DrawLabel(kTickBoxLabel, kTickLabelX, kTickLabelY, kTextHeight, kLabelColour);
}

void PaintBrowseButtons(Canvas& canvas, const KeyMapController& dialog) {
    // Returns after the single highlighted button, so the other rows stay as they were shown.
    if (const auto row = dialog.browseHoverRow()) {
        canvas.DrawSkinImage(kBrowseHover, kBrowseX, AdvancedRowTop(*row));
        return;
    }
    for (std::size_t r = 0; r < kAdvancedRows; ++r)
        canvas.DrawSkinImage(kBrowse, kBrowseX, AdvancedRowTop(r));
}

} // namespace hx
