/*
 * Models the keyboard firmware. Feature reports start commands: read commands queue a reply for
 * the next GetFeature, stream commands open a multi-chunk write or queue input reports, and other
 * write commands change the memory image and raise an acknowledgement. The host's protocol is
 * checked as it goes. A violation is recorded when a new command cuts off an unfinished sequence,
 * when a reply is fetched with none pending, or when a step follows the previous one sooner than
 * that step's pause. Active faults bend the results, and notify reports collect in a list that
 * DeviceCore drains after each transfer.
 */
#include "sim/Firmware.h"

#include "common/HexText.h"

#include "device/FeatureReports.h"
#include "device/ReportLayout.h"
#include "model/DefaultRemapTable.h"
#include "model/KeyLayout.h"
#include "model/RemapEntry.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace hx::sim {

// The firmware reads the reports at the host's byte positions: the layout is one fact. What the
// firmware does with the bytes stays its own reading (which commands exist, what a stage means,
// what a reply echoes), and the protocol tests pin the positions with literal reports.
using namespace report;

namespace {

constexpr std::uint8_t kLightingStageBegin = 1;
constexpr std::uint8_t kNotifyKindKey = 1;

constexpr std::size_t LargestRecord() {
    std::size_t largest = 0;
    for (const StreamSpec& s : kStreamTable)
        largest = std::max(largest, s.chunks * kChunkSize);
    return largest;
}
// Checked at compile time over the stream table, so a stream with more chunks than the buffer
// holds fails the build.
static_assert(LargestRecord() <= kChunkSize * 8, "a write stream must fit its buffer");

// Unknown codes are named by their hex byte, so violations stay readable.
std::string NameOf(std::uint8_t code) {
    const CommandSpec* c = FindCommand(code);
    return c ? std::string(c->name) : "command " + HexByte(code);
}

long long Millis(Clock::Duration d) {
    return std::chrono::duration_cast<milliseconds>(d).count();
}

} // namespace

Firmware::Firmware(KeyboardMemory memory, const Clock* clock, const KeyboardDescription& keyboard)
    : memory_(std::move(memory)), clock_(clock), keyboard_(keyboard) {}

void Firmware::Violate(std::string what) {
    violations_.push_back({std::move(what)});
}

// With no clock, timing is not checked. Each step stores its time and the pause it needs, and the
// next step is measured against them. Example: a step needing 20 ms that is followed 5 ms later
// records "… came 5 ms after …, which needs 20 ms".
void Firmware::Step(std::string_view what, milliseconds after) {
    if (!clock_)
        return;
    const Clock::Duration now = clock_->Now();
    // A pause of 0 only yields the processor, so it asks for no time at all.
    if (lastStep_ && lastStep_->pause > milliseconds{0} && now - lastStep_->at < lastStep_->pause)
        Violate(std::string(what) + " came " + std::to_string(Millis(now - lastStep_->at)) +
                " ms after " + lastStep_->what + ", which needs " +
                std::to_string(lastStep_->pause.count()) + " ms");
    lastStep_ = LastStep{now, after, std::string(what)};
}

// Runs for every report with a valid checksum, before its command is known. A half-written stream,
// unread input or an unfetched reply is recorded and discarded, and a fetched reply is dropped
// quietly, so a reply only ever answers the command just before it.
void Firmware::EndUnfinishedSequence(const FeatureReport& next) {
    const std::string nextName = NameOf(next[kCommandByte]);
    if (writing_) {
        const StreamSpec& s = *writing_->stream;
        Violate(nextName + " started while " + NameOf(s.writeCommand) + " had " +
                std::to_string(writing_->nextChunk) + " of " + std::to_string(s.chunks) +
                " output reports");
        writing_.reset();
    }
    if (!input_.empty()) {
        Violate(nextName + " started while " + NameOf(reading_->readCommand) + " had " +
                std::to_string(input_.size()) + " input reports unread");
        input_.clear();
        reading_ = nullptr;
    }
    if (reply_ && !reply_->fetched)
        Violate(nextName + " started before the reply to " + std::string(reply_->command->name) +
                " was fetched");
    reply_.reset();
}

