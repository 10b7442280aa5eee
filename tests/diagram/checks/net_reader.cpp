#include "diagram/checks/net_reader.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

namespace diagramcheck {

std::string describe(Pt p)
{
    std::ostringstream s;
    s << "(" << p.x << ", " << p.y << ")";
    return s.str();
}

namespace {

class UnionFind {
public:
    explicit UnionFind(std::size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), 0); }
    std::size_t find(std::size_t i)
    {
        while (parent_[i] != i)
            i = parent_[i] = parent_[parent_[i]];
        return i;
    }
    void join(std::size_t a, std::size_t b) { parent_[find(a)] = find(b); }

private:
    std::vector<std::size_t> parent_;
};

double cross(Pt a, Pt b) { return a.x * b.y - a.y * b.x; }
double dot(Pt a, Pt b) { return a.x * b.x + a.y * b.y; }
Pt minus(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
bool same(Pt a, Pt b, double tol) { return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol; }

// One drawn piece on its line: parameters of both ends and of the drawn part.
struct Piece {
    Pt origin, dir;
    double offset;     // the line's distance from (0, 0), signed
    double g0, g1, v0, v1;
};

Piece pieceOf(const Segment& s, bool pixels)
{
    Pt d = minus(s.b, s.a);
    const double length = std::hypot(d.x, d.y);
    d = {d.x / length, d.y / length};
    // One direction per line, so that collinear pieces share it.
    if (d.x < 0 || (d.x == 0 && d.y < 0))
        d = {-d.x, -d.y};
    // The line's origin: the foot of the perpendicular from (0, 0).
    const double offset = cross(d, s.a);
    const Pt origin{-offset * d.y, offset * d.x};
    const double ta = dot(minus(s.a, origin), d), tb = dot(minus(s.b, origin), d);
    Piece p{origin, d, offset, std::min(ta, tb), std::max(ta, tb), 0.0, 0.0};
    double drawnEnd = tb;
    if (pixels) {
        // The last drawn pixel: one step (along the longer axis) short of b.
        const double step = length / std::max(std::fabs(s.b.x - s.a.x), std::fabs(s.b.y - s.a.y));
        drawnEnd = tb > ta ? std::max(ta, tb - step) : std::min(ta, tb + step);
    }
    p.v0 = std::min(ta, drawnEnd);
    p.v1 = std::max(ta, drawnEnd);
    return p;
}

std::vector<Piece> piecesOf(const std::vector<Segment>& wires, bool pixels, double tol)
{
    std::vector<Piece> pieces;
    for (const Segment& s : wires)
        if (!same(s.a, s.b, tol))
            pieces.push_back(pieceOf(s, pixels));
    return pieces;
}

std::vector<Conductor> mergeCollinear(std::vector<Piece> pieces, double tol)
{
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
        if (a.dir.x != b.dir.x)
            return a.dir.x < b.dir.x;
        if (a.dir.y != b.dir.y)
            return a.dir.y < b.dir.y;
        if (a.offset != b.offset)
            return a.offset < b.offset;
        return a.g0 < b.g0;
    });
    std::vector<Conductor> out;
    std::vector<bool> used(pieces.size(), false);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (used[i])
            continue;
        used[i] = true;
        const Piece& first = pieces[i];
        Conductor c{first.origin, first.dir, first.g0, first.g1, first.v0, first.v1};
        // Grow the conductor until no collinear piece touches it.
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                const Piece& p = pieces[j];
                if (used[j] || std::fabs(cross(p.dir, c.dir)) > 1e-9 || std::fabs(p.offset - first.offset) > tol)
                    continue;
                const double shift = dot(minus(p.origin, c.origin), c.dir);
                const double g0 = p.g0 + shift, g1 = p.g1 + shift;
                if (g0 > c.g1 + tol || g1 < c.g0 - tol)
                    continue;
                c.g0 = std::min(c.g0, g0);
                c.g1 = std::max(c.g1, g1);
                c.v0 = std::min(c.v0, p.v0 + shift);
                c.v1 = std::max(c.v1, p.v1 + shift);
                used[j] = true;
                grew = true;
            }
        }
        out.push_back(c);
    }
    return out;
}

// Where a point lies on a conductor.
enum class On { Off, End, Through };

struct Geometry {
    const std::vector<Conductor>& conductors;
    double tol;

    // The parameter of the point on the conductor's line, when it lies on
    // the conductor's geometric extent.
    bool param(const Conductor& c, Pt p, double& t) const
    {
        const Pt rel = minus(p, c.origin);
        if (std::fabs(cross(c.dir, rel)) > tol)
            return false;
        t = dot(rel, c.dir);
        return t >= c.g0 - tol && t <= c.g1 + tol;
    }

    On where(const Conductor& c, Pt p) const
    {
        double t = 0.0;
        if (!param(c, p, t))
            return On::Off;
        for (double e : {c.g0, c.g1, c.v0, c.v1})
            if (std::fabs(t - e) <= tol)
                return On::End;
        return On::Through;
    }

