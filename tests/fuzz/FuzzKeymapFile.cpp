// keymap.bin as the program loads it at start-up, including the .bad copy of a wrong size.
#include "config/LocalFiles.h"
#include "fuzz/FuzzFiles.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto state = std::make_unique<hx::AppState>();
    state->folders = {hx::fuzz::Folder(), hx::fuzz::Folder()};
    hx::fuzz::PutFile(hx::kKeymapFileName, data, size);
    const bool keepImage = size % 2 == 1;
    if (auto loaded = hx::LoadKeymap(*state, keepImage); loaded)
        hx::SaveKeymapFromLive(*state).ok();
    return 0;
}
