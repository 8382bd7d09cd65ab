// DXF site plans in and plans out: every entity kind of a small drawing put
// on the plan within a centimetre (blocks nested two deep with scale and
// rotation, bulged polylines, a hatch with a hole, arcs and splines as
// lines), units from the header or chosen, layer kinds guessed from their
// names, long outlines simplified or cut, bad files refused with the plan
// left as it was; and a plan exported and read back, by our reader and by
// an independent one, with the same outlines, heads and pipes.

#include <gtest/gtest.h>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <QString>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "document/graphic_plane.h"
#include "document/terrain.h"
#include "exchange/dxf_drawing.h"
#include "exchange/dxf_export.h"
#include "exchange/dxf_import.h"
#include "geometry/region.h"
#include "hydraulics/network.h"
#include "objects/polylines.h"
#include "objects/sprinkler.h"
#include "objects/text_dimension.h"
#include "platform/textcodec.h"
#include "settings/app_state.h"
#include "startup/application.h"
#include "tests/catalogue_file_builder.h"
#include "tests/support/program.h"

namespace {

const std::string kFixtures = std::string(VERDIMO_SOURCE_DIR) + "/tests/data/dxf/";

double upmOf(const CGraphicPlane& doc) { return metresToPlanUnits(1.0, doc.scaleDenominator, doc.pixelsPerCm); }

// Where a point of the drawing (metres, y up) lands on a plan imported with
// its box's top left corner at the plan's origin.
PointD landing(const dxf::Drawing& d, const CGraphicPlane& doc, double x, double y) {
  const double u = upmOf(doc);
  return {(x - d.min.x) * u, (d.max.y - y) * u};
}

double distance(PointD a, PointD b) { return std::hypot(a.x - b.x, a.y - b.y); }

template <typename T>
std::vector<T*> terrainOf(CGraphicPlane& doc, int type, int fill = -1) {
  std::vector<T*> out;
  for (const auto& p : doc.terrain())
    if (!p->deleted && p->GetType() == type && (fill < 0 || p->fillKind == fill)) out.push_back(static_cast<T*>(p.get()));
  return out;
}

double shoelace(const std::vector<PointD>& r) {
  double a = 0;
  for (size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) a += (r[j].x + r[i].x) * (r[j].y - r[i].y);
  return std::fabs(a) / 2;
}

class DxfPlan : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::ensureGuiApplication();
    ASSERT_TRUE(testing_support::startProgramFresh("dxf"));
    newProject();
  }
  void TearDown() override {
    closeProject();
    shutDown();
  }
  CGraphicPlane& doc() { return *application().document; }
};

// A DXF of one ENTITIES section, as the simplest writers make them.
std::string entitiesOnly(const std::string& entities) {
  return "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}
std::string lwpolyline(const std::string& layer, const std::vector<PointD>& points, bool closed) {
  std::ostringstream s;
  s.precision(10);
  s << "0\nLWPOLYLINE\n8\n" << layer << "\n90\n" << points.size() << "\n70\n" << (closed ? 1 : 0) << "\n";
  for (const PointD& p : points) s << "10\n" << p.x << "\n20\n" << p.y << "\n";
  return s.str();
}

}  // namespace

