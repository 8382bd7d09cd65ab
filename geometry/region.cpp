/*
 * Cuts, parts, splits and thins plan regions held as rings of PointD, most of it through the
 * reentrant GEOS C API. Each public function that needs GEOS opens its own Context. It builds
 * geometries with polygonOf or lineOf into Geometry pointers that destroy themselves through that
 * context, runs the operation, and reads the result back through collect, ringOf or pointsOf.
 * Rings come back flattened, outer outlines and holes in one list, and depths, area and inside
 * tell them apart by the even-odd rule through insidePolygon. When a GEOS call fails, difference,
 * partByWidth, simplify and splitOutline give back their input, while keyhole splices holes by
 * hand without GEOS.
 */
#include "geometry/region.h"

#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/polygon.h"

namespace region {

namespace {

// A GEOS context for one call: reentrant, nothing shared between threads.
class Context {
 public:
  Context() : handle_(GEOS_init_r()) {}
  ~Context() { GEOS_finish_r(handle_); }
  // Copying is deleted so that each handle is finished exactly once, by the Context that made it.
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  GEOSContextHandle_t get() const { return handle_; }

 private:
  GEOSContextHandle_t handle_;
};

// Carries the handle because the reentrant destroy needs it. Each function declares its Context
// before any Geometry, so the geometries, destroyed in reverse order, are freed while the handle
// still lives.
struct GeometryDeleter {
  GEOSContextHandle_t context;
  void operator()(GEOSGeometry* g) const {
    if (g) GEOSGeom_destroy_r(context, g);
  }
};
using Geometry = std::unique_ptr<GEOSGeometry, GeometryDeleter>;

// A valid polygon of `ring`, or null for fewer than three usable points.
Geometry polygonOf(GEOSContextHandle_t c, const Ring& ring) {
  // Non-finite points and repeats of the previous point are dropped, then trailing points equal to
  // the first, so an explicitly closed ring such as (0,0),(1,0),(1,1),(0,0) becomes three points.
  std::vector<PointD> points;
  for (const PointD& p : ring)
    if (std::isfinite(p.x) && std::isfinite(p.y) && (points.empty() || p.x != points.back().x || p.y != points.back().y))
      points.push_back(p);
  while (points.size() > 1 && points.front().x == points.back().x && points.front().y == points.back().y)
    points.pop_back();
  if (points.size() < 3) return Geometry(nullptr, {c});
  // One slot more than the points: a GEOS ring must close, so the index wraps and the last slot
  // repeats the first point.
  GEOSCoordSequence* seq = GEOSCoordSeq_create_r(c, static_cast<unsigned>(points.size() + 1), 2);
  if (!seq) return Geometry(nullptr, {c});
  for (size_t i = 0; i <= points.size(); ++i) {
    const PointD& p = points[i % points.size()];
    GEOSCoordSeq_setXY_r(c, seq, static_cast<unsigned>(i), p.x, p.y);
  }
  // By GEOS's ownership rules the ring takes the sequence and the polygon takes the ring, so
  // neither is freed here.
  GEOSGeometry* shell = GEOSGeom_createLinearRing_r(c, seq);
  if (!shell) return Geometry(nullptr, {c});
  Geometry polygon(GEOSGeom_createPolygon_r(c, shell, nullptr, 0), {c});
  if (!polygon) return polygon;
  if (GEOSisValid_r(c, polygon.get()) == 1) return polygon;
  // GEOSMakeValid can give a multi-polygon or a collection rather than a polygon, which is why
  // collect and splitOutline walk collections.
  return Geometry(GEOSMakeValid_r(c, polygon.get()), {c});
}

Ring ringOf(GEOSContextHandle_t c, const GEOSGeometry* ring) {
  Ring out;
  // The closing point GEOS stores is left out, so n stored coordinates yield n - 1 points; a
  // missing ring or sequence yields an empty ring.
  const GEOSCoordSequence* seq = ring ? GEOSGeom_getCoordSeq_r(c, ring) : nullptr;
  unsigned n = 0;
  if (!seq || !GEOSCoordSeq_getSize_r(c, seq, &n)) return out;
  for (unsigned i = 0; i + 1 < n; ++i) {  // the last point repeats the first
    double x = 0, y = 0;
    GEOSCoordSeq_getXY_r(c, seq, i, &x, &y);
    out.push_back({x, y});
  }
  return out;
}

// The rings of every polygon in `g` (a polygon, a multi-polygon or a
// collection holding them) of at least `minArea`.
void collect(GEOSContextHandle_t c, const GEOSGeometry* g, double minArea, std::vector<Ring>& rings) {
  // The area test is per polygon, holes included, so a polygon below minArea loses its holes with
  // it. Rings under three points are skipped, and other geometry types, such as lines an operation
  // leaves behind, add nothing.
  const int type = GEOSGeomTypeId_r(c, g);
  if (type == GEOS_POLYGON) {
    double area = 0;
    if (!GEOSArea_r(c, g, &area) || area < minArea) return;
    Ring shell = ringOf(c, GEOSGetExteriorRing_r(c, g));
    if (shell.size() >= 3) rings.push_back(std::move(shell));
    const int holes = GEOSGetNumInteriorRings_r(c, g);
    for (int i = 0; i < holes; ++i) {
      Ring hole = ringOf(c, GEOSGetInteriorRingN_r(c, g, i));
      if (hole.size() >= 3) rings.push_back(std::move(hole));
    }
    return;
  }
  if (type == GEOS_MULTIPOLYGON || type == GEOS_GEOMETRYCOLLECTION) {
    const int n = GEOSGetNumGeometries_r(c, g);
    for (int i = 0; i < n; ++i) collect(c, GEOSGetGeometryN_r(c, g, i), minArea, rings);
  }
}

}  // namespace

std::vector<Ring> difference(const Ring& outline, const std::vector<Ring>& cuts, double minArea) {
  // With no cuts the outline is returned as given, without the mending polygonOf would do.
  if (cuts.empty()) return {outline};
  Context context;
  GEOSContextHandle_t c = context.get();
  Geometry left = polygonOf(c, outline);
  if (!left) return {outline};
  for (const Ring& cut : cuts) {
    Geometry hole = polygonOf(c, cut);
    // A cut with fewer than three usable points is skipped; a failing difference abandons all the
    // cuts and returns the outline.
    if (!hole) continue;
    Geometry next(GEOSDifference_r(c, left.get(), hole.get()), {c});
    if (!next) return {outline};
    left = std::move(next);
  }
  std::vector<Ring> rings;
  collect(c, left.get(), minArea, rings);
  return rings;
}

namespace {

// The region even-odd rings bound as one geometry: each ring's polygon turns
// what it covers over.
Geometry regionOf(GEOSContextHandle_t c, const std::vector<Ring>& rings) {
  // Symmetric difference makes nesting alternate: an outer square and a smaller square inside it
  // give the outer one with a hole, and a third ring inside the hole adds an island back. Null
  // when no ring gives a polygon or a step fails.
  Geometry out(nullptr, {c});
  for (const Ring& ring : rings) {
    Geometry g = polygonOf(c, ring);
    if (!g) continue;
    if (!out) {
      out = std::move(g);
      continue;
    }
    Geometry next(GEOSSymDifference_r(c, out.get(), g.get()), {c});
    if (!next) return Geometry(nullptr, {c});
    out = std::move(next);
  }
  return out;
}

}  // namespace

namespace {

// Each polygon of `g` (a polygon, or a collection of them) as its rings, those
// of at least `minArea`.
std::vector<std::vector<Ring>> piecesOf(GEOSContextHandle_t c, const GEOSGeometry* g, double minArea) {
  // Unlike collect alone, the rings stay grouped by polygon, so each piece keeps its outline and
  // its own holes together.
  std::vector<const GEOSGeometry*> polygons;
  const int type = GEOSGeomTypeId_r(c, g);
  if (type == GEOS_POLYGON) {
    polygons.push_back(g);
  } else if (type == GEOS_MULTIPOLYGON || type == GEOS_GEOMETRYCOLLECTION) {
    for (int i = 0; i < GEOSGetNumGeometries_r(c, g); ++i) polygons.push_back(GEOSGetGeometryN_r(c, g, i));
  }
  std::vector<std::vector<Ring>> out;
  for (const GEOSGeometry* polygon : polygons) {
    std::vector<Ring> rings;
    collect(c, polygon, minArea, rings);
    if (!rings.empty()) out.push_back(std::move(rings));
  }
  return out;
}

}  // namespace

WidthParts partByWidth(const std::vector<Ring>& rings, double width, double minArea) {
  WidthParts out;
  // The fallback: all the rings as one wide piece, returned for a width not above zero (NaN
  // included), no rings, or any GEOS failure.
  out.wide = {rings};
  if (!(width > 0) || rings.empty()) return out;
  Context context;
  GEOSContextHandle_t c = context.get();
  Geometry whole = regionOf(c, rings);
  if (!whole) return out;
  // Shrinking by half the width and growing back; flat caps and mitre joins with limit 2 keep
  // square corners square. With width 2, a 10 by 10 square shrinks to 8 by 8 and grows back whole,
  // while a 10 by 1 strip vanishes on shrinking and ends up entirely narrow.
  Geometry shrunk(GEOSBufferWithStyle_r(c, whole.get(), -width / 2, 8, GEOSBUF_CAP_FLAT, GEOSBUF_JOIN_MITRE, 2.0), {c});
  if (!shrunk) return out;
  Geometry grown(GEOSBufferWithStyle_r(c, shrunk.get(), width / 2, 8, GEOSBUF_CAP_FLAT, GEOSBUF_JOIN_MITRE, 2.0), {c});
  if (!grown) return out;
  // Intersecting with the whole region removes anything the mitred growth pushed outside the
  // original outline.
  Geometry wide(GEOSIntersection_r(c, grown.get(), whole.get()), {c});
  Geometry rest(wide ? GEOSDifference_r(c, whole.get(), wide.get()) : nullptr, {c});
  if (!wide || !rest) return out;
  // What is left along the wide part's edges where growing it back fell a
  // hair short is no piece: a hundredth of the width in and out again.
  const double hair = width / 100;
  // With width 2 the hair is 0.02: slivers thinner than 0.04 vanish on shrinking, while a strip of
  // real width survives being taken in and let out again.
  Geometry thinned(GEOSBufferWithStyle_r(c, rest.get(), -hair, 8, GEOSBUF_CAP_FLAT, GEOSBUF_JOIN_MITRE, 2.0), {c});
  Geometry narrow(thinned ? GEOSBufferWithStyle_r(c, thinned.get(), hair, 8, GEOSBUF_CAP_FLAT, GEOSBUF_JOIN_MITRE, 2.0)
                          : nullptr,
                  {c});
  if (!narrow) return out;
  out.wide = piecesOf(c, wide.get(), minArea);
  out.narrow = piecesOf(c, narrow.get(), minArea);
  return out;
}

// A ring's depth is how many other rings contain its first vertex, each ring tested against every
// other, so n rings cost n squared point tests; an empty ring stays at 0.
std::vector<int> depths(const std::vector<Ring>& rings) {
  std::vector<int> out(rings.size(), 0);
  for (size_t i = 0; i < rings.size(); ++i) {
    if (rings[i].empty()) continue;
    for (size_t j = 0; j < rings.size(); ++j)
      if (j != i && insidePolygon(rings[j], rings[i].front())) ++out[i];
  }
  return out;
}

double area(const std::vector<Ring>& rings) {
  const std::vector<int> depth = depths(rings);
  double sum = 0;
  for (size_t i = 0; i < rings.size(); ++i) {
    double twice = 0;
    const Ring& r = rings[i];
    // Shoelace sum: twice the ring's signed area, whose sign follows the winding and is discarded
    // by abs below.
    for (size_t k = 0, j = r.size() - 1; k < r.size(); j = k++) twice += r[j].x * r[k].y - r[k].x * r[j].y;
    // Even depths add and odd depths subtract, whatever each ring's winding: a 10 by 10 outline
    // with a 2 by 2 hole gives 100 - 4 = 96.
    sum += (depth[i] % 2 ? -1 : 1) * std::abs(twice) / 2;
  }
  return std::max(0.0, sum);
}

bool inside(const std::vector<Ring>& rings, PointD p) {
  // Even-odd over all the rings: each ring a point lies in turns it over.
  bool in = false;
  for (const Ring& r : rings) in = in != insidePolygon(r, p);
  return in;
}

double distanceToOutline(const std::vector<Ring>& rings, PointD p) {
  double best = 1e300;
  // Qualified with :: to reach the single-ring function of polygon.h rather than this overload;
  // 1e300 stays when there are no rings.
  for (const Ring& r : rings) best = std::min(best, ::distanceToOutline(r, p));
  return best;
}

namespace {

// An open line string through the points in order, with no closing point added.
Geometry lineOf(GEOSContextHandle_t c, const std::vector<PointD>& points) {
  GEOSCoordSequence* seq = GEOSCoordSeq_create_r(c, static_cast<unsigned>(points.size()), 2);
  if (!seq) return Geometry(nullptr, {c});
  for (size_t i = 0; i < points.size(); ++i) GEOSCoordSeq_setXY_r(c, seq, static_cast<unsigned>(i), points[i].x, points[i].y);
  return Geometry(GEOSGeom_createLineString_r(c, seq), {c});
}

// Every stored coordinate, the last included, unlike ringOf, which drops a ring's repeated closing
// point.
std::vector<PointD> pointsOf(GEOSContextHandle_t c, const GEOSGeometry* g) {
  std::vector<PointD> out;
  const GEOSCoordSequence* seq = g ? GEOSGeom_getCoordSeq_r(c, g) : nullptr;
  unsigned n = 0;
  if (!seq || !GEOSCoordSeq_getSize_r(c, seq, &n)) return out;
  out.reserve(n);
  for (unsigned i = 0; i < n; ++i) {
    double x = 0, y = 0;
    GEOSCoordSeq_getXY_r(c, seq, i, &x, &y);
    out.push_back({x, y});
  }
  return out;
}

// Positive for a ring running counter-clockwise with y upwards: (0,0),(1,0),(1,1),(0,1) gives 1,
// the reversed order -1.
double signedArea(const Ring& r) {
  double a = 0;
  for (size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) a += (r[j].x - r[i].x) * (r[j].y + r[i].y);
  return a / 2;
}

}  // namespace

std::vector<PointD> simplify(const std::vector<PointD>& points, bool closed, double tolerance) {
  // Fewer than three points, a tolerance not above zero or NaN, or any non-finite coordinate leave
  // the points untouched.
  if (points.size() < 3 || !(tolerance > 0)) return points;
  for (const PointD& p : points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return points;
  Context context;
  GEOSContextHandle_t c = context.get();
  // Douglas-Peucker a thousand vertices at a time, each run keeping its ends:
  // a zigzag of many thousands would take the whole line's run minutes.
  constexpr size_t kRun = 1000;
  std::vector<PointD> out;
  out.reserve(points.size());
  const size_t n = points.size() + (closed ? 1 : 0);  // an outline comes back to its start
  auto at = [&](size_t i) { return points[i % points.size()]; };
  // Consecutive runs share an end point: 2500 open points give runs 0 to 1000, 1000 to 2000 and
  // 2000 to 2499. For a closed outline n counts one more and at() wraps the last index to the
  // first point, so the final run ends back at the start.
  for (size_t first = 0; first + 1 < n; first += kRun) {
    const size_t last = std::min(n - 1, first + kRun);
    std::vector<PointD> run;
    run.reserve(last - first + 1);
    for (size_t i = first; i <= last; ++i) run.push_back(at(i));
    Geometry line = lineOf(c, run);
    Geometry simple(line ? GEOSSimplify_r(c, line.get(), tolerance) : nullptr, {c});
    // Douglas-Peucker keeps a line's ends, so the shared point survives in both neighbouring runs,
    // and each run after the first skips its copy; a result that is no line string leaves the run
    // unsimplified.
    std::vector<PointD> kept =
        simple && GEOSGeomTypeId_r(c, simple.get()) == GEOS_LINESTRING ? pointsOf(c, simple.get()) : run;
    if (kept.size() < 2) kept = {run.front(), run.back()};
    out.insert(out.end(), kept.begin() + (out.empty() ? 0 : 1), kept.end());
  }
  // The start point the last run brought back is dropped; a closed outline reduced below three
  // points falls back to the original points.
  if (closed && out.size() > 1 && out.front() == out.back()) out.pop_back();
  if (closed && out.size() < 3) return points;
  return out;
}

std::vector<Ring> splitOutline(const Ring& outline, size_t maxVertices) {
  // Outlines already small enough come back as they are, and so does every outline when
  // maxVertices is under 8.
  if (outline.size() <= maxVertices || maxVertices < 8) return {outline};
  Context context;
  GEOSContextHandle_t c = context.get();
  Geometry whole = polygonOf(c, outline);
  if (!whole) return {outline};
  std::vector<Ring> done;
  // Pieces still too large, halved across their longer side.
  std::vector<Geometry> pending;
  pending.push_back(std::move(whole));
  int rounds = 0;
  // pending is worked as a stack; the round count ends the loop after 9999 pieces taken off it,
  // with the pieces done by then.
  while (!pending.empty() && ++rounds < 10000) {
    Geometry g = std::move(pending.back());
    pending.pop_back();
    std::vector<Ring> rings;
    // minArea 0 keeps every polygon's rings; the count kept is that of the largest ring, shell and
    // holes alike.
    collect(c, g.get(), 0, rings);
    size_t vertices = 0;
    for (const Ring& r : rings) vertices = std::max(vertices, r.size());
    const bool holes = GEOSGeomTypeId_r(c, g.get()) == GEOS_POLYGON && GEOSGetNumInteriorRings_r(c, g.get()) > 0;
    // A piece is done only as a single polygon without holes within the limit; a polygon with
    // holes is halved again whatever its size, so only outlines are returned.
    if (GEOSGeomTypeId_r(c, g.get()) == GEOS_POLYGON && vertices <= maxVertices && !holes) {
      done.push_back(std::move(rings.front()));
      continue;
    }
    if (GEOSGeomTypeId_r(c, g.get()) != GEOS_POLYGON) {
      const int n = GEOSGetNumGeometries_r(c, g.get());
      // GEOSGetGeometryN returns a part the parent owns, and g is freed at the end of this round,
      // so each part is cloned before it is queued.
      for (int i = 0; i < n; ++i) pending.emplace_back(GEOSGeom_clone_r(c, GEOSGetGeometryN_r(c, g.get(), i)), GeometryDeleter{c});
      continue;
    }
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!GEOSGeom_getXMin_r(c, g.get(), &x0) || !GEOSGeom_getYMin_r(c, g.get(), &y0) ||
        !GEOSGeom_getXMax_r(c, g.get(), &x1) || !GEOSGeom_getYMax_r(c, g.get(), &y1))
      return {outline};
    // The cut crosses the bounding box's longer side at its middle: a box 0 to 10 by 0 to 4 is
    // wide and gives boxes x 0 to 5 and x 5 to 10, each spanning y 0 to 4.
    const bool wide = x1 - x0 >= y1 - y0;
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    const double a[2][4] = {{x0, y0, wide ? mx : x1, wide ? y1 : my}, {wide ? mx : x0, wide ? y0 : my, x1, y1}};
    for (const auto& box : a) {
      // Clipping can give a multi-polygon or a collection; that goes to the non-polygon branch on
      // a later round.
      Geometry piece(GEOSClipByRect_r(c, g.get(), box[0], box[1], box[2], box[3]), {c});
      if (!piece || GEOSisEmpty_r(c, piece.get()) == 1) continue;
      pending.push_back(std::move(piece));
    }
  }
  return done.empty() ? std::vector<Ring>{outline} : done;
}

Ring keyhole(const Ring& outer, const std::vector<Ring>& holes) {
  if (outer.size() < 3) return outer;
  Ring result = outer;
  // The outline is turned counter-clockwise (positive signedArea) and each hole clockwise below,
  // so the hole runs opposite to the outline it is spliced into.
  if (signedArea(result) < 0) std::reverse(result.begin(), result.end());
  // Holes joined from the one reaching furthest right, each from its
  // rightmost vertex along a ray to the right to the outline's first edge.
  std::vector<Ring> sorted;
  for (const Ring& h : holes)
    if (h.size() >= 3) sorted.push_back(h);
  auto rightmost = [](const Ring& r) {
    return static_cast<size_t>(std::max_element(r.begin(), r.end(), [](const PointD& a, const PointD& b) {
                                 return a.x < b.x || (a.x == b.x && a.y < b.y);
                               }) - r.begin());
  };
  // Each later hole joins the outline as already widened, so its ray may meet the edges of holes
  // joined before it.
  std::sort(sorted.begin(), sorted.end(), [&](const Ring& a, const Ring& b) { return a[rightmost(a)].x > b[rightmost(b)].x; });
  for (Ring hole : sorted) {
    // The hole runs the other way round.
    if (signedArea(hole) > 0) std::reverse(hole.begin(), hole.end());
    const size_t m = rightmost(hole);
    const PointD p = hole[m];
    double best = 1e300;
    size_t edge = result.size();
    for (size_t i = 0; i < result.size(); ++i) {
      const PointD a = result[i], b = result[(i + 1) % result.size()];
      // Only edges straddling the horizontal line through p count, half-open in y so a vertex on
      // the line counts once; x is where the edge crosses it. Example: p at (2,1) and an edge from
      // (5,0) to (5,3) give x = 5, a distance of 3.
      if ((a.y > p.y) == (b.y > p.y)) continue;
      const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (x >= p.x && x - p.x < best) {
        best = x - p.x;
        edge = i;
      }
    }
    if (edge == result.size()) {
      // No edge to the right: the nearest vertex.
      for (size_t i = 0; i < result.size(); ++i) {
        const double d = std::hypot(result[i].x - p.x, result[i].y - p.y);
        if (d < best) {
          best = d;
          edge = i;
        }
      }
    }
    if (edge == result.size()) continue;
    // The cut runs straight right to where the ray meets the edge, a
    // vertex there taken twice; to the nearest vertex when no edge lies
    // to the right.
    Ring joined;
    joined.reserve(result.size() + hole.size() + 3);
    const PointD a = result[edge], b = result[(edge + 1) % result.size()];
    const bool onEdge = (a.y > p.y) != (b.y > p.y);
    PointD meet = a;
    if (onEdge) meet = {a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y), p.y};
    // The outline up to the edge's start, the meeting point, the whole hole from its rightmost
    // vertex round to it again, the meeting point again, then the rest: on an edge with meet
    // unlike a, result.size() + hole.size() + 3 points, as reserved.
    joined.insert(joined.end(), result.begin(), result.begin() + static_cast<std::ptrdiff_t>(edge) + 1);
    if (onEdge && !(meet == a)) joined.push_back(meet);
    for (size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(m + k) % hole.size()]);
    joined.push_back(meet);
    if (!onEdge) joined.pop_back();  // the vertex itself follows
    joined.insert(joined.end(), result.begin() + static_cast<std::ptrdiff_t>(edge) + (onEdge ? 1 : 0), result.end());
    result = std::move(joined);
  }
  return result;
}

}  // namespace region
