/*
 * Prepares a skinned window: it paints opaque with no system background, so Qt erases nothing
 * first, it tracks the pointer when asked, and it takes its background image's size when that
 * image loads.
 */
#include "ui/controls/SkinnedWindow.h"

#include "ui/controls/SkinCache.h"

#include <QWidget>

namespace hx {

void SetUpSkinnedWindow(QWidget& window, SkinCache& skins, const std::filesystem::path& skinFolder,
                        std::string_view background, bool tracksPointer) {
    window.setAttribute(Qt::WA_OpaquePaintEvent);
    window.setAttribute(Qt::WA_NoSystemBackground);
    if (tracksPointer)
        window.setMouseTracking(true);
    if (const QImage image = skins.Load(skinFolder, background); !image.isNull())
        window.setFixedSize(image.size());
}

} // namespace hx
