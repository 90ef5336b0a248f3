/*
 * Builds what assistive technology is told about each focus stop of the main window: role, name,
 * value, and checked, expanded or slider state. A key stop is named from its caption and valued by
 * its per-key colour or its assignment. Other stops start from the fixed names in kNamed, then
 * take their state from the window's flags or the device image, and the lighting cells are left to
 * DescribeLighting. The pending change count fills the pending pill's name and, when non-zero,
 * Save's value.
 */
#include "ui/main/MainAccessibleText.h"

#include "common/Tr.h"
#include "model/EffectTable.h"
#include "model/KeyLayout.h"
#include "model/ModeRules.h"
#include "model/PerKeyColours.h"
#include "ui/frame/KeyRects.h"
#include "ui/frame/MainLayout.h"
#include "ui/main/HelpWindow.h"
#include "ui/panel/MainSliders.h"
#include "model/SettingRules.h"
#include "ui/panel/PerformanceSections.h"
#include "ui/sync/ChangeLines.h"
#include "ui/sync/PendingPaint.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace hx {
namespace {

// One region code with the role and fixed name it is given.
struct Named {
    int code;
    AccessibleRole role;
    std::string_view name;
};

// The regions whose name is a fixed text: the window's own label where it shows one, a short
// word for the picture-only buttons of the title strip.
constexpr std::array<Named, 16> kNamed{{
    {kHitHelp, AccessibleRole::kButton, HX_TR("Довідка")},
    {kHitHide, AccessibleRole::kButton, HX_TR("Згорнути")},
    {kHitClose, AccessibleRole::kButton, HX_TR("Закрити")},
    {kHitHelpHome, AccessibleRole::kButton, kHomePageHost},
    {kHitHelpUpdate, AccessibleRole::kButton, HX_TR("Оновлення драйвера")},
    {kHitLightingHeader, AccessibleRole::kSectionHeader, HX_TR("Підсвічування")},
    {kHitGameHeader, AccessibleRole::kSectionHeader, HX_TR("Режим гри")},
    {kHitResponseHeader, AccessibleRole::kSectionHeader, HX_TR("Час відповіді кнопки")},
    {kHitRateHeader, AccessibleRole::kSectionHeader, HX_TR("Частота опитування USB")},
    {kHitMacro, AccessibleRole::kButton, HX_TR("Диспетчер макросів")},
    {kHitKeymapChoice, AccessibleRole::kRadioButton, "Keymap"},
    {kHitDiyChoice, AccessibleRole::kRadioButton, "DIY"},
    {kHitProfile, AccessibleRole::kButton, HX_TR("Конфігурація")},
    {kHitReset, AccessibleRole::kButton, HX_TR("Скинути")},
    {kHitCancel, AccessibleRole::kButton, HX_TR("Скасувати")},
    {kHitSave, AccessibleRole::kButton, HX_TR("Зберегти")},
}};

// The arrows by the direction values 1..4 they show, and the colour cells 1..8: whole texts, so
// each is translated as one.
constexpr std::array<std::string_view, 5> kDirectionNames{
    "", HX_TR("Напрямок ліворуч"), HX_TR("Напрямок праворуч"), HX_TR("Напрямок вгору"),
    HX_TR("Напрямок вниз")};
constexpr std::array<std::string_view, 8> kColourNames{
    HX_TR("Колір 1"), HX_TR("Колір 2"), HX_TR("Колір 3"), HX_TR("Колір 4"),
    HX_TR("Колір 5"), HX_TR("Колір 6"), HX_TR("Колір 7"), HX_TR("Колір 8")};

// The low 24 bits as '#' and six hex digits: 0x00FF80 gives "#00FF80". The 8-byte buffer holds
// exactly that and the terminator.
std::string Rgb(Colour c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(c & 0xFFFFFF));
    return text;
}

// Marks the region as a checkable radio button with the given name and checked state.
void Radio(RegionDescription& d, std::string name, bool checked) {
    d.role = AccessibleRole::kRadioButton;
    d.name = std::move(name);
    d.checkable = true;
    d.checked = checked;
}

// The maximum and current value come from the same slider rules the panel uses, and the value text
// is that current number.
void Slider(RegionDescription& d, std::string_view name, int id, const DeviceImage& image) {
    d.role = AccessibleRole::kSlider;
    d.name = name;
    d.maximum = SliderMaximum(id);
    d.current = SliderSetting(image, id);
    d.value = std::to_string(d.current);
}

void DescribeKey(RegionDescription& d, std::size_t key, const MainWindowState& window,
                 const AppState& state, const Words& words) {
    d.role = AccessibleRole::kKey;
    d.name = SayWith(words, HX_TR("Key %1"), {kKeyRects[key].caption});
    const std::uint8_t mode = LightingByte(state.image, image::kLightingMode);
    if (window.perKeyColourMode && IsPerKeyMode(mode)) {
        const Colour c = PerKeyColour(state.image, mode, key);
        // A colour of 0 is read as unlit rather than as #000000.
        d.value = c == 0 ? Say(words, HX_TR("unlit")) : Rgb(c);
    } else {
        d.value = KeyAssignmentText(state.image, key, state.macroLibrary, words);
    }
}

