// A macro's event lists as MacroDefine.bin or the keyboard hands them over.
#include "model/EventList.h"
#include "ui/macro/WorkingEvents.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first half is the device list, the rest the key list; each exactly its own size.
    const std::vector<std::uint8_t> device(data, data + size / 2);
    const std::vector<std::uint8_t> keys(data + size / 2, data + size);
    hx::DecodeEvents(device);
    hx::StoredEvents(device);
    hx::EventLines(device, keys);
    hx::EventLineRefs(device);
    const std::size_t lines = hx::EventLineCount(device);
    for (std::size_t line = 0; line <= lines + 1; ++line)
        hx::EventLineWalk(device, line);
    hx::EventAt(device, size);
    return 0;
}
