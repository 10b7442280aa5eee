// The circuit diagram of generated series-parallel circuits of 50 to 2,000
// parts (a few of them hanging by one end):
//  - DiagramBench: the whole driver, reduction and renderer, drawing on a
//    canvas that only counts the calls;
//  - ReductionBench: the reduction alone, up to 8,000 parts, for how its
//    time grows with the circuit;
//  - DiagramWindowOpenBench, DiagramWindowRefreshBench and
//    DiagramWindowSnapshotBench: the real diagram window (offscreen) opened
//    by the toolbar button, drawn again by the refresh button (canvas
//    cleared, drawn, snapshot stored, window painted), and the snapshot
//    stored alone; each reports the canvas's and the snapshot's size and the
//    process's peak resident size so far (run one size alone, with
//    --benchmark_filter, for the peak of that size).
//
//   ./zk.sh bench      (or build-bench/bench/diagram_bench)
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "bench/offscreen_application.h"
#include "bench/series_parallel_circuit.h"
#include "diagram/reduce/driver.h"
#include "diagram/render/diagram_window.h"
#include "diagram/render/renderer.h"
#include "platform/canvas.h"
#include "platform/window.h"

namespace {

class CountingCanvas : public DiagramCanvas {
public:
    long calls = 0;
    void setPenWidth(int) override { ++calls; }
    void setPenColor(Color) override { ++calls; }
    void setTextColor(Color) override { ++calls; }
    void setFontName(std::string_view) override { ++calls; }
    void setFontSize(int) override { ++calls; }
    void line(int, int, int, int) override { ++calls; }
    void ellipse(int, int, int, int) override { ++calls; }
    void picture(int, int, int, int, int, Color) override { ++calls; }
    void text(int, int, std::string_view) override { ++calls; }
};

DiagramSurface countingSurface(CountingCanvas& canvas)
{
    DiagramSurface s;
    s.cellWidth = [] { return 96; };
    s.cellHeight = [] { return 56; };
    s.setPenWidth = [&canvas](int width) { canvas.setPenWidth(width); };
    s.setTextColor = [&canvas](int color) { canvas.setTextColor(color); };
    s.drawLine = [&canvas](int x1, int y1, int x2, int y2) { canvas.line(x1, y1, x2, y2); };
    s.drawEllipse = [&canvas](int x1, int y1, int x2, int y2) { canvas.ellipse(x1, y1, x2, y2); };
    s.drawText = [&canvas](int x, int y, const std::string& text) { canvas.text(x, y, text); };
    s.drawComponent = [&canvas](const std::string& element, TextList& attachNodeTexts, int,
                                const VirtualComponentTable& table, int left, int top, double width,
                                double height, int markerStyle) {
        DiagramContext context = makeDiagramContext(canvas, table, attachNodeTexts);
        drawDiagramComponent(context, element, left, top, width, height, markerStyle, 0, "");
    };
    return s;
}

void buildCircuit(int parts)
{
    bench_circuits::SeriesParallelBuilder(static_cast<std::uint32_t>(parts)).build(parts, parts / 50);
}

void DiagramBench(benchmark::State& state)
{
    const int parts = static_cast<int>(state.range(0));
    buildCircuit(parts);
    CountingCanvas canvas;
    DiagramCollaborators collaborators{defaultDiagramPasses(), countingSurface(canvas)};
    for (auto _ : state) {
        if (drawCircuitDiagramWith(collaborators) != 0)
            state.SkipWithError("the diagram was refused");
    }
    benchmark::DoNotOptimize(canvas.calls);
    state.SetComplexityN(parts);
    resetProgramTables();
}
BENCHMARK(DiagramBench)->Arg(50)->Arg(200)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

void ReductionBench(benchmark::State& state)
{
    const int parts = static_cast<int>(state.range(0));
    buildCircuit(parts);
    const DiagramPasses passes = defaultDiagramPasses();
    for (auto _ : state) {
        ThreeTerminalCaseTable cases;
        const DiagramReduction r = reduceForDiagram(wireTable, componentTable, cases, passes);
        if (r.nodes.size() > 2)
            state.SkipWithError("the circuit did not reduce");
    }
    state.SetComplexityN(parts);
    resetProgramTables();
}
BENCHMARK(ReductionBench)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The real diagram window (offscreen) on a circuit of `parts` parts: opened
// once, as the toolbar button opens it; `finish` closes it again.
class OpenDiagramWindow {
public:
    explicit OpenDiagramWindow(benchmark::State& state) : state_(state)
    {
        bench_support::startOffscreenApplication();
        buildCircuit(static_cast<int>(state.range(0)));
        installDiagramDriver();
    }
    ~OpenDiagramWindow()
    {
        close();
        upcalls().drawCircuitDiagram = nullptr;
        resetProgramTables();
    }
    OpenDiagramWindow(const OpenDiagramWindow&) = delete;
    OpenDiagramWindow& operator=(const OpenDiagramWindow&) = delete;

    // Opens the window, which draws once; the window then paints what the
    // screen shows, as it would once the button's handler has returned.
    void open()
    {
        diagramShown = 0;
        diagramToolbarButtonPressed();
        platform::processPendingEvents();
        if (diagramShown != 1)
            state_.SkipWithError("the diagram window did not draw");
    }
    void close()
    {
        if (platform::Window w = platform::findWindow("电路图"); w.exists()) {
            w.close();
            platform::processPendingEvents();
        }
    }
    // What the window holds: its canvas and the snapshot, in megabytes, and
    // the largest resident size of the process so far.
    void report()
    {
        platform::Window w = platform::findWindow("电路图");
        const platform::Canvas* canvas = w.exists() ? w.canvas("电路图画板") : nullptr;
        constexpr double MB = 1024.0 * 1024.0;
        if (canvas != nullptr) {
            state_.counters["canvas_width"] = canvas->width();
            state_.counters["canvas_height"] = canvas->height();
            state_.counters["canvas_MB"] =
                static_cast<double>(canvas->image().pixels.size() * sizeof(platform::Color)) / MB;
        }
        state_.counters["snapshot_MB"] = static_cast<double>(diagramSnapshot.size()) / MB;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state_.counters["peak_RSS_MB"] = static_cast<double>(usage.ru_maxrss) * 1024.0 / MB;
        state_.SetComplexityN(state_.range(0));
    }

private:
    benchmark::State& state_;
};

// Opening the window: the window is made, the diagram drawn on a canvas that
// grows from the form's size to the drawing's, its snapshot stored, and the
// window shown and painted.
void DiagramWindowOpenBench(benchmark::State& state)
{
    OpenDiagramWindow window(state);
    for (auto _ : state) {
        window.open();
        state.PauseTiming();
        window.close();
        state.ResumeTiming();
    }
    window.open();
    window.report();
}

// The refresh button: the canvas cleared, the diagram drawn again at the same
// size, the snapshot stored, and the window painted.
void DiagramWindowRefreshBench(benchmark::State& state)
{
    OpenDiagramWindow window(state);
    window.open();
    for (auto _ : state) {
        onDiagramRefreshClick();
        platform::processPendingEvents();
    }
    window.report();
}

// Storing the snapshot alone: the whole canvas as BMP bytes.
void DiagramWindowSnapshotBench(benchmark::State& state)
{
    OpenDiagramWindow window(state);
    window.open();
    for (auto _ : state) {
        storeDiagramSnapshot();
        benchmark::DoNotOptimize(diagramSnapshot.data());
    }
    window.report();
}

BENCHMARK(DiagramWindowOpenBench)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(DiagramWindowRefreshBench)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(DiagramWindowSnapshotBench)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
