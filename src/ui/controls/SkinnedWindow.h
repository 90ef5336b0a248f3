#pragma once

#include <Qt>

#include <filesystem>
#include <string_view>

class QWidget;

namespace hx {

class SkinCache;

// The skinned dialogs: no frame, no title bar; they move by dragging their background.
inline constexpr Qt::WindowFlags kSkinnedDialogFlags = Qt::Dialog | Qt::FramelessWindowHint;

// What every skinned window does when it is made: it paints every pixel itself from its back
// buffer, so Qt erases nothing first, and it takes the size of its background image (keeping
// Qt's size when the image is missing). A window with hover images follows the pointer.
void SetUpSkinnedWindow(QWidget& window, SkinCache& skins, const std::filesystem::path& skinFolder,
                        std::string_view background, bool tracksPointer);

} // namespace hx
