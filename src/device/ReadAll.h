#pragma once

#include "device/DeviceLink.h"

namespace hx {

// Every full read asks the keyboard's game mode, switches game mode on, reads, and switches it
// off again when it was off, so a read never changes what the user saved.

// The start-up read: firmware version, every setting and table, and the report rate once more
// at the end. Stops at the first failed step and names it.
Status ReadEverything(DeviceLink::Session& session, DeviceImage& image, FirmwareVersion& firmware);

// The read after a factory reset or a reconnection: no version, no yields between slots.
Status ReadAllSettings(DeviceLink::Session& session, DeviceImage& image);

// The read when the keyboard comes back: the version, every setting, and the colour tables a
// second time.
Status ReadAfterArrival(DeviceLink::Session& session, DeviceImage& image,
                        FirmwareVersion& firmware);

// What every full read the window is shown ends with: the report rate, then the lighting, asked
// once more. Part of the read, on the thread that reads, so the window only merges what it gets.
Status ReadRateAndLightingAgain(DeviceLink::Session& session, DeviceImage& image,
                                FirmwareVersion& firmware);

// SET_GAME_MODE with 1, which every full read and a factory reset begin with.
FeatureReport GameModeOnReport();

} // namespace hx
