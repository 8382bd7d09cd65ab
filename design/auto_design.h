#pragma once
// "Zaprojektuj automatycznie": from areas of the plan to a piped, zoned and
// sized system in one step. The heads are laid out in every area chosen
// (one family for all), the plan's heads divided into sections, the pipes
// and valves routed and sized. Everything is first worked out on a copy of
// the plan, so that a step that fails leaves the plan as it was; the design
// is then put on the plan as the copy found it.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "design/earlier_design.h"
#include "design/head_layout.h"
#include "design/pipe_routing.h"
#include "design/zoning.h"
#include "reports/report_items.h"

class CDBSets;
class CGraphicPlane;
class CPrimitive;
class CSectionList;

namespace design {

struct Options {
  std::vector<const CPrimitive*> areas;  // terrain primitives of the plan
  layout::Options layout;                // the family, pattern, spacing, pressure
  double capacityShare = 0.9;
  routing::Options routing;              // the valve, box and pipe; section -1
  // What the estimate's net total is priced with: the catalogue, the
  // connection sets and the extra report elements (the sections are the
  // design's own).
  reports::ReportContext pricing;
  // What an earlier design put in the areas is replaced; without it, a plan
  // holding one is refused (Result::earlier says what it holds).
  bool replace = false;
  // Told of the work done out of the work foreseen, step by step (an area
  // laid out, a round piped and sized), from the thread the design runs on;
  // false stops the design at that step (Result::stopped).
  std::function<bool(int done, int total)> progress;
};

// A section of the design that needs more pressure at the source than the
// source gives, at the lowest pressure its heads could be chosen for.
struct PressureShortfall {
  int section = 0;  // 0-based
  double neededAtm = 0;
  double sourceAtm = 0;
};

struct Result {
  bool ok = false;
  std::string error;  // Windows-1250
  bool stopped = false;  // Options::progress stopped it
  int errorArea = -1;  // index in Options::areas of the area `error` speaks of
  // What an earlier design put in the areas: replaced (Options::replace), or
  // the reason the design was refused.
  Earlier earlier;
  std::vector<layout::Result> layouts;  // one for each area
  zoning::Result zones;
  routing::Result route;
  network::SizingResult sizing;  // its `after` holds the sections as designed
  int heads = 0;
  // The pressure each area's heads were chosen for, the rounds of layout and
  // sizing it took, and the sections the source still cannot feed.
  std::vector<double> areaPressures;
  int rounds = 0;
  std::vector<PressureShortfall> shortfalls;
  std::vector<std::set<int>> areaSections;  // the sections of each area's heads
  // The design as the copy holds it: the watering analysis of each section,
  // and the estimate's net total.
  std::vector<CoverageFigures> sections;
  double netTotal = 0;
  // What each new head waters and where each pipe runs, for a preview,
  // with its section (kNoSection for the main).
  std::vector<std::vector<PointD>> headOutlines, pipeRuns;
  std::vector<int> headSections, pipeSections;
};

// A copy of the plan into an empty one: its drawing values, the source,
// every terrain primitive and object in order (deleted ones too, so that
// indices agree), for a design worked out away from the plan.
void copyPlan(const CGraphicPlane& from, CGraphicPlane& to);

// Works the design out on a copy of the plan; the plan does not change.
// The heads are chosen at the pressure the pipes will leave them: laid out
// at the source's (or the pressure asked for), piped and sized; where a
// section then needs more at the source than it gives, its areas are laid
// out again at that much less, until every section fits or no layout does.
Result plan(const CGraphicPlane& doc, const CSectionList& sections, const CDBSets* sets, const Options& options);

// Puts a design `plan` worked out on the plan: what it replaces marked
// deleted, the heads, the sections (the table replaced; `sectionsChanging`
// hears of it first), the valves, boxes and pipes, the sizes. `edits` hear of
// every object added or changed (a deleted one before it changes).
// The design as its preview shows it: each new head with what it waters and
// each pipe's run in its section's colour, and the valves as small squares.
std::vector<layout::PreviewFigure> preview(const CGraphicPlane& doc, const Result& result);

void apply(CGraphicPlane& doc, CSectionList& sections, const Result& result, const Options& options,
           const network::SizingEdits& edits = {}, const std::function<void()>& sectionsChanging = {});

}  // namespace design
