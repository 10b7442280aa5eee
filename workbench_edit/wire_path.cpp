/*
 * Wire point lists are 1-based tables: points[1] is the first point and last() is the final one.
 * resampleWirePoints walks a drawn path once, keeping or subdividing points by their distance from
 * the last point kept, then fitWirePoints brings the count within maxCount. smoothWirePath picks
 * knots and derives a sample spacing from their total chord length. sampleBezierSpline then gets
 * per-segment control points from computeSplineControlPoints, which for two or more segments
 * solves one tridiagonal system per coordinate through solveControlPointSystem.
 */
#include "workbench_edit/wire_path.h"

#include <algorithm>
#include <cmath>

#include "app/tables/workbench_tables.h"
#include "workbench_edit/bench_room.h"

void getWireEndpoints(const PointList& points, int& firstX, int& firstY, int& lastX, int& lastY)
{
    firstX = points[1].x;
    firstY = points[1].y;
    lastX = points.last().x;
    lastY = points.last().y;
}

// Terminal names must match exactly, and the scan stops at the first wire found in either
// direction.
int hasConnection(std::string_view terminalA, std::string_view terminalB)
{
    for (const WireRecord& wire : wireTable) {
        if ((wire.endA == terminalA && wire.endB == terminalB) || (wire.endA == terminalB && wire.endB == terminalA))
            return 1;
    }
    return 0;
}

// ref is the last point kept, not the last point read. Each interior point's squared distance from
// ref decides its fate: under 25 (closer than 5 px) it is dropped, up to 49 it is kept as is, and
// beyond that the run from ref toward it is cut into 5 px steps. Points are appended, so result
// keeps its earlier contents.
void resampleWirePoints(const PointList& points, PointList& result, int maxCount)
{
    const int n = points.size();
    if (n == 0)
        return;
    PointList resampled;
    WirePoint ref = points[1];
    resampled.append(ref);
    for (int i = 2; i <= n - 1; ++i) {
        const WirePoint& c = points[i];
        const double ddx = static_cast<double>(c.x) - ref.x;
        const double ddy = static_cast<double>(c.y) - ref.y;
        const double d = ddx * ddx + ddy * ddy;
        if (d < 25)
            continue;
        if (d <= 49) {
            resampled.append(c);
            ref = c;
            continue;
        }
        // Example: ref (0,0) and point (12,0) give d = 144, h = 12 and k = 2, which adds (5,0) and
        // (10,0). ref moves to (10,0), and the 2 px left over count toward the next point.
        const int h = static_cast<int>(std::floor(std::sqrt(d)));
        const int k = h / 5;
        WirePoint last = ref;
        for (int j = 1; j <= k; ++j) {
            last = {static_cast<int>(ddx * j * 5 / h + ref.x), static_cast<int>(ddy * j * 5 / h + ref.y)};
            resampled.append(last);
        }
        ref = last;
    }
    if (n > 1)
        resampled.append(points[n]);
    fitWirePoints(resampled, maxCount);
    for (const WirePoint& p : resampled)
        result.append(p);
}

double measureDistance(const WirePoint& p, const WirePoint& q)
{
    const double dx = static_cast<double>(p.x) - q.x;
    const double dy = static_cast<double>(p.y) - q.y;
    return std::sqrt(dx * dx + dy * dy);
}

void smoothWirePath(const PointList& points, PointList& result, int maxCount)
{
    result.clear();
    const int n = points.size();
    if (n == 0)
        return;
    PointList knots;
    knots.append(points[1]);
    for (int i = 2; i <= n - 1; ++i) {
        const double dx = static_cast<double>(points[i].x) - knots.last().x;
        const double dy = static_cast<double>(points[i].y) - knots.last().y;
        // A point becomes a knot only when it lies more than 20 px (squared 400) from the previous
        // knot. The last path point is added regardless, even if it is closer.
        if (dx * dx + dy * dy - 400.0 > Tolerance)
            knots.append(points[i]);
    }
    if (n > 1)
        knots.append(points[n]);
    // Each stretch between knots gives one point per spacing (at least one),
    // so a spacing of length / (maxCount - knots) keeps within maxCount. A
    // wire whose ends lie far apart is never sampled point by point first.
    double length = 0.0;
    for (int i = 1; i < knots.size(); ++i)
        length += measureDistance(knots[i], knots[i + 1]);
    double spacing = 5.0;
    // Example: a length of 1000 over 10 knots with maxCount 100 gives 1000/5 + 10 = 210 > 100, so
    // spacing becomes 1000/90, about 11.1. std::max keeps the divisor at 1 or more once the knots
    // alone reach maxCount.
    if (length / spacing + knots.size() > maxCount)
        spacing = length / std::max(1, maxCount - knots.size());
    sampleBezierSpline(knots, spacing, result);
    fitWirePoints(result, maxCount);
    // A curve through knots at the bench's edge may swing past it.
    clampToBench(result);
}