    std::vector<Pt> ends(const Conductor& c) const
    {
        std::vector<Pt> out;
        for (double e : {c.g0, c.v0, c.v1, c.g1}) {
            const Pt p = c.at(e);
            if (std::none_of(out.begin(), out.end(), [&](Pt q) { return same(p, q, tol); }))
                out.push_back(p);
        }
        return out;
    }
};

// In pixels: the drawn pixel nearest to `p` on the conductor's drawn part,
// and whether `p` lies within one pixel of it (the two touch on the screen).
bool withinOnePixel(const Conductor& c, Pt p)
{
    if (c.v1 < c.v0)
        return false;
    const double t = std::clamp(dot(minus(p, c.origin), c.dir), c.v0, c.v1);
    const Pt q = c.at(t);
    return std::fabs(q.x - p.x) <= 1.0 + 1e-9 && std::fabs(q.y - p.y) <= 1.0 + 1e-9;
}

// Whether two conductors share a point of their drawn parts.
bool drawnPartsCross(const Conductor& a, const Conductor& b)
{
    const Pt a0 = a.at(a.v0), a1 = a.at(a.v1), b0 = b.at(b.v0), b1 = b.at(b.v1);
    const Pt da = minus(a1, a0), db = minus(b1, b0);
    const double denom = cross(da, db);
    if (std::fabs(denom) < 1e-12)
        return false;  // in line or parallel: merging has dealt with them
    const double s = cross(minus(b0, a0), db) / denom, t = cross(minus(b0, a0), da) / denom;
    return s >= -1e-9 && s <= 1 + 1e-9 && t >= -1e-9 && t <= 1 + 1e-9;
}

// In pixels, a conductor's end whose last drawn pixel lies within one pixel
// of another conductor that it does not cross meets that conductor: a
// member's box top is truncated to a whole pixel, so its leads may run one
// pixel off the row its parent computed, and on the screen they still meet
// the parent's buses.
bool touchesByAPixel(const Conductor& end, double drawnAt, const Conductor& other)
{
    return withinOnePixel(other, end.at(drawnAt)) && !drawnPartsCross(end, other);
}

}  // namespace

