#include "design/auto_design.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/graphic_plane.h"
#include "hydraulics/friction.h"
#include "document/terrain.h"
#include "objects/polylines.h"
#include "platform/i18n.h"
#include "reports/report_items.h"
#include "reports/reports.h"
#include "sections/section_list.h"
#include "watering/coverage.h"

namespace design {

void copyPlan(const CGraphicPlane& from, CGraphicPlane& to) {
  to.scaleDenominator = from.scaleDenominator;
  to.pixelsPerCm = from.pixelsPerCm;
  to.zoom = from.zoom;
  to.sourcePressure = from.sourcePressure;
  to.sourceCapacity = from.sourceCapacity;
  to.hasWaterSource = from.hasWaterSource;
  for (const auto& p : from.terrain()) to.addPrimitive(p->GetType(), p->clone());
  for (const auto& o : from.objects()) to.addObject(o->listCode, o->clone());
}

namespace {

// Rounds of layout and sizing at most, and what a section is lowered by
// beyond its shortfall so that the next round clears it.
constexpr int kPressureRounds = 4;
constexpr double kPressureMarginAtm = 0.03;
// A design leaving more than this unused at the source is laid out again at
// a higher pressure, for longer throws and fewer heads.
constexpr double kPressureSlackAtm = 0.12;

// The head pressure p whose losses on the way from the source still leave
// it at `target` there: the losses `loss` at heads chosen for `at` scale with
// the flow to the power of the friction formula's exponent, and a nozzle's
// flow with the square root of its pressure (the orifice law), so
// p + loss (p / at)^(1.852 / 2) = target, solved by halving.
double pressureLeaving(double at, double loss, double target) {
  if (!(loss > 0) || !(at > 0)) return target;
  double lo = 0, hi = target;
  for (int i = 0; i < 50; ++i) {
    const double p = (lo + hi) / 2;
    (p + loss * std::pow(p / at, friction::kFlowExponent / 2) > target ? hi : lo) = p;
  }
  return lo;
}

// One round of the design with the heads of area k chosen at pressures[k].
// `cache` keeps each area's layout at the pressure it was laid at.
// The design stopped by its progress callback.
Result stoppedDesign() {
  Result out;
  out.stopped = true;
  out.error = platform::trCp("Design", "Przerwano projektowanie.");
  return out;
}

Result planAt(const CGraphicPlane& doc, const CSectionList& sectionTable, const CDBSets* sets, const Options& options,
              const Earlier& earlier, const std::vector<double>& pressures, std::vector<layout::Result>& cache,
              const std::function<bool()>& step) {
  Result out;
  out.earlier = earlier;
  out.areaPressures = pressures;
  // The plan as the design finds it, without what it replaces.
  CGraphicPlane scratch{ScratchPlan{}};
  copyPlan(doc, scratch);
  for (int i : earlier.objects) scratch.objects()[i]->deleted = 1;
  // The heads of every area, before anything is placed: laid out on that
  // plan, where the copy of the area stands in for it.
  for (size_t k = 0; k < options.areas.size(); ++k) {
    const CPrimitive* area = options.areas[k];
    if (!cache[k].ok || cache[k].pressureAtm != pressures[k]) {
      layout::Options at = options.layout;
      at.pressureAtm = pressures[k];
      const CPrimitive* copy = area;
      for (size_t t = 0; t < doc.terrain().size() && area; ++t)
        if (doc.terrain()[t].get() == area) copy = scratch.terrain()[t].get();
      cache[k] = area ? layout::layOut(scratch, *copy, at) : layout::Result{};
    }
    const layout::Result& r = cache[k];
    if (!r.ok) {
      out.error = area ? r.error : platform::trCp("Design", "Tego obszaru nie ma na planie.");
      out.errorArea = static_cast<int>(k);
      return out;
    }
    out.heads += static_cast<int>(r.heads.size());
    out.layouts.push_back(r);
    if (!step()) return stoppedDesign();
  }
  const size_t firstNew = scratch.objects().size();
  std::vector<std::vector<CWBase*>> placed;
  for (const layout::Result& r : out.layouts) placed.push_back(layout::place(scratch, r, options.layout));
  zoning::Options zoning;
  zoning.capacityShare = options.capacityShare;
  // Sections designed before, elsewhere on the plan, stay as they are.
  zoning.keepSections = true;
  out.zones = zoning::divide(scratch, zoning);
  if (!out.zones.ok) {
    out.error = out.zones.error;
    return out;
  }
  CSectionList sections = sectionTable;
  zoning::apply(scratch, sections, out.zones);
  routing::Options routing = options.routing;
  routing.section = -1;
  routing.sectionCount = sections.count();
  const routing::Piped piped = routing::routeAndSize(scratch, sets, routing);
  if (!piped.ok) {
    out.error = piped.error;
    return out;
  }
  out.route = piped.route;
  out.sizing = piped.sizing;
  if (!step()) return stoppedDesign();

  // The sections the source cannot feed as chosen.
  std::vector<char> designed(sections.count() + 1, 0);
  for (const auto& heads : placed)
    for (const CWBase* h : heads)
      if (h->GetSectionNo() >= 0 && h->GetSectionNo() < static_cast<int>(designed.size()))
        designed[h->GetSectionNo()] = 1;
  for (const network::SectionResult& s : out.sizing.after.sections) {
    if (!s.solved || s.section < 0 || s.section >= static_cast<int>(designed.size()) || !designed[s.section]) continue;
    if (network::lacksSourcePressure(s.requiredSourcePressureAtm, doc.sourcePressure))
      out.shortfalls.push_back({s.section, s.requiredSourcePressureAtm, doc.sourcePressure});
  }

  // What the design comes to, on the copy.
  CoverageOptions analysis;
  analysis.cellM = 0.25;
  analysis.sets = sets;
  const CoverageResult c = analyseCoverage(scratch, analysis);
  if (c.ok) out.sections = c.sections;
  reports::ReportContext ctx = options.pricing;
  ctx.sections = &sections;
  if (const auto estimate = reports::summaryEstimate(scratch, ctx)) out.netTotal = estimate->netTotal;
  std::vector<std::vector<PointD>> figures;
  for (const layout::Result& r : out.layouts)
    for (std::vector<PointD>& f : layout::outlines(doc, r, options.layout)) figures.push_back(std::move(f));
  const auto& objects = scratch.objects();
  for (size_t i = firstNew, k = 0; i < objects.size(); ++i) {
    const CWBase& o = *objects[i];
    if (o.deleted) continue;
    if ((o.GetType() == kTypeSprinkler || o.GetType() == kTypeStaticSprinkler) && k < figures.size()) {
      out.headOutlines.push_back(figures[k++]);
      out.headSections.push_back(o.GetSectionNo());
    } else if (o.GetType() == kTypePipe) {
      out.pipeRuns.push_back(static_cast<const CWPipe&>(o).verticesU);
      out.pipeSections.push_back(o.GetSectionNo());
    }
  }
  // Which sections each area's heads went to, for the next round.
  out.areaSections.resize(placed.size());
  for (size_t k = 0; k < placed.size(); ++k)
    for (const CWBase* h : placed[k]) out.areaSections[k].insert(h->GetSectionNo());
  out.ok = true;
  return out;
}

}  // namespace

Result plan(const CGraphicPlane& doc, const CSectionList& sectionTable, const CDBSets* sets, const Options& options) {
  if (options.areas.empty()) {
    Result out;
    out.error = platform::trCp("Design", "Wybierz na planie obszary, które mają być nawadniane.");
    return out;
  }
  // Every pressure and flow of the design starts at the source.
  if (!doc.hasWaterSource) {
    Result out;
    out.error = platform::trCp("Design", "Najpierw wstaw na planie źródło wody: projekt liczy od niego ciśnienia i wydatki.");
    return out;
  }
  const Earlier earlier = earlierDesign(doc, options.areas);
  if (!earlier.empty() && !options.replace) {
    Result out;
    out.earlier = earlier;
    out.error = earlierDesignText(earlier);
    return out;
  }
  // A pressure asked for is kept; else the heads start at the source's and
  // go down by what their sections lack, or back up by what they leave
  // unused, round by round. The layouts are discrete: the design kept is the
  // round that fits with the least left unused, or else the one that lacks
  // the least.
  const bool asked = options.layout.pressureAtm > 0;
  const double top = asked ? options.layout.pressureAtm : doc.sourcePressure;
  std::vector<double> pressures(options.areas.size(), top);
  std::vector<layout::Result> cache(options.areas.size());
  Result best;
  double bestScore = -std::numeric_limits<double>::infinity();
  // The work foreseen: every round lays out every area and pipes the plan;
  // the rounds not needed are counted done at the end.
  const int perRound = static_cast<int>(options.areas.size()) + 1;
  const int total = kPressureRounds * perRound;
  int done = 0;
  const std::function<bool()> step = [&] { return !options.progress || options.progress(++done, total); };
  if (options.progress && !options.progress(0, total)) return stoppedDesign();
  for (int round = 1; round <= kPressureRounds; ++round) {
    done = (round - 1) * perRound;
    Result r = planAt(doc, sectionTable, sets, options, earlier, pressures, cache, step);
    r.rounds = round;
    if (r.stopped) return r;
    if (!r.ok) {
      // A lower pressure that no layout fits ends the search.
      if (round == 1) return r;
      break;
    }
    // How much more than the source each area's sections need (less than
    // nothing where they leave some unused).
    std::vector<double> worst(pressures.size(), -std::numeric_limits<double>::infinity());
    for (const network::SectionResult& s : r.sizing.after.sections) {
      if (!s.solved) continue;
      const double lack = std::isfinite(s.requiredSourcePressureAtm) ? s.requiredSourcePressureAtm - doc.sourcePressure
                                                                     : 0.25 * doc.sourcePressure;
      for (size_t k = 0; k < pressures.size(); ++k)
        if (r.areaSections[k].count(s.section)) worst[k] = std::max(worst[k], lack);
    }
    const double lacking = *std::max_element(worst.begin(), worst.end());
    // A fitting round scores by the pressure its heads use, one that lacks
    // below every fitting one.
    const double score = r.shortfalls.empty() ? 1000.0 - std::max(0.0, -lacking) : -std::max(0.0, lacking);
    const bool fits = r.shortfalls.empty();
    if (score > bestScore) bestScore = score, best = std::move(r);
    if (asked) break;
    bool changed = false;
    for (size_t k = 0; k < pressures.size(); ++k) {
      if (!std::isfinite(worst[k]) || (worst[k] <= network::kSourcePressureToleranceAtm && worst[k] >= -kPressureSlackAtm)) continue;
      const double loss = worst[k] + doc.sourcePressure - pressures[k];
      const double aim = pressureLeaving(pressures[k], loss, doc.sourcePressure - kPressureMarginAtm);
      // Not below what the family's tables hold: a section short there is
      // reported as it is.
      const double lowest = cache[k].lowestPressureAtm;
      const double next = std::min(top, std::max(std::ceil(lowest * 100.0 - 1e-6) / 100.0, std::round(aim * 100.0) / 100.0));
      if (next != pressures[k] && next > 0) pressures[k] = next, changed = true;
    }
    if (!changed || (fits && lacking >= -kPressureSlackAtm)) break;
  }
  if (options.progress) options.progress(total, total);
  return best;
}

void apply(CGraphicPlane& doc, CSectionList& sections, const Result& result, const Options& options,
           const network::SizingEdits& edits, const std::function<void()>& sectionsChanging) {
  if (!result.ok) return;
  for (int i : result.earlier.objects) {
    CWBase& o = *doc.objects()[i];
    if (o.deleted) continue;
    if (edits.beforeChange) edits.beforeChange(o);
    o.deleted = 1;
    if (doc.selected == &o) doc.selected = nullptr;
    if (doc.pointedPipe == &o) doc.pointedPipe = nullptr;
  }
  for (const layout::Result& r : result.layouts)
    for (CWBase* o : layout::place(doc, r, options.layout))
      if (edits.added) edits.added(*o);
  if (sectionsChanging) sectionsChanging();
  zoning::apply(doc, sections, result.zones, edits.beforeChange);
  for (CWBase* o : routing::apply(doc, result.route))
    if (edits.added) edits.added(*o);
  network::applySizing(doc, result.sizing, edits);
}

std::vector<layout::PreviewFigure> preview(const CGraphicPlane& doc, const Result& r) {
  std::vector<layout::PreviewFigure> shown;
  if (!r.ok) return shown;
  auto colourOf = [&](int section) -> Colour {
    return section >= 0 && section < static_cast<int>(r.zones.sections.size()) ? r.zones.sections[section].colour : 0x404040;
  };
  for (size_t i = 0; i < r.headOutlines.size(); ++i)
    shown.push_back({r.headOutlines[i].empty() ? PointD{} : r.headOutlines[i].front(), r.headOutlines[i], true,
                     colourOf(r.headSections[i])});
  for (size_t i = 0; i < r.pipeRuns.size(); ++i)
    shown.push_back({r.pipeRuns[i].empty() ? PointD{} : r.pipeRuns[i].front(), r.pipeRuns[i], false,
                     colourOf(r.pipeSections[i])});
  // The valves, as squares of 0.4 m in their sections' colours.
  const double half = metresToPlanUnits(0.2, doc.scaleDenominator, doc.pixelsPerCm);
  for (const routing::NewValve& v : r.route.valves)
    shown.push_back({v.at,
                     {{v.at.x - half, v.at.y - half}, {v.at.x + half, v.at.y - half}, {v.at.x + half, v.at.y + half},
                      {v.at.x - half, v.at.y + half}},
                     true,
                     colourOf(v.section)});
  return shown;
}

}  // namespace design
