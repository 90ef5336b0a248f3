// VER.bin beside the updater.
#include "config/LocalFiles.h"
#include "fuzz/FuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Writes VER.bin into the same folder the reader is then given; the result is discarded.
    hx::fuzz::PutFile(hx::kVersionFileName, data, size);
    hx::ReadVersionFile(hx::fuzz::Folder());
    return 0;
}
