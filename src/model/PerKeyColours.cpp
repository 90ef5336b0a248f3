/*
 * Reads and writes one key's 0xRRGGBB colour in a per-key mode's colour table; both go through
 * PerKeyEntry to find the key's bytes.
 */
#include "model/PerKeyColours.h"

#include "model/KeyLayout.h"

namespace hx {

ByteField PerKeyEntry(std::uint8_t mode, std::size_t key) {
    // Mode minus kFirstPerKeyColourMode picks the table, so the first per-key mode uses table 0.
    const ByteField table = image::ColourTable(mode - image::kFirstPerKeyColourMode);
    return {table.offset + kKeyLayout[key].matrixOffset(), image::kColourEntrySize};
}

Colour PerKeyColour(const DeviceImage& image, std::uint8_t mode, std::size_t key) {
    const ByteField e = PerKeyEntry(mode, key);
    return (Colour{image.at(e, 1)} << 16) | (Colour{image.at(e, 2)} << 8) | image.at(e, 3);
}

void SetPerKeyColour(DeviceImage& image, std::uint8_t mode, std::size_t key, Colour colour) {
    auto entry = image.span(PerKeyEntry(mode, key));
    // Byte 0 of the entry is written as zero.
    entry[0] = 0;
    entry[1] = static_cast<std::uint8_t>(colour >> 16);
    entry[2] = static_cast<std::uint8_t>(colour >> 8);
    entry[3] = static_cast<std::uint8_t>(colour);
}

} // namespace hx
