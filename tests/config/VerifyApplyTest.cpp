#include "config/VerifyApply.h"
#include "device/Listener.h"
#include "device/ReplyChecks.h"
#include "support/LinkedKeyboard.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

// A connected keyboard read into the state with the snapshot taken, its listener running.
class VerifyApplyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(k.OpenAndReadInto(*k.state));
        listener.Start();
        k.conversation.Clear();
    }
    void TearDown() override {
        listener.Stop();
        EXPECT_TRUE(k.keyboard.Violations().empty()) << k.keyboard.Violations()[0].what;
    }
    void SetFaults(sim::Faults f) { k.keyboard.SetFaults(f); }
    std::uint8_t& Brightness() {
        return k.state->image.at(image::kLightingSettings, image::kLightingBrightness);
    }
    DeviceImage Held() const { return k.keyboard.Memory().image; }
    // Lines of the conversation that start with `prefix`.
    std::size_t Count(const std::string& prefix) const {
        std::size_t n = 0;
        for (const std::string& l : k.conversation.Lines())
            n += l.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    test::LinkedKeyboard k;
    Listener listener{k.link, k.events};
};

TEST_F(VerifyApplyTest, KeptWritesAreReadBackOnceAndLeaveNothingPending) {
    Brightness() = 12;
    k.state->image.at(image::MacroSlot(3), 5) = 0x42;
    k.state->image.at(image::kWinLock) = 1; // travels in another bit than it is read back from
    const ApplyResult r = ApplyAndVerify(k.link, *k.state);
    EXPECT_EQ(r.status, ApplyStatus::kApplied) << r.detail;
    EXPECT_EQ(k.state->image, k.state->imageSnapshot);
    EXPECT_TRUE(k.state->image.SameField(Held(), image::kKeyEnableBitmap));
    EXPECT_FALSE(ComputeChangeFlags(Held(), k.state->imageSnapshot).Any())
        << "the snapshot must equal what the keyboard holds";
    // Stage 1, the bitmap and the slot were written; the lighting, bitmap and slot read back.
    EXPECT_EQ(Count("SET 00 88"), 1u) << "one GET_LIGHTING";
    EXPECT_EQ(Count("SET 00 8e"), 1u) << "one bitmap read";
    EXPECT_EQ(Count("SET 00 91"), 1u) << "one slot read";

    k.conversation.Clear();
    EXPECT_EQ(ApplyAndVerify(k.link, *k.state).status, ApplyStatus::kNothingToSend);
    EXPECT_TRUE(k.conversation.Lines().empty());
}

struct NotKeptCase {
    const char* name;
    sim::Faults faults;
};

class NotKept : public VerifyApplyTest, public ::testing::WithParamInterface<NotKeptCase> {};

TEST_P(NotKept, IsReportedAndSentAgainByTheNextApply) {
    Brightness() = 12;
    k.state->image.at(image::MacroSlot(3), 5) = 0x42;
    k.state->image.at(image::ColourTable(2), 9) = 0x77;
    k.state->image.at(image::kResponseTime) = 4;
    const DeviceImage wanted = k.state->image;

    SetFaults(GetParam().faults);
    const ApplyResult r = ApplyAndVerify(k.link, *k.state);
    EXPECT_EQ(r.status, ApplyStatus::kNotKept);
    EXPECT_EQ(r.detail, "lighting, response time, macro slot 3, colour table 2");
    EXPECT_EQ(k.state->image, wanted) << "the edits stay";
    for (const ByteField f : {image::kLightingSettings, image::kResponseTime, image::MacroSlot(3),
                              image::ColourTable(2)})
        EXPECT_TRUE(k.state->imageSnapshot.SameField(Held(), f))
            << "the snapshot is the keyboard's";

    SetFaults({});
    const ApplyResult again = ApplyAndVerify(k.link, *k.state);
    EXPECT_EQ(again.status, ApplyStatus::kApplied) << again.step << ": " << again.detail;
    for (const ByteField f : {image::kLightingSettings, image::kResponseTime, image::MacroSlot(3),
                              image::ColourTable(2)})
        EXPECT_TRUE(Held().SameField(wanted, f));
    EXPECT_EQ(k.state->image, k.state->imageSnapshot);
}

