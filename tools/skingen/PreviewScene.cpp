/*
 * Draws preview pictures of the main window and three dialogs onto an hx::Canvas by placing named
 * skin images, bitmap parts and labels at fixed window positions; draws come in order, so later
 * ones cover earlier ones. ComposeMainWindow reads a PreviewState. Its perKeyColours flag picks
 * the per-key colour fill or the highlight overlays and changes which lighting controls appear.
 * Its speed, brightness and report-rate values become thumb placements through Slider, which uses
 * the same thumb maths as the report-rate painter. The dialog composers take no state and draw
 * fixed scenes.
 */
#include "PreviewScene.h"

#include "ui/frame/KeyRects.h"
#include "ui/panel/MainSliders.h"

#include <array>
#include <cstdio>
#include <string>

namespace skin {
namespace {

using hx::Canvas;

// Every label in these scenes uses this colour unless a highlight colour is given instead.
constexpr hx::Colour kWhite = hx::kLabelColour;

// Turns a slider position into a placement: a kSliderWidth×kSliderHeight rect at (x, y), and a
// thumb offset from the groove's left plus the travel for this position within [minimum, maximum].
hx::SliderPlacement Slider(int x, int y, int minimum, int maximum, int position) {
    const int travel = hx::ThumbTravelPosition(minimum, maximum, position, hx::kStyleThumbTravel);
    const int left = hx::kStyleGrooveLeft + travel;
    return {x,
            y,
            x + hx::kSliderWidth,
            y + hx::kSliderHeight,
            hx::ThumbOffsetFromRect(left, left + hx::kStyleThumbLength),
            position};
}

void KeyOverlay(Canvas& canvas, int key) {
    // key must be a valid index into kKeyRects.
    const hx::KeyRect& r = hx::kKeyRects[static_cast<std::size_t>(key)];
    // Copies the key's own rectangle out of kb_hl.png and places it at the same spot on the
    // keyboard picture, so only that key shows highlighted.
    canvas.DrawSkinImagePart("kb_hl.png", {r.left, r.top, r.right - r.left, r.bottom - r.top},
                             hx::kKeyPictureX + r.left, hx::kKeyPictureY + r.top);
}

void ColourOverlay(Canvas& canvas, int hovered) {
    // A smooth sweep across the board, each key with its caption in the inverse colour.
    for (std::size_t k = 0; k < hx::kKeyRects.size(); ++k) {
        const hx::KeyRect& r = hx::kKeyRects[k];
        // Keys that are not on the picture get no fill and no caption.
        if (!r.onPicture()) {
            continue;
        }
        // Red falls and blue rises with the key's left edge over 0 to 640, and green grows with
        // its top. For left 320 and top 50, red is 128, green 90 and blue 127, giving 0x805A7F
        // with caption 0x7FA580. Each channel stays within a byte only while left is 0 to 640 and
        // top is at most 215.
        const int red = 255 - r.left * 255 / 640;
        const int green = 40 + r.top;
        const int blue = r.left * 255 / 640;
        const hx::Colour colour = static_cast<hx::Colour>((red << 16) | (green << 8) | blue);
        canvas.FillCell(hx::kKeyPictureX + r.left, hx::kKeyPictureY + r.top,
                        hx::kKeyPictureX + r.right, hx::kKeyPictureY + r.bottom, colour);
        canvas.DrawLabel(r.caption, hx::kKeyCaptionOriginX + r.captionX,
                         hx::kKeyCaptionOriginY + r.captionY, 10, 0xFFFFFF ^ colour);
    }
    const hx::KeyRect& h = hx::kKeyRects[static_cast<std::size_t>(hovered)];
    // The outline starts 2 px above and left of the key and is 3 px larger. Its 305, 209 offset is
    // 2 less than the 307, 211 where kb_BK.png is drawn.
    canvas.DrawOutline(305 + h.left, 209 + h.top, h.right - h.left + 3, h.bottom - h.top + 3);
}

} // namespace

void ComposeMainWindow(Canvas& canvas, const PreviewState& state) {
    // The keyboard picture must come before the overlays, and each button image before the label
    // centred on it.
    canvas.DrawSkinImage("button-help-normal.png", 936, 5);
    canvas.DrawSkinImage("button-min-normal.png", 957, 5);
    canvas.DrawSkinImage("button-close-normal.png", 978, 5);
    canvas.DrawSkinImage("logo.png", 19, 35);
    canvas.DrawSkinImage("kb_BK.png", 307, 211);
    if (state.perKeyColours) {
        ColourOverlay(canvas, state.hoveredKey);
    } else {
        KeyOverlay(canvas, state.hoveredKey);
        // These fixed key indices are also highlighted as customised keys, along with the hovered
        // one.
        for (int key : {0, 63, 64, 65, 98}) {
            KeyOverlay(canvas, key);
        }
    }
    // The cancel image also serves as the Reset button at x 800.
    canvas.DrawSkinImage("button-cancel-normal.png", 800, 605);
    canvas.DrawSkinImage("button-cancel-normal.png", 862, 605);
    canvas.DrawSkinImage("button-save-normal.png", 924, 605);
    canvas.DrawSkinImage("Config.png", 17, 603);
    canvas.DrawLabelCentred("Конфігурація", 13, kWhite, {42, 606, 76, 26});
    canvas.DrawLabelCentred("Скинути", 13, kWhite, {803, 608, 52, 25});
    canvas.DrawLabelCentred("Скасувати", 13, kWhite, {865, 608, 52, 25});
    canvas.DrawLabelCentred("Зберегти", 13, kWhite, {927, 608, 52, 25});

    // Lighting section, expanded, wave mode with colour choice 8 and direction right.
    constexpr int kLightingHeight = 225;
    canvas.DrawSkinImage("itemBK.png", 19, 110);
    canvas.DrawLabel("Підсвічування", 22, 110, 15, kWhite);
    canvas.DrawSkinImage("LEDEffect_open.png", 19, 130);
    canvas.DrawLabel("Ефект підсвічування", 28, 137, 15, kWhite);
    canvas.DrawSkinImage("Light_Item.png", 28, 158);
    if (!state.perKeyColours) {
        // 245 is 130 + 115, the lighting body's separator row, so the speed panel covers the
        // body's lower part only when the speed slider is shown.
        canvas.DrawSkinImage("freq.png", 19, 245);
        const int top = hx::kSpeedSliderTop;
        // Speed runs 0 to 9 and brightness 0 to 50, with defaults of 6 and 38.
        hx::DrawSlider(canvas, hx::kSpeedSliderId, Slider(28, top, 0, 9, state.speed));
        canvas.DrawLabel("Швидкість", 28, top - 13, 11, kWhite);
        canvas.DrawLabel("Зменшити швидкість", 28, top + 19, 11, kWhite);
        canvas.DrawLabel("Збільшити швидкість", 150, top + 19, 11, kWhite);
    }
    const int top = hx::kBrightnessSliderTop;
    canvas.DrawLabel("Яскравість", 28, top - 13, 11, kWhite);
    canvas.DrawLabel("Зменшити яскравість", 28, top + 19, 11, kWhite);
    canvas.DrawLabel("Збільшити яскравість", 150, top + 19, 11, kWhite);
    hx::DrawSlider(canvas, hx::kBrightnessSliderId, Slider(28, top, 0, 50, state.brightness));
    if (state.perKeyColours) {
        // Each radio's label sits 17 px to its right and 2 px higher.
        canvas.DrawSkinImage("Disable.png", 28, 199);
        canvas.DrawSkinImage("Enable.png", 130, 199);
        canvas.DrawLabel("Keymap", 45, 197, 15, kWhite);
        canvas.DrawLabel("DIY", 147, 197, 15, kWhite);
        canvas.DrawLabel("DIY1", 31, 158, 15, kWhite);
    } else {
        // The multi-colour cell at x 203 is the eighth cell, 28 + 25 × 7, after seven grey 20×20
        // cells at 28, 53, ..., 178.
        canvas.DrawSkinImage("8.png", 203, 223);
        for (int n = 0; n < 7; ++n) {
            canvas.FillCell(28 + 25 * n, 223, 48 + 25 * n, 243, 0xC0C0C0);
        }
        // The outline at x 201, y 221 frames the eighth cell from 2 px outside, marking choice 8
        // as selected.
        canvas.DrawOutline(25 * 8 + 1, 221, 23, 23);
        canvas.DrawLabel("Напрямок", 29, 177, 15, kWhite);
        canvas.DrawSkinImage("Direction-T-Disable.png", 29, 197);
        canvas.DrawSkinImage("Direction-B-Disable.png", 79, 197);
        canvas.DrawSkinImage("Direction-R-Disable.png", 129, 197);
        canvas.DrawSkinImage("Direction-L-Disable.png", 179, 197);
        // The enabled right arrow is drawn over its disabled image at the same spot.
        canvas.DrawSkinImage("Direction-R-Enable.png", 129, 197);
        canvas.DrawLabel("Режим хвиля", 31, 158, 15, kWhite);
    }

    // Macro row.
    const int macroTop = kLightingHeight + 110;
    canvas.DrawSkinImage("MacroManagementBK.png", 19, macroTop);
    canvas.DrawSkinImage("MacroButton3.png", 19, macroTop + 10);
    canvas.DrawLabel("Диспетчер макросів", 25, macroTop + 12, 15, kWhite);

    // Game mode on with the Win lock on.
    const int g = kLightingHeight + 165;
    canvas.DrawSkinImage("gamemode_open.png", 19, g);
    canvas.DrawLabel("Режим гри", 22, g, 15, kWhite);
    // Each game-mode pair has its radios at g + 33 and labels 2 px higher. The Win lock pair at x
    // 158 and 212 lies right of the game card's divider at window x 143.
    canvas.DrawSkinImage("Enable.png", 34, g + 33);
    canvas.DrawSkinImage("Disable.png", 88, g + 33);
    canvas.DrawLabel("ввімк", 51, g + 31, 15, kWhite);
    canvas.DrawLabel("вимк", 105, g + 31, 15, kWhite);
    canvas.DrawLabel("Режим WIN LOCK", 149, g, 15, kWhite);
    canvas.DrawSkinImage("Enable.png", 158, g + 33);
    canvas.DrawSkinImage("Disable.png", 212, g + 33);
    canvas.DrawLabel("ввімк", 175, g + 31, 15, kWhite);
    canvas.DrawLabel("вимк", 229, g + 31, 15, kWhite);

    // Response time 4 ms.
    const int q = kLightingHeight + 220;
    canvas.DrawSkinImage("responsetime_open.png", 19, q);
    canvas.DrawLabel("Час відповіді кнопки", 22, q, 15, kWhite);
    canvas.DrawSkinImage("Light_Item.png", 28, q + 28);
    canvas.DrawLabel("4 ms", 100, q + 28, 15, kWhite);

    // Report rate.
    const int r = q + 75;
    canvas.DrawSkinImage("reportrate_Open.png", 19, r);
    canvas.DrawLabel("Частота опитування USB", 22, r, 15, kWhite);
    // The rate slider sits at (28, r + 23), the same offset from the card that RateOpen uses for
    // its ticks, so the thumb lands over its caption.
    hx::DrawSlider(canvas, hx::kReportRateSliderId, Slider(28, r + 23, 0, 3, state.reportRate));
}

void ComposeKeyAssignment(Canvas& canvas) {
    canvas.DrawLabel("Current Key:Esc ", 2, 2, 14, kWhite);
    canvas.DrawSkinImage("button-close-normal.png", 303, 2);
    for (int tab = 0; tab < 4; ++tab) {
        // Four tab images 81 px apart, then the selection image at (0, 30) drawn over them.
        canvas.DrawSkinImage("large_button.png", 81 * tab, 31);
    }
    canvas.DrawSkinImage("single_combine_option.png", 0, 30);
    canvas.DrawSkinImage("cursor.png", 280, 57);
    const std::array<std::array<const char*, 2>, 4> tabs{{{"Клавіша", "комбінації"},
                                                          {"Макрос", ""},
                                                          {"Основна", "функція"},
                                                          {"Розширені", "функції"}}};
    for (int tab = 0; tab < 4; ++tab) {
        // Only tab 3 gets the label colour; the others are grey.
        const hx::Colour colour = tab == 3 ? kWhite : 0xC0C0C0;
        const int left = 81 * tab + 3;
        // Tab 1 has one word, centred in a 21-px box. The other tabs have two 10-px lines, at y 34
        // and 45.
        if (tab == 1) {
            canvas.DrawLabelCentred(tabs[tab][0], 10, colour, {left, 34, 76, 21});
            continue;
        }
        canvas.DrawLabelCentred(tabs[tab][0], 10, colour, {left, 34, 76, 10});
        canvas.DrawLabelCentred(tabs[tab][1], 10, colour, {left, 45, 76, 10});
    }
    canvas.DrawSkinImage("Macro_BK.png", 15, 66);
    const std::array<std::array<const char*, 2>, 4> rows{{{"Увімкнути", "гучність"},
                                                          {"Адміністратор", "запуску вікон"},
                                                          {"Відкрити", "файл"},
                                                          {"Відкрити", "каталог"}}};
    // The rows step 30 px from y 68, but their label tops are set one by one, 0, 2, 2 and 4 px
    // above their row.
    const std::array<int, 4> labelTops{68, 96, 126, 154};
    for (int row = 0; row < 4; ++row) {
        const int y = 68 + 30 * row;
        // Only row 2 shows the enabled icon, and only row 1 uses the view02 image.
        canvas.DrawSkinImage(row == 2 ? "enable.png" : "disable.png", 15, y + 4);
        canvas.DrawLabel(rows[row][0], 30, labelTops[row], 10, kWhite);
        canvas.DrawLabel(rows[row][1], 30, labelTops[row] + 11, 10, kWhite);
        canvas.DrawSkinImage("Advanced.png", 110, y);
        canvas.DrawSkinImage(row == 1 ? "view02.png" : "view.png", 256, y);
    }
    // The path sits in row 2's field, whose Advanced image starts at x 110, y 128.
    canvas.DrawLabel("..\\notes.txt", 113, 129, 14, kWhite);
    canvas.DrawSkinImage("Disable.png", 19, 251);
    canvas.DrawLabel("Відключена кнопка", 34, 249, 14, kWhite);
    canvas.DrawSkinImage("button-cancel-normal.png", 156, 246);
    canvas.DrawSkinImage("button-cancel-over.png", 210, 246);
    canvas.DrawSkinImage("button-save-normal.png", 264, 246);
    canvas.DrawLabelCentred("Скинути", 11, kWhite, {159, 249, 36, 17});
    canvas.DrawLabelCentred("Скасувати", 11, kWhite, {213, 249, 36, 17});
    canvas.DrawLabelCentred("Зберегти", 11, kWhite, {267, 249, 36, 17});
}

void ComposeMacroManager(Canvas& canvas) {
    canvas.DrawLabel("Диспетчер макросів", 16, 9, 18, kWhite);
    canvas.DrawLabel("Обрати макрос", 32, 60, 15, kWhite);
    canvas.DrawLabel("Кнопка", 185, 60, 15, kWhite);
    canvas.DrawLabel("Параметри запису", 280, 60, 15, kWhite);
    canvas.DrawSkinImage("Record-normal.png", 290, 100);
    canvas.DrawLabelCentred("Почати запис", 14, kWhite, {293, 103, 84, 19});
    canvas.DrawLabel("Кнопка часу  ", 290, 153, 15, kWhite);
    canvas.DrawLabel("затримки", 290, 168, 15, kWhite);
    canvas.DrawLabel("запису", 290, 183, 15, kWhite);
    canvas.DrawSkinImage("PaneMakingTick.png", 296, 315);
    canvas.DrawLabel("Індекс циклу", 295, 298, 15, kWhite);
    canvas.DrawSkinImage("button-new-normal.png", 20, 368);
    canvas.DrawLabelCentred("Новий", 12, kWhite, {23, 371, 52, 19});
    canvas.DrawSkinImage("button-new-normal.png", 80, 368);
    canvas.DrawLabelCentred("Видалити", 12, kWhite, {83, 371, 52, 19});
    canvas.DrawSkinImage("button-new-over.png", 280, 400);
    canvas.DrawLabelCentred("Підтвердити", 12, kWhite, {283, 403, 52, 19});
    canvas.DrawSkinImage("button-new-normal.png", 340, 400);
    canvas.DrawLabelCentred("Скасувати", 12, kWhite, {343, 403, 52, 19});
    canvas.DrawSkinImage("Pane.png", 368, 168);
    // A few list lines as the lists would show them over their background bitmap.
    canvas.DrawBitmapPart(hx::BitmapId::kListBackground, {7, 22, 113, 275}, 20, 80);
    canvas.DrawBitmapPart(hx::BitmapId::kListBackground, {7, 22, 113, 275}, 150, 80);
    // The first macro is drawn in the highlight colour 0x00FFFF.
    canvas.DrawLabel("Macro1", 24, 84, 16, 0x00FFFF);
    canvas.DrawLabel("Macro2", 24, 102, 16, kWhite);
    const std::array<std::pair<hx::BitmapId, const char*>, 4> events{
        {{hx::BitmapId::kPressIcon, "A"},
         {hx::BitmapId::kDelayIcon, "35ms"},
         {hx::BitmapId::kReleaseIcon, "A"},
         {hx::BitmapId::kDelayIcon, "12ms"}}};
    for (int i = 0; i < 4; ++i) {
        const bool delay = events[i].first == hx::BitmapId::kDelayIcon;
        // Delay icons are 14 px wide and press or release icons 10 px. Events step down 18 px from
        // y 85, with their text at x 172.
        canvas.DrawBitmapPart(events[i].first, {0, 0, delay ? 14 : 10, 14}, 154, 85 + 18 * i);
        canvas.DrawLabel(events[i].second, 172, 84 + 18 * i, 16, kWhite);
    }
}

void ComposeProfileManager(Canvas& canvas) {
    canvas.DrawLabel("Конфігурація", 10, 10, 15, kWhite);
    canvas.DrawSkinImage("button-close-normal.png", 247, 10);
    canvas.DrawSkinImage("New.png", 13, 575);
    canvas.DrawLabelCentred("Новий", 16, kWhite, {30, 578, 47, 20});
    canvas.DrawSkinImage("Delete.png", 183, 575);
    canvas.DrawLabelCentred("Видалити", 16, kWhite, {200, 578, 47, 20});
    // The first profile uses the same 0x00FFFF highlight as the selected macro.
    canvas.DrawLabel("Конфігурація_1", 6, 38, 15, 0x00FFFF);
    canvas.DrawLabel("Конфігурація_2", 6, 56, 15, kWhite);
}

} // namespace skin
