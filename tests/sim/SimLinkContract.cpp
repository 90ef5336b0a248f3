// The link contract over the virtual keyboard's own backend, as --virtual-keyboard runs it.
#include "device/LinkContract.h"

#include "sim/Endpoints.h"

#include <algorithm>

namespace hx::test {
namespace {

// Returns the path of the kHxtr720 interface that serves the given endpoint.
std::string PathOf(sim::Endpoint endpoint) {
    const auto interfaces = sim::InterfacesOf(kHxtr720);
    const auto at = std::ranges::find(interfaces, endpoint, &sim::SimInterface::endpoint);
    return at->path;
}

class SimLink final : public LinkUnderTest {
public:
    HidBackend& Backend() override { return *backend_; }
    std::string CommandPath() const override { return PathOf(sim::Endpoint::kVendor); }
    std::string NotifyPath() const override { return PathOf(sim::Endpoint::kNotify); }
    sim::VirtualKeyboard& Keyboard() override { return keyboard_; }
    void Unplug() override { keyboard_.Unplug(); }

private:
    // keyboard_ is declared before backend_, so it is built first and MakeBackend runs on a live
    // keyboard; destruction runs in reverse and drops the backend first.
    sim::VirtualKeyboard keyboard_;
    std::unique_ptr<HidBackend> backend_ = keyboard_.MakeBackend();
};

// The string argument is not used, and building the simulated link cannot fail.
std::unique_ptr<LinkUnderTest> MakeSimLink(std::string&) {
    return std::make_unique<SimLink>();
}

// Runs the shared LinkContractTest suite against this backend under the name VirtualKeyboard.
INSTANTIATE_TEST_SUITE_P(Backend, LinkContractTest,
                         ::testing::Values(LinkBackendCase{"VirtualKeyboard", &MakeSimLink}),
                         LinkBackendName);

} // namespace
} // namespace hx::test
