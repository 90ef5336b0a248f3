// What every backend must do for the link, the listener and discovery to work. Each backend's
// test program instantiates the suite with its own LinkUnderTest.
#include "device/LinkContract.h"

#include "device/Commands.h"
#include "device/DeviceDiscovery.h"
#include "device/DeviceLink.h"
#include "device/FeatureReports.h"
#include "device/Listener.h"
#include "device/ReportLayout.h"
#include "support/LinkedKeyboard.h"
#include "support/RecordingPacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <thread>
#include <utility>

namespace hx::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How late a read may end after its time-out, or after a wake or a removal that should end it
// at once: far above scheduling delays on a loaded machine, far below the reads' own waits.
constexpr auto kPrompt = 1s;
// Long enough that a read ending within kPrompt was ended by something else; short enough that
// a read nothing ends fails the case instead of hanging it.
constexpr auto kLongWait = 10s;
// Lets a reader started on another thread reach its wait before the test acts.
constexpr auto kLetItBlock = 50ms;

struct TimedRead {
    ReadOutcome outcome;
    Clock::duration took;
};

TimedRead ReadNotifyTimed(HidHandle& handle, std::chrono::milliseconds timeout,
                          NotifyReport* into = nullptr) {
    NotifyReport report{kNotifyReportId};
    const auto start = Clock::now();
    const ReadOutcome outcome = handle.ReadNotify(report, timeout);
    if (into)
        *into = report;
    return {outcome, Clock::now() - start};
}

TimedRead ReadTimed(HidHandle& handle, std::chrono::milliseconds timeout) {
    DataReport report{};
    const auto start = Clock::now();
    const ReadOutcome outcome = handle.Read(report, timeout);
    return {outcome, Clock::now() - start};
}

bool Lists(const std::vector<HidInterfaceInfo>& found, const std::string& path,
           std::string_view filter = {}) {
    return std::any_of(found.begin(), found.end(), [&](const HidInterfaceInfo& i) {
        return i.path == path && i.vendorId == kKeyboardVendorId &&
               i.productId == kKeyboardProductId && i.matchKey.find(filter) != std::string::npos;
    });
}

// Bytes 1..64 of each chunk of a record: none zero, none the same as in the chunk before, so
// that a byte lost, moved or left over shows.
std::vector<std::uint8_t> Pattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i % 255 + 1);
    return bytes;
}

constexpr std::size_t kSlot = 5;

TEST_P(LinkContractTest, EnumerationListsTheKeyboardsInterfacesAndAMissingNodeIsNotConnected) {
    const std::vector<HidInterfaceInfo> found = under->Backend().Enumerate();
    EXPECT_TRUE(Lists(found, under->NotifyPath(), kNotifyInterfaceFilter));
    if (under->NamesInterfaces())
        EXPECT_TRUE(Lists(found, under->CommandPath(), kDeviceInterfaceFilter));
    else
        EXPECT_TRUE(Lists(found, under->CommandPath()));

    // What the link finds is what it opens: each filter names one interface, the right one.
    EXPECT_EQ(FindDevicePath(under->LinkBackend(), kDeviceInterfaceFilter), under->CommandPath());
    EXPECT_EQ(FindDevicePath(under->LinkBackend(), kNotifyInterfaceFilter), under->NotifyPath());

    // A node gone between the listing and the open is a keyboard not connected, which the
    // program tells apart from one it may not open.
    auto missing = under->Backend().Open(under->CommandPath() + "-gone", false);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, ErrorKind::kNotConnected) << missing.error().message;
}

// A read command set and its reply fetched, and a write command the firmware keeps.
TEST_P(LinkContractTest, FeatureReportsReachTheFirmwareAndItsRepliesComeBack) {
    const sim::KeyboardMemory memory = under->Keyboard().Memory();
    ASSERT_TRUE(command->SetFeature(BuildFeatureReport(GET_FIRMWARE_VERSION)));
    FeatureReport reply;
    reply.fill(0xEE);
    reply[0] = 0; // the id asked for; whatever the OS does with it, the caller sees it here
    ASSERT_TRUE(command->GetFeature(reply));
    EXPECT_EQ(reply[0], 0);
    EXPECT_EQ(reply[report::kCommandByte], GET_FIRMWARE_VERSION);
    EXPECT_EQ(reply[report::kFirmwareMajorByte], memory.firmwareMajor);
    EXPECT_EQ(reply[report::kFirmwareMinorByte], memory.firmwareMinor);
    EXPECT_TRUE(HasValidChecksum(reply));

    const std::uint8_t rate = memory.image.at(image::kReportRate) == 2 ? 1 : 2;
    ASSERT_TRUE(command->SetFeature(BuildValueReport(SET_REPORT_RATE, rate)));
    EXPECT_EQ(under->Keyboard().Memory().image.at(image::kReportRate), rate);
    ASSERT_TRUE(command->SetFeature(BuildFeatureReport(GET_REPORT_RATE)));
    reply.fill(0);
    ASSERT_TRUE(command->GetFeature(reply));
    EXPECT_EQ(reply[report::kValueByte], rate);
}

