#pragma once
// Pointer moves on the workbench canvas: the hint box follows what the user
// is doing, and the drag that the last left press started is carried out.
// Every drag but the rubber band of a wire being drawn is computed from the
// press point and the copies taken at the press, never from the last move.
#include "app/tables/records.h"

void onWorkbenchMouseMove(int x, int y, int keys);

// How a drag stretches a wire's points.
enum class Stretch { EndA, EndB, Reshape };

// The points moved by (dx, dy) with a weight per point: the first point
// fully and the last not at all (EndA), the reverse (EndB), or rising to the
// grabbed point g and its successor and falling to both ends (Reshape).
Table<WirePoint> stretchPoints(const Table<WirePoint>& points, Stretch how, int dx, int dy, int grabbedPoint = 0);
