#pragma once
// The editing state of the workbench canvas: what a left press recorded and
// what the drag it started is doing. The press sets these, the pointer moves
// and the release read them; abortWorkbenchActivity and resetWorkbench clear
// most of them. All are zero or empty at start-up.
#include <string>

#include "app/tables/records.h"

// A wire that follows a component being dragged: the wire's place and ends
// and its points as they were at the press.
struct AttachedWire {
    int wireIndex = 0;  // in wireTable, or in freeWireTable for attachedFreeWires
    std::string endA;
    std::string endB;
    Table<WirePoint> points;
    friend bool operator==(const AttachedWire&, const AttachedWire&) = default;
};
using AttachedWireList = Table<AttachedWire>;

// The press point and copies of the tables taken at the press; drags are
// computed from these, never from the previous pointer move.
extern int pressX;
extern int pressY;
extern ComponentTable pressSnapshotComponents;
extern MotorTable pressSnapshotMotors;
extern WireTable pressSnapshotWires;
extern WireTable pressSnapshotFreeWires;
// The smallest box holding every position in the snapshot: components, the
// multimeter's probes and wire points (low > high when there is none).
struct PositionBounds {
    long long lowX, highX, lowY, highY;
};
extern PositionBounds pressSnapshotBounds;

// Takes the snapshot of the tables (and its bounds) at a press.
void takePressSnapshot();

// 1 from a press until a branch, the release, abortWorkbenchActivity or a
// reset clears it.
extern int canvasButtonDown;

// The wire being drawn with the wire tool.
extern int wireInProgress;
extern std::string wireStartTerminal;
extern Table<WirePoint> wireInProgressPoints;

// 0 none, 1 the red probe, 2 the black probe picked up.
extern int grabbedProbe;

// The selected wire: "导线" (wireTable), "半导线" (freeWireTable) or "".
extern std::string grabbedWireList;
extern int grabbedWireIndex;
extern int wireEndDragActive;
extern int grabbedPointIndex;
extern Table<WirePoint> reshapePoints;
extern int wireReshapeMoved;

// A component taken for moving.
extern int componentDragActive;
extern int componentDragFirstMove;
extern int grabOffsetX;
extern int grabOffsetY;

// A rheostat slider taken.
extern int sliderDragActive;
extern int sliderPositionAtPress;

// The wires that follow a dragged component.
extern AttachedWireList attachedWiresEndA;
extern AttachedWireList attachedWiresEndB;
extern AttachedWireList attachedWiresBothEnds;
extern AttachedWireList attachedFreeWires;

// The component box's page: 0 offers "电源".."二极管", 1 "开关".."接线柱".
extern int kindPageOffset;

// Puts every variable above back to its start-up value (start-up state for
// tests; the program itself starts from these values).
void resetEditState();

// What an emptied workbench clears: the grab and drag flags, the selected
// wire, the reshape copy, the wire-in-progress flag and the page. The points
// and start terminal of a wire being drawn, the slider flag, the grab offsets
// and the attached-wire lists keep their values.
void clearEditStateForReset();