TEST_F(DxfPlan, EveryEntityKindOfTheDrawingLandsWithinACentimetre) {
  const dxf::ReadResult read = dxf::readDrawing(kFixtures + "entities.dxf");
  ASSERT_TRUE(read.ok) << platform::cp1250ToUtf8(read.error);
  const dxf::Drawing& d = read.drawing;
  EXPECT_EQ(d.insunits, 6);
  EXPECT_EQ((std::map<std::string, int>{{"MESH", 1}, {"POINT", 1}}), d.skipped);

  dxf::ImportOptions o;
  const dxf::ImportResult r = dxf::importDrawing(doc(), d, o);
  ASSERT_TRUE(r.ok) << platform::cp1250ToUtf8(r.error);
  const double cm = 0.01 * upmOf(doc());
  auto at = [&](double x, double y) { return landing(d, doc(), x, y); };

  // The house: a closed polyline of four corners.
  const auto houses = terrainOf<CPoly>(doc(), kTerrainArea, kFillBuilding);
  ASSERT_EQ(houses.size(), 1u);
  ASSERT_EQ(houses[0]->vertexU.size(), 4u);
  const PointD corners[] = {at(0, 0), at(10, 0), at(10, 8), at(0, 8)};
  for (size_t i = 0; i < 4; ++i) EXPECT_LT(distance(houses[0]->vertexU[i], corners[i]), cm) << i;

  // The lawn hatched round a hole: the hole is no part of it.
  const auto lawns = terrainOf<CPoly>(doc(), kTerrainArea, kFillLawn);
  ASSERT_EQ(lawns.size(), 1u);
  const std::vector<region::Ring> lawn{lawns[0]->vertexU};
  const double u = upmOf(doc());
  EXPECT_NEAR(shoelace(lawns[0]->vertexU) / (u * u), 60.0 * 50 - 5 * 5, 0.5);
  EXPECT_FALSE(region::inside(lawn, at(22.5, 12.5)));
  EXPECT_TRUE(region::inside(lawn, at(0, -10)));
  EXPECT_TRUE(region::inside(lawn, at(27, 12.5)));

  // The pond: a circle.
  const auto ponds = terrainOf<CRoundShape>(doc(), kTerrainCircle, kFillWater);
  ASSERT_EQ(ponds.size(), 1u);
  EXPECT_LT(distance({ponds[0]->x1, ponds[0]->y1}, at(30, 20)), cm);
  EXPECT_NEAR(distance({ponds[0]->x1, ponds[0]->y1}, {ponds[0]->x2, ponds[0]->y2}), 3 * u, cm);

  // The beds: the upright ellipse is an ellipse, the turned one an area.
  const auto ellipses = terrainOf<CRoundShape>(doc(), kTerrainEllipse, kFillFlowers);
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_LT(distance({ellipses[0]->x1, ellipses[0]->y1}, at(-10, 0)), cm);
  EXPECT_NEAR(std::fabs(ellipses[0]->x2 - ellipses[0]->x1), 4 * u, cm);
  EXPECT_NEAR(std::fabs(ellipses[0]->y2 - ellipses[0]->y1), 2 * u, cm);
  const auto beds = terrainOf<CPoly>(doc(), kTerrainArea, kFillFlowers);
  ASSERT_EQ(beds.size(), 1u);
  const PointD c = at(-10, 15);
  for (const PointD& v : beds[0]->vertexU) {
    // Back into the ellipse's own axes (turned 30 degrees, y up).
    const double dx = (v.x - c.x) / u, dy = (c.y - v.y) / u, a = 30 * M_PI / 180;
    const double ex = dx * std::cos(a) + dy * std::sin(a), ey = -dx * std::sin(a) + dy * std::cos(a);
    EXPECT_NEAR(std::hypot(ex / 4, ey / 2), 1.0, 0.01 / 2);
  }

  // The path: an old polyline, one edge bulged into a half circle.
  const auto paths = terrainOf<CPoly>(doc(), kTerrainArea, kFillPaving);
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_NEAR(shoelace(paths[0]->vertexU) / (u * u), 24 + M_PI * 2 * 2 / 2, 0.05);
  int onArc = 0;
  for (const PointD& v : paths[0]->vertexU)
    if ((v.x - at(18, 0).x) > cm) {
      EXPECT_NEAR(distance(v, at(18, 2)), 2 * u, cm);
      ++onArc;
    }
  EXPECT_GT(onArc, 20);

  // The fence: a line, a bulged lightweight polyline (sagitta 2.5 m on a
  // 10 m chord) and an arc of 10 m: plain lines.
  const auto lines = terrainOf<CPoly>(doc(), kTerrainPolyline);
  const CPoly* bulged = nullptr;
  const CPoly* arc = nullptr;
  const CPoly* spline = nullptr;
  for (const CPoly* l : lines) {
    if (distance(l->vertexU.front(), at(-20, 32)) < cm) bulged = l;
    // (GDAL draws an arc from its end.)
    const bool ends = (distance(l->vertexU.front(), at(50, 30)) < cm && distance(l->vertexU.back(), at(40, 40)) < cm) ||
                      (distance(l->vertexU.front(), at(40, 40)) < cm && distance(l->vertexU.back(), at(50, 30)) < cm);
    if (ends) arc = l;
    if (distance(l->vertexU.front(), at(0, -10)) < cm) spline = l;
  }
  ASSERT_TRUE(bulged) << "bulged";
  ASSERT_TRUE(arc) << "arc";
  ASSERT_TRUE(spline) << "spline";
  double sagitta = 0;
  // (A negative bulge turns clockwise: from left to right the arc rises.)
  for (const PointD& v : bulged->vertexU) sagitta = std::max(sagitta, (at(0, 32).y - v.y) / u);
  EXPECT_NEAR(sagitta, 2.5, 0.01);
  EXPECT_LT(distance(bulged->vertexU.back(), at(10, 32)), cm);
  for (const PointD& v : arc->vertexU) EXPECT_NEAR(distance(v, at(40, 30)), 10 * u, cm);
  EXPECT_LT(distance(spline->vertexU.back(), at(15, -10)), cm);

  // Trees: a block scaled 2 and turned 30 degrees, and a block of blocks
  // (scaled 2, turned 90) holding one scaled 1.5 and turned 45.
  const auto trees = terrainOf<CRoundShape>(doc(), kTerrainCircle, kFillTrees);
  ASSERT_EQ(trees.size(), 3u);
  struct Tree {
    double x, y, r;
  };
  for (const Tree& t : {Tree{5, 25, 2}, Tree{-30, 30, 3}, Tree{-30, 10, 2}}) {
    bool found = false;
    for (const CRoundShape* s : trees)
      found = found || (distance({s->x1, s->y1}, at(t.x, t.y)) < cm &&
                        std::fabs(distance({s->x1, s->y1}, {s->x2, s->y2}) - t.r * u) < cm);
    EXPECT_TRUE(found) << t.x << "," << t.y;
  }
  bool turnedLine = false;
  const PointD e1 = at(5 + 2 * std::cos(M_PI / 6), 25 + 2 * std::sin(M_PI / 6));
  for (const CPoly* l : lines) turnedLine = turnedLine || distance(l->vertexU.back(), e1) < cm || distance(l->vertexU.front(), e1) < cm;
  EXPECT_TRUE(turnedLine);

  // Texts of their heights in metres; a text of two lines is two texts.
  std::map<std::string, const CWText*> texts;
  for (const auto& obj : doc().objects())
    if (obj->GetType() == kTypeText) texts[static_cast<const CWText&>(*obj).text] = static_cast<const CWText*>(obj.get());
  ASSERT_EQ(texts.size(), 3u);
  ASSERT_TRUE(texts.count("Dom") && texts.count("Taras") && texts.count("kamienny"));
  EXPECT_NEAR(texts["Dom"]->fontHeight, 0.5 * u, 1);
  EXPECT_NEAR(texts["Taras"]->fontHeight, 0.3 * u, 1);
  EXPECT_GT(texts["kamienny"]->posUy, texts["Taras"]->posUy);

  // The summary: what each layer read and made, the skipped by type.
  EXPECT_EQ(r.areas, 4);
  EXPECT_EQ(r.circles, 4);
  EXPECT_EQ(r.ellipses, 1);
  EXPECT_EQ(r.texts, 3);
  EXPECT_EQ(r.skipped.at("MESH"), 1);
  EXPECT_NE(dxf::summaryText(r).find("MESH 1"), std::string::npos);
}

