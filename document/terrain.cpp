/*
 * Draws and edits the terrain primitives of the plan: circles and ellipses from a centre and a rim
 * point, rectangles from four unturned corners and a turn matrix, and areas and polylines from
 * vertex lists. CPrimitive::Draw chooses between a tiled pattern brush, a clipped diagonal hatch
 * for buildings and a second solid pass for the other kind, while each subclass supplies its
 * figure, clip and box. Editing runs PickGrip, then DragTo for each move, which draws an inverted
 * outline before and after applyDrag, and ends with EndDrag. Creation runs BeginCreate,
 * CreateMoveTo and EndCreate or, for areas and polylines, ClickVertex. Edits write their new pixel
 * positions into plan units through scale, and Rescale rebuilds the pixels from plan units at a
 * new zoom.
 */
#include "document/terrain.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include <QtGlobal>

#include "document/fill_patterns.h"
#include "platform/i18n.h"
#include "platform/textcodec.h"

using platform::Brush;
using platform::Pen;
using platform::RasterOp;
using platform::Rect;

namespace {

// One row of the fill-kind table: the stored code, the name as a translation key, and the outline
// colour that SetFillKind gives a primitive of that kind.
struct KindRow {
  int code;
  const char* name;  // UTF-8, Polish; translated in the context "Terrain"
  Colour outline;
};

// Searched linearly by code; kinds not in the table, such as kFillNone and kFillPurple, get
// outline 0 and an empty name from the three lookups below.
constexpr KindRow kKinds[] = {
    {kFillLawn, QT_TRANSLATE_NOOP("Terrain", "Trawnik"), 0x00C800},
    {kFillHedge, QT_TRANSLATE_NOOP("Terrain", "Żywopłot"), 0x008000},
    {kFillBuilding, QT_TRANSLATE_NOOP("Terrain", "Budynek"), 0x0000FF},
    {kFillPaving, QT_TRANSLATE_NOOP("Terrain", "Nawierzchnia utwardzona"), 0xCCCCCC},
    {kFillWater, QT_TRANSLATE_NOOP("Terrain", "Oczko wodne/basen"), 0xA00000},
    {kFillTrees, QT_TRANSLATE_NOOP("Terrain", "Drzewo/Krzew"), 0x004000},
    {kFillFlowers, QT_TRANSLATE_NOOP("Terrain", "Kwiaty"), 0x309EDC},
    {kFillOther, QT_TRANSLATE_NOOP("Terrain", "Inne"), 0},
};

// Squared distance, compared against a squared threshold so that no square root is needed; the
// products are taken in long long.
long long distance2(Point a, Point b) {
  const long long dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

// Strictly closer than kVertexSnapPixels: a point at offset (3,4) from a vertex is exactly 5 away,
// and 25 is not below 25, so it does not snap.
bool withinSnap(Point a, Point b) { return distance2(a, b) < kVertexSnapPixels * kVertexSnapPixels; }

// Pixels to plan units: with scale = 1/zoom, pixel 200 at zoom 2 gives 100.
PointD toPlan(Point p, double scale) { return {p.x * scale, p.y * scale}; }

Point pixelsOf(PointD u, float zoom) { return {toPixels(u.x, zoom), toPixels(u.y, zoom)}; }

Point shifted(Point p, int dx, int dy) { return {p.x + dx, p.y + dy}; }

// The box through the points; empty for none.
template <typename It>
Rect boxOf(It first, It last) {
  // No points give a default-constructed Rect, the same answer the base shapeBox gives for an
  // unknown box.
  if (first == last) return {};
  // Seeded from the first point rather than from extremes, so a single point gives a zero-sized
  // box at that point.
  Rect r{first->x, first->y, first->x, first->y};
  for (; first != last; ++first) {
    r.left = std::min(r.left, first->x);
    r.top = std::min(r.top, first->y);
    r.right = std::max(r.right, first->x);
    r.bottom = std::max(r.bottom, first->y);
  }
  return r;
}

}  // namespace

// Linear search through kKinds; 0 for any code the table does not hold.
Colour fillKindOutlineColour(int fillKind) {
  for (const KindRow& row : kKinds)
    if (row.code == fillKind) return row.outline;
  return 0;
}

// Looks the Polish key up in the context "Terrain" through trCp; unlisted kinds and unknown codes
// get an empty name.
std::string fillKindName(int fillKind) {
  for (const KindRow& row : kKinds)
    if (row.code == fillKind) return platform::trCp("Terrain", row.name);
  return {};
}

// Skips translation and only converts the UTF-8 key to Windows-1250, so the text stored in the
// project does not depend on the program's language.
std::string fillKindPolishName(int fillKind) {
  for (const KindRow& row : kKinds)
    if (row.code == fillKind) return platform::utf8ToCp1250(row.name);
  return {};
}

// Maps a type code to a fresh default primitive; kTerrainBase and any unknown code give null.
std::unique_ptr<CPrimitive> makePrimitive(int type) {
  switch (type) {
    case kTerrainCircle: return std::make_unique<CCircle>();
    case kTerrainRectangle: return std::make_unique<CRectn>();
    case kTerrainArea: return std::make_unique<CPoly>();
    case kTerrainEllipse: return std::make_unique<CEllipse>();
    case kTerrainPolyline: return std::make_unique<CLine>();
    default: return nullptr;
  }
}

// --- CPrimitive ----------------------------------------------------------------

CPrimitive::CPrimitive() = default;
CPrimitive::~CPrimitive() = default;

// Base versions: no copy, an empty extent and no snap, for the kinds that do not override them.
std::unique_ptr<CPrimitive> CPrimitive::CloneAt(Point) const { return nullptr; }
Extent CPrimitive::GetExtent(Extent) const { return Extent{}; }
bool CPrimitive::SnapToVertex(Point, Point&) const { return false; }

// The cached brush is dropped as well, so that the next Draw builds the brush from the new kind's
// tile.
void CPrimitive::SetFillKind(int kind) {
  fillKind = kind;
  colour = fillKindOutlineColour(kind);
  patternBitmap.reset();
  patternBrush = Brush::none();
}

// Clears the state a copy would otherwise carry over: the cached brushes, the deleted mark and the
// feedback flag, so a pasted copy starts live and undrawn.
void CPrimitive::resetForCopy() {
  patternBitmap.reset();
  patternBrush = Brush::none();
  savedBrush = Brush::none();
  deleted = 0;
  feedbackShown = false;
}

// A small square centred on q, reaching two pixels either side; nothing is drawn without a canvas.
void CPrimitive::drawGrip(Point q, Colour c) {
  if (dc) dc->fillRect({q.x - 2, q.y - 2, q.x + 2, q.y + 2}, c);
}

// CanvasStateSaver restores the canvas state at scope end, so the pen, brush and raster op set
// here do not leak; drawing with RasterOp::Not twice restores the pixels, which is how DragTo and
// CreateMoveTo erase the previous outline.
template <typename F>
void CPrimitive::drawInverted(F figure) {
  if (!dc) return;
  platform::CanvasStateSaver keep(*dc);
  dc->setViewportOrigin({viewOrgX, viewOrgY});
  savedRop = static_cast<int>(dc->rasterOp());
  dc->setRasterOp(RasterOp::Not);
  dc->setPen(Pen::solid(0xFFFFFF));
  dc->setBrush(Brush::none());
  figure();
}

// Returns whether it replaced the canvas brush after storing the previous one in savedBrush, so
// Draw restores only on true. With noFill it selects no brush; when there is no tile for the kind
// the canvas keeps its brush and false is returned.
bool CPrimitive::selectFillBrush() {
  Canvas& c = *dc;
  if (noFill) {
    savedBrush = c.brush();
    c.setBrush(Brush::none());
    return true;
  }
  auto tile = fillPatternTile(fillKind);
  if (!tile) return false;
  // The cache follows the kind, so that a primitive whose kind came back
  // with an undo snapshot does not keep the picture of the other kind.
  if (patternBitmap != tile) {
    patternBitmap = tile;
    patternBrush = Brush::patterned(tile);
  }
  savedBrush = c.brush();
  c.setBrush(patternBrush);
  return true;
}

// The clip is set with the viewport origin at zero because clipRect is in device pixels; the
// origin is put back afterwards for the caller.
void CPrimitive::restoreClip() {
  Canvas& c = *dc;
  const Point origin = c.viewportOrigin();
  c.setViewportOrigin({0, 0});
  // A view that never handed over its clip gets no clip back, rather than
  // an empty one that would hide everything drawn after this primitive.
  if (clipRect.width() > 0 && clipRect.height() > 0)
    c.setClipRect(clipRect);
  else
    c.resetClip();
  c.setViewportOrigin(origin);
}

// Three passes: an opaque fill (background colour for circles, white otherwise), a hatch clipped
// to the figure, then the outline with no brush; finally the view's clip replaces the figure's.
// With noFill only the outline is drawn, still under the figure's clip.
void CPrimitive::drawBuilding() {
  Canvas& c = *dc;
  const Pen outline = Pen::solid(colour);
  if (!noFill) {
    c.setPen(outline);
    c.setBrush(Brush::solid(GetType() == kTerrainCircle ? app().settings.backgroundColour : 0xFFFFFF));
    drawShape();
  }
  clipToShape();
  if (!noFill) {
    // The hatch is laid from the device origin so that neighbouring
    // buildings line up; the clip keeps it inside this one.
    c.setPen(outline);
    c.setViewportOrigin({0, 0});
    const bool paper = printing && !preview;
    const int step = paper ? 14 : 7;
    const int length = paper ? 15000 : 1000;
    const int lines = paper ? 5000 : 500;
    // The hatch is the family of lines y = x + m s from the device origin.
    // Each is drawn across the building's box only: the clip keeps the rest
    // out anyway, and a building anywhere on the page is hatched.
    if (const Rect b = shapeBox(); b.right > b.left || b.bottom > b.top) {
      // The box is padded by two pixels each way and moved by the viewport origin into device
      // pixels, summed in long long so that int cannot overflow.
      const long long x0 = static_cast<long long>(b.left) + viewOrgX - 2, x1 = static_cast<long long>(b.right) + viewOrgX + 2;
      const long long y0 = static_cast<long long>(b.top) + viewOrgY - 2, y1 = static_cast<long long>(b.bottom) + viewOrgY + 2;
      // Line m crosses the box when its offset m*step lies between y0-x1 and y1-x0. Example:
      // padded box x 0..10, y 0..10, step 7: offsets -10..10 give m from ceil(-10/7) = -1 to
      // floor(10/7) = 1, three lines.
      const long long mFirst = static_cast<long long>(std::ceil(static_cast<double>(y0 - x1) / step));
      const long long mLast = static_cast<long long>(std::floor(static_cast<double>(y1 - x0) / step));
      // The count is capped at a million lines, so a very large box cannot keep the loop running
      // without end.
      for (long long m = mFirst; m <= mLast && m - mFirst < 1000000; ++m) {
        const long long c0 = m * step;
        // Each line runs from (x0, x0+c0) to (x1, x1+c0), the piece of y = x + c0 over the box's
        // width.
        c.line({static_cast<int>(x0), static_cast<int>(x0 + c0)}, {static_cast<int>(x1), static_cast<int>(x1 + c0)});
      }
    } else {
      // Without a box, two fans of diagonals from the device origin cover a square of side length:
      // one fan starts down the left edge and one along the top.
      for (int k = 0; k < lines; ++k) {
        c.line({0, k * step}, {length, k * step + length});
        c.line({k * step, 0}, {k * step + length, length});
      }
    }
    // Back to the primitive's origin for the outline pass.
    c.setViewportOrigin({viewOrgX, viewOrgY});
  }
  c.setPen(outline);
  c.setBrush(Brush::none());
  drawShape();
  restoreClip();
}

// Buildings take their own path; other kinds draw once with the pattern brush. The kFillOther kind
// then gets a second pass in fillColour with the subclass's otherFillPen, unless noFill is set,
// and grips come last so that they lie over the fill.
void CPrimitive::Draw() {
  if (!dc) return;
  Canvas& c = *dc;
  platform::CanvasStateSaver keep(c);
  c.setViewportOrigin({viewOrgX, viewOrgY});
  if (fillKind == kFillBuilding) {
    drawBuilding();
  } else {
    c.setPen(Pen::solid(colour));
    const bool selected = selectFillBrush();
    // Lawn fill is left off paper output unless the application's printLawnFill switch is on; the
    // preview still shows it.
    if (fillKind == kFillLawn && printing && !preview && !app().printLawnFill) c.setBrush(Brush::none());
    drawShape();
    // Restores only when selectFillBrush stored savedBrush; otherwise savedBrush may hold a brush
    // from an earlier draw.
    if (selected) c.setBrush(savedBrush);
  }
  if (!noFill && fillKind == kFillOther) {
    c.setPen(otherFillPen());
    c.setBrush(Brush::solid(fillColour));
    drawShape();
  }
  if (showGrips) drawGrips();
}

void CPrimitive::DrawHighlight() {
  if (!dc) return;
  platform::CanvasStateSaver keep(*dc);
  dc->setViewportOrigin({viewOrgX, viewOrgY});
  dc->setPen(Pen::solid(app().settings.highlightColour, 2));
  dc->setBrush(Brush::none());
  drawShape();
}

// The inverted outline is drawn before and after applyDrag, and drawing it twice at one place
// leaves the plan as it was; nothing happens while no grip is grabbed.
void CPrimitive::DragTo(Point from, Point to) {
  if (!grabbed()) return;
  drawInverted([&] { drawMoveOutline(); });
  applyDrag(from, to);
  drawInverted([&] { drawMoveOutline(); });
}

// feedbackShown records whether the outline is on the plan, so that the next move erases it first;
// without a canvas nothing was drawn, so it stays false.
void CPrimitive::CreateMoveTo(Point p) {
  if (feedbackShown) DrawDragOutline();
  trackCreation(p);
  DrawDragOutline();
  feedbackShown = dc != nullptr;
}

// --- circle and ellipse ------------------------------------------------------------

CRoundShape::CRoundShape() { SetGripColours(); }

// Both grips share the point colour; PickGrip later paints the grabbed one in kGrabbedGripColour.
void CRoundShape::SetGripColours() {
  centreGripColour = rimGripColour = app().settings.terrainPointColour;
  lineColour = app().settings.terrainLineColour;
}

// scale is 1/zoom, so pixel 300 at zoom 1.5 becomes 200 plan units; the move positions are
// refreshed too, so that EndDrag commits what the last edit left.
void CRoundShape::updatePlanUnits() {
  x1 = centreX * scale;
  y1 = centreY * scale;
  x2 = rimX * scale;
  y2 = rimY * scale;
  mirrorMovePositions();
}

void CRoundShape::mirrorMovePositions() {
  moveX1 = centreX;
  moveY1 = centreY;
  moveX2 = rimX;
  moveY2 = rimY;
}

void CRoundShape::Rescale(float zoom) {
  centreX = toPixels(x1, zoom);
  centreY = toPixels(y1, zoom);
  rimX = toPixels(x2, zoom);
  rimY = toPixels(y2, zoom);
  scale = 1.0 / zoom;
  // EndDrag commits the move positions: they must not hold the pixels of
  // another zoom (or none at all, after a file was read).
  mirrorMovePositions();
}

// The whole figure is shifted by the offset from the centre to target, so the rim keeps its
// distance and direction. Example: centre (10,10), rim (20,10), target (50,40): offset (40,30),
// and the rim becomes (60,40).
std::unique_ptr<CPrimitive> CRoundShape::CloneAt(Point target) const {
  auto copy = clone();
  auto& r = static_cast<CRoundShape&>(*copy);
  const int dx = target.x - centreX, dy = target.y - centreY;
  r.centreX += dx;
  r.centreY += dy;
  r.rimX += dx;
  r.rimY += dy;
  r.updatePlanUnits();
  r.resetForCopy();
  return copy;
}

void CRoundShape::drawShape() { dc->ellipse(box()); }
void CRoundShape::clipToShape() { dc->setClipEllipse(box()); }

void CRoundShape::drawGrips() {
  dc->setPen(Pen::solid(app().settings.terrainLineColour));
  dc->line({centreX, centreY}, {rimX, rimY});
  drawGrip({centreX, centreY}, centreGripColour);
  drawGrip({rimX, rimY}, rimGripColour);
}

void CRoundShape::drawMoveOutline() {
  drawShape();
  dc->line({centreX, centreY}, {rimX, rimY});
}

void CRoundShape::DrawDragOutline() {
  drawInverted([&] { drawMoveOutline(); });
}

// Only an exact pixel hit on the centre or the rim grabs; the centre wins where both coincide, as
// right after BeginCreate. The centre moves the whole figure and the rim changes only its size;
// Draw then repaints to show the grabbed grip colour.
bool CRoundShape::PickGrip(Point p) {
  mirrorMovePositions();
  if (p == Point{centreX, centreY}) {
    grabbedWhole = 1;
    centreGripColour = kGrabbedGripColour;
  } else if (p == Point{rimX, rimY}) {
    grabbedRim = 1;
    rimGripColour = kGrabbedGripColour;
  } else {
    return false;
  }
  Draw();
  return true;
}

// Moving the centre shifts the rim by the same offset and keeps the size; moving the rim leaves
// the centre in place. dragX and dragY keep the last pointer position.
void CRoundShape::applyDrag(Point, Point to) {
  dragX = to.x;
  dragY = to.y;
  if (grabbedWhole) {
    const int dx = to.x - centreX, dy = to.y - centreY;
    centreX += dx;
    centreY += dy;
    rimX += dx;
    rimY += dy;
  } else if (grabbedRim) {
    rimX = to.x;
    rimY = to.y;
  }
  updatePlanUnits();
}

// Commits the move positions, which updatePlanUnits set to the pixels at the end of the last
// applyDrag, so the dragged figure stays; then both grab flags are cleared.
void CRoundShape::EndDrag() {
  centreX = moveX1;
  centreY = moveY1;
  rimX = moveX2;
  rimY = moveY2;
  updatePlanUnits();
  grabbedWhole = grabbedRim = 0;
}

// A new shape starts with centre and rim at the press point, a zero-sized figure that
// trackCreation then grows.
void CRoundShape::BeginCreate(Point p) {
  centreX = rimX = p.x;
  centreY = rimY = p.y;
  feedbackShown = false;
  updatePlanUnits();
}

void CRoundShape::trackCreation(Point p) {
  rimX = p.x;
  rimY = p.y;
  updatePlanUnits();
}

// Erases the last feedback before the final position is taken, so no inverted outline stays on the
// plan.
void CRoundShape::EndCreate(Point p) {
  if (feedbackShown) DrawDragOutline();
  feedbackShown = false;
  trackCreation(p);
}

// The radius is the rim distance truncated to whole pixels: centre (0,0) and rim (3,4) give 5 and
// the box (-5,-5,5,5). param keeps the untruncated radius from the last call.
Rect CCircle::box() {
  const double dx = rimX - centreX, dy = rimY - centreY;
  param = std::sqrt(dx * dx + dy * dy);
  const int r = static_cast<int>(param);
  return {centreX - r, centreY - r, centreX + r, centreY + r};
}

void CCircle::EndCreate(Point p) {
  CRoundShape::EndCreate(p);
  const double dx = rimX - centreX, dy = rimY - centreY;
  param = std::sqrt(dx * dx + dy * dy);
}

// Works in plan units, with the radius from the centre-rim distance, scaled by extentScale; the
// casts truncate toward zero.
Extent CCircle::GetExtent(Extent) const {
  const double r = std::hypot(x2 - x1, y2 - y1);
  Extent e;
  e.maxX = static_cast<int>((x1 + r) * extentScale);
  e.maxY = static_cast<int>((y1 + r) * extentScale);
  e.minX = static_cast<int>((x1 - r) * extentScale);
  e.minY = static_cast<int>((y1 - r) * extentScale);
  return e;
}

// The rim point is a corner of the bounding box, so the semi-axes are its horizontal and vertical
// distances from the centre: centre (10,10) and rim (16,7) give the box (4,7,16,13).
Rect CEllipse::box() {
  const int a = std::abs(rimX - centreX), b = std::abs(rimY - centreY);
  return {centreX - a, centreY - b, centreX + a, centreY + b};
}

// Semi-axes from the plan-unit centre and rim, with no extentScale applied.
Extent CEllipse::GetExtent(Extent) const {
  const double a = std::fabs(x2 - x1), b = std::fabs(y2 - y1);
  Extent e;
  e.maxX = static_cast<int>(x1 + a);
  e.maxY = static_cast<int>(y1 + b);
  e.minX = static_cast<int>(x1 - a);
  e.minY = static_cast<int>(y1 - b);
  return e;
}

// --- rectangle -------------------------------------------------------------------

CRectn::CRectn() { SetGripColours(); }

// Only the centre has its own colour; all four corner grips take the point colour, though only
// corner 2 is drawn and picked.
void CRectn::SetGripColours() {
  lineColour = app().settings.terrainLineColour;
  centreGripColour = kRectCentreGripColour;
  cornerGripColour.fill(app().settings.terrainPointColour);
}

// Maps a corner's offset (dx,dy) from the centre to (turn11*dx+turn12*dy, turn21*dx+turn22*dy).
// The identity leaves it unchanged; with the matrix applyDrag builds for c = 0, s = 1, an offset
// (10,0) becomes (0,10).
Point CRectn::turned(Point corner) const {
  const float dx = static_cast<float>(corner.x - centreX), dy = static_cast<float>(corner.y - centreY);
  // Turn factors read from a damaged file may be huge: the turned offset is
  // held to what a device can take before it becomes a pixel.
  auto pixel = [](int centre, float offset) {
    const double o = std::isfinite(offset) ? std::clamp(static_cast<double>(offset), -1.0e9, 1.0e9) : 0.0;
    // The offset is truncated to int before the centre is added, and the sum is clamped again so
    // that the result fits in int.
    return static_cast<int>(std::clamp(centre + static_cast<double>(static_cast<int>(o)), -2.0e9, 2.0e9));
  };
  return {pixel(centreX, turn11 * dx + turn12 * dy), pixel(centreY, turn21 * dx + turn22 * dy)};
}

std::array<Point, 4> CRectn::turnedCorners() const {
  std::array<Point, 4> out;
  for (size_t i = 0; i < 4; ++i) out[i] = turned(cornerPx[i]);
  return out;
}

void CRectn::mirrorMovePositions() {
  moveCentreX = centreX;
  moveCentreY = centreY;
  moveCornerPx = cornerPx;
}

// Plan units for the centre, the handle and the unturned corners; the turn matrix has no pixel
// form and is kept as it is.
void CRectn::updatePlanUnits() {
  startX = centreX * scale;
  startY = centreY * scale;
  endX = turnX * scale;
  endY = turnY * scale;
  for (size_t i = 0; i < 4; ++i) cornerU[i] = toPlan(cornerPx[i], scale);
  mirrorMovePositions();
}

// The pixels of the centre, the handle and every unturned corner come back from plan units; the
// turn matrix does not depend on zoom.
void CRectn::Rescale(float zoom) {
  centreX = toPixels(startX, zoom);
  centreY = toPixels(startY, zoom);
  turnX = toPixels(endX, zoom);
  turnY = toPixels(endY, zoom);
  for (size_t i = 0; i < 4; ++i) cornerPx[i] = pixelsOf(cornerU[i], zoom);
  scale = 1.0 / zoom;
  mirrorMovePositions();  // as for circles: EndDrag commits them
}

// Copies through the copy constructor, then shifts the centre, the handle and the unturned corners
// by the offset to target; the turn is kept because it is relative to the centre.
std::unique_ptr<CPrimitive> CRectn::CloneAt(Point target) const {
  auto copy = std::make_unique<CRectn>(*this);
  const int dx = target.x - centreX, dy = target.y - centreY;
  copy->centreX += dx;
  copy->centreY += dy;
  copy->turnX += dx;
  copy->turnY += dy;
  for (Point& p : copy->cornerPx) p = shifted(p, dx, dy);
  copy->updatePlanUnits();
  copy->resetForCopy();
  return copy;
}

// The polygon of the turned corners, in the 0-1-2-3 order that layOut sets, which goes round the
// rectangle.
void CRectn::drawShape() {
  const auto t = turnedCorners();
  dc->polygon({t.begin(), t.end()});
}

Rect CRectn::shapeBox() const {
  const auto t = turnedCorners();
  return boxOf(t.begin(), t.end());
}

void CRectn::clipToShape() {
  const auto t = turnedCorners();
  dc->setClipPolygon({t.begin(), t.end()});
}

// The line to the rotation handle and three grips: turned corner 2, the centre and the handle, the
// same points GripPoints lists and PickGrip tests.
void CRectn::drawGrips() {
  dc->setPen(Pen::solid(app().settings.terrainLineColour));
  dc->line({centreX, centreY}, {turnX, turnY});
  drawGrip(turned(cornerPx[2]), cornerGripColour[2]);
  drawGrip({centreX, centreY}, centreGripColour);
  drawGrip({turnX, turnY}, kOrangeGripColour);
}

void CRectn::DrawDragOutline() {
  drawInverted([&] { drawShape(); });
}

// Where grips coincide, the centre wins, then corner 2, then the handle; grabbing the handle
// changes no grip colour.
bool CRectn::PickGrip(Point p) {
  mirrorMovePositions();
  if (p == Point{centreX, centreY}) {
    grabbedWhole = 1;
    centreGripColour = kGrabbedGripColour;
  } else if (p == turned(cornerPx[2])) {
    grabbedCorner = 1;
    cornerIndex = 2;
    cornerGripColour[2] = kGrabbedGripColour;
  } else if (p == Point{turnX, turnY}) {
    grabbedTurn = 1;
  } else {
    return false;
  }
  Draw();
  return true;
}

// Corner 0 stays put, and corners 1 and 3 are rebuilt from corners 0 and 2, so the unturned figure
// stays axis-aligned; the handle is put back kTurnHandleDistance along the first column of the
// turn matrix.
void CRectn::applyDrag(Point, Point to) {
  if (grabbedWhole) {
    const int dx = to.x - centreX, dy = to.y - centreY;
    centreX += dx;
    centreY += dy;
    turnX += dx;
    turnY += dy;
    for (Point& p : cornerPx) p = shifted(p, dx, dy);
  } else if (grabbedCorner) {
    // The corners live in the unturned frame: the pointer is taken back
    // through the (orthogonal, so transposed) turn matrix, which keeps the
    // grabbed corner under the pointer on a turned rectangle.
    const float dx = static_cast<float>(to.x - centreX), dy = static_cast<float>(to.y - centreY);
    const Point q{centreX + static_cast<int>(std::lround(turn11 * dx + turn21 * dy)),
                  centreY + static_cast<int>(std::lround(turn12 * dx + turn22 * dy))};
    cornerPx[2] = q;
    cornerPx[1] = {q.x, cornerPx[0].y};
    cornerPx[3] = {cornerPx[0].x, q.y};
    // Width and height follow the new corner 2: corner 0 at (0,0) and corner 2 at (-30,20) give 30
    // and 20.
    rectValue1 = std::abs(cornerPx[0].x - cornerPx[2].x);
    rectValue2 = std::abs(cornerPx[0].y - cornerPx[2].y);
    turnX = centreX + static_cast<int>(kTurnHandleDistance * turn11);
    turnY = centreY + static_cast<int>(kTurnHandleDistance * turn21);
  } else if (grabbedTurn) {
    turnDragX = to.x;
    turnDragY = to.y;
    const double dx = to.x - centreX, dy = to.y - centreY;
    const double l = std::sqrt(dx * dx + dy * dy);
    // On the centre itself there is no direction to turn to.
    if (l == 0) return;
    // c and s are the cosine and sine of the pointer's direction from the centre: a pointer at
    // (3,4) from the centre gives c = 0.6 and s = 0.8, and the handle goes 25 pixels along it, to
    // (15,20) from the centre.
    const double c = dx / l, s = dy / l;
    turn11 = static_cast<float>(c);
    turn12 = static_cast<float>(s);
    turn21 = static_cast<float>(s);
    turn22 = static_cast<float>(-c);
    turnX = centreX + static_cast<int>(kTurnHandleDistance * c);
    turnY = centreY + static_cast<int>(kTurnHandleDistance * s);
  }
  // Not reached when the pointer sits on the centre, so the plan units keep the previous turn.
  updatePlanUnits();
}

// Commits the centre and corners from the move positions, which the last updatePlanUnits copied
// from them; the handle and turn stay as the drag left them.
void CRectn::EndDrag() {
  centreX = moveCentreX;
  centreY = moveCentreY;
  cornerPx = moveCornerPx;
  updatePlanUnits();
  grabbedWhole = grabbedCorner = grabbedTurn = 0;
}

// Corners run first corner, same row at p, p, same column as the first, so the polygon goes round
// whichever way the mouse moved. Example: first (10,20) and p (50,0) give corners (10,20),
// (50,20), (50,0), (10,0), centre (30,10), size 40 by 20 and handle (55,10).
void CRectn::layOut(Point p) {
  const int a = firstX, b = firstY, c = p.x, d = p.y;
  cornerPx = {Point{a, b}, Point{c, b}, Point{c, d}, Point{a, d}};
  centreX = (a + c) / 2;
  centreY = (b + d) / 2;
  rectValue1 = std::abs(a - c);
  rectValue2 = std::abs(b - d);
  turnX = centreX + kTurnHandleDistance;
  turnY = centreY;
  updatePlanUnits();
}

// All tracked positions start at the press point, so layOut gives a zero-sized rectangle there.
void CRectn::BeginCreate(Point p) {
  firstX = curX = prevX = p.x;
  firstY = curY = prevY = p.y;
  feedbackShown = false;
  layOut(p);
}

// prevX and prevY keep the position from before this move.
void CRectn::trackCreation(Point p) {
  prevX = curX;
  prevY = curY;
  curX = p.x;
  curY = p.y;
  layOut(p);
}

void CRectn::EndCreate(Point p) {
  if (feedbackShown) DrawDragOutline();
  feedbackShown = false;
  trackCreation(p);
}

// --- area and polyline --------------------------------------------------------------

CPoly::CPoly() { lineColour = app().settings.terrainLineColour; }

// The first vertex gets its own colour, marking where a click closes the area.
void CPoly::SetGripColours() {
  lineColour = app().settings.terrainLineColour;
  centreGripColour = kOrangeGripColour;
  for (size_t i = 0; i < vertexGripColour.size(); ++i)
    vertexGripColour[i] = i == 0 ? kFirstVertexGripColour : app().settings.terrainPointColour;
}

void CPoly::RecomputeCentre() {
  if (vertexPx.empty()) return;
  // Extremes start beyond any int, so that a plan at a high zoom, whose
  // pixels run past 32767, still finds its middle.
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  for (const Point& p : vertexPx) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  // The sum is taken in long long so that two large coordinates do not overflow before halving;
  // the plan-unit centre follows from the new pixel centre.
  centreX = static_cast<int>((static_cast<long long>(minX) + maxX) / 2);
  centreY = static_cast<int>((static_cast<long long>(minY) + maxY) / 2);
  centreUx = centreX * scale;
  centreUy = centreY * scale;
}

// Vertices and centre come back from plan units; vertexU and vertexPx have the same length, which
// every edit in this file keeps.
void CPoly::Rescale(float zoom) {
  for (size_t i = 0; i < vertexPx.size(); ++i) vertexPx[i] = pixelsOf(vertexU[i], zoom);
  centreX = toPixels(centreUx, zoom);
  centreY = toPixels(centreUy, zoom);
  scale = 1.0 / zoom;
}

// Input beyond kMaxVertices is dropped. The zoom for the pixels is taken back from scale, so
// 1/scale must be the current zoom; grip colours are rebuilt one per vertex, with the first one
// marked.
void CPoly::SetPlanVertices(const std::vector<PointD>& plan) {
  const size_t n = std::min(plan.size(), static_cast<size_t>(kMaxVertices));
  vertexU.assign(plan.begin(), plan.begin() + static_cast<std::ptrdiff_t>(n));
  vertexPx.resize(n);
  const float zoom = static_cast<float>(1.0 / scale);
  for (size_t i = 0; i < n; ++i) vertexPx[i] = pixelsOf(vertexU[i], zoom);
  vertexGripColour.assign(n, app().settings.terrainPointColour);
  if (n) vertexGripColour[0] = kFirstVertexGripColour;
  RecomputeCentre();
}

// Shifts every vertex by the offset from the centre to target, and recomputes each vertex's plan
// units from its shifted pixels.
std::unique_ptr<CPrimitive> CPoly::CloneAt(Point target) const {
  auto copy = clone();
  auto& poly = static_cast<CPoly&>(*copy);
  const int dx = target.x - centreX, dy = target.y - centreY;
  for (size_t i = 0; i < poly.vertexPx.size(); ++i) {
    poly.vertexPx[i] = shifted(poly.vertexPx[i], dx, dy);
    poly.vertexU[i] = toPlan(poly.vertexPx[i], scale);
  }
  poly.centreX += dx;
  poly.centreY += dy;
  poly.centreUx = poly.centreX * scale;
  poly.centreUy = poly.centreY * scale;
  poly.resetForCopy();
  return copy;
}

// Returns the first vertex in list order that lies within snap range, not the nearest one; out is
// left untouched when none is found.
bool CPoly::SnapToVertex(Point p, Point& out) const {
  for (const Point& v : vertexPx)
    if (withinSnap(p, v)) {
      out = v;
      return true;
    }
  return false;
}

// A closed polygon for areas; nothing is drawn with no vertices or no canvas.
void CPoly::DrawPath(const std::vector<Point>& points) {
  if (dc && !points.empty()) dc->polygon(points);
}

void CLine::DrawPath(const std::vector<Point>& points) {
  if (dc && !points.empty()) dc->polyline(points);
}

// The clip is the area's own closed vertex polygon.
void CPoly::clipToShape() { dc->setClipPolygon(vertexPx); }

Rect CPoly::shapeBox() const { return boxOf(vertexPx.begin(), vertexPx.end()); }

// One grip per vertex plus one at the centre; vertexGripColour is indexed in step with vertexPx.
void CPoly::drawGrips() {
  for (size_t i = 0; i < vertexPx.size(); ++i) drawGrip(vertexPx[i], vertexGripColour[i]);
  drawGrip({centreX, centreY}, centreGripColour);
}

// A polyline is always drawn in its outline colour with no brush, whatever its fill kind, so the
// building hatch and pattern fills never apply to it.
void CLine::Draw() {
  if (!dc) return;
  platform::CanvasStateSaver keep(*dc);
  dc->setViewportOrigin({viewOrgX, viewOrgY});
  dc->setPen(Pen::solid(colour));
  dc->setBrush(Brush::none());
  DrawOwnPath();
  if (showGrips) drawGrips();
}

// The feedback is the single segment from the last vertex to the pointer, not the whole figure.
void CPoly::DrawDragOutline() {
  if (vertexPx.empty()) return;
  drawInverted([&] { dc->line(vertexPx.back(), {rubberX, rubberY}); });
}

// Only the pointer position is kept; vertices are added by clicks, not by moves.
void CPoly::trackCreation(Point p) {
  rubberX = p.x;
  rubberY = p.y;
}

// At kMaxVertices the click is refused and the feedback is left as it is. Otherwise the feedback
// is erased, the vertex goes into both point lists with its grip colour, and the rubber band
// restarts from it.
bool CPoly::AddVertex(Point p) {
  if (count() >= kMaxVertices) return false;
  if (feedbackShown) DrawDragOutline();
  feedbackShown = false;
  vertexPx.push_back(p);
  vertexU.push_back(toPlan(p, scale));
  vertexGripColour.push_back(vertexPx.size() == 1 ? kFirstVertexGripColour : app().settings.terrainPointColour);
  rubberX = p.x;
  rubberY = p.y;
  RecomputeCentre();
  // The new edge stays on the plan until the next repaint draws the area.
  if (dc && vertexPx.size() > 1) {
    platform::CanvasStateSaver keep(*dc);
    dc->setViewportOrigin({viewOrgX, viewOrgY});
    dc->setPen(Pen::solid(colour));
    dc->line(vertexPx[vertexPx.size() - 2], p);
  }
  return true;
}

bool CPoly::IsFirstVertex(Point p) const { return !vertexPx.empty() && withinSnap(p, vertexPx.front()); }

// Polylines never close, so a click near their first vertex just adds a vertex. For an area, a
// click near the start with two vertices is ignored, and with three it closes the area.
VertexClick CPoly::ClickVertex(Point p) {
  if (closesOnFirstVertex() && IsFirstVertex(p)) {
    // An area needs three corners; an early click on the start is a slip.
    if (count() < 3) return VertexClick::Ignored;
    FinishCreate();
    return VertexClick::Closed;
  }
  return AddVertex(p) ? VertexClick::Added : VertexClick::Ignored;
}

void CPoly::FinishCreate() {
  if (feedbackShown) DrawDragOutline();
  feedbackShown = false;
  RecomputeCentre();
}

// Starts a new figure with the press point as its first vertex; the three parallel lists are
// cleared together.
void CPoly::BeginCreate(Point p) {
  vertexPx.clear();
  vertexU.clear();
  vertexGripColour.clear();
  feedbackShown = false;
  AddVertex(p);
}

// The centre is tested first, then the first vertex exactly equal to p; vertices are written
// directly by applyDrag, so no move positions are taken.
bool CPoly::PickGrip(Point p) {
  if (p == Point{centreX, centreY}) {
    grabbedWhole = 1;
    centreGripColour = kGrabbedGripColour;
  } else {
    auto it = std::find(vertexPx.begin(), vertexPx.end(), p);
    if (it == vertexPx.end()) return false;
    vertexIndex = static_cast<int>(it - vertexPx.begin());
    vertexGripColour[static_cast<size_t>(vertexIndex)] = kGrabbedGripColour;
  }
  Draw();
  return true;
}

// A whole move shifts every vertex and the centre and adds the offset to shiftX and shiftY; a
// vertex drag replaces one vertex, checked against count() first, and recomputes the centre from
// the new bounding box.
void CPoly::applyDrag(Point, Point to) {
  if (grabbedWhole) {
    const int dx = to.x - centreX, dy = to.y - centreY;
    for (size_t i = 0; i < vertexPx.size(); ++i) {
      vertexPx[i] = shifted(vertexPx[i], dx, dy);
      vertexU[i] = toPlan(vertexPx[i], scale);
    }
    centreX += dx;
    centreY += dy;
    centreUx = centreX * scale;
    centreUy = centreY * scale;
    shiftX += dx;
    shiftY += dy;
  } else if (vertexIndex >= 0 && vertexIndex < count()) {
    const auto i = static_cast<size_t>(vertexIndex);
    vertexPx[i] = to;
    vertexU[i] = toPlan(to, scale);
    RecomputeCentre();
  }
}

// The centre is settled from the vertices, the accumulated shift is cleared, and vertexIndex back
// at -1 makes grabbed() false.
void CPoly::EndDrag() {
  RecomputeCentre();
  grabbedWhole = 0;
  vertexIndex = -1;
  shiftX = shiftY = 0;
}
