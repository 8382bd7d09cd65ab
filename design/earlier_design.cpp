#include "design/earlier_design.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "document/graphic_plane.h"
#include "document/terrain.h"
#include "geometry/polygon.h"
#include "hydraulics/head_flow.h"
#include "objects/polylines.h"
#include "objects/sprinkler.h"
#include "objects/static_sprinkler.h"
#include "objects/symbols.h"
#include "platform/i18n.h"
#include "settings/app_state.h"
#include "watering/coverage.h"

namespace design {

namespace {

// How near two things must lie to be joined, as the network joins them.
constexpr double kJoinM = 0.25;
// How far off an area's outline a head still stands on it.
constexpr double kOutlineM = 0.3;

bool isConsumer(int type) { return network::isHead(type) || type == kTypeDripline; }
bool inSection(int s) { return s >= 0 && s != kNoSection; }

class Finder {
 public:
  Finder(const CGraphicPlane& doc, const std::vector<const CPrimitive*>& areas)
      : doc_(doc), going_(doc.objects().size(), 0) {
    for (const CPrimitive* a : areas)
      if (a) polygons_.push_back(terrainPolygon(*a, 48));
    join_ = metresToPlanUnits(kJoinM, doc.scaleDenominator, doc.pixelsPerCm);
    edge_ = metresToPlanUnits(kOutlineM, doc.scaleDenominator, doc.pixelsPerCm);
  }

  Earlier run() {
    takeHeads();
    if (sections_.empty() && !anyGoing()) return {};
    takeSections();
    takeBoxes();
    pruneMain();
    Earlier out;
    const auto& objects = doc_.objects();
    for (size_t i = 0; i < going_.size(); ++i) {
      if (!going_[i]) continue;
      out.objects.push_back(static_cast<int>(i));
      const int type = objects[i]->GetType();
      if (isConsumer(type)) ++out.heads;
      else if (type == kTypePipe) ++out.pipes;
      else if (type == kTypeValve) ++out.valves;
      else if (type == kTypeValveBox) ++out.boxes;
    }
    return out;
  }

 private:
  // In an area, or on its outline: heads stand on the outline they water
  // from, a little to either side of the polygon a curve is drawn as.
  bool inside(PointD p) const {
    for (const auto& poly : polygons_) {
      if (insidePolygon(poly, p)) return true;
      for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if (distanceToSegment(p, poly[j], poly[i]) <= edge_) return true;
    }
    return false;
  }
  bool anyGoing() const { return std::find(going_.begin(), going_.end(), 1) != going_.end(); }

  bool strictlyInside(PointD p) const {
    return std::any_of(polygons_.begin(), polygons_.end(), [&](const auto& poly) { return insidePolygon(poly, p); });
  }

  // Whether a head waters the areas: a part circle by the point a little
  // into the middle of its arc (a head on the border of two areas waters the
  // one it faces), anything else by where it stands.
  bool waters(const CWBase& o) const {
    PointD at, from, to;
    bool part = false;
    if (o.GetType() == kTypeSprinkler) {
      const auto& s = static_cast<const CWSprinkler&>(o);
      at = s.posU, from = s.arcStartU, to = s.arcEndU, part = !s.IsFullCircle();
    } else if (o.GetType() == kTypeStaticSprinkler) {
      const auto& s = static_cast<const CWStaticSprinkler&>(o);
      at = s.posU, from = s.arcStartU, to = s.arcEndU, part = s.isCircular() && !s.IsFullCircle();
    } else {
      return inside(network::placeOf(o));
    }
    if (!part) return inside(at);
    // Arcs run counter-clockwise as the plan shows them (y down).
    const double a0 = std::atan2(-(from.y - at.y), from.x - at.x), a1 = std::atan2(-(to.y - at.y), to.x - at.x);
    double span = a1 - a0;
    while (span <= 0) span += 2 * M_PI;
    const double mid = a0 + span / 2;
    return strictlyInside({at.x + edge_ * std::cos(mid), at.y - edge_ * std::sin(mid)});
  }

  // The heads in the areas, and the sections they belong to.
  void takeHeads() {
    const auto& objects = doc_.objects();
    std::map<int, int> left;  // heads of each section outside the areas
    for (size_t i = 0; i < objects.size(); ++i) {
      const CWBase& o = *objects[i];
      if (o.deleted || !isConsumer(o.GetType())) continue;
      const int s = o.GetSectionNo();
      if (waters(o)) {
        going_[i] = 1;
        if (inSection(s)) sections_[s] = true;
      } else if (inSection(s)) {
        ++left[s];
      }
    }
    for (auto& [s, whole] : sections_) whole = left[s] == 0;
  }

