#pragma once
// Room left on the workbench. The editing tools keep the bench within the
// limits a saved experiment must keep (app/tables/limits.h): no more wires
// than a file may hold, no wire with more points than a file may hold, and
// nothing placed beyond the coordinates a file may hold. So whatever the
// bench holds saves into a file that opens again.
#include "app/tables/records.h"

// The points of both wire tables together.
long long pointsOnBench();

// How many points a wire that now has `pointsNow` of the `pointsInAll`
// points of the bench may have after a change: no more than a file takes for
// one wire or, with every other wire as it is, for all of them.
int wirePointRoom(long long pointsInAll, int pointsNow);

// Whether the wire tables have room for one more wire (a drawn wire or a
// probe contact).
bool roomForWire();

// Thins a point list longer than maxCount to maxCount points taken evenly
// along it; the two ends stay. A list never shrinks below its two ends.
void fitWirePoints(Table<WirePoint>& points, int maxCount);

// A coordinate, or every point of a list, kept within the bench.
int clampToBench(long long v);
void clampToBench(Table<WirePoint>& points);