void sampleBezierSpline(const PointList& knots, double spacing, PointList& result)
{
    // A spacing below 0.1 or an empty knot list leaves result untouched; a single knot yields just
    // that knot.
    if (spacing - 0.1 < -Tolerance || knots.empty())
        return;
    PointList c1;
    PointList c2;
    computeSplineControlPoints(knots, c1, c2);
    PointList sampled;
    for (int i = 1; i <= knots.size() - 1; ++i) {
        const WirePoint& k0 = knots[i];
        const WirePoint& k1 = knots[i + 1];
        sampled.append(k0);
        // The samples sit at t = 1/n … (n-1)/n. Example: a chord of 20 with spacing 5 gives n = 4
        // and three points at t = 0.25, 0.5 and 0.75 after the knot. A chord under twice the
        // spacing adds only its start knot.
        const int n = static_cast<int>(measureDistance(k0, k1) / spacing);
        for (int j = 2; j <= n; ++j) {
            const double t = static_cast<double>(j - 1) / n;
            const double u = 1.0 - t;
            const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
            sampled.append({static_cast<int>(a * k0.x + b * c1[i].x + c * c2[i].x + d * k1.x),
                            static_cast<int>(a * k0.y + b * c1[i].y + c * c2[i].y + d * k1.y)});
        }
    }
    sampled.append(knots.last());
    result = std::move(sampled);
}

namespace {
// Solves one coordinate of the control points for N >= 2 segments.
std::vector<double> solveCoordinate(const PointList& knots, int WirePoint::*coordinate)
{
    const int segments = knots.size() - 1;
    auto k = [&](int i) { return static_cast<double>(knots[i].*coordinate); };
    std::vector<double> rhs(static_cast<std::size_t>(segments));
    // These right-hand sides match the rows solveControlPointSystem assumes: 2 on the first row, 4
    // inside, 3.5 on the last, and 1 beside each. rhs is 0-based while knots are 1-based, so row
    // i-1 uses knots i and i+1.
    rhs[0] = k(1) + 2 * k(2);
    for (int i = 2; i <= segments - 1; ++i)
        rhs[static_cast<std::size_t>(i - 1)] = 4 * k(i) + 2 * k(i + 1);
    rhs[static_cast<std::size_t>(segments - 1)] = (8 * k(segments) + k(segments + 1)) / 2;
    std::vector<double> solution;
    solveControlPointSystem(rhs, solution);
    return solution;
}
}  // namespace

void computeSplineControlPoints(const PointList& knots, PointList& firstControls, PointList& secondControls)
{
    const int segments = knots.size() - 1;
    if (segments < 1)
        return;
    if (segments == 1) {
        // The first control lies a third of the way along the segment, and the second reflects the
        // first knot through it, which puts it at two thirds. Example: knots (0,0) and (9,3) give
        // (3,1) and (6,2), with integer division truncating.
        const WirePoint c1{(2 * knots[1].x + knots[2].x) / 3, (2 * knots[1].y + knots[2].y) / 3};
        firstControls.append(c1);
        secondControls.append({2 * c1.x - knots[1].x, 2 * c1.y - knots[1].y});
        return;
    }
    const std::vector<double> xs = solveCoordinate(knots, &WirePoint::x);
    const std::vector<double> ys = solveCoordinate(knots, &WirePoint::y);
    auto at = [](const std::vector<double>& v, int k) { return v[static_cast<std::size_t>(k - 1)]; };
    for (int k = 1; k <= segments; ++k) {
        firstControls.append({static_cast<int>(at(xs, k)), static_cast<int>(at(ys, k))});
        // An inner segment's second control mirrors the next segment's first control through their
        // shared knot, so the tangent carries across that knot. The last segment takes the
        // midpoint of its end knot and its first control.
        if (k < segments) {
            secondControls.append({static_cast<int>(2 * knots[k + 1].x - at(xs, k + 1)),
                                   static_cast<int>(2 * knots[k + 1].y - at(ys, k + 1))});
        } else {
            secondControls.append({static_cast<int>((knots[k + 1].x + at(xs, k)) / 2),
                                   static_cast<int>((knots[k + 1].y + at(ys, k)) / 2)});
        }
    }
}

// Forward elimination followed by back substitution for a tridiagonal system whose off-diagonals
// are all 1. tmp[i] keeps 1 over the previous pivot and b the current pivot. An empty rhs gives an
// empty solution, and a single entry gives rhs[0] / 2.
void solveControlPointSystem(const std::vector<double>& rhs, std::vector<double>& solution)
{
    const std::size_t n = rhs.size();
    solution.assign(n, 0.0);
    if (n == 0)
        return;
    std::vector<double> tmp(n, 0.0);
    double b = 2.0;
    solution[0] = rhs[0] / b;
    for (std::size_t i = 1; i < n; ++i) {
        tmp[i] = 1 / b;
        b = (i + 1 < n ? 4.0 : 3.5) - tmp[i];
        solution[i] = (rhs[i] - solution[i - 1]) / b;
    }
    for (std::size_t i = 1; i < n; ++i)
        solution[n - i - 1] -= tmp[n - i] * solution[n - i];
}
