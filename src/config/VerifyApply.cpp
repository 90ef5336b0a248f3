#include "config/VerifyApply.h"

#include "device/ReplyChecks.h"
#include "model/KeyboardFields.h"

#include <functional>
#include <string>
#include <vector>

namespace hx {
namespace {

using ReadBack = std::function<Status(DeviceLink::Session&, DeviceImage&)>;

// One part of the image an apply writes, and the read that brings it back.
struct Part {
    std::string name;
    ByteField field;
    ReadBack read;
};

std::string Indexed(const char* name, std::size_t index) {
    return std::string(name) + " " + std::to_string(index);
}

ReadBack Value(std::uint8_t command) {
    return [command](DeviceLink::Session& s, DeviceImage& into) {
        FirmwareVersion unused;
        return s.Read(command, into, unused);
    };
}

ReadBack Stream(StreamRecord record, std::size_t index) {
    return [record, index](DeviceLink::Session& s, DeviceImage& into) {
        return s.ReadStream(record, index, into);
    };
}

std::vector<Part> WrittenParts(const ChangeFlags& f) {
    std::vector<Part> parts;
    if (!f.Any())
        return parts;
    parts.push_back({"lighting", image::kLightingSettings, Value(GET_LIGHTING)});
    if (f.colours)
        parts.push_back({"effect colours", image::kEffectColours,
                         [](DeviceLink::Session& s, DeviceImage& into) {
                             FirmwareVersion unused;
                             for (std::size_t i = 0; i < image::kEffectColourCount; ++i)
                                 if (Status r = s.Read(GET_EFFECT_COLOUR, into, unused, i); !r)
                                     return r;
                             return Status::Ok();
                         }});
    if (f.gameMode)
        parts.push_back({"game mode", image::kGameMode, Value(GET_GAME_MODE)});
    if (f.reportRate)
        parts.push_back({"report rate", image::kReportRate, Value(GET_REPORT_RATE)});
    if (f.responseTime)
        parts.push_back({"response time", image::kResponseTime, Value(GET_RESPONSE_TIME)});
    if (f.remap)
        parts.push_back(
            {"remap table", image::kKeyRemapTable, Stream(StreamRecord::kRemapTable, 0)});
    if (f.bitmap)
        parts.push_back(
            {"key bitmap", image::kKeyEnableBitmap, Stream(StreamRecord::kKeyBitmap, 0)});
    for (std::size_t k = 0; k < f.slots.size(); ++k)
        if (f.slots[k])
            parts.push_back({Indexed("macro slot", k), image::MacroSlot(k),
                             Stream(StreamRecord::kMacroSlot, k)});
    for (std::size_t t = 0; t < f.tables.size(); ++t)
        if (f.tables[t])
            parts.push_back({Indexed("colour table", t), image::ColourTable(t),
                             Stream(StreamRecord::kColourTable, t)});
    return parts;
}

// What the keyboard holds after a bitmap write: it mirrors the Windows-key bit it was sent into
// the bit it reports the lock in.
void MirrorWinLockBit(DeviceImage& image) {
    image.SetEnableBit(image::kWinLockReadBit, image.EnableBit(image::kWinKeySendBit));
}

Status CheckPartInRange(const DeviceImage& held, ByteField part) {
    for (const BadField& bad : FindBadFields(held))
        if (Overlap(bad.field, part))
            return Error{bad.text, ErrorKind::kBadInput};
    return Status::Ok();
}

} // namespace

ApplyResult ApplyAndVerify(DeviceLink& link, AppState& state) {
    StampWinLockBit(state.image);
    const ChangeFlags flags = ComputeChangeFlags(state.image, state.imageSnapshot);
    const DeviceImage before = state.imageSnapshot;
    ApplyResult result = ApplyChanges(link, state);
    if (result.status != ApplyStatus::kApplied)
        return result;

    DeviceImage held = state.image;
    const std::vector<Part> parts = WrittenParts(flags);
    std::size_t read = 0;
    {
        DeviceLink::Session session = link.Begin();
        for (; read < parts.size(); ++read) {
            Status r = parts[read].read(session, held);
            // A read-back carrying a value no keyboard may hold is damaged, not what the keyboard
            // keeps: it never reaches the snapshot.
            if (r)
                r = CheckPartInRange(held, parts[read].field);
            if (!r) {
                result = {ApplyStatus::kNotVerified, "reading back " + parts[read].name,
                          r.error().message};
                break;
            }
        }
    }
    // ApplyChanges took the whole snapshot; each part the keyboard did not show back as sent
    // returns to what it holds, or, when it could not be read, to what the snapshot held before.
    DeviceImage expected = state.image;
    MirrorWinLockBit(expected);
    std::vector<std::string> notKept;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& p = parts[i];
        if (i >= read) {
            CopyField(before, state.imageSnapshot, p.field);
        } else if (!held.SameField(expected, p.field)) {
            CopyField(held, state.imageSnapshot, p.field);
            notKept.push_back(p.name);
        } else if (p.field.offset == image::kKeyEnableBitmap.offset) {
            MirrorWinLockBit(state.image);
            MirrorWinLockBit(state.imageSnapshot);
        }
    }
    if (result.status != ApplyStatus::kApplied)
        return result;
    if (!notKept.empty()) {
        std::string detail;
        for (const std::string& name : notKept)
            detail += (detail.empty() ? "" : ", ") + name;
        return {ApplyStatus::kNotKept, {}, detail};
    }
    return result;
}

} // namespace hx