TEST_F(DxfPlan, UnitsComeFromTheHeaderOrTheDesigner) {
  const dxf::ReadResult mm = dxf::readDrawing(kFixtures + "millimetres.dxf");
  ASSERT_TRUE(mm.ok);
  EXPECT_EQ(mm.drawing.insunits, 4);
  dxf::ImportOptions o;
  EXPECT_DOUBLE_EQ(dxf::metresPerUnit(mm.drawing, o), 0.001);
  EXPECT_NEAR(dxf::turnedSize(mm.drawing, o).x, 10, 1e-9);
  EXPECT_NEAR(dxf::turnedSize(mm.drawing, o).y, 5, 1e-9);
  o.metresPerUnit = 0.01;  // the designer says centimetres
  EXPECT_NEAR(dxf::turnedSize(mm.drawing, o).x, 100, 1e-9);
  // Turned a quarter, the box turns with it.
  o.metresPerUnit = 0;
  o.rotationDeg = 90;
  EXPECT_NEAR(dxf::turnedSize(mm.drawing, o).x, 5, 1e-9);
  EXPECT_NEAR(dxf::turnedSize(mm.drawing, o).y, 10, 1e-9);
  o.rotationDeg = 0;
  {
    // Which way: a quarter counter-clockwise as the drawing's y runs up
    // takes a line running east to one running north, its start at the
    // south end (on the plan, whose y runs down, the larger y).
    const dxf::ReadResult east = dxf::readDrawingBytes(entitiesOnly(lwpolyline("A", {{0, 0}, {10, 0}}, false)));
    ASSERT_TRUE(east.ok);
    CGraphicPlane turned;
    dxf::ImportOptions q;
    q.metresPerUnit = 1;
    q.rotationDeg = 90;
    q.layers["A"] = {true, dxf::Kind::lines};
    ASSERT_TRUE(dxf::importDrawing(turned, east.drawing, q).ok);
    const auto lines = terrainOf<CPoly>(turned, kTerrainPolyline);
    ASSERT_EQ(lines.size(), 1u);
    const PointD start = lines[0]->vertexU.front(), end = lines[0]->vertexU.back();
    const double u = upmOf(turned);
    EXPECT_NEAR(start.x, end.x, 0.01 * u);
    EXPECT_NEAR(start.y - end.y, 10 * u, 0.01 * u);
  }
  const dxf::ImportResult r = dxf::importDrawing(doc(), mm.drawing, o);
  ASSERT_TRUE(r.ok);
  const auto lawns = terrainOf<CPoly>(doc(), kTerrainArea, kFillLawn);
  ASSERT_EQ(lawns.size(), 1u);
  const double u = upmOf(doc());
  EXPECT_NEAR(shoelace(lawns[0]->vertexU) / (u * u), 50, 0.01);
  EXPECT_EQ(dxf::metresPerUnitOf(6), 1.0);
  EXPECT_EQ(dxf::metresPerUnitOf(5), 0.01);
  EXPECT_EQ(dxf::metresPerUnitOf(0), 0.0);
}

