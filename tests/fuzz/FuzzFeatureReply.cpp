// A 9-byte reply to each read command, decoded into the image.
#include "device/Commands.h"
#include "device/FeatureReports.h"

#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Only inputs of exactly two selector bytes plus one feature report are decoded; any other
    // size is skipped.
    if (size != 2 + hx::kFeatureReportSize)
        return 0;
    // Static, so one image is allocated per process and every decoded reply writes into it on top
    // of earlier ones.
    static const auto image = std::make_unique<hx::DeviceImage>();
    hx::FirmwareVersion firmware;
    hx::FeatureReport reply;
    std::memcpy(reply.data(), data + 2, reply.size());
    // data[0] picks a table entry by modulo, so every byte value names some command; data[1] is
    // passed straight to DecodeReply.
    const hx::CommandSpec& command = hx::kCommandTable[data[0] % hx::kCommandTable.size()];
    hx::DecodeReply(command.code, data[1], reply, *image, firmware).ok();
    return 0;
}
