#pragma once
// Reads a drawing's conductors back as nets. One piece of code serves the
// layouts in units (members as boxes) and the finished diagram in pixels:
//
// - collinear wires that touch or overlap are one conductor;
// - two conductors join where they share an end or where an end of one lies
//   on the other; a conductor passing straight through another with no dot
//   does not join it, also when it was drawn as two pieces meeting there;
// - a junction dot joins everything it lies on;
// - a terminal point (where a part's lead meets the part) joins the
//   conductors it lies on.
//
// In pixels a line is drawn up to, not including, its end point: its last
// drawn pixel and its end point both count as its end, so wires that both
// end at a corner join although the corner pixel stays blank, and a lead
// that runs one pixel past a box edge meets a bus on that edge.
#include <string>
#include <vector>

namespace diagramcheck {

struct Pt {
    double x = 0.0;
    double y = 0.0;
};

std::string describe(Pt p);

struct Segment {
    Pt a;
    Pt b;
};

struct Sheet {
    std::vector<Segment> wires;
    std::vector<Pt> dots;
    // Where each part terminal meets its lead; the reading gives the net of
    // each, by index.
    std::vector<Pt> terminals;
    // Pairs of points joined off the drawing (a floating part's hanging end
    // and the place its number is drawn).
    std::vector<std::pair<Pt, Pt>> links;
    // Pixels: lines stop short of their end point and coordinates are exact
    // integers. Units: no end is left out, and points closer than the
    // tolerance coincide.
    bool pixels = false;
    double tolerance = 1e-6;
};

// A point where conductors meet.
struct Junction {
    Pt at;
    int wireEnds = 0;  // ends of lines as drawn, and terminals, at the point
    int arms = 0;      // directions leaving the point once pieces in line are merged
    bool endOnCrossing = false;
};

struct LooseEnd {
    Pt at;
    int net = -1;
};

// One conductor after merging, as a line from `origin` along the unit
// vector `dir`: geometric extent g0..g1, drawn extent v0..v1.
struct Conductor {
    Pt origin;
    Pt dir;
    double g0 = 0.0, g1 = 0.0, v0 = 0.0, v1 = 0.0;
    Pt at(double t) const { return {origin.x + t * dir.x, origin.y + t * dir.y}; }
};

class NetReading {
public:
    std::vector<int> terminalNet;             // net of each terminal
    std::vector<LooseEnd> looseEnds;          // conductor ends that meet nothing
    // Joins of three or more wire ends (two pieces of a bus and a branch
    // count three), or an end on a crossing, without a dot.
    std::vector<Junction> undottedJunctions;
    std::vector<Junction> weakDots;           // dots on fewer than three arms
    std::vector<Conductor> conductors;        // after merging
    int netCount = 0;

    // The net of whatever lies at the point (a conductor through or ending
    // there, a dot, a terminal), -1 for none.
    int netAt(Pt p) const;

private:
    friend NetReading readNets(const Sheet& sheet);
    const Sheet* sheet_ = nullptr;
    std::vector<int> conductorNet_, dotNet_;
    double tol_ = 0.0;
};

// The reading keeps a pointer to the sheet for netAt: keep the sheet alive.
NetReading readNets(const Sheet& sheet);

}  // namespace diagramcheck
