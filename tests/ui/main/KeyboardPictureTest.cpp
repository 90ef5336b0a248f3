/*
 * Paints the keyboard picture's overlays from a factory state onto a recording canvas and compares
 * the drawing calls as strings. The expected coordinates are the key rectangles shifted by the
 * picture's origin at 307,211.
 */
#include "model/KeyLayout.h"
#include "support/FactoryState.h"
#include "support/RecordingCanvas.h"
#include "ui/frame/KeyRects.h"
#include "ui/main/KeyboardPicture.h"

#include <gtest/gtest.h>

#include <memory>

namespace hx {
namespace {

TEST(KeyboardPicture, ColourOverlaySkipsBlackKeysAndCaptionsReadOnTheirColour) {
    auto s = test::FactoryState();
    s->image.at(image::kLightingSettings, image::kLightingMode) = 52; // table 1
    const std::size_t q = 42;                                         // "Q"
    const ByteField entry{image::ColourTable(1).offset + kKeyLayout[q].matrixOffset(), 4};
    // Bytes 1 to 3 of the four-byte entry hold the three colour components, which the fill below
    // expects as #1020F0. Byte 0 keeps its factory value.
    s->image.at(entry, 1) = 0x10;
    s->image.at(entry, 2) = 0x20;
    s->image.at(entry, 3) = 0xF0;
    test::RecordingCanvas canvas;
    // Esc is passed as the selected key, so it gets the outline. With the factory colours only Q
    // is coloured, so the calls are Q's fill, Q's label and Esc's outline.
    PaintColourOverlay(canvas, static_cast<std::uint8_t>(kEscKey), *s);

    const KeyRect& r = kKeyRects[q];
    const KeyRect& esc = kKeyRects[kEscKey];
    char fill[64], label[64], outline[64];
    // Fill: origin plus the key rect. Label: 5 pixels up and left of the origin plus the caption
    // point. Outline: 2 pixels up and left, 3 wider and taller than the key. For a rect whose left
    // is 10, the fill starts at x 317 and the outline at x 315.
    std::snprintf(fill, sizeof fill, "fill %d %d %d %d #1020F0", 307 + r.left, 211 + r.top,
                  307 + r.right, 211 + r.bottom);
    std::snprintf(label, sizeof label, "label \"%s\" %d %d 10 #FFFFFF",
                  std::string(r.caption).c_str(), 302 + r.captionX, 206 + r.captionY);
    std::snprintf(outline, sizeof outline, "outline %d %d %d %d", 305 + esc.left, 209 + esc.top,
                  esc.right - esc.left + 3, esc.bottom - esc.top + 3);
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{fill, label, outline}));
}

TEST(KeyboardPicture, KeymapOverlayHighlightsHoverAndCustomisedKeys) {
    auto s = test::FactoryState();
    s->keyCustomised[3] = 1;
    s->keyCustomised[kLeftWinKey] = 1; // never shown
    test::RecordingCanvas canvas;
    // Key 0 is the hovered key and key 3 is customised, giving two highlight calls. The Left Win
    // key is marked customised too but draws nothing.
    PaintKeymapOverlay(canvas, 0, *s);
    ASSERT_EQ(canvas.calls.size(), 2u);
    // rfind at position 0 checks only the prefix: a part of kb_hl.png copied to 322,228.
    EXPECT_EQ(canvas.calls[0].rfind("part kb_hl.png 15 17 25 26 -> 322 228", 0), 0u)
        << canvas.calls[0];
    EXPECT_EQ(s->keyCustomised[kLeftWinKey], 1) << "painting only reads";
}

} // namespace
} // namespace hx
