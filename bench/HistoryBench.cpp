// What the undo history holds after 200 steps of each kind of edit the windows make. Goal: at
// most 2 MB for 200 steps of any kind.
#include "config/EditHistory.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

constexpr double kGoalBytes = 2.0 * 1024 * 1024;
constexpr int kSteps = 200;

using Edit = std::function<void(hx::AppState&, int)>;

// A key assigned to launch a program: type, a 100-character path, remap entry, customised mark.
void AssignKey(hx::AppState& s, int step) {
    const std::size_t key = static_cast<std::size_t>(step % 100);
    s.keys[key].at(hx::keyrecord::kAssignType) = hx::keyrecord::kFirstLaunchType;
    for (std::size_t i = 0; i < 200; i += 2)
        s.keys[key].at(hx::keyrecord::kLaunchPath, i) = static_cast<std::uint8_t>('a' + step % 26);
    s.image.at(hx::image::RemapEntry(key), 1) = static_cast<std::uint8_t>(step);
    s.keyCustomised[key] = 1;
}

// A macro recorded anew: its name, 60 events in both lists and its slot on the keyboard.
void RecordMacro(hx::AppState& s, int step) {
    const std::size_t slot = static_cast<std::size_t>(step % 32);
    s.macroLibrary[slot].SetName(u"Macro " +
                                 std::u16string(1, static_cast<char16_t>(u'A' + step % 26)));
    for (std::size_t i = 0; i < 180; ++i) {
        s.macroLibrary[slot].DeviceEvents()[i] = static_cast<std::uint8_t>(step + i);
        s.macroLibrary[slot].KeyEvents()[i] = static_cast<std::uint8_t>(step * 3 + i);
        s.image.at(hx::image::MacroSlot(slot), 2 + i) = static_cast<std::uint8_t>(step + i);
    }
}

// A whole DIY colour table painted.
void PaintColours(hx::AppState& s, int step) {
    const hx::ByteField table = hx::image::ColourTable(static_cast<std::size_t>(step % 5));
    for (std::size_t i = 0; i < table.size; ++i)
        s.image.at(table, i) = static_cast<std::uint8_t>(step + i);
}

void BM_HistoryOf200Steps(benchmark::State& state, Edit edit) {
    double held = 0;
    for (auto _ : state) {
        auto app = std::make_unique<hx::AppState>();
        hx::EditHistory history;
        history.Reset(*app);
        for (int step = 1; step <= kSteps; ++step) {
            edit(*app, step);
            history.Record(*app);
        }
        held = static_cast<double>(history.HeldBytes());
    }
    state.counters["bytes"] = held;
    state.counters["ratio_to_goal"] = held / kGoalBytes;
}
BENCHMARK_CAPTURE(BM_HistoryOf200Steps, key_assignments, Edit(AssignKey))->Iterations(3);
BENCHMARK_CAPTURE(BM_HistoryOf200Steps, macro_recordings, Edit(RecordMacro))->Iterations(3);
BENCHMARK_CAPTURE(BM_HistoryOf200Steps, colour_tables, Edit(PaintColours))->Iterations(3);

} // namespace

BENCHMARK_MAIN();
