#pragma once

#include "common/Result.h"
#include "device/HidBackend.h"
#include "sim/VirtualKeyboard.h"

#include <memory>
#include <string>
#include <thread>

namespace hx::test {

// The keyboard's command and notify interfaces as kernel HID devices made through /dev/uhid, so
// that real hidraw nodes carry a virtual keyboard's reports. A thread answers the kernel's
// requests (feature reports set and fetched, output reports) with the keyboard's firmware and
// sends on the input and notify reports the firmware raises.
class UhidKeyboard {
public:
    // Why /dev/uhid cannot be used here (no such node, the module not loaded, no permission);
    // empty when it can.
    static std::string Unavailable();
    // Makes both devices and waits for their hidraw nodes.
    static Result<std::unique_ptr<UhidKeyboard>> Create(sim::VirtualKeyboard& keyboard);
    // Removes the devices (unless Destroy did) and stops the thread.
    ~UhidKeyboard();
    UhidKeyboard(const UhidKeyboard&) = delete;
    UhidKeyboard& operator=(const UhidKeyboard&) = delete;

    // "/dev/hidrawN" of each interface.
    const std::string& CommandNode() const { return command_.node; }
    const std::string& NotifyNode() const { return notify_.node; }

    // Removes both devices, as when the keyboard is unplugged.
    void Destroy();

private:
    struct Device {
        int uhid = -1; // this device's own open of /dev/uhid
        std::string node;
        std::unique_ptr<HidHandle> firmware; // the virtual keyboard's side of the interface
    };

    UhidKeyboard() = default;
    Status Make(Device& device, const std::string& uniq, bool command);
    void Run();
    void Answer(Device& device);
    void SendOnWhatTheFirmwareRaised();

    Device command_;
    Device notify_;
    int stop_ = -1;
    std::thread thread_;
};

} // namespace hx::test
