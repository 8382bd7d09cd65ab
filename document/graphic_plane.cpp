/*
 * Holds and draws the project's objects and terrain, places their labels, picks and drags them,
 * and totals the water flows the source must carry. Painting runs in passes (bodies, label layout,
 * labels, flows, selection), and each pass copies the shared view state into an object through
 * `prepare` before drawing it. Screen culling uses `reach`, which measures where a draw would land
 * by pointing the object at a BoundsCanvas. `layoutLabels` fills `labelBoxes_` and `labelShifts_`,
 * one entry per object index, and `paintLabels` trusts them only while their sizes still match the
 * object list. The default constructor registers the document with the application, and the
 * destructor unregisters it.
 */
#include "document/graphic_plane.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "document/label_layout.h"
#include "objects/cable_set.h"
#include "objects/micro_sprinklers.h"
#include "objects/polylines.h"
#include "objects/sprinkler.h"
#include "objects/static_sprinkler.h"
#include "objects/symbols.h"
#include "platform/bounds_canvas.h"
#include "platform/recording_canvas.h"

#include <cmath>
#include <map>
#include <unordered_map>

namespace {

// Installed as `app().valuesOfDocument`, so code that sees only the application can read the
// scale, pixel density and source pressure of a document.
DocumentValues valuesOf(const CGraphicPlane& doc) {
  DocumentValues v;
  v.scaleDenominator = doc.scaleDenominator;
  v.pixelsPerCm = doc.pixelsPerCm;
  v.sourcePressure = doc.sourcePressure;
  return v;
}

}  // namespace

// The value callback and the terrain line colour are set on every construction, but the
// open-document slot is taken only when empty, so a second document does not displace the first.
CGraphicPlane::CGraphicPlane() {
  projectDate = todayText();
  app().settings.terrainLineColour = 0;
  app().valuesOfDocument = &valuesOf;
  if (!app().document) app().document = this;
}

// Leaves every application setting and slot alone; only the project date is set.
CGraphicPlane::CGraphicPlane(ScratchPlan) { projectDate = todayText(); }

// Objects are destroyed before the slot is cleared, and the slot is cleared only if it still
// points at this document.
CGraphicPlane::~CGraphicPlane() {
  releaseAll();
  if (app().document == this) app().document = nullptr;
}

// `tm_mon` counts from 0 and `tm_year` from 1900, hence the +1 and +1900; `localtime_r` is the
// POSIX reentrant form.
std::string CGraphicPlane::todayText() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
  return buf;
}

// The returned pointer stays valid while the object stays in the list: the vector moves the
// unique_ptr, not the object, when it grows.
CWBase* CGraphicPlane::addObject(int listCode, std::unique_ptr<CWBase> object) {
  object->listCode = listCode;
  objects_.push_back(std::move(object));
  return objects_.back().get();
}

CPrimitive* CGraphicPlane::addPrimitive(int type, std::unique_ptr<CPrimitive> primitive) {
  primitive->type = type;
  terrain_.push_back(std::move(primitive));
  return terrain_.back().get();
}

void CGraphicPlane::releaseAll() {
  // The non-owning pointers are cleared before the lists they point into are destroyed, so none is
  // left dangling.
  selected = nullptr;
  pointedPipe = pointedCable = nullptr;
  toolObject.reset();
  toolPrimitive.reset();
  objects_.clear();
  terrain_.clear();
}

void CGraphicPlane::setZoom(float z) {
  zoom = z;
  for (auto& o : objects_) o->Rescale(z);
  for (auto& p : terrain_) p->Rescale(z);
}

// Primitives read the view state from their own fields, so it is copied into each one just before
// `Draw`; `linesOnly` keeps only `kTerrainPolyline` primitives.
void CGraphicPlane::drawTerrain(platform::Canvas& canvas, bool linesOnly) {
  for (auto& p : terrain_) {
    if (p->deleted || (linesOnly && p->GetType() != kTerrainPolyline)) continue;
    p->dc = &canvas;
    p->showGrips = showGrips;
    p->noFill = noFill;
    p->printing = printing;
    p->preview = preview;
    p->viewOrgX = viewOrgX;
    p->viewOrgY = viewOrgY;
    p->Draw();
  }
}

