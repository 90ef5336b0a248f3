// The real main window over the virtual keyboard: one full paint into the back buffer, the paint
// the shown window makes when the pointer moves from key to key (p50 and p90), and start-up to
// the first paint (read of the whole keyboard with its real pauses included).
#include "BenchFigures.h"
#include "config/LocalFiles.h"
#include "device/DeviceConnection.h"
#include "device/DeviceLink.h"
#include "device/Pacer.h"
#include "device/ReadAll.h"
#include "platform/QtShell.h"
#include "platform/QtUiServices.h"
#include "sim/VirtualKeyboard.h"
#include "ui/frame/KeyRects.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

// The build's skin lies in <build>/png/english; the resource folder is <build>.
const std::filesystem::path kResources =
    std::filesystem::path(HX_SKIN_DIR).parent_path().parent_path();

struct Rig {
    Rig() : backend(keyboard.MakeBackend()), link(*backend, pacer) {
        state->folders = {kResources, std::filesystem::temp_directory_path()};
    }
    hx::sim::VirtualKeyboard keyboard;
    std::unique_ptr<hx::HidBackend> backend;
    hx::SleepingPacer pacer;
    hx::DeviceLink link;
    std::unique_ptr<hx::AppState> state = std::make_unique<hx::AppState>();
    hx::QtUiServices ui;
    hx::QtShell shell;
};

void BM_PaintMainWindow(benchmark::State& state) {
    Rig p;
    hx::MainWindow window(*p.state, p.link, p.ui, p.shell);
    if (window.Compose().isNull()) {
        state.SkipWithError("no skin: build the skin first");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(window.Compose().constBits());
}
BENCHMARK(BM_PaintMainWindow)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Goal for one paint of the shown window.
constexpr double kPaintGoalMs = 0.5;

// Counts the paints a widget gets and the pixels they cover.
class PaintCounter final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                pixels += static_cast<double>(r.width()) * r.height();
        }
        return false;
    }
    int paints = 0;
    double pixels = 0;
};

// The window shown; the pointer moves over the keys one after another, each move handled and
// painted as the event loop does it. Each sample is one move: event, repaint, flush.
void BM_HoverPaintInShownWindow(benchmark::State& state) {
    Rig p;
    hx::MainWindow window(*p.state, p.link, p.ui, p.shell);
    window.show();
    QApplication::processEvents();
    PaintCounter counter;
    window.installEventFilter(&counter);
    std::vector<QPoint> keys;
    for (const hx::KeyRect& k : hx::kKeyRects)
        if (k.onPicture())
            keys.emplace_back(hx::kKeyPictureX + (k.left + k.right) / 2,
                              hx::kKeyPictureY + (k.top + k.bottom) / 2);
    std::vector<double> samples;
    std::size_t next = 0;
    for (auto _ : state) {
        const QPoint at = keys[next++ % keys.size()];
        QMouseEvent move(QEvent::MouseMove, at, window.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        const auto start = std::chrono::steady_clock::now();
        QApplication::sendEvent(&window, &move);
        QApplication::processEvents();
        samples.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    const double p50 = bench::Percentile(samples, 0.5);
    const double p90 = bench::Percentile(samples, 0.9);
    state.counters["p50_ms"] = p50;
    state.counters["p90_ms"] = p90;
    state.counters["p50_ratio_to_goal"] = p50 / kPaintGoalMs;
    state.counters["p90_ratio_to_goal"] = p90 / kPaintGoalMs;
    // How much was painted: what a repaint of only what changed saves.
    state.counters["paints"] = counter.paints;
    state.counters["pixels_per_paint"] = counter.paints > 0 ? counter.pixels / counter.paints : 0;
    state.counters["window_pixels"] = static_cast<double>(window.width()) * window.height();
}
BENCHMARK(BM_HoverPaintInShownWindow)->Unit(benchmark::kMillisecond)->Iterations(300);

// The whole shown window painted again (an expose): the worst case of one paint.
void BM_FullRepaintOfShownWindow(benchmark::State& state) {
    Rig p;
    hx::MainWindow window(*p.state, p.link, p.ui, p.shell);
    window.show();
    QApplication::processEvents();
    std::vector<double> samples;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window.repaint();
        samples.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    state.counters["p50_ms"] = bench::Percentile(samples, 0.5);
    state.counters["p90_ms"] = bench::Percentile(samples, 0.9);
}
BENCHMARK(BM_FullRepaintOfShownWindow)->Unit(benchmark::kMillisecond)->Iterations(100);

// Open, read everything the keyboard holds, build the window and compose its first picture.
void BM_StartupToFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        Rig p;
        const auto start = std::chrono::steady_clock::now();
        hx::MainWindow window(*p.state, p.link, p.ui, p.shell);
        if (!p.link.OpenDeviceHandle()) {
            state.SkipWithError("no virtual keyboard");
            return;
        }
        hx::StartupRead read;
        {
            auto session = p.link.Begin();
            read.status = hx::ReadEverything(session, read.image, read.firmware);
        }
        if (!hx::MergeStartupRead(read, *p.state)) {
            state.SkipWithError("the virtual keyboard could not be read");
            return;
        }
        benchmark::DoNotOptimize(window.Compose().constBits());
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_StartupToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