// A record written as 65-byte output reports, confirmed by a 4-byte notify report, and read
// back as 65-byte input reports: every byte of every chunk, the report id in byte 0.
TEST_P(LinkContractTest, DataReportsTravelWholeAndAWriteIsConfirmed) {
    const StreamSpec& s = SpecOf(StreamRecord::kMacroSlot);
    const std::vector<std::uint8_t> record = Pattern(s.chunks * kChunkSize);
    ASSERT_EQ(record.size(), s.first.size) << "every chunk full, so the last byte travels too";

    ASSERT_TRUE(command->SetFeature(
        BuildFeatureReport(s.writeCommand, {0, std::uint8_t{kSlot}, s.writeByte4, 0, 0, 0})));
    for (std::size_t c = 0; c < s.chunks; ++c) {
        DataReport out{};
        std::copy_n(record.begin() + c * kChunkSize, kChunkSize, out.begin() + 1);
        ASSERT_TRUE(command->Write(out)) << "chunk " << c;
    }
    NotifyReport ack{};
    const TimedRead confirmed = ReadNotifyTimed(*notify, kLongWait, &ack);
    ASSERT_EQ(confirmed.outcome, ReadOutcome::kReport);
    EXPECT_EQ(ack, (NotifyReport{kNotifyReportId, kNotifyKindAck, 0, 0}));
    const DeviceImage kept = under->Keyboard().Memory().image;
    EXPECT_TRUE(
        std::equal(record.begin(), record.end(), kept.span(image::MacroSlot(kSlot)).begin()));

    ASSERT_TRUE(command->SetFeature(
        BuildFeatureReport(s.readCommand, {0, std::uint8_t{kSlot}, s.readByte4, 0, 0, 0})));
    FeatureReport reply{};
    ASSERT_TRUE(command->GetFeature(reply));
    for (std::size_t c = 0; c < s.chunks; ++c) {
        DataReport in;
        in.fill(0xEE);
        in[0] = 0;
        ASSERT_EQ(command->Read(in, kPrompt), ReadOutcome::kReport) << "chunk " << c;
        EXPECT_EQ(in[0], 0) << "chunk " << c;
        EXPECT_TRUE(std::equal(in.begin() + 1, in.end(), record.begin() + c * kChunkSize))
            << "chunk " << c;
    }
}

TEST_P(LinkContractTest, AReadWithNothingToReadTimesOutWithinItsTimeOut) {
    for (const auto timeout : {0ms, 20ms, 100ms}) {
        for (const TimedRead read :
             {ReadTimed(*command, timeout), ReadNotifyTimed(*notify, timeout)}) {
            EXPECT_EQ(read.outcome, ReadOutcome::kTimeout) << timeout.count();
            EXPECT_GE(read.took, timeout);
            EXPECT_LT(read.took, timeout + kPrompt);
        }
    }
}

// The listener blocks without a time-out; a stop or a closed handle wakes it.
TEST_P(LinkContractTest, AWakeReleasesTheBlockedNotifyReadOrTheNextOne) {
    auto blocked =
        std::async(std::launch::async, [&] { return ReadNotifyTimed(*notify, kLongWait); });
    std::this_thread::sleep_for(kLetItBlock);
    notify->WakeNotifyReader();
    const TimedRead woken = blocked.get();
    EXPECT_EQ(woken.outcome, ReadOutcome::kTimeout);
    EXPECT_LT(woken.took, kLetItBlock + kPrompt);

    // With nobody waiting the wake is kept for the next read, and for that one only.
    notify->WakeNotifyReader();
    const TimedRead next = ReadNotifyTimed(*notify, kLongWait);
    EXPECT_EQ(next.outcome, ReadOutcome::kTimeout);
    EXPECT_LT(next.took, kPrompt);
    const TimedRead after = ReadNotifyTimed(*notify, 100ms);
    EXPECT_EQ(after.outcome, ReadOutcome::kTimeout);
    EXPECT_GE(after.took, 100ms) << "the wake was taken twice";
}