void Firmware::SetFeature(const FeatureReport& report) {
    // Returning before EndUnfinishedSequence leaves any sequence in progress untouched.
    if (!HasValidChecksum(report)) {
        ++rejected_; // real firmware drops it silently; the host only sees no reply or ack
        return;
    }
    EndUnfinishedSequence(report);
    const std::uint8_t code = report[kCommandByte];
    const CommandSpec* command = FindCommand(code);
    if (!command) {
        Violate("unknown " + NameOf(code));
        return;
    }
    Step(command->name, command->afterSet);

    // A read command queues a reply and, if it belongs to a stream, also starts the stream. A
    // stream's write command only opens the stream; its ack comes when the last chunk commits.
    // Other write commands run at once.
    const StreamSpec* stream = FindStream(code);
    if (code & kReadBit)
        reply_ = PendingReply{command, AnswerReadCommand(report)};
    if (stream)
        StartStream(*stream, report);
    else if (!(code & kReadBit))
        RunWriteCommand(*command, report);
}

// reply_ is kept until the next command, so fetching twice returns the same reply. Corruption is
// applied to the copy, never to the stored reply.
FeatureReport Firmware::GetFeature() {
    if (!reply_) {
        Violate("feature reply fetched with no read command before it");
        return FeatureReport{};
    }
    Step(std::string(reply_->command->name) + " reply", reply_->command->afterGet);
    reply_->fetched = true;
    FeatureReport reply = reply_->reply;
    Corrupt(reply);
    return reply;
}

// Byte 0 of each output report is not copied. Example: chunk 2 of a 3-chunk stream lands at offset
// 2*kChunkSize and, being the last, is timed with afterLastWrite and commits the record.
void Firmware::Write(const DataReport& report) {
    if (!writing_) {
        Violate("output report without an announced write stream");
        return;
    }
    const StreamSpec& s = *writing_->stream;
    const std::size_t chunk = writing_->nextChunk;
    const bool last = chunk + 1 == s.chunks;
    Step(NameOf(s.writeCommand) + " output report " + std::to_string(chunk),
         last ? s.afterLastWrite : s.betweenWrites);
    std::copy(report.begin() + 1, report.end(), writing_->data.begin() + chunk * kChunkSize);
    writing_->nextChunk = chunk + 1;
    if (last)
        CommitWriteStream();
}

// Callers must check HasInput first, since an empty queue has no front. reading_ clears with the
// last report.
DataReport Firmware::TakeInput() {
    DataReport report = input_.front();
    input_.pop_front();
    ++deliveredOfStream_;
    const StreamSpec& s = *reading_;
    Step(NameOf(s.readCommand) + " input report", s.afterEachRead);
    if (input_.empty())
        reading_ = nullptr;
    Corrupt(report);
    return report;
}

