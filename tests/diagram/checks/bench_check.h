#pragma once
// The five checks of a finished diagram against the bench circuit it was
// drawn from, and the same reading for one element drawn into a box.
//
//   // bench tables filled (componentTable with labels equal to the names,
//   // wireTable, sourceEmf != 0, the source-direction settings)
//   CheckResult r = checkBenchDiagram();
//   if (r.skipped()) ... r.skippedKinds name the formula kinds without a layout
//   EXPECT_TRUE(r.ok()) << r.text();
//
// The checks: (1) every component connected to the source circuit drawn
// exactly once; (2) the drawing's nets equal the prepared circuit's, with
// the polarity of sources, meters and diodes; (3) no loose wire end but the
// open ends the circuit has; (4) every floating part listed once, its number
// drawn once on a node it hangs from; (5) no symbol overlaps another and no
// wire runs through a symbol.
#include <string>
#include <vector>

#include "app/tables/records.h"
#include "diagram/checks/check_result.h"
#include "diagram/checks/schematic_reader.h"
#include "diagram/reduce/driver.h"

namespace diagramcheck {

// One run of the real driver over the bench tables, with everything the
// checks need to know about it.
struct DrawnDiagram {
    int result = 1;                     // the driver's answer: 0 drawn
    std::vector<std::string> messages;  // messages it showed
    std::vector<std::string> calls;     // the canvas, as a RecordingCanvas keeps it
    PictureSlots slots;                 // picture handles used
    DiagramReduction reduction;
    FloatingPartList floatingList;      // in the order listed
    TextList attachNodeTexts;           // the node each floating part hangs from
    ThreeTerminalCaseTable cases;
    ComponentTable components;
    std::vector<Allowance> dotsByDesign;  // dots the layouts put on fewer arms on purpose
};

// Draws the bench circuit with the real driver, passes and renderer onto a
// recording canvas (96 x 56 cells; every picture slot its own handle).
DrawnDiagram drawBenchDiagram();
CheckResult checkDrawnDiagram(const DrawnDiagram& drawn);
CheckResult checkBenchDiagram();

// ---- one element --------------------------------------------------------

struct ElementBox {
    std::string element;  // "拟组件12∧"
    int left = 30;
    int top = 30;
    double width = 96.0;
    double height = 56.0;
    int thirdLeadDown = 0;
    std::string sideMarker;
};

// Checks (2) and (3) on an element already drawn: its real parts read from
// their pictures and labels (componentTable, threeTerminalCaseTable), its
// own terminals at the box's left and right edge at the middle height
// (and the middle of the top or bottom edge for a three-terminal element),
// compared with `nets` (recordNets gives them for a reduced record).
CheckResult checkDrawnElement(const std::vector<std::string>& calls, const ElementBox& box, const NodeList& nets,
                              const std::vector<Allowance>& allow = {},
                              const PictureSlots& slots = currentPictureSlots());

// Draws the element with the renderer (table as given, the program's
// component and case tables) and checks it; kinds without a layout that
// the element reaches are reported as skipped instead.
CheckResult drawAndCheckElement(const VirtualComponentTable& table, const ElementBox& box, const NodeList& nets,
                                const std::vector<Allowance>& allow = {});

// The formula kinds without a layout that drawing these elements reaches.
std::vector<std::string> kindsWithoutLayout(const VirtualComponentTable& table,
                                            const std::vector<std::string>& elements);

// Adds a component record (label = name, kind from the name) for every real
// part the nodes name, and a case-0 record for every one with post markers,
// so that a drawing of them can be read back.
void addBenchRecordsFor(const NodeList& nodes);

}  // namespace diagramcheck
