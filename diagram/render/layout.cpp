/*
 * Builds layouts and draws them. The Layout builder methods append Member, Wire and Dots steps to
 * one vector in call order, and drawLayout later draws the steps in that same order. Coordinates
 * stay in layout units until a Frame turns them into pixels. An edge-based coordinate is truncated
 * at the member's edge pixel first, so wire ends meet boxes drawn from the same truncated pixels.
 * Mirroring copies each step and reflects its x across a box Wu units wide; it can reorder the
 * member steps while wires and dots keep their slots.
 */
#include "diagram/render/layout.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>

#include "analysis/network_text.h"
#include "app/tables/text.h"
#include "diagram/render/symbol_drawer.h"

namespace layout {

double inUnits(const Coord& c, double pxPerUnit)
{
    // Whole pixels become units by dividing by pxPerUnit. A zero or negative scale drops the pixel
    // part instead of dividing by it. Example: plusPx(3, 2) at 96 pixels per unit gives 3 + 2/96 ≈
    // 3.021.
    const double px = pxPerUnit > 0.0 ? c.px / pxPerUnit : 0.0;
    // An edge-based coordinate is the edge plus the offset, and its px field is ignored:
    // fromEdge(1.5, 0.25) gives 1.75.
    return c.edge ? *c.edge + c.units : c.units + px;
}

// Each builder appends one step and returns *this, so calls chain and the steps keep their call
// order, which is the drawing order.
Layout& Layout::member(std::string element, Box box, int thirdLeadDown, std::string sideMarker)
{
    Step s{Step::Type::Member};
    s.element = std::move(element);
    s.box = box;
    s.thirdLeadDown = thirdLeadDown;
    s.sideMarker = std::move(sideMarker);
    steps_.push_back(std::move(s));
    return *this;
}

Layout& Layout::wire(Point from, Point to)
{
    Step s{Step::Type::Wire};
    s.a = from;
    s.b = to;
    steps_.push_back(std::move(s));
    return *this;
}

Layout& Layout::wires(std::initializer_list<Point> chain)
{
    // The loop stops one point short of the end, so {a, b, c} adds the wires a–b and b–c. A list
    // of zero or one point adds nothing.
    for (auto p = chain.begin(); p != chain.end() && std::next(p) != chain.end(); ++p)
        wire(*p, *std::next(p));
    return *this;
}

Layout& Layout::dots(std::vector<Point> points)
{
    Step s{Step::Type::Dots};
    s.dots = std::move(points);
    steps_.push_back(std::move(s));
    return *this;
}

Layout& Layout::step(Step s)
{
    steps_.push_back(std::move(s));
    return *this;
}

Layout& Layout::append(const Layout& other)
{
    steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
    return *this;
}

namespace {

Coord mirrorX(const Coord& c, double Wu)
{
    // For a boxMiddle coordinate, the mirrored box's left edge is Wu - edge - span and the offset
    // becomes span - units. Example: boxMiddle(2, 1) in Wu 10 lies at 2.5; it maps to edge 7 with
    // offset 0.5, which is 7.5 = 10 - 2.5.
    if (c.edge && c.span > 0.0)
        return Coord{c.span - c.units, 0.0, Wu - *c.edge - c.span, c.span};
    // For an edge without span, the edge moves to Wu - edge and the offset changes sign. So edge 2
    // plus 0.5 becomes edge 8 minus 0.5 in Wu 10.
    if (c.edge)
        return Coord{-c.units, 0.0, Wu - *c.edge};
    // Both parts flip: plusPx(Wu, 1) becomes plusPx(0, -1), one pixel left of the box's left edge.
    return Coord{Wu - c.units, -c.px, std::nullopt};
}

Point mirrorPoint(const Point& p, double Wu) { return {mirrorX(p.x, Wu), p.y}; }

std::string mirrorElement(const std::string& element)
{
    const std::string mark = text::lastChar(element);
    return mark == "∧" || mark == "∨" ? getOppositeTerminal(element) : element;
}

} // namespace

Step Layout::mirroredStep(const Step& s, double Wu)
{
    Step m = s;
    switch (s.type) {
    case Step::Type::Member:
        m.element = mirrorElement(s.element);
        // The box's right edge becomes its new left edge: x 1, w 3 in Wu 10 goes to x 6. The copy
        // above keeps y, w, h and thirdLeadDown.
        m.box.x = Wu - s.box.x - s.box.w;
        m.sideMarker = mirrorSideMarker(s.sideMarker);
        break;
    case Step::Type::Wire:
        m.a = mirrorPoint(s.a, Wu);
        m.b = mirrorPoint(s.b, Wu);
        break;
    case Step::Type::Dots:
        for (Point& p : m.dots)
            p = mirrorPoint(p, Wu);
        break;
    }
    return m;
}

Layout Layout::mirrored(double Wu) const
{
    Layout out;
    for (const Step& s : steps_)
        out.steps_.push_back(mirroredStep(s, Wu));
    return out;
}

Layout Layout::mirrored(double Wu, const std::vector<int>& memberOrder) const
{
    std::vector<const Step*> members;
    for (const Step& s : steps_)
        if (s.type == Step::Type::Member)
            members.push_back(&s);
    assert(memberOrder.size() == members.size());
    // Comparing with reversedOrder(n) as a multiset requires each of 1..n exactly once. Both
    // asserts vanish when NDEBUG is defined.
    assert(std::is_permutation(memberOrder.begin(), memberOrder.end(), reversedOrder(memberCount()).begin()));
    Layout out;
    std::size_t k = 0;
    for (const Step& s : steps_) {
        // The k-th member slot takes the mirror of member memberOrder[k], converted from 1-based.
        // Every other step is mirrored in its own place.
        if (s.type == Step::Type::Member && k < memberOrder.size()) {
            const int from = memberOrder[k++];
            out.steps_.push_back(mirroredStep(*members[static_cast<std::size_t>(from - 1)], Wu));
        } else {
            out.steps_.push_back(mirroredStep(s, Wu));
        }
    }
    return out;
}

std::vector<int> Layout::reversedOrder(int n)
{
    std::vector<int> order;
    // An n of zero or less yields an empty order.
    for (int i = n; i >= 1; --i)
        order.push_back(i);
    return order;
}

int Layout::memberCount() const
{
    return static_cast<int>(
        std::count_if(steps_.begin(), steps_.end(), [](const Step& s) { return s.type == Step::Type::Member; }));
}

Bus busRule(double x, double yU, double yL, double Hu, double scale, Run run)
{
    const double mid = Hu / 2.0;
    // Both sides are scaled before the tolerant test, so with scale uh the values must differ by
    // more than the tolerance in pixels.
    const auto below = [&](double a, double b) { return clearlyGreater(a * scale, b * scale); };
    const auto above = [&](double a, double b) { return clearlyLess(a * scale, b * scale); };
    double top = 0.0, bottom = 0.0, dot = mid;
    // Example with Hu 4 (mid 2). yU 1 and yL 3 span 1..3 with the dot at 2. yU 2 spans 2..yL with
    // the dot at 2. yU 2.5 spans 2..yL with the dot at 2.5.
    if (above(yU, mid) && below(yL, mid)) {
        top = yU;
        bottom = yL;
    } else if (!above(yU, mid)) {
        top = mid;
        bottom = yL;
        dot = below(yU, mid) ? yU : mid;
    } else {
        top = yU;
        bottom = mid;
        dot = above(yL, mid) ? yL : mid;
    }
    const Point t = pt(x, top), b = pt(x, bottom);
    // Run::Up only swaps the two ends; the dot stays the same.
    return run == Run::Down ? Bus{t, b, pt(x, dot)} : Bus{b, t, pt(x, dot)};
}

int toPixel(double value)
{
    // NaN is tested first because it fails both range checks below.
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
    // Clamping before the cast keeps out-of-range values, infinities included, out of an int
    // conversion. Within range, -2.7 gives -2.
    if (t >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (t <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(t);
}

int Frame::pixelX(const Coord& c) const
{
    // An edge coordinate truncates the edge's pixel first, as drawLayout does for member boxes,
    // then adds the offset and truncates again. Example: X 0, uw 37.5, edge 1, units 0.5 gives 37
    // + 18.75, which truncates to 55; the plain form of 1.5 units gives 56.
    return c.edge ? toPixel(toPixel(X + *c.edge * uw()) + c.units * uw()) : toPixel(X + c.units * uw() + c.px);
}

int Frame::pixelY(const Coord& c) const
{
    return c.edge ? toPixel(toPixel(Y + *c.edge * uh()) + c.units * uh()) : toPixel(Y + c.units * uh() + c.px);
}

void drawLayout(DiagramContext& context, const Frame& frame, int markerStyle, const Layout& layout)
{
    DiagramCanvas& canvas = context.canvas;
    for (const Step& s : layout.steps()) {
        switch (s.type) {
        case Step::Type::Member:
            // The position is truncated to whole pixels, while the width and height pass as
            // unrounded pixel sizes.
            drawDiagramComponent(context, s.element, toPixel(frame.X + s.box.x * frame.uw()),
                                 toPixel(frame.Y + s.box.y * frame.uh()), s.box.w * frame.uw(), s.box.h * frame.uh(),
                                 markerStyle, s.thirdLeadDown, s.sideMarker);
            break;
        case Step::Type::Wire:
            canvas.line(frame.pixelX(s.a.x), frame.pixelY(s.a.y), frame.pixelX(s.b.x), frame.pixelY(s.b.y));
            break;
        case Step::Type::Dots:
            // Each dot is a zero-length line under a 5-pixel pen. Afterwards the width is set to
            // 0, not to whatever it was before.
            canvas.setPenWidth(5);
            for (const Point& p : s.dots) {
                const int x = frame.pixelX(p.x), y = frame.pixelY(p.y);
                canvas.line(x, y, x, y);
            }
            canvas.setPenWidth(0);
            break;
        }
    }
}

namespace {

const std::string& emptyText()
{
    // The string is static so F and K can return a reference that outlives the call.
    static const std::string empty;
    return empty;
}

// Indices are 1-based. i is checked against 1 before the cast, so a negative i never wraps to a
// huge size_t.
bool inRange(int i, std::size_t size) { return i >= 1 && static_cast<std::size_t>(i) <= size; }

} // namespace

const std::string& LayoutInput::F(int i) const
{
    // Member i is members[i - 1]. Zero, negative or too-large indices read as the empty string.
    return inRange(i, members.size()) ? members[static_cast<std::size_t>(i - 1)] : emptyText();
}

double LayoutInput::w(int i) const { return inRange(i, widths.size()) ? widths[static_cast<std::size_t>(i - 1)] : 0.0; }

double LayoutInput::h(int i) const
{
    return inRange(i, heights.size()) ? heights[static_cast<std::size_t>(i - 1)] : 0.0;
}

const std::string& LayoutInput::K(int i) const
{
    return inRange(i, kindFields.size()) ? kindFields[static_cast<std::size_t>(i - 1)] : emptyText();
}

std::vector<std::string> splitFields(std::string_view text, std::string_view separator)
{
    std::vector<std::string> fields;
    // Without a separator, the text is one field, or no field when it is empty.
    if (separator.empty()) {
        if (!text.empty())
            fields.emplace_back(text);
        return fields;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            fields.emplace_back(text.substr(start));
            break;
        }
        fields.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // Only the final empty field is dropped. "a+b+" gives a and b, "a++b" keeps its inner empty
    // field, and "" gives no fields.
    if (!fields.empty() && fields.back().empty())
        fields.pop_back();
    return fields;
}

} // namespace layout
