// A garden designed from its site plan alone: the command line and the
// model give the same piped, zoned, sized and priced system, and its plan,
// estimate and printed sheet are kept for a look.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "design/auto_design.h"
#include "document/graphic_plane.h"
#include "document/terrain.h"
#include "hydraulics/network.h"
#include "objects/symbols.h"
#include "partix.h"
#include "platform/folders.h"
#include "platform/recording_canvas.h"
#include "sections/section_list.h"
#include "startup/application.h"
#include "tests/support/cli_run.h"
#include "tests/support/program.h"
#include "tests/support/scene_builder.h"
#include "watering/coverage.h"
#include "watering/schedule.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

json run(const std::string& args) {
  const auto r = testing_support::runCommand(std::string(VERDIMO_CLI) + " " + args, "/dev/null");
  EXPECT_EQ(r.status, 0) << args;
  return json::parse(r.out, nullptr, false);
}


// A new project of the fresh program whose source gives 3.5 atm and
// `capacity` m3/h; its tap is put with `placeTap`.
CGraphicPlane& newGarden(float capacity) {
  newProject();
  CGraphicPlane& doc = *application().document;
  doc.sourcePressure = 3.5f;
  doc.sourceCapacity = capacity;
  doc.hasWaterSource = 1;
  return doc;
}

// The water source at (x, y) metres.
void placeTap(CGraphicPlane& doc, double x, double y) {
  const double u = 100.0 / doc.scaleDenominator * doc.pixelsPerCm;
  auto source = std::make_unique<CWValve>();
  source->PlaceAt({static_cast<int>(x * u), static_cast<int>(y * u)}, 1.0);
  source->SetWaterSource(1);
  doc.addObject(kTypeValve, std::move(source));
}

TEST(DesignedGarden, FromTheSitePlanToAPricedSystemInOneStep) {
  testing_support::ensureGuiApplication();
  ASSERT_TRUE(testing_support::startProgramFresh("designed-garden"));
  CGraphicPlane& doc = newGarden(4.0f);
  auto rect = [&](int fill, double x0, double y0, double x1, double y1) {
    testing_support::addRectangle(doc, fill, x0, y0, x1, y1);
  };
  rect(kFillBuilding, 1, 1, 11, 9);   // 0 house
  rect(kFillPaving, 11, 3, 15, 9);    // 1 terrace
  rect(kFillLawn, 15, 1, 39, 17);     // 2 the lawn behind the house
  rect(kFillLawn, 1, 11, 13, 17);     // 3 the lawn beside the terrace
  rect(kFillPaving, 1, 17, 39, 20);   // 4 path
  rect(kFillLawn, 1, 20, 24, 25);     // 5 front lawn
  placeTap(doc, 11.5, 9.5);
  const std::string dir = VERDIMO_ARTEFACT_DIR;
  fs::create_directories(dir);
  const std::string site = dir + "/designed_garden_site.prj";
  ASSERT_TRUE(saveOpenProject(site).ok);

  // The model: rotary nozzles in the three lawns.
  design::Options o;
  o.areas = {doc.terrain()[2].get(), doc.terrain()[3].get(), doc.terrain()[5].get()};
  o.layout.body = testing_support::elementByNumber("AQ7002", application().catalogue.head);
  o.layout.catalogue = application().catalogue.head;
  o.layout.nozzleKind = layout::NozzleKind::Rotary;
  o.routing.catalogue = application().catalogue.head;
  const design::Result r = design::plan(doc, sectionList(), application().sets.get(), o);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_GT(r.netTotal, 0);
  design::apply(doc, sectionList(), r, o);
  const network::Result net = network::analyse(doc, application().sets.get());
  EXPECT_TRUE(net.unconnected.empty());

  // The command line on the site plan designs the same system.
  const std::string designed = dir + "/designed_garden.prj";
  const json out = run("design " + site + " --areas 2,3,5 --body AQ7002 --nozzle-kind rotary -o " + designed);
  ASSERT_FALSE(out.is_discarded());
  EXPECT_EQ(out["heads"], r.heads);
  ASSERT_EQ(out["areas"].size(), 3u);
  for (const json& a : out["areas"]) EXPECT_TRUE(a["targetReached"].get<bool>()) << a.dump();
  EXPECT_EQ(out["valves"], r.route.valves.size());
  EXPECT_TRUE(out["unconnected"].empty());
  EXPECT_NEAR(out["netTotal"].get<double>(), r.netTotal, 0.01);
  for (const json& s : out["sections"]) EXPECT_LE(s["pressureSpreadPct"].get<double>(), 20.0 + 1e-6);

  // Its plan, estimate and printed sheet, as a hand-drawn plan's.
  run("render " + designed + " --network -o " + dir + "/designed_garden.png");
  testing_support::runCommand(std::string(VERDIMO_CLI) + " report summary " + designed + " -o " + dir +
                                  "/designed_garden_estimate.html",
                              "/dev/null");
  testing_support::runCommand(std::string(VERDIMO_CLI) + " print " + designed + " -o " + dir + "/designed_garden.pdf",
                              "/dev/null");
  for (const char* f : {"/designed_garden.png", "/designed_garden_estimate.html", "/designed_garden.pdf"})
    EXPECT_GT(fs::file_size(dir + f), 1000u) << f;
  closeProject();
  shutDown();
}

