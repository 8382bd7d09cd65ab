/*
 * Turns mouse presses, moves and releases on the plan into document edits: terrain shapes and
 * lines, placed symbols and line objects, dragged control points, scale measurements, and the
 * commands behind the context menu. Each change pushes a copy, snapshot or toggle to the undo
 * history. Multi-click lines group their snapshots in a checkpoint opened at the first click and
 * closed when the line ends or is dropped. Temporary feedback is drawn with an inverting raster
 * op, so drawing the same figure again erases it. The *Shown_ flags track what is on screen, and
 * most methods set repaint_ instead of painting the plan themselves.
 */
#include "editing/plan_editor.h"

#include "editing/background_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "objects/symbols.h"
#include "objects/text_dimension.h"
#include "objects/cable_set.h"
#include "objects/micro_sprinklers.h"
#include "objects/polylines.h"
#include "objects/sprinkler.h"
#include "objects/static_sprinkler.h"
#include "platform/i18n.h"
#include "platform/message_sink.h"
#include "platform/textcodec.h"

using platform::Point;

namespace {

// A press this close (Euclidean, exclusive) to a control point grabs it.
constexpr long kGripReach2 = 64;

// Shape tools build a figure in one press, drag and release. Line tools, below, add a vertex per
// click.
bool isShapeTool(int tool) {
  return tool == kToolCircle || tool == kToolRectangle || tool == kToolEllipse;
}
bool isLineTool(int tool) { return tool == kToolArea || tool == kToolPolyline; }

// Selected objects with these list codes open the line menu in rightDown.
bool isLineObjectCode(int code) {
  return code == kTypePipe || code == kTypeSet || code == kTypeDripline || code == kTypeCable ||
         code == kListCodeDimension;
}

}  // namespace

// With the edit tool, select mode 1 asks for a pick and any other mode asks for a drag. Tools not
// listed get the default text.
std::string toolStatusText(int tool, int selectMode) {
  // The translation comes in Windows-1250; the status bar takes UTF-8.
  const auto text = [](const std::string& cp1250) { return platform::cp1250ToUtf8(cp1250); };
  using platform::trCp;
  switch (tool) {
    case kToolCircle: case kToolRectangle: case kToolEllipse:
      return text(trCp("Editing", "przeciągajac myszką rysuj obiekt na planie"));
    case kToolArea: case kToolPolyline: case kTypePipe: case kTypeDripline: case kTypeCable: case kTypeSet:
      return text(trCp("Editing", "naciśnij prawy myszy by zakończyć"));
    case kTypeSprinkler: case kTypeValve: case kTypeController: case 1007: case kTypeStaticSprinkler:
    case kTypeMicroHadar: case kTypeFilter: case kTypeRegulator: case kTypeValveBox: case kTypeRainSensor:
    case kTypeRws: case kTypeText:
      return text(trCp("Editing", "klikając na plan ustal pozycje obiektu"));
    case kListCodeDimension:
      return text(trCp("Editing", "lewym przyciskiem określ 3 punkty na planie na których mają się opierać linie wym."));
    case kToolEdit:
      return text(selectMode == 1 ? trCp("Editing", "zaznacz obiekt") : trCp("Editing", "przeciągnij żądany punkt kontrolny"));
    default: return text(trCp("Editing", "Gotów"));
  }
}

Point snapToGridStep(Point p, double step) {
  // A zero, negative, NaN or infinite step leaves the point unchanged, because NaN fails step > 0.
  if (!(step > 0) || !std::isfinite(step)) return p;
  // Truncates toward zero twice: with step 10, 27 gives 20 and -27 gives -20; with step 2.5, 7
  // gives 2 steps and so 5.
  auto snap = [step](int c) { return static_cast<int>(static_cast<int>(c / step) * step); };
  return {snap(p.x), snap(p.y)};
}

Point orthoAligned(Point p, Point previous) {
  const int dx = p.x - previous.x, dy = p.y - previous.y;
  // Keeps the larger of the two moves and drops the other: from (10,10) to (15,12) gives (15,10).
  // Equal moves go vertical.
  if (std::abs(dy) >= std::abs(dx)) return {previous.x, p.y};
  return {p.x, previous.y};
}

// The document and any shape in progress must draw through the new canvas with the current scroll
// as origin, so both are updated together.
void PlanEditor::setCanvas(platform::Canvas* canvas) {
  canvas_ = canvas;
  doc_.dc = canvas;
  doc_.viewOrgX = view_.scroll.x;
  doc_.viewOrgY = view_.scroll.y;
  if (doc_.toolPrimitive) prepare(*doc_.toolPrimitive);
}

// A primitive needs the canvas, scroll origin and display flags before it draws, picks or drags,
// so callers run this right before each such call.
void PlanEditor::prepare(CPrimitive& prim) const {
  prim.dc = canvas_;
  prim.viewOrgX = view_.scroll.x;
  prim.viewOrgY = view_.scroll.y;
  prim.showGrips = doc_.showGrips;
  prim.noFill = doc_.noFill;
}

Point PlanEditor::snapped(Point p) const {
  // gridStepPixels gives the step in screen pixels, so snapping works on the zoomed picture.
  return view_.snapToGrid ? snapToGridStep(p, gridStepPixels(doc_)) : p;
}

// True while a terrain line is in progress or any tool object exists, including a dimension being
// placed.
bool PlanEditor::drawingLine() const {
  if (doc_.toolPrimitive && isLineTool(doc_.toolPrimitive->GetType())) return true;
  return doc_.toolObject != nullptr;
}

