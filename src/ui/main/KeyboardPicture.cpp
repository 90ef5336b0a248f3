/*
 * Paints the overlays on the keyboard picture. In keymap mode, key-sized pieces of a highlighted
 * copy of the picture are drawn over the keys. In per-key colour mode, coloured key cells with
 * captions are drawn. Key rectangles are in picture coordinates and are shifted by kKeyPictureX
 * and kKeyPictureY when drawn.
 */
#include "ui/main/KeyboardPicture.h"

#include "model/PerKeyColours.h"
#include "model/KeyLayout.h"
#include "ui/frame/KeyRects.h"
#include "model/SettingRules.h"

namespace hx {
namespace {

constexpr const char* kHighlightImage = "kb_hl.png";
constexpr int kCaptionHeight = 10;

// Copies the key's own rectangle out of the highlight image onto the same place on the picture, so
// only that key looks lit.
void CopyHighlight(Canvas& canvas, const KeyRect& r) {
    canvas.DrawSkinImagePart(kHighlightImage, {r.left, r.top, r.right - r.left, r.bottom - r.top},
                             kKeyPictureX + r.left, kKeyPictureY + r.top);
}

// A valid key index whose rectangle appears on the picture.
bool IsKey(std::uint8_t k) {
    return k < kKeyCount && kKeyRects[k].onPicture();
}

} // namespace

void PaintKeymapOverlay(Canvas& canvas, std::uint8_t selectedKey, const AppState& state) {
    if (IsKey(selectedKey))
        CopyHighlight(canvas, kKeyRects[selectedKey]);
    // Only entries equal to exactly 1 count as customised.
    for (std::size_t k = 0; k < kKeyCount; ++k)
        if (k != kLeftWinKey && state.keyCustomised[k] == 1 && kKeyRects[k].onPicture())
            CopyHighlight(canvas, kKeyRects[k]);
}

void PaintColourOverlay(Canvas& canvas, std::uint8_t selectedKey, const AppState& state) {
    const std::uint8_t mode = LightingByte(state.image, image::kLightingMode);
    if (IsPerKeyMode(mode)) {
        for (std::size_t k = 0; k < kKeyCount; ++k) {
            const KeyRect& r = kKeyRects[k];
            const std::uint32_t colour = PerKeyColour(state.image, mode, k);
            // Keys whose colour is 0 stay as the picture shows them, with no fill or caption.
            if (!r.onPicture() || colour == 0)
                continue;
            canvas.FillCell(kKeyPictureX + r.left, kKeyPictureY + r.top, kKeyPictureX + r.right,
                            kKeyPictureY + r.bottom, colour);
            canvas.DrawLabel(r.caption, kKeyCaptionOriginX + r.captionX,
                             kKeyCaptionOriginY + r.captionY, kCaptionHeight,
                             ReadableTextOn(colour));
        }
    }
    if (IsKey(selectedKey)) {
        const KeyRect& r = kKeyRects[selectedKey];
        // The frame starts 2 pixels up and to the left of the key and is 3 pixels wider and taller
        // than it.
        canvas.DrawOutline(kKeyPictureX - 2 + r.left, kKeyPictureY - 2 + r.top,
                           r.right - r.left + 3, r.bottom - r.top + 3);
    }
}

} // namespace hx