// RESET_TO_FACTORY is exempt from dropWrites and alterWrites. alterWrites flips bit 0 of the
// brightness for SET_LIGHTING, of the red byte for SET_EFFECT_COLOUR, and of kValueByte otherwise.
void Firmware::RunWriteCommand(const CommandSpec& command, const FeatureReport& report) {
    if (faults_.dropWrites && command.code != RESET_TO_FACTORY) {
        Acknowledge();
        return;
    }
    FeatureReport r = report;
    if (faults_.alterWrites && command.code != RESET_TO_FACTORY)
        r[command.code == SET_LIGHTING        ? kLightingBrightnessByte
          : command.code == SET_EFFECT_COLOUR ? kEffectColourRedByte
                                              : kValueByte] ^= 0x01;
    DeviceImage& image = memory_.image;
    switch (command.code) {
    case SET_REPORT_RATE:
        image.at(image::kReportRate) = r[kValueByte];
        break;
    case SET_RESPONSE_TIME:
        image.at(image::kResponseTime) = r[kValueByte];
        break;
    case SET_GAME_MODE:
        image.at(image::kGameMode) = r[kValueByte];
        break;
    case SET_LIGHTING: {
        auto l = image.span(image::kLightingSettings);
        l[image::kLightingMode] = r[kLightingModeByte];
        // The image keeps speed in InvertSpeed form, and GET_LIGHTING applies InvertSpeed again on
        // the way out.
        l[image::kLightingSpeed] = InvertSpeed(r[kLightingSpeedByte]);
        // Stage 1 carries 0 in place of the brightness; only stage 2 sets it.
        if (r[kLightingStageByte] != kLightingStageBegin)
            l[image::kLightingBrightness] = r[kLightingBrightnessByte];
        l[image::kLightingColourChoice] = r[kLightingColourChoiceByte];
        l[image::kLightingDirection] = r[kLightingDirectionByte];
        break;
    }
    case SET_EFFECT_COLOUR: {
        const std::size_t index = r[kEffectColourIndexByte];
        // An out-of-range index is recorded, but the break still leads to Acknowledge, so the host
        // gets an ack.
        if (index >= image::kEffectColourCount) {
            Violate("SET_EFFECT_COLOUR entry " + std::to_string(index) + " out of range");
            break;
        }
        auto entry = image.span(image::EffectColour(index));
        const auto rgb = r.begin() + kEffectColourRedByte;
        std::copy(rgb, rgb + image::kEffectColourSize, entry.begin());
        break;
    }
    case RESET_TO_FACTORY:
        // A wrong parameter is recorded and still acknowledged.
        if (r[kValueByte] != kResetToFactoryParam) {
            Violate("RESET_TO_FACTORY without " + HexByte(kResetToFactoryParam) + " in byte 2");
            break;
        }
        // Replaces the whole memory, carrying over only the firmware version.
        memory_ = FactoryMemory(keyboard_, memory_.firmwareMajor, memory_.firmwareMinor);
        break;
    default:
        break;
    }
    Acknowledge();
}

FeatureReport Firmware::AnswerReadCommand(const FeatureReport& request) {
    // The reply echoes the command and its parameters; the value bytes then replace them.
    FeatureReport r = request;
    // Byte 0 is zeroed, and the checksum is recomputed last, after the value bytes have changed.
    r[0] = 0;
    const DeviceImage& image = memory_.image;
    switch (request[kCommandByte]) {
    case GET_FIRMWARE_VERSION:
        r[kFirmwareMajorByte] = memory_.firmwareMajor;
        r[kFirmwareMinorByte] = memory_.firmwareMinor;
        break;
    case GET_REPORT_RATE:
        r[kValueByte] = image.at(image::kReportRate);
        break;
    case GET_RESPONSE_TIME:
        r[kValueByte] = image.at(image::kResponseTime);
        break;
    case GET_GAME_MODE:
        r[kValueByte] = image.at(image::kGameMode);
        break;
    case GET_LIGHTING: {
        const auto l = image.span(image::kLightingSettings);
        r[kLightingModeByte] = l[image::kLightingMode];
        r[kLightingSpeedByte] = InvertSpeed(l[image::kLightingSpeed]);
        r[kLightingBrightnessByte] = l[image::kLightingBrightness];
        r[kLightingColourChoiceByte] = l[image::kLightingColourChoice];
        r[kLightingDirectionByte] = l[image::kLightingDirection];
        break;
    }
    case GET_EFFECT_COLOUR: {
        const std::size_t index = request[kEffectColourIndexByte];
        if (index >= image::kEffectColourCount) {
            Violate("GET_EFFECT_COLOUR entry " + std::to_string(index) + " out of range");
            break;
        }
        const auto entry = image.span(image::EffectColour(index));
        std::copy(entry.begin(), entry.end(), r.begin() + kEffectColourRedByte);
        break;
    }
    default:
        break; // stream replies only echo the request
    }
    r[kChecksumByte] = FeatureChecksum(r);
    return r;
}

