// The sheet's legend, scale bar and north arrow: their block in the project
// file, the scale bar's length on paper, the legend's rows against the
// summary estimate, its place beside the plan and its own sheet when the
// plan leaves no room, and a sheet without them as it always was.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <map>

#include "document/graphic_plane.h"
#include "document/project_file.h"
#include "document/terrain.h"
#include "objects/sprinkler.h"
#include "objects/static_sprinkler.h"
#include "objects/symbols.h"
#include "platform/recording_canvas.h"
#include "platform/textcodec.h"
#include "printing/print_job.h"
#include "printing/print_layout.h"
#include "printing/sheet_extras.h"
#include "printing/sheet_renderer.h"
#include "reports/reports.h"
#include "settings/settings_file.h"
#include "settings/token_stream.h"
#include "startup/application.h"
#include "tests/catalogue_file_builder.h"
#include "tests/support/program.h"
#include "tests/support/scene_builder.h"

namespace {

using platform::RecordingCanvas;
using Kind = platform::RecordingCanvas::Kind;

SheetGeometry render(CGraphicPlane& doc, platform::Canvas& canvas, const PrintLayout& layout, double cm, int scale) {
  SheetRequest r;
  r.devicePixelsPerCm = cm;
  r.printScale = scale;
  return renderSheet(doc, canvas, layout, r);
}

}  // namespace

TEST(SheetExtras, TheirBlockOnlyWhenAskedAndHarmlessToAnOlderReader) {
  EXPECT_TRUE(encodeSheetExtras({}).empty());
  SheetExtras e;
  e.legend = true;
  e.northArrow = true;
  e.northDeg = -22.5;
  const std::string token = encodeSheetExtras(e);
  EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(token[0])));
  EXPECT_EQ(token.find_first_of(" \t\r\n"), std::string::npos);
  TokenReader old(token);
  EXPECT_EQ(old.readInt(), 0);
  const auto back = decodeSheetExtras(token);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->legend);
  EXPECT_FALSE(back->scaleBar);
  EXPECT_TRUE(back->northArrow);
  EXPECT_DOUBLE_EQ(back->northDeg, -22.5);
  for (const char* damaged : {"", "VSHEET", "VSHEET1;legend=2", "VSHEET1;northdeg=x", "VSHEET1;northdeg=1e9", "VSHEET1;legend",
                              "VSHEET1;sheets=2", "VSHEET1;overlap=-1", "VSHEET1;overlap=11", "VSHEET1;scalebarat=1",
                              "VSHEET1;northat=1,1e9"})
    EXPECT_FALSE(decodeSheetExtras(damaged)) << damaged;
  // The split and the marks' places are written only when set.
  SheetExtras placed = e;
  placed.split = true;
  placed.overlapCm = 1.5;
  placed.scaleBarDx = 2.25;
  placed.scaleBarDy = -1;
  placed.northDx = -3.5;
  const std::string longer = encodeSheetExtras(placed);
  EXPECT_EQ(longer.rfind(token, 0), 0u);
  const auto placedBack = decodeSheetExtras(longer);
  ASSERT_TRUE(placedBack);
  EXPECT_TRUE(placedBack->split);
  EXPECT_DOUBLE_EQ(placedBack->overlapCm, 1.5);
  EXPECT_DOUBLE_EQ(placedBack->scaleBarDx, 2.25);
  EXPECT_DOUBLE_EQ(placedBack->scaleBarDy, -1);
  EXPECT_DOUBLE_EQ(placedBack->northDx, -3.5);
  EXPECT_DOUBLE_EQ(placedBack->northDy, 0);

  // Through the program's project file.
  testing_support::ensureGuiApplication();
  ASSERT_TRUE(testing_support::startProgramFresh("sheet-extras"));
  newProject();
  const std::string dir = testing_support::makeTempDir("sheet-extras-files");
  const std::string without = dir + "/without.prj", with = dir + "/with.prj";
  ASSERT_TRUE(saveOpenProject(without).ok);
  printLayout().extras = e;
  ASSERT_TRUE(saveOpenProject(with).ok);
  std::string a, b;
  ASSERT_TRUE(readWholeFile(without, a));
  ASSERT_TRUE(readWholeFile(with, b));
  EXPECT_EQ(a.find("123441"), std::string::npos);
  EXPECT_NE(b.find("123441\r\n" + token), std::string::npos);
  closeProject();
  EXPECT_TRUE(printLayout().extras.isDefault());
  ASSERT_TRUE(openProject(with).ok);
  EXPECT_EQ(encodeSheetExtras(printLayout().extras), token);
  closeProject();
  shutDown();
}

