#pragma once

#include "device/HidBackend.h"

#include <optional>
#include <string>
#include <string_view>

namespace hx {

// Which of the keyboard's interfaces a handle is opened on.
inline constexpr std::string_view kDeviceInterfaceFilter = kHxtr720.commandFilter;
inline constexpr std::string_view kNotifyInterfaceFilter = kHxtr720.notifyFilter;

// The path of the first interface, in enumeration order, of `keyboard` (by vendor and product
// id) whose match key contains `filter` (case-sensitive).
std::optional<std::string> FindDevicePath(HidBackend& backend, std::string_view filter,
                                          const KeyboardDescription& keyboard = kHxtr720);

} // namespace hx
