// A profile name the user types.
#include "profile/ProfileNames.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);
    hx::ValidateProfileName(name).ok();
    return 0;
}
