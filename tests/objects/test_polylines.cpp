// Pipe runs and drip lines: vertices, zoom, drawing, labels and drip line flow.

#include <gtest/gtest.h>

#include <cstring>

#include "objects/polylines.h"
#include "partix.h"
#include "platform/recording_canvas.h"

namespace {

using platform::RecordingCanvas;
using Kind = platform::RecordingCanvas::Kind;

// A catalogue element built in code, released with the fixture.
struct TestElem {
  CElem e;
  explicit TestElem(PartixKind kind, const char* name) {
    e.InitData(kind);
    // strncpy copies at most one byte less than the name field, so that last byte is never written
    // by the copy.
    std::strncpy(e.data->name, name, sizeof e.data->name - 1);
  }
  // Frees the record made by InitData, so any line still pointing at e must not outlive this
  // object.
  ~TestElem() { e.FreeData(); }
  // The cast is valid only for elements made with kKindDripLine, as dripType does.
  CLinKrop& drip() { return *static_cast<CLinKrop*>(e.data); }
};

// Spacing is in centimetres and flow in litres per hour. The element lives on the heap so its
// address stays fixed while lines keep &t->e.
std::unique_ptr<TestElem> dripType(const char* name, const char* emitter, float spacingCm, float flowLh) {
  auto t = std::make_unique<TestElem>(kKindDripLine, name);
  std::strncpy(t->drip().dripperType, emitter, sizeof t->drip().dripperType - 1);
  t->drip().dripperSpacing = spacingCm;
  t->drip().dripperFlow = flowLh;
  return t;
}

class Polylines : public ::testing::Test {
 protected:
  // Tests share the global app() state, so each one starts from fresh-install settings.
  void SetUp() override {
    app().settings = freshInstallSettings();
    // With no redraw pending, DrawRubberBand erases the old band before drawing the new one (see
    // RubberBandErasesUnlessThePlanWasJustRepainted).
    app().undoRedrawPending = 0;
    // A factor of 1 leaves preview pens at print width unless a test sets its own factor.
    app().previewPenFactor = 1.0f;
  }
};

// At 1:100 with 29 plan units per centimetre one metre is 29 plan units.
constexpr float kDenominator = 100.0f;
// Hence 290 plan units below are 10 m, and 609 pixels at zoom 2 are 304.5 plan units, or 10.5 m.
constexpr float kPixelsPerCm = 29.0f;

}  // namespace

// For a non-compensating emitter the flow is read off a pressure curve picked by the digit. Above
// the curve's last point the flow stays there, as "<5>" gives 3.5 at both 2.7 and 3.0.
TEST_F(Polylines, EmitterFlowFollowsTheCurveOfTheTypeDigit) {
  const struct {
    const char* emitter;
    float pressure;
    float q;  // l/h
  } cases[] = {
      {"<2>", 0.3f, 1.43f},  {"<2>", 1.25f, 2.215f}, {"<2>", 2.0f, 2.8f},  {"<2>", 4.0f, 3.66f},
      {"<3>", 0.2f, 1.42f},  {"<3>", 2.25f, 3.145f}, {"<3>", 3.2f, 3.63f},
      {"<4>", 0.4f, 1.06f},  {"<4>", 2.75f, 2.485f}, {"<4>", 5.0f, 2.81f},
      {"<5>", 0.5f, 2.0f},   {"<5>", 1.7f, 2.75f},   {"<5>", 2.7f, 3.5f},  {"<5>", 3.0f, 3.5f},
  };
  for (const auto& c : cases) {
    auto type = dripType("Linia <T>", c.emitter, 10.0f, 9.9f);
    CWDripline line;
    line.elem = &type->e;
    line.AddVertex({0, 0});
    line.AddVertex({290, 0});  // 10 m: 100 emitters at 10 cm
    line.UpdateFlow(kDenominator, kPixelsPerCm, c.pressure);
    EXPECT_EQ(line.compensating, 0) << c.emitter;
    EXPECT_NEAR(type->drip().dripperFlow, c.q, 1e-5) << c.emitter << " at " << c.pressure;
    // The line flow is in m3/h: 100 emitters × q l/h / 1000 = q / 10.
    EXPECT_NEAR(line.GetFlow(), c.q / 10.0f, 1e-6) << c.emitter << " at " << c.pressure;
  }
}

