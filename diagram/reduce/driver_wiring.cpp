// The driver's real collaborators.
#include "analysis/network_text.h"
#include "analysis/reduction.h"
#include "diagram/pair_rules/pair_pass.h"
#include "diagram/reduce/attachments.h"
#include "diagram/reduce/driver.h"
#include "diagram/reduce/fixed_point.h"
#include "diagram/render/diagram_window.h"
#include "diagram/render/renderer.h"
#include "platform/desktop.h"
#include "diagram/reduce/joined_terminals.h"
#include "diagram/reduce/stub_passes.h"
#include "diagram/reduce/three_terminal_passes.h"
#include "diagram/resolve/floating_parts.h"

namespace {
// Fixes the mode to Diagram. The result is a lambda, not the function itself, so the loop's passIs
// never matches it and always runs it as it is.
NodePass inDiagramMode(int (*pass)(NodeList&, ReductionMode, VirtualComponentTable&, int&))
{
    return [pass](NodeList& nodes, VirtualComponentTable& table, int& counter) {
        return pass(nodes, ReductionMode::Diagram, table, counter);
    };
}
}  // namespace

DiagramPasses defaultDiagramPasses()
{
    DiagramPasses p;
    p.buildNodeList = buildNodeList;
    // Plain functions, so that the reduction loop knows them for its index.
    p.reduceSeries = reduceSeriesForDiagram;
    p.reduceParallel = reduceParallelForDiagram;
    p.reduceBridge = inDiagramMode(reduceBridge);
    p.pruneDanglingComponents = [](NodeList& nodes, VirtualComponentTable& table, int& counter,
                                   FloatingPartList& parts) {
        // Passing &parts makes the prune record each removed part into the reduction's floating
        // list.
        return pruneDanglingComponents(nodes, ReductionMode::Diagram, table, counter, &parts);
    };
    p.reduceJoinedTerminals = reduceJoinedTerminals;
    p.reduceThreeTerminalAttachments = reduceThreeTerminalAttachments;
    // The cast makes the stored target exactly the three-argument function pointer type, which the
    // fixed-point loop matches by identity.
    p.reduceThreeTerminalPairs =
        static_cast<int (*)(NodeList&, VirtualComponentTable&, int&)>(reduceThreeTerminalPairs);
    p.reduceSelfLoop = reduceSelfLoop;
    p.reduceStubGroup = reduceStubGroup;
    p.reduceThreeTerminalStubs = reduceThreeTerminalStubs;
    p.extendThreeTerminalStubs = extendThreeTerminalStubs;
    p.absorbAcrossThreeTerminal = absorbAcrossThreeTerminal;
    p.reverseFloatingParts = reverseFloatingParts;
    p.locateFloatingParts = locateFloatingParts;
    p.isSourceTerminalAlone = isSourceTerminalAlone;
    return p;
}

DiagramSurface diagramWindowSurface()
{
    DiagramSurface s;
    // The lambdas read the cell sizes each time they are called, not when the surface is built.
    s.cellWidth = [] { return diagramCellWidth; };
    s.cellHeight = [] { return diagramCellHeight; };
    s.setVisible = setDiagramWindowVisible;
    s.setWindowSize = setDiagramWindowSize;
    s.queueClose = queueDiagramWindowClose;
    s.showMessage = [](const std::string& text, const std::string& caption) {
        platform::messageBox(text, caption, platform::MbOk | platform::MbIconInformation);
    };
    s.clearCanvas = clearDiagramCanvas;
    s.canvasWidth = diagramCanvasWidth;
    s.setPenWidth = [](int width) { diagramDrawingCanvas().setPenWidth(width); };
    s.setTextColor = [](int color) { diagramDrawingCanvas().setTextColor(color); };
    s.drawLine = [](int x1, int y1, int x2, int y2) { diagramDrawingCanvas().line(x1, y1, x2, y2); };
    s.drawEllipse = [](int x1, int y1, int x2, int y2) { diagramDrawingCanvas().ellipse(x1, y1, x2, y2); };
    s.drawText = [](int x, int y, const std::string& text) { diagramDrawingCanvas().text(x, y, text); };
    // The constant argument is ignored. Each call builds a fresh context over the canvas, the
    // table and the caller's attachNodeTexts.
    s.drawComponent = [](const std::string& element, TextList& attachNodeTexts, int, const VirtualComponentTable& table,
                         int left, int top, double width, double height, int markerStyle) {
        DiagramContext context = makeDiagramContext(diagramDrawingCanvas(), table, attachNodeTexts);
        drawDiagramComponent(context, element, left, top, width, height, markerStyle, 0, "");
    };
    s.storeSnapshot = storeDiagramSnapshot;
    s.clearSnapshot = clearDiagramSnapshot;
    return s;
}

DiagramCollaborators defaultDiagramCollaborators()
{
    return {defaultDiagramPasses(), diagramWindowSurface()};
}