// Only live valves that report being a water source count. The number is passed to DeleteObject.
int PlanEditor::waterSourceCount() const {
  int n = 0;
  for (const auto& o : doc_.objects()) {
    const auto* valve = dynamic_cast<const CWValve*>(o.get());
    if (valve && !valve->deleted && valve->IsWaterSource()) ++n;
  }
  return n;
}

// Ortho alignment to the last vertex applies first. With Shift, the first live terrain shape that
// snaps the point replaces it entirely. With no line, or an empty one, the point passes untouched.
Point PlanEditor::constrainedVertex(Point p, Modifiers m) const {
  const auto* poly = dynamic_cast<const CPoly*>(doc_.toolPrimitive.get());
  if (!poly || poly->vertexPx.empty()) return p;
  if (app().orthoOn) p = orthoAligned(p, poly->vertexPx.back());
  if (m.shift) {
    for (const auto& other : doc_.terrain()) {
      if (other->deleted) continue;
      Point hit;
      if (other->SnapToVertex(p, hit)) return hit;
    }
  }
  return p;
}

// --- mouse ---------------------------------------------------------------------

void PlanEditor::leftDown(Point p, Modifiers m) {
  // The snapped press starts press_, current_ and previous_ alike. The grab offset is cleared so
  // only a fresh grip pick sets it.
  press_ = snapped(p);
  current_ = previous_ = press_;
  grabOffset_ = {};
  if (doc_.tool == kToolPan) return;
  if (doc_.tool == kToolTwoPoints) {
    measureClick(press_);
    return;
  }
  if (doc_.tool == kToolBaseSegment) {
    hideScaleFeedback();
    frameFrom_ = press_;
    scaleFeedbackTo_ = press_;
    return;
  }
  // editFilter 1 clears the object selection and skips every object path, leaving only terrain.
  // editFilter 2 lets the object paths run but never reaches terrain.
  if (view_.editFilter == 1) doc_.selected = nullptr;
  if (view_.editFilter != 1 && doc_.tool == kToolEdit) editDown(press_);
  if (view_.editFilter != 1 && doc_.tool == kListCodeDimension) {
    dimensionClick(press_);
    return;
  }
  if (view_.editFilter != 1 && placementClick(press_)) return;
  // Terrain is tried only when no object ended up selected, so an object picked by editDown keeps
  // the press from also grabbing a terrain point.
  if (doc_.selected == nullptr && view_.editFilter != 2) terrainDown(press_, m);
}

void PlanEditor::editDown(Point p) {
  // PickGrip needs the canvas and origin set first. Mode 0 marks the control point it finds.
  auto pick = [&](CWBase& o) {
    o.dc = canvas_;
    o.viewOrgX = view_.scroll.x;
    o.viewOrgY = view_.scroll.y;
    return o.PickGrip(p, 0) != 0;
  };
  // The selected object first, so that a point it shares with another stays its own.
  CWBase* hit = nullptr;
  if (doc_.selected && !doc_.selected->deleted && pick(*doc_.selected)) hit = doc_.selected;
  if (!hit) {
    for (const auto& o : doc_.objects())
      if (!o->deleted && pick(*o)) {
        hit = o.get();
        break;
      }
    // The plan is painted anew when the button is let go: a repaint now
    // would reset the control point just picked.
    if (doc_.selected != hit) selectionChanged_ = true;
    doc_.selected = hit;
  }
  // Picking an object drops the primitive selection, so only one kind is selected at a time.
  if (hit) selectedPrimitive_ = nullptr;
  // In select mode a press only selects. For a drag, the copy for the
  // history is the object as it was: the pick only marked a control point,
  // which a reset of the grips takes back.
  if (hit && selectMode == 0) {
    // The copy is pushed only on the first real move in mouseMove, so a press without a drag adds
    // nothing to the history.
    objectBefore_ = hit->clone();
    objectBefore_->ResetGrips();
    dragObject_ = hit;
    dragMoved_ = false;
    dragLast_ = current_;
  }
}

bool PlanEditor::pickPrimitive(Point p) {
  // The grab point: the nearest control point within reach of the press.
  auto grab = [&](CPrimitive& prim) -> bool {
    // Only strictly smaller squared distances replace the best. A press at (10,10) with grips
    // (15,10), giving 25, and (10,4), giving 36, grabs (15,10); on a tie the earlier grip stays.
    long best = kGripReach2;
    Point at;
    bool found = false;
    for (Point g : prim.GripPoints()) {
      const long dx = p.x - g.x, dy = p.y - g.y;
      if (dx * dx + dy * dy < best) {
        best = dx * dx + dy * dy;
        at = g;
        found = true;
      }
    }
    if (!found) return false;
    // Cloned before PickGrip marks the grip, so the history copy carries no mark.
    auto before = prim.clone();
    prepare(prim);
    if (!prim.PickGrip(at)) return false;
    if (selectMode == 0) {
      primitiveBefore_ = std::move(before);
      dragPrimitive_ = &prim;
      dragMoved_ = false;
      dragLast_ = at;
    }
    // mouseMove adds this offset to each pointer position so the grip follows without jumping:
    // grip (15,10) and press (10,10) give (5,0).
    grabOffset_ = {at.x - p.x, at.y - p.y};
    current_ = at;
    selectedPrimitive_ = &prim;
    return true;
  };
  // The selected primitive is tried first, as editDown does for objects.
  if (selectedPrimitive_ && !selectedPrimitive_->deleted && grab(*selectedPrimitive_)) return true;
  for (const auto& prim : doc_.terrain())
    if (!prim->deleted && grab(*prim)) return true;
  return false;
}

