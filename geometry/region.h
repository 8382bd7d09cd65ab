#pragma once
// Plane regions for laying heads out: an outline less the surfaces drawn over
// it, with the polygon clipping of the GEOS library.

#include <cstddef>
#include <vector>

#include "geometry/point.h"

namespace region {

using Ring = std::vector<PointD>;

// The rings (outer outlines and the holes in them) of `outline` less every
// polygon of `cuts`, each closed without its first point repeated; pieces
// smaller than `minArea` (in the points' units squared) are dropped. A
// self-crossing outline or cut is mended first (as GEOS makes it valid).
// Empty when nothing is left; the outline itself when GEOS fails.
std::vector<Ring> difference(const Ring& outline, const std::vector<Ring>& cuts, double minArea);

// A region parted by its width: `wide` the pieces of what a disc of diameter
// `width` rolled inside it covers (the region shrunk by half the width and
// grown back, square corners kept square), `narrow` the pieces left over,
// each piece its rings, pieces smaller than `minArea` dropped. Everything one
// wide piece when GEOS fails.
struct WidthParts {
  std::vector<std::vector<Ring>> wide, narrow;
};
WidthParts partByWidth(const std::vector<Ring>& rings, double width, double minArea);

// The area the rings bound (even-odd rule), in the points' units squared.
double area(const std::vector<Ring>& rings);
// How deep each ring lies in the others: 0 for an outer outline, 1 for a
// hole in it, 2 for an island in the hole, ...
std::vector<int> depths(const std::vector<Ring>& rings);

// Whether `p` lies inside the region the rings bound (even-odd rule).
bool inside(const std::vector<Ring>& rings, PointD p);

// `points` (a line, or an outline when `closed`) with only the vertices it
// needs to stay within `tolerance` of itself (Douglas-Peucker, by GEOS). The
// points as they were when GEOS cannot.
std::vector<PointD> simplify(const std::vector<PointD>& points, bool closed, double tolerance);
// `outline` cut into pieces of at most `maxVertices` vertices, halved across
// its longer side until every piece is that small; the pieces together are
// the outline.
std::vector<Ring> splitOutline(const Ring& outline, size_t maxVertices);
// One outline for a polygon with holes: each hole joined to the outline by a
// cut of no width, so that the hole lies outside it (by either fill rule).
Ring keyhole(const Ring& outer, const std::vector<Ring>& holes);
// The distance from `p` to the nearest ring.
double distanceToOutline(const std::vector<Ring>& rings, PointD p);

}  // namespace region
