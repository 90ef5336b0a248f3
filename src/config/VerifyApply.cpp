#include "config/VerifyApply.h"

#include "device/ReadCost.h"
#include "device/ReplyChecks.h"
#include "model/KeyboardFields.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace hx {
namespace {

using ReadBack = std::function<Status(DeviceLink::Session&, DeviceImage&)>;

// One part of the image an apply writes, the read that brings it back and what that read costs.
struct Part {
    std::string name;
    ByteField field;
    ReadBack read;
    ReadCost cost;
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
    const auto value = [&parts](const char* name, ByteField field, std::uint8_t command) {
        parts.push_back({name, field, Value(command), ValueReadCost(command)});
    };
    const auto stream = [&parts](std::string name, ByteField field, StreamRecord record,
                                 std::size_t index) {
        parts.push_back({std::move(name), field, Stream(record, index), StreamReadCost(record)});
    };
    value("lighting", image::kLightingSettings, GET_LIGHTING);
    if (f.colours)
        parts.push_back({"effect colours", image::kEffectColours,
                         [](DeviceLink::Session& s, DeviceImage& into) {
                             FirmwareVersion unused;
                             for (std::size_t i = 0; i < image::kEffectColourCount; ++i)
                                 if (Status r = s.Read(GET_EFFECT_COLOUR, into, unused, i); !r)
                                     return r;
                             return Status::Ok();
                         },
                         image::kEffectColourCount * ValueReadCost(GET_EFFECT_COLOUR)});
    if (f.gameMode)
        value("game mode", image::kGameMode, GET_GAME_MODE);
    if (f.reportRate)
        value("report rate", image::kReportRate, GET_REPORT_RATE);
    if (f.responseTime)
        value("response time", image::kResponseTime, GET_RESPONSE_TIME);
    if (f.remap)
        stream("remap table", image::kKeyRemapTable, StreamRecord::kRemapTable, 0);
    if (f.bitmap)
        stream("key bitmap", image::kKeyEnableBitmap, StreamRecord::kKeyBitmap, 0);
    for (std::size_t k = 0; k < f.slots.size(); ++k)
        if (f.slots[k])
            stream(Indexed("macro slot", k), image::MacroSlot(k), StreamRecord::kMacroSlot, k);
    for (std::size_t t = 0; t < f.tables.size(); ++t)
        if (f.tables[t])
            stream(Indexed("colour table", t), image::ColourTable(t), StreamRecord::kColourTable,
                   t);
    return parts;
}

// The order the parts are read back in: cheapest first, so that when a read-back fails or the
// Save is cut short, the most parts are confirmed for the least waiting, and a small Save's
// answer never waits behind a colour table's 50 ms. Equal costs keep the keyboard's own order,
// the one they were written in.
std::vector<std::size_t> ReadBackOrder(const std::vector<Part>& parts) {
    std::vector<std::size_t> order(parts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&parts](std::size_t a, std::size_t b) {
        return parts[a].cost < parts[b].cost;
    });
    return order;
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
    std::vector<bool> readBack(parts.size(), false);
    {
        DeviceLink::Session session = link.Begin();
        for (const std::size_t i : ReadBackOrder(parts)) {
            Status r = parts[i].read(session, held);
            // A read-back carrying a value no keyboard may hold is damaged, not what the keyboard
            // keeps: it never reaches the snapshot.
            if (r)
                r = CheckPartInRange(held, parts[i].field);
            if (!r) {
                result = {ApplyStatus::kNotVerified, "reading back " + parts[i].name,
                          r.error().message};
                break;
            }
            readBack[i] = true;
        }
    }
    // ApplyChanges took the whole snapshot; each part the keyboard did not show back as sent
    // returns to what it holds, or, when it could not be read, to what the snapshot held before.
    // Named in the keyboard's order, whatever order they were read in.
    DeviceImage expected = state.image;
    MirrorWinLockBit(expected);
    std::vector<std::string> notKept;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& p = parts[i];
        if (!readBack[i]) {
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
