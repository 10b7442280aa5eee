#pragma once
// The building blocks of the diagram's layouts. A layout is a pure function
// of a `LayoutInput` (the record's members with their sizes, the element's
// marker, the box's scale) that returns a `Layout`: members with their unit
// boxes, wires between unit points and groups of junction dots, in drawing
// order, all in layout units relative to the component's box. drawLayout
// turns units into pixels (X + x * uw, truncated toward zero) and draws.
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/render/renderer.h"

namespace layout {

// Sizes and positions are compared with this tolerance everywhere.
inline constexpr double Tolerance = 1e-7;

// a is smaller (greater) than b by more than the tolerance. Callers compare
// in pixels or in units as the layout asks, by scaling both sides.
inline bool clearlyLess(double a, double b) { return a - b < -Tolerance; }
inline bool clearlyGreater(double a, double b) { return a - b > Tolerance; }

// One coordinate: `units` layout units from the box's left (top) edge plus
// `px` whole pixels; or, with `edge`, `units` layout units beyond the
// truncated pixel of a member box edge that lies `edge` units from the box's
// edge (a wire end measured from a member's own box). With `span` as well,
// `edge` is the left edge of a member box `span` units wide, and a mirror
// measures the point from that box's mirrored left edge.
struct Coord {
    double units = 0.0;
    double px = 0.0;
    std::optional<double> edge{};
    double span = 0.0;
};

inline Coord u(double units) { return {units, 0.0, std::nullopt}; }
// `units` plus whole pixels: "Wu + 1px" is plusPx(Wu, 1).
inline Coord plusPx(double units, double px) { return {units, px, std::nullopt}; }
// `units` beyond the truncated pixel of the edge at `edgeUnits`.
inline Coord fromEdge(double edgeUnits, double units) { return {units, 0.0, edgeUnits}; }
// The column where a member box at x, w units wide, draws its middle (its
// third lead), in both the layout and its mirror image.
inline Coord boxMiddle(double x, double w) { return {w / 2, 0.0, x, w}; }

// The coordinate in layout units, whole pixels counted at `pxPerUnit`
// (uw for x, uh for y); truncation is ignored.
double inUnits(const Coord& c, double pxPerUnit);

struct Point {
    Coord x;
    Coord y;
};
inline Point pt(double x, double y) { return {u(x), u(y)}; }
inline Point pt(Coord x, Coord y) { return {x, y}; }

struct Box {
    double x, y, w, h;
};

struct Step {
    enum class Type { Member, Wire, Dots };
    Type type;
    std::string element{};
    Box box{};
    int thirdLeadDown = 0;
    std::string sideMarker{};
    Point a{}, b{};
    std::vector<Point> dots{};
};

class Layout {
public:
    Layout& member(std::string element, Box box, int thirdLeadDown = 0, std::string sideMarker = "");
    Layout& wire(Point from, Point to);
    // A chain "(a)-(b)-(c)": a wire from every point to the next.
    Layout& wires(std::initializer_list<Point> chain);
    Layout& dots(std::vector<Point> points);
    // Any step as it is, for instance one made by mirroredStep.
    Layout& step(Step s);
    // Every step of another layout, after this one's.
    Layout& append(const Layout& other);

    // The mirror image in a box Wu units wide, members drawn in the same
    // order.
    Layout mirrored(double Wu) const;
    // The mirror image with the members drawn in `memberOrder`: 1-based
    // positions in this layout's member sequence. The k-th member step of
    // the result is the mirror of member memberOrder[k-1]; wires and dots
    // keep their places. [3, 2, 1, 4] draws the third member first, then
    // the second, the first and the fourth. The order must name every
    // member once.
    Layout mirrored(double Wu, const std::vector<int>& memberOrder) const;
    // One step mirrored: a member box (x, y, w, h) goes to (Wu - x - w, y,
    // w, h), a point (x, y) to (Wu - x, y); a member ending in "∧" or "∨" is
    // passed with its other terminal, one ending in a post marker unchanged;
    // its side marker is mirrored; thirdLeadDown stays. A coordinate
    // measured from a member edge is measured from the mirrored edge.
    static Step mirroredStep(const Step& s, double Wu);
    // n, n - 1, ..., 1.
    static std::vector<int> reversedOrder(int n);

    int memberCount() const;
    bool empty() const { return steps_.empty(); }
    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

// The bus at x that joins the lead height Hu/2 with the mid-lines yU < yL of
// an upper and a lower row, and its one junction dot:
// - yU above and yL below Hu/2: the bus spans yU..yL, dot at Hu/2;
// - otherwise, yU not above Hu/2: the bus spans Hu/2..yL, dot at yU (at Hu/2
//   when yU is level with it);
// - otherwise (yL not below Hu/2): the bus spans yU..Hu/2, dot at yL (at Hu/2
//   when level).
// Comparisons are made on the values times `scale` (1 compares units, uh
// pixels) with the tolerance. `from`-`to` runs down the bus, or up it with
// Run::Up.
struct Bus {
    Point from;
    Point to;
    Point dot;
};
enum class Run { Down, Up };
Bus busRule(double x, double yU, double yL, double Hu, double scale = 1.0, Run run = Run::Down);

// The box of one virtual component in pixels and units.
struct Frame {
    int X = 0;
    int Y = 0;
    double W = 0.0;
    double H = 0.0;
    double Wu = 1.0;
    double Hu = 1.0;
    double uw() const { return W / Wu; }
    double uh() const { return H / Hu; }
    int pixelX(const Coord& c) const;
    int pixelY(const Coord& c) const;
};

// A double as a pixel: truncated toward zero, NaN as 0, clamped to the int
// range so that no conversion overflows.
int toPixel(double value);

// Draws the layout: members by recursive calls with markerStyle, wires with
// the current pen, dots with pen width 5 and then 0.
void drawLayout(DiagramContext& context, const Frame& frame, int markerStyle, const Layout& layout);

// What a layout reads of the virtual component it draws.
struct LayoutInput {
    std::string marker;                   // the element's last character
    int thirdLeadDown = 0;
    std::string sideMarker;
    std::string kindChar;                 // the formula kind that chose the layout
    std::string formula;
    std::string kindText;                 // the record's kind text
    std::vector<std::string> kindFields;  // K1, K2: the kind text split at "+"
    std::vector<std::string> members;     // F1..Fn
    std::vector<double> widths, heights;  // w1..wn, h1..hn
    double Wu = 1.0;
    double Hu = 1.0;
    double uw = 96.0;                     // pixels per unit in this box
    double uh = 56.0;
    // The source-direction setting and the workbench source it may follow.
    int sourceDirection = 0;
    int sourceSubtype = 0;
    int sourceFlipped = 0;

    int n() const { return static_cast<int>(members.size()); }
    // Fields past the formula's last read as empty, size 0.
    const std::string& F(int i) const;
    double w(int i) const;
    double h(int i) const;
    // K1, K2; a missing field reads as "".
    const std::string& K(int i) const;
};

using LayoutBuilder = Layout (*)(const LayoutInput& in);

// Fields of a text split at a separator on whole characters; an empty last
// field is dropped.
std::vector<std::string> splitFields(std::string_view text, std::string_view separator);

} // namespace layout
