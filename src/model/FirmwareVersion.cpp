/*
 * Validates the version a keyboard reports, then decides from it and the updater's version whether
 * an update is offered.
 */
#include "model/FirmwareVersion.h"

#include "model/SettingRules.h"

namespace hx {

Status CheckFirmwareVersion(const FirmwareVersion& keyboard) {
    if (Status major = CheckRange(range::kFirmwareMajor, keyboard.major()); !major)
        return major;
    return CheckRange(range::kFirmwareMinor, keyboard.minor());
}

bool ShouldOfferUpdate(const FirmwareVersion& keyboard, const ExpectedVersion& expected) {
    if (!CheckFirmwareVersion(keyboard))
        return false;
    if (keyboard.major() == 1 && keyboard.minor() < 10)
        return false;
    // Majors decide first: 2.0 against 1.15 is offered. Minors break a tie, so 1.20 against 1.15
    // is offered too.
    if (expected.major != keyboard.major())
        return expected.major > keyboard.major();
    return expected.minor > keyboard.minor();
}

} // namespace hx
