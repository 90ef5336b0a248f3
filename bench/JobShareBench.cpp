// The window thread's share of a keyboard job: its begin (taking the copy the worker talks on)
// and its end (merging what the job produced into the state, the window's edits made meanwhile
// kept on top), for each kind of job the program runs. Goal: at most 1 ms together.
#include "work/JobParts.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr double kGoalSeconds = 0.001;

// A state someone uses: keys assigned, macros recorded, a colour table painted.
std::unique_ptr<hx::AppState> UsedState() {
    auto s = std::make_unique<hx::AppState>();
    for (std::size_t k = 0; k < 100; ++k)
        for (std::size_t i = 0; i < 100; ++i)
            s->keys[k].at(hx::keyrecord::kLaunchPath, i) = static_cast<std::uint8_t>(k + i);
    for (std::size_t m = 0; m < 32; ++m)
        s->macroLibrary[m].bytes[m] = static_cast<std::uint8_t>(m + 1);
    for (std::size_t i = 0; i < hx::image::kPerKeyColourTables.size; ++i)
        s->image.at(hx::image::kPerKeyColourTables, i) = static_cast<std::uint8_t>(i);
    s->TakeSnapshot();
    s->TakeKeySnapshot();
    return s;
}

// Begin, the job's own change on its copy, an edit of the window meanwhile, end; only begin and
// end are timed.
void BM_JobShare(benchmark::State& state, const hx::JobParts& parts) {
    auto app = UsedState();
    double worst = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        hx::JobCopy copy(*app, parts);
        const auto t1 = std::chrono::steady_clock::now();
        copy.work().image.at(hx::image::kLightingSettings, hx::image::kLightingSpeed) ^= 1;
        copy.work().TakeSnapshot();
        copy.work().keys[200].at(hx::keyrecord::kDefaultVk) ^= 1;
        app->image.at(hx::image::kLightingSettings, hx::image::kLightingBrightness) ^= 1;
        app->keys[3].at(hx::keyrecord::kDefaultVk) ^= 1;
        const auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(copy.MergeInto(*app));
        const auto t3 = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>((t1 - t0) + (t3 - t2)).count();
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_ms"] = worst * 1e3;
    state.counters["ratio_to_goal_worst"] = worst / kGoalSeconds;
}

BENCHMARK_CAPTURE(BM_JobShare, arrival_reread, hx::job::kArrivalRead)->UseManualTime();
BENCHMARK_CAPTURE(BM_JobShare, save, hx::job::kSave)->UseManualTime();
BENCHMARK_CAPTURE(BM_JobShare, set_command, hx::job::kSetCommand)->UseManualTime();
BENCHMARK_CAPTURE(BM_JobShare, load_profile_command, hx::job::kLoadProfileCommand)->UseManualTime();
BENCHMARK_CAPTURE(BM_JobShare, factory_reset, hx::job::kFactoryReset)->UseManualTime();

// What every job cost before: the whole state copied at begin and copied back at end.
void BM_WholeStateTwice(benchmark::State& state) {
    auto app = UsedState();
    for (auto _ : state) {
        auto copy = std::make_unique<hx::AppState>(*app);
        benchmark::DoNotOptimize(copy.get());
        *app = std::move(*copy);
    }
}
BENCHMARK(BM_WholeStateTwice);

} // namespace

BENCHMARK_MAIN();
