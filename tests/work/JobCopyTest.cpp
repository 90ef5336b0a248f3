/*
 * Tests JobCopy, which gives a background job its own copy of chosen parts of AppState and later
 * merges the job's result back into the live state. The constructor's first part set is what the
 * copy receives and the second is what MergeInto writes back. Each merge case edits the copy as
 * the job would, edits the live state as the window would, then merges. Units the window touched
 * keep the window's whole value, and the job's other units arrive as they are. MergeOutcome names
 * the units edited meanwhile and reports overlap when editVersion moved after the copy was taken.
 */
#include "work/JobCopy.h"
#include "config/StateMerge.h"
#include "support/FactoryState.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

using image::kLightingBrightness;
using image::kLightingMode;
using image::kLightingSettings;
using image::kLightingSpeed;

// Returns a writable reference into the lighting-settings block of the image, so a case can set
// one setting with a single assignment.
std::uint8_t& Lighting(AppState& s, std::size_t index) {
    return s.image.at(kLightingSettings, index);
}

// A job that began on `state`, and the edits it made on its copy (`job`) while the window made
// its own (`window`); the end merges them.
struct MergeCase {
    const char* name;
    // Runs on the job's copy first, then `window` runs on the live state, and `expect` checks the
    // live state once the merge is done.
    void (*job)(AppState&);
    void (*window)(AppState&);
    void (*expect)(const AppState&);
};

const MergeCase kCases[] = {
    {"each side's own setting stands", [](AppState& s) { Lighting(s, kLightingSpeed) = 3; },
     [](AppState& s) { Lighting(s, kLightingBrightness) = 9; },
     [](const AppState& s) {
         EXPECT_EQ(s.image.at(kLightingSettings, kLightingSpeed), 3);
         EXPECT_EQ(s.image.at(kLightingSettings, kLightingBrightness), 9);
     }},
    {"the window's edit of the same setting stays on top",
     [](AppState& s) { Lighting(s, kLightingMode) = 52; },
     [](AppState& s) { Lighting(s, kLightingMode) = 3; },
     [](const AppState& s) { EXPECT_EQ(s.image.at(kLightingSettings, kLightingMode), 3); }},
    {"an effect colour is one value: never half the job's, half the window's",
     [](AppState& s) { s.image.at(image::EffectColour(2), 0) = 0x11; },
     [](AppState& s) { s.image.at(image::EffectColour(2), 2) = 0x22; },
     [](const AppState& s) {
         // The window wrote byte 2 of colour 2, so the whole colour is the window's: the job's
         // byte 0 is dropped and the state's 0 remains.
         EXPECT_EQ(s.image.at(image::EffectColour(2), 0), 0) << "the window's colour is whole";
         EXPECT_EQ(s.image.at(image::EffectColour(2), 2), 0x22);
     }},
    {"a per-key colour painted meanwhile lands on the job's table",
     [](AppState& s) {
         for (std::size_t i = 0; i < image::kColourTableSize; ++i)
             s.image.at(image::ColourTable(1), i) = 0x40;
     },
     [](AppState& s) { s.image.at(image::ColourTable(1), 4 * 7 + 1) = 0xEE; },
     [](const AppState& s) {
         EXPECT_EQ(s.image.at(image::ColourTable(1), 4 * 7 + 1), 0xEE);
         // Entries here are four bytes apart. The window's byte in entry 7 makes that whole entry
         // the window's, so its other bytes keep 0 rather than the job's 0x40, while entry 8 keeps
         // the job's 0x40.
         EXPECT_EQ(s.image.at(image::ColourTable(1), 4 * 7 + 2), 0) << "the entry is the window's";
         EXPECT_EQ(s.image.at(image::ColourTable(1), 4 * 8 + 1), 0x40);
     }},
    {"enable bits are settings of their own", [](AppState& s) { s.image.SetEnableBit(3, false); },
     [](AppState& s) { s.image.SetEnableBit(5, false); },
     [](const AppState& s) {
         EXPECT_FALSE(s.image.EnableBit(3));
         EXPECT_FALSE(s.image.EnableBit(5));
         // Bit 4 lies between the two edited bits and keeps its value, showing that neither edit
         // spread to a neighbouring bit.
         EXPECT_TRUE(s.image.EnableBit(4));
     }},
    {"a key assigned meanwhile keeps its whole record; the job's other keys stand",
     [](AppState& s) {
         s.keys[10].at(keyrecord::kLaunchPath, 0) = 'a';
         s.keys[11].at(keyrecord::kLaunchPath, 0) = 'b';
     },
     [](AppState& s) { s.keys[10].at(keyrecord::kDefaultVk) = 0x41; },
     [](const AppState& s) {
         // The window touched record 10, so the job's launch path in it is lost, while record 11,
         // which the window left alone, keeps the job's 'b'.
         EXPECT_EQ(s.keys[10].at(keyrecord::kLaunchPath, 0), 0) << "record 10 is the window's";
         EXPECT_EQ(s.keys[10].at(keyrecord::kDefaultVk), 0x41);
         EXPECT_EQ(s.keys[11].at(keyrecord::kLaunchPath, 0), 'b');
     }},
    {"a macro recorded meanwhile stands beside the job's",
     [](AppState& s) { s.macroLibrary[1].bytes[0] = 7; },
     [](AppState& s) { s.macroLibrary[2].bytes[0] = 8; },
     [](const AppState& s) {
         EXPECT_EQ(s.macroLibrary[1].bytes[0], 7);
         EXPECT_EQ(s.macroLibrary[2].bytes[0], 8);
     }},
};

