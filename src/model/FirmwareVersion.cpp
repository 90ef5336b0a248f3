#include "model/FirmwareVersion.h"

namespace hx {

bool ShouldOfferUpdate(const FirmwareVersion& keyboard, const ExpectedVersion& expected) {
    if (keyboard.major() == 1 && keyboard.minor() < 10)
        return false;
    if (expected.major != keyboard.major())
        return expected.major > keyboard.major();
    return expected.minor > keyboard.minor();
}

} // namespace hx