TEST_F(DxfPlan, LayerNamesSuggestTheirKindAndTheDesignerDecides) {
  struct Case {
    const char* name;
    dxf::Kind kind;
  };
  for (const Case& c : {Case{"Budynek", dxf::Kind::building}, Case{"BUILDINGS", dxf::Kind::building},
                        Case{"trawnik", dxf::Kind::lawn}, Case{"Lawn_area", dxf::Kind::lawn},
                        Case{"Chodnik", dxf::Kind::paving}, Case{"KOSTKA_BRUK", dxf::Kind::paving},
                        Case{"woda", dxf::Kind::water}, Case{"Oczko wodne", dxf::Kind::water},
                        Case{"Żywopłot", dxf::Kind::hedge}, Case{"ZYWOPLOT_TUJE", dxf::Kind::hedge},
                        Case{"rabaty_kwiatowe", dxf::Kind::flowers}, Case{"Drzewa", dxf::Kind::trees},
                        Case{"0", dxf::Kind::lines}, Case{"Opisy", dxf::Kind::lines}, Case{"PLOT", dxf::Kind::lines},
                        Case{"STREET_EDGE", dxf::Kind::paving}})
    EXPECT_EQ(dxf::guessKind(c.name), c.kind) << c.name;
  for (int k = 0; k < dxf::kKinds; ++k) {
    const auto kind = static_cast<dxf::Kind>(k);
    EXPECT_EQ(dxf::kindOfKey(dxf::kindKey(kind)), kind);
    EXPECT_FALSE(dxf::kindName(kind).empty());
  }
  EXPECT_FALSE(dxf::kindOfKey("garden"));

  // The house taken as plain lines, the lawn left out.
  const dxf::ReadResult read = dxf::readDrawing(kFixtures + "entities.dxf");
  ASSERT_TRUE(read.ok);
  dxf::ImportOptions o;
  o.layers["Budynek"] = {true, dxf::Kind::lines};
  o.layers["Trawnik"] = {false, dxf::Kind::lawn};
  o.texts = false;
  const dxf::ImportResult r = dxf::importDrawing(doc(), read.drawing, o);
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(terrainOf<CPoly>(doc(), kTerrainArea, kFillBuilding).empty());
  EXPECT_TRUE(terrainOf<CPoly>(doc(), kTerrainArea, kFillLawn).empty());
  EXPECT_EQ(r.texts, 0);
  for (const dxf::LayerSummary& l : r.layers) {
    if (l.name == "Trawnik") {
      EXPECT_EQ(l.made, 0);
    }
    if (l.name == "Budynek") {
      EXPECT_EQ(l.made, 1);
      EXPECT_EQ(l.choice.kind, dxf::Kind::lines);
    }
  }
  bool closedLine = false;
  for (const CPoly* l : terrainOf<CPoly>(doc(), kTerrainPolyline))
    closedLine = closedLine || (l->vertexU.size() == 5 && l->vertexU.front() == l->vertexU.back());
  EXPECT_TRUE(closedLine);

  // The lawn hatched round a hole, taken as lines: its edge and the hole's,
  // each a closed line of its own (no cut joining them).
  dxf::ImportOptions edges;
  for (const dxf::Layer& l : read.drawing.layers) edges.layers[l.name] = {l.name == "Trawnik", dxf::Kind::lines};
  const size_t before = doc().terrain().size();
  const dxf::ImportResult outlined = dxf::importDrawing(doc(), read.drawing, edges);
  ASSERT_TRUE(outlined.ok);
  ASSERT_EQ(outlined.polylines, 2);
  for (size_t i = before; i < doc().terrain().size(); ++i) {
    const auto& line = static_cast<const CPoly&>(*doc().terrain()[i]);
    ASSERT_EQ(line.vertexU.size(), 5u);
    EXPECT_EQ(line.vertexU.front(), line.vertexU.back());
  }
}

