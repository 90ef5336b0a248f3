/*
 * Locates, reads and writes a key's remap entry in the device image, by index into kKeyLayout or
 * by matrix place, and builds the entry that makes a key send one device code.
 */
#include "model/RemapEntry.h"

#include "model/KeyCatalogue.h"
#include "model/KeyLayout.h"

#include <algorithm>

namespace hx {

ByteField RemapEntryOf(std::size_t keyIndex) {
    return image::RemapEntry(kKeyLayout[keyIndex].remapEntry());
}

RemapBytes ReadRemapEntry(const DeviceImage& image, const KeyPosition& key) {
    RemapBytes entry{};
    std::ranges::copy(image.span(image::RemapEntry(key.remapEntry())), entry.begin());
    return entry;
}

void WriteRemapEntry(DeviceImage& image, const KeyPosition& key, const RemapBytes& entry) {
    std::ranges::copy(entry, image.span(image::RemapEntry(key.remapEntry())).begin());
}

RemapBytes ReadRemapEntry(const DeviceImage& image, std::size_t keyIndex) {
    return ReadRemapEntry(image, kKeyLayout[keyIndex]);
}

void WriteRemapEntry(DeviceImage& image, std::size_t keyIndex, const RemapBytes& entry) {
    WriteRemapEntry(image, kKeyLayout[keyIndex], entry);
}

RemapBytes SingleKeyEntry(std::uint8_t deviceCode) {
    // 0x83 is only the low byte of the media-player usage 0x0183; the other consumer codes are
    // whole one-byte usages.
    constexpr std::uint8_t kMediaCode = 0x83;
    // Consumer codes become REMAP_CONSUMER with the code as the usage low byte; the high byte is 1
    // only for 0x83, giving usage 0x0183. Every other code, 0 included, becomes a plain key entry.
    if (ClassOfDeviceCode(deviceCode) == DeviceCodeClass::kConsumer)
        return {REMAP_CONSUMER, 0x00, deviceCode,
                static_cast<std::uint8_t>(deviceCode == kMediaCode ? 0x01 : 0x00)};
    return {REMAP_KEYS, 0x00, deviceCode, 0x00};
}

} // namespace hx
