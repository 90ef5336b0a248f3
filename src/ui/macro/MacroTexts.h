#pragma once

#include "common/Tr.h"
#include "model/EventList.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace hx {

// The macro manager's own texts, shown exactly as written here.
inline constexpr std::string_view kMacroCaption = HX_TR("Macro Manager");
inline constexpr std::string_view kSelectToRecordText =
    HX_TR("Please select a Macro file to record \n");
inline constexpr std::string_view kSelectToDeleteMacroText =
    HX_TR("Please select a Macro file to delete\n");
inline constexpr std::string_view kConfirmDeleteText = HX_TR("Confirm to delete?");
inline constexpr std::string_view kMacroFullText =
    HX_TR("The macro is full: recording has stopped.\n");
inline constexpr std::string_view kEditCurrentDelayText = HX_TR("Please edit current delay\n");

// New macros are named "Macro_00k" (k up to 9) or "Macro_0k" (k from 10).
inline constexpr std::u16string_view kNewMacroPrefixOneDigit = u"Macro_00";
inline constexpr std::u16string_view kNewMacroPrefixTwoDigits = u"Macro_0";

// The event list's context menu: command ids and texts.
enum MacroCommand : int {
    kCmdInsertBefore = 32790,
    kCmdInsertAfter = 32791,
    kCmdInsertDelay = 32793,
    kCmdLeftPress = 32800,
    kCmdLeftRelease = 32801,
    kCmdLeftClick = 32802,
    kCmdRightPress = 32804,
    kCmdRightRelease = 32806,
    kCmdRightClick = 32807,
    kCmdMiddlePress = 32811,
    kCmdMiddleRelease = 32812,
    kCmdMiddleClick = 32813,
    kCmdDeleteLine = 32815,
};

inline constexpr std::string_view kMenuInsertBefore = HX_TR("Вставити до");
inline constexpr std::string_view kMenuInsertAfter = HX_TR("Вставити після");
inline constexpr std::string_view kMenuMouse = HX_TR("Вставте дію для миші");
inline constexpr std::string_view kMenuInsertDelay = HX_TR("Вставити затримку");
inline constexpr std::string_view kMenuDeleteLine = HX_TR("Видалити");
inline constexpr std::string_view kMenuPress = HX_TR("Вниз");
inline constexpr std::string_view kMenuRelease = HX_TR("Вгору");
// "Клавіша" names a key elsewhere; here it is a click.
inline constexpr std::string_view kMenuClickNote = "a mouse click";
inline constexpr std::string_view kMenuClick = HX_TR_NOTE("Клавіша", "a mouse click");

enum class MouseAction { kPress, kRelease, kClick };

// One mouse button's sub-menu: its text, key byte and the ids of press, release and click.
struct MouseButtonMenu {
    std::string_view text;
    std::uint8_t keyByte;
    std::array<int, 3> ids; // by MouseAction
};
inline constexpr std::array kMouseButtonMenus{
    MouseButtonMenu{HX_TR("Ліва клавиша"),
                    eventlist::kMouseLeft,
                    {kCmdLeftPress, kCmdLeftRelease, kCmdLeftClick}},
    MouseButtonMenu{HX_TR("Права клавіша"),
                    eventlist::kMouseRight,
                    {kCmdRightPress, kCmdRightRelease, kCmdRightClick}},
    MouseButtonMenu{HX_TR("Середня клавіша"),
                    eventlist::kMouseMiddle,
                    {kCmdMiddlePress, kCmdMiddleRelease, kCmdMiddleClick}},
};

// Captions of the window, drawn in the label font.
inline constexpr std::string_view kTitleText = HX_TR("Диспетчер макросів");
inline constexpr std::string_view kMacroListHeading = HX_TR("Обрати макрос");
inline constexpr std::string_view kEventListHeading = HX_TR("Кнопка");
inline constexpr std::string_view kSettingsHeading = HX_TR("Параметри запису");
inline constexpr std::string_view kStartRecordingText = HX_TR("Почати запис");
inline constexpr std::string_view kStopRecordingText = HX_TR("Зупинити запис");
// Recording captures every key, so stopping it from the keyboard takes a key twice in a row.
inline constexpr std::uint8_t kRecordStopKey = 0x1B; // Escape
// Shown under the record button at all times, so it needs no clearing when recording stops.
inline constexpr std::string_view kRecordStopHint = HX_TR("Стоп: Esc двічі");
inline constexpr std::array<std::string_view, 3> kDelayBoxLabel{HX_TR("Кнопка часу  "),
                                                                HX_TR("затримки"), HX_TR("запису")};
inline constexpr std::string_view kRepeatLabel = HX_TR("Індекс циклу");
inline constexpr std::string_view kNewText = HX_TR("Новий");
inline constexpr std::string_view kDeleteText = HX_TR("Видалити");
inline constexpr std::string_view kOkText = HX_TR("Підтвердити");
inline constexpr std::string_view kCancelText = HX_TR("Скасувати");

} // namespace hx
