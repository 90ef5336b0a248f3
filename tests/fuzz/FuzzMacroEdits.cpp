// Any sequence of the macro manager's edits on any pair of event lists.
#include "model/EventList.h"
#include "ui/macro/WorkingEvents.h"

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hx::WorkingEvents events;
    // Up to twice a list's size seeds the device list, then the key list; a shorter input leaves
    // the rest at their default values.
    const std::size_t start = std::min(size, 2 * hx::eventlist::kSize);
    std::memcpy(events.device.data(), data, std::min(start, hx::eventlist::kSize));
    if (start > hx::eventlist::kSize)
        std::memcpy(events.key.data(), data + hx::eventlist::kSize, start - hx::eventlist::kSize);
    // Each further edit is four bytes: which edit, where, and two bytes of argument.
    for (std::size_t at = start; at + 4 <= size; at += 4) {
        const std::uint8_t* e = data + at;
        // Positions run up to kSize + 1, so edits at and past the end of a list are also tried.
        const std::size_t position = e[1] % (hx::eventlist::kSize + 2);
        // Big-endian: e[2] = 0x12 and e[3] = 0x34 give 0x1234.
        const auto value = static_cast<std::uint16_t>(e[2] << 8 | e[3]);
        switch (e[0] % 5) {
        case 0:
            hx::InsertEventBytes(events, position, e[2], e[3], e[2] ^ e[3]);
            break;
        case 1:
            hx::WriteEventAt(events, position, {bool(e[2] & 1), value, e[3]}, e[2]);
            break;
        case 2:
            hx::RemoveEventAt(events, position);
            break;
        case 3:
            hx::RemoveDelayAt(events, position);
            break;
        default:
            hx::SetEventDelay(events, position, value);
            break;
        }
        // Runs after every edit, not only the last, so each intermediate pair of lists is walked
        // and has its first delay reset.
        hx::EventLines(events.device, events.key);
        hx::ResetFirstDelay(events.device);
    }
    return 0;
}
