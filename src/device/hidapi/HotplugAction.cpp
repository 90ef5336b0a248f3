/*
 * Turns a udev action string into an arrival, a removal or nothing, and passes only arrivals and
 * removals on to the hot-plug handler.
 */
#include "device/hidapi/HotplugAction.h"

namespace hx::hid {

HotplugEvent HotplugEventFromAction(std::string_view action) {
    if (action == "add")
        return HotplugEvent::kArrival;
    if (action == "remove")
        return HotplugEvent::kRemoval;
    // bind, unbind, change, move and any other action end here.
    return HotplugEvent::kNone;
}

void Deliver(HotplugEvent event, HotplugHandler& handler) {
    switch (event) {
    case HotplugEvent::kArrival:
        handler.OnArrival();
        break;
    case HotplugEvent::kRemoval:
        handler.OnRemoval();
        break;
    case HotplugEvent::kNone:
        break;
    }
}

} // namespace hx::hid