TEST(SheetExtras, TheScaleBarMeasuresItsMetresAtThePrintScale) {
  struct Case {
    int scale;
    double metres;
  };
  for (const Case& c : {Case{50, 5}, Case{100, 10}, Case{200, 20}, Case{250, 20}, Case{500, 50}, Case{1, 1}})
    EXPECT_DOUBLE_EQ(scaleBarMetres(c.scale), c.metres) << c.scale;

  // 10 m at 1:100 is 10 cm of paper: at 400 device pixels a centimetre, the
  // bar's outline is 4000 pixels long (0.2 mm is 8 pixels).
  RecordingCanvas canvas;
  const double cm = 400;
  drawScaleBar(canvas, {100, 1000}, cm, 100);
  const auto outlines = canvas.of(Kind::Rectangle);
  ASSERT_EQ(outlines.size(), 1u);
  EXPECT_NEAR(outlines[0]->rect.right - outlines[0]->rect.left, 10.0 * cm, 0.02 * cm);
  bool labelled = false;
  for (const auto* t : canvas.of(Kind::Text)) labelled = labelled || t->text == "10 m";
  EXPECT_TRUE(labelled);
}

TEST(SheetExtras, TheLegendListsTheEstimatesRowsBesideThePlanOrOnASheetOfItsOwn) {
  testing_support::ensureGuiApplication();
  ASSERT_TRUE(testing_support::startProgramFresh("sheet-legend"));
  ASSERT_TRUE(openProject(std::string(VERDIMO_PROGRAM_DIR) + "/Projekty/Ogrod_wzorcowy.prj").ok);
  CGraphicPlane& doc = *application().document;
  reports::ReportContext ctx = reports::currentReportContext();
  ctx.extras = nullptr;
  const auto estimate = reports::summaryEstimate(doc, ctx);
  ASSERT_TRUE(estimate);
  const std::vector<LegendRow> rows = legendRows(doc, reports::currentReportContext());
  ASSERT_GE(rows.size(), estimate->rows.size());
  for (size_t i = 0; i < estimate->rows.size(); ++i) {
    EXPECT_EQ(rows[i].name, estimate->rows[i].name);
    EXPECT_EQ(rows[i].quantity, std::to_string(estimate->rows[i].quantity) + " " + estimate->rows[i].unit);
  }
  // After them the sections' colours.
  EXPECT_EQ(rows.back().symbol, LegendRow::Symbol::Swatch);
  // Off, the sheet is drawn as it always was: a direction without its arrow
  // changes nothing.
  PrintLayout layout = printLayout();
  ASSERT_TRUE(layout.extras.isDefault());
  RecordingCanvas plain, off;
  render(doc, plain, layout, 40, 200);
  layout.extras.northDeg = 30;
  render(doc, off, layout, 40, 200);
  ASSERT_EQ(plain.ops.size(), off.ops.size());
  for (size_t i = 0; i < plain.ops.size(); ++i) {
    EXPECT_EQ(plain.ops[i].kind, off.ops[i].kind) << i;
    EXPECT_EQ(plain.ops[i].points, off.ops[i].points) << i;
    EXPECT_EQ(plain.ops[i].text, off.ops[i].text) << i;
  }

  // On, at 1:200 on A3 the plan leaves a corner free.
  layout.choosePaper(1);
  layout.extras.legend = true;
  RecordingCanvas on;
  const SheetGeometry g = render(doc, on, layout, 40, 200);
  EXPECT_FALSE(g.legendNeedsOwnSheet);
  bool titled = false;
  for (const auto* t : on.of(Kind::Text)) titled = titled || t->text == platform::utf8ToCp1250("LEGENDA I ZESTAWIENIE URZĄDZEŃ");
  EXPECT_TRUE(titled);
  // Kept for a look: the model garden's sheet with all three.
  layout.extras.scaleBar = true;
  layout.extras.northArrow = true;
  layout.extras.northDeg = 15;
  PrintRequest picture;
  picture.printScale = 200;
  const QImage sheet = renderSheetImage(doc, layout, 100, picture);
  ASSERT_FALSE(sheet.isNull());
  EXPECT_TRUE(sheet.save(QString::fromUtf8(VERDIMO_ARTEFACT_DIR) + "/sheet_legend.png"));
  layout.extras.scaleBar = layout.extras.northArrow = false;

  // At 1:50 the plan fills the sheet: the legend goes to a sheet of its own.
  RecordingCanvas full;
  EXPECT_TRUE(render(doc, full, layout, 40, 50).legendNeedsOwnSheet);
  RecordingCanvas own;
  SheetRequest r;
  r.devicePixelsPerCm = 40;
  r.printScale = 50;
  renderLegendSheet(doc, own, layout, r);
  size_t quantities = 0;
  for (const auto* t : own.of(Kind::Text))
    for (const LegendRow& row : rows) quantities += !row.quantity.empty() && t->text == row.quantity;
  EXPECT_GE(quantities, estimate->rows.size());
  closeProject();

  // A legend too long for a sheet of its own even at 6 points (150 sections)
  // is shared out over several, every row on exactly one.
  newProject();
  CGraphicPlane& many = *application().document;
  for (int i = 0; i < 150; ++i) {
    auto v = std::make_unique<CWValve>();
    v->PlaceAt({20 * i, 20}, 1.0);
    v->SetSectionNo(i);
    v->SetSectionColour(static_cast<platform::Colour>(0x102030 + i));
    many.addObject(kTypeValve, std::move(v));
  }
  PrintLayout a4 = printLayout();
  a4.extras.legend = true;
  int parts = 0;
  std::map<std::string, int> seen;
  for (int part = 0; part == 0 || part < parts; ++part) {
    RecordingCanvas sheet;
    parts = renderLegendSheet(many, sheet, a4, r, part);
    for (const auto* t : sheet.of(Kind::Text))
      if (t->text.rfind(platform::utf8ToCp1250("Sekcja "), 0) == 0) ++seen[t->text];
  }
  EXPECT_GE(parts, 3);
  EXPECT_EQ(seen.size(), 150u);
  for (const auto& [text, times] : seen) EXPECT_EQ(times, 1) << text;
  closeProject();
  shutDown();
}