void PlanEditor::terrainDown(Point p, Modifiers m) {
  const int tool = doc_.tool;
  if (tool == kToolEdit) {
    CPrimitive* before = selectedPrimitive_;
    if (!pickPrimitive(p)) selectedPrimitive_ = nullptr;
    // Repaints only when the terrain selection actually changed.
    if (before != selectedPrimitive_) repaint_ = true;
    return;
  }
  if (isShapeTool(tool)) {
    startShape(tool, p);
    return;
  }
  if (!isLineTool(tool)) return;
  // The first click of a line tool opens the checkpoint that finishShape or discardShape closes.
  if (!doc_.toolPrimitive) {
    undo_.beginCheckpoint();
    startShape(tool, p);
    return;
  }
  auto* poly = static_cast<CPoly*>(doc_.toolPrimitive.get());
  const Point v = constrainedVertex(p, m);
  // The snapshot is taken before ClickVertex changes the line.
  undo_.pushSnapshot(*poly);
  prepare(*poly);
  if (poly->ClickVertex(v) == VertexClick::Closed) finishShape();
}

void PlanEditor::startShape(int type, Point p) {
  auto prim = makePrimitive(type);
  prim->SetFillKind(doc_.toolKind);
  prim->colour = doc_.toolColour;
  // Scale is the inverse of the zoom: at zoom 2 it is 0.5.
  prim->scale = 1.0 / doc_.zoom;
  prim->extentScale = 1.0;
  prepare(*prim);
  prim->BeginCreate(p);
  doc_.toolPrimitive = std::move(prim);
}

void PlanEditor::finishShape() {
  // Moving out of toolPrimitive leaves the tool slot empty, so a second call returns at once.
  auto prim = std::move(doc_.toolPrimitive);
  if (!prim) return;
  // Only line tools opened a checkpoint, in terrainDown, so only they close one.
  if (isLineTool(prim->GetType())) undo_.endCheckpoint();
  const int type = prim->GetType();
  // The stored shape keeps no canvas pointer, and prepare gives it one again when needed.
  prim->dc = nullptr;
  CPrimitive* added = doc_.addPrimitive(type, std::move(prim));
  undo_.pushToggle(*added, type);
  repaint_ = true;
}

void PlanEditor::discardShape() {
  if (!doc_.toolPrimitive) return;
  if (isLineTool(doc_.toolPrimitive->GetType())) undo_.endCheckpoint();
  doc_.toolPrimitive.reset();
  repaint_ = true;
}

void PlanEditor::drawSnapMarker(Point p) {
  if (!canvas_) return;
  // With the Not op, drawing the same cross twice restores the picture, and updateSnapMarker
  // relies on that to erase it.
  platform::CanvasStateSaver keep(*canvas_);
  canvas_->setViewportOrigin(view_.scroll);
  canvas_->setRasterOp(platform::RasterOp::Not);
  canvas_->setPen(platform::Pen::solid(0xFFFFFF));
  canvas_->line({p.x - 4, p.y}, {p.x + 5, p.y});
  canvas_->line({p.x, p.y - 4}, {p.x, p.y + 5});
}

void PlanEditor::updateSnapMarker() {
  // snapHeld or a missing canvas hides the marker. An old marker is erased when it is unwanted or
  // the pointer moved away from it, then it is drawn at current_.
  const bool wanted = view_.snapToGrid && !snapHeld && canvas_;
  if (markerShown_ && (!wanted || markerAt_ != current_)) {
    drawSnapMarker(markerAt_);
    markerShown_ = false;
  }
  if (wanted && !markerShown_) {
    drawSnapMarker(current_);
    markerAt_ = current_;
    markerShown_ = true;
  }
}

void PlanEditor::dimensionClick(Point p) {
  auto* d = dynamic_cast<CWDimension*>(doc_.toolObject.get());
  // Erased first so no band is left on the picture between clicks.
  eraseRubber();
  if (!d) {
    // A: the line starts; its copies while it is made go with the checkpoint.
    undo_.beginCheckpoint();
    auto line = std::make_unique<CWDimension>();
    // Start gets the zoom, the pixel grid step truncated to int, and the grid step multiplied by
    // the zoom.
    line->Start(p, doc_.zoom, static_cast<int>(gridStepPixels(doc_)), static_cast<float>(doc_.gridStep * doc_.zoom));
    doc_.toolObject = std::move(line);
    undo_.pushSnapshot(*doc_.toolObject);
  } else if (!d->hasEnd) {
    undo_.pushSnapshot(*d);
    d->SetEnd(p);
  } else {
    // The checkpoint closes before the toggle is pushed, so the addition follows the snapshots it
    // groups.
    d->Complete(p);
    undo_.endCheckpoint();
    std::unique_ptr<CWBase> done = std::move(doc_.toolObject);
    done->dc = nullptr;
    CWBase* added = doc_.addObject(kListCodeDimension, std::move(done));
    undo_.pushToggle(*added, kListCodeDimension);
  }
  repaint_ = true;
}

namespace {

bool isLineObjectTool(int tool) {
  return tool == kTypePipe || tool == kTypeDripline || tool == kTypeCable || tool == kTypeSet;
}

}  // namespace

template <typename Symbol>
std::unique_ptr<Symbol> PlanEditor::placedSymbol(CElem* elem, Point p) const {
  // Shared set-up for symbols that need only an element, scale and position.
  auto made = std::make_unique<Symbol>();
  made->elem = elem;
  made->scale = 1.0 / doc_.zoom;
  made->PlaceAt(p, doc_.zoom);
  return made;
}

