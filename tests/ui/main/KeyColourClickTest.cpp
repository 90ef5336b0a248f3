/*
 * Checks a click on a key in a per-key colour mode. The colour dialog opens only in modes 51 to
 * 55, the chosen colour is written only on OK, and the dialog starts at the key's colour in the
 * table of the mode shown. ScriptedUi answers each dialog in turn from ui.colours and records the
 * initial colour of each.
 */
#include "model/KeyLayout.h"
#include "model/PerKeyColours.h"
#include "support/FactoryState.h"
#include "support/FakeServices.h"
#include "ui/main/KeyColourClick.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

TEST(KeyColourClick, WritesTheEntryOnlyOnOkInDiyModesAndStartsAtItsColour) {
    auto s = test::FactoryState();
    test::ScriptedUi ui;
    const ByteField entry{image::ColourTable(4).offset + kKeyLayout[7].matrixOffset(), 4};

    s->image.at(image::kLightingSettings, image::kLightingMode) = 56; // outside 51..55
    // In mode 56 no dialog opens, so no initial colour is recorded and this scripted answer is
    // never used.
    ui.colours = {0x123456};
    PerKeyColourClick(7, *s, ui);
    EXPECT_TRUE(ui.colourDialogInitial.empty());

    s->image.at(image::kLightingSettings, image::kLightingMode) = 55;
    SetPerKeyColour(s->image, 55, 7, 0x102030);
    // The first dialog answers Cancel (nullopt) and the second answers OK with 0xABCDEF.
    ui.colours = {std::nullopt, 0xABCDEF};
    PerKeyColourClick(7, *s, ui);
    EXPECT_EQ(PerKeyColour(s->image, 55, 7), 0x102030u) << "Cancel changed the key";
    PerKeyColourClick(7, *s, ui);
    EXPECT_EQ(PerKeyColour(s->image, 55, 7), 0xABCDEFu);
    // Mode 55 uses table 4, whose entries are four bytes with the colour in bytes 1 to 3, so byte
    // 0 stays 0 after the write.
    EXPECT_EQ(s->image.at(entry, 0), 0);
    // The dialog starts at the key's colour in the table of the mode shown, not at black.
    SetPerKeyColour(s->image, 54, 7, 0x445566);
    s->image.at(image::kLightingSettings, image::kLightingMode) = 54;
    PerKeyColourClick(7, *s, ui);
    // Three dialogs have opened so far: two in mode 55 starting at 0x102030 (the cancelled one and
    // the OK), then one in mode 54 starting from that mode's own table.
    EXPECT_EQ(ui.colourDialogInitial, (std::vector<std::uint32_t>{0x102030, 0x102030, 0x445566}));
}

} // namespace
} // namespace hx
