// The link contract over the real hidapi library on hidraw nodes that the kernel makes for a
// virtual keyboard through uhid. Where /dev/uhid cannot be opened the cases are skipped.
#include "device/LinkContract.h"

#include "UhidKeyboard.h"
#include "device/DeviceDiscovery.h"
#include "device/hidapi/HidapiBackend.h"

namespace hx::test {
namespace {

// hidapi reads a node's USB interface number from its USB parent device, which a uhid device
// does not have, so the command node's match key lacks its "mi_03" and the link's filter would
// find nothing (the notify node's "col04" is there: hidapi counts collections itself). The link
// is given the two nodes made here, the command node keyed as on USB; the enumeration case
// checks the keys hidapi gives them itself. Other HID devices of the machine are left out, so
// the link never opens a real keyboard.
class UsbKeyedNodes final : public HidBackend {
public:
    UsbKeyedNodes(HidBackend& hidapi, const UhidKeyboard& nodes) : hidapi_(hidapi), nodes_(nodes) {}

    std::vector<HidInterfaceInfo> Enumerate() override {
        std::vector<HidInterfaceInfo> ours;
        for (HidInterfaceInfo& info : hidapi_.Enumerate()) {
            if (info.path == nodes_.CommandNode())
                info.matchKey += "&" + std::string(kDeviceInterfaceFilter);
            else if (info.path != nodes_.NotifyNode())
                continue;
            ours.push_back(std::move(info));
        }
        return ours;
    }
    Result<std::unique_ptr<HidHandle>> Open(const std::string& path, bool overlapped) override {
        return hidapi_.Open(path, overlapped);
    }

private:
    HidBackend& hidapi_;
    const UhidKeyboard& nodes_;
};

class UhidLink final : public LinkUnderTest {
public:
    static std::unique_ptr<LinkUnderTest> Make(std::string& unavailable) {
        unavailable = UhidKeyboard::Unavailable();
        if (!unavailable.empty())
            return nullptr;
        std::unique_ptr<UhidLink> link(new UhidLink);
        auto hidapi = hid::HidapiBackend::Create();
        if (!hidapi) {
            ADD_FAILURE() << hidapi.error().message;
            return nullptr;
        }
        link->hidapi_ = std::move(*hidapi);
        auto nodes = UhidKeyboard::Create(link->keyboard_);
        if (!nodes) {
            ADD_FAILURE() << nodes.error().message;
            return nullptr;
        }
        link->nodes_ = std::move(*nodes);
        link->keyed_ = std::make_unique<UsbKeyedNodes>(*link->hidapi_, *link->nodes_);
        return link;
    }

    HidBackend& Backend() override { return *hidapi_; }
    HidBackend& LinkBackend() override { return *keyed_; }
    std::string CommandPath() const override { return nodes_->CommandNode(); }
    std::string NotifyPath() const override { return nodes_->NotifyNode(); }
    bool NamesInterfaces() const override { return false; }
    sim::VirtualKeyboard& Keyboard() override { return keyboard_; }
    void Unplug() override { nodes_->Destroy(); }

private:
    UhidLink() = default;

    // In this order, so that the devices go before the firmware that answers for them.
    sim::VirtualKeyboard keyboard_;
    std::unique_ptr<hid::HidapiBackend> hidapi_;
    std::unique_ptr<UhidKeyboard> nodes_;
    std::unique_ptr<UsbKeyedNodes> keyed_;
};

INSTANTIATE_TEST_SUITE_P(Backend, LinkContractTest,
                         ::testing::Values(LinkBackendCase{"HidapiOnUhid", &UhidLink::Make}),
                         LinkBackendName);

} // namespace
} // namespace hx::test