// Returns true when the tool took the click, even when the palette lacks the element and nothing
// is placed, which keeps the click away from terrain. Returns false only with no palette or a tool
// that places nothing.
bool PlanEditor::placementClick(Point p) {
  const int tool = doc_.tool;
  if (tool == kToolChangeNozzle) {
    changeNozzleClick(p);
    return true;
  }
  if (tool == kToolDripType) {
    dripTypeClick(p);
    return true;
  }
  if (tool == kToolPickPipe || tool == kToolPickCable) {
    // A mode 0 pick limited to that list code. A miss keeps the previous pointed line, and the
    // selection is cleared either way.
    CWBase* line = objectAt(p, 0, {tool == kToolPickPipe ? kTypePipe : kTypeCable});
    if (line) (tool == kToolPickPipe ? doc_.pointedPipe : doc_.pointedCable) = line;
    doc_.selected = nullptr;
    repaint_ = true;
    return true;
  }
  if (tool == kToolMarkConnected) {
    markConnectedClick(p);
    return true;
  }
  if (tool == kToolMoveLabel) {
    if (CWBase* o = doc_.selected; o && !o->deleted) {
      // The copy is taken before the label moves.
      undo_.pushCopy(*o, o->clone());
      o->MoveLabelTo(p);
      repaint_ = true;
    }
    return true;
  }
  if (tool == kToolSection) {
    sectionClick(p);
    return true;
  }
  if (tool == kToolWaterSource) {
    placeWaterSource(p);
    return true;
  }
  if (isLineObjectTool(tool)) {
    lineClick(p);
    return true;
  }
  if (!palette) return false;
  const PaletteChoice& c = *palette;
  // Scale denominator, pixels per cm and source pressure are read once for every sprinkler kind
  // below.
  const float sd = doc_.scaleDenominator, ppc = doc_.pixelsPerCm, pressure = doc_.sourcePressure;
  const auto zoom = static_cast<float>(doc_.zoom);
  const double scale = 1.0 / doc_.zoom;
  std::unique_ptr<CWBase> made;
  switch (tool) {
    case kTypeSprinkler: {
      if (!c.rotaryBody) return true;
      auto s = std::make_unique<CWSprinkler>();
      s->elem = c.rotaryBody;
      s->nozzleNo = c.rotaryNozzleRow;
      s->PlaceAt(p, zoom, sd, ppc, pressure);
      made = std::move(s);
      break;
    }
    case kTypeStaticSprinkler: {
      if (!c.staticBody || !c.staticNozzle) return true;
      auto s = std::make_unique<CWStaticSprinkler>();
      s->elem = c.staticBody;
      s->nozzle = c.staticNozzle;
      s->scale = scale;
      s->PlaceAt(p, sd, ppc, pressure);
      made = std::move(s);
      break;
    }
    case kTypeMicroSprinkler: {
      if (!c.microElem) return true;
      auto m = std::make_unique<CWMicroSprinkler>();
      m->elem = c.microElem;
      m->scale = scale;
      m->PlaceAt(p, sd, ppc, pressure);
      made = std::move(m);
      break;
    }
    case kTypeMicroHadar: {
      if (!c.hadarBase || !c.hadarInsert) return true;
      auto h = std::make_unique<CWMicroSprinklerHadar>();
      h->elem = c.hadarBase;
      h->insert = c.hadarInsert;
      h->insertUsed = 1;
      h->nozzleRow = c.hadarInsertRow;
      h->scale = scale;
      h->PlaceAt(p, sd, ppc, pressure);
      made = std::move(h);
      break;
    }
    case kTypeRws: {
      if (!c.rwsElem) return true;
      auto r = std::make_unique<CWRwsSprinkler>();
      r->scale = scale;
      r->PlaceAt(p, c.rwsElem, zoom, sd, ppc, pressure);
      made = std::move(r);
      break;
    }
    case kTypeValve: {
      if (!c.valveElem) return true;
      auto v = placedSymbol<CWValve>(c.valveElem, p);
      v->SetWaterSource(0);
      made = std::move(v);
      break;
    }
    case kTypeValveBox:
      if (!c.valveBoxElem) return true;
      made = placedSymbol<CWValveBox>(c.valveBoxElem, p);
      break;
    case kTypeController:
      if (!c.controllerElem) return true;
      made = placedSymbol<CWController>(c.controllerElem, p);
      break;
    case kTypeRainSensor:
      if (!c.sensorElem) return true;
      made = placedSymbol<CWRainSensor>(c.sensorElem, p);
      break;
    // No control chooses these two tools; they place a symbol without an element.
    case kTypeFilter: made = placedSymbol<CWFilter>(nullptr, p); break;
    case kTypeRegulator: made = placedSymbol<CWReg>(nullptr, p); break;
    default: return false;
  }
  // The new object is added under the tool code as its list code.
  made->kindWord = 0;
  CWBase* added = doc_.addObject(tool, std::move(made));
  undo_.pushToggle(*added, tool);
  repaint_ = true;
  return true;
}

void PlanEditor::changeNozzleClick(Point p) {
  // The first object whose position is within reach; a rotary sprinkler
  // taken by its position gets the nozzle chosen in the dialog.
  auto* s = dynamic_cast<CWSprinkler*>(objectAt(p, 1, {}));
  // Only a pick on the sprinkler's position grip counts, and a dialog hook must be set.
  if (!s || !s->posGripPicked || !chooseNozzle) return;
  const int row = chooseNozzle(*s);
  // PickGrip in objectAt already marked the grip, so recordBefore's reset is what keeps that mark
  // out of the history copy.
  recordBefore(*s);
  s->ChangeNozzle(row, static_cast<float>(doc_.zoom), doc_.scaleDenominator, doc_.pixelsPerCm, doc_.sourcePressure);
  repaint_ = true;
}

