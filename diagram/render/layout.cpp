#include "diagram/render/layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "analysis/network_text.h"
#include "app/tables/text.h"
#include "diagram/render/symbol_drawer.h"

namespace layout {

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

Layout& Layout::dots(std::vector<Point> points)
{
    Step s{Step::Type::Dots};
    s.dots = std::move(points);
    steps_.push_back(std::move(s));
    return *this;
}

namespace {

Coord mirrorX(const Coord& c, double Wu)
{
    return c.base ? c : Coord{Wu - c.units, -c.px, std::nullopt};
}

Point mirrorPoint(const Point& p, double Wu) { return {mirrorX(p.x, Wu), p.y}; }

std::string mirrorElement(const std::string& element)
{
    const std::string mark = text::lastChar(element);
    return mark == "∧" || mark == "∨" ? getOppositeTerminal(element) : element;
}

} // namespace

Layout Layout::mirrored(double Wu, bool reverseMembers) const
{
    Layout out;
    for (const Step& s : steps_) {
        Step m = s;
        switch (s.type) {
        case Step::Type::Member:
            m.element = mirrorElement(s.element);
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
        out.steps_.push_back(std::move(m));
    }
    if (reverseMembers) {
        // The members trade places among themselves; wires and dots stay put.
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < out.steps_.size(); ++i)
            if (out.steps_[i].type == Step::Type::Member)
                at.push_back(i);
        for (std::size_t i = 0, j = at.size(); i + 1 < j; ++i, --j)
            std::swap(out.steps_[at[i]], out.steps_[at[j - 1]]);
    }
    return out;
}

int toPixel(double value)
{
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
    if (t >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (t <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(t);
}

int Frame::pixelX(const Coord& c) const
{
    return c.base ? toPixel(*c.base + c.units * uw()) : toPixel(X + c.units * uw() + c.px);
}

int Frame::pixelY(const Coord& c) const
{
    return c.base ? toPixel(*c.base + c.units * uh()) : toPixel(Y + c.units * uh() + c.px);
}

void drawLayout(DiagramContext& context, const Frame& frame, int markerStyle, const Layout& layout)
{
    DiagramCanvas& canvas = context.canvas;
    for (const Step& s : layout.steps()) {
        switch (s.type) {
        case Step::Type::Member:
            drawDiagramComponent(context, s.element, toPixel(frame.X + s.box.x * frame.uw()),
                                 toPixel(frame.Y + s.box.y * frame.uh()), s.box.w * frame.uw(), s.box.h * frame.uh(),
                                 markerStyle, s.thirdLeadDown, s.sideMarker);
            break;
        case Step::Type::Wire:
            canvas.line(frame.pixelX(s.a.x), frame.pixelY(s.a.y), frame.pixelX(s.b.x), frame.pixelY(s.b.y));
            break;
        case Step::Type::Dots:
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

std::vector<std::string> splitFields(std::string_view text, std::string_view separator)
{
    std::vector<std::string> fields;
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
    if (!fields.empty() && fields.back().empty())
        fields.pop_back();
    return fields;
}

} // namespace layout
