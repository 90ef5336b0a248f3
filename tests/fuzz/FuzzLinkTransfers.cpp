// Whole read sequences through the real link, every reply and input report taken from the
// fuzzer's bytes: the start-up read, the read after a reset or an arrival, one Save.
#include "config/ApplyChanges.h"
#include "device/DeviceLink.h"
#include "device/ReadAll.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The keyboard's side of the conversation, read from the input. Each transfer first takes one
// byte saying how it ends (answered, failed, timed out), then the bytes of its report.
struct Script {
    // The bytes left after the fuzzer's first byte, which chose the scenario.
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;

    // Compares what is left rather than at + n, so at never passes size. A short take copies and
    // consumes nothing.
    bool Take(std::uint8_t* out, std::size_t n) {
        if (size - at < n)
            return false;
        std::memcpy(out, data + at, n);
        at += n;
        return true;
    }
    // Gives 1 once the script is exhausted. That means a later Answer succeeds and a later read
    // times out, so every sequence runs to its end.
    std::uint8_t Outcome() {
        std::uint8_t b = 0;
        return Take(&b, 1) ? b % 8 : 1;
    }
};

// Every call takes its outcome, and any report bytes, from the one shared script. The order of the
// link's calls therefore decides which bytes answer which transfer.
class ScriptedHandle final : public hx::HidHandle {
public:
    explicit ScriptedHandle(Script& script) : script_(script) {}
    hx::Status SetFeature(const hx::FeatureReport&) override { return Answer(); }
    hx::Status GetFeature(hx::FeatureReport& report) override {
        if (hx::Status s = Answer(); !s)
            return s;
        // A fetched report takes its outcome byte first, then a full report; too few bytes left is
        // an error.
        return script_.Take(report.data(), report.size()) ? hx::Status::Ok()
                                                          : hx::Status(hx::Error{"short"});
    }
    hx::Status Write(const hx::DataReport&) override { return Answer(); }
    hx::ReadOutcome Read(hx::DataReport& report, std::chrono::milliseconds) override {
        return ReadInto(report.data(), report.size());
    }
    hx::ReadOutcome ReadNotify(hx::NotifyReport& report, std::chrono::milliseconds) override {
        return ReadInto(report.data(), report.size());
    }
    void WakeNotifyReader() override {}

private:
    hx::Status Answer() {
        return script_.Outcome() == 0 ? hx::Status(hx::Error{"failed"}) : hx::Status::Ok();
    }
    hx::ReadOutcome ReadInto(std::uint8_t* out, std::size_t n) {
        switch (script_.Outcome()) {
        case 0:
            return hx::ReadOutcome::kFailed;
        case 1:
            return hx::ReadOutcome::kTimeout;
        default:
            // Outcomes 2 to 7 mean a report; if too few bytes remain for it, the read counts as a
            // timeout instead.
            return script_.Take(out, n) ? hx::ReadOutcome::kReport : hx::ReadOutcome::kTimeout;
        }
    }
    Script& script_;
};

// Lists one command interface ("mi_03") and one notify interface ("mi_01&col04"). Any path opens a
// handle on the same script, so both handles draw from one byte stream.
class ScriptedBackend final : public hx::HidBackend {
public:
    explicit ScriptedBackend(Script& script) : script_(script) {}
    std::vector<hx::HidInterfaceInfo> Enumerate() override {
        return {{"fuzz/mi_03", hx::kKeyboardVendorId, hx::kKeyboardProductId, "mi_03"},
                {"fuzz/col04", hx::kKeyboardVendorId, hx::kKeyboardProductId, "mi_01&col04"}};
    }
    hx::Result<std::unique_ptr<hx::HidHandle>> Open(const std::string&, bool) override {
        return std::unique_ptr<hx::HidHandle>(std::make_unique<ScriptedHandle>(script_));
    }

private:
    Script& script_;
};

class NoPauses final : public hx::Pacer {
public:
    void Pause(std::chrono::milliseconds) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    Script script{data + 1, size - 1};
    ScriptedBackend backend(script);
    NoPauses pacer;
    // No waits: a scripted keyboard answers at once or never.
    hx::DeviceLink link(backend, pacer, nullptr,
                        hx::LinkTimeouts{std::chrono::milliseconds{0}, std::chrono::milliseconds{0},
                                         std::chrono::milliseconds{0},
                                         std::chrono::milliseconds{0}});
    // If the link fails to open its handles, the input ends here.
    if (!link.OpenDeviceHandle())
        return 0;
    // Static state outlives each input. Cases 0 to 2 read into a copy of its image, so their reads
    // never reach the shared state.
    static const auto state = std::make_unique<hx::AppState>();
    hx::DeviceImage image = state->image;
    hx::FirmwareVersion firmware;
    switch (data[0] % 4) {
    case 0: {
        auto session = link.Begin();
        hx::ReadEverything(session, image, firmware).ok();
        break;
    }
    case 1: {
        auto session = link.Begin();
        hx::ReadAllSettings(session, image).ok();
        break;
    }
    case 2: {
        auto session = link.Begin();
        hx::ReadAfterArrival(session, image, firmware).ok();
        break;
    }
    // Reached when data[0] % 4 is 3, so the macro slot chosen by data[0] % 32 is 3, 7, 11 and so
    // on; for example data[0] = 7 gives slot 7.
    default:
        state->keyboardRead = hx::Status::Ok();
        // These flips change the static image itself, so they carry over into later inputs that
        // reach this case.
        state->image.at(hx::image::kResponseTime) ^= 1;
        state->image.at(hx::image::MacroSlot(data[0] % 32), 5) ^= 1;
        hx::ApplyChanges(link, *state);
        break;
    }
    return 0;
}
