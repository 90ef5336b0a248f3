// MacroDefine.bin, then what the program shows of every record it holds.
#include "config/LocalFiles.h"
#include "fuzz/FuzzFiles.h"
#include "model/EventList.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static state reused across inputs. Both folders point at the per-process folder, so the file
    // just written is the one loaded.
    static const auto state = std::make_unique<hx::AppState>();
    state->folders = {hx::fuzz::Folder(), hx::fuzz::Folder()};
    hx::fuzz::PutFile(hx::kMacroFileName, data, size);
    if (!hx::LoadOrCreateMacroLibrary(*state))
        return 0;
    // Only the first NamedMacroCount records are shown; any records beyond that count are not
    // touched here.
    for (std::size_t i = 0; i < hx::NamedMacroCount(state->macroLibrary); ++i) {
        const hx::MacroRecord& record = state->macroLibrary.records[i];
        hx::EventLines(record.span(hx::macrorecord::kDeviceEvents),
                       record.span(hx::macrorecord::kKeyEvents));
        hx::MakeMacroSlot(record);
    }
    return 0;
}