  // A whole section's pipes and valves; a section that keeps heads outside
  // the areas, its pipes wholly inside them.
  void takeSections() {
    const auto& objects = doc_.objects();
    for (size_t i = 0; i < objects.size(); ++i) {
      const CWBase& o = *objects[i];
      if (o.deleted || going_[i]) continue;
      const auto it = sections_.find(o.GetSectionNo());
      if (it == sections_.end()) continue;
      if (o.GetType() == kTypePipe) {
        const auto& v = static_cast<const CWPipe&>(o).verticesU;
        if (it->second || (!v.empty() && std::all_of(v.begin(), v.end(), [&](PointD p) { return inside(p); })))
          going_[i] = 1;
      } else if (o.GetType() == kTypeValve && it->second && !static_cast<const CWValve&>(o).isWaterSource) {
        going_[i] = 1;
      }
    }
  }

  // Boxes whose every valve goes.
  void takeBoxes() {
    const auto& objects = doc_.objects();
    for (size_t b = 0; b < objects.size(); ++b) {
      const CWBase& o = *objects[b];
      if (o.deleted || o.GetType() != kTypeValveBox) continue;
      std::vector<PointD> outline;
      for (const Point& c : static_cast<const CWValveBox&>(o).corners())
        outline.push_back({c.x * o.scale, c.y * o.scale});
      int held = 0, goingHere = 0;
      for (size_t i = 0; i < objects.size(); ++i) {
        const CWBase& v = *objects[i];
        if (v.deleted || v.GetType() != kTypeValve || static_cast<const CWValve&>(v).isWaterSource) continue;
        const auto& valve = static_cast<const CWValve&>(v);
        if (!insidePolygon(outline, {valve.posUx, valve.posUy})) continue;
        ++held;
        goingHere += going_[i];
      }
      if (held > 0 && goingHere == held) {
        going_[b] = 1;
        for (const PointD& c : outline) gone_.push_back(c);
      }
    }
  }

  // Whether anything staying lies at `p`: a pipe's vertex or segment (but
  // pipe `self`'s own), a valve or the source, a head or a set.
  bool joinedAt(PointD p, size_t self) const {
    const auto& objects = doc_.objects();
    for (size_t i = 0; i < objects.size(); ++i) {
      const CWBase& o = *objects[i];
      if (o.deleted || going_[i] || i == self) continue;
      const int type = o.GetType();
      if (type == kTypePipe || type == kTypeSet) {
        const auto& v = static_cast<const CWPolyline&>(o).verticesU;
        for (size_t k = 0; k + 1 < v.size(); ++k)
          if (distanceToSegment(p, v[k], v[k + 1]) <= join_) return true;
        if (v.size() == 1 && distance(p, v[0]) <= join_) return true;
      } else if (type == kTypeValve) {
        const auto& valve = static_cast<const CWValve&>(o);
        if (distance(p, {valve.posUx, valve.posUy}) <= join_) return true;
      } else if (isConsumer(type) && distance(p, network::placeOf(o)) <= join_) {
        return true;
      }
    }
    return false;
  }
  bool nearGone(PointD p) const {
    return std::any_of(gone_.begin(), gone_.end(), [&](PointD g) { return distance(p, g) <= join_; });
  }
  static double distance(PointD a, PointD b) { return std::hypot(a.x - b.x, a.y - b.y); }

  // Pipes of no section with an end at what goes and nothing staying there.
  void pruneMain() {
    const auto& objects = doc_.objects();
    for (size_t i = 0; i < objects.size(); ++i) {
      if (!going_[i]) continue;
      const CWBase& o = *objects[i];
      if (o.GetType() == kTypePipe)
        for (const PointD& p : static_cast<const CWPipe&>(o).verticesU) gone_.push_back(p);
      else if (o.GetType() == kTypeValve)
        gone_.push_back({static_cast<const CWValve&>(o).posUx, static_cast<const CWValve&>(o).posUy});
    }
    for (bool changed = true; changed;) {
      changed = false;
      for (size_t i = 0; i < objects.size(); ++i) {
        const CWBase& o = *objects[i];
        if (o.deleted || going_[i] || o.GetType() != kTypePipe || inSection(o.GetSectionNo())) continue;
        const auto& v = static_cast<const CWPipe&>(o).verticesU;
        if (v.size() < 2) continue;
        bool dangles = false;
        for (const PointD& end : {v.front(), v.back()})
          dangles = dangles || (nearGone(end) && !joinedAt(end, i));
        if (!dangles) continue;
        going_[i] = 1;
        for (const PointD& p : v) gone_.push_back(p);
        changed = true;
      }
    }
  }

  const CGraphicPlane& doc_;
  std::vector<std::vector<PointD>> polygons_;
  double join_ = 0, edge_ = 0;
  std::vector<char> going_;
  std::map<int, bool> sections_;  // each section with heads in the areas: whether it goes whole
  std::vector<PointD> gone_;      // points of what goes
};

}  // namespace

Earlier earlierDesign(const CGraphicPlane& doc, const std::vector<const CPrimitive*>& areas) {
  return Finder(doc, areas).run();
}

std::string earlierDesignText(const Earlier& e) {
  return platform::substituted(
      platform::trCp("Design", "Na wybranych obszarach jest już wcześniejszy projekt (zraszacze: %1, rury: %2, zawory: %3)."),
      {std::to_string(e.heads), std::to_string(e.pipes), std::to_string(e.valves)});
}

}  // namespace design