void PlanEditor::recordBefore(CWBase& o) {
  // A pick only marks a control point: with the grips reset the copy is the
  // object as it was.
  auto before = o.clone();
  before->ResetGrips();
  undo_.pushCopy(o, std::move(before));
}

// Returns the first live object in document order whose PickGrip hits. Empty codes accept any list
// code. A hit may leave a grip marked on that object.
CWBase* PlanEditor::objectAt(Point p, int mode, std::initializer_list<int> codes) {
  for (const auto& o : doc_.objects()) {
    if (o->deleted) continue;
    if (codes.size() && std::find(codes.begin(), codes.end(), o->listCode) == codes.end()) continue;
    o->dc = canvas_;
    o->viewOrgX = view_.scroll.x;
    o->viewOrgY = view_.scroll.y;
    if (o->PickGrip(p, mode)) return o.get();
  }
  return nullptr;
}

namespace {

// The "connected" mark of a consumer, or null for an object that takes no water.
int* connectedMark(CWBase& o) {
  if (auto* s = dynamic_cast<CWSprinkler*>(&o)) return &s->connected;
  if (auto* s = dynamic_cast<CWStaticSprinkler*>(&o)) return &s->connected;
  if (auto* h = dynamic_cast<CWMicroSprinklerHadar*>(&o)) return &h->connected;
  if (auto* d = dynamic_cast<CWDripline*>(&o)) return &d->connected;
  if (auto* r = dynamic_cast<CWRwsSprinkler*>(&o)) return &r->connected;
  if (auto* m = dynamic_cast<CWMicroSprinkler*>(&o)) return &m->connected;
  return nullptr;
}

void tellCapacityExceeded() {
  platform::tell(platform::trCp("Editing", "Przekroczono wydajność żródła wody"), platform::trCp("Editing", "Informacja"));
}

bool countsTowardSections(int code) {
  return code == kTypeSprinkler || code == kTypeStaticSprinkler || code == kTypeMicroHadar || code == kTypeDripline ||
         code == kTypeRws;
}

}  // namespace

void PlanEditor::markConnectedClick(Point p) {
  CWBase* o = objectAt(p, 1, {kTypeSprinkler, kTypeStaticSprinkler, kTypeMicroHadar, kTypeDripline, kTypeRws,
                              kTypeMicroSprinkler});
  doc_.selected = nullptr;
  repaint_ = true;
  int* mark = o ? connectedMark(*o) : nullptr;
  if (!mark) return;
  *mark = !*mark;
  if (doc_.capacityExceeded(-1)) tellCapacityExceeded();
}

void PlanEditor::sectionClick(Point p) {
  // The selection as the select tool takes it, then the section given to it.
  CWBase* hit = nullptr;
  if (doc_.selected && !doc_.selected->deleted) {
    doc_.selected->dc = canvas_;
    // The selected object is tried first, so a point it shares with another resolves to it.
    if (doc_.selected->PickGrip(p, 0)) hit = doc_.selected;
  }
  if (!hit) hit = objectAt(p, 0, {});
  doc_.selected = hit;
  repaint_ = true;
  if (!hit) return;
  recordBefore(*hit);
  hit->SetSectionColour(currentSectionColour);
  hit->SetSectionNo(currentSection);
  // Only water consumers are checked against the section's capacity.
  if (countsTowardSections(hit->listCode) && doc_.capacityExceeded(currentSection)) tellCapacityExceeded();
}

void PlanEditor::dripTypeClick(Point p) {
  auto* drip = dynamic_cast<CWDripline*>(objectAt(p, 1, {}));
  if (!drip || !chooseDripType) return;
  CElem* type = chooseDripType(*drip);
  // A null type from the dialog leaves the line and the history unchanged.
  if (!type) return;
  recordBefore(*drip);
  drip->elem = type;
  // The type is parsed before the flow is recomputed with the source values.
  drip->ParseType();
  drip->UpdateFlow(doc_.scaleDenominator, doc_.pixelsPerCm, doc_.sourcePressure);
  repaint_ = true;
}

void PlanEditor::placeWaterSource(Point p) {
  // The first source asks for the pressure and the capacity; closed without
  // OK, both stay 0. Further sources share them.
  if (!doc_.hasWaterSource && askSourceParameters) {
    if (const std::optional<SourceParameters> v = askSourceParameters()) {
      doc_.sourcePressure = v->pressure;
      doc_.sourceCapacity = v->capacity;
      app().currentSourcePressure = v->pressure;
    }
  }
  auto v = std::make_unique<CWValve>();
  v->elem = nullptr;
  v->scale = 1.0 / doc_.zoom;
  v->PlaceAt(p, doc_.zoom);
  v->SetWaterSource(1);
  CWBase* added = doc_.addObject(kTypeValve, std::move(v));
  undo_.pushToggle(*added, kTypeValve);
  doc_.hasWaterSource = 1;
  // The tool is released after each source, so placing another one means choosing the tool again.
  doc_.tool = kToolNone;
  if (onToolReleased) onToolReleased();
  repaint_ = true;
}

