// A profile file the user picks, whatever it holds.
#include "fuzz/FuzzFiles.h"
#include "profile/ProfileFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = hx::fuzz::PutFile("profile.cfg", data, size);
    if (auto profile = hx::ReadProfileFile(path); profile) {
        profile->ImageIsEmpty();
        if (profile->HasKeyTable())
            profile->Keys();
    }
    return 0;
}
