#pragma once
// Point-list routines of wires: end points, connection test, resampling of
// a drawn path and smoothing of a stretched one. All are pure functions of
// their inputs except hasConnection, which reads wireTable.
#include <string_view>
#include <vector>

#include "app/tables/limits.h"
#include "app/tables/records.h"

using PointList = Table<WirePoint>;

// First and last point of a list that holds at least one point.
void getWireEndpoints(const PointList& points, int& firstX, int& firstY, int& lastX, int& lastY);

// 1 when some wire of wireTable joins the two terminals, in either order.
int hasConnection(std::string_view terminalA, std::string_view terminalB);

// Appends the path thinned and subdivided to points about 5 pixels apart;
// the first and last points are kept unchanged. A path so long that this
// would give more than maxCount points gives maxCount points, evenly spread.
void resampleWirePoints(const PointList& points, PointList& result, int maxCount = limits::MaxPointsPerWire);

double measureDistance(const WirePoint& p, const WirePoint& q);

// Replaces result by a smooth curve through the path: knots more than
// 20 pixels apart, a C2 cubic Bezier spline through them, sampled about
// every 5 pixels, or further apart where that would give more than
// maxCount points. The first and last points stay where they were.
void smoothWirePath(const PointList& points, PointList& result, int maxCount = limits::MaxPointsPerWire);
void sampleBezierSpline(const PointList& knots, double spacing, PointList& result);
void computeSplineControlPoints(const PointList& knots, PointList& firstControls, PointList& secondControls);
void solveControlPointSystem(const std::vector<double>& rhs, std::vector<double>& solution);
