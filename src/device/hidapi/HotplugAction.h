#pragma once

#include "device/DeviceWatcher.h"

#include <string_view>

namespace hx::hid {

enum class HotplugEvent { kNone, kArrival, kRemoval };

// What a udev action means to the program: a device came ("add") or went ("remove"); driver
// binding and attribute changes ("bind", "unbind", "change", "move", ...) mean nothing.
HotplugEvent HotplugEventFromAction(std::string_view action);

// Tells the handler about `event`, if it is one.
void Deliver(HotplugEvent event, HotplugHandler& handler);

} // namespace hx::hid
