#pragma once
// The building blocks of the diagram's layouts. A layout is written in layout
// units relative to its component's box: members with their unit boxes,
// wires between unit points and groups of junction dots, in drawing order.
// drawLayout turns units into pixels (X + x * uw, truncated toward zero) and
// draws; mirrored() gives the layout's left-to-right mirror image.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/render/renderer.h"

namespace layout {

// One coordinate: `units` layout units from the box's left (top) edge plus
// `px` pixels, or, with a base, that many units below an already truncated
// pixel (a wire end measured from a member's own box).
struct Coord {
    double units = 0.0;
    double px = 0.0;
    std::optional<int> base{};
};

inline Coord u(double units) { return {units, 0.0, std::nullopt}; }
// `units` plus whole pixels: "Wu + 1px" is plusPx(Wu, 1).
inline Coord plusPx(double units, double px) { return {units, px, std::nullopt}; }
// `units` below the pixel `base`.
inline Coord belowPixel(int base, double units) { return {units, 0.0, base}; }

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
    Layout& dots(std::vector<Point> points);

    // The mirror image in a box Wu units wide: a member box (x, y, w, h) goes
    // to (Wu - x - w, y, w, h) and a point (x, y) to (Wu - x, y); a member
    // ending in "∧" or "∨" is passed with its other terminal, one ending in a
    // post marker unchanged; side markers are mirrored; thirdLeadDown stays.
    // With reverseMembers the members are drawn in the opposite order.
    Layout mirrored(double Wu, bool reverseMembers = false) const;

    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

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

// Draws the layout: members by recursive calls with the frame's markerStyle,
// wires with the current pen, dots with pen width 5 and then 0.
void drawLayout(DiagramContext& context, const Frame& frame, int markerStyle, const Layout& layout);

// A virtual component about to be drawn: what every layout function reads.
struct VirtualCall {
    DiagramContext& context;
    Frame frame;
    int markerStyle;
    int thirdLeadDown;
    std::string sideMarker;
    std::string marker;     // the element's last character
    const VirtualComponent& record;
    std::string kindChar;   // the formula kind that chose the layout
    std::vector<std::string> members;     // F1..Fn
    std::vector<double> widths, heights;  // w1..wn, h1..hn
    std::vector<std::string> kindFields;  // K1, K2: the kind text split at "+"

    const std::string& F(int i) const { return members[static_cast<std::size_t>(i - 1)]; }
    double w(int i) const { return widths[static_cast<std::size_t>(i - 1)]; }
    double h(int i) const { return heights[static_cast<std::size_t>(i - 1)]; }
    int n() const { return static_cast<int>(members.size()); }
    double Wu() const { return frame.Wu; }
    double Hu() const { return frame.Hu; }
    void draw(const Layout& l) const { drawLayout(context, frame, markerStyle, l); }
};

// Fields of a text split at a separator on whole characters; an empty last
// field is dropped.
std::vector<std::string> splitFields(std::string_view text, std::string_view separator);

using LayoutFunction = void (*)(const VirtualCall& call);

// Layouts of the generic kinds and the virtual source.
void drawVirtualSource(const VirtualCall& call);
void drawSeries(const VirtualCall& call);
void drawParallel(const VirtualCall& call);
void drawBridge(const VirtualCall& call);
void drawSelfLoop(const VirtualCall& call);
void drawStubGroup(const VirtualCall& call);

} // namespace layout
