#pragma once

#include "device/HidBackend.h"
#include "sim/DeviceCore.h"

#include <string>
#include <vector>
#include <memory>
#include <string_view>

namespace hx::sim {

// What an interface of the keyboard carries.
enum class Endpoint {
    kInert,  // opens, but takes and gives no reports
    kVendor, // feature reports and 65-byte data reports
    kNotify, // 4-byte acknowledgements and key notifications
};

struct SimInterface {
    std::string path;     // "sim:kbd/mi_01&col04"
    std::string matchKey; // as the real backend builds it
    Endpoint endpoint;
};

// The HID interfaces of the core's keyboard model, in the order enumeration lists them.
std::vector<SimInterface> InterfacesOf(const KeyboardDescription& keyboard);

// The HidBackend a program opens the virtual keyboard through.
std::unique_ptr<HidBackend> MakeSimBackend(std::shared_ptr<DeviceCore> core);

} // namespace hx::sim
