/*
 * Runs the commands that change a plan and write it to a new project: each one parses its words
 * and throws UsageError for bad ones before the application starts, opens PROJECT, and for what
 * the project or catalogue cannot satisfy calls shutDown and then throws CommandError. It then
 * runs the planning step, saves to -o and prints a JSON summary. layout and design share
 * readFamilyWords and takeFamily, which turn the head family's words into catalogue elements.
 * route and design share pipesFrom and pipedSummary. Terrain primitives are counted among the
 * undeleted ones only, so the numbers match project dump.
 */
#include "tools/cli/design_commands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "design/auto_design.h"
#include "design/head_layout.h"
#include "design/pipe_routing.h"
#include "design/zoning.h"
#include "document/graphic_plane.h"
#include "hydraulics/network.h"
#include "hydraulics/pipe_sizing.h"
#include "objects/polylines.h"
#include "objects/static_sprinkler.h"
#include "reports/report_items.h"
#include "reports/reports.h"
#include "sections/section_list.h"
#include "startup/application.h"
#include "tools/cli/cli_options.h"
#include "tools/cli/session.h"

using nlohmann::ordered_json;

namespace cli {
namespace {

int runSizePipesCommand(int argc, char** argv) {
  // Only these words take a value; allowOnly with the same list then refuses any other word, so
  // size-pipes has no plain flags.
  std::vector<std::string> valued = kCommonOptions;
  valued.insert(valued.end(), {"-o", "--section", "--default-diameter"});
  Options options(argc, argv, 2, valued);
  options.allowOnly(valued);
  applyCommonOptions(options);
  if (options.positional().size() != 1) throw UsageError("size-pipes needs PROJECT");
  const auto target = options.value("-o");
  if (!target) throw UsageError("size-pipes needs -o OUT.prj");
  // The section and default diameter come from networkOptions, which is read before the
  // application starts, so a bad word fails without a session to close.
  const network::Options analysis = networkOptions(options);
  startOrFail(options);
  openOrFail(options.positional()[0]);
  CGraphicPlane& doc = *application().document;
  network::SizingOptions sizing;
  sizing.section = analysis.section;
  sizing.defaultDiameterMm = analysis.defaultDiameterMm;
  sizing.sectionCount = sectionList().count();
  // The section count is known only once the project is open, so this check comes after openOrFail
  // and must call shutDown before throwing.
  if (sizing.section >= sizing.sectionCount) {
    shutDown();
    throw CommandError("the project has no section " + std::to_string(sizing.section) + " (sections count from 0)");
  }
  const network::SizingResult r = network::sizePipes(doc, application().sets.get(), application().catalogue.head, sizing);
  if (!r.ok) {
    // The message is converted into a std::string before shutDown, and the throw follows it.
    const std::string error = utf8(r.error);
    shutDown();
    throw CommandError(error);
  }
  // The choices name the objects as they stand before the plan changes.
  const LiveIndex live(doc);
  ordered_json out;
  out["costBefore"] = rounded(r.costBefore, 2);
  out["costAfter"] = rounded(r.costAfter, 2);
  out["unmet"] = warningsJson(r.unmet, live);
  // applySizing changes the plan only after the warnings have been turned into JSON against the
  // index built above.
  out["changedPipes"] = network::applySizing(doc, r);
  return saveAndPrint(*target, out);
}

int runZoneCommand(int argc, char** argv) {
  std::vector<std::string> valued = kCommonOptions;
  valued.insert(valued.end(), {"-o", "--capacity-share"});
  Options options(argc, argv, 2, valued);
  options.allowOnly(valued);
  applyCommonOptions(options);
  if (options.positional().size() != 1) throw UsageError("zone needs PROJECT");
  const auto target = options.value("-o");
  if (!target) throw UsageError("zone needs -o OUT.prj");
  zoning::Options zone;
  if (auto share = options.number("--capacity-share")) {
    // The negated range test also refuses NaN, because every comparison with NaN is false.
    if (!(*share >= 0.05 && *share <= 1)) throw UsageError("--capacity-share takes a share of the source from 0.05 to 1");
    zone.capacityShare = *share;
  }
  startOrFail(options);
  openOrFail(options.positional()[0]);
  CGraphicPlane& doc = *application().document;
  const zoning::Result r = zoning::divide(doc, zone);
  if (!r.ok) {
    const std::string error = utf8(r.error);
    shutDown();
    throw CommandError(error);
  }
  // The sections are written into the plan and the project is saved before the summary is built,
  // but the result of the save is checked only after shutDown.
  zoning::apply(doc, sectionList(), r);
  const ProjectResult saved = saveOpenProject(*target);
  ordered_json out;
  out["capacityM3H"] = rounded(r.capacityM3H);
  ordered_json sections = ordered_json::array();
  for (size_t i = 0; i < r.sections.size(); ++i) {
    const zoning::Section& s = r.sections[i];
    // "section" is the position in r.sections, counted from 0.
    sections.push_back({{"section", static_cast<int>(i)},
                        {"description", utf8(s.description)},
                        {"family", utf8(zoning::familyName(s.family))},
                        {"heads", s.objects.size()},
                        {"flowM3H", rounded(s.flowM3H)}});
  }
  out["sections"] = sections;
  shutDown();
  if (!saved.ok) throw CommandError(utf8(saved.caption) + ": " + utf8(saved.message));
  // dump(1) indents by one space; the exit status is 1 when writing to std::cout failed.
  std::cout << out.dump(1) << '\n';
  return std::cout ? 0 : 1;
}

// The catalogue element of number `no`, or null.
CElem* catalogueElement(const std::string& no) {
  // Walks the catalogue's linked list and skips deleted elements and those without data; with
  // duplicate numbers, the first in the list wins.
  for (CElem* e = application().catalogue.head; e; e = e->next)
    if (e->data && !e->deleted &&
        std::string(e->data->catalogueNo, strnlen(e->data->catalogueNo, sizeof e->data->catalogueNo)) == no)
      return e;
  return nullptr;
}

// The head family and the layout's choices, as layout and design take them:
// --body, --nozzle | --nozzle-kind, --pattern, --spacing, --pressure. What is
// wrong with the words is a UsageError; `command` names the command.
struct FamilyWords {
  // The catalogue number given to --body; it is always present, because readFamilyWords throws
  // without it.
  std::string body;
  // Each one is empty when its word is not given; narrowBody may hold "none", which takeFamily
  // reads as no narrow body.
  std::optional<std::string> nozzle, nozzleKind, narrowBody;
};
// Checks only the words themselves and writes the pattern, spacing, pressure and nozzle kind
// straight into lay. Catalogue numbers are returned unresolved, because the catalogue exists only
// after the application starts.
FamilyWords readFamilyWords(const Options& options, const std::string& command, layout::Options& lay) {
  FamilyWords w;
  const auto bodyNo = options.value("--body");
  if (!bodyNo) throw UsageError(command + " needs --body CATNO, a rotary or static sprinkler body");
  w.body = *bodyNo;
  w.nozzle = options.value("--nozzle");
  w.nozzleKind = options.value("--nozzle-kind");
  w.narrowBody = options.value("--narrow-body");
  if (w.nozzle && w.nozzleKind) throw UsageError(command + " takes --nozzle CATNO or --nozzle-kind K, not both");
  // parseNozzleKind writes the kind into lay.nozzleKind when the word is known.
  if (w.nozzleKind && !layout::parseNozzleKind(*w.nozzleKind, lay.nozzleKind))
    throw UsageError("--nozzle-kind takes fixed, adjustable, rotary or strip");
  if (auto p = options.value("--pattern")) {
    if (*p == "square") lay.pattern = layout::Pattern::Square;
    else if (*p == "triangular") lay.pattern = layout::Pattern::Triangular;
    else if (*p == "best") lay.pattern = layout::Pattern::Best;
    else throw UsageError("--pattern takes square, triangular or best");
  }
  if (auto sp = options.number("--spacing")) {
    // The spacing is a share of the throw, so 0.5 puts heads half a throw apart; the negated test
    // refuses NaN as well.
    if (!(*sp >= 0.3 && *sp <= 1.2)) throw UsageError("--spacing takes a share of the throw from 0.3 to 1.2");
    lay.spacingShare = *sp;
  }
  if (auto p = options.number("--pressure")) {
    // The accepted range is above 0 up to 20 atmospheres.
    if (!(*p > 0 && *p <= 20)) throw UsageError("--pressure takes atmospheres above 0");
    lay.pressureAtm = *p;
  }
  return w;
}

// The family's elements from the open catalogue; what does not fit, said.
std::string takeFamily(const FamilyWords& w, layout::Options& lay) {
  // The lookups are stored in lay before any check, so lay can hold pointers even when a refusal
  // is returned. Callers throw on any refusal.
  lay.body = catalogueElement(w.body);
  lay.catalogue = application().catalogue.head;
  if (w.nozzle) lay.nozzle = catalogueElement(*w.nozzle);
  // The checks run in a fixed order and the first failing one is returned, so a missing body is
  // reported before any nozzle problem.
  if (!lay.body) return "the catalogue has no element " + w.body;
  if (lay.body->kind != kKindSprinkler && lay.body->kind != kKindStaticBody) return w.body + " is not a sprinkler body";
  // A static body needs either a named nozzle or a kind of nozzle to lay out.
  if (lay.body->kind == kKindStaticBody && !w.nozzle && !w.nozzleKind)
    return w.body + " is a static body: name a nozzle (--nozzle CATNO) or a nozzle kind (--nozzle-kind K)";
  if (lay.body->kind == kKindSprinkler && (w.nozzle || w.nozzleKind))
    return w.body + " is a rotary body: it brings its own nozzle rows";
  if (w.nozzle && !lay.nozzle) return "the catalogue has no element " + *w.nozzle;
  // This runs only once the nozzle is found, so lay.nozzle is not null here.
  if (lay.nozzle && !isStaticNozzleKind(static_cast<int>(lay.nozzle->kind))) return *w.nozzle + " is not a static nozzle";
  // "none" leaves lay.narrowBody as it was, which is unset here.
  if (w.narrowBody && *w.narrowBody != "none") {
    lay.narrowBody = catalogueElement(*w.narrowBody);
    if (!lay.narrowBody) return "the catalogue has no element " + *w.narrowBody;
    if (lay.narrowBody->kind != kKindStaticBody) return *w.narrowBody + " is not a static sprinkler body";
  }
  // An empty string means every element fits.
  return {};
}

int runLayoutCommand(int argc, char** argv) {
  std::vector<std::string> valued = kCommonOptions;
  valued.insert(valued.end(),
                {"-o", "--area", "--body", "--nozzle", "--nozzle-kind", "--pattern", "--spacing", "--pressure", "--narrow-body"});
  Options options(argc, argv, 2, valued);
  // --throw-over-hard is known but takes no value, so only its presence counts.
  std::vector<std::string> known = valued;
  known.push_back("--throw-over-hard");
  options.allowOnly(known);
  applyCommonOptions(options);
  if (options.positional().size() != 1) throw UsageError("layout needs PROJECT");
  const auto target = options.value("-o");
  if (!target) throw UsageError("layout needs -o OUT.prj");
  const auto areaIndex = options.number("--area");
  // The index must be a whole number from 0 to 1e7 before it is cast to int below.
  if (!areaIndex || *areaIndex < 0 || *areaIndex != std::floor(*areaIndex) || *areaIndex > 1e7)
    throw UsageError("layout needs --area N, a terrain primitive as project dump numbers them");
  layout::Options lay;
  const FamilyWords family = readFamilyWords(options, "layout", lay);
  lay.throwOverHardSurfaces = options.value("--throw-over-hard").has_value();
  startOrFail(options);
  openOrFail(options.positional()[0]);
  CGraphicPlane& doc = *application().document;
  // The primitive as project dump numbers them: among those not deleted.
  const CPrimitive* area = nullptr;
  int live = 0;
  for (const auto& p : doc.terrain())
    if (!p->deleted && live++ == static_cast<int>(*areaIndex)) area = p.get();
  std::string refusal = takeFamily(family, lay);
  // A missing area replaces any family refusal, so it is the one reported.
  if (!area) refusal = "the project has no terrain primitive " + std::to_string(static_cast<long long>(*areaIndex));
  if (!refusal.empty()) {
    shutDown();
    throw CommandError(refusal);
  }
  // Without a pressure named, the network's where pipes run in the area.
  if (!(lay.pressureAtm > 0)) lay.pressureAtm = layout::networkPressureIn(doc, application().sets.get(), *area);
  if (!(lay.pressureAtm > 0)) lay.pressureAtm = doc.sourcePressure;
  const layout::Result r = layout::layOut(doc, *area, lay);
  if (!r.ok) {
    const std::string error = utf8(r.error);
    shutDown();
    throw CommandError(error);
  }
  layout::place(doc, r, lay);
  const ProjectResult saved = saveOpenProject(*target);
  // shutDown runs before the save result is checked, so a failed save still closes the session
  // before the throw.
  shutDown();
  if (!saved.ok) throw CommandError(utf8(saved.caption) + ": " + utf8(saved.message));
  ordered_json out;
  out["heads"] = r.heads.size();
  out["flowM3H"] = rounded(r.flowM3H);
  out["cu"] = rounded(r.figures.cu, 2);
  out["duLq"] = rounded(r.figures.duLq, 2);
  out["thrownOutsidePct"] = rounded(r.thrownOutsidePct, 2);
  out["dryPct"] = rounded(r.dryPct, 2);
  out["narrowHeads"] = r.narrowHeads;
  // Strips take precedence; any other pattern than triangular prints as "square".
  out["pattern"] = r.strips ? "strips" : r.pattern == layout::Pattern::Triangular ? "triangular" : "square";
  out["spacingM"] = rounded(r.spacingM, 3);
  // This is the pressure actually used, which may come from the fallbacks above.
  out["pressureAtm"] = rounded(lay.pressureAtm, 3);
  out["targetReached"] = layout::reachesTarget(r);
  std::cout << out.dump(1) << '\n';
  return std::cout ? 0 : 1;
}

// What a piped plan comes to: each section's heads, flow and pressures as
// the network gives them, the pipes' lengths by type and the estimate.
ordered_json pipedSummary(const CGraphicPlane& doc, const routing::Result& route, const network::SizingResult& sizing) {
  // The network is analysed afresh on the plan as it now stands, so the figures show the applied
  // pipes and not the sizing's own estimate.
  const network::Result r = network::analyse(doc, application().sets.get());
  const LiveIndex live(doc);
  ordered_json out;
  out["mainM"] = rounded(route.mainM, 2);
  out["valves"] = route.valves.size();
  out["boxes"] = route.boxes.size();
  out["unmet"] = ordered_json::array();
  // Only the warnings' texts go out here, with no object numbers.
  for (const network::Warning& w : sizing.unmet) out["unmet"].push_back(utf8(w.text));
  ordered_json sections = ordered_json::array();
  for (const network::SectionResult& s : r.sections) {
    // Sections without heads are left out of the summary.
    if (s.heads.empty()) continue;
    sections.push_back({{"section", s.section},
                        {"heads", s.heads.size()},
                        {"flowM3H", rounded(s.flowM3H)},
                        {"minPressureAtm", rounded(s.minHeadPressureAtm, 3)},
                        {"maxPressureAtm", rounded(s.maxHeadPressureAtm, 3)},
                        {"pressureSpreadPct", rounded(s.pressureSpreadPct, 2)},
                        {"requiredSourcePressureAtm", s.solved && std::isfinite(s.requiredSourcePressureAtm)
                                                          ? ordered_json(rounded(s.requiredSourcePressureAtm, 3))
                                                          : ordered_json(nullptr)},
                        {"warnings", warningsJson(s.warnings, live)}});
  }
  out["sections"] = sections;
  out["sourcePressureAtm"] = rounded(doc.sourcePressure, 3);
  out["bypasses"] = bypassesJson(r, doc, live);
  // std::map keeps the names sorted, so the pipe types print in that order. Pipes without a
  // catalogue element are added up under one fixed fallback name.
  std::map<std::string, double> lengths;
  for (const auto& o : doc.objects()) {
    if (o->deleted || o->GetType() != kTypePipe) continue;
    const auto& p = static_cast<const CWPipe&>(*o);
    const std::string name = p.elem && p.elem->data
                                 ? utf8(std::string(p.elem->data->name, strnlen(p.elem->data->name, sizeof p.elem->data->name)))
                                 : std::string("(bez typu)");
    // Lengths are stored in plan units and are converted to metres here, before they are added up.
    lengths[name] += reports::polylineMetres(p.LengthU(), doc);
  }
  ordered_json pipes = ordered_json::object();
  for (const auto& [name, metres] : lengths) pipes[name] = rounded(metres, 2);
  out["pipeLengthM"] = pipes;
  out["unconnected"] = ordered_json::array();
  // Object numbers are mapped through the live index, so they match the numbering of undeleted
  // objects.
  for (int o : r.unconnected) out["unconnected"].push_back(live(o));
  const auto estimate = reports::summaryEstimate(doc, reports::currentReportContext());
  // The net total is null when no estimate can be made.
  out["netTotal"] = estimate ? rounded(estimate->netTotal, 2) : ordered_json(nullptr);
  return out;
}

// The pipe types of --pipes CATNO,CATNO,...: each a catalogue pipe; a refusal
// names what is not.
std::string pipesFrom(const std::string& list, std::vector<CElem*>& pipes) {
  // The test from <= size yields the item after the last comma. For "A,B": the first pass takes
  // "A" and moves from to 2; the second pass finds no comma, so comma becomes 3, it takes "B",
  // from becomes 4, and the loop ends.
  for (size_t from = 0; from <= list.size();) {
    const size_t comma = std::min(list.find(',', from), list.size());
    const std::string no = list.substr(from, comma - from);
    from = comma + 1;
    CElem* found = catalogueElement(no);
    // The first refusal stops the loop; pipes already found stay in the vector.
    if (!found) return "the catalogue has no element " + no;
    if (found->kind != kKindPipe) return no + " is not a pipe";
    pipes.push_back(found);
  }
  return {};
}

int runRouteCommand(int argc, char** argv) {
  std::vector<std::string> valued = kCommonOptions;
  valued.insert(valued.end(), {"-o", "--section", "--valve", "--pipes"});
  Options options(argc, argv, 2, valued);
  options.allowOnly(valued);
  applyCommonOptions(options);
  if (options.positional().size() != 1) throw UsageError("route needs PROJECT");
  const auto target = options.value("-o");
  if (!target) throw UsageError("route needs -o OUT.prj");
  routing::Options route;
  if (auto n = options.number("--section")) {
    // The section must be a whole number from 0 to 1e6 before it is cast to int.
    if (*n < 0 || *n != std::floor(*n) || *n > 1e6) throw UsageError("--section takes a section number from 0");
    route.section = static_cast<int>(*n);
  }
  const auto valveNo = options.value("--valve");
  startOrFail(options);
  openOrFail(options.positional()[0]);
  CGraphicPlane& doc = *application().document;
  route.catalogue = application().catalogue.head;
  route.sectionCount = sectionList().count();
  // The valve is checked only after the project opens, because the catalogue is loaded with it.
  if (valveNo) {
    route.valve = catalogueElement(*valveNo);
    std::string refusal;
    if (!route.valve) refusal = "the catalogue has no element " + *valveNo;
    else if (route.valve->kind != kKindValve) refusal = *valveNo + " is not a valve";
    if (!refusal.empty()) {
      shutDown();
      throw CommandError(refusal);
    }
  }
  if (auto list = options.value("--pipes")) {
    const std::string refusal = pipesFrom(*list, route.allowedPipes);
    if (!refusal.empty()) {
      shutDown();
      throw CommandError(refusal);
    }
  }
  if (route.section >= route.sectionCount) {
    shutDown();
    throw CommandError("the project has no section " + std::to_string(route.section) + " (sections count from 0)");
  }
  const routing::Piped piped = routing::routeAndSize(doc, application().sets.get(), route);
  if (!piped.ok) {
    const std::string error = utf8(piped.error);
    shutDown();
    throw CommandError(error);
  }
  ordered_json out;
  ordered_json routed = ordered_json::array();
  for (const routing::SectionRoute& s : piped.route.sections)
    routed.push_back({{"section", s.section}, {"heads", s.heads}, {"lateralM", rounded(s.lateralM, 2)}, {"newValve", s.newValve}});
  out["routed"] = routed;
  // update adds the summary's keys after "routed", which ordered_json keeps first.
  out.update(pipedSummary(doc, piped.route, piped.sizing));
  return saveAndPrint(*target, out);
}

int runDesignCommand(int argc, char** argv) {
  std::vector<std::string> valued = kCommonOptions;
  valued.insert(valued.end(), {"-o", "--areas", "--body", "--nozzle", "--nozzle-kind", "--pattern", "--spacing", "--pressure",
                               "--narrow-body", "--capacity-share", "--valve", "--pipes"});
  std::vector<std::string> known = valued;
  known.push_back("--replace");
  Options options(argc, argv, 2, valued);
  options.allowOnly(known);
  applyCommonOptions(options);
  if (options.positional().size() != 1) throw UsageError("design needs PROJECT");
  const auto target = options.value("-o");
  if (!target) throw UsageError("design needs -o OUT.prj");
  const auto areasText = options.value("--areas");
  // An empty list is refused here. Each word must then parse in full as an integer from 0 to 1e7,
  // so "3,7" gives [3, 7]. An empty word, as from a trailing comma, fails from_chars and is
  // refused. Repeated numbers are kept.
  if (!areasText || areasText->empty()) throw UsageError("design needs --areas N,M,..., terrain primitives as project dump numbers them");
  std::vector<int> areaIndices;
  for (size_t from = 0; from <= areasText->size();) {
    const size_t comma = std::min(areasText->find(',', from), areasText->size());
    const std::string word = areasText->substr(from, comma - from);
    int v = -1;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size() || v < 0 || v > 10000000)
      throw UsageError("--areas takes terrain primitive numbers separated by commas");
    areaIndices.push_back(v);
    from = comma + 1;
  }
  design::Options d;
  // The family's words fill the layout part of the design options.
  const FamilyWords family = readFamilyWords(options, "design", d.layout);
  if (auto f = options.number("--capacity-share")) {
    if (!(*f >= 0.05 && *f <= 1)) throw UsageError("--capacity-share takes a share from 0.05 to 1");
    d.capacityShare = *f;
  }
  const auto valveNo = options.value("--valve");
  d.replace = options.value("--replace").has_value();
  startOrFail(options);
  openOrFail(options.positional()[0]);
  CGraphicPlane& doc = *application().document;
  // These undeleted primitives, in order, give the numbering that --areas uses.
  std::vector<const CPrimitive*> live;
  for (const auto& p : doc.terrain())
    if (!p->deleted) live.push_back(p.get());
  std::string refusal = takeFamily(family, d.layout);
  // Rotors take the catalogue's first static body in the narrow parts unless told otherwise.
  if (!family.narrowBody && d.layout.body && d.layout.body->kind == kKindSprinkler)
    d.layout.narrowBody = layout::narrowBodyFor(application().catalogue.head);
  for (int i : areaIndices) {
    // A later bad index replaces any earlier refusal, and each valid area is still pushed.
    if (i >= static_cast<int>(live.size())) refusal = "the project has no terrain primitive " + std::to_string(i);
    else d.areas.push_back(live[i]);
  }
  d.routing.catalogue = application().catalogue.head;
  d.pricing = reports::currentReportContext();
  if (valveNo) d.routing.valve = catalogueElement(*valveNo);
  // The first refusal stands; only when there is none are the valve and then --pipes checked, so
  // --pipes is not parsed after an earlier refusal.
  if (!refusal.empty()) {
  } else if (valveNo && !d.routing.valve) {
    refusal = "the catalogue has no element " + *valveNo;
  } else if (d.routing.valve && d.routing.valve->kind != kKindValve) {
    refusal = *valveNo + " is not a valve";
  } else if (auto list = options.value("--pipes")) {
    refusal = pipesFrom(*list, d.routing.allowedPipes);
  }
  if (!refusal.empty()) {
    shutDown();
    throw CommandError(refusal);
  }
  const design::Result r = design::plan(doc, sectionList(), application().sets.get(), d);
  // An earlier design without --replace gets its own message with the counts. With --replace, a
  // failure falls to the general error below.
  if (!r.ok && !r.earlier.empty() && !d.replace) {
    shutDown();
    throw CommandError("the areas already hold an earlier design (" + std::to_string(r.earlier.heads) + " heads, " +
                       std::to_string(r.earlier.pipes) + " pipes, " + std::to_string(r.earlier.valves) +
                       " valves); --replace replaces it");
  }
  if (!r.ok) {
    const std::string error =
        (r.errorArea >= 0 ? "terrain primitive " + std::to_string(areaIndices[r.errorArea]) + ": " : std::string()) +
        utf8(r.error);
    shutDown();
    throw CommandError(error);
  }
  design::apply(doc, sectionList(), r, d);
  ordered_json out;
  out["heads"] = r.heads;
  out["replaced"] = {{"heads", r.earlier.heads},
                     {"pipes", r.earlier.pipes},
                     {"valves", r.earlier.valves},
                     {"boxes", r.earlier.boxes}};
  // Each area's layout as the layout analysed it, and each section's water.
  ordered_json areas = ordered_json::array();
  for (size_t k = 0; k < r.layouts.size(); ++k) {
    const layout::Result& l = r.layouts[k];
    // Reads areaIndices[k] for layouts[k], so it relies on the layouts following the --areas
    // order.
    areas.push_back({{"area", areaIndices[k]},
                     {"heads", l.heads.size()},
                     {"cu", rounded(l.figures.cu, 2)},
                     {"duLq", rounded(l.figures.duLq, 2)},
                     {"thrownOutsidePct", rounded(l.thrownOutsidePct, 2)},
                     {"narrowHeads", l.narrowHeads},
                     {"targetReached", layout::reachesTarget(l)},
                     {"pressureAtm", rounded(l.pressureAtm, 2)}});
  }
  out["areas"] = areas;
  // What the source cannot give.
  ordered_json shortfalls = ordered_json::array();
  for (const design::PressureShortfall& f : r.shortfalls)
    shortfalls.push_back({{"section", f.section},
                          {"neededAtm", std::isfinite(f.neededAtm) ? ordered_json(rounded(f.neededAtm, 2)) : ordered_json(nullptr)},
                          {"sourceAtm", rounded(f.sourceAtm, 2)}});
  out["pressureShortfalls"] = shortfalls;
  ordered_json coverage = ordered_json::array();
  for (const CoverageFigures& f : r.sections)
    coverage.push_back({{"section", f.section}, {"heads", f.heads}, {"cu", rounded(f.cu, 2)}, {"duLq", rounded(f.duLq, 2)}});
  out["coverage"] = coverage;
  // The piped summary's keys follow the design's own keys in the output.
  out.update(pipedSummary(doc, r.route, r.sizing));
  return saveAndPrint(*target, out);
}

// The group's commands, in the order the help lists them.
const Command kCommands[] = {
    {"size-pipes",
     "  size-pipes PROJECT -o OUT.prj [--section N] [--default-diameter MM]\n"
     "      chooses for every pipe segment of the sections (or of section N) the cheapest catalogue\n"
     "      pipe keeping the water at 1.5 m/s at most and the heads within 20 % of each other, and\n"
     "      writes the project so sized; prints the pipes' cost before and after as JSON\n",
     runSizePipesCommand},
    {"zone",
     "  zone PROJECT [--capacity-share F] -o OUT.prj\n"
     "      divides the heads into sections: each within F (0.9) of the source's capacity, of\n"
     "      neighbouring heads of one family (rotors, sprays, micro-sprinklers, drip lines), as\n"
     "      few as those rules allow; writes the project and prints the sections as JSON\n",
     runZoneCommand},
    {"layout",
     "  layout PROJECT --area N --body CATNO [--nozzle CATNO | --nozzle-kind fixed|adjustable|rotary|strip]\n"
     "         [--pattern square|triangular|best] [--spacing S] [--pressure ATM] [--narrow-body CATNO]\n"
     "         [--throw-over-hard] -o OUT.prj\n"
     "      lays sprinklers of body CATNO out in terrain primitive N (as project dump numbers them):\n"
     "      a rotary body with its own nozzle rows, a static body with the series of nozzle CATNO or\n"
     "      every nozzle of kind K (strips where the area is narrower than the throws), at S of the\n"
     "      throw (1, head to head) and ATM (the source's); --throw-over-hard lets water fall on\n"
     "      buildings, paving and water drawn over the area; with --narrow-body (a static body) the\n"
     "      parts narrower than the rotors' shortest throw take its sprays where that keeps more\n"
     "      water on the area; writes the project and prints heads, flowM3H, cu, duLq,\n"
     "      thrownOutsidePct, narrowHeads and targetReached as JSON\n",
     runLayoutCommand},
    {"route",
     "  route PROJECT [--section N] [--valve CATNO] [--pipes CATNO,...] -o OUT.prj\n"
     "      pipes the heads no pipe serves yet: for each section (or section N, 0-based) a valve\n"
     "      CATNO (the catalogue's first that carries the section) in a valve box near its heads\n"
     "      toward the source, laterals to every head along the shortest tree round buildings and\n"
     "      water, a main from the source to every box; then sizes the pipes (from the types of\n"
     "      --pipes, or all), writes the project\n"
     "      and prints the sections' heads, flow and pressures, the pipes' lengths by type and\n"
     "      the estimate's net total as JSON\n",
     runRouteCommand},
    {"design",
     "  design PROJECT --areas N,M,... --body CATNO [--nozzle CATNO | --nozzle-kind K]\n"
     "         [--pattern P] [--spacing S] [--pressure ATM] [--narrow-body CATNO|none]\n"
     "         [--capacity-share F] [--valve CATNO] [--pipes CATNO,...] [--replace] -o OUT.prj\n"
     "      the whole design from areas: heads laid out in terrain primitives N, M, ... (as in\n"
     "      layout) at the pressure the pipes leave them, rotors with a static body's sprays in\n"
     "      the narrow parts (the catalogue's first, or CATNO, or none), the new heads divided\n"
     "      into sections\n"
     "      (as in zone), pipes and valves routed and sized (as in route); a step that fails\n"
     "      leaves the project as it was; areas holding an earlier design are refused unless\n"
     "      --replace replaces it; prints each section's uniformity, heads, flow and pressures,\n"
     "      what the source cannot give, the pipes by type and the estimate's net total as JSON\n",
     runDesignCommand},
};

}  // namespace

// The span covers the static array, so it stays valid for the whole run of the program.
std::span<const Command> designCommands() { return kCommands; }

}  // namespace cli