TEST_F(Polylines, DriplineFlowFromLengthSpacingAndCatalogue) {
  // 10.5 m with 30 cm spacing: 35 emitters of a compensating 2 l/h type.
  auto comp = dripType("Kropla <K16>", "<1> kompensujacy", 30.0f, 2.0f);
  CWDripline line;
  line.elem = &comp->e;
  // LengthU multiplies the screen length by scale: 609 × 0.5 = 304.5 plan units = 10.5 m, and 1050
  // cm / 30 cm gives 35 emitters × 2 l/h = 70 l/h = 0.07 m3/h.
  line.scale = 0.5;  // drawn at zoom 2
  line.AddVertex({0, 0});
  line.AddVertex({609, 0});
  EXPECT_FLOAT_EQ(line.LengthU(), 304.5f);
  line.UpdateFlow(kDenominator, kPixelsPerCm, 3.0f);
  // Digit 1 marks a compensating emitter, which takes no curve, so curveIndex is -1.
  EXPECT_EQ(line.compensating, 1);
  EXPECT_EQ(line.curveIndex, -1);
  EXPECT_FLOAT_EQ(line.flow, 0.07f);
  EXPECT_FLOAT_EQ(comp->drip().dripperFlow, 2.0f);  // the catalogue keeps its own value

  // A type without spacing takes no water.
  auto noSpacing = dripType("Bez rozstawu", "<2>", 0.0f, 2.0f);
  line.elem = &noSpacing->e;
  // Zero spacing yields zero flow rather than a division by zero.
  line.UpdateFlow(kDenominator, kPixelsPerCm, 1.0f);
  EXPECT_EQ(line.flow, 0.0f);

  // A drip line without a type has no flow either.
  CWDripline bare;
  bare.AddVertex({0, 0});
  bare.AddVertex({100, 0});
  bare.flow = 1.0f;
  // Without a type, UpdateFlow resets a flow set beforehand to 0.
  bare.UpdateFlow(kDenominator, kPixelsPerCm, 1.0f);
  EXPECT_EQ(bare.GetFlow(), 0.0f);
}

// The digit is the character right after the first '<'. "1" gives a compensating type, and "2" to
// "5" give curve indices 0 to 3. "a<3<1" reads 3, and "<3" needs no closing bracket. Any other
// character, a missing '<' or an empty text leave both fields as they were.
TEST_F(Polylines, ParseTypeReadsTheDigitAfterTheFirstBracket) {
  const struct {
    const char* emitter;
    int compensating, curve;
  } cases[] = {
      {"<1>", 1, -1},    {"<2>", 0, 0},  {"<3", 0, 1},      {"<4>", 0, 2},     {"x <5> y", 0, 3},
      {"a<3<1", 0, 1},   {"<7>", 9, 9},  {"bez nawiasu", 9, 9}, {"<", 9, 9},   {"", 9, 9},
  };
  for (const auto& c : cases) {
    auto type = dripType("L", c.emitter, 30.0f, 2.0f);
    CWDripline line;
    line.elem = &type->e;
    line.compensating = 9;  // left as it was when the text has no digit
    line.curveIndex = 9;
    line.ParseType();
    EXPECT_EQ(line.compensating, c.compensating) << c.emitter;
    EXPECT_EQ(line.curveIndex, c.curve) << c.emitter;
  }
}

