/*
 * Implements the tool's project group: a JSON dump of a project's document, tables and records, a
 * resave, rendering the plan to PNG or SVG, a hydraulics summary, a pipe-network pressure analysis
 * and placing a water source. Each run function parses its arguments with Options and checks them
 * before startOrFail and openOrFail start the application and open the project, then works on
 * application().document and shuts the session down with shutDown. The dump reuses the project
 * file writer: each record is written into a TokenWriter and read back by recordJson through the
 * field list that recordFields keeps for the record's leading tag. Wrong command lines throw
 * UsageError, failed work throws CommandError, and kCommands lists the group for projectCommands.
 */
#include "tools/cli/project_commands.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <charconv>
#include <cmath>
#include <iostream>
#include <map>

#include <nlohmann/json.hpp>

#include "document/project_file.h"
#include "document/terrain.h"
#include "exchange/svg_export.h"
#include "hydraulics/hydraulics_report.h"
#include "hydraulics/network.h"
#include "hydraulics/system_parameters.h"
#include "platform/canvas_qpainter.h"
#include "printing/print_layout.h"
#include "sections/connection_sets.h"
#include "sections/extra_elements.h"
#include "sections/section_list.h"
#include "startup/application.h"
#include "tools/cli/cli_options.h"
#include "tools/cli/session.h"
#include "view/plan_painter.h"
#include "watering/coverage.h"

using nlohmann::ordered_json;

