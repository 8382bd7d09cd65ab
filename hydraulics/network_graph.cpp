/*
 * Turns the plan's objects into the graph the section solver works on. build checks the scale and
 * the default diameter, and collectLinks makes a link with one point per vertex from each pipe and
 * each pipe-carrying set. joinLinks then indexes vertices and segments in grids, gives valves
 * outlet points and merges near vertices, recording where a vertex meets another pipe's segment.
 * attach places the valves, the source and the heads on a vertex or a new cut. Each segment is
 * split at its sorted cuts into pieces, joined points are numbered into nodes, and anything the
 * source cannot reach even with every valve open is reported.
 */
#include "hydraulics/network_graph.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "document/graphic_plane.h"
#include "hydraulics/friction.h"
#include "hydraulics/head_flow.h"
#include "objects/cable_set.h"
#include "objects/catalogue_lookup.h"
#include "objects/polylines.h"
#include "objects/symbols.h"
#include "partix.h"
#include "platform/i18n.h"
#include "platform/numtext.h"
#include "sections/connection_sets.h"

namespace network {

// Plan units are turned into metres with two decimals, so x = 100 at 0.05 m per unit shows as 5 m.
std::string placeText(PointD u, double metresPerUnit) {
  return "(" + platform::formatFixedComma(u.x * metresPerUnit, 2) + "; " + platform::formatFixedComma(u.y * metresPerUnit, 2) + " m)";
}

std::string kindName(const CWBase& o) {
  std::string name = o.GetKindName();
  return name.empty() ? platform::trCp("Network", "Obiekt") : name;
}

std::string pipeName(const CWBase& pipe) {
  const std::string name = elementName(pipe.elem);
  return name.empty() ? kindName(pipe) : name;
}

namespace {

// A pipe type's inner diameter must lie in this range (mm) to be used.
constexpr double kSmallestDiameterMm = 2.0;
constexpr double kLargestDiameterMm = 1000.0;

double distanceTo(PointD a, PointD b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The grid of the plan in square cells, for what lies near a point.
class Grid {
 public:
  // A cell size that is not positive and finite falls back to 1 plan unit.
  explicit Grid(double cell) : cell_(cell > 0 && std::isfinite(cell) ? cell : 1.0) {}

  template <typename F>
  void forBox(double x0, double y0, double x1, double y1, F f) const {
    const int64_t cx0 = key(x0), cx1 = key(x1), cy0 = key(y0), cy1 = key(y1);
    // A box that covers more than 20000 cells goes into the single kHuge bucket instead of its own
    // cells.
    if ((cx1 - cx0 + 1) * (cy1 - cy0 + 1) > kMaxCells) {
      f(kHuge);
      return;
    }
    for (int64_t y = cy0; y <= cy1; ++y)
      for (int64_t x = cx0; x <= cx1; ++x) f((y << 32) ^ (x & 0xFFFFFFFF));
  }
  void add(double x0, double y0, double x1, double y1, int item) {
    forBox(x0, y0, x1, y1, [&](int64_t k) { cells_[k].push_back(item); });
  }
  // Every item whose box meets the box; an item may come more than once.
  template <typename F>
  void near(double x0, double y0, double x1, double y1, F f) const {
    auto visit = [&](int64_t k) {
      auto it = cells_.find(k);
      if (it != cells_.end())
        for (int item : it->second) f(item);
    };
    // The kHuge bucket is visited once before the box's own cells and skipped inside forBox, so
    // oversized items are found by every query without a second visit.
    if (cells_.count(kHuge)) visit(kHuge);
    forBox(x0, y0, x1, y1, [&](int64_t k) {
      if (k != kHuge) visit(k);
    });
  }

 private:
  int64_t key(double v) const {
    const double c = std::floor(v / cell_);
    // Clamping before the cast keeps huge or infinite coordinates within int64_t.
    return static_cast<int64_t>(std::clamp(c, -1e9, 1e9));
  }
  static constexpr int64_t kMaxCells = 20000;
  static constexpr int64_t kHuge = INT64_MIN;
  double cell_;
  std::unordered_map<int64_t, std::vector<int>> cells_;
};

// A point where a segment is cut: a T joint, a head, or a valve (which cuts
// it in two points, its inlet before and its outlet after).
struct Cut {
  double t = 0;  // along the segment, 0 to 1
  int point = -1;
  int outlet = -1;  // a valve's outlet, after the cut
};

// Builds the graph: the links, their joins, the valves, the source and the
// consumers on them, the pieces between the points and the nodes.
class GraphBuilder {
 public:
  GraphBuilder(const CGraphicPlane& doc, const CDBSets* sets, const Options& options, Graph& graph, Result& out)
      : doc_(doc), sets_(sets), options_(options), g_(graph), out_(out) {}

  bool build();

 private:
  // Each point also gets its element in joins_ so the two stay indexed alike. After joinLinks,
  // callers must also extend isOutlet_ for each new point.
  int newPoint(PointD at) {
    g_.points.push_back(at);
    joins_.add();
    return static_cast<int>(g_.points.size()) - 1;
  }
  void collectLinks();
  void joinLinks();
  // The point of the network at `at`: the nearest vertex, else a cut of the
  // nearest segment within the tolerance; -1 when none is near.
  int attach(PointD at, bool cutValve = false, int* outlet = nullptr);
  void warn(std::vector<Warning>& list, const char* kind, int object, std::string text) {
    list.push_back({kind, object, std::move(text)});
  }

  const CGraphicPlane& doc_;
  const CDBSets* sets_;
  const Options& options_;
  Graph& g_;
  Result& out_;
  // This is the join tolerance in plan units, set by build from joinToleranceM.
  double tolU_ = 0;

  Joins joins_;
  std::vector<std::vector<std::vector<Cut>>> cuts_;  // by link, by segment
  std::vector<std::vector<int>> segmentStart_;       // a point other than the vertex's, -1 none
  std::vector<char> isOutlet_;                       // points that start after a valve
  Grid vertexGrid_{1.0}, segmentGrid_{1.0};
  // A segment's id is its index here, and that id is what segmentGrid_ stores.
  std::vector<std::pair<int, int>> segmentsById_;  // (link, segment)
};

void GraphBuilder::collectLinks() {
  const auto& objects = doc_.objects();
  for (size_t i = 0; i < objects.size(); ++i) {
    const CWBase& o = *objects[i];
    if (o.deleted) continue;
    Link link;
    link.object = static_cast<int>(i);
    CElem* type = nullptr;
    // A pipe uses its own element as its type only when a type is assigned and the element has
    // data of pipe kind.
    if (o.GetType() == kTypePipe) {
      const auto& pipe = static_cast<const CWPipe&>(o);
      link.pts = pipe.verticesU;
      if (pipe.typeAssigned && pipe.elem && pipe.elem->data && pipe.elem->kind == kKindPipe) type = pipe.elem;
    } else if (o.GetType() == kTypeSet) {
      const auto& set = static_cast<const CWSet&>(o);
      // A null sets_ gives index −1, so the set is skipped before sets_ would be used.
      const int index = sets_ ? sets_->find(static_cast<int32_t>(set.kindWord)) : -1;
      if (index < 0 || !sets_->item(index).hasPipe) continue;
      link.pts = set.verticesU;
      // When several available elements are of pipe kind, the last one becomes the type.
      for (CElem* e : sets_->item(index).availableElements())
        if (e && e->data && e->kind == kKindPipe) type = e;
    } else {
      continue;
    }
    // Links with fewer than two vertices or with a non-finite vertex are dropped without a
    // warning.
    if (link.pts.size() < 2) continue;
    bool finite = true;
    for (const PointD& p : link.pts) finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
    if (!finite) continue;
    if (type) {
      const auto* rura = static_cast<const CRura*>(type->data);
      const double d = rura->innerDiameter;
      if (!(d >= kSmallestDiameterMm && d <= kLargestDiameterMm)) {
        // strnlen bounds the name by the array's size, so a name that fills the array is still
        // read safely.
        const std::string name(rura->name, strnlen(rura->name, sizeof rura->name));
        warn(out_.warnings, "badDiameter", link.object,
             platform::substituted(
                 platform::trCp("Network",
                                "Typ rury „%1” ma niedopuszczalną średnicę wewnętrzną %2 mm; rurę %3 pominięto."),
                 {name, std::isfinite(d) ? platform::formatFixedComma(d, 1) : std::string("?"),
                  placeText(link.pts.front(), g_.metresPerUnit)}));
        // A pipe with a bad diameter is listed as unconnected and gets no link, so no piece or
        // point comes from it.
        out_.unconnected.push_back(link.object);
        continue;
      }
      link.diameterMm = d;
    } else {
      link.diameterMm = options_.defaultDiameterMm;
      link.assumed = true;
      warn(out_.warnings, "untypedPipe", link.object,
           platform::substituted(
               platform::trCp("Network", "Rura %1 nie ma typu: przyjęto średnicę wewnętrzną %2 mm."),
               {placeText(link.pts.front(), g_.metresPerUnit), platform::formatFixedComma(link.diameterMm, 1)}));
    }
    // Each vertex gets its own point here; vertices of different links become one point later,
    // through joins_.
    for (const PointD& p : link.pts) link.point.push_back(newPoint(p));
    g_.links.push_back(std::move(link));
  }
}

void GraphBuilder::joinLinks() {
  const double tol = tolU_;
  // With a tolerance of 25 units, vertex cells are 50 units and segment cells 100. Segment boxes
  // are grown by the tolerance so that a vertex near a segment is found.
  vertexGrid_ = Grid(2 * tol);
  segmentGrid_ = Grid(4 * tol);
  cuts_.resize(g_.links.size());
  segmentStart_.resize(g_.links.size());
  for (size_t l = 0; l < g_.links.size(); ++l) {
    const Link& link = g_.links[l];
    cuts_[l].resize(link.pts.size() - 1);
    segmentStart_[l].assign(link.pts.size() - 1, -1);
    for (size_t k = 0; k < link.pts.size(); ++k) {
      const PointD p = link.pts[k];
      vertexGrid_.add(p.x, p.y, p.x, p.y, link.point[k]);
    }
    for (size_t k = 0; k + 1 < link.pts.size(); ++k) {
      const PointD a = link.pts[k], b = link.pts[k + 1];
      segmentsById_.push_back({static_cast<int>(l), static_cast<int>(k)});
      segmentGrid_.add(std::min(a.x, b.x) - tol, std::min(a.y, b.y) - tol, std::max(a.x, b.x) + tol,
                       std::max(a.y, b.y) + tol, static_cast<int>(segmentsById_.size()) - 1);
    }
  }
  // This covers the points made so far; newPoint callers below push one entry for each point they
  // add.
  isOutlet_.assign(g_.points.size(), 0);

  // A pipe that starts at a section valve starts after it.
  const auto& objects = doc_.objects();
  for (size_t i = 0; i < objects.size(); ++i) {
    const CWBase& o = *objects[i];
    // The water source is not a section valve and gets no outlet point.
    if (o.deleted || o.GetType() != kTypeValve || static_cast<const CWValve&>(o).isWaterSource) continue;
    const auto& v = static_cast<const CWValve&>(o);
    Valve valve;
    valve.object = static_cast<int>(i);
    valve.section = v.GetSectionNo();
    const PointD at{v.posUx, v.posUy};
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) continue;
    valve.outlet = newPoint(at);
    isOutlet_.push_back(1);
    for (const Link& link : g_.links)
      if (distanceTo(link.pts.front(), at) <= tol && !isOutlet_[link.point.front()]) {
        isOutlet_[link.point.front()] = 1;
        joins_.join(link.point.front(), valve.outlet);
        ++valve.outletPipes;
      }
    g_.valves.push_back(valve);
  }

  // Vertices near each other are one point; a vertex near another pipe's
  // segment joins it there.
  for (size_t l = 0; l < g_.links.size(); ++l) {
    const Link& link = g_.links[l];
    for (size_t k = 0; k < link.pts.size(); ++k) {
      const int pi = link.point[k];
      // Outlet points are kept out of vertex merging both ways, so a pipe starting after a valve
      // is never merged with the pipe feeding the valve.
      if (isOutlet_[pi]) continue;
      const PointD p = link.pts[k];
      vertexGrid_.near(p.x - tol, p.y - tol, p.x + tol, p.y + tol, [&](int q) {
        if (q != pi && !isOutlet_[q] && distanceTo(g_.points[q], p) <= tol) joins_.join(pi, q);
      });
      segmentGrid_.near(p.x - tol, p.y - tol, p.x + tol, p.y + tol, [&](int id) {
        const auto [ol, ok] = segmentsById_[id];
        // A vertex is not tested against the two segments of its own link that meet at it.
        if (ol == static_cast<int>(l) && (ok == static_cast<int>(k) || ok + 1 == static_cast<int>(k))) return;
        const Link& other = g_.links[ol];
        const PointD a = other.pts[ok], b = other.pts[ok + 1];
        const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        if (len2 <= 0) return;
        // The vertex is projected onto the segment. For (0,0)–(10,0) and p = (4, 0.1), t = 0.4,
        // the foot is (4, 0) and the distance is 0.1.
        const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
        if (t <= 0 || t >= 1) return;
        const PointD foot{a.x + t * dx, a.y + t * dy};
        // Vertices within the tolerance of a segment end are left to vertex merging, so only a
        // true T joint cuts the segment.
        if (distanceTo(foot, p) > tol || distanceTo(a, p) <= tol || distanceTo(b, p) <= tol) return;
        // A point already joined to one of this segment's cuts is not cut in a second time.
        for (const Cut& c : cuts_[ol][ok])
          if (joins_.find(c.point) == joins_.find(pi)) return;
        cuts_[ol][ok].push_back({t, pi, -1});
      });
    }
  }
}

int GraphBuilder::attach(PointD at, bool cutValve, int* outlet) {
  const double tol = tolU_;
  int best = -1;
  double bestD = tol;
  vertexGrid_.near(at.x - tol, at.y - tol, at.x + tol, at.y + tol, [&](int q) {
    if (isOutlet_[q]) return;
    const double d = distanceTo(g_.points[q], at);
    // The first vertex found within the tolerance is kept, and later ones replace it only when
    // strictly nearer.
    if (d <= bestD && (best < 0 || d < bestD)) best = q, bestD = d;
  });
  // A valve on a vertex inside a pipe cuts the pipe there.
  if (best >= 0 && cutValve && outlet) {
    // Only an inner vertex qualifies. The segment starting there is set to begin at the valve's
    // outlet, so the vertex acts as the inlet and the pipe runs on after the valve. If no inner
    // vertex qualifies, the vertex is still returned without a cut.
    for (size_t l = 0; l < g_.links.size(); ++l)
      for (size_t k = 1; k + 1 < g_.links[l].pts.size(); ++k)
        if (g_.links[l].point[k] == best && segmentStart_[l][k] < 0) {
          segmentStart_[l][k] = *outlet;
          return best;
        }
    return best;
  }
  if (best >= 0) return best;
  int segId = -1;
  double t = 0;
  bestD = tol;
  segmentGrid_.near(at.x - tol, at.y - tol, at.x + tol, at.y + tol, [&](int id) {
    const auto [l, k] = segmentsById_[id];
    // A valve is not fed by the pipes that start at it.
    if (outlet && joins_.find(g_.links[l].point.front()) == joins_.find(*outlet)) return;
    const PointD a = g_.links[l].pts[k], b = g_.links[l].pts[k + 1];
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    if (len2 <= 0) return;
    // The projection is clamped to the segment, so a point past an end measures to that end. Equal
    // distances go to the lower segment id, which makes the choice independent of visiting order.
    const double s = std::clamp(((at.x - a.x) * dx + (at.y - a.y) * dy) / len2, 0.0, 1.0);
    const double d = distanceTo({a.x + s * dx, a.y + s * dy}, at);
    if (d <= bestD && (segId < 0 || d < bestD || (d == bestD && id < segId))) segId = id, bestD = d, t = s;
  });
  if (segId < 0) return -1;
  const auto [l, k] = segmentsById_[segId];
  const PointD a = g_.links[l].pts[k], b = g_.links[l].pts[k + 1];
  const int p = newPoint({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
  isOutlet_.push_back(0);
  // A valve's cut carries its outlet, so the piece after the cut starts from the outlet and the
  // valve sits between the new point and its outlet.
  cuts_[l][k].push_back({t, p, cutValve && outlet ? *outlet : -1});
  return p;
}

bool GraphBuilder::build() {
  g_.metresPerUnit = metresPerPlanUnit(doc_.scaleDenominator, doc_.pixelsPerCm);
  // A scale that is not finite, not positive or too large stops the build with an error, and no
  // graph is made.
  if (!(std::isfinite(g_.metresPerUnit) && g_.metresPerUnit > 0 && g_.metresPerUnit < 1e6)) {
    out_.error = platform::trCp("Network", "Skala rysunku projektu jest niepoprawna.");
    return false;
  }
  // The tolerance is converted to plan units, so 0.25 m at 0.01 m per unit is 25 units.
  tolU_ = options_.joinToleranceM / g_.metresPerUnit;
  if (!(options_.defaultDiameterMm >= kSmallestDiameterMm && options_.defaultDiameterMm <= kLargestDiameterMm)) {
    out_.error = platform::trCp("Network", "Średnica przyjmowana dla rur bez typu musi leżeć między 2 a 1000 mm.");
    return false;
  }
  collectLinks();
  joinLinks();

  // The water source, the valves' inlets, the heads and the drip lines.
  const auto& objects = doc_.objects();
  const CWValve* source = nullptr;
  int sourceObject = -1;
  // The first water-source valve that is not deleted is used, and the document must also have its
  // water-source flag set.
  for (size_t i = 0; i < objects.size(); ++i) {
    const CWBase& o = *objects[i];
    if (!o.deleted && o.GetType() == kTypeValve && static_cast<const CWValve&>(o).isWaterSource) {
      source = &static_cast<const CWValve&>(o);
      sourceObject = static_cast<int>(i);
      break;
    }
  }
  if (!source || !doc_.hasWaterSource) {
    out_.error = platform::trCp("Network", "W projekcie nie ma źródła wody.");
    return false;
  }
  for (Valve& v : g_.valves) {
    const auto& o = static_cast<const CWValve&>(*objects[v.object]);
    // A valve that no pipe starts at cuts the pipe it lies on.
    v.inlet = attach({o.posUx, o.posUy}, v.outletPipes == 0, &v.outlet);
    // A valve that lies on no pipe is warned of only when no pipe starts at it either.
    if (v.inlet < 0 && !std::any_of(g_.links.begin(), g_.links.end(), [&](const Link& l) {
          return joins_.find(l.point.front()) == joins_.find(v.outlet);
        }))
      warn(out_.warnings, "unconnected", v.object,
           platform::substituted(platform::trCp("Network", "%1 %2 nie leży na żadnej rurze."),
                                 {kindName(o), placeText({o.posUx, o.posUy}, g_.metresPerUnit)}));
  }
  g_.source = attach({source->posUx, source->posUy});
  if (g_.source < 0) {
    out_.error = platform::substituted(platform::trCp("Network", "Źródło wody %1 nie leży na żadnej rurze."),
                                       {placeText({source->posUx, source->posUy}, g_.metresPerUnit)});
    out_.unconnected.push_back(sourceObject);
    return false;
  }
  for (size_t i = 0; i < objects.size(); ++i) {
    const CWBase& o = *objects[i];
    if (o.deleted || !(isHead(o.GetType()) || o.GetType() == kTypeDripline)) continue;
    const PointD at = placeOf(o);
    Consumer c;
    c.object = static_cast<int>(i);
    c.section = o.GetSectionNo();
    // A head with a non-finite position keeps point −1, as does one near no pipe.
    if (std::isfinite(at.x) && std::isfinite(at.y)) c.point = attach(at);
    if (c.point < 0) {
      out_.unconnected.push_back(c.object);
      warn(out_.warnings, "unconnected", c.object,
           platform::substituted(platform::trCp("Network", "%1 %2 nie leży na żadnej rurze."),
                                 {kindName(o), placeText(at, g_.metresPerUnit)}));
    }
    else if (c.section == kNoSection)
      warn(out_.warnings, "noSection", c.object,
           platform::substituted(platform::trCp("Network", "%1 %2 nie należy do żadnej sekcji."),
                                 {kindName(o), placeText(at, g_.metresPerUnit)}));
    // Every consumer is kept, including those not on a pipe, and the solver and the bypass search
    // skip those with point −1.
    g_.consumers.push_back(c);
  }

  // The pieces of pipe between the points.
  for (size_t l = 0; l < g_.links.size(); ++l) {
    Link& link = g_.links[l];
    for (size_t k = 0; k + 1 < link.pts.size(); ++k) {
      auto& cuts = cuts_[l][k];
      // Cuts are sorted along the segment, and the stable sort keeps the insertion order of cuts
      // at an equal t.
      std::stable_sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) { return a.t < b.t; });
      const double segM = distanceTo(link.pts[k], link.pts[k + 1]) * g_.metresPerUnit;
      // A segment starting at a valve placed on its start vertex begins from that valve's outlet.
      int from = segmentStart_[l][k] >= 0 ? segmentStart_[l][k] : link.point[k];
      double t0 = 0;
      auto piece = [&](int to, double t1) {
        // Points closer than a millimetre along the pipe are one.
        if ((t1 - t0) * segM < 1e-3) {
          joins_.join(from, to);
          return;
        }
        Piece p;
        p.link = static_cast<int>(l);
        p.segment = static_cast<int>(k);
        p.from = from;
        p.to = to;
        p.offsetM = t0 * segM;
        p.lengthM = (t1 - t0) * segM;
        p.diameterMm = link.diameterMm;
        p.assumed = link.assumed;
        // A trial diameter for this segment is used only when it lies in the allowed range, and it
        // clears the assumed flag. A value out of range is ignored without a warning.
        if (auto it = options_.segmentDiameterMm.find(segmentKey(link.object, static_cast<int>(k)));
            it != options_.segmentDiameterMm.end() && it->second >= kSmallestDiameterMm &&
            it->second <= kLargestDiameterMm)
          p.diameterMm = it->second, p.assumed = false;
        p.r = friction::resistance(p.lengthM, p.diameterMm, options_.hazenC);
        g_.pieces.push_back(p);
      };
      for (const Cut& c : cuts) {
        piece(c.point, c.t);
        // After a valve's cut the next piece starts from the valve's outlet, which keeps the valve
        // between its inlet and outlet.
        from = c.outlet >= 0 ? c.outlet : c.point;
        t0 = c.t;
      }
      piece(link.point[k + 1], 1.0);
    }
  }

  // Points joined are one node.
  g_.node.resize(g_.points.size());
  std::unordered_map<int, int> index;
  // Nodes are numbered in the order their groups first appear by point index, so they run from 0
  // to nodeCount − 1.
  for (size_t p = 0; p < g_.points.size(); ++p) {
    const int root = joins_.find(static_cast<int>(p));
    auto [it, fresh] = index.emplace(root, static_cast<int>(index.size()));
    g_.node[p] = it->second;
  }
  g_.nodeCount = static_cast<int>(index.size());

  // What no pipe joins to the source, even with every valve open.
  Joins all;
  for (int n = 0; n < g_.nodeCount; ++n) all.add();
  for (const Piece& p : g_.pieces) all.join(g_.node[p.from], g_.node[p.to]);
  // Every valve that lies on a pipe is treated as open here, so what stays apart cannot get water
  // with any valves open.
  for (const Valve& v : g_.valves)
    if (v.inlet >= 0) all.join(g_.node[v.inlet], g_.node[v.outlet]);
  const int fed = all.find(g_.node[g_.source]);
  // A link is judged by its first point. It is not listed when the same object was the last one
  // added to the unconnected list.
  for (const Link& link : g_.links)
    if (all.find(g_.node[link.point.front()]) != fed &&
        (out_.unconnected.empty() || out_.unconnected.back() != link.object)) {
      out_.unconnected.push_back(link.object);
      warn(out_.warnings, "island", link.object,
           platform::substituted(platform::trCp("Network", "Rura %1 nie jest połączona ze źródłem wody."),
                                 {placeText(link.pts.front(), g_.metresPerUnit)}));
    }
  for (const Consumer& c : g_.consumers)
    if (c.point >= 0 && all.find(g_.node[c.point]) != fed) {
      out_.unconnected.push_back(c.object);
      warn(out_.warnings, "island", c.object,
           platform::substituted(platform::trCp("Network", "%1 %2 leży na rurze niepołączonej ze źródłem wody."),
                                 {kindName(*objects[c.object]), placeText(placeOf(*objects[c.object]), g_.metresPerUnit)}));
    }
  // The build succeeds even with warnings; only the checks above that set error make it fail.
  return true;
}

}  // namespace

bool buildGraph(const CGraphicPlane& doc, const CDBSets* sets, const Options& options, Graph& graph, Result& out) {
  return GraphBuilder(doc, sets, options, graph, out).build();
}

}  // namespace network