INSTANTIATE_TEST_SUITE_P(Faults, NotKept,
                         ::testing::Values(NotKeptCase{"Dropped", {.dropWrites = true}},
                                           NotKeptCase{"Altered", {.alterWrites = true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VerifyApplyTest, AFailedReadBackLeavesTheUnreadPartsPending) {
    k.state->image.at(image::MacroSlot(0), 5) = 0x42;
    k.state->image.at(image::ColourTable(1), 9) = 0x77;
    SetFaults({.stallReads = true}); // writes go through; stream reads never answer
    const ApplyResult r = ApplyAndVerify(k.link, *k.state);
    EXPECT_EQ(r.status, ApplyStatus::kNotVerified);
    EXPECT_EQ(r.step, "reading back macro slot 0");
    EXPECT_FALSE(r.ok());
    const ChangeFlags pending = ComputeChangeFlags(k.state->image, k.state->imageSnapshot);
    EXPECT_TRUE(pending.slots[0]);
    EXPECT_TRUE(pending.tables[1]);
    EXPECT_FALSE(pending.lighting) << "the lighting was read back as sent";
    SetFaults({});
    k.keyboard.ClearViolations(); // the stalled read left input unread on purpose
}

// The read-back arrives damaged (a lighting mode no keyboard holds): it is not what the keyboard
// keeps, so none of it reaches the snapshot, and the parts stay pending for the next Save.
TEST_F(VerifyApplyTest, ADamagedReadBackNeverReachesTheSnapshot) {
    const DeviceImage before = k.state->imageSnapshot;
    k.state->image.at(image::kResponseTime) = 9;
    // Stage 1, SET_RESPONSE_TIME and stage 2 go out intact; every reply after them is damaged.
    SetFaults({.corruptReplies = true, .afterTransfers = 3});
    const ApplyResult r = ApplyAndVerify(k.link, *k.state);
    EXPECT_EQ(r.status, ApplyStatus::kNotVerified);
    EXPECT_EQ(r.step, "reading back lighting");
    EXPECT_NE(r.detail.find("out of range"), std::string::npos) << r.detail;
    EXPECT_TRUE(k.state->imageSnapshot.SameField(before, image::kLightingSettings));
    EXPECT_TRUE(FindBadFields(k.state->imageSnapshot).empty())
        << DescribeBadFields(FindBadFields(k.state->imageSnapshot));
    EXPECT_TRUE(ComputeChangeFlags(k.state->image, k.state->imageSnapshot).responseTime);

    SetFaults({});
    EXPECT_EQ(ApplyAndVerify(k.link, *k.state).status, ApplyStatus::kApplied);
    EXPECT_EQ(k.state->image, k.state->imageSnapshot);
}

// Every kind of part written at once: the read-backs come cheapest first (the protocol's pauses,
// then the reports exchanged), equal costs in the keyboard's own order; the failures are still
// named in the keyboard's order.
TEST_F(VerifyApplyTest, ReadsBackTheCheapestPartsFirst) {
    DeviceImage& image = k.state->image;
    Brightness() = 12;
    image.at(image::EffectColour(2), 1) ^= 0x40;
    image.at(image::kGameMode) ^= 1;
    image.at(image::kReportRate) = image.at(image::kReportRate) == 2 ? 1 : 2;
    image.at(image::kResponseTime) = image.at(image::kResponseTime) == 4 ? 5 : 4;
    image.at(image::kKeyRemapTable, 4 * 7 + 2) ^= 0x01;
    image.at(image::kWinLock) ^= 1;
    image.at(image::MacroSlot(5), 5) = 0x42;
    image.at(image::ColourTable(3), 9) = 0x77;
    image.at(image::ColourTable(0), 9) = 0x66;
    image.at(image::MacroSlot(1), 5) = 0x43;

    SetFaults({.dropWrites = true}); // so every part is named as not kept
    const ApplyResult r = ApplyAndVerify(k.link, *k.state);
    SetFaults({});
    EXPECT_EQ(r.status, ApplyStatus::kNotKept);
    EXPECT_EQ(r.detail, "lighting, effect colours, game mode, report rate, response time, remap "
                        "table, key bitmap, macro slot 1, macro slot 5, colour table 0, colour "
                        "table 3");

    // The read commands the conversation carried, in order, each run of one command once.
    std::vector<std::string> reads;
    for (const std::string& l : k.conversation.Lines()) {
        if (l.rfind("SET 00 ", 0) != 0)
            continue;
        const std::string command = l.substr(7, 2);
        if (std::stoul(command, nullptr, 16) >= 0x80 && (reads.empty() || reads.back() != command))
            reads.push_back(command);
    }
    const std::vector<std::string> expected{
        "8e",       // key bitmap: no pause, 3 reports
        "91",       // macro slots 1 and 5: no pause, 5 reports each
        "8d",       // remap table: no pause, 10 reports
        "89",       // game mode: 5 ms
        "88",       // lighting: 10 ms
        "94",       // effect colours: 7 x 2 ms
        "81", "84", // report rate, response time: 20 ms each
        "92",       // colour tables 0 and 3: 50 ms each
    };
    EXPECT_EQ(reads, expected);
}

} // namespace
} // namespace hx
