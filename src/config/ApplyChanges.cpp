/*
 * Sends the edited parts of the keyboard image as a list of named steps, each confirmed by the
 * keyboard, then a closing lighting report that is not confirmed. AcknowledgedSteps turns the
 * change flags into closures that capture the image by reference, so the image must outlive the
 * list. ApplyChanges first rejects the call when a bad value lies in a part that would be sent,
 * then runs the steps in one session. It retakes the snapshot only after every send succeeded.
 */
#include "config/ApplyChanges.h"

#include "device/ReplyChecks.h"
#include "model/ChangeFlags.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hx {
namespace {

using Send = std::function<Status(DeviceLink::Session&)>;

// One acknowledged step: its reports, then one wait for the keyboard's confirmation.
struct Step {
    std::string name;
    Send send;
};

std::string Indexed(const char* name, std::size_t index) {
    return std::string(name) + " " + std::to_string(index);
}

// Steps are sent in the order they are pushed here: lighting stage 1, effect colours, the three
// single values, remap table, key bitmap, then macro slots and colour tables by ascending index.
std::vector<Step> AcknowledgedSteps(const ChangeFlags& f, const DeviceImage& image) {
    std::vector<Step> steps;
    if (f.SomethingElse()) {
        steps.push_back({"SET_LIGHTING stage 1", [&image](DeviceLink::Session& s) {
                             Status sent =
                                 s.Send(BuildLightingReport(LightingStage::kBegin, image));
                             s.Pause(std::chrono::milliseconds{10});
                             return sent;
                         }});
    }
    if (f.colours) {
        // All seven entries, not only the changed ones; one confirmation after the last.
        steps.push_back({"SET_EFFECT_COLOUR", [&image](DeviceLink::Session& s) {
                             for (std::size_t i = 0; i < image::kEffectColourCount; ++i)
                                 if (Status sent = s.Send(BuildEffectColourReport(i, image)); !sent)
                                     return sent;
                             return Status::Ok();
                         }});
    }
    // Each closure captures v by value, so its command and field stay valid after the loop ends;
    // only the image is held by reference.
    struct ValueStep {
        bool changed;
        const char* name;
        std::uint8_t command;
        ByteField field;
    };
    for (const ValueStep v :
         {ValueStep{f.gameMode, "SET_GAME_MODE", SET_GAME_MODE, image::kGameMode},
          ValueStep{f.reportRate, "SET_REPORT_RATE", SET_REPORT_RATE, image::kReportRate},
          ValueStep{f.responseTime, "SET_RESPONSE_TIME", SET_RESPONSE_TIME,
                    image::kResponseTime}}) {
        if (v.changed)
            steps.push_back({v.name, [&image, v](DeviceLink::Session& s) {
                                 return s.Send(BuildValueReport(v.command, image.at(v.field)));
                             }});
    }
    const auto stream = [&image](StreamRecord record, std::size_t index) {
        return [&image, record, index](DeviceLink::Session& s) {
            return s.WriteStream(record, index, image);
        };
    };
    if (f.remap)
        steps.push_back({"WRITE_REMAP_TABLE", stream(StreamRecord::kRemapTable, 0)});
    if (f.bitmap)
        steps.push_back({"WRITE_KEY_BITMAP", stream(StreamRecord::kKeyBitmap, 0)});
    for (std::size_t k = 0; k < f.slots.size(); ++k)
        if (f.slots[k])
            steps.push_back({Indexed("WRITE_MACRO_SLOT", k), stream(StreamRecord::kMacroSlot, k)});
    for (std::size_t t = 0; t < f.tables.size(); ++t)
        if (f.tables[t])
            steps.push_back(
                {Indexed("WRITE_COLOUR_TABLE", t), stream(StreamRecord::kColourTable, t)});
    return steps;
}

// Which parts the steps above send; the lighting goes with every apply (its closing stage).
bool Sent(const ChangeFlags& f, ByteField field) {
    const auto in = [field](ByteField part) { return Overlap(part, field); };
    if (in(image::kLightingSettings) || (f.colours && in(image::kEffectColours)) ||
        (f.gameMode && in(image::kGameMode)) || (f.reportRate && in(image::kReportRate)) ||
        (f.responseTime && in(image::kResponseTime)) || (f.remap && in(image::kKeyRemapTable)))
        return true;
    for (std::size_t k = 0; k < f.slots.size(); ++k)
        if (f.slots[k] && in(image::MacroSlot(k)))
            return true;
    for (std::size_t t = 0; t < f.tables.size(); ++t)
        if (f.tables[t] && in(image::ColourTable(t)))
            return true;
    return false;
}

// The first value outside its range among the parts to send, or nothing.
std::optional<std::string> BadValueToSend(const ChangeFlags& f, const DeviceImage& image) {
    // The text returned is that of the first bad field, in FindBadFields' order, that overlaps a
    // part to send; bad fields in parts that are not sent are passed over.
    for (const BadField& bad : FindBadFields(image))
        if (Sent(f, bad.field))
            return bad.text;
    return std::nullopt;
}

} // namespace

ApplyResult ApplyChanges(DeviceLink& link, AppState& state) {
    // Every early return happens before any report is sent: no open device, an incomplete read, no
    // change at all, then a bad value.
    if (!link.DeviceOpen())
        return {ApplyStatus::kNotConnected, {}, {}};
    if (!state.keyboardRead)
        return {ApplyStatus::kNotRead, {}, state.keyboardRead.error().message};
    // Stamped before the comparison, so whatever StampWinLockBit sets in the image is weighed
    // against the snapshot like any other edit.
    StampWinLockBit(state.image);
    const ChangeFlags flags = ComputeChangeFlags(state.image, state.imageSnapshot);
    if (!flags.Any())
        return {ApplyStatus::kNothingToSend, {}, {}};
    if (auto bad = BadValueToSend(flags, state.image))
        return {ApplyStatus::kOutOfRange, {}, *bad};

    DeviceLink::Session session = link.Begin();
    for (const Step& step : AcknowledgedSteps(flags, state.image)) {
        // Clearing before the send means the wait below can only be met by a confirmation that
        // arrives after this step's reports, not one left over from an earlier step.
        link.ClearAck();
        if (Status sent = step.send(session); !sent)
            return {ApplyStatus::kTransferFailed, step.name, sent.error().message};
        // Steps already confirmed stay on the keyboard while the snapshot is left as it was, so
        // the next apply sends those parts again along with the rest.
        if (!link.WaitForAck())
            return {ApplyStatus::kNotAcknowledged, step.name, {}};
    }
    link.ClearAck();
    // The closing stage is not acknowledged by design; its send must still have gone out.
    if (Status sent = session.Send(BuildLightingReport(LightingStage::kEnd, state.image)); !sent)
        return {ApplyStatus::kTransferFailed, "SET_LIGHTING stage 2", sent.error().message};
    // Reached only after every send succeeded; the snapshot now equals the image, so the next
    // ComputeChangeFlags finds nothing until another edit.
    state.TakeSnapshot();
    return {ApplyStatus::kApplied, {}, {}};
}

} // namespace hx