// Unplugged: the link must learn it from its handles, whether it is waiting on them or starts
// a transfer afterwards, and find the keyboard gone.
TEST_P(LinkContractTest, AGoneDevicesHandlesFailInsteadOfHanging) {
    auto notifyRead =
        std::async(std::launch::async, [&] { return ReadNotifyTimed(*notify, kLongWait); });
    auto dataRead = std::async(std::launch::async, [&] { return ReadTimed(*command, kLongWait); });
    std::this_thread::sleep_for(kLetItBlock);
    under->Unplug();
    for (const TimedRead read : {notifyRead.get(), dataRead.get()}) {
        EXPECT_EQ(read.outcome, ReadOutcome::kFailed);
        EXPECT_LT(read.took, kLetItBlock + kPrompt);
    }

    const std::pair<const char*, Status> transfers[] = {
        {"SetFeature", command->SetFeature(BuildFeatureReport(GET_FIRMWARE_VERSION))},
        {"GetFeature",
         [&] {
             FeatureReport reply{};
             return command->GetFeature(reply);
         }()},
        {"Write", command->Write(DataReport{})},
    };
    for (const auto& [name, status] : transfers) {
        ASSERT_FALSE(status) << name;
        EXPECT_FALSE(status.error().message.empty()) << name;
    }
    for (const TimedRead read :
         {ReadTimed(*command, kLongWait), ReadNotifyTimed(*notify, kLongWait)}) {
        EXPECT_EQ(read.outcome, ReadOutcome::kFailed);
        EXPECT_LT(read.took, kPrompt);
    }

    const std::vector<HidInterfaceInfo> found = under->Backend().Enumerate();
    EXPECT_FALSE(Lists(found, under->CommandPath()));
    EXPECT_FALSE(Lists(found, under->NotifyPath()));
    auto reopened = under->Backend().Open(under->CommandPath(), false);
    ASSERT_FALSE(reopened);
    EXPECT_EQ(reopened.error().kind, ErrorKind::kNotConnected) << reopened.error().message;
}

// The link's own use of the backend: it finds and opens both interfaces, reads a record, and
// writes one that the listener sees confirmed.
TEST_P(LinkContractTest, ALinkConversationReadsAndWritesTheKeyboard) {
    RecordingPacer pacer;
    DeviceLink link(under->LinkBackend(), pacer);
    ASSERT_TRUE(link.OpenDeviceHandle());
    ASSERT_TRUE(link.OpenNotifyHandle());
    RecordingEvents events;
    Listener listener(link, events);
    listener.Start();

    const sim::KeyboardMemory before = under->Keyboard().Memory();
    auto image = std::make_unique<DeviceImage>();
    FirmwareVersion firmware;
    {
        DeviceLink::Session session = link.Begin();
        const Status version = session.Read(GET_FIRMWARE_VERSION, *image, firmware);
        ASSERT_TRUE(version) << version.error().message;
        const Status read = session.ReadStream(StreamRecord::kRemapTable, 0, *image);
        ASSERT_TRUE(read) << read.error().message;
    }
    EXPECT_EQ(firmware.major(), before.firmwareMajor);
    EXPECT_EQ(firmware.minor(), before.firmwareMinor);
    EXPECT_TRUE(image->SameField(before.image, image::kKeyRemapTable));

    const std::vector<std::uint8_t> record = Pattern(image::MacroSlot(kSlot).size);
    std::copy(record.begin(), record.end(), image->span(image::MacroSlot(kSlot)).begin());
    link.ClearAck();
    {
        DeviceLink::Session session = link.Begin();
        const Status written = session.WriteStream(StreamRecord::kMacroSlot, kSlot, *image);
        ASSERT_TRUE(written) << written.error().message;
    }
    EXPECT_TRUE(link.WaitForAck());
    EXPECT_TRUE(under->Keyboard().Memory().image.SameField(*image, image::MacroSlot(kSlot)));
    EXPECT_TRUE(events.Keys().empty()) << "a confirmation was taken for a key";

    listener.Stop();
    link.CloseHandles();
}

} // namespace
} // namespace hx::test