TEST(JobCopy, TheJobsOutcomeAndTheWindowsEditsMeetUnitByUnit) {
    for (const MergeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        auto state = test::FactoryState();
        // Every part is copied; only the edited parts and the keyboard side are written back.
        JobCopy copy(*state, {part::kAll, part::kEdited | part::kKeyboardSide});
        c.job(copy.work());
        c.window(*state);
        const MergeOutcome out = copy.MergeInto(*state);
        c.expect(*state);
        // Every case has the window edit something, so each outcome must name at least one unit
        // edited meanwhile.
        EXPECT_FALSE(out.editedMeanwhile.Empty());
    }
}

TEST(JobCopy, WithoutEditsMeanwhileTheJobsOutcomeIsTakenWhole) {
    auto state = test::FactoryState();
    // Brightness 40 is set before the copy is taken, so the copy starts at 40 and the job's 7 has
    // to replace it.
    Lighting(*state, kLightingBrightness) = 40;
    JobCopy copy(*state, {part::kAll, part::kAll});
    AppState& w = copy.work();
    Lighting(w, kLightingBrightness) = 7;
    // The snapshot is taken after brightness becomes 7, so the state's snapshot must come back
    // holding 7.
    w.TakeSnapshot();
    w.keys[3].at(keyrecord::kDefaultVk) = 0x33;
    // The job's error result must reach the state, which then tests false.
    w.keyboardRead = Error{"gone"};
    w.firmwareVersion.bytes = {1, 2, 0, 0};
    const MergeOutcome out = copy.MergeInto(*state);
    // The live state did not change after the copy, so no unit counts as edited meanwhile and
    // image, snapshot and keys are taken whole.
    EXPECT_TRUE(out.editedMeanwhile.Empty());
    EXPECT_FALSE(out.overlapped);
    EXPECT_EQ(state->image, w.image);
    EXPECT_EQ(state->imageSnapshot, w.imageSnapshot);
    EXPECT_EQ(state->keys, w.keys);
    EXPECT_FALSE(state->keyboardRead);
    EXPECT_EQ(state->firmwareVersion.bytes, w.firmwareVersion.bytes);
}

TEST(JobCopy, OnlyThePartsTheJobWritesReachTheState) {
    auto state = test::FactoryState();
    // The job is given the image and the snapshot but writes back only the snapshot.
    JobCopy copy(*state, {part::kImage | part::kImageSnapshot, part::kImageSnapshot});
    // The worker's copy holds nothing it was not given.
    state->keys[4].at(keyrecord::kDefaultVk) = 0x44;
    // Keys were not among the given parts, so the state's key edit after the copy is not seen in
    // the copy.
    EXPECT_NE(copy.work().keys, state->keys);
    Lighting(copy.work(), kLightingSpeed) = 1;
    copy.work().TakeSnapshot();
    copy.work().keys[5].at(keyrecord::kDefaultVk) = 0x55;
    // Kept so the image and the keys can be shown unchanged after the merge.
    const AppState before = *state;
    copy.MergeInto(*state);
    EXPECT_EQ(state->imageSnapshot, copy.work().image) << "the snapshot is written";
    EXPECT_EQ(state->image, before.image) << "the live image is not";
    EXPECT_EQ(state->keys, before.keys) << "nor the keys";
}

TEST(JobCopy, AnEditAdmittedWhileTheJobRanIsTold) {
    auto state = test::FactoryState();
    JobCopy copy(*state, {part::kAll, part::kAll});
    // editVersion did not move between the copy and the merge, so there is no overlap.
    EXPECT_FALSE(copy.MergeInto(*state).overlapped);
    JobCopy second(*state, {part::kAll, part::kAll});
    // Bumping editVersion after the second copy stands for an edit admitted while the job ran, and
    // the merge reports it as overlapped.
    ++state->editVersion;
    EXPECT_TRUE(second.MergeInto(*state).overlapped);
}

} // namespace
} // namespace hx
