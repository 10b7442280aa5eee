#pragma once
// The recursive renderer of the circuit diagram. The diagram driver calls
// drawDiagramComponent once for the reduced circuit, once for the source row
// and once for every floating part; a virtual component is drawn by the
// layout of its formula kind, whose members are drawn by further calls, and
// the recursion ends in real components (leads, symbol, attach markers).
#include <string>
#include <string_view>

#include "app/tables/records.h"
#include "diagram/render/diagram_canvas.h"

// Everything one drawing of the diagram shares. The driver owns the tables;
// the renderer only reads them, except that it empties entry i of
// attachNodeTexts once it has drawn the marker of floating part i.
struct DiagramContext {
    DiagramCanvas& canvas;
    const VirtualComponentTable& virtualComponents;
    const ThreeTerminalCaseTable& cases;
    TextList& attachNodeTexts;
    // The source-direction setting and the workbench source it may follow.
    int sourceDirection = 0;
    int sourceSubtype = 0;
    int sourceFlipped = 0;
    // Depth of virtual components on the current path; the renderer keeps it
    // below the size of the virtual table, so a formula that names itself
    // cannot recurse without end.
    int depth = 0;
};

// A context over the program-wide case table and source settings
// (threeTerminalCaseTable, diagramSourceDirection, sourceSubtype,
// sourceFlipped).
DiagramContext makeDiagramContext(DiagramCanvas& canvas, const VirtualComponentTable& virtualComponents,
                                  TextList& attachNodeTexts);

// Draws `element` (a name followed by its 2-byte marker) into the box.
// markerStyle 0 draws attach markers as grey stubs, 1 as black circles at the
// box edge; thirdLeadDown and sideMarker matter for three-terminal members.
void drawDiagramComponent(DiagramContext& context, std::string_view element, int boxLeft, int boxTop,
                          double boxWidth, double boxHeight, int markerStyle, int thirdLeadDown,
                          std::string_view sideMarker);

// The source-direction rule: 1 when the source's positive pole is drawn on the
// left, 0 on the right, -1 when the direction value is none of 0, 1, 2.
int sourcePositiveOnLeft(int sourceDirection, int sourceSubtype, int sourceFlipped);
