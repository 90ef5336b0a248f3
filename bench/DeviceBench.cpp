// The keyboard link against the virtual keyboard with the protocol's real pauses: a full read
// (time beyond its pauses, idle and with every processor busy, and the processor it costs), the
// listener's wake-ups while nothing happens, and how long stopping everything takes at quit.
#include "BenchFigures.h"
#include "device/DeviceConnection.h"
#include "device/DeviceLink.h"
#include "device/Listener.h"
#include "device/ReadAll.h"
#include "sim/VirtualKeyboard.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

namespace {

using Ms = std::chrono::duration<double, std::milli>;

// Goals: the processor one full read may cost, and how far beyond its pauses it may end.
constexpr double kReadCpuGoalMs = 15;
constexpr double kReadOverGoalIdlePct = 1;
constexpr double kReadOverGoalBusyPct = 5;
constexpr double kQuitGoalMs = 30;

class NoEvents final : public hx::ConnectionEvents {
public:
    void PostDeviceKey(std::uint8_t) override {}
    void PostStartupRead(hx::StartupRead) override {
        {
            std::lock_guard lock(mutex_);
            read_ = true;
        }
        readDone_.notify_all();
    }
    void WaitForStartupRead() {
        std::unique_lock lock(mutex_);
        readDone_.wait(lock, [this] { return read_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable readDone_;
    bool read_ = false;
};

// The real pacer, adding up the pauses asked and how late they end: the part of a read's lateness
// that is the scheduler waking the thread late rather than the link's own work.
class OvershootPacer final : public hx::Pacer {
public:
    void Pause(std::chrono::milliseconds d) override {
        const auto start = std::chrono::steady_clock::now();
        real_.Pause(d);
        overshootMs += Ms(std::chrono::steady_clock::now() - start - d).count();
        pausedMs += static_cast<double>(d.count());
    }
    double overshootMs = 0;
    double pausedMs = 0;

private:
    hx::SleepingPacer real_;
};

void BM_FullReadWithRealPauses(benchmark::State& state, bool busy) {
    hx::sim::VirtualKeyboard keyboard;
    auto backend = keyboard.MakeBackend();
    OvershootPacer pacer;
    hx::DeviceLink link(*backend, pacer);
    if (!link.OpenDeviceHandle()) {
        state.SkipWithError("no virtual keyboard");
        return;
    }
    std::unique_ptr<bench::BusyCores> load;
    if (busy)
        load = std::make_unique<bench::BusyCores>();
    double total = 0;
    double cpu = 0;
    for (auto _ : state) {
        hx::DeviceImage image;
        hx::FirmwareVersion firmware;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = bench::ThreadCpuMs();
        auto session = link.Begin();
        if (!hx::ReadEverything(session, image, firmware))
            state.SkipWithError("read failed");
        cpu += bench::ThreadCpuMs() - cpuStart;
        total += Ms(std::chrono::steady_clock::now() - start).count();
    }
    const double n = static_cast<double>(state.iterations());
    // The read's own pauses: the protocol's, and setting the game mode back as it was found when
    // the keyboard had it off (the virtual keyboard starts with it off). Anything else asked
    // would be a pause the protocol does not mandate.
    const double pauses = pacer.pausedMs / n;
    const double mandated = static_cast<double>(hx::kFullReadPauses.count());
    const double restore = static_cast<double>(hx::kGameModeRestorePause.count());
    if (pauses != mandated && pauses != mandated + restore)
        state.SkipWithError("the read asked for pauses the protocol does not mandate");
    const double overPct = 100.0 * (total / n - pauses) / pauses;
    state.counters["mean_ms"] = total / n;
    state.counters["pauses_ms"] = pauses;
    state.counters["over_pauses_pct"] = overPct;
    state.counters["over_ratio_to_goal"] =
        overPct / (busy ? kReadOverGoalBusyPct : kReadOverGoalIdlePct);
    state.counters["late_pauses_ms"] = pacer.overshootMs / n;
    state.counters["cpu_ms"] = cpu / n;
    state.counters["cpu_ratio_to_goal"] = cpu / n / kReadCpuGoalMs;
}
BENCHMARK_CAPTURE(BM_FullReadWithRealPauses, idle, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_FullReadWithRealPauses, both_cores_busy, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The listener on an idle keyboard: every wake-up of its thread in ten seconds (goal: none).
void BM_ListenerIdleWakeups(benchmark::State& state) {
    hx::sim::VirtualKeyboard keyboard;
    auto backend = keyboard.MakeBackend();
    hx::SleepingPacer pacer;
    hx::DeviceLink link(*backend, pacer);
    NoEvents events;
    hx::Listener listener(link, events);
    if (!link.OpenNotifyHandle()) {
        state.SkipWithError("no virtual keyboard");
        return;
    }
    double wakeups = 0;
    for (auto _ : state) {
        listener.Start();
        std::this_thread::sleep_for(std::chrono::milliseconds(100)); // started and waiting
        const std::uint64_t before = bench::OtherThreadsSwitches();
        std::this_thread::sleep_for(std::chrono::seconds(10));
        wakeups += static_cast<double>(bench::OtherThreadsSwitches() - before);
        listener.Stop();
    }
    state.counters["wakeups_per_10s"] = wakeups / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ListenerIdleWakeups)->Unit(benchmark::kSecond)->Iterations(1);

// What quitting waits for: the listener and the start-up read stopped, the handles closed, the
// virtual keyboard's state saved. Goal 30 ms.
void BM_QuitAfterStartup(benchmark::State& state) {
    const auto file = std::filesystem::temp_directory_path() / "hx-bench-quit-keyboard.bin";
    double total = 0;
    for (auto _ : state) {
        auto keyboard = std::make_unique<hx::sim::VirtualKeyboard>();
        keyboard->PersistTo(file);
        auto backend = keyboard->MakeBackend();
        hx::SleepingPacer pacer;
        hx::DeviceLink link(*backend, pacer);
        NoEvents events;
        auto app = std::make_unique<hx::AppState>();
        hx::DeviceConnection connection(link, *app, events);
        if (!connection.Connect()) {
            state.SkipWithError("no virtual keyboard");
            return;
        }
        events.WaitForStartupRead();
        const auto start = std::chrono::steady_clock::now();
        connection.Shutdown();
        if (!keyboard->SaveState(file))
            state.SkipWithError("state not saved");
        keyboard.reset();
        total += Ms(std::chrono::steady_clock::now() - start).count();
    }
    std::filesystem::remove(file);
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["quit_ms"] = mean;
    state.counters["quit_ratio_to_goal"] = mean / kQuitGoalMs;
}
BENCHMARK(BM_QuitAfterStartup)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