TEST_F(Polylines, PolylineHoldsAtMost9990Vertices) {
  CWPipe pipe;
  // Every add below the limit returns 1, and the vertex y cycles through 0 to 6.
  for (int i = 0; i < kMaxPolylineVertices; ++i) ASSERT_EQ(pipe.AddVertex({i, i % 7}), 1);
  // Past the limit both the screen-coordinate and plan-unit adders refuse with 0.
  EXPECT_EQ(pipe.AddVertex({1, 1}), 0);
  EXPECT_EQ(pipe.AddVertexU({1, 1}), 0);
  EXPECT_EQ(pipe.vertexCount(), 9990);
  // The screen vertices, plan-unit vertices and vertex colours are parallel arrays that grow
  // together.
  EXPECT_EQ(pipe.verticesU.size(), 9990u);
  EXPECT_EQ(pipe.vertexColours.size(), 9990u);
  EXPECT_EQ(pipe.vertices.back(), (Point{9989, 9989 % 7}));
}

TEST_F(Polylines, ZoomRoundTripRestoresEveryVertexAndTheLabel) {
  CWPipe pipe;
  pipe.AddVertex({33, 47});
  pipe.AddVertex({101, 7});
  pipe.Rescale(2.0f);
  // A vertex added at zoom 2 is stored in plan units as its screen point × 0.5, keeping the
  // fraction.
  pipe.AddVertex({101, 251});  // 50.5, 125.5 plan units
  EXPECT_EQ(pipe.verticesU[2], (PointD{50.5, 125.5}));
  const std::vector<Point> atZoom2 = pipe.vertices;
  EXPECT_EQ(atZoom2[0], (Point{66, 94}));

  // At zoom 1 the stored 50.5, 125.5 is truncated to 50, 125 on screen.
  pipe.Rescale(1.0f);
  EXPECT_EQ(pipe.vertices, (std::vector<Point>{{33, 47}, {101, 7}, {50, 125}}));
  // Pixels are recomputed from the plan units rather than from the truncated screen points, so
  // (101, 251) comes back exactly.
  pipe.Rescale(2.0f);
  EXPECT_EQ(pipe.vertices, atZoom2);

  // A label moved at zoom 2 stays at its place on the plan.
  pipe.MoveLabelTo({66 + 40, 94 - 20});
  EXPECT_EQ(pipe.labelDx, 20);
  EXPECT_EQ(pipe.labelDy, -10);
  pipe.Rescale(1.0f);
  // At zoom 1 the anchor is (33 + 20, 47 - 10).
  EXPECT_EQ(pipe.labelAnchor(pipe.vertices[0]), (Point{53, 37}));
}

TEST_F(Polylines, LengthInPlanUnits) {
  CWDripline line;
  line.AddVertex({10, 10});
  EXPECT_EQ(line.LengthU(), 0.0f);
  // These are the 30-40-50 and 40-unit segments; a single vertex has length 0.
  line.AddVertex({40, 50});  // 50
  line.AddVertex({40, 10});  // 40
  EXPECT_FLOAT_EQ(line.LengthU(), 90.0f);
  line.scale = 0.5;
  // The plan-unit length is the screen length times scale: 90 × 0.5.
  EXPECT_FLOAT_EQ(line.LengthU(), 45.0f);
}

