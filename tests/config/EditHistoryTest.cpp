/*
 * Tests EditHistory, the undo and redo record of an AppState's image, key records, macro library
 * and keyCustomised flags. Reset makes the current state the base step. Record adds a step only
 * when something changed since the last step, and returns whether it did. Undo and Redo move
 * between steps and return a Restored value naming the blocks that moved. MixedEdits supplies
 * edits to each block, Synchronised gives a state whose snapshots match it, and Same compares the
 * four blocks without the snapshots.
 */
#include "config/EditHistory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace hx {
namespace {

using Edit = std::function<void(AppState&)>;

// Edits of every block the history covers, as the windows make them.
const std::vector<Edit>& MixedEdits() {
    // Static, so it is built once and shared. Each edit is applied in list order and recorded as
    // one step.
    static const std::vector<Edit> edits{
        [](AppState& s) { s.image.at(image::kLightingSettings, image::kLightingBrightness) = 12; },
        [](AppState& s) {
            // Key record, remap entry and customised flag change together, so undo has to restore
            // all three as one step.
            s.keys[4].at(keyrecord::kAssignType) = 2;
            s.image.at(image::kKeyRemapTable, 16) = 0x04;
            s.keyCustomised[4] = 1;
        },
        [](AppState& s) {
            s.macroLibrary[0].SetName(u"Macro_001");
            s.image.at(image::MacroSlot(0), 2) = 0x1E;
        },
        [](AppState& s) { s.image.at(image::kLightingSettings, image::kLightingBrightness) = 30; },
        [](AppState& s) { s.image.at(image::ColourTable(2), 9) = 0xFF; },
    };
    return edits;
}

std::unique_ptr<AppState> Synchronised() {
    auto s = std::make_unique<AppState>();
    // The values are set before the snapshots are taken, so undoing everything must land exactly
    // on the snapshot bytes.
    s->image.at(image::kLightingSettings, image::kLightingBrightness) = 40;
    s->keys[4].at(keyrecord::kDefaultVk) = 0x74;
    s->TakeSnapshot();
    s->TakeKeySnapshot();
    return s;
}

bool Same(const AppState& a, const AppState& b) {
    return a.image == b.image && a.keys == b.keys && a.macroLibrary == b.macroLibrary &&
           a.keyCustomised == b.keyCustomised;
}

TEST(EditHistory, UndoAllThenRedoAllWalksTheSameStates) {
    auto state = Synchronised();
    EditHistory history;
    history.Reset(*state);
    std::vector<std::unique_ptr<AppState>> seen;
    // seen[i] holds the state after i edits, and seen[0] is the base passed to Reset.
    seen.push_back(std::make_unique<AppState>(*state));
    for (const Edit& edit : MixedEdits()) {
        edit(*state);
        EXPECT_TRUE(history.Record(*state));
        seen.push_back(std::make_unique<AppState>(*state));
    }
    EXPECT_FALSE(history.Record(*state)) << "nothing changed since the last step";
    EXPECT_FALSE(history.CanRedo());

    // The `i-- > 0` form starts at seen.size() - 2. With six saved states, i runs 4, 3, 2, 1, 0.
    for (std::size_t i = seen.size() - 1; i-- > 0;) {
        ASSERT_TRUE(history.CanUndo());
        EXPECT_TRUE(history.Undo(*state).Any());
        EXPECT_TRUE(Same(*state, *seen[i])) << "after undo to step " << i;
    }
    EXPECT_FALSE(history.CanUndo());
    // Undo at the base step restores nothing, so Any() is false.
    EXPECT_FALSE(history.Undo(*state).Any());
    EXPECT_EQ(state->image, state->imageSnapshot) << "back to the synchronised bytes";
    EXPECT_EQ(state->keys, state->keysSnapshot);

    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_TRUE(history.Redo(*state).Any());
        EXPECT_TRUE(Same(*state, *seen[i])) << "after redo to step " << i;
    }
    EXPECT_FALSE(history.CanRedo());
}

