#include "design/head_layout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>

#include "document/graphic_plane.h"
#include "document/terrain.h"
#include "geometry/polygon.h"
#include "geometry/region.h"
#include "hydraulics/network.h"
#include "objects/polylines.h"
#include "objects/sprinkler.h"
#include "objects/static_sprinkler.h"
#include "objects/symbols.h"
#include "partix.h"
#include "platform/i18n.h"
#include "platform/numtext.h"
#include "platform/recording_canvas.h"

namespace layout {

namespace {

constexpr double kPi = 3.14159265358979323846;
// A layout that throws less than this share of its water (%) out of the area
// keeps it there.
constexpr double kKeepsOutsidePct = 4.5;

PointD operator+(PointD a, PointD b) { return {a.x + b.x, a.y + b.y}; }
PointD operator-(PointD a, PointD b) { return {a.x - b.x, a.y - b.y}; }
PointD operator*(PointD a, double k) { return {a.x * k, a.y * k}; }
double length(PointD a) { return std::hypot(a.x, a.y); }
PointD unit(PointD a) {
  const double l = length(a);
  return l > 0 ? a * (1 / l) : PointD{1, 0};
}

bool segmentsCross(PointD a, PointD b, PointD c, PointD d) {
  auto side = [](PointD p, PointD q, PointD r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
  const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool crossesItself(const std::vector<PointD>& p) {
  const size_t n = p.size();
  if (n > 600) return false;  // a curve drawn with that many points is taken as it is
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;
      if (segmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
    }
  return false;
}

// The direction's angle as the plan shows it (y down), counter-clockwise from east.
double planAngle(PointD d) { return std::atan2(-d.y, d.x); }
PointD fromPlanAngle(double a) { return {std::cos(a), -std::sin(a)}; }

// The arc from one of `a`, `b` counter-clockwise to the other whose middle
// points into the area; its span in degrees.
double interiorArc(const std::vector<region::Ring>& rings, PointD at, PointD a, PointD b, double probe, PointD& from,
                   PointD& to) {
  for (int k = 0; k < 2; ++k) {
    const PointD f = k == 0 ? a : b, t = k == 0 ? b : a;
    double span = planAngle(t) - planAngle(f);
    while (span <= 1e-9) span += 2 * kPi;
    const PointD middle = fromPlanAngle(planAngle(f) + span / 2);
    if (region::inside(rings, at + middle * probe)) {
      from = f;
      to = t;
      return span * 180 / kPi;
    }
  }
  from = a;
  to = b;
  return 180;
}

// One nozzle of the family: a rotary body's row, or a static nozzle.
struct Emitter {
  int row = 0;
  CElem* nozzle = nullptr;
  double q = 0, r = 0;  // m3/h at its largest arc, m
  double minArc = 0, maxArc = 360;
  bool fixedArc = false;
  bool strip = false;
  double w = 0, l = 0;  // a strip's, m
  int position = 0;     // a strip's head position code: 0 side, 1 end, 2 centre
};

// The lowest pressure a nozzle's table holds, from its flow at a pressure
// (its tables give below it what they give at it); 0 for a table that starts
// at no pressure or holds a single point.
double lowestTablePressure(const std::function<double(double)>& flowAt) {
  const double floor = flowAt(0.0);
  if (!std::isfinite(floor) || flowAt(20.0) == floor) return 0;
  double lo = 0, hi = 20.0;
  for (int i = 0; i < 30; ++i) {
    const double mid = 0.5 * (lo + hi);
    (flowAt(mid) == floor ? lo : hi) = mid;
  }
  return lo < 1e-6 ? 0 : hi;
}

PointD turned(PointD d, double deg) { return fromPlanAngle(planAngle(d) + deg * kPi / 180); }

// The nozzle groups: static sprays, rotary nozzles, and their strips.
bool inKind(int kind, NozzleKind want) {
  switch (want) {
    case NozzleKind::Fixed: return kind == kKindVanNozzleFixed;
    case NozzleKind::Adjustable: return kind == kKindVanNozzle;
    case NozzleKind::Rotary: return kind == kKindMpNozzle || kind == kKindMpNozzleFixed;
    case NozzleKind::Strip: return kind == kKindStripNozzle || kind == kKindRectRotaryNozzle;
    case NozzleKind::Any: return kind == kKindVanNozzle || kind == kKindMpNozzle || kind == kKindVanNozzleFixed ||
                                 kind == kKindMpNozzleFixed;
  }
  return false;
}
bool rotaryNozzle(int kind) {
  return kind == kKindMpNozzle || kind == kKindMpNozzleFixed || kind == kKindRectRotaryNozzle;
}

struct Candidate {
  Result result;
  double score = -1e300;
};

}  // namespace

namespace {

void setNozzle(Head& h, const Emitter& e) {
  h.nozzle = e.row;
  h.staticNozzle = e.nozzle;
}

// Laying heads out in one area, as a sequence of steps: the area and what is
// drawn over it checked, the family's nozzles at the working pressure, the
// region the heads stand in and its frame, then every pattern of full and
// part circles and every row of strips tried and scored by the watering
// analysis; the best scored is the layout.
class AreaLayout {
 public:
  // `part` (rings in plan units, inside the area): the heads stand in it
  // alone and water thrown out of it counts as lost.
  AreaLayout(const CGraphicPlane& doc, const CPrimitive& area, const Options& options,
             const std::vector<region::Ring>* part = nullptr)
      : doc_(doc), area_(area), options_(options), part_(part) {}

  Result run() {
    if (!prepare()) return std::move(out_);
    tryCircles();
    tryStrips();
    return finish();
  }
  bool prepare() { return checkArea() && gatherNozzles() && shapeRegion(); }
  const Result& failure() const { return out_; }
  const std::vector<region::Ring>& rings() const { return rings_; }
  double narrowestM() const { return narrowness_; }
  double unitsPerMetre() const { return unitsPerMetre_; }
  // The shortest a full circle of the family throws, its throw cut by a
  // quarter (plan units); 0 without full circles.
  double shortestThrowU() const {
    double shortest = 0;
    for (const Emitter& e : nozzles_)
      if (e.maxArc >= 359 && (shortest == 0 || e.r < shortest)) shortest = e.r;
    return 0.75 * shortest * unitsPerMetre_;
  }
  // The watering analysis of `r`'s heads over the area (or the part):
  // figures, water lost, dry area, the spread of the precipitation rates.
  void evaluate(Result& r) const;

 private:
  // Each ring of the region: its corners and its length.
  struct Walk {
    const region::Ring* ring;
    std::vector<double> at;  // arc length at each vertex
    double perimeter = 0;
    std::vector<size_t> corners;
  };
  // One pattern being laid: the full circles' nozzle, its throw, the spacing,
  // how much the heads on the outline may throw shorter, and how far their
  // arcs open from the chords to their neighbours toward the half circle
  // along the outline (on a convex curve the half circle throws past it).
  struct Attempt {
    Result r;
    const Emitter* full = nullptr;
    double throwU = 0, spacing = 0, edgeReduction = 0, opening = 1;
  };

  bool fail(std::string message) {
    out_.error = std::move(message);
    return false;
  }
  // The family's lowest working pressure, over the nozzles it may use.
  void noteLowest(double lowest) {
    if (lowest > 0 && (out_.lowestPressureAtm == 0 || lowest < out_.lowestPressureAtm)) out_.lowestPressureAtm = lowest;
  }
  bool failBelowTables() {
    return fail(platform::substituted(
        platform::trCp("Layout", "Żadna dysza tego rodzaju nie pracuje przy %1 atm: najniższe ciśnienie w jej tabeli "
                                 "to %2 atm."),
        {platform::formatFixedComma(pressure_, 2), platform::formatFixedComma(out_.lowestPressureAtm, 2)}));
  }
  bool checkArea();
  bool gatherNozzles();
  bool gatherStaticNozzles();
  bool shapeRegion();
  void tryCircles();
  void layPattern(Attempt& a, double phase, Pattern pattern);
  void outlineHeads(Attempt& a);
  void curvedRings(Attempt& a);
  void gridHeads(Attempt& a, double phase, Pattern pattern);
  void addFull(Attempt& a, PointD p) const;
  void addPart(Attempt& a, PointD p, PointD from, PointD to) const;
  // A head on the outline moved along it (`tangent`) out of the way of a
  // water source standing there: the laterals could not reach it past the
  // source without touching it.
  PointD clearOfTaps(PointD p, PointD tangent) const;
  double landingArc(PointD at, double reach, PointD& from, PointD& to, double arcDeg) const;
  PointD clearOfPipes(PointD p) const;
  const Emitter* nozzleFor(const Emitter& full, double arcDeg, double& used, float& reduction) const;
  void tryStrips();
  void score(Result& r);
  Result finish();

  double flowAt(const Emitter& e, double arc) const {
    if (!e.nozzle || e.fixedArc) return e.q;
    const float q = staticNozzleFlow(*e.nozzle, static_cast<float>(arc), static_cast<float>(pressure_));
    return isStaticFlowError(q) ? 0.0 : static_cast<double>(q);
  }
  // A head on the edge a hard surface shares with the area stands on the
  // area: only one more than 10 cm inside the surface is on it.
  bool onBlocker(PointD p) const {
    for (const auto& b : blocked_)
      if (insidePolygon(b, p) && distanceToOutline(b, p) > 0.1 * unitsPerMetre_) return true;
    return false;
  }
  bool insideRegion(PointD p) const { return region::inside(rings_, p); }
  double toOutline(PointD p) const { return region::distanceToOutline(rings_, p); }
  // The point of a ring at arc length `s`, and its direction there.
  static PointD pointAt(const Walk& w, double s, PointD& tangent) {
    const region::Ring& ring = *w.ring;
    const size_t n = ring.size();
    s = std::fmod(std::fmod(s, w.perimeter) + w.perimeter, w.perimeter);
    size_t i = static_cast<size_t>(std::upper_bound(w.at.begin(), w.at.end(), s) - w.at.begin());
    i = std::clamp<size_t>(i, 1, n) - 1;
    const PointD a = ring[i], b = ring[(i + 1) % n];
    tangent = unit(b - a);
    const double seg = w.at[i + 1] - w.at[i];
    return a + (b - a) * (seg > 0 ? (s - w.at[i]) / seg : 0.0);
  }
  // A point of the frame turned to the longest edge, in plan units.
  PointD fromFrame(double u, double w) const { return PointD{u * cs_ - w * sn_, u * sn_ + w * cs_}; }

  const CGraphicPlane& doc_;
  const CPrimitive& area_;
  const Options& options_;
  const std::vector<region::Ring>* part_ = nullptr;
  Result out_;
  double unitsPerMetre_ = 0;
  std::vector<PointD> polygon_;
  std::vector<PointD> taps_;  // the water sources, which pipes must pass clear of
  // The pipes already on the plan by the area, which no head may stand on,
  // and the heads another part of the area has (set before running).
  std::vector<std::pair<PointD, PointD>> pipes_;
 public:
  std::vector<PointD> avoid_;

 private:
  // Buildings, paving and water drawn over the area: no head stands on
  // them, and what falls on them is water lost.
  std::vector<const CPrimitive*> blockers_;
  std::vector<std::vector<PointD>> blocked_;
  bool rotorBody_ = false, staticBody_ = false;
  double pressure_ = 0;
  std::vector<Emitter> nozzles_, strips_;
  bool fullOnly_ = false;
  std::vector<region::Ring> rings_;
  std::vector<Walk> walks_;
  bool curved_ = false;
  double cs_ = 1, sn_ = 0;
  double u0_ = 1e300, u1_ = -1e300, w0_ = 1e300, w1_ = -1e300;
  double narrowness_ = 0;
  std::vector<Pattern> patterns_;
  Candidate best_;
};

bool AreaLayout::checkArea() {
  unitsPerMetre_ = metresToPlanUnits(1.0, doc_.scaleDenominator, doc_.pixelsPerCm);
  if (!(unitsPerMetre_ > 0) || !std::isfinite(unitsPerMetre_))
    return fail(platform::trCp("Layout", "Skala rysunku projektu jest niepoprawna."));
  if (!isWateredSurface(area_))
    return fail(platform::trCp("Layout", "Zraszacze rozmieszcza się na trawniku, kwiatach, drzewach i krzewach, żywopłocie albo „Inne”."));
  polygon_ = terrainPolygon(area_, 96);
  if (polygon_.size() < 3) return fail(platform::trCp("Layout", "Ten kształt nie obejmuje żadnego obszaru."));
  bool after = false;
  for (const auto& p : doc_.terrain()) {
    if (p.get() == &area_) {
      after = true;
      continue;
    }
    if (!after || !p || p->deleted) continue;
    if (p->fillKind != kFillBuilding && p->fillKind != kFillPaving && p->fillKind != kFillWater) continue;
    std::vector<PointD> b = terrainPolygon(*p, 48);
    if (b.size() < 3) continue;
    blockers_.push_back(p.get());
    blocked_.push_back(std::move(b));
  }
  if (crossesItself(polygon_)) return fail(platform::trCp("Layout", "Obszar przecina sam siebie: popraw jego obrys."));
  double twice = 0;
  for (size_t i = 0, j = polygon_.size() - 1; i < polygon_.size(); j = i++)
    twice += polygon_[j].x * polygon_[i].y - polygon_[i].x * polygon_[j].y;
  out_.areaM2 = std::abs(twice) / 2 / (unitsPerMetre_ * unitsPerMetre_);
  if (part_) out_.areaM2 = region::area(*part_) / (unitsPerMetre_ * unitsPerMetre_);
  if (!(out_.areaM2 >= 1.0)) return fail(platform::trCp("Layout", "Obszar jest za mały na jakikolwiek zraszacz."));
  for (const auto& o : doc_.objects())
    if (!o->deleted && o->GetType() == kTypeValve && static_cast<const CWValve&>(*o).isWaterSource)
      taps_.push_back({static_cast<const CWValve&>(*o).posUx, static_cast<const CWValve&>(*o).posUy});
  {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const PointD& q : polygon_) x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    const double m = 2 * unitsPerMetre_;
    for (const auto& o : doc_.objects()) {
      if (!o || o->deleted || o->GetType() != kTypePipe) continue;
      const auto& v = static_cast<const CWPipe&>(*o).verticesU;
      for (size_t k = 1; k < v.size(); ++k)
        if (std::max(v[k - 1].x, v[k].x) >= x0 - m && std::min(v[k - 1].x, v[k].x) <= x1 + m &&
            std::max(v[k - 1].y, v[k].y) >= y0 - m && std::min(v[k - 1].y, v[k].y) <= y1 + m)
          pipes_.push_back({v[k - 1], v[k]});
    }
  }
  rotorBody_ = options_.body && options_.body->data && options_.body->kind == kKindSprinkler;
  staticBody_ = options_.body && options_.body->data && options_.body->kind == kKindStaticBody;
  if (!rotorBody_ && !staticBody_)
    return fail(platform::trCp("Layout", "Wybierz z bazy danych korpus zraszacza obrotowego albo statycznego."));
  pressure_ = options_.pressureAtm > 0 ? options_.pressureAtm : doc_.sourcePressure;
  if (!(pressure_ > 0) || !std::isfinite(pressure_))
    return fail(platform::trCp("Layout", "Podaj ciśnienie pracy zraszaczy (albo ciśnienie źródła wody)."));
  out_.pressureAtm = pressure_;
  if (!(options_.spacingShare >= 0.3 && options_.spacingShare <= 1.2))
    return fail(platform::trCp("Layout", "Rozstaw musi wynosić od 0,3 do 1,2 zasięgu."));
  return true;
}

bool AreaLayout::gatherNozzles() {
  // The family's nozzles at the working pressure.
  if (!rotorBody_) return gatherStaticNozzles();
  const auto* body = static_cast<const CDBSprinkler*>(options_.body->data);
  CWSprinkler probe;
  probe.elem = options_.body;
  bool anyTable = false;
  for (int k = 0; k < static_cast<int>(std::size(body->nozzles)); ++k) {
    const double lowest = lowestTablePressure([&](double p) {
      probe.EvaluateNozzle(k, static_cast<float>(p));
      return static_cast<double>(probe.flow);
    });
    probe.EvaluateNozzle(k, static_cast<float>(pressure_));
    const bool usable = probe.flow > 0 && probe.radiusM > 0 && std::isfinite(probe.flow) && std::isfinite(probe.radiusM);
    anyTable = anyTable || usable;
    if (usable) noteLowest(lowest);
    // Below its table a nozzle does not work as the table says.
    if (usable && pressure_ >= lowest - 1e-6) {
      Emitter e;
      e.row = k;
      e.q = probe.flow;
      e.r = probe.radiusM;
      nozzles_.push_back(e);
    }
  }
  if (nozzles_.empty() && anyTable) return failBelowTables();
  if (nozzles_.empty())
    return fail(platform::trCp("Layout", "Ten korpus nie ma w bazie danych dysz z wydatkiem i zasięgiem."));
  fullOnly_ = body->fullCircle != 0;
  return true;
}

bool AreaLayout::gatherStaticNozzles() {
  const CElem* named = options_.nozzle && options_.nozzle->data && isStaticNozzleKind(static_cast<int>(options_.nozzle->kind))
                           ? options_.nozzle
                           : nullptr;
  if (options_.nozzle && !named)
    return fail(platform::trCp("Layout", "Wybrana dysza nie pasuje do korpusu zraszacza statycznego."));
  const float p = static_cast<float>(pressure_);
  auto lowestOf = [](const CElem& nozzle) {
    return lowestTablePressure(
        [&](double at) { return static_cast<double>(staticNozzleReach(nozzle, static_cast<float>(at)).flowM3H); });
  };
  const StaticNozzleReach namedReach = named ? staticNozzleReach(*named, p) : StaticNozzleReach{};
  if (named && !namedReach.usable)
    return fail(platform::trCp("Layout", "Wybrana dysza nie ma w bazie danych wydatku i zasięgu przy tym ciśnieniu."));
  if (named && pressure_ < lowestOf(*named) - 1e-6) {
    noteLowest(lowestOf(*named));
    return failBelowTables();
  }
  bool anyTable = false;
  for (CElem* e : staticNozzleChoices(options_.catalogue)) {
    const int kind = static_cast<int>(e->kind);
    const StaticNozzleReach reach = staticNozzleReach(*e, p);
    if (!reach.usable) continue;
    if (!named && !reach.strip && !inKind(kind, options_.nozzleKind)) continue;
    anyTable = true;
    const double lowest = lowestOf(*e);
    noteLowest(lowest);
    if (pressure_ < lowest - 1e-6) continue;
    Emitter m;
    m.nozzle = e;
    m.q = reach.flowM3H;
    if (reach.strip) {
      // Strips of the family's own group: sprays take spray strips,
      // rotary nozzles rotary strips.
      const bool wanted = named ? (named->kind == e->kind ||
                                   (!namedReach.strip && rotaryNozzle(static_cast<int>(named->kind)) == rotaryNozzle(kind)))
                                : options_.nozzleKind == NozzleKind::Strip ||
                                      (options_.nozzleKind == NozzleKind::Rotary) == rotaryNozzle(kind);
      if (!wanted || reach.stripPosition > 2) continue;
      m.strip = true;
      m.w = reach.widthM;
      m.l = reach.lengthM;
      m.position = reach.stripPosition;
      strips_.push_back(m);
      continue;
    }
    if (named) {
      if (namedReach.strip) continue;
      const bool sameGroup = rotaryNozzle(static_cast<int>(named->kind)) == rotaryNozzle(kind);
      if (!sameGroup || std::abs(reach.radiusM - namedReach.radiusM) > 0.15 * namedReach.radiusM) continue;
    } else if (!inKind(kind, options_.nozzleKind)) {
      continue;
    }
    m.r = reach.radiusM;
    m.minArc = reach.minArcDeg;
    m.maxArc = reach.maxArcDeg;
    m.fixedArc = reach.fixedArc;
    // The named nozzle leads: it takes the full circles when it can.
    if (e == named) nozzles_.insert(nozzles_.begin(), m);
    else nozzles_.push_back(m);
  }
  if (nozzles_.empty() && strips_.empty() && anyTable) return failBelowTables();
  if (nozzles_.empty() && strips_.empty())
    return fail(platform::trCp("Layout", "W bazie danych nie ma dysz tego rodzaju z wydatkiem i zasięgiem przy tym ciśnieniu."));
  return true;
}

bool AreaLayout::shapeRegion() {
  // Where the heads go: the area less the hard surfaces drawn over it (the
  // heads line their edges), or the whole area where water may fall on them.
  rings_ = {polygon_};
  if (part_) {
    rings_ = *part_;
  } else if (!options_.throwOverHardSurfaces && !blocked_.empty()) {
    rings_ = region::difference(polygon_, blocked_, 0.5 * unitsPerMetre_ * unitsPerMetre_);
    if (rings_.empty())
      return fail(platform::trCp("Layout", "Budynki, nawierzchnie i woda narysowane na obszarze zakrywają go całego."));
  }
  for (const region::Ring& ring : rings_) {
    Walk w{&ring, std::vector<double>(ring.size() + 1, 0.0), 0, {}};
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) w.at[i + 1] = w.at[i] + length(ring[(i + 1) % n] - ring[i]);
    w.perimeter = w.at[n];
    for (size_t i = 0; i < n; ++i) {
      const PointD in = unit(ring[i] - ring[(i + n - 1) % n]), on = unit(ring[(i + 1) % n] - ring[i]);
      const double turn = std::acos(std::clamp(in.x * on.x + in.y * on.y, -1.0, 1.0)) * 180 / kPi;
      if (turn > 25) w.corners.push_back(i);
    }
    if (w.perimeter > 0) walks_.push_back(std::move(w));
  }
  // A single outline without corners (a circle, an ellipse) is filled with
  // rings of heads; any other with a grid.
  curved_ = walks_.size() == 1 && walks_[0].corners.empty();
  // The longest edge's direction turns the grid.
  double longest = 0, turnAngle = 0;
  for (const region::Ring& ring : rings_)
    for (size_t i = 0; i < ring.size(); ++i) {
      const PointD d = ring[(i + 1) % ring.size()] - ring[i];
      if (length(d) > longest + 1e-9) longest = length(d), turnAngle = std::atan2(d.y, d.x);
    }
  cs_ = std::cos(turnAngle), sn_ = std::sin(turnAngle);
  for (const region::Ring& ring : rings_)
    for (const PointD& p : ring) {
      const double u = p.x * cs_ + p.y * sn_, w = -p.x * sn_ + p.y * cs_;
      u0_ = std::min(u0_, u), u1_ = std::max(u1_, u), w0_ = std::min(w0_, w), w1_ = std::max(w1_, w);
    }
  // How wide the area is across its longest edge: twice the deepest point's
  // distance from the outline, for a strip that bends.
  const int steps = 24;
  for (int i = 1; i < steps; ++i)
    for (int j = 1; j < steps; ++j) {
      const PointD p = fromFrame(u0_ + (u1_ - u0_) * i / steps, w0_ + (w1_ - w0_) * j / steps);
      if (insideRegion(p)) narrowness_ = std::max(narrowness_, toOutline(p));
    }
  narrowness_ = std::min(2 * narrowness_, w1_ - w0_) / unitsPerMetre_;
  if (options_.pattern == Pattern::Best) patterns_ = {Pattern::Square, Pattern::Triangular};
  else patterns_ = {options_.pattern};
  return true;
}

void AreaLayout::evaluate(Result& r) const {
  // The watering analysis over the area alone (or the part: its outer
  // outlines lawn, its holes paving).
  CGraphicPlane scratch{ScratchPlan{}};
  scratch.scaleDenominator = doc_.scaleDenominator;
  scratch.pixelsPerCm = doc_.pixelsPerCm;
  scratch.sourcePressure = static_cast<float>(pressure_);
  if (part_) {
    const std::vector<int> depth = region::depths(*part_);
    int deepest = 0;
    for (int d : depth) deepest = std::max(deepest, d);
    for (int level = 0; level <= deepest; ++level)
      for (size_t i = 0; i < part_->size(); ++i) {
        if (depth[i] != level) continue;
        auto p = std::make_unique<CPoly>();
        p->SetFillKind(level % 2 ? kFillPaving : area_.fillKind);
        p->SetPlanVertices((*part_)[i]);
        scratch.addPrimitive(kTerrainArea, std::move(p));
      }
  } else {
    scratch.addPrimitive(area_.GetType(), area_.clone());
  }
  for (const CPrimitive* b : blockers_) scratch.addPrimitive(b->GetType(), b->clone());
  Options o = options_;
  o.pressureAtm = pressure_;
  place(scratch, r, o);
  r.flowM3H = 0;
  for (const auto& obj : scratch.objects()) r.flowM3H += obj->GetFlow();
  // How far apart the heads' precipitation rates lie. At one spacing a
  // head's rate goes with its flow over its share of a circle (the
  // rate of matched precipitation: 96.3 Q 360/arc / spacing squared),
  // so matched heads keep this near 1. Strips have rates of their own, and
  // each body's heads are matched among themselves.
  r.precipitationSpread = 1.0;
  for (const bool narrow : {false, true}) {
    double lowRate = 1e300, highRate = 0;
    for (size_t k = 0; k < r.heads.size() && k < scratch.objects().size(); ++k) {
      if (r.heads[k].strip || r.heads[k].narrow != narrow) continue;
      const double rate = scratch.objects()[k]->GetFlow() * 360.0 / r.heads[k].arcDeg;
      if (!(rate > 0)) continue;
      lowRate = std::min(lowRate, rate);
      highRate = std::max(highRate, rate);
    }
    if (lowRate > 0 && highRate > 0 && highRate >= lowRate)
      r.precipitationSpread = std::max(r.precipitationSpread, highRate / lowRate);
  }
  CoverageOptions analysis;
  analysis.networkPressure = false;
  analysis.cellM = std::clamp(std::sqrt(out_.areaM2) / 120.0, 0.1, 1.0);
  if (r.strips || narrowness_ < 3) analysis.cellM = std::min(analysis.cellM, std::max(0.1, narrowness_ / 12));
  const CoverageResult c = analyseCoverage(scratch, analysis);
  if (!c.ok) return;
  r.figures = c.system;
  double lost = c.system.thrownOutsideM3H;
  if (options_.throwOverHardSurfaces && !blocked_.empty() && c.cols > 0) {
    // What falls on the hard surfaces is not lost.
    const double cellM2 = std::pow(c.cellU / unitsPerMetre_, 2);
    for (int j = 0; j < c.rows; ++j)
      for (int i = 0; i < c.cols; ++i) {
        const size_t k = static_cast<size_t>(j) * c.cols + i;
        if (k >= c.mapMmH.size() || !(c.mapMmH[k] > 0)) continue;
        const PointD centre{c.originX + (i + 0.5) * c.cellU, c.originY + (j + 0.5) * c.cellU};
        if (onBlocker(centre)) lost -= c.mapMmH[k] / 1000.0 * cellM2;
      }
    lost = std::max(0.0, lost);
  }
  r.thrownOutsidePct = c.system.flowM3H > 0 ? 100 * lost / c.system.flowM3H : 0;
  r.dryPct = c.targetAreaM2 > 0 ? 100 * c.dryAreaM2 / c.targetAreaM2 : 100;
}

// What a layout is worth: those that keep nearly all their water on the
// area come first; among them the most uniform, then the one of fewer heads;
// heads of one body whose precipitation lies more than 15 % apart are
// matched badly (the rule of matched precipitation) and pay for it, though
// never so much that water thrown away would be worth more.
double merit(const Result& r) {
  const CoverageFigures& f = r.figures;
  const bool keeps = r.thrownOutsidePct < kKeepsOutsidePct && r.dryPct < 0.5;
  return (keeps ? 1000.0 : 0.0) + f.cu + f.duLq - (keeps ? 0.0 : 4 * r.thrownOutsidePct + 3 * r.dryPct) -
         std::min(500.0, 200 * std::max(0.0, r.precipitationSpread - 1.15)) -
         5 * std::log(std::max<double>(1.0, r.heads.size()));
}

void AreaLayout::score(Result& r) {
  evaluate(r);
  if (r.figures.flowM3H <= 0 && r.figures.heads == 0) return;
  const double value = merit(r);
  if (value > best_.score + 1e-9) {
    best_.score = value;
    best_.result = std::move(r);
  }
}

void AreaLayout::tryCircles() {
  std::vector<Emitter> byRadius = nozzles_;
  std::stable_sort(byRadius.begin(), byRadius.end(), [](const Emitter& a, const Emitter& b) { return a.r < b.r; });
  const bool namedLeads = staticBody_ && options_.nozzle && !nozzles_.empty() && nozzles_.front().nozzle == options_.nozzle &&
                          nozzles_.front().maxArc >= 359;
  for (const Emitter& full : byRadius) {
    if (!(full.maxArc >= 359)) continue;  // the full circles need a nozzle that turns round
    if (full.fixedArc && full.maxArc < 359) continue;
    if (namedLeads && full.nozzle != options_.nozzle) continue;
    const double throwU = full.r * unitsPerMetre_;
    const double widest = options_.spacingShare * throwU;
    if (widest < 1) continue;
    // The spacing chosen and a tenth closer; the heads on the outline may
    // throw shorter still, where a curve or a nozzle's reach would carry
    // water out of the area.
    for (double tighter : {1.0, 0.9})
      for (double edgeReduction : {0.0, 0.5, 1.0})
        for (double opening : {1.0, 0.5, 0.0})
          for (double phase : {0.0, 0.5})
            for (Pattern pattern : patterns_) {
              if (curved_ && (phase > 0 || pattern != patterns_.front())) continue;
              // Arcs narrower than the half circle only round a curved outline.
              if (opening < 1 && !curved_) continue;
              Attempt a;
              a.full = &full;
              a.throwU = throwU;
              a.spacing = widest * tighter;
              a.edgeReduction = edgeReduction;
              a.opening = opening;
              layPattern(a, phase, pattern);
              if (!a.r.heads.empty()) score(a.r);
            }
  }
}

void AreaLayout::layPattern(Attempt& a, double phase, Pattern pattern) {
  a.r.pattern = pattern;
  a.r.spacingM = a.spacing / unitsPerMetre_;
  outlineHeads(a);
  if (curved_) curvedRings(a);
  gridHeads(a, phase, pattern);
}

// Part circles: the nozzle whose precipitation rate is nearest the full
// circle's, with a throw that reaches and that a reduction can bring back to
// the full circles'. The arc it waters comes back in `used`.
const Emitter* AreaLayout::nozzleFor(const Emitter& full, double arcDeg, double& used, float& reduction) const {
  const double fullRate = full.q / 360;
  const Emitter* chosen = nullptr;
  double error = 1e300;
  for (const Emitter& k : nozzles_) {
    double u = arcDeg;
    if (k.fixedArc) {
      u = k.maxArc;
      if (u > arcDeg + 20 || u < 0.6 * arcDeg) continue;
    } else {
      if (arcDeg < k.minArc - 5 || arcDeg > k.maxArc + 5) continue;
      u = std::clamp(arcDeg, k.minArc, k.maxArc);
    }
    const double rate = flowAt(k, u) / u;
    if (!(rate > 0)) continue;
    const double e = std::abs(rate / fullRate - 1) + 2 * std::max(0.0, (0.9 * full.r - k.r) / full.r) +
                     2 * std::max(0.0, (0.75 * k.r - full.r) / full.r) + 0.5 * std::abs(arcDeg - u) / arcDeg;
    if (e < error - 1e-12) error = e, chosen = &k, used = u;
  }
  if (chosen) reduction = static_cast<float>(std::clamp((1 - full.r / chosen->r) / 0.25, 0.0, 1.0));
  return chosen;
}

// The run of directions round the arc's middle, in steps of 5 degrees,
// whose throw of `reach` ends in the area; the arc as it was where its
// middle does not, or where less than a half circle would be left.
double AreaLayout::landingArc(PointD at, double reach, PointD& from, PointD& to, double arcDeg) const {
  const int steps = static_cast<int>(std::floor(arcDeg / 5));
  if (steps < 2 || !(reach > 0)) return arcDeg;
  const double a0 = planAngle(from), span = arcDeg * kPi / 180;
  auto lands = [&](int k) { return insideRegion(at + fromPlanAngle(a0 + span * k / steps) * reach); };
  const int middle = steps / 2;
  if (!lands(middle)) return arcDeg;
  int lo = middle, hi = middle;
  while (lo > 0 && lands(lo - 1)) --lo;
  while (hi < steps && lands(hi + 1)) ++hi;
  const double kept = arcDeg * (hi - lo) / steps;
  if ((lo == 0 && hi == steps) || kept < 180) return arcDeg;
  from = fromPlanAngle(a0 + span * lo / steps);
  to = fromPlanAngle(a0 + span * hi / steps);
  return kept;
}

PointD AreaLayout::clearOfTaps(PointD p, PointD tangent) const {
  const double clear = 0.8 * unitsPerMetre_;
  for (const PointD& tap : taps_) {
    const double d = length(p - tap);
    if (d >= clear) continue;
    const PointD away = (p.x - tap.x) * tangent.x + (p.y - tap.y) * tangent.y >= 0 ? tangent : tangent * -1;
    for (int step = 1; step <= 15; ++step) {
      const PointD q = p + away * (0.1 * unitsPerMetre_ * step);
      if (length(q - tap) >= clear && toOutline(q) < 0.05 * unitsPerMetre_) return q;
    }
  }
  return p;
}

// The network feeds a head from any pipe passing within its joining reach: a
// head by a pipe already on the plan (another section's lateral, the main)
// would run with that pipe's section. Such a head steps off it, clear of the
// reach with a margin; so does a head on another part's head (the pipes of
// the two must pass between them). The shortest step of up to a metre and a
// half that keeps it in the area (or on its outline) is taken; where none
// does, it stays.
PointD AreaLayout::clearOfPipes(PointD p) const {
  if (pipes_.empty() && avoid_.empty()) return p;
  const double pipeClear = 0.4 * unitsPerMetre_, headClear = 1.3 * unitsPerMetre_;
  // How far inside the clearances `q` is (the deepest), and from what.
  auto worst = [&](PointD q, PointD& from) {
    double depth = 0;
    for (const auto& [a, b] : pipes_) {
      const PointD f = nearestOnSegment(a, b, q);
      const double d = pipeClear - length(q - f);
      if (d > depth) depth = d, from = f;
    }
    for (const PointD& h : avoid_) {
      const double d = headClear - length(q - h);
      if (d > depth) depth = d, from = h;
    }
    return depth;
  };
  PointD from;
  if (worst(p, from) <= 0) return p;
  const double d = length(p - from);
  const PointD away = d > 1e-9 ? (p - from) * (1 / d) : PointD{0, 1};
  const PointD across{-away.y, away.x};
  for (int step = 1; step <= 30; ++step)
    for (const PointD dir : {away, away * -1, across, across * -1, unit(away + across), unit(away - across),
                             unit(across - away), unit(across * -1 - away)}) {
      const PointD q = p + dir * (0.05 * unitsPerMetre_ * step);
      PointD f;
      if (worst(q, f) <= 0 && (insideRegion(q) || toOutline(q) < 0.05 * unitsPerMetre_) && !onBlocker(q)) return q;
    }
  return p;
}

// A full circle nearer the outline than its throw may throw shorter too (as
// far as the outline's heads may), so as not to carry water over it.
void AreaLayout::addFull(Attempt& a, PointD p) const {
  p = clearOfPipes(p);
  Head h;
  h.at = p;
  h.full = true;
  setNozzle(h, *a.full);
  if (a.edgeReduction > 0)
    h.reduction = static_cast<float>(std::clamp((1 - toOutline(p) / a.throwU) / 0.25, 0.0, a.edgeReduction));
  a.r.heads.push_back(h);
}

void AreaLayout::addPart(Attempt& a, PointD p, PointD from, PointD to) const {
  if (onBlocker(p)) return;
  p = clearOfPipes(p);
  Head h;
  h.at = p;
  if (fullOnly_) {
    h.full = true;
    setNozzle(h, *a.full);
  } else {
    h.arcDeg = interiorArc(rings_, p, from, to, 0.05 * a.spacing, h.from, h.to);
    // A corner going in: only the directions whose throw lands in the area
    // (beside a short edge the whole corner's arc would carry water out).
    if (h.arcDeg > 190 && h.arcDeg < 359) h.arcDeg = landingArc(p, 0.85 * a.throwU, h.from, h.to, h.arcDeg);
    h.full = h.arcDeg >= 359;
    if (h.full) {
      setNozzle(h, *a.full);
    } else {
      double used = h.arcDeg;
      const Emitter* e = nozzleFor(*a.full, h.arcDeg, used, h.reduction);
      if (!e) return;
      setNozzle(h, *e);
      if (used < h.arcDeg - 0.5) {
        // A narrower fixed arc, turned to the middle of the corner.
        h.from = turned(h.from, (h.arcDeg - used) / 2);
        h.to = turned(h.from, used);
      } else if (used > h.arcDeg + 0.5) {
        h.from = turned(h.from, -(used - h.arcDeg) / 2);
        h.to = turned(h.from, used);
      }
      h.arcDeg = used;
    }
  }
  h.reduction = std::max(h.reduction, static_cast<float>(a.edgeReduction));
  a.r.heads.push_back(h);
}

void AreaLayout::outlineHeads(Attempt& a) {
  // The outline: corners, and even runs between them. A corner's arc spans
  // its edges; another head's spans the chords to its neighbours on the
  // outline (on a straight run, a half circle).
  struct Edge {
    PointD p, a, b;
    bool corner;
  };
  const double spacing = a.spacing;
  for (const Walk& walk : walks_) {
    const region::Ring& ring = *walk.ring;
    const size_t n = ring.size();
    std::vector<Edge> edge;
    if (walk.corners.empty()) {
      const int count = std::max(3, static_cast<int>(std::ceil(walk.perimeter / spacing - 1e-9)));
      for (int k = 0; k < count; ++k) {
        PointD t;
        edge.push_back({pointAt(walk, walk.perimeter * k / count, t), {}, {}, false});
      }
    } else {
      for (size_t c = 0; c < walk.corners.size(); ++c) {
        const size_t i = walk.corners[c];
        edge.push_back({ring[i], unit(ring[(i + n - 1) % n] - ring[i]), unit(ring[(i + 1) % n] - ring[i]), true});
        const size_t next = walk.corners[(c + 1) % walk.corners.size()];
        double run = walk.at[next] - walk.at[i];
        if (run <= 0) run += walk.perimeter;
        const int steps = std::max(1, static_cast<int>(std::ceil(run / spacing - 1e-9)));
        for (int k = 1; k < steps; ++k) {
          PointD t;
          edge.push_back({pointAt(walk, walk.at[i] + run * k / steps, t), {}, {}, false});
        }
      }
    }
    for (size_t k = 0; k < edge.size(); ++k) {
      Edge& e = edge[k];
      if (!e.corner) {
        // The chords to the neighbours, opened toward the tangent's half
        // circle as the attempt says (on a straight run both are one).
        const PointD back = unit(edge[(k + edge.size() - 1) % edge.size()].p - e.p);
        const PointD ahead = unit(edge[(k + 1) % edge.size()].p - e.p);
        const PointD tangent = unit(ahead - back);
        e.a = unit(back * (1 - a.opening) + tangent * -a.opening);
        e.b = unit(ahead * (1 - a.opening) + tangent * a.opening);
      }
      if (!e.corner) e.p = clearOfTaps(e.p, e.b);
      addPart(a, e.p, e.a, e.b);
    }
  }
}

void AreaLayout::curvedRings(Attempt& a) {
  // Inside a curved outline (no corners), rings of full circles one spacing
  // in from each other, and a head in the middle when room is left there.
  const double spacing = a.spacing;
  const Walk& walk = walks_[0];
  const region::Ring& polygon = *walk.ring;
  PointD centre{0, 0};
  for (const PointD& p : polygon) centre = centre + p;
  centre = centre * (1.0 / polygon.size());
  double reach = 0;
  for (const PointD& p : polygon) reach += length(p - centre);
  reach /= polygon.size();
  int ring = 1;
  for (; reach - ring * spacing > 0.5 * spacing; ++ring) {
    const double shrink = 1 - ring * spacing / reach;
    const int count = std::max(3, static_cast<int>(std::ceil(2 * kPi * (reach - ring * spacing) / spacing - 1e-9)));
    for (int k = 0; k < count; ++k) {
      PointD t;
      const PointD onOutline = pointAt(walk, walk.perimeter * (k + 0.5 * (ring % 2)) / count, t);
      const PointD p = centre + (onOutline - centre) * shrink;
      if (!onBlocker(p)) addFull(a, p);
    }
  }
  if (reach - (ring - 1) * spacing > 0.25 * spacing && insideRegion(centre) && !onBlocker(centre)) addFull(a, centre);
}

void AreaLayout::gridHeads(Attempt& a, double phase, Pattern pattern) {
  // Inside a polygon, a grid turned to the longest edge.
  const double spacing = a.spacing;
  const int cols = std::max(1, static_cast<int>(std::ceil((u1_ - u0_) / spacing - 1e-9)));
  const double su = (u1_ - u0_) / cols;
  const double rowPitch = pattern == Pattern::Triangular ? spacing * std::sqrt(3.0) / 2 : spacing;
  const int rows = std::max(1, static_cast<int>(std::ceil((w1_ - w0_) / rowPitch - 1e-9)));
  const double sw = (w1_ - w0_) / rows;
  const double keepOff = 0.5 * std::min(su, sw);
  if (curved_ || static_cast<double>(rows) * cols > 200000) return;
  for (int j = phase > 0 ? 0 : 1; j < rows; ++j)
    for (int k = -1; k <= cols; ++k) {
      const double u = u0_ + su * (k + phase) + (pattern == Pattern::Triangular && j % 2 ? su / 2 : 0);
      const PointD p = fromFrame(u, w0_ + sw * (j + phase));
      if (!insideRegion(p) || toOutline(p) < keepOff * 0.9 || onBlocker(p)) continue;
      addFull(a, p);
    }
}

void AreaLayout::tryStrips() {
  // A strip narrower than the family's throws: rows of strip nozzles along
  // it, each row's strips tiling its length.
  double shortestThrow = 0;
  if (!nozzles_.empty()) {
    shortestThrow = nozzles_.front().r;
    for (const Emitter& e : nozzles_) shortestThrow = std::min(shortestThrow, e.r);
  }
  if (strips_.empty() || !(nozzles_.empty() || options_.nozzleKind == NozzleKind::Strip || narrowness_ < shortestThrow))
    return;
  // Where a strip nozzle's rectangle lies about its head for each way its
  // handle can point along the area: the head's offset from the rectangle's
  // middle, in plan units, at full length.
  struct Way {
    PointD handle, headFromMiddle;
    bool alongLength = false;
  };
  auto waysOf = [&](const Emitter& e) {
    std::vector<Way> ways;
    static platform::RecordingCanvas canvas;
    CWStaticSprinkler probe;
    probe.elem = options_.body;
    probe.nozzle = e.nozzle;
    probe.dc = &canvas;
    probe.scale = 1.0 / doc_.zoom;
    // A strip takes no remembered range.
    probe.PlaceAtWith({0, 0}, doc_.scaleDenominator, doc_.pixelsPerCm, static_cast<float>(pressure_), RememberedRange{});
    for (PointD d : {fromFrame(1, 0), fromFrame(-1, 0), fromFrame(0, 1), fromFrame(0, -1)}) {
      probe.TurnToAt(d, d, static_cast<float>(pressure_));
      const auto c = probe.stripCornersU();
      PointD middle{0, 0};
      for (const PointD& q : c) middle = middle + q * 0.25;
      // The rectangle's long side lies along the area's length.
      const PointD side = c[1] - c[0], other = c[2] - c[1];
      const PointD longSide = length(side) >= length(other) ? side : other;
      const double along = std::abs(longSide.x * cs_ + longSide.y * sn_) / std::max(1e-9, length(longSide));
      ways.push_back({d, probe.posU - middle, along > 0.9});
    }
    return ways;
  };
  const double u0 = u0_, u1 = u1_, w0 = w0_, w1 = w1_;
  const double lengthU = u1 - u0, widthU = w1 - w0;
  for (const Emitter& e : strips_) {
    const std::vector<Way> ways = waysOf(e);
    const double lU = e.l * unitsPerMetre_, wU = e.w * unitsPerMetre_;
    if (!(lU > 1) || !(wU > 0.1)) continue;
    // The rows this nozzle can make: side strips along one long edge or
    // both, centre strips down the middle, end strips facing each other.
    std::vector<std::vector<double>> rows;  // the middles of each row's rectangles across the area
    if (e.position == 0) {
      rows.push_back({w0 + wU / 2});
      rows.push_back({w1 - wU / 2});
      if (widthU > 1.2 * wU) rows.push_back({w0 + wU / 2, w1 - wU / 2});
    } else if (e.position == 2) {
      rows.push_back({(w0 + w1) / 2});
    } else if (e.position == 1 && lengthU <= 2.2 * lU) {
      rows.push_back({(w0 + w1) / 2});
    } else {
      continue;
    }
    // Strips fall off over their ends (see the watering analysis), so a
    // row overlaps them by that much, or by half for double coverage; the
    // end strips of a row lie flush with the area's ends. A reduction (a
    // quarter at most) shortens and narrows them together: each is tried.
    for (const std::vector<double>& across : rows)
      for (double reduce : {0.0, 0.25, 0.5, 0.75, 1.0})
        for (double overlap : {0.85, 0.5}) {
          const bool ends = e.position == 1;
          if (ends && overlap < 0.8) continue;
          const double k = 1 - 0.25 * reduce;
          const double l = lU * k, w = wU * k;
          if (e.position != 0 && across.size() == 1 && w < 0.6 * widthU) continue;
          const int count = ends ? (lengthU <= 1.2 * l ? 1 : 2)
                                 : 1 + std::max(0, static_cast<int>(std::ceil((lengthU - l) / (overlap * l) - 1e-9)));
          if (ends && lengthU > 2 * l) continue;
          Result r;
          r.strips = true;
          r.pattern = Pattern::Square;
          r.spacingM = (count > 1 ? (lengthU - l) / (count - 1) : l) / unitsPerMetre_;
          for (size_t row = 0; row < across.size(); ++row) {
            // A side strip's middle lies half its width off its edge.
            double middleW = across[row];
            if (e.position == 0) middleW = middleW < (w0 + w1) / 2 ? w0 + w / 2 : w1 - w / 2;
            for (int i = 0; i < count; ++i) {
              const double u = count == 1 ? (ends ? u0 + l / 2 : (u0 + u1) / 2)
                                          : u0 + l / 2 + (lengthU - l) * i / (count - 1);
              const PointD middle = fromFrame(u, middleW);
              // The way that puts the head on the area: on its outline
              // for side strips, at the area's end for end strips, in the
              // middle for centre strips.
              const Way* chosen = nullptr;
              double bestDistance = 1e300;
              for (const Way& way : ways) {
                if (!way.alongLength) continue;
                const PointD head = middle + way.headFromMiddle * k;
                const bool inside = insideRegion(head) || toOutline(head) < 0.05 * unitsPerMetre_;
                if (!inside || onBlocker(head)) continue;
                double d = toOutline(head);
                if (ends) d = length(head - fromFrame(i == 0 ? u0 : u1, middleW));
                if (e.position == 2) d = length(head - middle);
                if (d < bestDistance) bestDistance = d, chosen = &way;
              }
              if (!chosen) continue;
              Head h;
              h.at = middle + chosen->headFromMiddle * k;
              h.from = h.to = chosen->handle;
              h.strip = true;
              h.staticNozzle = e.nozzle;
              h.reduction = static_cast<float>(reduce);
              h.arcDeg = 180;
              r.heads.push_back(h);
            }
          }
          if (!r.heads.empty()) score(r);
        }
  }
}

Result AreaLayout::finish() {
  if (best_.result.heads.empty()) {
    out_.error = rotorBody_ ? platform::trCp("Layout", "W tym obszarze nie da się rozmieścić zraszaczy tego korpusu.")
                            : platform::trCp("Layout", "W tym obszarze nie da się rozmieścić zraszaczy z dyszami tego rodzaju.");
    return std::move(out_);
  }
  best_.result.ok = true;
  best_.result.areaM2 = out_.areaM2;
  best_.result.pressureAtm = pressure_;
  best_.result.lowestPressureAtm = out_.lowestPressureAtm;
  best_.result.narrowestM = narrowness_;
  return std::move(best_.result);
}

// The area parted by its width: the body where the area is as wide as the
// body's shortest throw, Options::narrowBody's sprays and strips in each
// narrower part, each part laid out as a zone of its own (its water kept in
// it). Not ok where the area has no narrow part or a part cannot be laid out.
Result mixedLayout(const CGraphicPlane& doc, const CPrimitive& area, const Options& options) {
  Result none;
  AreaLayout whole(doc, area, options);
  if (!whole.prepare()) return none;
  const double width = whole.shortestThrowU();
  if (!(width > 0)) return none;
  const double u = whole.unitsPerMetre();
  const region::WidthParts parts = region::partByWidth(whole.rings(), width, 1.0 * u * u);
  if (parts.narrow.empty()) return none;
  Result out;
  double weighed = 0, cu = 0, du = 0, spread = 1;
  auto take = [&](const Result& r, bool narrow) {
    for (Head h : r.heads) {
      h.narrow = narrow;
      out.heads.push_back(h);
    }
    cu += r.figures.cu * r.areaM2;
    du += r.figures.duLq * r.areaM2;
    weighed += r.areaM2;
    if (narrow) out.narrowHeads += static_cast<int>(r.heads.size());
    // No nozzle below its table: the highest of the parts' lowest pressures.
    out.lowestPressureAtm = std::max(out.lowestPressureAtm, r.lowestPressureAtm);
    spread = std::max(spread, r.precipitationSpread);
  };
  for (const std::vector<region::Ring>& piece : parts.wide) {
    const Result w = AreaLayout(doc, area, options, &piece).run();
    if (!w.ok) return none;
    take(w, false);
    out.pattern = w.pattern;
    out.spacingM = w.spacingM;
  }
  Options narrowOptions = options;
  narrowOptions.body = options.narrowBody;
  narrowOptions.nozzle = nullptr;
  narrowOptions.nozzleKind = NozzleKind::Any;
  narrowOptions.narrowBody = nullptr;
  for (const std::vector<region::Ring>& piece : parts.narrow) {
    AreaLayout narrow(doc, area, narrowOptions, &piece);
    for (const Head& h : out.heads) narrow.avoid_.push_back(h.at);
    const Result n = narrow.run();
    if (!n.ok) return none;
    take(n, true);
    out.strips = out.strips || n.strips;
  }
  if (out.heads.empty() || !(weighed > 0)) return none;
  // Lost and dry over the whole area; the evenness each zone has.
  whole.evaluate(out);
  out.figures.cu = cu / weighed;
  out.figures.duLq = du / weighed;
  // Each part is matched within itself: its sections are its own.
  out.precipitationSpread = spread;
  out.ok = true;
  out.areaM2 = whole.failure().areaM2;
  out.pressureAtm = options.pressureAtm > 0 ? options.pressureAtm : doc.sourcePressure;
  out.narrowestM = whole.narrowestM();
  return out;
}

}  // namespace

CElem* narrowBodyFor(CElem* catalogue) {
  for (CElem* e = catalogue; e; e = e->next)
    if (e->kind == kKindStaticBody && e->data && !e->archived && !e->deleted) return e;
  return nullptr;
}

Result layOut(const CGraphicPlane& doc, const CPrimitive& area, const Options& options) {
  Result whole = AreaLayout(doc, area, options).run();
  const bool mixes = options.narrowBody && options.narrowBody->kind == kKindStaticBody && options.body &&
                     options.body->kind == kKindSprinkler;
  if (!mixes || reachesTarget(whole)) return whole;
  Result mixed = mixedLayout(doc, area, options);
  if (!mixed.ok) return whole;
  if (!whole.ok) return mixed;
  return merit(mixed) > merit(whole) ? mixed : whole;
}

std::vector<CWBase*> place(CGraphicPlane& doc, const Result& result, const Options& options) {
  std::vector<CWBase*> added;
  static platform::RecordingCanvas scratch;
  const float zoom = static_cast<float>(doc.zoom);
  const float pressure = static_cast<float>(result.pressureAtm > 0   ? result.pressureAtm
                                            : options.pressureAtm > 0 ? options.pressureAtm
                                                                      : doc.sourcePressure);
  // Heads chosen for another pressure than the source's keep it: they are
  // evaluated at it when the plan is opened again.
  const float design = std::abs(pressure - doc.sourcePressure) > 1e-4f ? pressure : 0.0f;
  for (const Head& h : result.heads) {
    CElem* body = h.narrow ? options.narrowBody : options.body;
    // A full circle has both ends of its arc in one direction.
    const RememberedRange range =
        h.full ? RememberedRange{1, 1, 0, 1, 0, 0} : RememberedRange{1, h.from.x, h.from.y, h.to.x, h.to.y, 0};
    const Point px{static_cast<int>(std::lround(h.at.x * zoom)), static_cast<int>(std::lround(h.at.y * zoom))};
    if (h.staticNozzle) {
      if (!body || body->kind != kKindStaticBody) continue;
      auto s = std::make_unique<CWStaticSprinkler>();
      s->elem = body;
      s->nozzle = h.staticNozzle;
      s->dc = &scratch;
      s->scale = 1.0 / doc.zoom;
      s->PlaceAtWith(px, doc.scaleDenominator, doc.pixelsPerCm, pressure, range);
      if (!h.full) s->TurnToAt(h.from, h.to, pressure);
      if (h.reduction > 0) s->ReduceRadiusAt(h.reduction, pressure, doc.scaleDenominator, doc.pixelsPerCm);
      s->dc = nullptr;
      s->designPressure = design;
      added.push_back(doc.addObject(kTypeStaticSprinkler, std::move(s)));
      continue;
    }
    if (!body || body->kind != kKindSprinkler) continue;
    auto s = std::make_unique<CWSprinkler>();
    s->elem = body;
    s->nozzleNo = h.nozzle;
    s->dc = &scratch;
    s->PlaceAtWith(px, zoom, doc.scaleDenominator, doc.pixelsPerCm, pressure, range);
    if (h.reduction > 0) s->ReduceRadiusAt(h.reduction, doc.scaleDenominator, doc.pixelsPerCm);
    s->dc = nullptr;
    s->designPressure = design;
    added.push_back(doc.addObject(kTypeSprinkler, std::move(s)));
  }
  return added;
}

std::vector<std::vector<PointD>> outlines(const CGraphicPlane& doc, const Result& result, const Options& options) {
  std::vector<std::vector<PointD>> out;
  CGraphicPlane scratch{ScratchPlan{}};
  scratch.scaleDenominator = doc.scaleDenominator;
  scratch.pixelsPerCm = doc.pixelsPerCm;
  scratch.zoom = doc.zoom;
  scratch.sourcePressure = doc.sourcePressure;
  auto sector = [](PointD centre, double r, PointD start, PointD end, bool whole) {
    std::vector<PointD> p;
    const double a0 = planAngle(start - centre);
    double span = whole ? 2 * kPi : planAngle(end - centre) - a0;
    while (span <= 1e-9) span += 2 * kPi;
    if (!whole) p.push_back(centre);
    const int steps = std::max(4, static_cast<int>(span / (2 * kPi) * 48));
    for (int k = 0; k <= steps; ++k) p.push_back(centre + fromPlanAngle(a0 + span * k / steps) * r);
    return p;
  };
  for (const CWBase* o : place(scratch, result, options)) {
    if (o->GetType() == kTypeSprinkler) {
      const auto& s = static_cast<const CWSprinkler&>(*o);
      const bool whole = length(s.arcStartU - s.arcEndU) < 5;
      out.push_back(sector(s.posU, s.radiusU, s.arcStartU, s.arcEndU, whole));
    } else if (o->GetType() == kTypeStaticSprinkler) {
      const auto& s = static_cast<const CWStaticSprinkler&>(*o);
      if (s.isStrip()) {
        const auto c = s.stripCornersU();
        out.push_back({c.begin(), c.end()});
      } else {
        const bool whole = length(s.arcStartU - s.arcEndU) < 5;
        out.push_back(sector(s.posU, s.radiusU, s.arcStartU, s.arcEndU, whole));
      }
    }
  }
  return out;
}

double networkPressureIn(const CGraphicPlane& doc, const CDBSets* sets, const CPrimitive& area) {
  const std::vector<PointD> polygon = terrainPolygon(area, 96);
  if (polygon.size() < 3) return 0;
  bool piped = false;
  for (const auto& o : doc.objects()) piped = piped || (o && !o->deleted && o->GetType() == kTypePipe);
  if (!piped) return 0;
  const network::Result r = network::analyse(doc, sets);
  double sum = 0;
  int count = 0;
  for (const network::SectionResult& s : r.sections) {
    if (!s.solved) continue;
    for (const network::NodeResult& node : s.nodes)
      if (insidePolygon(polygon, node.at) && node.pressureAtm > 0 && std::isfinite(node.pressureAtm)) {
        sum += node.pressureAtm;
        ++count;
      }
  }
  return count > 0 ? sum / count : 0;
}

bool parseNozzleKind(const std::string& word, NozzleKind& kind) {
  static const std::pair<const char*, NozzleKind> words[] = {
      {"fixed", NozzleKind::Fixed}, {"adjustable", NozzleKind::Adjustable}, {"rotary", NozzleKind::Rotary},
      {"strip", NozzleKind::Strip}, {"any", NozzleKind::Any}};
  for (const auto& [w, k] : words)
    if (word == w) {
      kind = k;
      return true;
    }
  return false;
}

std::vector<PreviewFigure> preview(const CGraphicPlane& doc, const Result& result, const Options& options) {
  std::vector<PreviewFigure> shown;
  if (!result.ok) return shown;
  std::vector<std::vector<PointD>> figures = outlines(doc, result, options);
  for (size_t i = 0; i < result.heads.size(); ++i)
    shown.push_back({result.heads[i].at, i < figures.size() ? std::move(figures[i]) : std::vector<PointD>{}});
  return shown;
}

}  // namespace layout