// On screen a section colour replaces the type colour at width 2. Printing uses the print widths,
// and preview multiplies them by previewPenFactor, truncated to int.
TEST_F(Polylines, BodyPenBySectionAndOutput) {
  AppSettings& s = app().settings;
  app().previewPenFactor = 2.5f;
  const struct {
    int section, printing, preview;
    Colour pipeColour, dripColour;
    int pipeWidth, dripWidth;
  } cases[] = {
      {0, 0, 0, s.pipeColour, s.driplineColour, 2, 2},
      {1, 0, 0, 0x123456, 0x123456, 2, 2},
      {0, 1, 0, s.pipeColour, s.driplineColour, s.printWidthPipes, s.printWidthDriplines},
      {0, 1, 1, s.pipeColour, s.driplineColour, static_cast<int>(s.printWidthPipes * 2.5f),
       static_cast<int>(s.printWidthDriplines * 2.5f)},
  };
  for (const auto& c : cases) {
    CWPipe pipe;
    CWDripline drip;
    for (CWPolyline* p : {static_cast<CWPolyline*>(&pipe), static_cast<CWPolyline*>(&drip)}) {
      p->AddVertex({0, 0});
      p->AddVertex({50, 0});
      p->AddVertex({50, 50});
      if (c.section) p->SetSectionColour(0x123456);
      p->printing = c.printing;
      p->preview = c.preview;
      p->showGrips = 0;
    }
    RecordingCanvas dc;
    pipe.dc = &dc;
    pipe.Draw();
    drip.dc = &dc;
    drip.Draw();
    auto lines = dc.of(Kind::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->points.size(), 3u);
    EXPECT_EQ(lines[0]->pen, platform::Pen::solid(c.pipeColour, c.pipeWidth));
    EXPECT_EQ(lines[1]->pen, platform::Pen::solid(c.dripColour, c.dripWidth));
    EXPECT_TRUE(dc.of(Kind::FillRect).empty());
  }
}

TEST_F(Polylines, SingleVertexDrawsNoSegmentButItsControlPoint) {
  RecordingCanvas dc;
  CWDripline line;
  line.dc = &dc;
  line.AddVertex({5, 5});
  line.Draw();
  // Fewer than two vertices give no segment.
  EXPECT_TRUE(dc.of(Kind::Polyline).empty());
  // Unlike the untyped pipe below, the untyped drip line still draws its label control point.
  EXPECT_EQ(dc.of(Kind::FillRect).size(), 2u);  // the vertex and the label
}