void PlanEditor::lineClick(Point p) {
  auto* line = dynamic_cast<CWPolyline*>(doc_.toolObject.get());
  if (line && line->finished) return;  // the click right after the right button
  if (!line) {
    std::unique_ptr<CWPolyline> made;
    switch (doc_.tool) {
      case kTypePipe: made = std::make_unique<CWPipe>(); break;
      case kTypeDripline: {
        // Without a drip type in the palette the click is ignored and no checkpoint opens.
        if (!palette || !palette->dripLineType) return;
        auto d = std::make_unique<CWDripline>();
        d->elem = palette->dripLineType;
        d->ParseType();
        made = std::move(d);
        break;
      }
      case kTypeCable: {
        auto k = std::make_unique<CWCable>();
        k->elem = nullptr;
        k->hasType = 0;
        made = std::move(k);
        break;
      }
      case kTypeSet: {
        if (!palette) return;
        made = std::make_unique<CWSet>();
        break;
      }
      default: return;
    }
    // Opened only once a line exists, so the early returns above leave the history alone.
    // finishLineObject or cancel closes it.
    undo_.beginCheckpoint();
    // Set lines carry the palette's set id, which copySelection later looks up by kindWord.
    made->kindWord = doc_.tool == kTypeSet ? static_cast<uint32_t>(palette->setId) : 0;
    made->viewOrgX = view_.scroll.x;
    made->viewOrgY = view_.scroll.y;
    made->scale = 1.0 / doc_.zoom;
    made->ResetGrips();
    made->AddVertex(p);
    // lineRubberAt_ holds the band's last end, so DrawRubberBand can erase it before drawing the
    // next one.
    lineRubberAt_ = p;
    doc_.toolObject = std::move(made);
    repaint_ = true;
    return;
  }
  if (app().orthoOn && !line->vertices.empty()) p = orthoAligned(p, line->vertices.back());
  undo_.pushSnapshot(*line);
  // The band end moves only when AddVertex accepts the point.
  if (line->AddVertex(p)) lineRubberAt_ = p;
  repaint_ = true;
}

void PlanEditor::finishLineObject() {
  auto* line = dynamic_cast<CWPolyline*>(doc_.toolObject.get());
  if (!line || line->finished) return;
  // A line with fewer than two vertices is dropped entirely by cancel.
  if (line->vertexCount() < 2) {
    cancel();
    return;
  }
  // The finished line stays in the tool slot. The next mouseMove commits it, and lineClick ignores
  // the click that follows.
  line->finished = 1;
  if (auto* drip = dynamic_cast<CWDripline*>(line))
    drip->UpdateFlow(doc_.scaleDenominator, doc_.pixelsPerCm, doc_.sourcePressure);
  undo_.endCheckpoint();
  repaint_ = true;
}

void PlanEditor::commitLineObject() {
  auto* line = dynamic_cast<CWPolyline*>(doc_.toolObject.get());
  if (!line || !line->finished) return;
  std::unique_ptr<CWBase> done = std::move(doc_.toolObject);
  // The current tool gives the list code the line is added under.
  const int code = doc_.tool;
  done->dc = nullptr;
  CWBase* added = doc_.addObject(code, std::move(done));
  undo_.pushToggle(*added, code);
  repaint_ = true;
}

void PlanEditor::drawRubber(Point from, Point to) {
  if (!canvas_) return;
  platform::CanvasStateSaver keep(*canvas_);
  canvas_->setViewportOrigin(view_.scroll);
  canvas_->setRasterOp(platform::RasterOp::Not);
  canvas_->setPen(platform::Pen::solid(0xFFFFFF));
  canvas_->line(from, to);
}

void PlanEditor::eraseRubber() {
  // Redrawing the same segment with the Not op erases it.
  if (rubberShown_) drawRubber(rubberFrom_, rubberTo_);
  rubberShown_ = false;
}

void PlanEditor::updateRubber() {
  eraseRubber();
  const auto* d = dynamic_cast<const CWDimension*>(doc_.toolObject.get());
  if (!d || !canvas_) return;
  // The band runs from the dimension's start, or from its first end once set, to the pointer.
  rubberFrom_ = d->hasEnd ? Point{d->endAx, d->endAy} : Point{d->posX, d->posY};
  rubberTo_ = current_;
  drawRubber(rubberFrom_, rubberTo_);
  rubberShown_ = true;
}

// --- the scaling tools ------------------------------------------------------------------

void PlanEditor::measureClick(Point p) {
  hideScaleFeedback();
  if (!measureFrom_) {
    measureFrom_ = p;
    scaleFeedbackTo_ = p;
    showScaleFeedback();
    return;
  }
  // The second click computes the distance at scale 1/zoom and clears the start, so the next click
  // begins a new measurement.
  const int d = measuredDistance(*measureFrom_, p, 1.0 / doc_.zoom);
  measureFrom_.reset();
  repaint_ = true;
  if (onTwoPointsMeasured) onTwoPointsMeasured(d);
}

void PlanEditor::finishFrame() {
  hideScaleFeedback();
  // Callers must have set frameFrom_, as leftUp checks.
  const Point from = *frameFrom_;
  frameFrom_.reset();
  repaint_ = true;
  if (!view_.background) return;
  // The frame in image pixels: the plan's pixels at zoom 1.
  const double z = doc_.zoom > 0 ? doc_.zoom : 1.0;
  // A non-positive zoom counts as 1. At zoom 2, x 101 gives floor(50.5), which is 50.
  auto image = [z](int v) { return static_cast<int>(std::floor(v / z)); };
  const platform::Rect frame{image(from.x), image(from.y), image(current_.x), image(current_.y)};
  if (const std::optional<int> n = darkColumns(*view_.background, frame); n && onBaseSegmentMeasured)
    onBaseSegmentMeasured(*n);
}