// A wrong count byte is recorded but the stream still starts. An out-of-range record opens no
// stream, so the output reports that follow are violations too. Unindexed streams always use
// record 0.
void Firmware::StartStream(const StreamSpec& s, const FeatureReport& report) {
    const bool write = report[kCommandByte] == s.writeCommand;
    const std::uint8_t expectedCount = write ? s.writeByte4 : s.readByte4;
    if (report[kCountByte] != expectedCount)
        Violate(NameOf(report[kCommandByte]) + " with byte 4 = " + HexByte(report[kCountByte]) +
                ", expected " + HexByte(expectedCount));
    const std::size_t index = s.indexed ? report[kIndexByte] : 0;
    if (index >= s.count) {
        Violate(NameOf(report[kCommandByte]) + " record " + std::to_string(index) +
                " out of range");
        return;
    }
    if (write) {
        writing_ = WriteStream{&s, index};
        return;
    }
    // A read stream queues all its chunks at once, and the last chunk is zero-padded past the end
    // of the record.
    const auto record = memory_.image.span(RecordField(s, index));
    for (std::size_t i = 0; i < s.chunks; ++i) {
        DataReport chunk{};
        const std::size_t from = i * kChunkSize;
        const std::size_t n = std::min(kChunkSize, record.size() - from);
        std::copy_n(record.begin() + from, n, chunk.begin() + 1);
        input_.push_back(chunk);
    }
    reading_ = &s;
    deliveredOfStream_ = 0;
}

void Firmware::CommitWriteStream() {
    WriteStream& w = *writing_;
    // Dropped writes are still acknowledged, so the host believes the write landed.
    if (faults_.dropWrites) {
        writing_.reset();
        Acknowledge();
        return;
    }
    auto record = memory_.image.span(RecordField(*w.stream, w.index));
    // The last byte of a record is one no read-back check can tell from a good value, so the
    // host sees a record that was kept wrong rather than one that was corrupted.
    if (faults_.alterWrites)
        w.data[record.size() - 1] ^= 0x01;
    // Only record.size() bytes are copied; padding in the last chunk is discarded.
    std::copy_n(w.data.begin(), record.size(), record.begin());
    // The keyboard reports the Windows-key lock in bit 8, where the host reads it back.
    if (w.stream->record == StreamRecord::kKeyBitmap)
        memory_.image.SetEnableBit(image::kWinLockReadBit,
                                   memory_.image.EnableBit(image::kWinKeySendBit));
    writing_.reset();
    Acknowledge();
}

// acks_ counts only acks actually sent. DeviceCore compares it before and after a transfer to
// detect confirmed writes.
void Firmware::Acknowledge() {
    if (faults_.dropAcks)
        return;
    notifies_.push_back({kNotifyReportId, kNotifyKindAck, 0, 0});
    ++acks_;
}

// Out-of-range indices are ignored. Only keys remapped to REMAP_NOTIFY raise a notify, which
// carries byte 2 of the entry.
void Firmware::PressKey(std::size_t keyIndex) {
    if (keyIndex >= keyboard_.keys.size())
        return;
    const RemapBytes entry = ReadRemapEntry(memory_.image, keyboard_.keys[keyIndex]);
    if (entry[0] == REMAP_NOTIFY)
        notifies_.push_back({kNotifyReportId, kNotifyKindKey, entry[2], 0});
}

std::vector<NotifyReport> Firmware::TakeNotifies() {
    // Hands the list over and leaves it empty, so each notify is delivered once.
    return std::exchange(notifies_, {});
}

// Clears only the state a transfer sequence leaves behind. memory_, faults_, recorded violations
// and the ack and rejection counts survive.
void Firmware::PowerCycle() {
    reply_.reset();
    writing_.reset();
    input_.clear();
    reading_ = nullptr;
    notifies_.clear();
    lastStep_.reset();
}

// Each change is a toggle, so the result always differs from the previous contents. Brightness 7
// becomes 33 and any other value becomes 7, bit 0 of byte 2 of the remap table flips, and byte 1
// of the first colour table is inverted.
void Firmware::ChangeAsIfSetUpElsewhere() {
    DeviceImage& image = memory_.image;
    std::uint8_t& brightness = LightingByte(image, image::kLightingBrightness);
    brightness = static_cast<std::uint8_t>(brightness == 7 ? 33 : 7);
    image.at(image::kKeyRemapTable, 2) ^= 0x01;
    image.at(image::ColourTable(0), 1) ^= 0xFF;
}

// Byte 0 is left as it is and every later byte is inverted, on feature replies and input reports
// alike.
template <std::size_t N> void Firmware::Corrupt(std::array<std::uint8_t, N>& report) const {
    if (!faults_.corruptReplies)
        return;
    for (std::size_t i = 1; i < N; ++i)
        report[i] = static_cast<std::uint8_t>(~report[i]);
}

} // namespace hx::sim