namespace cli {
namespace {

// Turns NaN and the infinities into JSON null, so every value written for a double is either a
// finite number or null.
ordered_json number(double v) {
  if (!std::isfinite(v)) return nullptr;
  return v;
}

// The fields of every record as the project file writes them, by name. A
// name is "kind:name": p point (two numbers), P point list, d number,
// i integer, u unsigned, r catalogue reference, t text, S the section
// triple. A field the file holds only on a condition is handled below.
const std::map<int, std::vector<std::string>>& recordFields() {
  // Each list must follow the writer's token order exactly, because recordJson reads the tokens
  // one after another: a missing or misplaced field shifts every later field onto the wrong
  // tokens. The key is the integer the writer puts first in the record, and a tag with no entry
  // here is dumped with its tag alone.
  static const std::map<int, std::vector<std::string>> fields = {
      {kTypeSprinkler, {"p:posU", "p:arcStartU", "p:arcEndU", "u:kindWord", "i:nozzleNo", "d:labelDx", "d:labelDy",
                        "i:labelShown", "d:reduction", "r:elem", "S"}},
      {kTypePipe, {"P:vertices", "u:kindWord", "d:labelDx", "d:labelDy", "i:labelShown", "r:elem", "u:labelAngle", "S"}},
      {kTypeSet, {"P:vertices", "u:kindWord", "d:labelDx", "d:labelDy", "i:labelShown", "u:labelAngle", "S"}},
      {kTypeValve, {"d:posUx", "d:posUy", "d:pointAUx", "d:pointAUy", "d:pointBUx", "d:pointBUy", "d:angle",
                    "u:kindWord", "d:labelDx", "d:labelDy", "i:labelShown", "i:isWaterSource", "?source", "S"}},
      {kTypeController, {"d:posUx", "d:posUy", "u:kindWord", "d:labelDx", "d:labelDy", "i:labelShown", "r:elem",
                         "d:sizeGripUx", "d:sizeGripUy", "d:sizeU"}},
      {kTypeStaticSprinkler,
       {"p:posU", "p:arcStartU", "p:arcEndU", "u:kindWord", "i:reserved", "d:labelDx", "d:labelDy", "i:labelShown",
        "d:orient11", "d:orient12", "d:orient21", "d:orient22", "d:arcDeg", "d:radiusPx", "d:lengthPx", "d:widthPx",
        "d:lengthTextM", "d:widthTextM", "d:flowStored", "i:mpPointIndex", "d:reduction", "r:elem", "r:nozzle", "S"}},
      {kTypeMicroHadar, {"u:kindWord", "i:reserved1", "i:reserved2", "i:insertUsed", "p:posU", "p:handleU", "i:nozzleRow",
                         "d:labelDx", "d:labelDy", "i:labelShown", "d:orient11", "d:orient12", "d:orient21", "d:orient22",
                         "i:halfCircle", "d:radiusU", "d:radiusM", "d:flowLh", "r:elem", "r:insert", "S"}},
      {kTypeDripline, {"P:vertices", "u:kindWord", "d:labelDx", "d:labelDy", "i:labelShown", "r:elem", "u:labelAngle", "S"}},
      {kTypeCable, {"P:vertices", "u:kindWord", "d:labelDx", "d:labelDy", "i:labelShown", "?cable", "u:labelAngle"}},
      {kTypeFilter, {"d:posUx", "d:posUy", "u:kindWord", "d:labelDx", "d:labelDy", "i:labelShown", "r:elem"}},
      {kTypeRegulator, {"d:posUx", "d:posUy", "u:kindWord", "d:labelDx", "d:labelDy", "i:labelShown", "r:elem"}},
      {kTypeValveBox, {"d:posUx", "d:posUy", "u:kindWord", "d:labelDx", "d:labelDy", "i:labelShown", "d:widthGripUx",
                       "d:widthGripUy", "d:lengthGripUx", "d:lengthGripUy", "d:widthU", "d:lengthU", "d:turn11",
                       "d:turn12", "d:turn21", "d:turn22", "r:elem"}},
      {kTypeRainSensor, {"d:posUx", "d:posUy", "u:kindWord", "d:labelDx", "d:labelDy", "i:labelShown", "r:elem",
                         "d:sizeGripUx", "d:sizeGripUy", "d:sizeU"}},
      {kTypeRws, {"r:elem", "i:posX", "i:posY", "p:posU", "d:labelDx", "d:labelDy", "d:scaleDenominatorUsed",
                  "d:pixelsPerCmUsed", "d:pressureUsed", "d:flowStored", "d:radiusU", "S", "i:labelShown"}},
      {kTypeMicroSprinkler, {"u:kindWord", "r:elem", "p:posU", "p:handleU", "d:labelDx", "d:labelDy", "i:labelShown",
                             "d:orient11", "d:orient12", "d:orient21", "d:orient22", "i:fullCircle", "d:arcDeg",
                             "d:radiusU", "d:radiusM", "d:flowLh", "d:reduction", "S"}},
      {kTypeText, {"d:posUx", "d:posUy", "u:kindWord", "d:labelDx", "d:labelDy", "i:labelShown", "t:text", "t:fontFace",
                   "i:fontHeight", "i:fontWeight", "i:textAngle", "i:italic", "i:underline", "u:textColour"}},
      {kListCodeDimension, {"d:posUx", "d:posUy", "d:endAUx", "d:endAUy", "d:endBUx", "d:endBUy", "u:labelAngle",
                            "u:kindWord", "d:labelDx", "d:labelDy", "i:labelShown", "d:calibLength", "i:calibPixels",
                            "t:text"}},
      {kTerrainCircle, {"d:x1", "d:y1", "d:x2", "d:y2", "d:param", "u:colour"}},
      {kTerrainEllipse, {"d:x1", "d:y1", "d:x2", "d:y2", "d:param", "u:colour"}},
      {kTerrainRectangle, {"d:startX", "d:startY", "p:c1", "p:c2", "p:c3", "p:c4", "i:rectValue1", "i:rectValue2",
                           "u:colour", "d:turn11", "d:turn12", "d:turn21", "d:turn22", "d:endX", "d:endY"}},
      {kTerrainArea, {"P:vertices", "u:colour"}},
      {kTerrainPolyline, {"P:vertices", "u:colour"}},
  };
  return fields;
}

// The fields of one record read back from the tokens the writer produced.
ordered_json recordJson(TokenReader& in, const std::vector<std::string>& fields) {
  ordered_json j = ordered_json::object();
  // A point is two doubles read in order, x and then y, and comes out as a two-element array.
  auto point = [&] { return ordered_json::array({number(in.readDoubleFull()), number(in.readDoubleFull())}); };
  for (const std::string& f : fields) {
    // The section triple takes three tokens: an int flag, then the colour and the section number
    // as unsigned values.
    if (f == "S") {
      j["hasSectionColour"] = in.readInt();
      j["sectionColour"] = in.readUint();
      j["sectionNo"] = in.readUint();
      continue;
    }
    // This depends on "i:isWaterSource" having been read earlier in the same list. A nonzero flag
    // is followed by pressure and capacity as two doubles, and a zero flag by one catalogue
    // reference token stored as "elem".
    if (f == "?source") {
      if (j["isWaterSource"].get<int>() != 0) {
        j["sourcePressure"] = number(in.readDoubleFull());
        j["sourceCapacity"] = number(in.readDoubleFull());
      } else {
        j["elem"] = std::string(in.next());
      }
      continue;
    }
    if (f == "?cable") {
      // Reads one reference token for any kindWord other than 99999 and nothing for that value, so
      // "u:kindWord" must come before "?cable".
      if (j["kindWord"].get<uint32_t>() != 99999) j["elem"] = std::string(in.next());
      continue;
    }
    // The kind is the first character and the name starts after the colon, so "d:labelDx" gives
    // kind 'd' and name "labelDx".
    const char kind = f[0];
    const std::string name = f.substr(2);
    // A kind letter not listed below adds no key and consumes no token.
    switch (kind) {
      case 'p': j[name] = point(); break;
      case 'P': {
        // The list is stored as a count followed by that many points. Stopping at the end of the
        // tokens means a count larger than what is left yields a shorter list instead of reads
        // past the end.
        const uint32_t n = in.readUint();
        ordered_json pts = ordered_json::array();
        for (uint32_t i = 0; i < n && !in.atEnd(); ++i) pts.push_back(point());
        j[name] = pts;
        break;
      }
      case 'd': j[name] = number(in.readDoubleFull()); break;
      case 'i': j[name] = in.readInt(); break;
      case 'u': j[name] = in.readUint(); break;
      case 'r': j[name] = std::string(in.next()); break;
      case 't': j[name] = utf8(in.readText()); break;
    }
  }
  return j;
}

// Writes one object's or primitive's record and names its fields.
template <typename WriteRecord>
ordered_json describe(WriteRecord write) {
  // Writes the record into memory with the caller's writer function, then parses the same text, so
  // the dump shows the record exactly as the project file would hold it.
  TokenWriter w;
  write(w);
  TokenReader in(w.text());
  const int tag = in.readInt();
  auto it = recordFields().find(tag);
  ordered_json j;
  j["tag"] = tag;
  // When the tag has no field list, the result holds only "tag" and no "fields".
  if (it != recordFields().end()) j["fields"] = recordJson(in, it->second);
  return j;
}

ordered_json documentJson(CGraphicPlane& doc) {
  ordered_json out;
  out["projectNo"] = utf8(doc.projectNo);
  out["investor"] = utf8(doc.investor);
  out["objectName"] = utf8(doc.objectName);
  out["projectDate"] = utf8(doc.projectDate);
  out["author"] = utf8(doc.author);
  out["company"] = {{"name", utf8(doc.companyName)},   {"address", utf8(doc.companyAddress)},
                    {"phone", utf8(doc.companyPhone)}, {"email", utf8(doc.companyEmail)},
                    {"www", utf8(doc.companyWww)},     {"logo", utf8(doc.companyLogo)}};
  out["hasWaterSource"] = doc.hasWaterSource;
  out["sourcePressure"] = number(doc.sourcePressure);
  out["sourceCapacity"] = number(doc.sourceCapacity);
  out["scaleDenominator"] = number(doc.scaleDenominator);
  out["pixelsPerCm"] = number(doc.pixelsPerCm);
  out["gridStep"] = number(doc.gridStep);
  out["scaleFromSegment"] = doc.scaleFromSegment;
  out["hasBackground"] = doc.hasBackground;
  out["backgroundFile"] = utf8(doc.backgroundFile);

  // The layout comes from the global printLayout() and not from doc, so it reflects whatever the
  // open project left there.
  const PrintLayout& l = printLayout();
  out["layout"] = {{"printLawnFill", l.printLawnFill},   {"printBackground", l.printBackground},
                   {"printGrid", l.printGrid},           {"portrait", l.portrait},
                   {"lineWidthPercent", l.lineWidthPercent}, {"paperWidth", number(l.paperWidth)},
                   {"paperHeight", number(l.paperHeight)}, {"printScale", l.printScale},
                   {"planOffsetX", number(l.planOffsetX)}, {"planOffsetY", number(l.planOffsetY)},
                   {"margins", {number(l.marginLeft), number(l.marginRight), number(l.marginTop), number(l.marginBottom)}}};

  ordered_json sections = ordered_json::array();
  const CSectionList& list = sectionList();
  for (int i = 0; i < list.count(); ++i) {
    const CSectionItem& s = list.item(i);
    sections.push_back({{"nr", s.nr}, {"description", utf8(s.desc)}, {"colour", s.color}});
  }
  out["sections"] = sections;

  ordered_json sets = ordered_json::array();
  // The sets table is optional; with none the array stays empty. Erased sets and sets the plan
  // does not use are skipped.
  if (CDBSets* all = application().sets.get()) {
    for (int i = 0; i < all->count(); ++i) {
      const CDBSetItem& s = all->item(i);
      if (s.erased || !setUsedOnPlan(doc, static_cast<uint32_t>(s.id))) continue;
      ordered_json elems = ordered_json::array();
      // A null element, or one without data, gives an empty string, so each entry keeps its
      // position in the set.
      for (CElem* e : s.availableElements()) elems.push_back(e && e->data ? utf8(e->data->catalogueNo) : "");
      sets.push_back({{"id", static_cast<uint32_t>(s.id)}, {"name", utf8(s.name)}, {"hasPipe", s.hasPipe}, {"elements", elems}});
    }
  }
  out["sets"] = sets;

  ordered_json extras = ordered_json::array();
  for (const ExtraReportElement& e : extraReportElements().records())
    extras.push_back({{"kind", e.kind},
                      {"section", e.section},
                      {"catalogueNo", utf8(e.catalogueNo)},
                      {"name", utf8(e.name)},
                      {"quantity", number(e.quantity)}});
  out["extraElements"] = extras;

  ordered_json terrain = ordered_json::array();
  for (const auto& p : doc.terrain()) {
    // Deleted primitives still sit in the list and are skipped; fillKind is added next to the
    // record because the record's field list does not carry it.
    if (p->deleted) continue;
    ordered_json j = describe([&](TokenWriter& w) { writePrimitiveRecord(w, *p); });
    j["fillKind"] = p->fillKind;
    terrain.push_back(j);
  }
  out["terrain"] = terrain;

  ordered_json objects = ordered_json::array();
  for (const auto& o : doc.objects()) {
    // Deleted objects are skipped. listCode, type, kindName and flow come from the object itself
    // and are added beside its record fields.
    if (o->deleted) continue;
    ordered_json j = describe([&](TokenWriter& w) { writeObjectRecord(w, *o, doc); });
    j["listCode"] = o->listCode;
    j["type"] = o->GetType();
    j["kindName"] = utf8(o->GetKindName());
    j["flow"] = number(o->GetFlow());
    objects.push_back(j);
  }
  out["objects"] = objects;
  return out;
}

int dump(const Options& options) {
  const auto& words = options.positional();
  // The positional words include the subcommand, so words[0] is "dump" and words[1] is the
  // project.
  if (words.size() != 2) throw UsageError("project dump needs PROJECT");
  startOrFail(options);
  openOrFail(words[1]);
  std::cout << documentJson(*application().document).dump(1) << '\n';
  shutDown();
  // A failed write to standard output turns into exit status 1 even after the JSON has been
  // produced.
  return std::cout ? 0 : 1;
}

int resave(const Options& options) {
  const auto& words = options.positional();
  if (words.size() != 3) throw UsageError("project resave needs IN and OUT");
  startOrFail(options);
  openOrFail(words[1]);
  // The result is kept across shutDown, and the error is reported only after the session is
  // closed.
  ProjectResult r = saveOpenProject(words[2]);
  shutDown();
  if (!r.ok) throw CommandError(utf8(r.message));
  return 0;
}

int runProjectCommand(int argc, char** argv) {
  // Options receives 2 with the common value-taking options, and positional()[0] is the
  // subcommand, so the positional words begin after the command name.
  Options options(argc, argv, 2, kCommonOptions);
  options.allowOnly(kCommonOptions);
  applyCommonOptions(options);
  const auto& words = options.positional();
  if (words.empty()) throw UsageError("project needs one of: dump, resave");
  if (words[0] == "dump") return dump(options);
  if (words[0] == "resave") return resave(options);
  throw UsageError("unknown project command \"" + words[0] + "\"");
}

int runHydraulicsCommand(int argc, char** argv) {
  Options options(argc, argv, 2, kCommonOptions);
  options.allowOnly(kCommonOptions);
  applyCommonOptions(options);
  // Only the project path is accepted, with nothing before or after it.
  if (options.positional().size() != 1) throw UsageError("hydraulics needs PROJECT");
  startOrFail(options);
  openOrFail(options.positional()[0]);
  const HydraulicsReport h = buildHydraulicsReport(*application().document);
  ordered_json out;
  out["hasWaterSource"] = h.hasWaterSource ? 1 : 0;
  out["sourcePressure"] = number32(h.sourcePressure);
  out["sourceCapacity"] = number32(h.sourceCapacity);
  ordered_json objects = ordered_json::array();
  for (const HydraulicsObject& o : h.objects) {
    ordered_json j;
    j["listCode"] = o.listCode;
    j["sectionNo"] = o.sectionNo;
    // The connected flag is written only when the report holds a value for it, so a missing key
    // means unknown and not false.
    if (o.connected) j["connected"] = *o.connected;
    j["flow"] = number32(o.flow);
    objects.push_back(j);
  }
  out["objects"] = objects;
  out["connectedFlow"] = {{"flow", number32(h.connectedFlow.flow)}, {"count", h.connectedFlow.count}};
  ordered_json sections = ordered_json::array();
  for (const SectionSummary& s : h.sections)
    sections.push_back({{"sectionNo", s.sectionNo},
                        {"kinds", s.kinds},
                        {"flowSum", number32(s.flowSum)},
                        {"deviceCount", s.deviceCount},
                        {"hasDriplines", s.hasDriplines},
                        {"driplineLengthM", number32(s.driplineLengthM)}});
  out["sections"] = sections;
  // The JSON has already been built from the report, so the session is closed before printing.
  shutDown();
  std::cout << out.dump(1) << '\n';
  return std::cout ? 0 : 1;
}

int runRenderCommand(int argc, char** argv) {
  // valued lists the options that take a value; --coverage and --network are added only to the
  // known list because they are bare flags, and they are tested with value().has_value().
  std::vector<std::string> valued = kCommonOptions;
  valued.insert(valued.end(), {"-o", "--zoom", "--size", "--section", "--cell", "--pressure"});
  Options options(argc, argv, 2, valued);
  std::vector<std::string> known = valued;
  known.push_back("--coverage");
  known.push_back("--network");
  options.allowOnly(known);
  applyCommonOptions(options);
  if (options.positional().size() != 1) throw UsageError("render needs PROJECT");
  const bool coverage = options.value("--coverage").has_value();
  // The coverage settings are refused unless --coverage is also given, even though coverageOptions
  // still reads them on the next line.
  if (!coverage && (options.value("--section") || options.value("--cell") || options.value("--pressure")))
    throw UsageError("--section, --cell and --pressure go with --coverage");
  const CoverageOptions analysis = coverageOptions(options);
  const auto out = options.value("-o");
  if (!out) throw UsageError("render needs -o OUT.png");
  const double zoom = options.number("--zoom").value_or(1.0);
  // Writing the range as a negated condition also rejects NaN, which fails both comparisons.
  if (!(zoom >= 0.1 && zoom <= 15)) throw UsageError("--zoom takes a factor from 0.1 to 15");
  int width = 1400, height = 1000;
  if (auto size = options.value("--size")) {
    // The text is split at the first 'x', so "1920x1080" gives width 1920 and height 1080, and
    // each must lie between 16 and 20000.
    const auto x = size->find('x');
    if (x == std::string::npos) throw UsageError("--size takes WIDTHxHEIGHT");
    auto w = std::from_chars(size->data(), size->data() + x, width);
    auto h = std::from_chars(size->data() + x + 1, size->data() + size->size(), height);
    if (w.ec != std::errc() || h.ec != std::errc() || width < 16 || height < 16 || width > 20000 || height > 20000)
      throw UsageError("--size takes WIDTHxHEIGHT, each from 16 to 20000");
  }

  // The headless GUI object is created before the session starts and held until the function
  // returns, across all painting and saving.
  const auto gui = headlessGui();

  startOrFail(options);
  openOrFail(options.positional()[0]);
  CGraphicPlane& doc = *application().document;
  // The zoom is set on the document before painting, so both the PNG and the SVG use it.
  doc.setZoom(static_cast<float>(zoom));
  QImage image(width, height, QImage::Format_RGB32);
  PlanViewState view;
  view.client = {width, height};
  // Holding the shared_ptr locally keeps the background alive while view keeps only a raw pointer
  // to it.
  const std::shared_ptr<const platform::Image> background = application().background;
  view.background = background.get();
  CoverageOverlay overlay;
  if (coverage) {
    const CoverageResult r = analyseCoverage(doc, analysis);
    if (!r.ok) throw CommandError(r.error);
    // mapSection counts from 0 and a negative value means all sections, while the caption counts
    // from 1, so section 0 is labelled 1.
    overlay = makeCoverageOverlay(r, analysis.mapSection < 0 ? std::string("Opad: wszystkie sekcje")
                                                               : "Opad: sekcja " + std::to_string(analysis.mapSection + 1));
    view.coverage = &overlay;
  }
  NetworkOverlay pressures;
  if (options.value("--network").has_value()) {
    network::Options no;
    // The network analysis is told how many sections the section list holds.
    no.sectionCount = sectionList().count();
    const network::Result r = network::analyse(doc, application().sets.get(), no);
    if (!r.ok) throw CommandError(utf8(r.error));
    pressures = makeNetworkOverlay(r, doc);
    view.network = &pressures;
  }
  // A name ending in ".svg" takes the same picture as a vector drawing.
  const QString target = QString::fromStdString(*out);
  // The ending is matched without regard to case; an SVG goes through its own writer and the
  // QImage is left unused.
  if (target.endsWith(".svg", Qt::CaseInsensitive)) {
    std::string error;
    const bool written = exchange::writePlanSvg(doc, view, *out, error);
    shutDown();
    if (!written) throw CommandError(utf8(error));
    return 0;
  }
  {
    // The painter lives in its own block so painting finishes before the image is saved.
    QPainter painter(&image);
    platform::QPainterCanvas canvas(painter);
    paintPlan(doc, canvas, view);
  }
  shutDown();
  if (!image.save(target, "PNG")) throw CommandError("cannot write " + *out);
  return 0;
}

ordered_json networkJson(const network::Result& r, const CGraphicPlane& doc) {
  const LiveIndex live(doc);
  ordered_json out;
  ordered_json sections = ordered_json::array();
  for (const network::SectionResult& s : r.sections) {
    ordered_json j;
    j["section"] = s.section;
    j["solved"] = s.solved;
    j["iterations"] = s.iterations;
    j["sourcePressureAtm"] = rounded(s.sourcePressureAtm);
    // The required pressure is null for an unsolved section; the head minimum, maximum and spread
    // are null unless the section is solved and has heads.
    j["requiredSourcePressureAtm"] = s.solved ? rounded(s.requiredSourcePressureAtm) : nullptr;
    j["minHeadPressureAtm"] = s.solved && !s.heads.empty() ? rounded(s.minHeadPressureAtm) : nullptr;
    j["maxHeadPressureAtm"] = s.solved && !s.heads.empty() ? rounded(s.maxHeadPressureAtm) : nullptr;
    j["pressureSpreadPct"] = s.solved && !s.heads.empty() ? rounded(s.pressureSpreadPct, 2) : nullptr;
    j["flowM3H"] = rounded(s.flowM3H);
    ordered_json heads = ordered_json::array();
    for (const network::HeadResult& h : s.heads) {
      ordered_json hj = {{"object", live(h.object)}, {"pressureAtm", rounded(h.pressureAtm)}, {"flowM3H", rounded(h.flowM3H, 5)}};
      if (h.belowTable) hj["lowestTablePressureAtm"] = rounded(h.lowestTablePressureAtm);
      heads.push_back(hj);
    }
    j["heads"] = heads;
    ordered_json pipes = ordered_json::array();
    for (const network::PipeResult& p : s.pipes) {
      ordered_json pj = {{"object", live(p.object)},
                         {"segment", p.segment},
                         {"lengthM", rounded(p.lengthM)},
                         {"innerDiameterMm", rounded(p.innerDiameterMm, 2)},
                         {"flowM3H", rounded(p.flowM3H, 5)},
                         {"velocityMS", rounded(p.velocityMS)},
                         {"lossAtm", rounded(p.lossAtm, 5)}};
      if (p.assumedDiameter) pj["assumedDiameter"] = true;
      pipes.push_back(pj);
    }
    j["pipes"] = pipes;
    // Every junction and head point, in metres on the plan.
    const double metresPerUnit = metresPerPlanUnit(doc.scaleDenominator, doc.pixelsPerCm);
    ordered_json nodes = ordered_json::array();
    for (const network::NodeResult& n : s.nodes)
      nodes.push_back({{"xM", rounded(n.at.x * metresPerUnit, 3)},
                       {"yM", rounded(n.at.y * metresPerUnit, 3)},
                       {"pressureAtm", rounded(n.pressureAtm)}});
    j["nodes"] = nodes;
    j["warnings"] = warningsJson(s.warnings, live);
    sections.push_back(j);
  }
  out["sections"] = sections;
  ordered_json unconnected = ordered_json::array();
  // Unconnected objects are listed through the same LiveIndex mapping as the heads and pipes.
  for (int o : r.unconnected) unconnected.push_back({{"object", live(o)}});
  out["unconnected"] = unconnected;
  out["bypasses"] = bypassesJson(r, doc, live);
  out["warnings"] = warningsJson(r.warnings, live);
  return out;
}

int runNetworkCommand(int argc, char** argv) {
  std::vector<std::string> valued = kCommonOptions;
  valued.insert(valued.end(), {"--section", "--default-diameter"});
  Options options(argc, argv, 2, valued);
  options.allowOnly(valued);
  applyCommonOptions(options);
  if (options.positional().size() != 1) throw UsageError("network needs PROJECT");
  // The analysis options are parsed before the session starts; the section count is filled in only
  // after the project is open.
  network::Options analysis = networkOptions(options);
  startOrFail(options);
  openOrFail(options.positional()[0]);
  const CGraphicPlane& doc = *application().document;
  analysis.sectionCount = sectionList().count();
  // Sections count from 0, so with 3 sections any index from 3 up is refused; a negative index
  // skips this check. The session is closed before throwing.
  if (analysis.section >= 0 && analysis.section >= analysis.sectionCount) {
    shutDown();
    throw CommandError("the project has no section " + std::to_string(analysis.section) + " (sections count from 0)");
  }
  const network::Result r = network::analyse(doc, application().sets.get(), analysis);
  if (!r.ok) {
    // The error text is copied before shutDown so it can be reported after the session ends.
    const std::string error = utf8(r.error);
    shutDown();
    throw CommandError(error);
  }
  // The JSON is built while the document is still open, because networkJson reads doc through
  // LiveIndex and the plan scale.
  const ordered_json out = networkJson(r, doc);
  shutDown();
  std::cout << out.dump(1) << '\n';
  return std::cout ? 0 : 1;
}

// The group's commands, in the order the help lists them.
// "X,Y" in metres; nothing when it is no such pair.
std::optional<PointD> metresPair(const std::string& text) {
  // Each side of the comma must parse to its very end, so "12.5,-3" gives (12.5, -3), while
  // "12.5m,3" and " 3,4" are refused; a coordinate must be finite and no larger than 1e6 in
  // absolute value.
  const size_t comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  double x = 0, y = 0;
  const auto a = std::from_chars(text.data(), text.data() + comma, x);
  const auto b = std::from_chars(text.data() + comma + 1, text.data() + text.size(), y);
  if (a.ec != std::errc() || a.ptr != text.data() + comma || b.ec != std::errc() ||
      b.ptr != text.data() + text.size() || !std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 1e6 ||
      std::abs(y) > 1e6)
    return std::nullopt;
  return PointD{x, y};
}

int runSourceCommand(int argc, char** argv) {
  std::vector<std::string> valued = kCommonOptions;
  valued.insert(valued.end(), {"--at", "--pressure", "--capacity", "-o"});
  Options options(argc, argv, 2, valued);
  options.allowOnly(valued);
  applyCommonOptions(options);
  if (options.positional().size() != 1) throw UsageError("source needs PROJECT");
  const auto out = options.value("-o");
  if (!out) throw UsageError("source needs -o OUT.prj");
  const auto at = options.value("--at");
  const std::optional<PointD> metres = at ? metresPair(*at) : std::nullopt;
  if (!metres) throw UsageError("source needs --at X,Y (metres)");
  const auto pressure = options.number("--pressure");
  const auto capacity = options.number("--capacity");
  startOrFail(options);
  openOrFail(options.positional()[0]);
  CGraphicPlane& doc = *application().document;
  // Starts from the document's current pressure and capacity and replaces only the values given on
  // the command line.
  SourceParameters p{doc.sourcePressure, doc.sourceCapacity};
  if (pressure) p.pressure = static_cast<float>(*pressure);
  if (capacity) p.capacity = static_cast<float>(*capacity);
  // A first source must end up with valid parameters whether they were given or not; for a later
  // source they are checked only when at least one was given.
  if (!doc.hasWaterSource && !sourceParametersValid(p))
    throw UsageError("the plan's first water source needs --pressure ATM and --capacity M3H, both positive");
  if (doc.hasWaterSource && (pressure || capacity) && !sourceParametersValid(p))
    throw UsageError("--pressure and --capacity take positive numbers");
  // Recorded before the source is added, so the step after it depends on the plan's state before
  // this command.
  const bool first = !doc.hasWaterSource;
  // upm is plan units per metre, so with upm 20, --at 3,4 is placed at (60, 80).
  const double upm = metresToPlanUnits(1.0, doc.scaleDenominator, doc.pixelsPerCm);
  addWaterSource(doc, {metres->x * upm, metres->y * upm}, p);
  // A further source shares the plan's pressure and capacity; given, they change for all.
  if (!first && (pressure || capacity)) ChangeSourceParameters(doc, p);
  ordered_json j;
  j["source"] = {{"x", rounded(metres->x, 3)}, {"y", rounded(metres->y, 3)}};
  j["sourcePressure"] = number32(doc.sourcePressure);
  j["sourceCapacity"] = number32(doc.sourceCapacity);
  // The saved project and the printed JSON both come from the document after the source was added.
  return saveAndPrint(*out, j);
}

// The help texts are joined in this order by the dispatcher's usage text.
const Command kCommands[] = {
    {"project",
     "  project dump PROJECT\n"
     "      the document, its tables and every terrain primitive and object as JSON\n"
     "  project resave IN OUT\n"
     "      read a project and write it back\n",
     runProjectCommand},
    {"render",
     "  render PROJECT -o OUT.png|OUT.svg [--zoom Z] [--size WxH] [--coverage [--section N] [--cell M]\n"
     "         [--pressure P]] [--network]\n"
     "      the plan as the plan view paints it, as a PNG picture or an SVG drawing (by the name's\n"
     "      ending); with --coverage over the precipitation map\n"
     "      of the system or of section N, with its legend; with --network the pipes in the\n"
     "      colour of their water's velocity and the heads in that of their pressure\n",
     runRenderCommand},
    {"hydraulics",
     "  hydraulics PROJECT\n"
     "      the water source, every object's section, mark and flow, and the section summaries as JSON\n",
     runHydraulicsCommand},
    {"network",
     "  network PROJECT [--section N] [--default-diameter MM]\n"
     "      the pipe network as JSON: pressure and flow at every head, flow, velocity and loss in\n"
     "      every pipe segment of each section (N 0-based) solved with only its heads open; pipes\n"
     "      without a type taken at MM inner diameter (25)\n",
     runNetworkCommand},
    {"source",
     "  source PROJECT --at X,Y [--pressure ATM] [--capacity M3H] -o OUT.prj\n"
     "      a water source at X,Y metres of the plan, as the water source tool puts it; the plan's\n"
     "      first source needs its pressure and capacity, a further one shares them (given, they\n"
     "      change for all); writes the project and prints the source as JSON\n",
     runSourceCommand},
};

}  // namespace

std::span<const Command> projectCommands() { return kCommands; }

}  // namespace cli