TEST_F(DxfPlan, OutlinesLongerThanAnAreaHoldsAreSimplifiedOrCut) {
  // A lawn of a wavy round edge (50 m, give or take 2) in 20,000 vertices:
  // simplified within a centimetre. A lawn with a zigzag edge of 24,000 vertices that no
  // simplification shortens: cut into pieces that together are the lawn. An
  // open line of 25,000 vertices: three polylines.
  std::vector<PointD> round, zigzag, line;
  auto wavy = [](double t) { return 50 + 2 * std::sin(7 * t); };
  for (int i = 0; i < 20000; ++i) {
    const double t = 2 * M_PI * i / 20000;
    round.push_back({wavy(t) * std::cos(t), wavy(t) * std::sin(t)});
  }
  for (int i = 0; i < 24000; ++i) zigzag.push_back({200.0 + i * 0.05, 100 + (i % 2 ? 0.5 : 0.0)});
  zigzag.push_back({1400, 60});
  zigzag.push_back({200, 60});
  for (int i = 0; i < 25000; ++i) line.push_back({i * 0.04, -20 + (i % 2 ? 0.3 : 0.0)});
  const std::string text = entitiesOnly(lwpolyline("trawnik", round, true) + lwpolyline("trawnik", zigzag, true) +
                                        lwpolyline("siec", line, false));
  const dxf::ReadResult read = dxf::readDrawingBytes(text);
  ASSERT_TRUE(read.ok) << platform::cp1250ToUtf8(read.error);
  dxf::ImportOptions o;
  o.metresPerUnit = 1;
  doc().scaleDenominator = 1000;
  const dxf::ImportResult r = dxf::importDrawing(doc(), read.drawing, o);
  ASSERT_TRUE(r.ok) << platform::cp1250ToUtf8(r.error);
  EXPECT_EQ(r.simplified, 3);
  EXPECT_EQ(r.split, 2);
  const double u = upmOf(doc());
  double zigzagArea = 0;
  int circles = 0;
  for (const CPoly* a : terrainOf<CPoly>(doc(), kTerrainArea, kFillLawn)) {
    EXPECT_LE(a->vertexU.size(), static_cast<size_t>(kMaxVertices));
    const double area = shoelace(a->vertexU) / (u * u);
    if (area > 7000 && area < 8000) {
      ++circles;
      const PointD centre = landing(read.drawing, doc(), 0, 0);
      EXPECT_LT(a->vertexU.size(), 5000u);
      for (const PointD& v : a->vertexU)
        EXPECT_NEAR(distance(v, centre) / u, wavy(std::atan2(centre.y - v.y, v.x - centre.x)), 0.01);
    } else {
      zigzagArea += area;
    }
  }
  EXPECT_EQ(circles, 1);
  EXPECT_NEAR(zigzagArea, 1200 * 40 + 1200 * 0.25, 1200 * 40 * 0.001);
  const auto lines = terrainOf<CPoly>(doc(), kTerrainPolyline);
  EXPECT_EQ(lines.size(), 3u);
  EXPECT_NE(dxf::summaryText(r).find("9990"), std::string::npos);
}

