/*
 * Runs the key-assignment dialog's painting functions against a RecordingCanvas and compares the
 * recorded calls, as strings and in order. Each string names the operation (label, image or fill),
 * then its text or file, position, size and colour. The fixture's controller is opened on kKey and
 * driven by mouse moves, clicks and hook keys before painting. This shows how hover, the tick box,
 * the page, the chosen row, captured keys and keyboard focus change what is drawn, and which parts
 * can be redrawn alone.
 */
#include "ui/keymap/KeyMapPaint.h"

#include "support/RecordingCanvas.h"
#include "KeyMapFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace hx {
namespace {

using Calls = std::vector<std::string>;

class KeyMapPaintTest : public test::KeyMapFixture {
protected:
    // Paints the fixture's dialog into a fresh canvas with the given function and returns the
    // calls in drawing order.
    Calls Paint(void (*paint)(Canvas&, const KeyMapController&)) {
        test::RecordingCanvas canvas;
        paint(canvas, dialog);
        return canvas.calls;
    }
};

TEST_F(KeyMapPaintTest, WholeDialogOnTheKeysPageInOrder) {
    dialog.Open(kKey);
    // Hovering Reset draws its button with the over image while Cancel and Save stay normal. The
    // current page's tab label is white and the others are #C0C0C0.
    dialog.MouseMove(170, 250); // over Reset
    const Calls expected{
        "label \"Current Key:Esc \" 2 2 14 #FFFFFF",
        "image button-close-normal.png 303 2",
        "image large_button.png 0 31",
        "image large_button.png 81 31",
        "image large_button.png 162 31",
        "image large_button.png 243 31",
        "image single_combine_option.png 0 30",
        "image cursor.png 35 57",
        "label \"Клавіша\" 10 #FFFFFF in 3 34 76 10",
        "label \"комбінації\" 10 #FFFFFF in 3 45 76 10",
        "label \"Макрос\" 10 #C0C0C0 in 84 34 76 21",
        "label \"Основна\" 10 #C0C0C0 in 165 34 76 10",
        "label \"функція\" 10 #C0C0C0 in 165 45 76 10",
        "label \"Розширені\" 10 #C0C0C0 in 246 34 76 10",
        "label \"функції\" 10 #C0C0C0 in 246 45 76 10",
        "label \"Клавіша\" 20 69 14 #C0C0C0",
        "label \"комбінації\" 20 119 14 #C0C0C0",
        "label \"Esc двічі: клавіші керують вікном\" 20 175 12 #C0C0C0",
        "image Disable.png 19 251",
        "label \"Відключена кнопка\" 34 249 14 #FFFFFF",
        "image button-cancel-over.png 156 246",
        "image button-cancel-normal.png 210 246",
        "image button-save-normal.png 264 246",
        "label \"Скинути\" 11 #FFFFFF in 159 249 36 17",
        "label \"Скасувати\" 11 #FFFFFF in 213 249 36 17",
        "label \"Зберегти\" 11 #FFFFFF in 267 249 36 17",
    };
    EXPECT_EQ(Paint(PaintKeyMap), expected);
}

// While the single-key edit has kept a key without its modifier, the line under the edits says
// so; the keyboard's own hints take the place once Escape twice hands it the dialog.
TEST_F(KeyMapPaintTest, TheSingleKeyEditSaysWhenItKeepsAKeyWithoutItsModifier) {
    const std::string said =
        "label \"Тут лише одна клавіша; Ctrl — у полі комбінації\" 20 192 12 #C0C0C0";
    // Paints only the page, not the whole dialog, and checks whether the call appears anywhere in
    // it.
    const auto shows = [this](const std::string& call) {
        const Calls calls = Paint(PaintKeyMapPage);
        return std::ranges::find(calls, call) != calls.end();
    };
    dialog.Open(kKey);
    dialog.SetHookInstalled(true);
    // The third argument marks Ctrl as held. The single-key edit keeps C alone, which makes the
    // notice appear at y 192.
    dialog.HookKey(0x43, false, true); // C with Ctrl held
    EXPECT_TRUE(shows(said));
    dialog.HookKey(0x1B);
    dialog.HookKey(0x1B);
    // Entering command mode replaces the notice with the keyboard hints.
    EXPECT_FALSE(shows(said));
}

TEST_F(KeyMapPaintTest, AdvancedPageShowsTheRowsTheRadioAndTheShortenedPath) {
    Store(ASSIGN_OPEN_FILE, {0x03, 0x00, 0x23, 0x02});
    StoreShortcutPath(state->keys[kKey], u"/home/user/notes/todo.txt");
    dialog.Open(kKey);
    // Clicking the radio column moves the mark to row 1. The queued file then answers the browse
    // request of row 2, which chooses row 2 again.
    ClickCell(1, 0); // the radio of row 1 moves the radio mark
    ui.files.push_back(std::filesystem::path("/home/user/notes/todo.txt"));
    ClickCell(2, 3); // and the browse button of row 2 chooses that row again
    Calls expected{
        "image single_combine_option.png 0 30",
        "image cursor.png 280 57",
        "label \"Клавіша\" 10 #C0C0C0 in 3 34 76 10",
        "label \"комбінації\" 10 #C0C0C0 in 3 45 76 10",
        "label \"Макрос\" 10 #C0C0C0 in 84 34 76 21",
        "label \"Основна\" 10 #C0C0C0 in 165 34 76 10",
        "label \"функція\" 10 #C0C0C0 in 165 45 76 10",
        "label \"Розширені\" 10 #FFFFFF in 246 34 76 10",
        "label \"функції\" 10 #FFFFFF in 246 45 76 10",
        "image Macro_BK.png 15 66",
    };
    const char* const labels[4][2] = {{"Увімкнути", "гучність"},
                                      {"Адміністратор", "запуску вікон"},
                                      {"Відкрити", "файл"},
                                      {"Відкрити", "каталог"}};
    // Each label between the lines that part the rows, clear of them and of the page's edges.
    const int labelTops[4] = {68, 96, 126, 154};
    // Rows are 30 pixels apart, starting at 68. Row 2's radio is drawn at 72 + 30 × 2 = 132, which
    // matches the enable.png call for the chosen row.
    for (int r = 0; r < 4; ++r) {
        const std::string y = std::to_string(68 + 30 * r);
        expected.push_back("image disable.png 15 " + std::to_string(72 + 30 * r));
        expected.push_back("label \"" + std::string(labels[r][0]) + "\" 30 " +
                           std::to_string(labelTops[r]) + " 10 #FFFFFF");
        expected.push_back("label \"" + std::string(labels[r][1]) + "\" 30 " +
                           std::to_string(labelTops[r] + 11) + " 10 #FFFFFF");
        expected.push_back("image Advanced.png 110 " + y);
        expected.push_back("image view.png 256 " + y);
    }
    // The chosen row's radio is drawn before the other three, and again after the path label. The
    // path label is shortened from the stored path and sits in row 2 at y 129.
    expected.insert(expected.end(), {
                                        "image enable.png 15 132",
                                        "image Disable.png 15 72",
                                        "image Disable.png 15 102",
                                        "image Disable.png 15 162",
                                        "label \"../todo.txt\" 113 129 14 #FFFFFF",
                                        "image enable.png 15 132",
                                    });
    EXPECT_EQ(Paint(PaintKeyMapPage), expected);
}

// Short paths are shown whole. Longer ones become ".." plus the text from the separator before the
// last name. A trailing separator is kept and does not count as the cut point.
TEST(KeyMapPathText, ShortPathsShowWholeLongOnesFromTheLastSeparator) {
    EXPECT_EQ(AdvancedPathText(u"/srv/a.mp3"), "/srv/a.mp3");
    EXPECT_EQ(AdvancedPathText(u"/home/user/Музика"), "../Музика");
    EXPECT_EQ(AdvancedPathText(u"/home/user/Music/"), "../Music/");
}

TEST_F(KeyMapPaintTest, TickBoxAndBrowseButtonsRedrawAlone) {
    dialog.Open(kKey);
    Click(kButtonTickBox);
    // Redrawing the tick box draws its new image, fills the label's area with the background
    // colour, and then draws the label again.
    EXPECT_EQ(Paint(PaintTickBox), (Calls{
                                       "image Enable.png 19 251",
                                       "fill 34 249 134 269 #232323",
                                       "label \"Відключена кнопка\" 34 249 14 #FFFFFF",
                                   }));

    Click(kButtonFirstTab + 3);
    dialog.MouseMove(170, 250);
    dialog.MouseMove(280, AdvancedRowTop(3) + 2);
    // The cursor is over row 3's browse button at 68 + 30 × 3 = 158, so only that button is drawn,
    // with its hover image.
    EXPECT_EQ(Paint(PaintBrowseButtons), Calls{"image view02.png 256 158"});
    dialog.MouseMove(170, 250);
    dialog.MouseMove(200, 200);
    // With no browse button hovered, all four are redrawn with the normal image.
    EXPECT_EQ(Paint(PaintBrowseButtons), (Calls{
                                             "image view.png 256 68",
                                             "image view.png 256 98",
                                             "image view.png 256 128",
                                             "image view.png 256 158",
                                         }));
}

// Once the keyboard works the dialog, the hints say how, and the ring is drawn last, round the
// stop with the focus.
TEST_F(KeyMapPaintTest, TheFocusRingGoesLastRoundTheFocusedStop) {
    dialog.Open(kKey);
    dialog.SetHookInstalled(true);
    dialog.HookKey(0x1B);
    dialog.HookKey(0x1B);
    dialog.HookKey(0x09); // to the combination edit
    const Calls calls = Paint(PaintKeyMap);
    ASSERT_GE(calls.size(), 8u);
    // The ring is the last eight fills: an outer frame two pixels thick in #FFB000, from 17 to 303
    // and 136 to 157, and inside it a black frame one pixel thick, from 19 to 301 and 138 to 155.
    const Calls ring(calls.end() - 8, calls.end());
    const Calls expected{
        "fill 17 136 303 138 #FFB000", "fill 17 155 303 157 #FFB000",
        "fill 17 138 19 155 #FFB000",  "fill 301 138 303 155 #FFB000",
        "fill 19 138 301 139 #000000", "fill 19 154 301 155 #000000",
        "fill 19 139 20 154 #000000",  "fill 300 139 301 154 #000000",
    };
    EXPECT_EQ(ring, expected);
    // In command mode the hint line sits at y 175, where the "Esc двічі" line is drawn while keys
    // are still captured.
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        "label \"Enter: зберегти   Esc: скасувати   Tab: далі\" 20 175 12 #C0C0C0"),
              calls.end());
}

} // namespace
} // namespace hx
