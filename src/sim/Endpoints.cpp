/*
 * Exposes a DeviceCore as a HidBackend. Enumeration lists one interface per entry of the keyboard
 * model, and opening a path attaches to the core's current session and returns a handle bound to
 * that interface. Each handle passes to the shared core only the transfers its endpoint carries,
 * and refuses the rest with an Error or kFailed. Notify handles own a queue that stays registered
 * with the core for the handle's whole lifetime, so ack and key reports raised meanwhile reach
 * them.
 */
#include "sim/Endpoints.h"

#include <string>

namespace hx::sim {
namespace {

// Names the interface path in the refusal of a transfer its endpoint does not carry.
Error NotCarried(const SimInterface& iface, const char* what) {
    return Error{"virtual keyboard: " + std::string(iface.path) + " carries no " + what};
}

// Holds the core by shared_ptr and keeps the session it was opened in. Once the core moves to a
// new session, every call still reaches the core but fails as unplugged.
class SimHandle final : public HidHandle {
public:
    SimHandle(std::shared_ptr<DeviceCore> core, DeviceCore::Session session, SimInterface iface)
        : core_(std::move(core)), session_(session), iface_(iface) {
        // The queue is registered here and removed in the destructor, so the core never keeps a
        // pointer to a freed queue. Copying is deleted because a copy would share that address.
        if (iface_.endpoint == Endpoint::kNotify)
            core_->AddNotifyQueue(&queue_);
    }
    ~SimHandle() override {
        if (iface_.endpoint == Endpoint::kNotify)
            core_->RemoveNotifyQueue(&queue_);
    }
    SimHandle(const SimHandle&) = delete;
    SimHandle& operator=(const SimHandle&) = delete;

    Status SetFeature(const FeatureReport& report) override {
        if (iface_.endpoint != Endpoint::kVendor)
            return NotCarried(iface_, "feature reports");
        return core_->SetFeature(session_, report);
    }
    Status GetFeature(FeatureReport& report) override {
        if (iface_.endpoint != Endpoint::kVendor)
            return NotCarried(iface_, "feature reports");
        return core_->GetFeature(session_, report);
    }
    Status Write(const DataReport& report) override {
        if (iface_.endpoint != Endpoint::kVendor)
            return NotCarried(iface_, "output reports");
        return core_->Write(session_, report);
    }
    // Other endpoints answer kFailed, because ReadOutcome carries no message.
    ReadOutcome Read(DataReport& report, std::chrono::milliseconds timeout) override {
        if (iface_.endpoint != Endpoint::kVendor)
            return ReadOutcome::kFailed;
        return core_->Read(session_, report, timeout);
    }
    ReadOutcome ReadNotify(NotifyReport& report, std::chrono::milliseconds timeout) override {
        if (iface_.endpoint != Endpoint::kNotify)
            return ReadOutcome::kFailed;
        return core_->ReadNotify(session_, queue_, report, timeout);
    }
    // Other endpoints have no queue to wake, so nothing happens.
    void WakeNotifyReader() override {
        if (iface_.endpoint == Endpoint::kNotify)
            core_->WakeNotifyReader(queue_);
    }

private:
    std::shared_ptr<DeviceCore> core_;
    DeviceCore::Session session_;
    const SimInterface iface_;
    DeviceCore::NotifyQueue queue_;
};

class SimBackend final : public HidBackend {
public:
    // The interface list is computed once, from the model, when the backend is built.
    explicit SimBackend(std::shared_ptr<DeviceCore> core)
        : core_(std::move(core)), interfaces_(InterfacesOf(core_->keyboard())) {}

    // An unplugged keyboard lists nothing. Every interface carries the model's vendor and product
    // id.
    std::vector<HidInterfaceInfo> Enumerate() override {
        std::vector<HidInterfaceInfo> found;
        if (!core_->Plugged())
            return found;
        const KeyboardDescription& keyboard = core_->keyboard();
        for (const SimInterface& iface : interfaces_)
            found.push_back({iface.path, keyboard.vendorId, keyboard.productId, iface.matchKey});
        return found;
    }

    // The bool parameter is unused. A known path fails with Attach's error while unplugged; an
    // unknown path fails with kNotConnected.
    Result<std::unique_ptr<HidHandle>> Open(const std::string& path, bool) override {
        for (const SimInterface& iface : interfaces_) {
            if (iface.path != path)
                continue;
            auto session = core_->Attach();
            if (!session)
                return session.error();
            return std::unique_ptr<HidHandle>(std::make_unique<SimHandle>(core_, *session, iface));
        }
        return Error{"virtual keyboard: no interface " + path, ErrorKind::kNotConnected};
    }

private:
    std::shared_ptr<DeviceCore> core_;
    std::vector<SimInterface> interfaces_;
};

// kNone, and any value not listed, gives kInert: an interface that opens but refuses every report.
constexpr Endpoint EndpointFor(InterfaceUse use) {
    switch (use) {
    case InterfaceUse::kCommands:
        return Endpoint::kVendor;
    case InterfaceUse::kNotify:
        return Endpoint::kNotify;
    case InterfaceUse::kNone:
        break;
    }
    return Endpoint::kInert;
}

} // namespace

// Example: a match key ending in mi_01&col04 gives the path sim:kbd/mi_01&col04. Each key must
// contain mi_, because substr of npos throws std::out_of_range.
std::vector<SimInterface> InterfacesOf(const KeyboardDescription& keyboard) {
    std::vector<SimInterface> interfaces;
    for (const HidInterfaceSpec& spec : keyboard.interfaces) {
        const std::string key = MatchKeyOf(keyboard, spec);
        // The path names the interface as the match key's tail does: "mi_01&col04".
        const std::string tail = key.substr(key.find("mi_"));
        interfaces.push_back({"sim:kbd/" + tail, key, EndpointFor(spec.use)});
    }
    return interfaces;
}

std::unique_ptr<HidBackend> MakeSimBackend(std::shared_ptr<DeviceCore> core) {
    return std::make_unique<SimBackend>(std::move(core));
}

} // namespace hx::sim