void DescribeLighting(RegionDescription& d, int code, const DeviceImage& image) {
    const std::uint8_t mode = LightingByte(image, image::kLightingMode);
    const ModeRules& rules = RulesFor(mode);
    // Arrow cell n is named by the direction value its mode stores for it, kept within the name
    // table by the modulo; 0 gives the empty name. It is checked when the lit button for the
    // current direction is n, and only when that direction indexes the table.
    if (code >= kHitDirection1 && code < kHitDirection1 + 4) {
        const int n = code - kHitDirection1;
        const std::uint8_t stores = rules.directions->cellDirection[static_cast<std::size_t>(n)];
        const std::uint8_t shown = LightingByte(image, image::kLightingDirection);
        Radio(d, std::string(kDirectionNames[stores % kDirectionNames.size()]),
              shown < rules.directions->litButton.size() &&
                  rules.directions->litButton[shown] == n);
    } else if (code >= kHitColourCell0 && code < kHitColourCell0 + 8) {
        const int n = code - kHitColourCell0;
        const std::uint8_t chosen =
            ShownColourChoice(rules, LightingByte(image, image::kLightingColourChoice));
        // Cells are counted from 1 by ShownColourChoice, so cell n is checked when it returns n +
        // 1. Cell 7 stands for all colours and has no single RGB value.
        Radio(d, std::string(kColourNames[static_cast<std::size_t>(n)]), chosen == n + 1);
        d.value =
            n == 7 ? HX_TR("усі кольори") : Rgb(EffectColourOf(image, static_cast<std::size_t>(n)));
    }
}

} // namespace

RegionDescription DescribeStop(FocusStop stop, const MainWindowState& window, const AppState& state,
                               std::size_t pending, const Words& words) {
    RegionDescription d;
    if (stop.kind == FocusKind::kKey) {
        // A key stop outside the key range keeps an empty description.
        if (stop.code >= 0 && stop.code < static_cast<int>(kKeyCount))
            DescribeKey(d, static_cast<std::size_t>(stop.code), window, state, words);
        return d;
    }
    const DeviceImage& image = state.image;
    // No break, so every matching entry is applied and a later one would win.
    for (const Named& n : kNamed)
        if (n.code == stop.code) {
            d.role = n.role;
            d.name = n.name;
        }
    switch (stop.code) {
    case kHitLightingHeader:
        d.expanded = !window.lightingCollapsed;
        break;
    case kHitGameHeader:
        d.expanded = !window.gameCollapsed;
        break;
    case kHitResponseHeader:
        d.expanded = !window.responseCollapsed;
        break;
    case kHitRateHeader:
        d.expanded = !window.rateCollapsed;
        break;
    case kHitKeymapChoice:
    case kHitDiyChoice:
        d.checkable = true;
        // Keymap is checked while per-key colour mode is off, and DIY while it is on.
        d.checked = window.perKeyColourMode == (stop.code == kHitDiyChoice);
        break;
    case kHitEffectBox:
        d.role = AccessibleRole::kComboBox;
        d.name = HX_TR("Ефект підсвічування");
        d.value = EffectName(LightingByte(image, image::kLightingMode));
        break;
    case kHitResponseBox:
        d.role = AccessibleRole::kComboBox;
        d.name = HX_TR("Час відповіді кнопки");
        d.value = ResponseBoxText(image.at(image::kResponseTime));
        break;
    case kHitBrightnessRow:
        Slider(d, HX_TR("Яскравість"), kBrightnessSliderId, image);
        break;
    case kHitSpeedRow:
        Slider(d, HX_TR("Швидкість"), kSpeedSliderId, image);
        break;
    case kHitRateRow:
        Slider(d, HX_TR("Частота опитування USB"), kReportRateSliderId, image);
        break;
    case kHitGameOn:
    case kHitGameOff:
        // Any non-zero game-mode byte counts as on, and the Win-lock stops below follow the same
        // rule.
        Radio(d, stop.code == kHitGameOn ? HX_TR("Режим гри ввімк") : HX_TR("Режим гри вимк"),
              (image.at(image::kGameMode) != 0) == (stop.code == kHitGameOn));
        break;
    case kHitWinLockOn:
    case kHitWinLockOff:
        Radio(d,
              stop.code == kHitWinLockOn ? HX_TR("Режим WIN LOCK ввімк")
                                         : HX_TR("Режим WIN LOCK вимк"),
              (image.at(image::kWinLock) != 0) == (stop.code == kHitWinLockOn));
        break;
    case kHitPendingPill:
        d.name = PendingPillText(pending, words);
        break;
    case kHitSave:
        // Save only carries the pending count while there is something to save.
        if (pending > 0)
            d.value = PendingPillText(pending, words);
        break;
    default:
        // Other codes go to DescribeLighting, which changes nothing for codes outside the arrow
        // and colour cell ranges.
        DescribeLighting(d, stop.code, image);
        break;
    }
    return d;
}

} // namespace hx
