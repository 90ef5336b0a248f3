/*
 * Builds the event list's context menu as a tree of MenuEntry values: the insert-before and
 * insert-after items, then a mouse sub-menu, then the delay and delete items. An entry with id 0
 * only opens a sub-menu.
 */
#include "ui/macro/MacroMenu.h"

#include "ui/macro/MacroTexts.h"

#include <string>

namespace hx {

std::vector<MenuEntry> MacroEventMenu() {
    std::vector<MenuEntry> mouse;
    for (const MouseButtonMenu& button : kMouseButtonMenus) {
        // Each mouse button gets press, release and click items, whose ids are taken from its ids
        // array in that order.
        mouse.push_back({std::string(button.text),
                         0,
                         {
                             {std::string(kMenuPress), button.ids[0], {}},
                             {std::string(kMenuRelease), button.ids[1], {}},
                             {std::string(kMenuClick), button.ids[2], {}, kMenuClickNote},
                         }});
    }
    return {
        {std::string(kMenuInsertBefore), kCmdInsertBefore, {}},
        {std::string(kMenuInsertAfter), kCmdInsertAfter, {}},
        {std::string(kMenuMouse), 0, std::move(mouse)},
        {std::string(kMenuInsertDelay), kCmdInsertDelay, {}},
        {std::string(kMenuDeleteLine), kCmdDeleteLine, {}},
    };
}

} // namespace hx
