/*
 * Chooses the HID backend for a run: a virtual keyboard kept in a state file when the options ask
 * for one, otherwise hidapi, otherwise a backend with no devices, optionally with a trace file
 * attached. The returned KeyboardBackend owns the backend, the trace and the virtual keyboard;
 * callers write the virtual keyboard's memory back with SaveVirtualKeyboard after the run.
 */
#include "app/KeyboardBackend.h"

#include "app/ProgramFolders.h"
#include "device/hidapi/HidapiBackend.h"
#include "sim/StateFile.h"

#include <cstdlib>
#include <string_view>

namespace hx {
namespace {

// A backend that does nothing: used when neither hidapi nor the virtual keyboard is available,
// so the program still runs without a keyboard.
class NoBackend final : public HidBackend {
public:
    std::vector<HidInterfaceInfo> Enumerate() override { return {}; }
    // Enumerate lists nothing, and every open fails with kNotConnected.
    Result<std::unique_ptr<HidHandle>> Open(const std::string& path, bool) override {
        return Error{"cannot open " + path + ": no HID access", ErrorKind::kNotConnected};
    }
};

// Misbehaviour of the virtual keyboard, for trying out how the program copes (and for the
// program's own tests): a comma-separated list of the names below.
constexpr const char* kFaultsVariable = "HXTR720_VIRTUAL_FAULTS";

struct FaultName {
    std::string_view name;
    // A pointer to member lets one table set any of the flags.
    bool sim::Faults::*flag;
};
constexpr FaultName kFaultNames[] = {
    {"drop-acks", &sim::Faults::dropAcks},
    {"stall-reads", &sim::Faults::stallReads},
    {"corrupt-replies", &sim::Faults::corruptReplies},
    {"drop-writes", &sim::Faults::dropWrites},
    {"alter-writes", &sim::Faults::alterWrites},
    {"change-while-away", &sim::Faults::changeWhileAway},
};

// Unknown names and empty items are skipped silently: "drop-acks,,bogus,stall-reads" sets only
// dropAcks and stallReads; a null text gives no faults.
sim::Faults FaultsFrom(const char* text) {
    sim::Faults faults;
    std::string_view list = text ? text : "";
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        for (const FaultName& f : kFaultNames)
            if (f.name == name)
                faults.*f.flag = true;
        // With no comma left, the list empties and the loop ends; a trailing comma leaves an empty
        // remainder too.
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return faults;
}

} // namespace

// Real hardware keeps nothing here, so there is nothing to save.
Status KeyboardBackend::SaveVirtualKeyboard() const {
    if (!virtualKeyboard)
        return Status::Ok();
    return virtualKeyboard->SaveState(virtualKeyboardFile);
}

std::string KeyboardBackend::Note(const Words& words) const {
    return virtualKeyboard ? SayWith(words, HX_TR("virtual keyboard, memory in %1"),
                                     {virtualKeyboardFile.string()})
                           : std::string();
}

Result<std::unique_ptr<KeyboardBackend>>
OpenKeyboardBackend(const Options& options, const Folders& folders, const Clock& clock,
                    const std::function<void(const std::string&)>& warn) {
    auto k = std::make_unique<KeyboardBackend>();
    // The trace is opened first, so if it fails no device has been opened yet.
    if (options.hidTrace) {
        auto trace = HidTrace::OpenFile(*options.hidTrace, clock);
        if (!trace)
            return trace.error();
        k->trace = std::move(*trace);
    }
    if (options.virtualKeyboard) {
        // A present but empty path means the default file in the data folder.
        k->virtualKeyboardFile = options.virtualKeyboard->empty()
                                     ? folders.data / "virtual-keyboard.bin"
                                     : std::filesystem::path(*options.virtualKeyboard);
        // If the location check or the open fails, the error is returned and no backend is made.
        if (Status usable = CheckFileLocation(k->virtualKeyboardFile); !usable)
            return usable.error();
        auto opened = sim::OpenStateFile(k->virtualKeyboardFile);
        if (!opened)
            return opened.error();
        // A notice from the state file is only a warning; the run goes on.
        if (!opened->notice.empty())
            warn(opened->notice);
        k->virtualKeyboard = std::make_unique<sim::VirtualKeyboard>(opened->memory);
        k->virtualKeyboard->SetFaults(FaultsFrom(std::getenv(kFaultsVariable)));
        k->virtualKeyboard->PersistTo(k->virtualKeyboardFile);
        k->backend = k->virtualKeyboard->MakeBackend();
        // Built with default-constructed Words; a caller wanting its own wording calls Note with
        // its words.
        k->note = k->Note({});
    } else if (auto hid = hid::HidapiBackend::Create()) {
        k->backend = std::move(*hid);
    } else {
        // The only place the reason hidapi could not start is reported before falling back.
        warn(hid.error().message);
        k->backend = std::make_unique<NoBackend>();
    }
    return k;
}

} // namespace hx
