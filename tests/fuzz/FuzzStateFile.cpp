// The virtual keyboard's state file given with --virtual-keyboard.
#include "fuzz/FuzzFiles.h"
#include "sim/StateFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = hx::fuzz::PutFile("state.bin", data, size);
    if (auto loaded = hx::sim::LoadMemory(path); loaded)
        hx::sim::SaveMemory(path, *loaded).ok();
    return 0;
}