TEST_F(DxfPlan, BadFilesAreRefusedAndThePlanStaysAsItWas) {
  std::ifstream in(kFixtures + "entities.dxf", std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(whole.size(), 1000u);
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"binary", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + std::string(200, '\x01')},
      {"not a drawing", "Dear designer,\nthis is a letter, not a plan.\n"},
      {"cut short", whole.substr(0, whole.size() * 2 / 5)},
      {"nothing drawn", "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n6\n0\nENDSEC\n0\nEOF\n"},
      {"absurd only", entitiesOnly("0\nLINE\n8\nA\n10\n1e300\n20\n0\n11\n5\n21\n5\n0\nLINE\n8\nA\n10\nnan\n20\n0\n11\n1\n21\n1\n")},
      {"noise", std::string(5000, '\xff')},
      // GDAL never finishes reading this one.
      {"NUL bytes", std::string("0\nSECTION\n20\n0.000\r\0\0\0", 22)},
  };
  const size_t terrain = doc().terrain().size(), objects = doc().objects().size();
  for (const Case& c : cases) {
    const dxf::ReadResult r = dxf::readDrawingBytes(c.bytes);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_FALSE(r.error.empty()) << c.what;
  }
  // A drawing with good lines and absurd ones: the good are read, the absurd
  // counted.
  const dxf::ReadResult mixed = dxf::readDrawingBytes(
      entitiesOnly("0\nLINE\n8\nA\n10\n0\n20\n0\n11\n5\n21\n5\n0\nLINE\n8\nA\n10\n1e300\n20\n0\n11\n5\n21\n5\n"));
  ASSERT_TRUE(mixed.ok);
  EXPECT_EQ(mixed.drawing.entities.size(), 1u);
  EXPECT_EQ(mixed.drawing.skipped.at("absurd coordinates"), 1);
  // Units that make a garden of the size of a country are refused.
  const dxf::ReadResult read = dxf::readDrawing(kFixtures + "entities.dxf");
  ASSERT_TRUE(read.ok);
  dxf::ImportOptions km;
  km.metresPerUnit = 1000;
  const dxf::ImportResult refused = dxf::importDrawing(doc(), read.drawing, km);
  EXPECT_FALSE(refused.ok);
  EXPECT_NE(platform::cp1250ToUtf8(refused.error).find("jednostki"), std::string::npos);
  EXPECT_EQ(doc().terrain().size(), terrain);
  EXPECT_EQ(doc().objects().size(), objects);
  EXPECT_FALSE(dxf::readDrawing("/nonexistent/plan.dxf").ok);

  // Letters of absurd heights are counted, never made: no text of an
  // endless height, none taller than a site; the line beside them lands.
  const dxf::ReadResult tall = dxf::readDrawingBytes(entitiesOnly(
      "0\nLINE\n8\nA\n10\n0\n20\n0\n11\n5\n21\n5\n"
      "0\nTEXT\n8\nA\n10\n1\n20\n1\n40\n1e300\n1\nwysoki\n"
      "0\nTEXT\n8\nA\n10\n1\n20\n1\n40\n60000\n1\nwysoki\n"));
  ASSERT_TRUE(tall.ok) << platform::cp1250ToUtf8(tall.error);
  EXPECT_EQ(tall.drawing.skipped.at(dxf::kSkippedAbsurd), 1);
  dxf::ImportOptions metres;
  metres.metresPerUnit = 1;
  const dxf::ImportResult letters = dxf::importDrawing(doc(), tall.drawing, metres);
  ASSERT_TRUE(letters.ok) << platform::cp1250ToUtf8(letters.error);
  EXPECT_EQ(letters.polylines, 1);
  EXPECT_EQ(letters.texts, 0);
  EXPECT_EQ(letters.skipped.at(dxf::kSkippedAbsurd), 2);
  EXPECT_NE(dxf::summaryText(letters).find(platform::utf8ToCp1250("niemożliwe współrzędne 2")), std::string::npos);

  // Layers past the most a drawing may have: their entities counted.
  std::string many;
  for (int i = 0; i <= dxf::kMaxLayers; ++i)
    many += "0\nLINE\n8\nW" + std::to_string(i) + "\n10\n0\n20\n0\n11\n5\n21\n" + std::to_string(i) + "\n";
  const dxf::ReadResult layered = dxf::readDrawingBytes(entitiesOnly(many));
  ASSERT_TRUE(layered.ok);
  EXPECT_EQ(layered.drawing.layers.size(), static_cast<size_t>(dxf::kMaxLayers));
  EXPECT_EQ(layered.drawing.skipped.at(dxf::kSkippedLayers), 1);
}

// A plan exported and read back: its outlines by our reader within a
// centimetre on layers named by kind, its heads as block inserts where the
// heads stand, its pipes on the layers of their types; and a second, wholly
// independent reader (ezdxf) finds a sound drawing of the same entities.
// A text of a metre goes out a metre high, as it came in.
TEST_F(DxfPlan, TextsGoOutAtTheirHeight) {
  const dxf::ReadResult in = dxf::readDrawingBytes(entitiesOnly(
      "0\nTEXT\n8\nOPISY\n10\n0\n20\n0\n40\n1\n1\nDom\n" + lwpolyline("A", {{0, 0}, {10, 0}, {10, 5}}, false)));
  ASSERT_TRUE(in.ok);
  CGraphicPlane plan;
  dxf::ImportOptions o;
  o.metresPerUnit = 1;
  ASSERT_TRUE(dxf::importDrawing(plan, in.drawing, o).ok);
  dxf::ExportResult summary;
  const std::string text = dxf::planDxf(plan, summary);
  ASSERT_TRUE(summary.ok);
  const dxf::ReadResult back = dxf::readDrawingBytes(text);
  ASSERT_TRUE(back.ok);
  int found = 0;
  for (const dxf::Entity& e : back.drawing.entities)
    if (e.shape == dxf::Entity::Shape::Text && e.text == "Dom") {
      ++found;
      EXPECT_NEAR(e.height, 1.0, 0.02);
    }
  EXPECT_EQ(found, 1);
}

