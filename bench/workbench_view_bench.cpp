// Redraw of a full-screen workbench: canvases of 1920 x 1080 and of
// 3840 x 2160, 100 components of every kind and 200 wires of about 40 points
// each, as drawWorkbench(0) paints the back canvas and copies it to the
// display canvas.
//
//   ./zk.sh bench      (or build-bench/bench/workbench_view_bench)
#include <benchmark/benchmark.h>

#include "app/tables/kinds.h"
#include "app/tables/workbench_tables.h"
#include "bench/offscreen_application.h"
#include "platform/canvas.h"
#include "workbench_view/workbench_geometry.h"
#include "workbench_view/workbench_pictures.h"
#include "workbench_view/workbench_redraw.h"

namespace {

// Replaces the workbench tables with a fixed scene that is the same on every run, since nothing
// here is random: 100 components cycling through the 16 kinds, one multimeter, 200 wires, labels
// shown and a wire pen of 2.
void fillBench()
{
    resetProgramTables();
    const std::string_view kinds[] = {kind::Source,      kind::Switch,        kind::DoubleThrow, kind::Lamp,
                                      kind::Bell,        kind::Resistor,      kind::ResistorBox, kind::Rheostat,
                                      kind::Motor,       kind::Galvanometer,  kind::DualAmmeter, kind::DualVoltmeter,
                                      kind::Diode,       kind::BindingPost,   kind::Ammeter,     kind::Voltmeter};
    for (int i = 0; i < 100; ++i) {
        ComponentRecord c;
        c.kind = std::string(kinds[i % 16]);
        c.name = c.kind + std::to_string(i + 1);
        c.label = c.name;
        // Lamps take states 0 to 5 by index and rheostats 40, while every other kind takes 0; for
        // example i = 3 is a lamp (kinds[3]) with state 3.
        c.state = c.kind == kind::Lamp ? i % 6 : c.kind == kind::Rheostat ? 40 : 0;
        // Components are laid out ten to a row, 190 apart across and 105 apart down, so i = 57
        // sits at x = 1330, y = 525.
        c.x = (i % 10) * 190;
        c.y = (i / 10) * 105;
        c.ratedCurrent = 3;
        c.measuredCurrent = 1;
        componentTable.append(c);
        if (c.kind == kind::Motor)
            motorTable.append(MotorRecord{c.name, c.x, c.y, 1, 1 + i % 4, 1, 0});
    }
    ComponentRecord m;
    m.kind = std::string(kind::Multimeter);
    m.name = "多用表1";
    m.label = m.name;
    m.state = DcVolts10;
    m.x = 1700;
    m.y = 600;
    m.probe1X = 1650;
    m.probe1Y = 1000;
    m.probe2X = 1800;
    m.probe2Y = 1000;
    componentTable.append(m);
    // Read after the append, so it equals the table's size with the multimeter, the last record,
    // included.
    multimeterIndex = componentTable.size();
    for (int w = 0; w < 200; ++w) {
        WireRecord wire;
        // The mask keeps only the low 24 bits of the product as the wire's colour.
        wire.color = (w * 0x3F1D7) & 0xFFFFFF;
        // Start points stay within x 40..1839 and y 40..1039; for example w = 20 starts at (1940 %
        // 1800 + 40, 1060 % 1000 + 40) = (180, 100).
        int x = (w * 97) % 1800 + 40, y = (w * 53) % 1000 + 40;
        // Each point steps 4 to the right, so a wire spans 156 across, and y wiggles by (k*k) %
        // 30, between 0 and 29.
        for (int k = 0; k < 40; ++k)
            wire.points.append({x + k * 4, y + (k * k) % 30});
        wireTable.append(wire);
    }
    showComponentLabels = 1;
    wirePenWidth = 2;
}

void RedrawFullScreenBench(benchmark::State& state)
{
    bench_support::startOffscreenApplication();
    loadWorkbenchPictures();
    fillBench();
    // The sizes come from the Args pair of each run, for example 1920 and 1080.
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    platform::Canvas back(width, height), display(width, height);
    // These are registered before the loop so drawWorkbench(0) draws on them, and unregistered
    // after it so nothing keeps pointers to these local canvases once they go out of scope.
    registerWorkbenchCanvases(&back, &display);
    for (auto _ : state) {
        drawWorkbench(0);
        // Reading the display's centre pixel keeps the redraw's result in use.
        benchmark::DoNotOptimize(display.pixel(width / 2, height / 2));
    }
    registerWorkbenchCanvases(nullptr, nullptr);
}
BENCHMARK(RedrawFullScreenBench)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The platform's share of every redraw, for comparison: clearing the back
// canvas and copying it onto the display canvas.
void ClearAndCopyFullScreen(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    platform::Canvas back(width, height), display(width, height);
    // This is set once before timing, so the loop times only the clear and the full-size copy.
    back.setBackgroundColor(TableTopColor);
    for (auto _ : state) {
        back.clear();
        // Copies the whole back canvas onto the display at (0, 0).
        display.copyRect(back, 0, 0, width, height, 0, 0);
        benchmark::DoNotOptimize(display.pixel(width / 2, height / 2));
    }
}
BENCHMARK(ClearAndCopyFullScreen)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

}  // namespace
