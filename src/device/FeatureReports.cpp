/*
 * Builds the feature reports sent to the keyboard and decodes its replies into the device image or
 * the firmware version. Every builder starts from BuildFeatureReport, sets its own bytes on top of
 * it, and then computes the checksum again, because any byte changed after the checksum would make
 * it wrong.
 */
#include "device/FeatureReports.h"

#include "device/Commands.h"
#include "device/ReportLayout.h"

#include <algorithm>
#include <string>

namespace hx {

using namespace report;

namespace {

// Adds the bytes from the command byte up to, but not including, the checksum byte, and keeps only
// the low eight bits of the sum.
std::uint8_t SumOfCommandBytes(const FeatureReport& report) {
    unsigned sum = 0;
    for (std::size_t i = kCommandByte; i < kChecksumByte; ++i)
        sum += report[i];
    return static_cast<std::uint8_t>(sum);
}

} // namespace

// The low byte of the command bytes' sum plus the checksum always comes to 0xFF. For example,
// bytes summing to 0x134 keep 0x34, so the checksum is 0xCB.
std::uint8_t FeatureChecksum(const FeatureReport& report) {
    return static_cast<std::uint8_t>(0xFF - SumOfCommandBytes(report));
}

bool HasValidChecksum(const FeatureReport& report) {
    return report[kChecksumByte] == FeatureChecksum(report);
}

// The params fill the bytes from kFirstParamByte on, in order; every byte not set stays 0.
FeatureReport BuildFeatureReport(std::uint8_t command, const CommandParams& params) {
    FeatureReport r{};
    r[kCommandByte] = command;
    for (std::size_t i = 0; i < params.size(); ++i)
        r[kFirstParamByte + i] = params[i];
    r[kChecksumByte] = FeatureChecksum(r);
    return r;
}

FeatureReport BuildLightingReport(LightingStage stage, const DeviceImage& image) {
    const auto l = [&](std::size_t i) { return LightingByte(image, i); };
    FeatureReport r = BuildFeatureReport(SET_LIGHTING);
    r[kLightingStageByte] = static_cast<std::uint8_t>(stage);
    r[kLightingModeByte] = l(image::kLightingMode);
    // Speed passes through InvertSpeed here, and DecodeReply applies the same call to a read.
    // Brightness is sent only with the kEnd stage; other stages carry 0 in its place.
    r[kLightingSpeedByte] = InvertSpeed(l(image::kLightingSpeed));
    r[kLightingBrightnessByte] =
        stage == LightingStage::kEnd ? l(image::kLightingBrightness) : std::uint8_t{0};
    r[kLightingColourChoiceByte] = l(image::kLightingColourChoice);
    r[kLightingDirectionByte] = l(image::kLightingDirection);
    r[kChecksumByte] = FeatureChecksum(r);
    return r;
}

FeatureReport BuildValueReport(std::uint8_t command, std::uint8_t value) {
    FeatureReport r = BuildFeatureReport(command);
    r[kValueByte] = value;
    r[kChecksumByte] = FeatureChecksum(r);
    return r;
}

// The entry's colour bytes are copied from the image in order, starting at the red byte.
FeatureReport BuildEffectColourReport(std::size_t index, const DeviceImage& image) {
    FeatureReport r = BuildFeatureReport(SET_EFFECT_COLOUR);
    r[kEffectColourIndexByte] = static_cast<std::uint8_t>(index);
    const auto entry = image.span(image::EffectColour(index));
    std::ranges::copy(entry, r.begin() + kEffectColourRedByte);
    r[kChecksumByte] = FeatureChecksum(r);
    return r;
}

Status DecodeReply(std::uint8_t command, std::size_t index, const FeatureReport& reply,
                   DeviceImage& image, FirmwareVersion& firmware) {
    // Settings are stored as they came, in range or not: FindBadFields names a bad one, and the
    // live image gets a valid stand-in, so a keyboard holding one stays readable.
    const auto single = [&](ByteField field) {
        image.at(field) = reply[kValueByte];
        return Status::Ok();
    };
    switch (command) {
    // Only the major and minor bytes come from the reply; the other two version bytes are set to
    // 0.
    case GET_FIRMWARE_VERSION:
        // Kept as reported too: CheckFirmwareVersion names a version that cannot be right.
        firmware.bytes = {reply[kFirmwareMajorByte], reply[kFirmwareMinorByte], 0, 0};
        return Status::Ok();
    case GET_REPORT_RATE:
        return single(image::kReportRate);
    case GET_RESPONSE_TIME:
        return single(image::kResponseTime);
    case GET_GAME_MODE:
        return single(image::kGameMode);
    case GET_LIGHTING: {
        auto l = image.span(image::kLightingSettings);
        l[image::kLightingMode] = reply[kLightingModeByte];
        // Speed is stored through InvertSpeed, the same call BuildLightingReport makes when it
        // sends the speed.
        l[image::kLightingSpeed] = InvertSpeed(reply[kLightingSpeedByte]);
        l[image::kLightingBrightness] = reply[kLightingBrightnessByte];
        l[image::kLightingColourChoice] = reply[kLightingColourChoiceByte];
        l[image::kLightingDirection] = reply[kLightingDirectionByte];
        return Status::Ok();
    }
    case GET_EFFECT_COLOUR: {
        // An index past the table is refused before any byte is copied, so the image stays
        // unchanged.
        if (index >= image::kEffectColourCount)
            return Error{"effect colour entry " + std::to_string(index) + " does not exist",
                         ErrorKind::kBadInput};
        // Red, green and blue take every byte value.
        const auto rgb = reply.begin() + kEffectColourRedByte;
        std::copy(rgb, rgb + image::kEffectColourSize,
                  image.span(image::EffectColour(index)).begin());
        return Status::Ok();
    }
    default:
        return Status::Ok(); // stream replies carry nothing
    }
}

} // namespace hx
