/*
 * Defines the canvas editing state shared by the press, pointer-move and release handlers,
 * together with two reset levels and the press snapshot. takePressSnapshot stores the four tables
 * and measures their bounds. Drags and keepPanOnBench read these, so each move is computed from
 * the press rather than from the previous move. resetEditState clears everything, while
 * clearEditStateForReset clears only the subset an emptied bench needs.
 */
#include "workbench_edit/edit_state.h"

#include <algorithm>

#include "app/tables/limits.h"
#include "app/tables/workbench_tables.h"

int pressX = 0;
int pressY = 0;
ComponentTable pressSnapshotComponents;
MotorTable pressSnapshotMotors;
WireTable pressSnapshotWires;
WireTable pressSnapshotFreeWires;
// Bounds start inverted, with low at +MaxCoordinate and high at -MaxCoordinate, so the first
// position seen sets both and an empty bench leaves low above high.
PositionBounds pressSnapshotBounds{limits::MaxCoordinate, -limits::MaxCoordinate, limits::MaxCoordinate,
                                   -limits::MaxCoordinate};

int canvasButtonDown = 0;

int wireInProgress = 0;
std::string wireStartTerminal;
Table<WirePoint> wireInProgressPoints;

int grabbedProbe = 0;

std::string grabbedWireList;
int grabbedWireIndex = 0;
int wireEndDragActive = 0;
int grabbedPointIndex = 0;
Table<WirePoint> reshapePoints;
int wireReshapeMoved = 0;

int componentDragActive = 0;
int componentDragFirstMove = 0;
int grabOffsetX = 0;
int grabOffsetY = 0;

int sliderDragActive = 0;
int sliderPositionAtPress = 0;

AttachedWireList attachedWiresEndA;
AttachedWireList attachedWiresEndB;
AttachedWireList attachedWiresBothEnds;
AttachedWireList attachedFreeWires;

int kindPageOffset = 0;

void clearEditStateForReset()
{
    reshapePoints.clear();
    kindPageOffset = 0;
    grabbedProbe = 0;
    grabbedWireIndex = 0;
    grabbedPointIndex = 0;
    grabbedWireList.clear();
    canvasButtonDown = 0;
    wireInProgress = 0;
    componentDragActive = 0;
    wireEndDragActive = 0;
    wireReshapeMoved = 0;
}

void resetEditState()
{
    // Runs the shared subset first, then clears what it leaves.
    clearEditStateForReset();
    pressX = 0;
    pressY = 0;
    pressSnapshotComponents.clear();
    pressSnapshotMotors.clear();
    pressSnapshotWires.clear();
    pressSnapshotFreeWires.clear();
    pressSnapshotBounds = {limits::MaxCoordinate, -limits::MaxCoordinate, limits::MaxCoordinate, -limits::MaxCoordinate};
    wireStartTerminal.clear();
    wireInProgressPoints.clear();
    componentDragFirstMove = 0;
    grabOffsetX = 0;
    grabOffsetY = 0;
    sliderDragActive = 0;
    sliderPositionAtPress = 0;
    attachedWiresEndA.clear();
    attachedWiresEndB.clear();
    attachedWiresBothEnds.clear();
    attachedFreeWires.clear();
}

void takePressSnapshot()
{
    pressSnapshotComponents = componentTable;
    pressSnapshotMotors = motorTable;
    pressSnapshotWires = wireTable;
    pressSnapshotFreeWires = freeWireTable;
    PositionBounds b{limits::MaxCoordinate, -limits::MaxCoordinate, limits::MaxCoordinate, -limits::MaxCoordinate};
    auto see = [&](long long x, long long y) {
        b.lowX = std::min(b.lowX, x);
        b.highX = std::max(b.highX, x);
        b.lowY = std::min(b.lowY, y);
        b.highY = std::max(b.highY, y);
    };
    // A component contributes only its x, y anchor, not the far corner of its picture.
    for (int i = 1; i <= pressSnapshotComponents.size(); ++i) {
        const ComponentRecord& c = pressSnapshotComponents[i];
        see(c.x, c.y);
        // Probes count only for the component at multimeterIndex, the same one whose probes pan
        // moves.
        if (i == multimeterIndex) {
            see(c.probe1X, c.probe1Y);
            see(c.probe2X, c.probe2Y);
        }
    }
    for (const WireTable* table : {&pressSnapshotWires, &pressSnapshotFreeWires})
        for (const WireRecord& w : *table)
            for (const WirePoint& p : w.points)
                see(p.x, p.y);
    // Written only once complete, so pressSnapshotBounds never holds a partial box.
    pressSnapshotBounds = b;
}
