/*
 * Plane geometry on PointD: an even-odd point-in-polygon test, the nearest point on a segment, and
 * distances to a segment or to a closed outline.
 */
#include "geometry/polygon.h"

#include <algorithm>
#include <cmath>

bool insidePolygon(const std::vector<PointD>& polygon, PointD p) {
  bool in = false;
  if (polygon.empty()) return in;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const PointD& a = polygon[i];
    const PointD& b = polygon[j];
    // A horizontal edge fails the first test, so its zero dy is never divided by.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
  }
  return in;
}

PointD nearestOnSegment(PointD a, PointD b, PointD p) {
  const double vx = b.x - a.x, vy = b.y - a.y, len2 = vx * vx + vy * vy;
  // The projection is clamped to the segment. a(0,0), b(10,0), p(15,3) gives t=1.5 clamped to 1,
  // returning (10,0); a zero-length segment returns a.
  const double t = len2 > 0 ? std::clamp(((p.x - a.x) * vx + (p.y - a.y) * vy) / len2, 0.0, 1.0) : 0.0;
  return {a.x + t * vx, a.y + t * vy};
}

double distanceToSegment(PointD p, PointD a, PointD b) {
  const PointD f = nearestOnSegment(a, b, p);
  return std::hypot(p.x - f.x, p.y - f.y);
}

double distanceToOutline(const std::vector<PointD>& polygon, PointD p) {
  // An empty polygon gives 1e300, larger than any real distance.
  double best = 1e300;
  if (polygon.empty()) return best;
  // j trails i, so the last-to-first edge closes the outline.
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
    best = std::min(best, distanceToSegment(p, polygon[j], polygon[i]));
  return best;
}