// The shipped site drawing, imported as the README shows, given a tap and
// designed on its lawn from the command line: every section's heads fed only
// through its valve, no section asking more of the source than it gives, the
// water kept on the lawn (the narrow parts on sprays).
TEST(DesignedGarden, TheShippedSiteDrawingIsDesignedSoundly) {
  const std::string dir = std::string(VERDIMO_ARTEFACT_DIR) + "/shipped_site";
  fs::create_directories(dir);
  const std::string drawing = (fs::path(VERDIMO_CLI).parent_path() / "Projekty" / "Plan_dzialki.dxf").string();
  run("import-dxf " + drawing + " -o " + dir + "/site.prj --layer Granica_dzialki=lines");
  run("source " + dir + "/site.prj --at 16.3,9.6 --pressure 3.5 --capacity 3 -o " + dir + "/tap.prj");
  const json designed = run("design " + dir + "/tap.prj --areas 0 --body AQ1002 -o " + dir + "/designed.prj");
  ASSERT_FALSE(designed.is_discarded());
  ASSERT_EQ(designed["areas"].size(), 1u);
  const json& lawn = designed["areas"][0];
  EXPECT_LE(lawn["thrownOutsidePct"].get<double>(), 5.0) << lawn.dump();
  EXPECT_GT(lawn["narrowHeads"].get<int>(), 0) << lawn.dump();
  EXPECT_TRUE(designed["bypasses"].empty()) << designed["bypasses"].dump();
  EXPECT_TRUE(designed["pressureShortfalls"].empty());
  const json net = run("network " + dir + "/designed.prj");
  ASSERT_FALSE(net.is_discarded());
  EXPECT_TRUE(net["bypasses"].empty());
  EXPECT_TRUE(net["unconnected"].empty());
  for (const json& s : net["sections"])
    EXPECT_LE(s["requiredSourcePressureAtm"].get<double>(), 3.5 + network::kSourcePressureToleranceAtm) << s["section"];
}

// Two lawns sharing an edge, designed one after the other: running the first
// again is refused until replacing is asked for, then replaces it whole; the
// second is laid beside the first without touching it or being fed by it.
TEST(DesignedGarden, ASecondRunReplacesTheFirstAndANeighbourStandsBesideIt) {
  testing_support::ensureGuiApplication();
  ASSERT_TRUE(testing_support::startProgramFresh("designed-twice"));
  CGraphicPlane& doc = newGarden(4.0f);
  testing_support::addRectangle(doc, kFillLawn, 2, 2, 16, 10);   // 0 the back lawn
  testing_support::addRectangle(doc, kFillLawn, 2, 10, 16, 17);  // 1 the front lawn, along its edge
  placeTap(doc, 9, 1);
  CElem* catalogue = application().catalogue.head;
  auto optionsFor = [&](int area) {
    design::Options o;
    o.areas = {doc.terrain()[static_cast<size_t>(area)].get()};
    o.layout.body = testing_support::elementByNumber("AQ1002", catalogue);
    o.layout.catalogue = catalogue;
    o.routing.catalogue = catalogue;
    return o;
  };
  struct Live {
    int heads = 0, pipes = 0, valves = 0;
    std::set<int> sections;
  };
  auto live = [&] {
    Live l;
    for (const auto& o : doc.objects()) {
      if (!o || o->deleted) continue;
      if (o->GetType() == kTypeSprinkler || o->GetType() == kTypeStaticSprinkler) {
        ++l.heads;
        l.sections.insert(o->GetSectionNo());
      }
      l.pipes += o->GetType() == kTypePipe;
      l.valves += o->GetType() == kTypeValve && !static_cast<const CWValve&>(*o).isWaterSource;
    }
    return l;
  };
  auto sound = [&](const char* when) {
    const network::Result net = network::analyse(doc, application().sets.get());
    ASSERT_TRUE(net.ok) << when << ": " << net.error;
    EXPECT_TRUE(net.unconnected.empty()) << when;
    EXPECT_TRUE(net.bypasses.empty()) << when;
  };

  design::Options back = optionsFor(0);
  design::Result r = design::plan(doc, sectionList(), application().sets.get(), back);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.earlier.empty());
  design::apply(doc, sectionList(), r, back);
  const Live first = live();
  ASSERT_GT(first.heads, 0);
  sound("first");

  // Again: refused with what is there, then replaced on request.
  r = design::plan(doc, sectionList(), application().sets.get(), back);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, design::earlierDesignText(r.earlier));
  EXPECT_EQ(r.earlier.heads, first.heads);
  EXPECT_EQ(r.earlier.valves, first.valves);
  EXPECT_EQ(r.earlier.pipes, first.pipes);
  back.replace = true;
  r = design::plan(doc, sectionList(), application().sets.get(), back);
  ASSERT_TRUE(r.ok) << r.error;
  design::apply(doc, sectionList(), r, back);
  const Live again = live();
  EXPECT_EQ(again.heads, first.heads);
  EXPECT_EQ(again.valves, first.valves);
  EXPECT_EQ(again.sections, first.sections);
  sound("replaced");

  // The front lawn beside it: nothing of the back lawn's goes or changes
  // section, and no new head is fed by the back lawn's pipes.
  design::Options front = optionsFor(1);
  r = design::plan(doc, sectionList(), application().sets.get(), front);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.earlier.empty());
  design::apply(doc, sectionList(), r, front);
  const Live both = live();
  EXPECT_GT(both.heads, first.heads);
  EXPECT_GT(both.sections.size(), first.sections.size());
  for (int s : first.sections) EXPECT_TRUE(both.sections.count(s)) << s;
  sound("beside");
  closeProject();
  shutDown();
}

