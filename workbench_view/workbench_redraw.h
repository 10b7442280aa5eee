#pragma once
// Repainting the workbench: every component by its state, the wires, the
// labels, the multimeter's probes and leads and the short-circuit fire are
// drawn on the back canvas "后台画板", which is then copied onto the display
// canvas "显示画板"; the open instrument windows follow, and `hintText`
// goes into the hint box "提示编辑框".
#include <functional>
#include <string>
#include <string_view>

namespace platform {
class Canvas;
}

// The table top: this colour, with a faint grid (pictures are blended onto
// it at their edges).
inline constexpr int TableTopColor = 0xD0E3EC;  // 0x00BBGGRR: red 236, green 227, blue 208

// The main window hands over its two workbench canvases (either may be
// null, for instance in tests without a window) and the writer of its hint
// box. The back canvas gets the table-top colour.
void registerWorkbenchCanvases(platform::Canvas* back, platform::Canvas* display);
void registerHintBox(std::function<void(const std::string&)> writeHint);

// Makes redrawWorkbench(afterAnalysis) run drawWorkbench; the application
// calls it at start-up.
void installWorkbenchViewUpcalls();

// The redraw. With an empty component table it empties the workbench
// (resetWorkbench) instead. With afterAnalysis 1 the meter readings are
// first appended to `hintText`.
void drawWorkbench(int afterAnalysis);

// The empty workbench: the bare table top on the back canvas, copied onto
// the display canvas (what an emptied workbench and the first show of the
// main window look like).
void showEmptyTableTop();

// Everything the redraw puts on the back canvas, drawn on any canvas:
// cleared to its background (with the grid when that is the table-top
// colour), then the multimeter's leads (they run under
// everything), components in table order, wires, free wires, labels, the
// probes and the fire.
void paintWorkbench(platform::Canvas& canvas);

// `hintText` after an analysis: the readings are appended, and a text that
// is not empty but holds neither "提示：" nor "错误：" gets "提示：" in front.
std::string hintWithReadings(const std::string& hint, const std::string& readings);

// 1 when an end of some wire or free wire, without its last character, is
// the component's name (probe contacts count), else 0.
int isComponentWired(std::string_view name);
