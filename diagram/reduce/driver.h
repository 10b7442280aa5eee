#pragma once
// The diagram driver: from the workbench's wires to the circuit diagram on
// the diagram window's canvas. Its collaborators (the shared reduction
// passes, the pair rules, the floating-part placement and the window) are
// handed in, so that the reduction and the refusals run without a window.
#include <functional>
#include <string>

#include "app/tables/records.h"

using NodePass = std::function<int(NodeList&, VirtualComponentTable&, int&)>;

// A pass left empty counts as one that changes nothing.
struct DiagramPasses {
    std::function<void(const WireTable&, NodeList&)> buildNodeList;
    NodePass reduceSeries;    // diagram mode
    NodePass reduceParallel;  // diagram mode
    NodePass reduceBridge;    // diagram mode
    // Diagram mode, recording each pruned part.
    std::function<int(NodeList&, VirtualComponentTable&, int&, FloatingPartList&)> pruneDanglingComponents;
    NodePass reduceJoinedTerminals;
    NodePass reduceThreeTerminalAttachments;
    NodePass reduceThreeTerminalPairs;
    NodePass reduceSelfLoop;
    NodePass reduceStubGroup;
    NodePass reduceThreeTerminalStubs;
    NodePass extendThreeTerminalStubs;
    NodePass absorbAcrossThreeTerminal;
    std::function<void(const FloatingPartList&, FloatingPartList&)> reverseFloatingParts;
    std::function<void(const FloatingPartList&, const NodeList&, const VirtualComponentTable&, TextList&)>
        locateFloatingParts;
    std::function<int(const NodeList&)> isSourceTerminalAlone;
};

// What the driver does to the diagram window "电路图", its canvas
// "电路图画板" and the stored picture. Every entry may be left empty.
struct DiagramSurface {
    std::function<int()> cellWidth;   // pixels per layout unit
    std::function<int()> cellHeight;
    std::function<void(bool)> setVisible;
    std::function<void(int width, int height)> setWindowSize;
    // The window closes once the handler that asked for the drawing has
    // returned to the event loop.
    std::function<void()> queueClose;
    std::function<void(const std::string& text, const std::string& caption)> showMessage;
    std::function<void()> clearCanvas;
    std::function<int()> canvasWidth;
    std::function<void(int)> setPenWidth;
    std::function<void(int)> setTextColor;
    std::function<void(int x1, int y1, int x2, int y2)> drawLine;
    std::function<void(int x1, int y1, int x2, int y2)> drawEllipse;
    std::function<void(int x, int y, const std::string& text)> drawText;
    // The renderer empties entry i of attachNodeTexts once it has drawn the
    // marker of floating part i, so every call gets the same list.
    std::function<void(const std::string& element, TextList& attachNodeTexts, int constant,
                       const VirtualComponentTable& table, int left, int top, double width, double height,
                       int markerStyle)>
        drawComponent;
    // diagramSnapshot := the canvas picture / empty bytes.
    std::function<void()> storeSnapshot;
    std::function<void()> clearSnapshot;
};

struct DiagramCollaborators {
    DiagramPasses passes;
    DiagramSurface surface;
};

// Which virtual-source terminal is drawn at the left end.
bool sourcePositiveLeft(int direction, int subtype, int flipped);

// What one reduction left behind, for the layout and for tests.
struct DiagramReduction {
    NodeList preparedNodes;
    NodeList nodes;
    VirtualComponentTable table;
    int counter = 0;
    FloatingPartList floatingParts;  // in the order pruned
};

// Steps up to the reduced network: wires copied, nodes built, prepared,
// virtual source made and the reduction loop run to its fixed point.
// `cases` is emptied and refilled.
DiagramReduction reduceForDiagram(const WireTable& wires, const ComponentTable& components,
                                  ThreeTerminalCaseTable& cases, const DiagramPasses& passes);

// The whole drawing: 0 when drawn, 1 when refused. Reads the workbench
// tables and settings.
int drawCircuitDiagramWith(const DiagramCollaborators& collaborators);

// The passes and the collaborators the program uses: the diagram window
// "电路图", its canvas and the renderer.
DiagramPasses defaultDiagramPasses();
DiagramSurface diagramWindowSurface();
DiagramCollaborators defaultDiagramCollaborators();

// Makes the upcall `drawCircuitDiagram` run the driver; the application
// calls it at start-up.
void installDiagramDriver();
