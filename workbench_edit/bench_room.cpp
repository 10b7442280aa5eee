/*
 * Counts and caps what the workbench holds, so edits stay within the limits table. Point totals
 * are summed over both wire tables, and a wire's room is what the per-wire and all-wires limits
 * leave it. Coordinates are clamped to plus or minus MaxCoordinate, and point lists longer than
 * their room are thinned by index.
 */
#include "workbench_edit/bench_room.h"

#include <algorithm>
#include <vector>

#include "app/tables/limits.h"
#include "app/tables/workbench_tables.h"

long long pointsOnBench()
{
    long long n = 0;
    for (const WireTable* table : {&wireTable, &freeWireTable})
        for (const WireRecord& w : *table)
            n += w.points.size();
    return n;
}

int wirePointRoom(long long pointsInAll, int pointsNow)
{
    const long long others = pointsInAll - pointsNow;
    return static_cast<int>(std::clamp<long long>(limits::MaxPointsInAll - others, 0, limits::MaxPointsPerWire));
}

bool roomForWire()
{
    return wireTable.size() + freeWireTable.size() < limits::MaxWires;
}

void fitWirePoints(Table<WirePoint>& points, int maxCount)
{
    const int n = points.size();
    // Raising maxCount to 2 keeps both ends and keeps maxCount - 1 from being zero in the division
    // below.
    maxCount = std::max(maxCount, 2);
    if (n <= maxCount)
        return;
    // Resampled points lie about equally far apart, so points taken evenly
    // by index lie evenly along the wire.
    std::vector<WirePoint> kept;
    kept.reserve(static_cast<std::size_t>(maxCount));
    for (int k = 0; k < maxCount; ++k) {
        // k runs from 0 to maxCount - 1, so the first and last picks are indexes 1 and n; for n =
        // 10 and maxCount = 4 the kept indexes are 1, 4, 7 and 10.
        const long long index = 1 + static_cast<long long>(k) * (n - 1) / (maxCount - 1);
        kept.push_back(points[static_cast<int>(index)]);
    }
    points.items() = std::move(kept);
}

int clampToBench(long long v)
{
    return static_cast<int>(std::clamp<long long>(v, -limits::MaxCoordinate, limits::MaxCoordinate));
}

void clampToBench(Table<WirePoint>& points)
{
    for (WirePoint& p : points) {
        p.x = clampToBench(p.x);
        p.y = clampToBench(p.y);
    }
}