TEST(EditHistory, RestoredNamesOnlyTheBlocksThatMoved) {
    auto state = Synchronised();
    EditHistory history;
    history.Reset(*state);
    // The macro edit changes the library and a slot in the image, but no key record.
    MixedEdits()[2](*state); // a macro commit: library and image
    history.Record(*state);
    const Restored r = history.Undo(*state);
    EXPECT_TRUE(r.image);
    EXPECT_TRUE(r.macros);
    EXPECT_FALSE(r.keys);
}

TEST(EditHistory, AnEditAfterUndoDropsTheRedoSteps) {
    auto state = Synchronised();
    EditHistory history;
    history.Reset(*state);
    MixedEdits()[0](*state);
    history.Record(*state);
    history.Undo(*state);
    ASSERT_TRUE(history.CanRedo());
    MixedEdits()[4](*state);
    history.Record(*state);
    EXPECT_FALSE(history.CanRedo());
    history.Undo(*state);
    // Edit 0 was undone before edit 4, so undoing edit 4 reaches the base, which equals the
    // snapshot.
    EXPECT_EQ(state->image, state->imageSnapshot);
}

TEST(EditHistory, UnrecordedEditsAreKeptForRedo) {
    auto state = Synchronised();
    EditHistory history;
    history.Reset(*state);
    // The edit is not recorded, so Undo must save it as a step first, or Redo could not bring it
    // back.
    MixedEdits()[0](*state); // the host did not record it before the undo
    const AppState edited = *state;
    history.Undo(*state);
    EXPECT_EQ(state->image, state->imageSnapshot);
    history.Redo(*state);
    EXPECT_TRUE(Same(*state, edited));
}

TEST(EditHistory, ResetForgetsEverythingAndTheLimitDropsTheOldest) {
    auto state = Synchronised();
    // A limit of 2 keeps only the two newest steps. Brightness values 1, 2 and 3 are recorded over
    // the base of 40, so two undos stop at 1 and 40 is dropped.
    EditHistory history(2);
    history.Reset(*state);
    for (int b = 1; b <= 3; ++b) {
        state->image.at(image::kLightingSettings, image::kLightingBrightness) =
            static_cast<std::uint8_t>(b);
        history.Record(*state);
    }
    history.Undo(*state);
    history.Undo(*state);
    EXPECT_FALSE(history.CanUndo()) << "only two steps are kept";
    EXPECT_EQ(state->image.at(image::kLightingSettings, image::kLightingBrightness), 1);

    history.Reset(*state);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
}

TEST(EditHistory, AStepHoldsWhatChangedNotTheBlocksItTouched) {
    auto state = Synchronised();
    EditHistory history;
    history.Reset(*state);
    const std::size_t empty = history.HeldBytes();
    // A key assigned to launch a program: its type, a 60-character path and its remap entry.
    state->keys[7].at(keyrecord::kAssignType) = keyrecord::kFirstLaunchType;
    // Writing 'a' to every other byte of the path fills 60 characters, which is 120 bytes.
    for (std::size_t i = 0; i < 120; i += 2)
        state->keys[7].at(keyrecord::kLaunchPath, i) = 'a';
    state->image.at(image::kKeyRemapTable, 28) = 0x0A;
    state->keyCustomised[7] = 1;
    ASSERT_TRUE(history.Record(*state));
    const std::size_t step = history.HeldBytes() - empty;
    // Old and new path bytes are both kept, so a step holds more than 240 bytes. A whole copy of
    // the record would be kSize or more.
    EXPECT_GT(step, 2 * 120u) << "both sides of the path are kept";
    EXPECT_LT(step, keyrecord::kSize) << "less than the one key record it touched";

    history.Undo(*state);
    EXPECT_EQ(state->keys, state->keysSnapshot);
    EXPECT_EQ(state->keyCustomised[7], 0);
}

} // namespace
} // namespace hx
