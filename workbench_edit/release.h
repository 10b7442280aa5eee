#pragma once
// Releasing the left button on the workbench canvas ends the drag the press
// started; a dragged wire end is connected to the terminal under the
// pointer, refused, or left free.
#include "app/tables/records.h"

void onWorkbenchLeftButtonUp(int x, int y, int keys);

// result := the points that lie outside the square of half-width r around
// (x, y); points on its border count as inside and are dropped. points and
// result may be the same list.
void removePointsNear(const Table<WirePoint>& points, int x, int y, int r, Table<WirePoint>& result);
