#include "device/ReadAll.h"

#include "device/ReplyChecks.h"
#include "model/KeyboardFields.h"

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
// makes them too. A read that found some reads everything again: a keyboard that holds them
// answers the same twice, a damaged answer does not, and that read fails as before.
template <class ReadFn> Status ConfirmBadValues(ReadFn read, DeviceImage& image) {
    if (Status r = read(image); !r)
        return r;
    const std::vector<BadField> bad = FindBadFields(image);
    if (bad.empty())
        return Status::Ok();
    DeviceImage again = image;
    if (Status r = read(again); !r)
        return r;
    for (const ByteField f : kKeyboardFields)
        if (!again.SameField(image, f))
            return Error{"two reads of the keyboard differ; the first held " +
                             DescribeBadFields(bad),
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
        [&](DeviceImage& into) { return ReadEverythingOnce(s, into, firmware); }, image);
}

Status ReadAllSettings(DeviceLink::Session& s, DeviceImage& image) {
    return ConfirmBadValues([&](DeviceImage& into) { return ReadAllSettingsOnce(s, into); }, image);
}

Status ReadAfterArrival(DeviceLink::Session& s, DeviceImage& image, FirmwareVersion& firmware) {
    return ConfirmBadValues(
        [&](DeviceImage& into) { return ReadAfterArrivalOnce(s, into, firmware); }, image);
}

} // namespace hx
