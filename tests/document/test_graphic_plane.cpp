// The project document: lists, zoom, the drawing sequence, picking, sections.

#include <gtest/gtest.h>

#include <regex>

#include "document/graphic_plane.h"
#include "platform/recording_canvas.h"

namespace {

using platform::RecordingCanvas;

// A symbol that notes what the document asked of it on the canvas drawn
// (measuring on canvases of the document's own is not noted).
class Probe : public WValue<Probe, CWSymb> {
 public:
  // Where noted calls are appended. When it is null nothing is recorded, which suits probes used
  // only for picking.
  std::vector<std::string>* log = nullptr;
  // Shared by every probe. When set, only calls on this canvas are recorded. When null, calls on
  // any canvas are.
  static inline const platform::Canvas* drawn = nullptr;
  std::string name;
  bool noted() const { return log && (!drawn || dc == drawn); }
  void Draw() override {
    if (noted()) log->push_back("draw " + name);
    // Calls the base as well so the symbol is really drawn, not just logged.
    CWSymb::Draw();
  }
  void DrawLabel() override {
    if (noted()) log->push_back("label " + name + " h" + std::to_string(dc->font().height));
  }
  void DrawFlow() override {
    if (noted()) log->push_back(std::string("flow ") + name + (dc->opaqueBackground() ? " opaque" : ""));
  }
  void DrawHighlighted() override {
    if (noted()) log->push_back("highlight " + name);
  }
};

// Registers the probe under kTypeFilter, so type-restricted picks treat it as that type.
Probe* addProbe(CGraphicPlane& doc, const std::string& name, Point at, std::vector<std::string>* log) {
  auto p = std::make_unique<Probe>();
  p->name = name;
  p->log = log;
  p->placeSymbolAt(at);
  return static_cast<Probe*>(doc.addObject(kTypeFilter, std::move(p)));
}

}  // namespace

TEST(ProjectDocument, NewDocumentDefaults) {
  CGraphicPlane doc;
  EXPECT_TRUE(std::regex_match(doc.projectDate, std::regex(R"(\d\d\.\d\d\.\d{4})"))) << doc.projectDate;
  EXPECT_EQ(doc.projectDate, CGraphicPlane::todayText());
  EXPECT_EQ(doc.scaleDenominator, 100.0f);
  EXPECT_EQ(doc.pixelsPerCm, 29.0f);
  EXPECT_EQ(doc.zoom, 1.0);
  EXPECT_EQ(doc.showGrips, 1);
  EXPECT_EQ(doc.showFlows, 0);
  EXPECT_FLOAT_EQ(doc.cmPerPoint, 0.0352783f);
}

// The expected order is all symbols, then labels, then flows on an opaque background, then the
// selected object's highlight. The deleted c never appears, and b's label is hidden by
// ShowLabel(0).
TEST(ProjectDocument, DrawingSequence) {
  CGraphicPlane doc;
  std::vector<std::string> log;
  addProbe(doc, "a", {10, 10}, &log);
  Probe* b = addProbe(doc, "b", {50, 50}, &log);
  Probe* gone = addProbe(doc, "c", {90, 90}, &log);
  gone->deleted = 1;
  b->ShowLabel(0);
  doc.showFlows = 1;
  doc.selected = b;
  app().settings.labelFontHeight = 12;
  doc.setZoom(2.0f);
  RecordingCanvas canvas;
  // Limits recording to this canvas. It is reset at the end because the static field outlives the
  // test.
  Probe::drawn = &canvas;
  doc.paintObjects(canvas);
  const std::vector<std::string> expected = {"draw a",       "draw b",       "label a h25",
                                             "flow a opaque", "flow b opaque", "highlight b"};
  EXPECT_EQ(log, expected);

  log.clear();
  doc.showLabels = 0;
  doc.showFlows = 0;
  doc.selected = nullptr;
  doc.paintObjects(canvas);
  // With labels, flows and selection off, only the symbols are drawn.
  EXPECT_EQ(log, (std::vector<std::string>{"draw a", "draw b"}));
  Probe::drawn = nullptr;
}

