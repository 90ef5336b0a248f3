/*
 * Scans keys in KeyLayout order for the first rectangle holding the point, measured from the
 * picture's origin; Left Win and Fn give kNone outside per-key colour mode.
 */
#include "ui/frame/KeyHitTest.h"

#include "model/KeyLayout.h"
#include "ui/frame/KeyRects.h"
#include "ui/frame/MainWindowState.h"

namespace hx {

std::uint8_t KeyHitTest(int x, int y, bool perKeyColourMode) {
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        if (!kKeyRects[k].contains(x - kKeyPictureX, y - kKeyPictureY))
            continue;
        if (!perKeyColourMode && (k == kLeftWinKey || k == kFnKey))
            return kNone;
        return static_cast<std::uint8_t>(k);
    }
    return kNone;
}

} // namespace hx