TEST_F(DxfPlan, AnExportedPlanReadBackGivesTheSameOutlinesHeadsAndPipes) {
  closeProject();
  ASSERT_TRUE(openProject(testing_support::sampleProjectPath()).ok);
  CGraphicPlane& plan = doc();
  dxf::ExportResult summary;
  const std::string text = dxf::planDxf(plan, summary);
  ASSERT_TRUE(summary.ok);
  const double u = upmOf(plan);
  auto metres = [u](PointD p) { return dxf::Pt{p.x / u, -p.y / u}; };

  const dxf::ReadResult back = dxf::readDrawingBytes(text);
  ASSERT_TRUE(back.ok) << platform::cp1250ToUtf8(back.error);
  EXPECT_EQ(back.drawing.skippedCount(), 0);
  EXPECT_EQ(back.drawing.headerMetresPerUnit, 1.0);
  auto layerOf = [&](const dxf::Entity& e) { return back.drawing.layers[static_cast<size_t>(e.layer)].name; };
  // Every area and rectangle of the plan is a closed outline of its corners,
  // every circle a circle.
  int outlines = 0, circles = 0;
  for (const auto& p : plan.terrain()) {
    if (p->deleted) continue;
    std::vector<PointD> corners;
    if (p->GetType() == kTerrainArea) corners = static_cast<const CPoly&>(*p).vertexU;
    if (p->GetType() == kTerrainRectangle) {
      const auto& r = static_cast<const CRectn&>(*p);
      for (const PointD& c : r.cornerU) {
        const double dx = c.x - r.startX, dy = c.y - r.startY;
        corners.push_back({r.startX + r.turn11 * dx + r.turn12 * dy, r.startY + r.turn21 * dx + r.turn22 * dy});
      }
    }
    if (p->GetType() == kTerrainCircle) {
      const auto& c = static_cast<const CRoundShape&>(*p);
      const dxf::Pt m = metres({c.x1, c.y1});
      bool matched = false;
      for (const dxf::Entity& e : back.drawing.entities)
        matched = matched || (e.shape == dxf::Entity::Shape::Circle && std::hypot(e.at.x - m.x, e.at.y - m.y) < 0.01 &&
                              std::fabs(e.rx - std::hypot(c.x2 - c.x1, c.y2 - c.y1) / u) < 0.01);
      EXPECT_TRUE(matched) << "circle " << circles++;
    }
    if (corners.empty()) continue;
    bool matched = false;
    for (const dxf::Entity& e : back.drawing.entities) {
      if (e.shape != dxf::Entity::Shape::Outline || layerOf(e).rfind("TEREN_", 0) != 0) continue;
      const auto& ring = e.rings.front();
      if (ring.size() < corners.size()) continue;
      bool all = true;
      for (size_t i = 0; i < corners.size() && all; ++i) {
        const dxf::Pt m = metres(corners[i]);
        all = std::hypot(ring[i].x - m.x, ring[i].y - m.y) < 0.01;
      }
      matched = matched || all;
    }
    EXPECT_TRUE(matched) << "outline " << outlines;
    ++outlines;
  }
  EXPECT_GT(outlines + circles, 3);
  // Every pipe is a line of its vertices on a layer of pipes.
  int pipes = 0;
  for (const auto& o : plan.objects()) {
    if (o->deleted || o->GetType() != kTypePipe) continue;
    const auto& pipe = static_cast<const CWPipe&>(*o);
    bool matched = false;
    for (const dxf::Entity& e : back.drawing.entities) {
      if (e.shape != dxf::Entity::Shape::Line || layerOf(e).rfind("RURY_PE_", 0) != 0) continue;
      const auto& line = e.rings.front();
      if (line.size() != pipe.verticesU.size()) continue;
      bool all = true;
      for (size_t i = 0; i < line.size() && all; ++i) {
        const dxf::Pt m = metres(pipe.verticesU[i]);
        all = std::hypot(line[i].x - m.x, line[i].y - m.y) < 0.01;
      }
      matched = matched || all;
    }
    EXPECT_TRUE(matched) << "pipe " << pipes;
    ++pipes;
  }
  EXPECT_GT(pipes, 3);

  // Every part circle's throw an arc from its start to its end direction,
  // counter-clockwise as the drawing's y runs up (the plan's y runs down).
  {
    struct Arc {
      dxf::Pt c;
      double from, to;
    };
    std::vector<Arc> arcs;
    std::istringstream in(text);
    std::string code, value;
    std::vector<std::pair<int, std::string>> pairs;
    while (std::getline(in, code) && std::getline(in, value)) {
      while (!value.empty() && value.back() == '\r') value.pop_back();
      pairs.push_back({std::atoi(code.c_str()), value});
    }
    for (size_t i = 0; i < pairs.size(); ++i) {
      if (pairs[i].first != 0 || pairs[i].second != "ARC") continue;
      Arc a{};
      bool throws = false;
      for (size_t k = i + 1; k < pairs.size() && pairs[k].first != 0; ++k) {
        const double v = std::atof(pairs[k].second.c_str());
        switch (pairs[k].first) {
          case 8: throws = pairs[k].second == "ZASIEGI"; break;
          case 10: a.c.x = v; break;
          case 20: a.c.y = v; break;
          case 50: a.from = v; break;
          case 51: a.to = v; break;
        }
      }
      if (throws) arcs.push_back(a);
    }
    auto sameAngle = [](double a, double b) { return std::fabs(std::remainder(a - b, 360.0)) < 0.5; };
    int parts = 0;
    for (const auto& o : plan.objects()) {
      if (o->deleted || o->GetType() != kTypeSprinkler) continue;
      const auto& head = static_cast<const CWSprinkler&>(*o);
      if (std::hypot(head.arcStartU.x - head.arcEndU.x, head.arcStartU.y - head.arcEndU.y) < 5) continue;
      const dxf::Pt c = metres(head.posU), s = metres(head.arcStartU), e = metres(head.arcEndU);
      const double from = std::atan2(s.y - c.y, s.x - c.x) * 180 / M_PI, to = std::atan2(e.y - c.y, e.x - c.x) * 180 / M_PI;
      bool found = false;
      for (const Arc& a : arcs)
        found = found || (std::hypot(a.c.x - c.x, a.c.y - c.y) < 0.01 && sameAngle(a.from, from) && sameAngle(a.to, to));
      EXPECT_TRUE(found) << "part circle " << parts;
      ++parts;
    }
    EXPECT_GT(parts, 0);
  }

  // The heads: inserts of their catalogue's blocks where they stand (read
  // with GDAL's blocks left whole).
  const std::string path = testing_support::makeTempDir("dxf-export") + "/plan.dxf";
  ASSERT_TRUE(dxf::exportPlan(plan, path).ok);
  CPLSetThreadLocalConfigOption("DXF_INLINE_BLOCKS", "FALSE");
  GDALDataset* ds = static_cast<GDALDataset*>(GDALOpenEx(path.c_str(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr));
  CPLSetThreadLocalConfigOption("DXF_INLINE_BLOCKS", nullptr);
  ASSERT_TRUE(ds);
  std::vector<std::pair<std::string, dxf::Pt>> inserts;
  for (OGRLayer* layer : ds->GetLayers())
    for (auto& f : *layer)
      if (std::string(f->GetFieldAsString("Layer")) == "ZRASZACZE" && f->GetGeometryRef() &&
          wkbFlatten(f->GetGeometryRef()->getGeometryType()) == wkbPoint)
        inserts.push_back({f->GetFieldAsString("BlockName"),
                           {f->GetGeometryRef()->toPoint()->getX(), f->GetGeometryRef()->toPoint()->getY()}});
  GDALClose(ds);
  int heads = 0;
  for (const auto& o : plan.objects()) {
    const int t = o->GetType();
    if (o->deleted || (t != kTypeSprinkler && t != kTypeStaticSprinkler && t != kTypeMicroSprinkler &&
                       t != kTypeMicroHadar && t != kTypeRws))
      continue;
    const dxf::Pt m = metres(network::placeOf(*o));
    bool found = false;
    for (const auto& [block, at] : inserts) found = found || (std::hypot(at.x - m.x, at.y - m.y) < 0.01 && block.rfind("ZR_", 0) == 0);
    EXPECT_TRUE(found) << "head " << heads;
    ++heads;
  }
  EXPECT_EQ(static_cast<size_t>(heads), inserts.size());

  // An independent reader: ezdxf's auditor finds nothing to mend, and counts
  // the same entities on the layers.
  if (std::system("/usr/bin/python3 -c 'import ezdxf' > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3-ezdxf is missing";
  const std::string script = path + ".py";
  {
    std::ofstream py(script);
    py << "import sys, collections\nfrom ezdxf import recover\n"
          "doc, auditor = recover.readfile(sys.argv[1])\n"
          "counts = collections.Counter(e.dxf.layer for e in doc.modelspace())\n"
          "print(len(auditor.errors), len(auditor.fixes), doc.units, doc.encoding)\n"
          "for layer, n in sorted(counts.items()): print(layer, n)\n";
  }
  const std::string out = path + ".txt";
  ASSERT_EQ(std::system(("/usr/bin/python3 " + script + " " + path + " > " + out).c_str()), 0);
  std::ifstream result(out);
  int errors = -1, fixes = -1, units = -1;
  std::string encoding;
  result >> errors >> fixes >> units >> encoding;
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(fixes, 0);
  EXPECT_EQ(units, 6);
  EXPECT_EQ(encoding, "cp1250");
  std::map<std::string, int> counted;
  std::string layer;
  int n = 0;
  while (result >> layer >> n) counted[layer] = n;
  EXPECT_EQ(counted, summary.layers);
}
