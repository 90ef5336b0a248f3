// What a hidraw read returns, fitted into a notify report (4 bytes) or a data report (65).
#include "device/HidBackend.h"
#include "device/hidapi/InputFraming.h"

#include <array>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    // Exactly what the read returned, so a read past its end is caught.
    const std::vector<std::uint8_t> raw(data + 1, data + size);
    const auto numbering =
        data[0] & 1 ? hx::hid::Numbering::kNumbered : hx::hid::Numbering::kUnknown;
    hx::NotifyReport notify{static_cast<std::uint8_t>(data[0] & 2 ? 4 : 0), 0, 0, 0};
    hx::hid::FitInputReport(raw, notify, numbering);
    hx::DataReport report{};
    hx::hid::FitInputReport(raw, report, numbering);
    return 0;
}
