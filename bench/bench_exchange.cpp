// CAD exchange on large plans: a surveyor's drawing of about 100,000
// entities (some 10 MB: lines, polylines, circles, arcs, hatches, texts,
// block inserts) read and put on a plan; a plan of 20,000 objects written
// as DXF and as an SVG drawing.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "document/graphic_plane.h"
#include "exchange/dxf_drawing.h"
#include "exchange/dxf_export.h"
#include "exchange/dxf_import.h"
#include "exchange/svg_export.h"
#include "platform/folders.h"
#include "tests/support/scene_builder.h"
#include "view/plan_painter.h"

namespace {

// A survey of 200 x 250 parcels: each a closed polyline, a house, a hedge
// line, two trees (a block of a circle and two lines), a bulged path, an arc,
// a hatched lawn and its number; in millimetres, as surveyors draw.
const std::string& surveyFile() {
  // The survey is generated and written only on the first call; both reading benchmarks then use
  // the same file.
  static const std::string path = [] {
    std::ostringstream s;
    // Ten significant digits keep coordinates up to 3,125,000 mm whole; the default six would
    // print them in exponent form.
    s.precision(10);
    // $INSUNITS 4 marks the drawing units as millimetres.
    s << "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n";
    // The tree block is defined once: a circle of radius 1500 and two crossing 800-long lines
    // through its base point.
    s << "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nDRZEWO\n70\n0\n10\n0\n20\n0\n30\n0\n"
         "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n30\n0\n40\n1500\n"
         "0\nLINE\n8\n0\n10\n-400\n20\n0\n30\n0\n11\n400\n21\n0\n31\n0\n"
         "0\nLINE\n8\n0\n10\n0\n20\n-400\n30\n0\n11\n0\n21\n400\n31\n0\n0\nENDBLK\n8\n0\n0\nENDSEC\n";
    s << "0\nSECTION\n2\nENTITIES\n";
    int entities = 0;
    // 125 rows by 100 columns make 12,500 parcels, each 30,000 by 25,000 mm.
    for (int row = 0; row < 125; ++row)
      for (int col = 0; col < 100; ++col) {
        const double x = col * 30000.0, y = row * 25000.0;
        s << "0\nLWPOLYLINE\n8\nGranice\n90\n4\n70\n1\n10\n" << x << "\n20\n" << y << "\n10\n" << x + 30000 << "\n20\n"
          << y << "\n10\n" << x + 30000 << "\n20\n" << y + 25000 << "\n10\n" << x << "\n20\n" << y + 25000 << "\n";
        s << "0\nLWPOLYLINE\n8\nBudynki\n90\n4\n70\n1\n10\n" << x + 3000 << "\n20\n" << y + 14000 << "\n10\n"
          << x + 15000 << "\n20\n" << y + 14000 << "\n10\n" << x + 15000 << "\n20\n" << y + 22000 << "\n10\n" << x + 3000
          << "\n20\n" << y + 22000 << "\n";
        s << "0\nLINE\n8\nZywoplot\n10\n" << x + 500 << "\n20\n" << y + 500 << "\n30\n0\n11\n" << x + 29500 << "\n21\n"
          << y + 500 << "\n31\n0\n";
        // Two inserts of the tree block, 5,000 apart.
        for (int t = 0; t < 2; ++t)
          s << "0\nINSERT\n8\nDrzewa\n2\nDRZEWO\n10\n" << x + 20000 + t * 5000 << "\n20\n" << y + 8000 << "\n30\n0\n";
        // The bulge of 0.3 follows the first vertex, so only the first segment of the path is an
        // arc.
        s << "0\nLWPOLYLINE\n8\nChodnik\n90\n3\n70\n0\n10\n" << x + 9000 << "\n20\n" << y + 1000 << "\n42\n0.3\n10\n"
          << x + 9000 << "\n20\n" << y + 8000 << "\n10\n" << x + 9000 << "\n20\n" << y + 14000 << "\n";
        // A quarter arc of radius 2500, from 0 to 90 degrees.
        s << "0\nARC\n8\nOgrodzenie\n10\n" << x + 27000 << "\n20\n" << y + 22000 << "\n30\n0\n40\n2500\n50\n0\n51\n90\n";
        // A solid hatch with one closed four-vertex polyline boundary.
        s << "0\nHATCH\n8\nTrawnik\n10\n0\n20\n0\n30\n0\n2\nSOLID\n70\n1\n71\n0\n91\n1\n92\n2\n72\n0\n73\n1\n93\n4\n"
          << "10\n" << x + 1000 << "\n20\n" << y + 1000 << "\n10\n" << x + 8000 << "\n20\n" << y + 1000 << "\n10\n" << x + 8000
          << "\n20\n" << y + 12000 << "\n10\n" << x + 1000 << "\n20\n" << y + 12000 << "\n97\n0\n75\n0\n76\n1\n98\n0\n";
        s << "0\nTEXT\n8\nOpisy\n10\n" << x + 4000 << "\n20\n" << y + 18000 << "\n30\n0\n40\n800\n1\nDz. " << row * 100 + col
          << "\n";
        // Nine entities a parcel: the two polylines, the hedge, two inserts, the path, the arc,
        // the hatch and the text; 12,500 parcels give 112,500.
        entities += 9;
      }
    s << "0\nENDSEC\n0\nEOF\n";
    const std::string file = "/tmp/verdimo-bench-survey.dxf";
    // Binary mode writes each "\n" unchanged.
    std::ofstream(file, std::ios::binary) << s.str();
    std::fprintf(stderr, "survey: %d entities, %.1f MB\n", entities, s.str().size() / 1e6);
    return file;
  }();
  return path;
}

// Reading alone: GDAL's DXF driver and the census.
void BM_ReadSurveyDrawing(benchmark::State& state) {
  const std::string& path = surveyFile();
  size_t entities = 0;
  // The file is read afresh each iteration, and only the entity count is kept.
  for (auto _ : state) entities = dxf::readDrawing(path).drawing.entities.size();
  state.counters["entities"] = static_cast<double>(entities);
}
// Fixed at two iterations rather than a count the library chooses.
BENCHMARK(BM_ReadSurveyDrawing)->Unit(benchmark::kMillisecond)->Iterations(2);

// Read and put on a plan.
void BM_ImportSurveyDrawing(benchmark::State& state) {
  const std::string& path = surveyFile();
  size_t made = 0;
  for (auto _ : state) {
    const dxf::ReadResult read = dxf::readDrawing(path);
    if (!read.ok) {
      // The run is marked failed and the loop left at once.
      state.SkipWithError("the survey does not read");
      return;
    }
    CGraphicPlane doc;
    doc.scaleDenominator = 1000;
    // The read is inside the loop, so this time includes reading as well as importing.
    const dxf::ImportResult r = dxf::importDrawing(doc, read.drawing, {});
    made = r.primitives.size() + r.objects.size();
    doc.releaseAll();
  }
  state.counters["objects"] = static_cast<double>(made);
}
BENCHMARK(BM_ImportSurveyDrawing)->Unit(benchmark::kMillisecond)->Iterations(2);

CGraphicPlane& largePlan() {
  // Built once and shared by both export benchmarks: groups 28 to a row, with terrain added in
  // every third group. Whole groups are added, so the count can pass 20,000.
  static CGraphicPlane* doc = [] {
    auto* d = new CGraphicPlane;
    d->sourcePressure = 3.0f;
    d->sourceCapacity = 6.0f;
    CPartix& cat = testing_support::shippedCatalogue();
    for (int i = 0; d->objects().size() < 20000; ++i) {
      const platform::Point origin{(i % 28) * 1200, (i / 28) * 900};
      if (i % 3 == 0) testing_support::addEveryTerrain(*d, origin);
      testing_support::addEveryObject(*d, cat, origin, i);
    }
    return d;
  }();
  return *doc;
}

void BM_ExportPlanDxf(benchmark::State& state) {
  CGraphicPlane& doc = largePlan();
  size_t bytes = 0;
  for (auto _ : state) {
    dxf::ExportResult r;
    // Only the size of the last output is kept, for the MB counter.
    bytes = dxf::planDxf(doc, r).size();
  }
  // Terrain items count as objects here.
  state.counters["objects"] = static_cast<double>(doc.objects().size() + doc.terrain().size());
  state.counters["MB"] = bytes / 1e6;
}
BENCHMARK(BM_ExportPlanDxf)->Unit(benchmark::kMillisecond);

void BM_ExportPlanSvg(benchmark::State& state) {
  CGraphicPlane& doc = largePlan();
  // The zoom is set before the whole-plan view is worked out once, outside the timed loop.
  doc.setZoom(0.1f);
  const PlanViewState view = exchange::wholePlanView(doc);
  for (auto _ : state) {
    std::string error;
    // The same file is overwritten each iteration.
    exchange::writePlanSvg(doc, view, "/tmp/verdimo-bench-plan.svg", error);
  }
  state.counters["objects"] = static_cast<double>(doc.objects().size() + doc.terrain().size());
}
BENCHMARK(BM_ExportPlanSvg)->Unit(benchmark::kMillisecond);

}  // namespace

// Headless preparation comes before the QGuiApplication is made, and the application exists before
// any benchmark runs.
int main(int argc, char** argv) {
  platform::prepareHeadlessGui();
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
