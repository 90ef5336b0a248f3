#include "device/ReadAll.h"

#include "device/ReplyChecks.h"
#include "model/KeyboardFields.h"

#include <algorithm>
#include <string>
#include <vector>

namespace hx {
namespace {

// Everything between the version and the tables, in the keyboard's expected order.
Status ReadSettingsAndStreams(DeviceLink::Session& s, DeviceImage& image, FirmwareVersion& fw,
                              bool yieldAfterSlots) {
    if (Status r = s.Read(GET_LIGHTING, image, fw); !r)
        return r;
    for (std::size_t i = 0; i < image::kEffectColourCount; ++i)
        if (Status r = s.Read(GET_EFFECT_COLOUR, image, fw, i); !r)
            return r;
    for (const std::uint8_t command : {GET_GAME_MODE, GET_REPORT_RATE, GET_RESPONSE_TIME})
        if (Status r = s.Read(command, image, fw); !r)
            return r;
    for (const StreamRecord record : {StreamRecord::kRemapTable, StreamRecord::kKeyBitmap})
        if (Status r = s.ReadStream(record, 0, image); !r)
            return r;
    for (std::size_t slot = 0; slot < image::kMacroSlotCount; ++slot) {
        if (Status r = s.ReadStream(StreamRecord::kMacroSlot, slot, image); !r)
            return r;
        if (yieldAfterSlots)
            s.Pause(std::chrono::milliseconds{0});
    }
    for (std::size_t table = 0; table < image::kColourTableCount; ++table)
        if (Status r = s.ReadStream(StreamRecord::kColourTable, table, image); !r)
            return r;
    return Status::Ok();
}

// The keyboard's game mode before the read switches it on, so that the read can put it back.
Result<std::uint8_t> GameModeBeforeRead(DeviceLink::Session& s) {
    DeviceImage scratch;
    FirmwareVersion unused;
    if (Status r = s.Read(GET_GAME_MODE, scratch, unused); !r)
        return r.error();
    return scratch.at(image::kGameMode);
}

// A read must not change what the user saved: game mode that was off goes off again. What the
// keyboard may need the switch-on for has happened by then. The keyboard is asked afterwards, and
// sent the switch-off once more if it kept game mode on, so that the image reports what the
// keyboard holds, never an off it did not keep.
Status RestoreGameMode(DeviceLink::Session& s, DeviceImage& image, std::uint8_t before) {
    if (before != 0)
        return Status::Ok();
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (Status r = s.Send(BuildValueReport(SET_GAME_MODE, 0)); !r)
            return r;
        const Result<std::uint8_t> now = GameModeBeforeRead(s);
        if (!now)
            return now.error();
        image.at(image::kGameMode) = *now;
        if (*now == 0)
            break;
    }
    return Status::Ok();
}

// Values out of range are kept as read, since a keyboard may hold them; but noise on the line
// makes them too. A read that found some (a firmware version out of range among them) reads
// everything again: a keyboard that holds them answers the same twice, a damaged answer does not,
// and that read fails as before.
template <class ReadFn>
Status ConfirmBadValues(ReadFn read, DeviceImage& image, FirmwareVersion& firmware) {
    if (Status r = read(image, firmware); !r)
        return r;
    std::string bad = DescribeBadFields(FindBadFields(image));
    if (Status version = CheckFirmwareVersion(firmware); !version)
        bad += (bad.empty() ? "" : "; ") + version.error().message;
    if (bad.empty())
        return Status::Ok();
    DeviceImage again = image;
    FirmwareVersion firmwareAgain = firmware;
    if (Status r = read(again, firmwareAgain); !r)
        return r;
    const bool same = firmwareAgain.bytes == firmware.bytes &&
                      std::ranges::all_of(kKeyboardFields,
                                          [&](ByteField f) { return again.SameField(image, f); });
    if (!same)
        return Error{"two reads of the keyboard differ; the first held " + bad,
                     ErrorKind::kBadInput};
    return Status::Ok();
}

Status ReadEverythingOnce(DeviceLink::Session& s, DeviceImage& image, FirmwareVersion& firmware) {
    const Result<std::uint8_t> before = GameModeBeforeRead(s);
    if (!before)
        return before.error();
    if (Status r = s.Send(GameModeOnReport()); !r)
        return r;
    if (Status r = s.Read(GET_FIRMWARE_VERSION, image, firmware); !r)
        return r;
    if (Status r = ReadSettingsAndStreams(s, image, firmware, true); !r)
        return r;
    if (Status r = s.Read(GET_REPORT_RATE, image, firmware); !r)
        return r;
    return RestoreGameMode(s, image, *before);
}

Status ReadAllSettingsOnce(DeviceLink::Session& s, DeviceImage& image) {
    const Result<std::uint8_t> before = GameModeBeforeRead(s);
    if (!before)
        return before.error();
    if (Status r = s.Send(GameModeOnReport()); !r)
        return r;
    s.Pause(std::chrono::milliseconds{10});
    FirmwareVersion unused;
    if (Status r = ReadSettingsAndStreams(s, image, unused, false); !r)
        return r;
    return RestoreGameMode(s, image, *before);
}

Status ReadAfterArrivalOnce(DeviceLink::Session& s, DeviceImage& image, FirmwareVersion& firmware) {
    if (Status r = s.Read(GET_FIRMWARE_VERSION, image, firmware); !r)
        return r;
    if (Status r = ReadAllSettingsOnce(s, image); !r)
        return r;
    for (std::size_t t = 0; t < image::kColourTableCount; ++t)
        if (Status r = s.ReadStream(StreamRecord::kColourTable, t, image); !r)
            return r;
    return Status::Ok();
}

} // namespace

FeatureReport GameModeOnReport() {
    return BuildValueReport(SET_GAME_MODE, 1);
}

Status ReadEverything(DeviceLink::Session& s, DeviceImage& image, FirmwareVersion& firmware) {
    return ConfirmBadValues(
        [&](DeviceImage& into, FirmwareVersion& fw) { return ReadEverythingOnce(s, into, fw); },
        image, firmware);
}

Status ReadAllSettings(DeviceLink::Session& s, DeviceImage& image) {
    // This read asks no version; the one it carries stays as it is.
    FirmwareVersion unasked;
    return ConfirmBadValues(
        [&](DeviceImage& into, FirmwareVersion&) { return ReadAllSettingsOnce(s, into); }, image,
        unasked);
}

Status ReadAfterArrival(DeviceLink::Session& s, DeviceImage& image, FirmwareVersion& firmware) {
    return ConfirmBadValues(
        [&](DeviceImage& into, FirmwareVersion& fw) { return ReadAfterArrivalOnce(s, into, fw); },
        image, firmware);
}

Status ReadRateAndLightingAgain(DeviceLink::Session& s, DeviceImage& image,
                                FirmwareVersion& firmware) {
    if (Status r = s.Read(GET_REPORT_RATE, image, firmware); !r)
        return r;
    return s.Read(GET_LIGHTING, image, firmware);
}

} // namespace hx