TEST_F(Polylines, PipeLabelOnlyAfterATypeIsAssigned) {
  TestElem pe25(kKindPipe, "Rura PE <25>");
  TestElem plain(kKindPipe, "Rura bez kodu");
  RecordingCanvas dc;
  CWPipe pipe;
  pipe.dc = &dc;
  pipe.AddVertex({100, 100});
  pipe.AddVertex({200, 100});
  pipe.labelAngle = 900;

  pipe.Draw();
  pipe.DrawLabel();
  EXPECT_TRUE(dc.of(Kind::Text).empty());
  EXPECT_EQ(dc.of(Kind::FillRect).size(), 2u);  // vertices only, no label control point
  // A vertex stays pickable in mode 0 whether or not the pipe has a type.
  EXPECT_EQ(pipe.PickGrip({200, 100}, 0), 1);

  pipe.AssignType(&pe25.e);
  // At zoom 2 the vertices are (200, 200) and (400, 200), and the pipe label's default offset is
  // (-10, 10) plan units, or (-20, 20) pixels.
  pipe.Rescale(2.0f);
  dc.clear();
  pipe.Draw();
  pipe.DrawLabel();
  auto grips = dc.of(Kind::FillRect);
  ASSERT_EQ(grips.size(), 3u);
  // The control point is a 4 × 4 square centred on the anchor (180, 220).
  EXPECT_EQ(grips[2]->rect, (platform::Rect{178, 218, 182, 222}));  // (200, 200) + (-20, 20)
  auto texts = dc.of(Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  // The label is the prefix byte followed by the text between the brackets of the type name.
  EXPECT_EQ(texts[0]->text, "\xF8 25");
  EXPECT_EQ(texts[0]->points[0], (Point{180, 220}));
  // The font height is twelve times the zoom plus one.
  EXPECT_EQ(texts[0]->font.height, 12 * 2 + 1);
  EXPECT_EQ(texts[0]->font.escapement, 900);
  EXPECT_EQ(texts[0]->font.face, "Arial");

  pipe.AssignType(&plain.e);
  // With no brackets in the name, the prefix is followed by the whole type name.
  EXPECT_EQ(pipe.LabelText(), "\xF8 Rura bez kodu");
  EXPECT_EQ(pipe.GetKindName(), "Rurociag");
  // A pipe reports -1 as its flow.
  EXPECT_EQ(pipe.GetFlow(), -1.0f);
}

TEST_F(Polylines, DriplineLabelAndFlowLabel) {
  auto type = dripType("Linia kroplujaca <DL16/33>", "<1>", 33.0f, 2.0f);
  auto whole = dripType("Linia bez kodu", "<1>", 33.0f, 2.0f);
  RecordingCanvas dc;
  CWDripline line;
  line.dc = &dc;
  line.elem = &type->e;
  line.AddVertex({100, 100});
  line.flow = 0.126f;
  line.DrawLabel();
  line.DrawFlow();
  auto texts = dc.of(Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->text, "DL16/33");
  // A drip line's label offset is (0, 10), not the pipe's (-10, 10).
  EXPECT_EQ(texts[0]->points[0], (Point{100, 110}));  // offset (0, 10)
  // The flow is printed with two decimals: 0.126 becomes 0.13.
  EXPECT_EQ(texts[1]->text, "0.13");
  EXPECT_EQ(texts[1]->points[0], (Point{100, 122}));  // one label line below
  EXPECT_EQ(texts[1]->textColour, 0u);
  EXPECT_TRUE(texts[1]->opaque);
  EXPECT_EQ(texts[1]->backgroundColour, app().settings.backgroundColour);

  line.elem = &whole->e;
  EXPECT_EQ(line.LabelText(), "Linia bez kodu");
  // A drip line's kind name is its type's full name, while a pipe's is fixed.
  EXPECT_EQ(line.GetKindName(), "Linia bez kodu");
}

TEST_F(Polylines, ConnectedDriplineIsDrawnAgainInBlue) {
  RecordingCanvas dc;
  CWDripline line;
  line.dc = &dc;
  line.AddVertex({0, 0});
  line.AddVertex({10, 0});
  line.connected = 1;
  line.Draw();
  auto lines = dc.of(Kind::Polyline);
  ASSERT_EQ(lines.size(), 2u);
  // The second pass reuses the outline in kPointedColour at width 3.
  EXPECT_EQ(lines[1]->pen, platform::Pen::solid(kPointedColour, 3));
}

TEST_F(Polylines, PickAndDragAVertex) {
  RecordingCanvas dc;
  CWPipe pipe;
  pipe.dc = &dc;
  pipe.AddVertex({0, 0});
  pipe.AddVertex({100, 0});
  pipe.AddVertex({100, 100});
  pipe.Rescale(2.0f);  // vertices at (0,0) (200,0) (200,200)

  // No vertex lies near (150, 150), so nothing is picked and the result is 0.
  EXPECT_EQ(pipe.PickGrip({150, 150}, 0), 0);
  // (203, 4) is within reach of (200, 0), so mode 1 picks vertex 1 and recolours it.
  EXPECT_EQ(pipe.PickGrip({203, 4}, 1), 1);
  EXPECT_EQ(pipe.pickedVertex, 1);
  EXPECT_EQ(pipe.vertexColours[1], kPickedVertexColour);

  dc.clear();
  // DragGrip takes the new point, then the point drawn at last.
  pipe.DragGrip({240, 10}, {203, 4});
  EXPECT_EQ(pipe.vertices[1], (Point{240, 10}));
  // The plan units are the new pixel point × scale 0.5.
  EXPECT_EQ(pipe.verticesU[1], (PointD{120, 5}));
  auto outlines = dc.of(Kind::Polyline);
  ASSERT_EQ(outlines.size(), 2u);
  EXPECT_EQ(outlines[0]->points[1], (Point{203, 4}));  // erased where it was drawn last
  EXPECT_EQ(outlines[1]->points[1], (Point{240, 10}));
  for (auto* op : outlines) {
    EXPECT_EQ(op->rop, platform::RasterOp::Not);
    EXPECT_EQ(op->pen, platform::Pen::solid(0, 3));
  }
  // The raster op goes back to CopyPen once the inverted outlines are drawn.
  EXPECT_EQ(dc.rasterOp(), platform::RasterOp::CopyPen);

  pipe.ResetGrips();
  EXPECT_EQ(pipe.vertexColours[1], app().settings.systemPointColour);
  dc.clear();
  pipe.DragGrip({0, 0}, {240, 10});  // nothing picked: nothing moves
  EXPECT_EQ(pipe.vertices[1], (Point{240, 10}));
  EXPECT_TRUE(dc.of(Kind::Polyline).empty());
}

TEST_F(Polylines, PickAndDragTheLabel) {
  RecordingCanvas dc;
  CWDripline line;
  line.dc = &dc;
  line.AddVertex({50, 50});
  line.AddVertex({150, 50});
  // The drip line's label anchor is the first vertex plus (0, 10) plan units × 2.
  line.Rescale(2.0f);  // first vertex (100, 100), label anchor (100, 120)
  EXPECT_EQ(line.PickGrip({101, 121}, 0), 1);
  EXPECT_EQ(line.labelGripPicked, 1);
  line.DragGrip({131, 81}, {101, 121});
  // The offset is the new point minus the first vertex, (31, -19), scaled by 0.5 and truncated
  // toward zero.
  EXPECT_EQ(line.labelDx, 15);
  EXPECT_EQ(line.labelDy, -9);  // -19 x 0.5, truncated
  EXPECT_EQ(line.vertices[0], (Point{100, 100}));

  line.ResetGrips();
  line.ShowLabel(0);
  // The anchor is now (100 + 30, 100 - 18), but a hidden label cannot be picked there.
  EXPECT_EQ(line.PickGrip({130, 82}, 0), 0);
}

TEST_F(Polylines, RubberBandErasesUnlessThePlanWasJustRepainted) {
  RecordingCanvas dc;
  CWPipe pipe;
  pipe.dc = &dc;
  pipe.AddVertex({0, 0});
  pipe.AddVertex({10, 0});

  // DrawRubberBand takes the new end, then the old end; the band runs from the last vertex (10,
  // 0).
  pipe.DrawRubberBand({30, 30}, {20, 20});
  auto lines = dc.of(Kind::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->points, (std::vector<Point>{{10, 0}, {20, 20}}));
  EXPECT_EQ(lines[1]->points, (std::vector<Point>{{10, 0}, {30, 30}}));
  // Both bands are inverted, so drawing the old one again erases it.
  EXPECT_EQ(lines[0]->rop, platform::RasterOp::Not);
  EXPECT_EQ(lines[0]->pen, platform::Pen::solid(0, 3));
  auto existing = dc.of(Kind::Polyline);
  ASSERT_EQ(existing.size(), 1u);
  EXPECT_EQ(existing[0]->rop, platform::RasterOp::CopyPen);

  dc.clear();
  app().undoRedrawPending = 1;
  // After a repaint the old band is already gone, so only the new one is drawn, in CopyPen, and
  // the pending flag is cleared.
  pipe.DrawRubberBand({40, 40}, {30, 30});
  lines = dc.of(Kind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->points, (std::vector<Point>{{10, 0}, {40, 40}}));
  EXPECT_EQ(lines[0]->rop, platform::RasterOp::CopyPen);
  EXPECT_EQ(dc.of(Kind::Polyline).size(), 1u);
  EXPECT_EQ(app().undoRedrawPending, 0);
}

TEST_F(Polylines, HighlightedAndPointedOutlines) {
  RecordingCanvas dc;
  CWPipe pipe;
  pipe.dc = &dc;
  pipe.AddVertex({0, 0});
  pipe.AddVertex({10, 0});
  pipe.DrawHighlighted();
  // Grips are switched off before DrawPointed, so the FillRects counted below come from
  // DrawHighlighted only.
  pipe.showGrips = 0;
  pipe.DrawPointed();
  auto lines = dc.of(Kind::Polyline);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->pen, platform::Pen::solid(app().settings.highlightColour, 3));
  EXPECT_EQ(lines[1]->pen, platform::Pen::solid(0xFF0000, 3));
  EXPECT_EQ(dc.of(Kind::FillRect).size(), 2u);  // the vertices of the highlighted outline only
}

