/*
 * Builds the lower-case hexadecimal match-key string that picks out one HID interface of a
 * keyboard model.
 */
#include "model/KeyboardDescription.h"

#include <cstdio>

namespace hx {

std::string MatchKeyOf(const KeyboardDescription& keyboard, const HidInterfaceSpec& spec) {
    char buffer[64];
    int n = std::snprintf(buffer, sizeof buffer, "hid#vid_%04x&pid_%04x&mi_%02x", keyboard.vendorId,
                          keyboard.productId, spec.number);
    // n is the length already written. Collection 0 adds nothing, and collection 4 appends
    // "&col04" after it.
    if (spec.collection != 0)
        std::snprintf(buffer + n, sizeof buffer - static_cast<std::size_t>(n), "&col%02d",
                      spec.collection);
    return buffer;
}

} // namespace hx
