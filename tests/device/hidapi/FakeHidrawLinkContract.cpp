// The link contract over the hidapi backend on the fake hidapi library: the backend's own code
// (match keys, report ids, the notify wait's fallback) on every machine, where the hidraw
// instantiation needs a kernel that makes devices.
#include "device/LinkContract.h"

#include "device/hidapi/HidapiBackend.h"
#include "support/fakehidapi/FakeHid.h"

namespace hx::test {
namespace {

class FakeHidrawLink final : public LinkUnderTest {
public:
    FakeHidrawLink() {
        // A foreign receiver listed first, and reports of the notify interface's other
        // collections before each of its own: the backend must pass over both.
        fakehid::Install({.keyboards = {simBackend_.get()},
                          .foreignDevice = true,
                          .otherCollectionReports = true});
        auto created = hid::HidapiBackend::Create();
        EXPECT_TRUE(created);
        if (created)
            backend_ = std::move(*created);
    }
    ~FakeHidrawLink() override {
        backend_.reset();
        EXPECT_EQ(fakehid::OpenDevices(), 0);
        EXPECT_EQ(fakehid::InitDepth(), 0);
        fakehid::Install({});
    }

    bool Ready() const { return backend_ != nullptr; }
    HidBackend& Backend() override { return *backend_; }
    // The fake machine names a keyboard's nodes by its place and the interface number.
    std::string CommandPath() const override { return "/dev/fakehidraw0.3"; }
    std::string NotifyPath() const override { return "/dev/fakehidraw0.1"; }
    sim::VirtualKeyboard& Keyboard() override { return keyboard_; }
    void Unplug() override { keyboard_.Unplug(); }

private:
    sim::VirtualKeyboard keyboard_;
    std::unique_ptr<HidBackend> simBackend_ = keyboard_.MakeBackend();
    std::unique_ptr<hid::HidapiBackend> backend_;
};

std::unique_ptr<LinkUnderTest> MakeFakeHidrawLink(std::string&) {
    auto link = std::make_unique<FakeHidrawLink>();
    return link->Ready() ? std::move(link) : nullptr;
}

INSTANTIATE_TEST_SUITE_P(Backend, LinkContractTest,
                         ::testing::Values(LinkBackendCase{"HidapiOnFakeHidraw",
                                                           &MakeFakeHidrawLink}),
                         LinkBackendName);

} // namespace
} // namespace hx::test
