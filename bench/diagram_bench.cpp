// The circuit diagram of generated series-parallel circuits of 50 to 2,000
// parts (a few of them hanging by one end):
//  - DiagramBench: the whole driver, reduction and renderer, drawing on a
//    canvas that only counts the calls;
//  - ReductionBench: the reduction alone, up to 8,000 parts, for how its
//    time grows with the circuit;
//  - DiagramWindowBench: a redraw of the real diagram window (offscreen), as
//    the refresh button does it: canvas cleared and sized, drawn, and the
//    picture kept as a snapshot.
//
//   ./zk.sh bench      (or build-bench/bench/diagram_bench)
#include <benchmark/benchmark.h>

#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "bench/offscreen_application.h"
#include "bench/series_parallel_circuit.h"
#include "diagram/reduce/driver.h"
#include "diagram/render/diagram_window.h"
#include "diagram/render/renderer.h"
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

void DiagramWindowBench(benchmark::State& state)
{
    bench_support::startOffscreenApplication();
    const int parts = static_cast<int>(state.range(0));
    buildCircuit(parts);
    installDiagramDriver();
    diagramShown = 0;
    diagramToolbarButtonPressed();  // opens the window, which draws once
    if (diagramShown != 1)
        state.SkipWithError("the diagram window did not draw");
    for (auto _ : state)
        onDiagramRefreshClick();
    benchmark::DoNotOptimize(diagramSnapshot.size());
    state.SetComplexityN(parts);
    if (platform::Window w = platform::findWindow("电路图"); w.exists()) {
        w.close();
        platform::processPendingEvents();
    }
    upcalls().drawCircuitDiagram = nullptr;
    resetProgramTables();
}
BENCHMARK(DiagramWindowBench)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