NetReading readNets(const Sheet& sheet)
{
    const double tol = sheet.pixels ? 1e-9 : sheet.tolerance;
    NetReading r;
    r.sheet_ = &sheet;
    r.tol_ = tol;
    const std::vector<Piece> pieces = piecesOf(sheet.wires, sheet.pixels, tol);
    r.conductors = mergeCollinear(pieces, tol);
    const Geometry g{r.conductors, tol};
    const std::size_t nc = r.conductors.size(), nd = sheet.dots.size(), nt = sheet.terminals.size();
    UnionFind uf(nc + nd + nt);

    // Everything that lies at a point: conductors (by index), dots and
    // terminals (by element number).
    auto elementsAt = [&](Pt p) {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < nc; ++i)
            if (g.where(r.conductors[i], p) != On::Off)
                out.push_back(i);
        for (std::size_t i = 0; i < nd; ++i)
            if (same(sheet.dots[i], p, tol))
                out.push_back(nc + i);
        for (std::size_t i = 0; i < nt; ++i)
            if (same(sheet.terminals[i], p, tol))
                out.push_back(nc + nd + i);
        return out;
    };
    auto joinAll = [&](const std::vector<std::size_t>& list) {
        for (std::size_t k = 1; k < list.size(); ++k)
            uf.join(list[0], list[k]);
    };

    // Conductor ends join whatever they touch; dots and terminals join
    // whatever lies under them; links join their two places.
    for (std::size_t i = 0; i < nc; ++i)
        for (Pt e : g.ends(r.conductors[i]))
            joinAll(elementsAt(e));
    auto touchingByAPixel = [&](std::size_t i, double drawnAt) {
        std::vector<std::size_t> out;
        if (sheet.pixels)
            for (std::size_t k = 0; k < nc; ++k)
                if (k != i && touchesByAPixel(r.conductors[i], drawnAt, r.conductors[k]))
                    out.push_back(k);
        return out;
    };
    for (std::size_t i = 0; i < nc; ++i)
        for (double drawnAt : {r.conductors[i].v0, r.conductors[i].v1})
            for (std::size_t k : touchingByAPixel(i, drawnAt))
                uf.join(i, k);
    for (Pt p : sheet.dots)
        joinAll(elementsAt(p));
    for (Pt p : sheet.terminals)
        joinAll(elementsAt(p));
    for (const auto& [a, b] : sheet.links) {
        std::vector<std::size_t> both = elementsAt(a);
        const std::vector<std::size_t> atB = elementsAt(b);
        if (both.empty() || atB.empty())
            continue;
        both.insert(both.end(), atB.begin(), atB.end());
        joinAll(both);
    }

    std::vector<int> netOfRoot(nc + nd + nt, -1);
    auto net = [&](std::size_t element) {
        int& n = netOfRoot[uf.find(element)];
        if (n < 0)
            n = r.netCount++;
        return n;
    };
    for (std::size_t i = 0; i < nc; ++i)
        r.conductorNet_.push_back(net(i));
    for (std::size_t i = 0; i < nd; ++i)
        r.dotNet_.push_back(net(nc + i));
    for (std::size_t i = 0; i < nt; ++i)
        r.terminalNet.push_back(net(nc + nd + i));

    auto linked = [&](Pt p) {
        return std::any_of(sheet.links.begin(), sheet.links.end(),
                           [&](const auto& l) { return same(l.first, p, tol) || same(l.second, p, tol); });
    };
    // Loose ends: each end of a conductor (its geometric end with its last
    // drawn point) must meet another conductor, a dot, a terminal or a link.
    for (std::size_t i = 0; i < nc; ++i) {
        const Conductor& c = r.conductors[i];
        for (auto [geometric, drawn] : {std::pair{c.g0, c.v0}, std::pair{c.g1, c.v1}}) {
            bool met = false;
            for (double t : {geometric, drawn}) {
                const Pt p = c.at(t);
                for (std::size_t e : elementsAt(p))
                    met = met || e != i;
                met = met || linked(p);
            }
            met = met || !touchingByAPixel(i, drawn).empty();
            if (!met)
                r.looseEnds.push_back({c.at(geometric), r.conductorNet_[i]});
        }
    }

    // Junctions: every point where a conductor ends, every terminal and
    // every dot, once.
    std::vector<Pt> points;
    auto addPoint = [&](Pt p) {
        if (std::none_of(points.begin(), points.end(), [&](Pt q) { return same(p, q, tol); }))
            points.push_back(p);
    };
    for (const Conductor& c : r.conductors)
        for (double t : {c.g0, c.g1})
            addPoint(c.at(t));
    for (Pt p : sheet.terminals)
        addPoint(p);
    for (Pt p : sheet.dots)
        addPoint(p);
    for (Pt p : points) {
        Junction j{p};
        int ends = 0, through = 0;
        for (const Conductor& c : r.conductors) {
            const On on = g.where(c, p);
            ends += on == On::End;
            through += on == On::Through;
        }
        // Pieces that end here running the same way are one wire drawn
        // twice (a bus written as two overlapping wires), not two ends.
        std::vector<Pt> armsOfEnds;
        for (const Piece& piece : pieces) {
            const Conductor one{piece.origin, piece.dir, piece.g0, piece.g1, piece.v0, piece.v1};
            if (g.where(one, p) != On::End)
                continue;
            const bool atStart = same(one.at(piece.g0), p, tol) || same(one.at(piece.v0), p, tol);
            const Pt arm = atStart ? piece.dir : Pt{-piece.dir.x, -piece.dir.y};
            if (std::none_of(armsOfEnds.begin(), armsOfEnds.end(), [&](Pt a) { return same(a, arm, 1e-9); }))
                armsOfEnds.push_back(arm);
        }
        j.wireEnds += static_cast<int>(armsOfEnds.size());
        const int terminals = static_cast<int>(
            std::count_if(sheet.terminals.begin(), sheet.terminals.end(), [&](Pt t) { return same(t, p, tol); }));
        ends += terminals;
        j.wireEnds += terminals;
        const bool dotted = std::any_of(sheet.dots.begin(), sheet.dots.end(), [&](Pt d) { return same(d, p, tol); });
        // In pixels, a wire that starts a pixel beside a dot starts under
        // it: on the screen the dot joins it like the wires ending on it.
        int besideTheDot = 0;
        if (sheet.pixels && dotted)
            for (const Conductor& c : r.conductors) {
                if (g.where(c, p) != On::Off)
                    continue;
                const double endsOf[] = {c.g0, c.g1, c.v0, c.v1};
                besideTheDot += std::any_of(std::begin(endsOf), std::end(endsOf), [&](double t) {
                    const Pt q = c.at(t);
                    return std::fabs(q.x - p.x) <= 1.0 + 1e-9 && std::fabs(q.y - p.y) <= 1.0 + 1e-9;
                });
            }
        j.arms = ends + besideTheDot + 2 * through;
        j.endOnCrossing = ends >= 1 && through >= 2;
        // Only a point where something joins: a crossing drawn in pieces
        // is still a crossing.
        const bool needsDot = ends >= 1 && (j.wireEnds >= 3 || j.endOnCrossing);
        if (needsDot && !dotted)
            r.undottedJunctions.push_back(j);
        if (dotted && j.arms < 3)
            r.weakDots.push_back(j);
    }
    return r;
}

int NetReading::netAt(Pt p) const
{
    if (!sheet_)
        return -1;
    const Geometry g{conductors, tol_};
    for (std::size_t i = 0; i < conductors.size(); ++i)
        if (g.where(conductors[i], p) != On::Off)
            return conductorNet_[i];
    for (std::size_t i = 0; i < sheet_->dots.size(); ++i)
        if (same(sheet_->dots[i], p, tol_))
            return dotNet_[i];
    for (std::size_t i = 0; i < sheet_->terminals.size(); ++i)
        if (same(sheet_->terminals[i], p, tol_))
            return terminalNet[i];
    return -1;
}

}  // namespace diagramcheck