void CGraphicPlane::paintTerrain(platform::Canvas& canvas) { drawTerrain(canvas, false); }

void CGraphicPlane::paintTerrainLines(platform::Canvas& canvas) { drawTerrain(canvas, true); }

platform::Font CGraphicPlane::labelFont() const {
  const AppSettings& s = app().settings;
  platform::Font f;
  f.face = s.labelFontFace;
  // The scaled height is truncated and then raised by 1, so a tiny zoom still gives a positive
  // height: 8 × 0.1 = 0.8 truncates to 0 and becomes 1.
  f.height = static_cast<int>(s.labelFontHeight * zoom) + 1;
  f.weight = s.labelFontWeight;
  return f;
}

// Copies only origin, canvas and output flags; callers set `showGrips` and similar themselves
// where a pass needs them.
void CGraphicPlane::prepare(CWBase& o, platform::Canvas& canvas) const {
  o.dc = &canvas;
  o.viewOrgX = viewOrgX;
  o.viewOrgY = viewOrgY;
  o.printing = printing;
  o.preview = preview;
}

namespace {

bool overlaps(const platform::Rect& a, const platform::Rect& b) {
  // Strict comparisons: rectangles that only share an edge do not overlap.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

namespace {

// Where `draw` would reach on the screen, measured without drawing.
template <typename Draw>
platform::Rect reach(CWBase& o, platform::Canvas& canvas, platform::BoundsCanvas& bounds, Draw draw) {
  // Origin and font are copied from the real canvas so the measured box matches real drawing; `dc`
  // is put back afterwards, and an empty measurement returns an all-zero rectangle.
  bounds.reset();
  bounds.setViewportOrigin(canvas.viewportOrigin());
  bounds.setFont(canvas.font());
  o.dc = &bounds;
  draw(o);
  o.dc = &canvas;
  return bounds.empty() ? platform::Rect{} : bounds.bounds();
}

}  // namespace

// A `minTextPixels` of 0 accepts any height of at least 0, so with the printer's zero settings
// labels count as readable.
bool CGraphicPlane::labelsReadable() const { return labelFont().height >= minTextPixels; }

// The layout must run before the labels' pass so its shifts are current; flows and the selection
// come last so they lie on top.
void CGraphicPlane::paintObjects(platform::Canvas& canvas) {
  dc = &canvas;
  paintBodies(canvas, 0, objects_.size());
  if (showLabels) layoutLabels(canvas);
  paintLabels(canvas, 0, objects_.size());
  paintFlows(canvas, 0, objects_.size());
  paintSelection(canvas);
}

void CGraphicPlane::paintBodies(platform::Canvas& canvas, size_t from, size_t to) {
  // Culling applies only when `cullRect` has positive width and height; an empty rectangle draws
  // everything.
  const bool culling = cullRect.right > cullRect.left && cullRect.bottom > cullRect.top;
  platform::BoundsCanvas bounds;
  for (size_t i = from; i < to && i < objects_.size(); ++i) {
    CWBase& o = *objects_[i];
    prepare(o, canvas);
    o.showGrips = showGrips;
    o.showCoverage = showCoverage;
    // Grips are reset even for deleted objects, before they are skipped.
    o.ResetGrips();
    if (o.deleted) continue;
    if (culling) {
      const platform::Rect r = reach(o, canvas, bounds, [](CWBase& x) { x.Draw(); });
      if (!overlaps(r, cullRect)) continue;
      // Example: reach {10,20,13,22} with `dotPixels` 4 is 3 × 2, so a 2 × 2 square {10,20,12,22}
      // around centre (11,21) is filled in the colour the bounds canvas recorded. The origin is
      // zeroed because the reach box is already in device pixels.
      if (r.width() < dotPixels && r.height() < dotPixels) {
        const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
        platform::CanvasStateSaver keep(canvas);
        canvas.setViewportOrigin({0, 0});
        canvas.fillRect({cx - 1, cy - 1, cx + 1, cy + 1}, bounds.colour());
        continue;
      }
    }
    o.Draw();
  }
}

void CGraphicPlane::paintLabels(platform::Canvas& canvas, size_t from, size_t to) {
  if (!showLabels) return;
  // Free texts have fonts of their own: only the labels' font can be too small.
  const bool readable = labelsReadable();
  const bool culling = cullRect.right > cullRect.left && cullRect.bottom > cullRect.top;
  // The stored layout is used only when both vectors match the current object count; otherwise
  // shifts are zero and culling measures the label afresh.
  const bool laidOut = labelShifts_.size() == objects_.size() && labelBoxes_.size() == objects_.size();
  platform::BoundsCanvas bounds;
  const platform::Font font = labelFont();
  platform::CanvasStateSaver keep(canvas);
  canvas.setOpaqueBackground(false);
  // Labels stay legible over fills and lines: their letters are ringed with
  // the colour of the paper.
  canvas.setTextHalo(std::max(1, font.height / 10), printing ? 0xFFFFFF : app().settings.backgroundColour);
  const platform::Point origin = canvas.viewportOrigin();
  for (size_t i = from; i < to && i < objects_.size(); ++i) {
    CWBase& o = *objects_[i];
    if (o.deleted || !o.IsLabelShown()) continue;
    // Free texts carry their own font, so they are still drawn when the label font is too small.
    if (!readable && o.GetType() != kTypeText) continue;
    canvas.setFont(font);
    canvas.setTextColour(app().settings.labelColour);
    prepare(o, canvas);
    const platform::Point shift = laidOut ? labelShifts_[i] : platform::Point{};
    if (culling) {
      platform::Rect r = laidOut ? labelBoxes_[i] : reach(o, canvas, bounds, [](CWBase& x) { x.DrawLabel(); });
      // The box is shifted before the cull test, so a label moved into the view is drawn and one
      // moved out of it is not.
      r = {r.left + shift.x, r.top + shift.y, r.right + shift.x, r.bottom + shift.y};
      if (!overlaps(r, cullRect)) continue;
    }
    // A label draws relative to the viewport origin, so moving the origin by the shift moves the
    // whole label; the origin is restored afterwards.
    if (shift.x || shift.y) {
      canvas.setViewportOrigin({origin.x + shift.x, origin.y + shift.y});
      o.DrawLabel();
      canvas.setViewportOrigin(origin);
    } else {
      o.DrawLabel();
    }
  }
}

namespace {

// The label offsets the kinds of objects are made with: a label whose
// offset differs was put in its place by the user.
const std::map<int, std::pair<int, int>>& madeLabelOffsets() {
  // Built once, on first use, from freshly made objects of each kind. Kinds missing from the table
  // never have a movable label.
  static const std::map<int, std::pair<int, int>> table = [] {
    std::map<int, std::pair<int, int>> t;
    auto add = [&t](std::unique_ptr<CWBase> o) { t[o->GetType()] = {o->labelDx, o->labelDy}; };
    add(std::make_unique<CWSprinkler>());
    add(std::make_unique<CWStaticSprinkler>());
    add(std::make_unique<CWMicroSprinkler>());
    add(std::make_unique<CWMicroSprinklerHadar>());
    add(std::make_unique<CWRwsSprinkler>());
    add(std::make_unique<CWPipe>());
    add(std::make_unique<CWDripline>());
    add(std::make_unique<CWCable>());
    add(std::make_unique<CWSet>());
    add(std::make_unique<CWValve>());
    add(std::make_unique<CWValveBox>());
    add(std::make_unique<CWController>());
    add(std::make_unique<CWFilter>());
    add(std::make_unique<CWReg>());
    add(std::make_unique<CWRainSensor>());
    return t;
  }();
  return table;
}

// The place of an object's symbol, for the objects drawn as one; heads are
// marked at their centre only (their throw is no symbol).
bool symbolPlace(const CWBase& o, platform::Point& at, bool& head) {
  // `head` starts true for the five head types, which report `pos`; every other type clears it
  // before the second switch.
  head = true;
  switch (o.GetType()) {
    case kTypeSprinkler: at = static_cast<const CWSprinkler&>(o).pos; return true;
    case kTypeStaticSprinkler: at = static_cast<const CWStaticSprinkler&>(o).pos; return true;
    case kTypeMicroSprinkler: at = static_cast<const CWMicroSprinkler&>(o).pos; return true;
    case kTypeMicroHadar: at = static_cast<const CWMicroSprinklerHadar&>(o).pos; return true;
    case kTypeRws: at = static_cast<const CWRwsSprinkler&>(o).pos; return true;
    default: break;
  }
  head = false;
  switch (o.GetType()) {
    case kTypeValve: {
      const auto& v = static_cast<const CWValve&>(o);
      at = {v.posX, v.posY};
      return true;
    }
    case kTypeController: {
      const auto& c = static_cast<const CWController&>(o);
      at = {c.posX, c.posY};
      return true;
    }
    case kTypeValveBox:
    case kTypeFilter:
    case kTypeRegulator:
    case kTypeRainSensor:
    case kTypeSymbol: {
      const auto& s = static_cast<const CWSymb&>(o);
      at = {s.posX, s.posY};
      return true;
    }
    default: return false;
  }
}

platform::Rect unite(const platform::Rect& a, const platform::Rect& b) {
  // A first box with no area yields `b` alone, so a zeroed box can start an accumulation; `b`
  // itself is not checked.
  if (a.right <= a.left || a.bottom <= a.top) return b;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// What a label drew, as one box in device pixels; texts are measured in the
// fonts of `device` and turned as they are drawn.
class LabelMeasure {
 public:
  explicit LabelMeasure(platform::Canvas& device) : device_(device) {}

  // Each recorded operation is offset by its own origin. Texts become the bounding box of their
  // rotated extent, lines give one pixel per vertex, and rectangles and ellipses give their
  // rectangle; other kinds add nothing.
  platform::Rect boxOf(const platform::RecordingCanvas& drawn) {
    platform::Rect box{};
    using Kind = platform::RecordingCanvas::Kind;
    for (const auto& op : drawn.ops) {
      const platform::Point o = op.origin;
      if (op.kind == Kind::Text) {
        const platform::Size s = extent(op.font, op.text);
        // `escapement` is in tenths of a degree: 900 means 90°.
        const double a = op.font.escapement / 10.0 * 3.14159265358979 / 180.0;
        const double c = std::cos(a), sn = std::sin(a);
        double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        for (auto [x, y] : {std::pair{0.0, 0.0}, {double(s.cx), 0.0}, {0.0, double(s.cy)}, {double(s.cx), double(s.cy)}}) {
          // At 90° (c = 0, sn = 1), the corner (cx, 0) goes to (0, −cx) and (0, cy) goes to (cy,
          // 0). The box spans x from 0 to cy and y from −cx to 0, with the text rising from its
          // anchor.
          const double dx = x * c + y * sn, dy = -x * sn + y * c;
          x0 = std::min(x0, dx), x1 = std::max(x1, dx), y0 = std::min(y0, dy), y1 = std::max(y1, dy);
        }
        // A text operation with no points is anchored at the operation's origin.
        const int ax = op.points.empty() ? 0 : op.points.front().x, ay = op.points.empty() ? 0 : op.points.front().y;
        box = unite(box, {o.x + ax + static_cast<int>(std::floor(x0)), o.y + ay + static_cast<int>(std::floor(y0)),
                          o.x + ax + static_cast<int>(std::ceil(x1)), o.y + ay + static_cast<int>(std::ceil(y1))});
      } else if (op.kind == Kind::Line || op.kind == Kind::Polyline || op.kind == Kind::Polygon) {
        for (const platform::Point& p : op.points) box = unite(box, {o.x + p.x, o.y + p.y, o.x + p.x + 1, o.y + p.y + 1});
      } else if (op.kind == Kind::Rectangle || op.kind == Kind::Ellipse || op.kind == Kind::FillRect) {
        box = unite(box, {o.x + op.rect.left, o.y + op.rect.top, o.x + op.rect.right, o.y + op.rect.bottom});
      }
    }
    return box;
  }

 private:
  // Extents are cached per font and text. The device's font is only switched when it differs and
  // is left switched, which is why `layoutLabels` measures inside a saved canvas state.
  platform::Size extent(const platform::Font& font, const std::string& text) {
    std::string key = font.face;
    key += '\x1F' + std::to_string(font.height) + ',' + std::to_string(font.weight) + ',' +
           std::to_string(font.italic) + std::to_string(font.westernCharset) + '\x1F' + text;
    auto it = extents_.find(key);
    if (it != extents_.end()) return it->second;
    if (!(device_.font() == font)) device_.setFont(font);
    const platform::Size s = device_.textExtent(text);
    extents_.emplace(std::move(key), s);
    return s;
  }

  platform::Canvas& device_;
  std::unordered_map<std::string, platform::Size> extents_;
};

}  // namespace

void CGraphicPlane::layoutLabels(platform::Canvas& canvas) {
  const size_t n = objects_.size();
  // Both vectors are sized to the object list before any early return, so `paintLabels` sees a
  // valid, unshifted layout even with labels off.
  labelBoxes_.assign(n, platform::Rect{});
  labelShifts_.assign(n, platform::Point{});
  if (!showLabels) return;
  const bool readable = labelsReadable();
  const platform::Font font = labelFont();
  const bool culling = cullRect.right > cullRect.left && cullRect.bottom > cullRect.top;
  // Labels a little outside the view are laid out too, so that those in it
  // keep their places while the plan scrolls.
  const int margin = 6 * font.height + 32;
  const platform::Rect near{cullRect.left - margin, cullRect.top - margin, cullRect.right + margin,
                            cullRect.bottom + margin};
  platform::CanvasStateSaver keep(canvas);
  platform::BoundsCanvas bounds;
  platform::RecordingCanvas drawn;
  LabelMeasure measure(canvas);
  const auto& made = madeLabelOffsets();
  std::vector<labels::Label> list;
  std::vector<labels::Obstacle> symbols;
  std::vector<size_t> listed;
  // Heads are marked by a square of half-size at least 3, otherwise a third of the font height: 15
  // gives 5, an 11 × 11 box.
  const int headMark = std::max(3, font.height / 3);
  for (size_t i = 0; i < n; ++i) {
    CWBase& o = *objects_[i];
    if (o.deleted) continue;
    prepare(o, canvas);
    platform::Point at;
    bool head = false;
    const bool symbol = symbolPlace(o, at, head);
    if (symbol) {
      const platform::Point origin = canvas.viewportOrigin();
      // Symbol positions are in plan units; adding the viewport origin puts them in the device
      // pixels that label boxes use.
      at = {at.x + origin.x, at.y + origin.y};
      platform::Rect box{at.x - headMark, at.y - headMark, at.x + headMark + 1, at.y + headMark + 1};
      if (!head) {
        // A symbol is what its body draws, unless that reaches far (a
        // valve's connections): then its middle.
        // (without its control points, the label's among them)
        const int grips = o.showGrips;
        o.showGrips = 0;
        const platform::Rect r = reach(o, canvas, bounds, [](CWBase& x) { x.Draw(); });
        o.showGrips = grips;
        // The outer pixel of its pen may be touched.
        if (r.right > r.left && r.width() <= 8 * font.height && r.height() <= 8 * font.height)
          box = {r.left + 1, r.top + 1, std::max(r.left + 1, r.right - 1), std::max(r.top + 1, r.bottom - 1)};
      }
      // Symbols become obstacles whether or not their own label is shown, as long as they lie near
      // the view.
      if (!culling || overlaps(box, near)) symbols.push_back({box, static_cast<int>(i)});
    }
    if (!o.IsLabelShown() || (!readable && o.GetType() != kTypeText)) continue;
    canvas.setFont(font);
    // A cheap bounds pass first, so labels far outside the view are not recorded and measured.
    if (culling && !overlaps(reach(o, canvas, bounds, [](CWBase& x) { x.DrawLabel(); }), near)) continue;
    drawn.clear();
    drawn.setViewportOrigin(canvas.viewportOrigin());
    drawn.setFont(font);
    o.dc = &drawn;
    o.DrawLabel();
    o.dc = &canvas;
    const platform::Rect box = measure.boxOf(drawn);
    labelBoxes_[i] = box;
    // An empty box is not placed; the label keeps a zero shift.
    if (box.right <= box.left || box.bottom <= box.top) continue;
    auto kind = made.find(o.GetType());
    const bool movable =
        kind != made.end() && kind->second == std::pair<int, int>{o.labelDx, o.labelDy};
    if (!symbol) {
      // A polyline's label is anchored at its first vertex; any other non-symbol at the centre of
      // its own box.
      if (const auto* line = dynamic_cast<const CWPolyline*>(&o); line && !line->vertices.empty()) {
        const platform::Point origin = canvas.viewportOrigin();
        at = {line->vertices.front().x + origin.x, line->vertices.front().y + origin.y};
      } else {
        at = {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
      }
    }
    list.push_back({box, at, static_cast<int>(i), movable});
    listed.push_back(i);
  }
  // `shifts[k]` belongs to `list[k]`, and `listed[k]` maps it back to its object index; objects
  // not listed keep a zero shift.
  const std::vector<platform::Point> shifts = labels::place(list, symbols, std::max(2, font.height / 4));
  for (size_t k = 0; k < listed.size(); ++k) labelShifts_[listed[k]] = shifts[k];
}

void CGraphicPlane::paintFlows(platform::Canvas& canvas, size_t from, size_t to) {
  // Flows share the label font, so they are dropped when labels are too small; the opaque
  // background lets their text cover the lines beneath.
  if (!showFlows || !labelsReadable()) return;
  const bool culling = cullRect.right > cullRect.left && cullRect.bottom > cullRect.top;
  platform::BoundsCanvas bounds;
  const platform::Font font = labelFont();
  platform::CanvasStateSaver keep(canvas);
  canvas.setOpaqueBackground(true);
  for (size_t i = from; i < to && i < objects_.size(); ++i) {
    CWBase& o = *objects_[i];
    if (o.deleted) continue;
    canvas.setFont(font);
    prepare(o, canvas);
    if (culling && !overlaps(reach(o, canvas, bounds, [](CWBase& x) { x.DrawFlow(); }), cullRect)) continue;
    o.DrawFlow();
  }
}

void CGraphicPlane::paintSelection(platform::Canvas& canvas) {
  if (selected && !selected->deleted) {
    prepare(*selected, canvas);
    selected->DrawHighlighted();
  }
  for (CWBase* pointed : {pointedPipe, pointedCable}) {
    // Only polylines are drawn as pointed; a null or non-polyline pointer casts to null and is
    // skipped.
    auto* line = dynamic_cast<CWPolyline*>(pointed);
    if (!line) continue;
    prepare(*line, canvas);
    line->ResetGrips();
    line->showGrips = showGrips;
    line->DrawPointed();
  }
}

namespace {

// A water consumer's "connected" mark; null for objects that take no water.
const int* connectedMark(const CWBase& o) {
  // Plain micro-sprinklers are left out here on purpose; the Hadar type counts like the other
  // consumers.
  switch (o.GetType()) {
    case kTypeSprinkler: return &static_cast<const CWSprinkler&>(o).connected;
    case kTypeStaticSprinkler: return &static_cast<const CWStaticSprinkler&>(o).connected;
    case kTypeMicroHadar: return &static_cast<const CWMicroSprinklerHadar&>(o).connected;
    case kTypeDripline: return &static_cast<const CWDripline&>(o).connected;
    case kTypeRws: return &static_cast<const CWRwsSprinkler&>(o).connected;
    default: return nullptr;
  }
}

// Micro-sprinklers do not count toward a section's flow, but once marked
// connected to the pipe under calculation they draw from it like the rest.
const int* connectedMicroMark(const CWBase& o) {
  return o.GetType() == kTypeMicroSprinkler ? &static_cast<const CWMicroSprinkler&>(o).connected : nullptr;
}

}  // namespace

// With −1, consumers marked connected are summed, plain micro-sprinklers included. With a section
// number, consumers of that section are summed without them. A flow equal to the capacity is not
// counted as exceeding it.
bool CGraphicPlane::capacityExceeded(int section) {
  float sum = 0;
  for (auto& o : objects_) {
    if (o->deleted) continue;
    const int* connected = connectedMark(*o);
    if (!connected && section == -1) connected = connectedMicroMark(*o);
    if (!connected) continue;
    if (section == -1 ? *connected == 0 : o->GetSectionNo() != section) continue;
    switch (o->GetType()) {
      case kTypeStaticSprinkler: {
        const float flow = static_cast<CWStaticSprinkler&>(*o).flow;
        // Static heads whose flow is flagged as an error add nothing rather than a bogus amount.
        if (!isStaticFlowError(flow)) sum += flow;
        break;
      }
      case kTypeDripline: {
        auto& drip = static_cast<CWDripline&>(*o);
        // A dripline's flow is recomputed before it is added, so this check also updates the
        // stored flows.
        drip.UpdateFlow(scaleDenominator, pixelsPerCm, sourcePressure);
        sum += drip.flow;
        break;
      }
      default:
        sum += o->GetFlow();
        break;
    }
  }
  return sum > sourceCapacity;
}

void CGraphicPlane::applySourcePressure() {
  // A new source pressure puts every head at it, also those a design chose
  // for less.
  for (auto& o : objects_) {
    if (o->deleted) continue;
    switch (o->GetType()) {
      case kTypeSprinkler: {
        auto& s = static_cast<CWSprinkler&>(*o);
        // Only rotors and static heads carry a design pressure to clear; the other consumers
        // simply take the source pressure.
        s.designPressure = 0;
        s.ApplyPressure(sourcePressure, scaleDenominator, pixelsPerCm);
        break;
      }
      case kTypeStaticSprinkler: {
        auto& s = static_cast<CWStaticSprinkler&>(*o);
        s.designPressure = 0;
        s.ApplyPressure(sourcePressure);
        break;
      }
      case kTypeMicroHadar:
        static_cast<CWMicroSprinklerHadar&>(*o).ApplyPressure(sourcePressure, scaleDenominator, pixelsPerCm);
        break;
      case kTypeMicroSprinkler:
        static_cast<CWMicroSprinkler&>(*o).ApplyPressure(sourcePressure, scaleDenominator, pixelsPerCm);
        break;
      case kTypeRws: static_cast<CWRwsSprinkler&>(*o).ApplyPressure(sourcePressure); break;
      case kTypeDripline: static_cast<CWDripline&>(*o).UpdateFlow(scaleDenominator, pixelsPerCm, sourcePressure); break;
      default: break;
    }
  }
  // The repaint is asked for only when a callback is linked.
  if (requestRepaint) requestRepaint();
}

void CGraphicPlane::rescaleSprinklers() {
  for (auto& o : objects_)
    if (o->GetType() == kTypeSprinkler) static_cast<CWSprinkler&>(*o).RescaleRadius(scaleDenominator, pixelsPerCm);
}

CWBase* CGraphicPlane::pickObject(Point p, int mode, const std::vector<int>& codes) {
  for (auto& o : objects_) {
    if (o->deleted) continue;
    // An empty `codes` list tests every list code.
    if (!codes.empty() && std::find(codes.begin(), codes.end(), o->listCode) == codes.end()) continue;
    // Without a canvas the object is tested with whatever view state it last received.
    if (dc) prepare(*o, *dc);
    if (o->PickGrip(p, mode)) {
      selected = o.get();
      return selected;
    }
  }
  // A miss clears the selection, and asks for a repaint only if something was selected.
  if (selected) {
    selected = nullptr;
    if (requestRepaint) requestRepaint();
  }
  return nullptr;
}

void CGraphicPlane::dragSelected(Point from, Point to) {
  if (!selected) return;
  if (dc) prepare(*selected, *dc);
  // `DragGrip` takes the target first and the start second.
  selected->DragGrip(to, from);
}

void CGraphicPlane::cancelTool() {
  const bool drawingLine =
      toolPrimitive && (toolPrimitive->GetType() == kTerrainArea || toolPrimitive->GetType() == kTerrainPolyline);
  // The undo history's pending operation is ended only when it is linked and there was a tool
  // object, or an area or polyline primitive in progress.
  if ((toolObject || drawingLine) && undo) undo->endPendingOperation();
  toolObject.reset();
  toolPrimitive.reset();
}

Colour CGraphicPlane::sectionColourOf(int n) const {
  // The first object in list order decides the colour, so objects of one section are expected to
  // share it.
  for (const auto& o : objects_)
    if (o->GetSectionNo() == n) return o->sectionColour;
  return 0xFFFFFF;
}

void CGraphicPlane::onSectionRemoved(int n) {
  // Only objects that keep a section colour hear that a section was removed.
  for (auto& o : objects_)
    if (o->HasSectionColour()) o->OnSectionRemoved(n);
}

void CGraphicPlane::removeSetObjects(uint32_t key) {
  // Objects are only marked deleted and stay in the list, so object indices elsewhere stay valid.
  for (auto& o : objects_)
    if (o->GetType() == kTypeSet && o->kindWord == key) o->deleted = 1;
}
