// A profile file the user picks, whatever it holds: read, then checked as loading it checks.
#include "fuzz/FuzzFiles.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileOperations.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = hx::fuzz::PutFile("profile.cfg", data, size);
    if (auto profile = hx::ReadProfileFile(path); profile) {
        profile->ImageIsEmpty();
        if (profile->HasKeyTable())
            profile->Keys();
    }
    static const auto current = std::make_unique<hx::KeyTable>();
    hx::ReadProfileBlocks(path, *current).ok();
    return 0;
}
