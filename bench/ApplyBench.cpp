// Save against the virtual keyboard with the protocol's real pauses: the apply alone, and the
// apply with the read-back that verifies it. The difference is what verification adds. The
// virtual keyboard keeps its state file as the program's does.
#include "config/ApplyChanges.h"
#include "config/VerifyApply.h"
#include "device/Listener.h"
#include "device/ReadAll.h"
#include "sim/VirtualKeyboard.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

// Sleeps as the real pacer does and adds up what it was asked for.
class SummingPacer final : public hx::Pacer {
public:
    void Pause(std::chrono::milliseconds d) override {
        total += d;
        real_.Pause(d);
    }
    std::chrono::milliseconds total{0};

private:
    hx::SleepingPacer real_;
};

class NoEvents final : public hx::ConnectionEvents {
public:
    void PostDeviceKey(std::uint8_t) override {}
    void PostStartupRead(hx::StartupRead) override {}
};

// A typical Save: the brightness, one key, one macro slot and one DIY table.
void Edit(hx::AppState& s, std::uint8_t round) {
    s.image.at(hx::image::kLightingSettings, hx::image::kLightingBrightness) = round % 50;
    s.image.at(hx::image::kKeyRemapTable, 6) = round;
    s.image.at(hx::image::MacroSlot(2), 4) = round;
    s.image.at(hx::image::ColourTable(1), 9) = round;
}

// Goal: a Save ends at most this much past its pauses.
constexpr double kSaveOverGoalPct = 2;

void BM_Save(benchmark::State& state, bool verify) {
    hx::sim::VirtualKeyboard keyboard;
    const auto stateFile = std::filesystem::temp_directory_path() / "hx-bench-save-keyboard.bin";
    keyboard.PersistTo(stateFile);
    auto backend = keyboard.MakeBackend();
    SummingPacer pacer;
    hx::DeviceLink link(*backend, pacer);
    NoEvents events;
    hx::Listener listener(link, events);
    auto app = std::make_unique<hx::AppState>();
    if (!link.OpenDeviceHandle() || !link.OpenNotifyHandle()) {
        state.SkipWithError("no virtual keyboard");
        return;
    }
    {
        auto session = link.Begin();
        if (!hx::ReadEverything(session, app->image, app->firmwareVersion))
            state.SkipWithError("read failed");
    }
    app->TakeSnapshot();
    app->keyboardRead = hx::Status::Ok(); // read whole, so Save may send
    listener.Start();
    double total = 0;
    std::uint8_t round = 1;
    pacer.total = std::chrono::milliseconds{0};
    for (auto _ : state) {
        Edit(*app, round++);
        const auto start = std::chrono::steady_clock::now();
        const hx::ApplyResult r =
            verify ? hx::ApplyAndVerify(link, *app) : hx::ApplyChanges(link, *app);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
        if (r.status != hx::ApplyStatus::kApplied)
            state.SkipWithError("the apply failed");
    }
    listener.Stop();
    const double n = static_cast<double>(state.iterations());
    const double pauses = static_cast<double>(pacer.total.count()) / n;
    const double overPct = 100.0 * (total / n - pauses) / pauses;
    state.counters["mean_ms"] = total / n;
    state.counters["pauses_ms"] = pauses;
    state.counters["over_pauses_pct"] = overPct;
    state.counters["over_ratio_to_goal"] = overPct / kSaveOverGoalPct;
    keyboard.FlushPersisted();
    std::filesystem::remove(stateFile);
}
BENCHMARK_CAPTURE(BM_Save, apply_only, false)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_Save, apply_and_verify, true)->Unit(benchmark::kMillisecond)->Iterations(10);

void EditLighting(hx::AppState& s, std::uint8_t round) {
    s.image.at(hx::image::kLightingSettings, hx::image::kLightingBrightness) = round % 50;
}

// A Save alone and the same Save with its read-back, in turn: the Save's time beyond its pauses,
// and the verify's share of the Save with its read-back, in time and in the protocol's pauses
// (the read-back's own pauses set the floor of its share). One lighting change is the commonest
// Save (10 ms of pauses); the typical one above writes four parts.
void BM_SaveAndVerify(benchmark::State& state, void (*edit)(hx::AppState&, std::uint8_t)) {
    hx::sim::VirtualKeyboard keyboard;
    const auto stateFile = std::filesystem::temp_directory_path() / "hx-bench-verify-keyboard.bin";
    keyboard.PersistTo(stateFile);
    auto backend = keyboard.MakeBackend();
    SummingPacer pacer;
    hx::DeviceLink link(*backend, pacer);
    NoEvents events;
    hx::Listener listener(link, events);
    auto app = std::make_unique<hx::AppState>();
    if (!link.OpenDeviceHandle() || !link.OpenNotifyHandle()) {
        state.SkipWithError("no virtual keyboard");
        return;
    }
    {
        auto session = link.Begin();
        if (!hx::ReadEverything(session, app->image, app->firmwareVersion))
            state.SkipWithError("read failed");
    }
    app->TakeSnapshot();
    app->keyboardRead = hx::Status::Ok();
    listener.Start();
    double applyMs = 0, verifyMs = 0, applyPauses = 0, verifyPauses = 0;
    std::uint8_t round = 1;
    for (auto _ : state) {
        for (bool verify : {false, true}) {
            edit(*app, round++);
            pacer.total = std::chrono::milliseconds{0};
            const auto start = std::chrono::steady_clock::now();
            const hx::ApplyResult r =
                verify ? hx::ApplyAndVerify(link, *app) : hx::ApplyChanges(link, *app);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            if (r.status != hx::ApplyStatus::kApplied)
                state.SkipWithError("the apply failed");
            (verify ? verifyMs : applyMs) += ms;
            (verify ? verifyPauses : applyPauses) += static_cast<double>(pacer.total.count());
        }
    }
    listener.Stop();
    const double n = static_cast<double>(state.iterations());
    const double overPct = 100.0 * (applyMs - applyPauses) / applyPauses;
    state.counters["save_ms"] = applyMs / n;
    state.counters["pauses_ms"] = applyPauses / n;
    state.counters["over_pauses_pct"] = overPct;
    state.counters["over_ratio_to_goal"] = overPct / kSaveOverGoalPct;
    state.counters["verify_ms"] = (verifyMs - applyMs) / n;
    state.counters["verify_share_pct"] = 100.0 * (verifyMs - applyMs) / verifyMs;
    state.counters["verify_pauses_share_pct"] = 100.0 * (verifyPauses - applyPauses) / verifyPauses;
    keyboard.FlushPersisted();
    std::filesystem::remove(stateFile);
}
BENCHMARK_CAPTURE(BM_SaveAndVerify, lighting, EditLighting)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_SaveAndVerify, typical, Edit)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
