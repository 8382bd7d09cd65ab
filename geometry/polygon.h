#pragma once
// Plane geometry on the plan's points that needs no library: whether a point
// lies in a polygon and how far it is from a segment or an outline. The
// head layout, the pipe routing, the watering analysis and the zoning share
// these, so that an edge is judged by one rule everywhere.

#include <vector>

#include "geometry/point.h"

// Whether `p` lies inside `polygon` (even-odd rule; the polygon closes
// itself from its last point to its first).
bool insidePolygon(const std::vector<PointD>& polygon, PointD p);

// The distance from `p` to the segment from `a` to `b`.
double distanceToSegment(PointD p, PointD a, PointD b);
// The point of the segment from `a` to `b` nearest `p`.
PointD nearestOnSegment(PointD a, PointD b, PointD p);

// The distance from `p` to the nearest edge of `polygon` (closed); 1e300
// for an empty one.
double distanceToOutline(const std::vector<PointD>& polygon, PointD p);