TEST_F(Polylines, CloneAtShiftsEveryVertex) {
  auto type = dripType("L <X>", "<2>", 30.0f, 2.0f);
  CWDripline line;
  line.elem = &type->e;
  line.flow = 0.5f;
  line.Rescale(2.0f);
  line.AddVertex({10, 10});
  line.AddVertex({31, 50});
  // Every vertex is shifted by the offset that takes the first vertex to (101, 20), which is (91,
  // 10).
  auto copy = line.CloneAt({101, 20});
  ASSERT_TRUE(copy);
  ASSERT_EQ(copy->GetType(), kTypeDripline);
  auto& c = static_cast<CWDripline&>(*copy);
  EXPECT_EQ(c.vertices, (std::vector<Point>{{101, 20}, {122, 60}}));
  // The copy's plan units are its pixels × 0.5, truncated: 50.5 becomes 50.
  EXPECT_EQ(c.verticesU, (std::vector<PointD>{{50, 10}, {61, 30}}));  // truncated plan units
  EXPECT_EQ(c.elem, &type->e);
  EXPECT_EQ(c.GetFlow(), 0.5f);
  EXPECT_EQ(line.vertices[0], (Point{10, 10}));
}

// driplineTypeChoices walks the list from its first argument and keeps unarchived drip-line kinds,
// showing the text between the brackets or the whole name. Sorting ignores case: "A20", "b16",
// "Kroplownik".
TEST_F(Polylines, ChangeDriplineTypeListsSortedShortNames) {
  auto b = dripType("Linia <b16>", "<1>", 30.0f, 2.0f);
  auto a = dripType("Linia <A20>", "<5>", 20.0f, 2.0f);
  auto whole = dripType("Kroplownik", "<1>", 30.0f, 1.0f);
  auto old = dripType("Stara <C>", "<1>", 30.0f, 1.0f);
  TestElem pipe(kKindPipe, "Rura <20>");
  old->e.archived = 1;
  b->e.next = &a->e;
  a->e.next = &pipe.e;
  pipe.e.next = &whole->e;
  whole->e.next = &old->e;

  auto choices = driplineTypeChoices(&b->e, &b->e);
  ASSERT_EQ(choices.size(), 3u);
  EXPECT_EQ(choices[0].text, "A20");
  EXPECT_EQ(choices[1].text, "b16");
  EXPECT_EQ(choices[2].text, "Kroplownik");
  EXPECT_EQ(driplineTypeIndex(choices, &b->e), 1);
  // The current type stays choosable when it has been archived.
  EXPECT_EQ(driplineTypeChoices(&b->e, &old->e).size(), 4u);

  CWDripline line;
  line.elem = &b->e;
  line.AddVertex({0, 0});
  line.AddVertex({290, 0});  // 10 m
  line.UpdateFlow(kDenominator, kPixelsPerCm, 1.7f);
  EXPECT_EQ(line.compensating, 1);
  // applyDriplineType sets the type, parses its digit again and recomputes the flow. For "<5>" at
  // 1.7 atm with 20 cm spacing over 10 m, that is 50 emitters at 2.75 l/h.
  applyDriplineType(line, choices[0].elem, kDenominator, kPixelsPerCm, 1.7f);
  EXPECT_EQ(line.elem, &a->e);
  EXPECT_EQ(line.compensating, 0);
  EXPECT_EQ(line.curveIndex, 3);
  EXPECT_NEAR(line.flow, 50 * 2.75f / 1000.0f, 1e-6);
}