TEST(ProjectDocument, ZoomRoundTripAndPicking) {
  CGraphicPlane doc;
  Probe* a = addProbe(doc, "a", {13, 17}, nullptr);
  Probe* b = addProbe(doc, "b", {101, 57}, nullptr);
  // Zoom scales the stored positions: b's x of 101 becomes 202 at zoom 2. Going back to 1 restores
  // 13 and 57 exactly.
  doc.setZoom(2.0f);
  EXPECT_EQ(b->posX, 202);
  doc.setZoom(1.0f);
  EXPECT_EQ(a->posX, 13);
  EXPECT_EQ(b->posY, 57);

  RecordingCanvas canvas;
  doc.dc = &canvas;
  int repaints = 0;
  doc.requestRepaint = [&] { ++repaints; };
  // A pick also selects what it finds. A pick limited to valves misses the probes, which are
  // kTypeFilter, and clears the selection.
  EXPECT_EQ(doc.pickObject({103, 55}, 1), b);
  EXPECT_EQ(doc.selected, b);
  EXPECT_EQ(doc.pickObject({103, 55}, 1, {kTypeValve}), nullptr);  // restricted to other codes
  EXPECT_EQ(doc.selected, nullptr);
  EXPECT_EQ(repaints, 1);
  b->deleted = 1;
  // Deleted objects are never picked.
  EXPECT_EQ(doc.pickObject({103, 55}, 1), nullptr);
}

TEST(ProjectDocument, SectionsAndSets) {
  CGraphicPlane doc;
  Probe* a = addProbe(doc, "a", {0, 0}, nullptr);
  Probe* b = addProbe(doc, "b", {0, 0}, nullptr);
  Probe* loose = addProbe(doc, "c", {0, 0}, nullptr);
  a->SetSectionNo(1);
  a->SetSectionColour(0x123456);
  b->SetSectionNo(4);
  b->SetSectionColour(0x654321);
  // A section with no coloured member gives white, 0xFFFFFF.
  EXPECT_EQ(doc.sectionColourOf(1), 0x123456u);
  EXPECT_EQ(doc.sectionColourOf(2), 0xFFFFFFu);
  // Removing section 2 moves higher numbers down one (4 becomes 3). Lower numbers and unsectioned
  // objects are left as they are.
  doc.onSectionRemoved(2);
  EXPECT_EQ(a->GetSectionNo(), 1);
  EXPECT_EQ(b->GetSectionNo(), 3);
  EXPECT_EQ(loose->GetSectionNo(), kNoSection);
  // Removing the section an object is in leaves it unsectioned and without a colour.
  doc.onSectionRemoved(1);
  EXPECT_EQ(a->GetSectionNo(), kNoSection);
  EXPECT_EQ(a->HasSectionColour(), 0);
}

#include "objects/micro_sprinklers.h"
#include "objects/sprinkler.h"
#include "objects/static_sprinkler.h"

TEST(ProjectDocument, CapacityIsExceededOnlyAboveIt) {
  const struct {
    float each;
    bool exceeded;
  } cases[] = {{0.7f, true}, {0.6f, false}};
  for (const auto& c : cases) {
    CGraphicPlane doc;
    doc.sourceCapacity = 2.0f;
    for (int i = 0; i < 3; ++i) {
      auto s = std::make_unique<CWSprinkler>();
      s->flow = c.each;
      s->connected = 1;
      s->SetSectionNo(0);
      doc.addObject(kTypeSprinkler, std::move(s));
    }
    // -1 checks the whole document and 0 checks section 0. Section 1 is empty, so it is never
    // exceeded.
    EXPECT_EQ(doc.capacityExceeded(-1), c.exceeded) << c.each;
    EXPECT_EQ(doc.capacityExceeded(0), c.exceeded) << c.each;
    EXPECT_FALSE(doc.capacityExceeded(1));
  }

  // Micro-sprinklers, deleted objects and static sprinklers holding an error
  // code do not count; unconnected consumers count for their section only.
  CGraphicPlane doc;
  // The micro-sprinkler's 5000 l/h, the deleted head's flow of 5 and the error code in place of a
  // flow all stay uncounted against a capacity of 1.
  doc.sourceCapacity = 1.0f;
  auto micro = std::make_unique<CWMicroSprinkler>();
  micro->flowLh = 5000;
  micro->SetSectionNo(2);
  doc.addObject(kTypeMicroSprinkler, std::move(micro));
  auto gone = std::make_unique<CWSprinkler>();
  gone->flow = 5;
  gone->connected = 1;
  gone->deleted = 1;
  doc.addObject(kTypeSprinkler, std::move(gone));
  auto broken = std::make_unique<CWStaticSprinkler>();
  broken->flow = kFlowAngleTooSmall;
  broken->connected = 1;
  broken->SetSectionNo(2);
  doc.addObject(kTypeStaticSprinkler, std::move(broken));
  EXPECT_FALSE(doc.capacityExceeded(-1));
  EXPECT_FALSE(doc.capacityExceeded(2));
  auto loose = std::make_unique<CWSprinkler>();
  loose->flow = 1.5f;
  loose->SetSectionNo(2);
  doc.addObject(kTypeSprinkler, std::move(loose));
  // The unconnected head's 1.5 exceeds the capacity only when its own section 2 is checked.
  EXPECT_FALSE(doc.capacityExceeded(-1));
  EXPECT_TRUE(doc.capacityExceeded(2));
}
