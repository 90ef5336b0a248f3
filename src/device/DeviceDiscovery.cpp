/*
 * Returns the path of the first enumerated interface whose vendor and product ids match the
 * keyboard and whose match key contains the filter, or nullopt when none does.
 */
#include "device/DeviceDiscovery.h"

namespace hx {

std::optional<std::string> FindDevicePath(HidBackend& backend, std::string_view filter,
                                          const KeyboardDescription& keyboard) {
    for (const HidInterfaceInfo& info : backend.Enumerate()) {
        if (info.vendorId == keyboard.vendorId && info.productId == keyboard.productId &&
            info.matchKey.find(filter) != std::string::npos)
            return info.path;
    }
    return std::nullopt;
}

} // namespace hx