// A lawn designed whole, its season scheduled: the water landing on the lawn
// over the season is the need over the area the sections water together,
// lengthened by the run-time correction of that area's uniformity (not of
// each section's patch, whose edges inside the lawn the next section waters).
TEST(DesignedGarden, TheSeasonsWaterIsTheLawnsNeedTimesItsCorrection) {
  testing_support::ensureGuiApplication();
  ASSERT_TRUE(testing_support::startProgramFresh("designed-season"));
  CGraphicPlane& doc = newGarden(3.0f);
  testing_support::addRectangle(doc, kFillLawn, 2, 2, 22, 14);
  placeTap(doc, 12, 1);
  CElem* catalogue = application().catalogue.head;
  design::Options o;
  o.areas = {doc.terrain()[0].get()};
  o.layout.body = testing_support::elementByNumber("AQ1002", catalogue);
  o.layout.catalogue = catalogue;
  o.routing.catalogue = catalogue;
  const design::Result r = design::plan(doc, sectionList(), application().sets.get(), o);
  ASSERT_TRUE(r.ok) << r.error;
  design::apply(doc, sectionList(), r, o);

  SiteClimate c;
  c.used = true;
  c.latitudeDeg = 52.2;
  c.altitudeM = 110;
  c.windHeightM = 10;
  c.months[4] = {19.0, 8.0, 70, 3.4, 7.5, 55};
  c.months[5] = {23.0, 12.5, 70, 3.2, 8.0, 65};
  c.months[6] = {25.1, 14.3, 71, 3.0, 8.3, 80};
  c.months[7] = {24.6, 13.6, 72, 3.0, 7.6, 60};
  CoverageOptions co;
  co.sets = application().sets.get();
  const CoverageResult coverage = analyseCoverage(doc, co);
  ASSERT_TRUE(coverage.ok) << coverage.error;
  ASSERT_GE(coverage.sections.size(), 2u);
  const schedule::Schedule s = schedule::makeSchedule(doc, c, coverage);
  ASSERT_TRUE(s.ok) << s.error;

  double flow = 0, onLawn = 0;
  std::map<int, const CoverageFigures*> bySection;
  for (const CoverageFigures& f : coverage.sections) {
    flow += f.flowM3H;
    onLawn += f.appliedM3H;
    bySection[f.section + 1] = &f;
    // One lawn, one zone, better watered as a whole than any patch alone.
    EXPECT_EQ(f.zone, coverage.sections.front().section);
    EXPECT_GT(f.zoneDuLq, f.duLq);
  }
  double landed = 0, needed = 0;
  for (const schedule::MonthSchedule& m : s.months) {
    std::set<int> zones;
    for (const schedule::SectionMonth& x : m.sections) {
      const CoverageFigures& f = *bySection.at(x.section);
      landed += x.volumeM3 * onLawn / flow;
      if (!zones.insert(f.zone).second) continue;
      const double correction = 1 / (0.4 + 0.6 * f.zoneDuLq / 100);
      needed += x.needMm / 1000 * f.zoneAreaM2 * correction;
    }
  }
  ASSERT_GT(needed, 10);
  EXPECT_NEAR(landed / needed, 1.0, 0.1) << landed << " m3 landed for " << needed << " m3 needed";
  closeProject();
  shutDown();
}

}  // namespace