// A plan larger than the sheet at the print scale, split: four sheets for a
// plan not quite twice the sheet's window each way, windows that cover the
// plan and overlap by the centimetre asked, each sheet numbered with its
// neighbours named at the cuts, and match lines that meet: a wall of the
// plan drawn on a match line lies on that line on both sheets it joins.
TEST(SheetExtras, APlanLargerThanTheSheetIsSplitIntoSheetsWhoseMatchLinesMeet) {
  testing_support::ensureGuiApplication();
  ASSERT_TRUE(testing_support::startProgramFresh("sheet-split"));
  newProject();
  CGraphicPlane& doc = *application().document;
  PrintLayout layout = printLayout();  // A4 landscape
  layout.extras.split = true;
  const TitleBlockPicture picture;
  const int scale = 100;  // a centimetre of paper is a metre

  testing_support::addRectangle(doc, kFillLawn, 0, 0, 1, 1);
  const SheetTiling small = sheetTiling(doc, layout, scale, picture, true);
  ASSERT_TRUE(small.fits);
  EXPECT_TRUE(sheetTiling(doc, layout, scale, picture).tiles.empty());
  const double windowM = small.paperRight - small.paperLeft, windowH = small.paperBottom - small.paperTop;
  ASSERT_GT(windowM, 20);
  testing_support::addRectangle(doc, kFillLawn, 0, 0, 1.9 * windowM, 1.9 * windowH);

  const SheetTiling t = sheetTiling(doc, layout, scale, picture);
  ASSERT_FALSE(t.fits);
  ASSERT_EQ(t.columns, 2);
  ASSERT_EQ(t.rows, 2);
  ASSERT_EQ(t.tiles.size(), 4u);
  const double unitsPerCm = t.windowWidth / windowM;
  EXPECT_NEAR(t.overlap, 1.0 * unitsPerCm, 1e-6);
  // The windows cover the plan.
  EXPECT_LE(t.tiles[0].left, t.plan.left);
  EXPECT_LE(t.tiles[0].top, t.plan.top);
  EXPECT_GE(t.tiles[3].left + t.windowWidth, t.plan.right);
  EXPECT_GE(t.tiles[3].top + t.windowHeight, t.plan.bottom);
  EXPECT_EQ(t.tiles[0].rightNeighbour, 2);
  EXPECT_EQ(t.tiles[0].bottomNeighbour, 3);
  EXPECT_EQ(t.tiles[3].leftNeighbour, 3);
  EXPECT_EQ(t.tiles[3].topNeighbour, 2);

  // A building whose west wall stands on the cut between sheets 1 and 2.
  const double cut = matchLine(t, t.tiles[0], 2);
  EXPECT_DOUBLE_EQ(cut, matchLine(t, t.tiles[1], 0));
  const double unitsPerMetre = 100.0 / doc.scaleDenominator * doc.pixelsPerCm;
  const double wallM = std::round(cut) / unitsPerMetre;
  testing_support::addRectangle(doc, kFillBuilding, wallM, 2, wallM + 3, 6);

  const double cm = 100;  // device pixels per centimetre: 0.2 mm is 2 pixels
  for (int sheet : {0, 1}) {
    RecordingCanvas canvas;
    SheetRequest r;
    r.devicePixelsPerCm = cm;
    r.printScale = scale;
    r.tile = sheet;
    renderSheet(doc, canvas, layout, r);
    // The vertical match line on this sheet's side of the cut.
    std::vector<int> matchX;
    for (const auto* l : canvas.of(Kind::Line))
      if (l->pen.colour == kMatchLineColour && l->points[0].x == l->points[1].x) matchX.push_back(l->points[0].x + l->origin.x);
    ASSERT_FALSE(matchX.empty()) << sheet;
    const int x = matchX.front();
    for (int other : matchX) EXPECT_EQ(other, x);
    // The wall: a vertex of the building's outline on the line.
    bool met = false;
    for (const auto* p : canvas.of(Kind::Polygon))
      for (const platform::Point& v : p->points) met = met || std::abs(v.x + p->origin.x - x) <= 2;
    EXPECT_TRUE(met) << "sheet " << sheet + 1;
    bool numbered = false, neighbour = false;
    for (const auto* text : canvas.of(Kind::Text)) {
      numbered = numbered || text->text == "Arkusz " + std::to_string(sheet + 1) + " z 4";
      neighbour = neighbour || text->text == "Arkusz " + std::to_string(sheet == 0 ? 2 : 1);
    }
    EXPECT_TRUE(numbered) << sheet;
    EXPECT_TRUE(neighbour) << sheet;
  }

  // The scale bar goes where it was dragged, never past the frame.
  layout.extras.split = false;
  layout.extras.scaleBar = true;
  RecordingCanvas at, moved, far;
  SheetRequest r;
  r.devicePixelsPerCm = cm;
  r.printScale = scale;
  const SheetGeometry home = renderSheet(doc, at, layout, r);
  layout.extras.scaleBarDx = 3;
  layout.extras.scaleBarDy = -2;
  const SheetGeometry g = renderSheet(doc, moved, layout, r);
  EXPECT_EQ(g.scaleBarBox.left - home.scaleBarBox.left, 300);
  EXPECT_EQ(g.scaleBarBox.top - home.scaleBarBox.top, -200);
  layout.extras.scaleBarDx = -500;
  EXPECT_EQ(renderSheet(doc, far, layout, r).scaleBarBox.left, g.frameLeft);
  closeProject();
  shutDown();
}

