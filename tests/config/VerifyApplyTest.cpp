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

} // namespace
} // namespace hx