void PlanEditor::drawScaleFeedback() {
  if (!canvas_) return;
  platform::CanvasStateSaver keep(*canvas_);
  canvas_->setViewportOrigin(view_.scroll);
  canvas_->setRasterOp(platform::RasterOp::Not);
  canvas_->setPen(platform::Pen::solid(0xFFFFFF));
  const Point to = scaleFeedbackTo_;
  if (measureFrom_) {
    canvas_->line(*measureFrom_, to);
  } else if (frameFrom_) {
    // The four edges of the frame, corner to corner.
    const Point f = *frameFrom_;
    canvas_->line(f, {to.x, f.y});
    canvas_->line({to.x, f.y}, to);
    canvas_->line(to, {f.x, to.y});
    canvas_->line({f.x, to.y}, f);
  }
}

void PlanEditor::showScaleFeedback() {
  // Draws only once per showing, and only with a canvas and a measurement or frame in progress.
  if (scaleFeedbackShown_ || !canvas_ || (!measureFrom_ && !frameFrom_)) return;
  drawScaleFeedback();
  scaleFeedbackShown_ = true;
}

void PlanEditor::hideScaleFeedback() {
  if (!scaleFeedbackShown_) return;
  drawScaleFeedback();
  scaleFeedbackShown_ = false;
}

void PlanEditor::mouseMove(Point p, bool leftHeld, Modifiers m) {
  previous_ = current_;
  // The grab offset is added before snapping, so the grip itself lands on the grid.
  current_ = snapped({p.x + grabOffset_.x, p.y + grabOffset_.y});
  updateSnapMarker();
  if (auto* line = dynamic_cast<CWPolyline*>(doc_.toolObject.get())) {
    if (line->finished) {
      // Commits a line finished by the right button on the first move afterwards.
      commitLineObject();
    } else if (canvas_) {
      line->dc = canvas_;
      line->viewOrgX = view_.scroll.x;
      line->viewOrgY = view_.scroll.y;
      Point to = current_;
      if (app().orthoOn && !line->vertices.empty()) to = orthoAligned(to, line->vertices.back());
      line->DrawRubberBand(to, lineRubberAt_);
      lineRubberAt_ = to;
    }
  } else if (doc_.toolObject && view_.editFilter != 1) {
    updateRubber();
  }
  if (doc_.tool == kToolPan) return;
  // The measurement line follows the pointer between clicks, but the frame follows it only while
  // the button is held.
  if (measureFrom_ || (frameFrom_ && leftHeld)) {
    hideScaleFeedback();
    scaleFeedbackTo_ = current_;
    showScaleFeedback();
    return;
  }
  if (CPrimitive* prim = doc_.toolPrimitive.get(); prim && view_.editFilter != 2) {
    prepare(*prim);
    // A line shape previews its next vertex without the button; a box shape grows only during a
    // drag.
    if (isLineTool(prim->GetType()))
      prim->CreateMoveTo(constrainedVertex(current_, m));
    else if (leftHeld)
      prim->CreateMoveTo(current_);
  }
  // Drags run only with the button held and a position changed since the last step.
  if (!leftHeld || current_ == dragLast_) return;
  if (dragObject_) {
    // The first real move pushes the before copy and consumes it, so later moves push nothing
    // more.
    if (!dragMoved_ && objectBefore_) undo_.pushCopy(*dragObject_, std::move(objectBefore_));
    dragMoved_ = true;
    dragObject_->dc = canvas_;
    dragObject_->viewOrgX = view_.scroll.x;
    dragObject_->viewOrgY = view_.scroll.y;
    dragObject_->DragGrip(current_, dragLast_);
    dragLast_ = current_;
  } else if (dragPrimitive_) {
    if (!dragMoved_ && primitiveBefore_) undo_.pushCopy(*dragPrimitive_, std::move(primitiveBefore_));
    dragMoved_ = true;
    prepare(*dragPrimitive_);
    dragPrimitive_->DragTo(dragLast_, current_);
    dragLast_ = current_;
  }
}

void PlanEditor::leftUp(Point p) {
  (void)p;
  if (frameFrom_) {
    finishFrame();
    return;
  }
  if (CPrimitive* prim = doc_.toolPrimitive.get(); prim && isShapeTool(prim->GetType())) {
    prepare(*prim);
    prim->EndCreate(current_);
    // A click without a drag leaves nothing worth keeping.
    if (current_ == press_)
      discardShape();
    else
      finishShape();
  }
  if (dragPrimitive_) {
    // EndDrag only when the primitive actually moved.
    if (dragMoved_) dragPrimitive_->EndDrag();
    else dragPrimitive_->SetGripColours();
    dragPrimitive_->SetGripColours();
    repaint_ = true;
  }
  // editDown deferred its repaint to here.
  if (dragObject_ || selectionChanged_) repaint_ = true;
  selectionChanged_ = false;
  // Clears the drag state so the next press starts fresh.
  dragObject_ = nullptr;
  dragPrimitive_ = nullptr;
  objectBefore_.reset();
  primitiveBefore_.reset();
  grabOffset_ = {};
}