TEST(SheetExtras, TheLegendEndsWithWhatTheSourceCannotGive) {
  testing_support::ensureGuiApplication();
  ASSERT_TRUE(testing_support::startProgramFresh("sheet-notes"));
  // The sample's sections need more at the source than its 3.5 atm.
  ASSERT_TRUE(openProject(std::string(VERDIMO_PROGRAM_DIR) + "/Projekty/Ogrod_przykladowy.prj").ok);
  CGraphicPlane& doc = *application().document;
  std::vector<LegendRow> rows = legendRows(doc, reports::currentReportContext());
  auto firstNote = std::find_if(rows.begin(), rows.end(), [](const LegendRow& r) { return r.symbol == LegendRow::Symbol::Note; });
  ASSERT_NE(firstNote, rows.end());
  EXPECT_EQ(platform::cp1250ToUtf8(firstNote->name), "Uwagi:");
  ASSERT_NE(firstNote + 1, rows.end());
  EXPECT_EQ(platform::cp1250ToUtf8((firstNote + 1)->name),
            "Sekcja 1 potrzebuje przy źródle wody 3,72 atm, a źródło daje 3,50 atm.");
  // Every row after the first note is a note.
  for (auto it = firstNote; it != rows.end(); ++it) EXPECT_EQ(it->symbol, LegendRow::Symbol::Note);

  // Heads chosen for what the pipes leave them: no note of their section.
  for (const auto& o : doc.objects()) {
    if (o->deleted) continue;
    if (o->GetType() == kTypeSprinkler) static_cast<CWSprinkler&>(*o).designPressure = 2.0f;
    if (o->GetType() == kTypeStaticSprinkler) static_cast<CWStaticSprinkler&>(*o).designPressure = 2.0f;
  }
  rows = legendRows(doc, reports::currentReportContext());
  for (const LegendRow& r : rows) {
    if (r.symbol != LegendRow::Symbol::Note) continue;
    EXPECT_EQ(platform::cp1250ToUtf8(r.name).find("Sekcja 1 "), std::string::npos);
  }
  closeProject();
  shutDown();
}
