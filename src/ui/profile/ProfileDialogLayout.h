#pragma once

#include "common/Rect.h"
#include "common/Tr.h"
#include "ui/controls/Canvas.h"
#include "ui/controls/HotRect.h"

namespace hx {

// The profile manager's skin background; it also sets the dialog's size.
inline constexpr const char* kProfileBackground = "Config.png";

// Where the profile list sits, and how it writes its lines.
inline constexpr Rect kProfileListPlace{1, 34, 260, 540};
inline constexpr const char* kProfileListFont = "Arial";
inline constexpr int kProfileListFontHeight = 15;
inline constexpr Colour kProfileListTextColour = 0xFFFFFF;
// Cyan, as in the macro manager's lists.
inline constexpr Colour kProfileListSelectedColour = 0x00FFFF;
inline constexpr Colour kProfileListShadowColour = 0x000000;
inline constexpr int kProfileListShadowOffset = 2;

// The dialog opens one pixel left of and above the main window's top-left corner.
inline constexpr int kProfileDialogOffset = -1;

enum class ProfileClick { kNone, kClose, kNew, kDelete };

// The labels of New and Delete, and the close button's name for assistive technology.
inline constexpr const char* kProfileNewText = HX_TR("Новий");
inline constexpr const char* kProfileDeleteText = HX_TR("Видалити");
inline constexpr const char* kProfileCloseName = HX_TR("Закрити");

// A left-button release at (x, y) in the dialog: the close button, New or Delete.
ProfileClick ProfileDialogHitTest(int x, int y);
// Where a click region is; empty (left > right) for kNone.
HotRect ProfileClickRect(ProfileClick click);

// Everything drawn over the background: title, close button, New and Delete with their labels.
void PaintProfileDialog(Canvas& canvas);

} // namespace hx