PlanMenu PlanEditor::rightDown(Point p) {
  // Returns which context menu to show, or kMenuNone when the press was consumed.
  press_ = snapped(p);
  // The scaling tools have no menu: the right button drops a measurement.
  if (doc_.tool == kToolTwoPoints || doc_.tool == kToolBaseSegment) {
    hideScaleFeedback();
    measureFrom_.reset();
    frameFrom_.reset();
    return kMenuNone;
  }
  // A line being drawn takes the right button whatever stands selected.
  if (CPrimitive* prim = doc_.toolPrimitive.get(); prim && isLineTool(prim->GetType())) {
    // A polyline ends here; an area with enough corners closes too, as its
    // status line promises. Too few vertices leave nothing to keep.
    auto* poly = static_cast<CPoly*>(prim);
    // A polyline needs 2 vertices and an area needs 3, so an area with 2 is discarded.
    const int needed = prim->GetType() == kTerrainPolyline ? 2 : 3;
    if (poly->count() >= needed) {
      prepare(*poly);
      poly->FinishCreate();
      finishShape();
    } else {
      discardShape();
    }
    return kMenuNone;
  }
  // A dimension in progress takes the press without a menu; only a line object is finished.
  if (doc_.toolObject) {
    if (dynamic_cast<CWPolyline*>(doc_.toolObject.get())) finishLineObject();
    return kMenuNone;
  }
  if (CWBase* o = doc_.selected; o && !o->deleted) {
    // Line codes come first, then text, water source, a reducible radius, and any other object.
    if (isLineObjectCode(o->listCode)) return kMenuLine;
    if (o->listCode == kTypeText) return kMenuText;
    if (const auto* valve = dynamic_cast<const CWValve*>(o); valve && valve->IsWaterSource()) return kMenuWaterSource;
    if (o->CanReduceRadius() == 1) return kMenuSprinkler;
    return kMenuObject;
  }
  if (selectedPrimitive_ && !selectedPrimitive_->deleted) {
    const int t = selectedPrimitive_->GetType();
    return t == kTerrainArea || t == kTerrainPolyline ? kMenuArea : kMenuShape;
  }
  // With nothing selected, the press offers paste.
  return kMenuPaste;
}

// --- commands --------------------------------------------------------------------

void PlanEditor::deleteSelection() {
  // An object selection takes precedence over a primitive one.
  if (doc_.selected && !doc_.selected->deleted)
    deleteSelectedObject();
  else
    deleteSelectedPrimitive();
}

void PlanEditor::deleteSelectedObject() {
  CWBase* o = doc_.selected;
  if (!o || o->deleted) return;
  auto before = o->clone();
  // Any nonzero result leaves the object, the selection and the history unchanged. DeleteObject
  // reports through the callback.
  const int r = DeleteObject(*o, waterSourceCount(), [](const UserMessage& m) {
    platform::tell(m.text, m.caption,
                   m.icon == UserMessage::Icon::Error ? platform::MessageIcon::Error : platform::MessageIcon::Information);
  });
  if (r != 0) return;
  // A deletion can be taken back like any other change.
  undo_.pushCopy(*o, std::move(before));
  // Pointed lines must not keep the deleted object.
  if (doc_.pointedPipe == o) doc_.pointedPipe = nullptr;
  if (doc_.pointedCable == o) doc_.pointedCable = nullptr;
  doc_.selected = nullptr;
  repaint_ = true;
}

void PlanEditor::deleteSelectedPrimitive() {
  CPrimitive* prim = selectedPrimitive_;
  if (!prim || prim->deleted) return;
  undo_.pushCopy(*prim, prim->clone());
  // The primitive is only flagged deleted, so the pushed copy restores it.
  prim->deleted = 1;
  selectedPrimitive_ = nullptr;
  repaint_ = true;
}

void PlanEditor::toggleLabel() {
  CWBase* o = doc_.selected;
  if (!o || o->deleted) return;
  // The copy is taken before the label is toggled.
  undo_.pushCopy(*o, o->clone());
  o->ShowLabel(!o->IsLabelShown());
  repaint_ = true;
}

void PlanEditor::cancel() {
  // The document tells the history (its undo link) that a line ended unfinished.
  doc_.cancelTool();
  // Every in-progress measurement and drag is dropped along with the tool.
  hideScaleFeedback();
  measureFrom_.reset();
  frameFrom_.reset();
  dragObject_ = nullptr;
  dragPrimitive_ = nullptr;
  objectBefore_.reset();
  primitiveBefore_.reset();
  repaint_ = true;
}

void PlanEditor::clearSelection() {
  doc_.selected = nullptr;
  selectedPrimitive_ = nullptr;
  repaint_ = true;
}

void PlanEditor::redrawFeedback() {
  // The picture is new: no marker or band is on it until drawn again.
  markerShown_ = false;
  rubberShown_ = false;
  scaleFeedbackShown_ = false;
  // The marker and scale feedback are drawn again on the fresh picture.
  updateSnapMarker();
  showScaleFeedback();
  if (CWBase* o = doc_.toolObject.get(); o && canvas_) {
    o->dc = canvas_;
    o->viewOrgX = view_.scroll.x;
    o->viewOrgY = view_.scroll.y;
    o->showGrips = doc_.showGrips;
    o->Draw();
    if (auto* line = dynamic_cast<CWPolyline*>(o)) {
      // A fresh picture holds no band: the next move draws it anew.
      app().undoRedrawPending = 1;
      // The band restarts from the last vertex, or from the pointer on an empty line.
      lineRubberAt_ = line->vertices.empty() ? current_ : line->vertices.back();
    } else {
      updateRubber();
    }
  }
  if (CPrimitive* prim = doc_.toolPrimitive.get()) {
    // Cleared before drawing the outline, then set only when a canvas was there to draw on.
    prim->feedbackShown = false;
    prepare(*prim);
    prim->DrawDragOutline();
    prim->feedbackShown = canvas_ != nullptr;
  }
}
