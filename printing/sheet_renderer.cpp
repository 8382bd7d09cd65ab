/*
 * Draws a printed sheet: the plan cut to the printable frame, the title block, the optional scale
 * bar, north arrow and legend, and the frame's border. drawPlan points the document, its objects
 * and its terrain at the device for the length of one call; ScreenStateKeeper puts the screen's
 * state back when it returns. The plan is drawn through FrameClippedCanvas, which keeps every clip
 * inside the frame, and BoundsCanvas, which records the box of what was drawn so that the legend
 * can keep clear of it. sheetTiling measures the plan in plan units through measurePlan and
 * ClippedBounds, then cuts it into overlapping windows; renderSheet draws one window per tile, and
 * drawTileMarks adds the match lines, the sheet number and the key plan. A legend that finds no
 * free place on the sheet is laid out by layOutLegendSheets and drawn on sheets of its own by
 * renderLegendSheet.
 */
#include "printing/sheet_renderer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "document/graphic_plane.h"
#include "platform/bounds_canvas.h"
#include "platform/forwarding_canvas.h"
#include "platform/i18n.h"
#include "platform/textcodec.h"
#include "reports/report_items.h"
#include "view/plan_painter.h"

namespace {

using platform::Canvas;
using platform::ForwardingCanvas;
using platform::Point;
using platform::Rect;
using platform::Size;

// Beyond this many device pixels per plan unit a plan's pixel coordinates
// no longer fit the integers objects draw with; such a sheet gets no plan.
constexpr double kMaxPlanScale = 1.0e4;

// Edges that touch count as inside, so a rectangle equal to `outer` is inside it.
bool inside(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// With no points the result stays inverted (right < left), which callers must treat as nothing;
// setClipPolygon handles empty input before it gets here.
Rect boundsOf(const std::vector<Point>& points) {
  Rect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const Point& p : points) {
    r.left = std::min(r.left, p.x);
    r.top = std::min(r.top, p.y);
    r.right = std::max(r.right, p.x);
    r.bottom = std::max(r.bottom, p.y);
  }
  return r;
}

// The part of a polygon inside an upright rectangle (Sutherland-Hodgman).
std::vector<Point> clipToRect(const std::vector<Point>& polygon, const Rect& r) {
  // Intersections stay in doubles across all four passes and are rounded only once, at the end.
  struct P {
    double x, y;
  };
  std::vector<P> out;
  out.reserve(polygon.size());
  for (const Point& p : polygon) out.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
  // One pass clips against one edge: `out` becomes the input, each edge a->b (a wraps round to the
  // last vertex) emits its crossing point when it crosses, and emits b when b is kept. Example:
  // the square (0,0),(10,0),(10,10),(0,10) cut to x >= 5 gives (5,0),(10,0),(10,10),(5,10). Once
  // nothing is left, the remaining passes return at once.
  auto pass = [&out](auto keep, auto cross) {
    if (out.empty()) return;
    std::vector<P> in;
    in.swap(out);
    for (size_t i = 0; i < in.size(); ++i) {
      const P& a = in[(i + in.size() - 1) % in.size()];
      const P& b = in[i];
      if (keep(b)) {
        if (!keep(a)) out.push_back(cross(a, b));
        out.push_back(b);
      } else if (keep(a)) {
        out.push_back(cross(a, b));
      }
    }
  };
  // cross() is called only when a and b lie on opposite sides of x, so b.x - a.x is never zero
  // here; the same holds for y in atY.
  auto atX = [](double x) {
    return [x](const P& a, const P& b) { return P{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
  };
  auto atY = [](double y) {
    return [y](const P& a, const P& b) { return P{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
  };
  const double l = r.left, t = r.top, rt = r.right, b = r.bottom;
  pass([l](const P& p) { return p.x >= l; }, atX(l));
  pass([rt](const P& p) { return p.x <= rt; }, atX(rt));
  pass([t](const P& p) { return p.y >= t; }, atY(t));
  pass([b](const P& p) { return p.y <= b; }, atY(b));
  std::vector<Point> result;
  result.reserve(out.size());
  // A polygon lying wholly outside comes back with fewer than three points, which setClipCut
  // checks.
  for (const P& p : out) result.push_back({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
  return result;
}

// About one vertex per 4 pixels of the larger radius's circumference, kept between 32 and 2048.
// Example: a circle of radius 100 has a circumference of about 628, which gives 157 vertices.
std::vector<Point> ellipsePolygon(const Rect& box) {
  const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
  const double rx = box.width() / 2.0, ry = box.height() / 2.0;
  // fabs because an inverted box has a negative width or height.
  const double around = 2 * M_PI * std::max(std::fabs(rx), std::fabs(ry));
  const int n = std::clamp(static_cast<int>(around / 4), 32, 2048);
  std::vector<Point> points;
  points.reserve(n);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    points.push_back({static_cast<int>(std::lround(cx + rx * std::cos(a))), static_cast<int>(std::lround(cy + ry * std::sin(a)))});
  }
  return points;
}

// The device as the plan sees it while it is printed: every clip the plan's
// figures set (buildings clip their hatch to their outline) is cut to the
// printable frame, and taking the clip away leaves the frame, so that nothing
// of the plan reaches the margins.
class FrameClippedCanvas : public ForwardingCanvas {
 public:
  // `frame` is in device pixels. Each clip is worked out against frame(), which reads the viewport
  // origin in force at that moment, so the clip stays right after setViewportOrigin.
  FrameClippedCanvas(Canvas& device, const Rect& frame) : ForwardingCanvas(device), frame_(frame) {}


  // The requested rectangle is intersected with the frame. When they are disjoint the result
  // collapses to zero size at the frame's edge rather than staying inverted, so nothing shows
  // through it.
  void setClipRect(const Rect& r) override {
    const Rect f = frame();
    Rect cut{std::max(r.left, f.left), std::max(r.top, f.top), std::min(r.right, f.right), std::min(r.bottom, f.bottom)};
    if (cut.right < cut.left) cut.right = cut.left;
    if (cut.bottom < cut.top) cut.bottom = cut.top;
    d_.setClipRect(cut);
  }
  // A polygon wholly inside the frame, or an empty one, passes through unchanged; any other is cut
  // to the frame.
  void setClipPolygon(const std::vector<Point>& points) override {
    if (points.empty() || inside(boundsOf(points), frame())) return d_.setClipPolygon(points);
    setClipCut(points);
  }
  // An ellipse reaching past the frame is replaced by its polygon approximation so that it can be
  // cut to the frame like a polygon.
  void setClipEllipse(const Rect& box) override {
    if (inside(box, frame())) return d_.setClipEllipse(box);
    setClipCut(ellipsePolygon(box));
  }
  // Taking the clip away leaves the frame as the clip, never an unclipped device.
  void resetClip() override { d_.setClipRect(frame()); }

 private:
  // The frame in the logical coordinates of the moment.
  Rect frame() const {
    // Example: frame_.left 200 with the viewport origin at x 50 gives a logical left of 150.
    const Point o = d_.viewportOrigin();
    return {frame_.left - o.x, frame_.top - o.y, frame_.right - o.x, frame_.bottom - o.y};
  }
  void setClipCut(const std::vector<Point>& points) {
    const Rect f = frame();
    std::vector<Point> cut = clipToRect(points, f);
    // With fewer than three points nothing of the figure lies inside the frame; a zero-size clip
    // shuts out all drawing.
    if (cut.size() < 3) return d_.setClipRect({f.left, f.top, f.left, f.top});
    d_.setClipPolygon(cut);
  }

  Rect frame_;  // device pixels
};

// Passes everything on to `device` and keeps the box of what was drawn
// (device pixels), so that the legend can keep off the plan.
class BoundsCanvas : public ForwardingCanvas {
 public:
  // The box starts inverted, so empty() holds until the first figure is drawn. Points are stored
  // in device pixels, which keeps the box valid across changes of the viewport origin. Clips are
  // not taken into account; drawPlan cuts the result to the frame afterwards.
  explicit BoundsCanvas(Canvas& device) : ForwardingCanvas(device) {}
  Rect bounds() const { return box_; }
  bool empty() const { return box_.right < box_.left; }

  void line(Point from, Point to) override {
    add(from);
    add(to);
    d_.line(from, to);
  }
  void polyline(const std::vector<Point>& points) override {
    for (const Point& p : points) add(p);
    d_.polyline(points);
  }
  void polygon(const std::vector<Point>& points) override {
    for (const Point& p : points) add(p);
    d_.polygon(points);
  }
  void rectangle(const Rect& r) override {
    add(r);
    d_.rectangle(r);
  }
  void ellipse(const Rect& box) override {
    add(box);
    d_.ellipse(box);
  }
  void arc(const Rect& box, Point start, Point end) override {
    add(box);
    d_.arc(box, start, end);
  }
  void fillRect(const Rect& r, platform::Colour c) override {
    add(r);
    d_.fillRect(r, c);
  }
  void drawImage(const Rect& dest, const platform::Image& image, const Rect& source) override {
    add(dest);
    d_.drawImage(dest, image, source);
  }
  // The text's box is its extent placed with its top left corner at `at`.
  void text(Point at, const std::string& text) override {
    const platform::Size size = d_.textExtent(text);
    add(Rect{at.x, at.y, at.x + size.cx, at.y + size.cy});
    d_.text(at, text);
  }

 private:
  // Logical coordinates become device pixels by adding the forwarded canvas's viewport origin at
  // the time of drawing.
  void add(Point p) {
    const Point o = d_.viewportOrigin();
    const int x = p.x + o.x, y = p.y + o.y;
    box_.left = std::min(box_.left, x);
    box_.top = std::min(box_.top, y);
    box_.right = std::max(box_.right, x);
    box_.bottom = std::max(box_.bottom, y);
  }
  void add(const Rect& r) {
    add(Point{r.left, r.top});
    add(Point{r.right, r.bottom});
  }

  Rect box_{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
};

// What drawing on paper changes in the document, its objects and its
// terrain, kept to be put back for the screen.
class ScreenStateKeeper {
 public:
  // Captures zoom, canvas, origin and the printing and preview flags of the document, of each
  // object and of each terrain primitive, plus each primitive's clipRect. The destructor restores
  // them.
  explicit ScreenStateKeeper(CGraphicPlane& doc)
      : doc_(doc), zoom_(doc.zoom), dc_(doc.dc), orgX_(doc.viewOrgX), orgY_(doc.viewOrgY), printing_(doc.printing),
        preview_(doc.preview) {
    for (const auto& o : doc.objects()) objects_.push_back({o->dc, o->viewOrgX, o->viewOrgY, o->printing, o->preview});
    for (const auto& p : doc.terrain())
      terrain_.push_back({p->dc, p->viewOrgX, p->viewOrgY, p->printing, p->preview, p->clipRect});
  }
  ~ScreenStateKeeper() {
    // zoom is assigned again after setZoom, so the field ends up holding the saved double whatever
    // setZoom stored from its float argument.
    doc_.setZoom(static_cast<float>(zoom_));
    doc_.zoom = zoom_;
    doc_.dc = dc_;
    doc_.viewOrgX = orgX_;
    doc_.viewOrgY = orgY_;
    doc_.printing = printing_;
    doc_.preview = preview_;
    const auto& objects = doc_.objects();
    // State is paired by position and restored only up to the shorter of the saved list and the
    // current list.
    for (size_t i = 0; i < objects.size() && i < objects_.size(); ++i) {
      CWBase& o = *objects[i];
      const ObjectState& s = objects_[i];
      o.dc = s.dc;
      o.viewOrgX = s.orgX;
      o.viewOrgY = s.orgY;
      o.printing = s.printing;
      o.preview = s.preview;
    }
    const auto& terrain = doc_.terrain();
    for (size_t i = 0; i < terrain.size() && i < terrain_.size(); ++i) {
      CPrimitive& p = *terrain[i];
      const PrimitiveState& s = terrain_[i];
      p.dc = s.dc;
      p.viewOrgX = s.orgX;
      p.viewOrgY = s.orgY;
      p.printing = s.printing;
      p.preview = s.preview;
      p.clipRect = s.clip;
    }
  }
  // Copying is deleted so that the restore runs exactly once.
  ScreenStateKeeper(const ScreenStateKeeper&) = delete;
  ScreenStateKeeper& operator=(const ScreenStateKeeper&) = delete;

 private:
  struct ObjectState {
    platform::Canvas* dc;
    int orgX, orgY, printing, preview;
  };
  struct PrimitiveState {
    platform::Canvas* dc;
    int orgX, orgY, printing, preview;
    Rect clip;
  };
  CGraphicPlane& doc_;
  double zoom_;
  platform::Canvas* dc_;
  int orgX_, orgY_, printing_, preview_;
  std::vector<ObjectState> objects_;
  std::vector<PrimitiveState> terrain_;
};

// Converting a double outside int's range to int is undefined, so the value is bounded first; this
// matters for a huge image at a large scale.
int clampToInt(double v) { return static_cast<int>(std::clamp(v, -2.0e9, 2.0e9)); }

// Returns the box the plan's drawing covers on the sheet (device pixels);
// an empty box when nothing is drawn.
Rect drawPlan(CGraphicPlane& doc, Canvas& device, const PrintLayout& layout, const SheetRequest& request,
              const SheetGeometry& g, bool terrainOnly = false) {
  const Rect frame{g.frameLeft, g.frameTop, g.frameRight, g.frameBottom};
  const Point origin{g.originX, g.originY};
  const double k = g.planScale;
  // The test rejects zero, negative and NaN scales as well as those above kMaxPlanScale, returning
  // an empty box.
  if (!(k > 0) || k > kMaxPlanScale) return {};

  // Declared before the first change to the document, so every return, including the terrain-only
  // one, puts the screen state back; GripsOff does the same for showGrips.
  ScreenStateKeeper keep(doc);
  // Control points are handles of the screen, never part of the sheet.
  struct GripsOff {
    CGraphicPlane& doc;
    int was;
    ~GripsOff() { doc.showGrips = was; }
  } gripsOff{doc, doc.showGrips};
  doc.showGrips = 0;
  FrameClippedCanvas clipped(device, frame);
  // Drawing goes through BoundsCanvas (records), then FrameClippedCanvas (cuts clips), then the
  // device.
  BoundsCanvas canvas(clipped);
  // At origin zero, logical and device coordinates coincide, so resetClip sets the clip exactly on
  // the frame before the origin moves to the plan's.
  canvas.setViewportOrigin({0, 0});
  canvas.resetClip();
  canvas.setViewportOrigin(origin);

  // One pixel of the background image is one plan unit.
  const platform::Image* background = request.background;
  // Example: at k = 0.5, an image 1000 pixels wide covers 500 device pixels from the plan's
  // origin.
  if (doc.hasBackground && layout.printBackground && background && background->width > 0 && background->height > 0)
    canvas.drawImage({0, 0, clampToInt(background->width * k), clampToInt(background->height * k)}, *background,
                     {0, 0, background->width, background->height});

  // The document draws with this origin, zoom and print flag, which turns plan units into device
  // pixels at the sheet's scale.
  doc.viewOrgX = origin.x;
  doc.viewOrgY = origin.y;
  doc.setZoom(static_cast<float>(k));
  doc.printing = 1;
  doc.preview = request.preview ? 1 : 0;
  // Buildings put this clip back after clipping their hatch to themselves.
  for (const auto& p : doc.terrain()) p->clipRect = frame;
  doc.paintTerrain(canvas);
  // The key plan asks for the terrain only and stops here, without the grid or the objects.
  if (terrainOnly) return canvas.empty() ? Rect{} : canvas.bounds();
  if (layout.printGrid) {
    canvas.setViewportOrigin(origin);
    // The grid goes to `clipped`, bypassing BoundsCanvas, so it never enlarges the box the legend
    // avoids.
    PlanViewState view;  // no scroll: the line numbers run along the plan's edges
    paintGrid(doc, clipped, view);  // the grid is no part of the plan the legend keeps off
  }
  // Objects draw in the canvas's logical coordinates: the plan's origin.
  canvas.setViewportOrigin(origin);
  doc.paintObjects(canvas);

  // A default Rect means no plan; placeLegend treats right <= left as nothing to avoid.
  if (canvas.empty()) return {};
  // What was drawn, as far as the frame shows it.
  const Rect b = canvas.bounds();
  // What was drawn, intersected with the frame; when the two are disjoint the result is again an
  // empty box.
  Rect shown{std::max(b.left, frame.left), std::max(b.top, frame.top), std::min(b.right, frame.right),
             std::min(b.bottom, frame.bottom)};
  if (shown.right < shown.left || shown.bottom < shown.top) return {};
  return shown;
}

// Strict comparisons: rectangles that only share an edge do not overlap.
bool overlaps(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The legend in the first free place: beside the title block, then the
// sheet's corners; smaller down to 6 points when it does not fit at 9.
// False when no place is free of the plan.
bool placeLegend(Canvas& canvas, const std::vector<LegendRow>& rows, const SheetGeometry& g, const Rect& plan,
                 const std::vector<Rect>& taken, double cm) {
  // The legend stays 0.3 cm of paper away from the frame and from the title block.
  const int inset = static_cast<int>(std::lround(0.3 * cm));
  const Rect frame{g.frameLeft, g.frameTop, g.frameRight, g.frameBottom};
  // unit is device pixels per point: cm / 28.35 converts points to pixels, and pt / 9 shrinks rows
  // laid out for 9 points. Example: at 118.1 px/cm and 9 points, unit is about 4.17.
  for (double pt : {9.0, 7.5, 6.0}) {
    const double unit = cm / 28.35 * pt / 9.0;
    const Size size = legendSize(canvas, rows, unit);
    // renderSheet puts the title block first in `taken`; with nothing taken, a zero rectangle
    // stands in for the block in the candidates' arithmetic.
    const Rect block = taken.empty() ? Rect{} : taken.front();
    // Candidates are tried in this order: left of the title block at the bottom, top left, top
    // right, bottom left, then above the title block at the right.
    const Point candidates[] = {
        {block.left - inset - size.cx, frame.bottom - inset - size.cy},  // beside the title block
        {frame.left + inset, frame.top + inset},
        {frame.right - inset - size.cx, frame.top + inset},
        {frame.left + inset, frame.bottom - inset - size.cy},
        {frame.right - inset - size.cx, block.top - inset - size.cy},  // above the title block
    };
    for (const Point& at : candidates) {
      const Rect box{at.x, at.y, at.x + size.cx, at.y + size.cy};
      // A place that reaches past the frame is skipped.
      if (box.left < frame.left || box.top < frame.top || box.right > frame.right || box.bottom > frame.bottom) continue;
      // An empty plan box (right <= left) leaves nothing to avoid.
      bool free = !(plan.right > plan.left) || !overlaps(box, plan);
      for (const Rect& t : taken) free = free && !overlaps(box, t);
      if (!free) continue;
      // The legend is drawn at the first free place and the search stops.
      drawLegend(canvas, rows, at, unit);
      return true;
    }
  }
  return false;
}

}  // namespace

// A requested scale of 1 or more wins. Otherwise the document's denominator is truncated and kept
// within 1 and INT_MAX, and NaN gives 1. Example: 250.7 gives 250.
int sheetPrintScale(const CGraphicPlane& doc, int requested) {
  if (requested >= 1) return requested;
  const double n = doc.scaleDenominator;
  if (!(n >= 1)) return 1;
  return n >= INT_MAX ? INT_MAX : static_cast<int>(n);
}

namespace {

// Device pixels of a length of paper.
int px(double cmOfPaper, double cm) { return static_cast<int>(std::lround(cmOfPaper * cm)); }

// Precision of the tiling's arithmetic: device pixels per centimetre of the
// device the plan is measured on.
constexpr double kTilingPixelsPerCm = 100;

// What a plan draws where it shows: every figure's box cut to the clip of
// the moment (a building's hatch reaches past its walls, clipped to them).
class ClippedBounds : public platform::BoundsCanvas {
 public:
  // Each figure is measured on its own through the base class's box (reset, draw, read), then cut
  // to the current clip and merged into box_, so what lies outside a building's outline does not
  // count.
  bool any() const { return any_; }
  Rect box() const { return box_; }

  void setClipRect(const Rect& r) override { clipTo(r); }
  void setClipPolygon(const std::vector<Point>& points) override {
    // An empty clip polygon clips to a zero rectangle, which removes every later figure until the
    // clip changes.
    if (points.empty()) return clipTo({0, 0, 0, 0});
    // A polygon clip is measured as its bounding box, so the measured area can exceed what
    // actually shows.
    clipTo(boundsOf(points));
  }
  void setClipEllipse(const Rect& box) override { clipTo(box); }
  // After resetClip, figures are counted whole.
  void resetClip() override { clipped_ = false; }

  void line(Point from, Point to) override {
    measure([&] { platform::BoundsCanvas::line(from, to); });
  }
  void polyline(const std::vector<Point>& points) override {
    measure([&] { platform::BoundsCanvas::polyline(points); });
  }
  void polygon(const std::vector<Point>& points) override {
    measure([&] { platform::BoundsCanvas::polygon(points); });
  }
  void rectangle(const Rect& r) override {
    measure([&] { platform::BoundsCanvas::rectangle(r); });
  }
  void ellipse(const Rect& box) override {
    measure([&] { platform::BoundsCanvas::ellipse(box); });
  }
  void arc(const Rect& box, Point start, Point end) override {
    measure([&] { platform::BoundsCanvas::arc(box, start, end); });
  }
  void fillRect(const Rect& r, platform::Colour c) override {
    measure([&] { platform::BoundsCanvas::fillRect(r, c); });
  }
  void drawImage(const Rect& dest, const platform::Image& image, const Rect& source) override {
    measure([&] { platform::BoundsCanvas::drawImage(dest, image, source); });
  }
  void text(Point at, const std::string& text) override {
    measure([&] { platform::BoundsCanvas::text(at, text); });
  }

 private:
  // The clip is stored in device pixels, using the viewport origin in force when it was set.
  void clipTo(const Rect& logical) {
    const Point o = viewportOrigin();
    clip_ = {logical.left + o.x, logical.top + o.y, logical.right + o.x, logical.bottom + o.y};
    clipped_ = true;
  }
  template <typename Draw>
  void measure(Draw draw) {
    reset();
    draw();
    if (empty()) return;
    Rect b = bounds();
    if (clipped_) {
      b = {std::max(b.left, clip_.left), std::max(b.top, clip_.top), std::min(b.right, clip_.right),
           std::min(b.bottom, clip_.bottom)};
      // A figure whose cut box has zero width or height adds nothing.
      if (b.right <= b.left || b.bottom <= b.top) return;
    }
    box_ = any_ ? Rect{std::min(box_.left, b.left), std::min(box_.top, b.top), std::max(box_.right, b.right),
                       std::max(box_.bottom, b.bottom)}
                : b;
    any_ = true;
  }

  bool clipped_ = false, any_ = false;
  Rect clip_, box_;
};

// What the plan draws, plan units.
bool measurePlan(CGraphicPlane& doc, const PrintLayout& layout, const SheetGeometry& g, PlanBox& out) {
  // The frame is widened to ±1e9 so nothing is cut, and the origin is put at 0, so device pixels
  // equal plan units times planScale. Example: at planScale 2, a box left of 300 gives 150 plan
  // units.
  ClippedBounds bounds;
  SheetGeometry open = g;
  open.frameLeft = open.frameTop = -1000000000;
  open.frameRight = open.frameBottom = 1000000000;
  open.originX = open.originY = 0;
  PrintLayout plain = layout;
  // The grid would go straight to this canvas through the frame clipper and be counted, so it is
  // switched off.
  plain.printGrid = false;
  SheetRequest request;
  request.devicePixelsPerCm = kTilingPixelsPerCm;
  // Sizes fixed on paper follow the device's unit, as when the sheet is drawn.
  const float sizeFactor = app().printerSizeFactor;
  app().printerSizeFactor = static_cast<float>(g.titleUnit);
  drawPlan(doc, bounds, plain, request, open);
  app().printerSizeFactor = sizeFactor;
  // Nothing drawn, or a scale that is not positive, means there is no plan to measure.
  if (!bounds.any() || !(g.planScale > 0)) return false;
  const Rect b = bounds.box();
  out = {b.left / g.planScale, b.top / g.planScale, b.right / g.planScale, b.bottom / g.planScale};
  return true;
}

// The pattern repeats every 0.8 + 0.15 + 0.15 + 0.15 = 1.25 cm of paper: a dash, a gap, a dot and
// a gap, each cut at the line's end.
void dashDotLine(Canvas& canvas, Point a, Point b, double cm) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  if (!(length > 0)) return;
  const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
  const double dash = 0.8 * cm, gap = 0.15 * cm, dot = 0.15 * cm;
  auto at = [&](double t) {
    return Point{a.x + static_cast<int>(std::lround(ux * t)), a.y + static_cast<int>(std::lround(uy * t))};
  };
  for (double t = 0; t < length; t += dash + dot + 2 * gap) {
    canvas.line(at(t), at(std::min(length, t + dash)));
    const double d = t + dash + gap;
    if (d < length) canvas.line(at(d), at(std::min(length, d + dot)));
  }
}

// Example: at 100 px/cm, 9 points gives 100 / 28.35 × 9 × 4 / 3 ≈ 42 pixels; the height is never
// below 1.
platform::Font markFont(double cm, double points, int weight = 400) {
  platform::Font f;
  f.face = "Arial";
  f.height = std::max(1, static_cast<int>(std::lround(cm / 28.35 * points * 4.0 / 3.0)));
  f.weight = weight;
  return f;
}

// A text on a white ground, centred on `centre`.
Rect labelAt(Canvas& canvas, Point centre, const std::string& text) {
  const Size size = canvas.textExtent(text);
  const int pad = std::max(1, size.cy / 6);
  const Rect box{centre.x - size.cx / 2 - pad, centre.y - size.cy / 2 - pad, centre.x + size.cx / 2 + pad,
                 centre.y + size.cy / 2 + pad};
  canvas.fillRect(box, 0xFFFFFF);
  canvas.text({centre.x - size.cx / 2, centre.y - size.cy / 2}, text);
  return box;
}

// The marks of a split plan on one of its sheets: the window's outline, the
// match lines with the neighbours' numbers, "Arkusz i z n" beside the title
// block and, on the first sheet, the key plan. Returns the places taken.
std::vector<Rect> drawTileMarks(CGraphicPlane& doc, Canvas& canvas, const PrintLayout& layout,
                                const SheetRequest& request, const SheetTiling& tiling, const SheetTile& tile,
                                const SheetGeometry& g, const SheetGeometry& plan, const TitleBlockPlace& block,
                                const std::vector<Rect>& avoid) {
  // Coordinates are device pixels of the sheet; `plan` is the geometry of this tile's window, `g`
  // that of the whole sheet.
  std::vector<Rect> taken;
  const double cm = request.devicePixelsPerCm;
  const double k = plan.planScale;
  const Rect window{plan.frameLeft, plan.frameTop, plan.frameRight, plan.frameBottom};
  canvas.setBrush(platform::Brush::none());
  canvas.setPen(platform::Pen::solid(0, std::max(1, px(0.02, cm))));
  canvas.rectangle(window);

  canvas.setOpaqueBackground(false);
  canvas.setTextColour(kMatchLineColour);
  canvas.setFont(markFont(cm, 9, 700));
  canvas.setPen(platform::Pen::solid(kMatchLineColour, std::max(1, px(0.035, cm))));
  // The order left, top, right, bottom matches the side numbers of matchLine; 0 means no neighbour
  // on that side.
  const int neighbours[4] = {tile.leftNeighbour, tile.topNeighbour, tile.rightNeighbour, tile.bottomNeighbour};
  for (int side = 0; side < 4; ++side) {
    if (neighbours[side] == 0) continue;
    // m is in plan units; originX + m × k places it on the sheet.
    const double m = matchLine(tiling, tile, side);
    const std::string text = platform::reportText("Reports", "Arkusz") + " " + std::to_string(neighbours[side]);
    if (side == 0 || side == 2) {
      const int x = plan.originX + static_cast<int>(std::lround(m * k));
      dashDotLine(canvas, {x, window.top}, {x, window.bottom}, cm);
      labelAt(canvas, {x, (window.top + window.bottom) / 2}, text);
    } else {
      const int y = plan.originY + static_cast<int>(std::lround(m * k));
      dashDotLine(canvas, {window.left, y}, {window.right, y}, cm);
      labelAt(canvas, {(window.left + window.right) / 2, y}, text);
    }
  }

  // "Arkusz 2 z 6" beside the title block.
  const int inset = px(0.3, cm);
  canvas.setTextColour(0);
  canvas.setFont(markFont(cm, 12, 700));
  // The number is placed left of the title block, level with the frame's bottom, and recorded as
  // taken.
  const std::string number = platform::substituted(platform::reportText("Reports", "Arkusz %1 z %2"),
                                                    {std::to_string(tile.number),
                                                     std::to_string(static_cast<int>(tiling.tiles.size()))});
  const Size size = canvas.textExtent(number);
  const Point at{block.left - inset - size.cx, g.frameBottom - inset - size.cy};
  canvas.text(at, number);
  taken.push_back({at.x, at.y, at.x + size.cx, at.y + size.cy});

  // The key plan is drawn on sheet 1 only.
  if (tile.number != 1) return taken;
  // The key plan: the terrain and the grid of sheets, left of the number,
  // clear of the marks already placed in the strip under the window.
  const int captionHeight = markFont(cm, 7).height;
  const int stripTop = window.bottom + inset + captionHeight;
  const int keyHeight = std::max(1, g.frameBottom - stripTop - inset);
  // The grid's size in plan units: columns × step plus one overlap, matching the grid sheetTiling
  // centres on the plan.
  const double gridW = tiling.columns * (tiling.windowWidth - tiling.overlap) + tiling.overlap;
  const double gridH = tiling.rows * (tiling.windowHeight - tiling.overlap) + tiling.overlap;
  if (!(gridW > 0 && gridH > 0)) return taken;
  int leftmost = g.frameLeft + inset;
  // Places already taken that reach into the strip and lie left of the number push the key's left
  // limit to their right.
  for (const Rect& r : avoid)
    if (r.bottom > stripTop && r.right < at.x) leftmost = std::max(leftmost, r.right + inset);
  const int room = at.x - inset - leftmost;
  // The width follows from the height at the grid's aspect; when that is too wide, the width is
  // capped to the room and the scale recomputed from it. Example: grid 3000 × 1000 with height 200
  // gives width 600 at 0.2; with room 300 it becomes 0.1 and height 100.
  int keyWidth = static_cast<int>(keyHeight * gridW / gridH);
  double keyK = keyHeight / gridH;
  if (keyWidth > room) {
    keyWidth = std::max(1, room);
    keyK = keyWidth / gridW;
  }
  const int keyH = static_cast<int>(gridH * keyK);
  const Rect key{at.x - inset - keyWidth, g.frameBottom - inset - keyH, at.x - inset, g.frameBottom - inset};
  // No key when it would reach the frame's left edge or be shorter than 1 cm of paper.
  if (key.left <= g.frameLeft || keyH < px(1.0, cm)) return taken;
  canvas.fillRect(key, 0xFFFFFF);
  const SheetTile& first = tiling.tiles.front();
  SheetGeometry keyGeometry = g;
  keyGeometry.frameLeft = key.left;
  keyGeometry.frameTop = key.top;
  keyGeometry.frameRight = key.right;
  keyGeometry.frameBottom = key.bottom;
  keyGeometry.planScale = keyK;
  // The origin puts the first tile's top left corner, the grid's top left, at the key's top left.
  keyGeometry.originX = key.left - static_cast<int>(std::lround(first.left * keyK));
  keyGeometry.originY = key.top - static_cast<int>(std::lround(first.top * keyK));
  SheetRequest keyRequest = request;
  drawPlan(doc, canvas, layout, keyRequest, keyGeometry, true);
  // drawPlan leaves the origin and clip of the plan, so both are put back before the cells are
  // drawn.
  canvas.setViewportOrigin({0, 0});
  canvas.resetClip();
  canvas.setBrush(platform::Brush::none());
  canvas.setFont(markFont(cm, 7, 700));
  canvas.setTextColour(kMatchLineColour);
  for (const SheetTile& t : tiling.tiles) {
    const double x0 = (t.left - first.left) * keyK, y0 = (t.top - first.top) * keyK;
    const Rect cell{key.left + static_cast<int>(std::lround(x0)), key.top + static_cast<int>(std::lround(y0)),
                    key.left + static_cast<int>(std::lround(x0 + tiling.windowWidth * keyK)),
                    key.top + static_cast<int>(std::lround(y0 + tiling.windowHeight * keyK))};
    // This sheet's own cell is outlined with a 2-pixel pen, the others with 1.
    canvas.setPen(platform::Pen::solid(kMatchLineColour, t.number == tile.number ? 2 : 1));
    canvas.rectangle(cell);
    const std::string n = std::to_string(t.number);
    const Size ns = canvas.textExtent(n);
    canvas.text({(cell.left + cell.right - ns.cx) / 2, (cell.top + cell.bottom - ns.cy) / 2}, n);
  }
  canvas.setPen(platform::Pen::solid(0, 1));
  canvas.rectangle(key);
  canvas.setTextColour(0);
  canvas.setFont(markFont(cm, 7));
  canvas.text({key.left, key.top - canvas.textExtent("A").cy}, platform::reportText("Reports", "Plan arkuszy"));
  // The taken box includes the caption line above the key.
  taken.push_back({key.left, key.top - canvas.textExtent("A").cy, key.right, key.bottom});
  return taken;
}

// `box` moved by the designer's offset and kept inside the frame.
Point movedInto(Point at, Size size, double dxCm, double dyCm, double cm, const SheetGeometry& g, bool anchorBottom) {
  // The designer's offset is applied, then the box is shifted back inside the frame; with
  // anchorBottom, `at` is the bottom left corner. Example: frame right 1000, x 950, width 100
  // gives dx -50, so x 900. A box wider than the frame keeps its left edge on the frame.
  Point p{at.x + px(dxCm, cm), at.y + px(dyCm, cm)};
  const int top = anchorBottom ? p.y - size.cy : p.y;
  const int dx = std::max(g.frameLeft - p.x, std::min(0, g.frameRight - (p.x + size.cx)));
  const int dy = std::max(g.frameTop - top, std::min(0, g.frameBottom - (top + size.cy)));
  return {p.x + dx, p.y + dy};
}

}  // namespace

// The middle of the overlap strip on the given side, in plan units; side 0 is left, 1 top, 2
// right, and any other value bottom. Example: tile.left 100 with overlap 20 gives 110.
double matchLine(const SheetTiling& tiling, const SheetTile& tile, int side) {
  switch (side) {
    case 0: return tile.left + tiling.overlap / 2;
    case 1: return tile.top + tiling.overlap / 2;
    case 2: return tile.left + tiling.windowWidth - tiling.overlap / 2;
    default: return tile.top + tiling.windowHeight - tiling.overlap / 2;
  }
}

SheetTiling sheetTiling(CGraphicPlane& doc, const PrintLayout& layout, int printScale,
                        const TitleBlockPicture& titleBlock, bool evenIfFits) {
  SheetTiling t;
  // With splitting off and evenIfFits false, a default tiling comes back without measuring.
  if (!layout.extras.split && !evenIfFits) return t;
  const int n = sheetPrintScale(doc, printScale);
  const double p = kTilingPixelsPerCm;
  // The tiling is worked out on a notional device of kTilingPixelsPerCm, independent of the
  // printer.
  const SheetGeometry g = sheetGeometry(layout, p, doc.pixelsPerCm, doc.scaleDenominator, n);
  if (!(g.planScale > 0) || g.planScale > kMaxPlanScale) return t;
  t.empty = !measurePlan(doc, layout, g, t.plan);
  if (t.empty) return t;
  // Plan units per centimetre of paper. Example: planScale 0.5 at 100 px/cm gives 200.
  const double unitsPerCm = p / g.planScale;
  const double frameW = (g.frameRight - g.frameLeft) / p, frameH = (g.frameBottom - g.frameTop) / p;
  t.fits = t.plan.width() <= frameW * unitsPerCm && t.plan.height() <= frameH * unitsPerCm;
  // A plan that fits gets no tiles unless evenIfFits asks for them.
  if (t.fits && !evenIfFits) return t;

  // The window: the frame above the title block.
  const TitleBlockPlace block = titleBlockPlace(titleBlock, g.width, g.height, g.titleUnit, g.marginRight, g.marginBottom);
  t.paperLeft = g.frameLeft / p;
  t.paperTop = g.frameTop / p;
  t.paperRight = g.frameRight / p;
  // The window ends 0.3 cm above whichever is higher on the page, the frame's bottom or the title
  // block's top.
  t.paperBottom = std::min(g.frameBottom, block.top) / p - 0.3;
  t.windowWidth = (t.paperRight - t.paperLeft) * unitsPerCm;
  t.windowHeight = (t.paperBottom - t.paperTop) * unitsPerCm;
  // The overlap is kept within 0 and kMaxOverlapCm of paper, then turned into plan units.
  t.overlap = std::clamp(layout.extras.overlapCm, 0.0, SheetExtras::kMaxOverlapCm) * unitsPerCm;
  const double stepX = t.windowWidth - t.overlap, stepY = t.windowHeight - t.overlap;
  if (!(stepX > 0 && stepY > 0)) return t;  // a paper too small to cut into sheets
  // Example: extent 1000, window 400, step 380 gives ceil(600 / 380) + 1 = 3 windows covering
  // 1160. The 1e-9 keeps a division that is exact in theory from rounding up to an extra window.
  auto count = [](double extent, double window, double step) {
    if (extent <= window) return 1.0;
    return std::ceil((extent - window) / step - 1e-9) + 1;
  };
  const double columns = count(t.plan.width(), t.windowWidth, stepX);
  const double rows = count(t.plan.height(), t.windowHeight, stepY);
  // Capped so that the product stays finite.
  t.needed = std::min(columns * rows, 1.0e12);
  // More sheets than anyone prints are only counted.
  if (t.needed > kMostSheets) return t;
  t.columns = static_cast<int>(columns);
  t.rows = static_cast<int>(rows);
  // The grid of windows centred on the plan.
  const double gridW = t.columns * stepX + t.overlap, gridH = t.rows * stepY + t.overlap;
  const double x0 = t.plan.left - (gridW - t.plan.width()) / 2, y0 = t.plan.top - (gridH - t.plan.height()) / 2;
  for (int r = 0; r < t.rows; ++r)
    for (int c = 0; c < t.columns; ++c) {
      SheetTile tile;
      // Sheets are numbered row by row from 1; a neighbour number of 0 means there is none.
      tile.number = r * t.columns + c + 1;
      tile.column = c;
      tile.row = r;
      tile.left = x0 + c * stepX;
      tile.top = y0 + r * stepY;
      tile.leftNeighbour = c > 0 ? tile.number - 1 : 0;
      tile.rightNeighbour = c + 1 < t.columns ? tile.number + 1 : 0;
      tile.topNeighbour = r > 0 ? tile.number - t.columns : 0;
      tile.bottomNeighbour = r + 1 < t.rows ? tile.number + t.columns : 0;
      t.tiles.push_back(tile);
    }
  return t;
}

SheetGeometry renderSheet(CGraphicPlane& doc, platform::Canvas& canvas, const PrintLayout& layout,
                          const SheetRequest& request) {
  const int n = sheetPrintScale(doc, request.printScale);
  const SheetGeometry g = sheetGeometry(layout, request.devicePixelsPerCm, doc.pixelsPerCm, doc.scaleDenominator, n);
  const double cm = request.devicePixelsPerCm;
  const TitleBlockPicture none;
  const TitleBlockPicture& picture = request.titleBlock ? *request.titleBlock : none;

  // The sheet of a split plan shows its window of the plan.
  SheetTiling measured;
  const SheetTiling* split = request.tiling;
  const SheetTile* tile = nullptr;
  SheetGeometry planGeometry = g;
  // Only a request for a tile (tile >= 0) with splitting switched on shows a window.
  if (request.tile >= 0 && layout.extras.split) {
    if (!split) {
      // Without a tiling from the caller, it is measured here with this sheet's scale and title
      // block.
      measured = sheetTiling(doc, layout, n, picture);
      split = &measured;
    }
    // A split measured even though the plan fits cuts nothing.
    if (!split->fits && !split->tiles.empty()) {
      const SheetTiling& tiling = *split;
      // A tile index past the end falls to the last tile.
      tile = &tiling.tiles[static_cast<size_t>(std::min<int>(request.tile, static_cast<int>(tiling.tiles.size()) - 1))];
      // The frame becomes the window on paper, and the origin puts the tile's top left at the
      // window's top left.
      planGeometry.frameLeft = px(tiling.paperLeft, cm);
      planGeometry.frameTop = px(tiling.paperTop, cm);
      planGeometry.frameRight = px(tiling.paperRight, cm);
      planGeometry.frameBottom = px(tiling.paperBottom, cm);
      planGeometry.originX = planGeometry.frameLeft - static_cast<int>(std::lround(tile->left * g.planScale));
      planGeometry.originY = planGeometry.frameTop - static_cast<int>(std::lround(tile->top * g.planScale));
    }
  }

  // Sizes fixed on paper follow the sheet's title unit.
  app().printerSizeFactor = static_cast<float>(g.titleUnit);
  // The lawn-fill setting is switched for the plan only and put back right after.
  const int lawnFill = app().printLawnFill;
  app().printLawnFill = layout.printLawnFill ? 1 : 0;

  platform::CanvasStateSaver keep(canvas);
  Rect plan = drawPlan(doc, canvas, layout, request, planGeometry);
  app().printLawnFill = lawnFill;

  // The title block and the marks are placed in device pixels with no clip.
  canvas.setViewportOrigin({0, 0});
  canvas.resetClip();
  drawTitleBlock(canvas, picture, titleBlockTexts(doc), g.width, g.height, g.titleUnit, g.marginRight, g.marginBottom, n);
  const TitleBlockPlace block = titleBlockPlace(picture, g.width, g.height, g.titleUnit, g.marginRight, g.marginBottom);
  // The title block must stay first: placeLegend reads taken.front() as the block.
  std::vector<Rect> taken{{block.left, block.top, block.left + block.width, block.top + block.height}};

  // The scale bar and the north arrow where the layout puts them, moved as
  // the designer dragged them.
  SheetGeometry out = g;
  const SheetExtras& extras = layout.extras;
  const int inset = px(0.5, cm);
  Point scaleBarAt{}, northCentre{};
  const int northSize = px(1.8, cm);
  // cm > 0 guards every mark whose size is measured in centimetres of paper.
  if (cm > 0 && extras.scaleBar) {
    const Size size = scaleBarSize(canvas, cm, n);
    // The bar's default place is the frame's bottom left, inset 0.5 cm, with `at` as its bottom
    // left corner.
    scaleBarAt = movedInto({g.frameLeft + inset, g.frameBottom - inset}, size, extras.scaleBarDx, extras.scaleBarDy,
                           cm, g, true);
    out.scaleBarBox = {scaleBarAt.x, scaleBarAt.y - size.cy, scaleBarAt.x + size.cx, scaleBarAt.y};
    taken.push_back(out.scaleBarBox);
  }
  if (cm > 0 && extras.northArrow) {
    // The arrow's default box sits in the frame's top right corner.
    const Point corner = movedInto({g.frameRight - inset - northSize, g.frameTop + inset}, {northSize, northSize},
                                   extras.northDx, extras.northDy, cm, g, false);
    northCentre = {corner.x + northSize / 2, corner.y + northSize / 2};
    out.northArrowBox = {corner.x, corner.y, corner.x + northSize, corner.y + northSize};
    taken.push_back(out.northArrowBox);
  }
  // drawTileMarks sees the title block, bar and arrow as places to avoid; its own places join
  // `taken` for the legend.
  if (tile) {
    for (const Rect& r : drawTileMarks(doc, canvas, layout, request, *split, *tile, g, planGeometry, block, taken))
      taken.push_back(r);
    // The legend keeps off the whole window.
    plan = {planGeometry.frameLeft, planGeometry.frameTop, planGeometry.frameRight, planGeometry.frameBottom};
  }
  // The bar and arrow are drawn after the tile marks, so they lie on top of the match lines.
  if (cm > 0 && extras.scaleBar) drawScaleBar(canvas, scaleBarAt, cm, n);
  if (cm > 0 && extras.northArrow) drawNorthArrow(canvas, northCentre, northSize, extras.northDeg);
  // On a split plan the legend goes on sheet 1 only.
  if (cm > 0 && extras.legend && (!tile || tile->number == 1)) {
    const std::vector<LegendRow> rows = legendRows(doc, reports::currentReportContext());
    // The caller learns from legendNeedsOwnSheet that the legend must go to renderLegendSheet.
    out.legendNeedsOwnSheet = !rows.empty() && !placeLegend(canvas, rows, g, plan, taken, cm);
  }

  // The frame's border is drawn last, with a 3-pixel pen, over everything else.
  canvas.setPen(platform::Pen::solid(0, 3));
  const int right = g.width - g.marginRight, bottom = g.height - g.marginBottom;
  canvas.line({g.marginLeft, g.marginTop}, {right, g.marginTop});
  canvas.line({g.marginLeft, bottom}, {right, bottom});
  canvas.line({g.marginLeft, g.marginTop}, {g.marginLeft, bottom});
  canvas.line({right, g.marginTop}, {right, bottom});
  return out;
}

namespace {

// The legend on sheets of its own: at 9 points when it fits one, else
// smaller down to 6, else its rows shared out over as many sheets as they
// need at 6 points. `parts` are [first, last) ranges of the rows.
struct LegendSheets {
  // unit is device pixels per point at the chosen size.
  double unit = 0;
  std::vector<std::pair<size_t, size_t>> parts;
};

LegendSheets layOutLegendSheets(Canvas& canvas, const std::vector<LegendRow>& rows, int width, int height, double cm) {
  LegendSheets out;
  // The first size at which the whole legend fits one sheet wins.
  for (double pt : {9.0, 7.5, 6.0}) {
    out.unit = cm / 28.35 * pt / 9.0;
    const Size size = legendSize(canvas, rows, out.unit);
    if (size.cx <= width && size.cy <= height) {
      out.parts.push_back({0, rows.size()});
      return out;
    }
  }
  // Here unit is that of 6 points. Example: height 2000 at unit 2.78 gives row 33 and padding 8,
  // so (2000 - 16) / 33 - 1 = 59 rows per sheet.
  const int rowHeight = std::max(1, static_cast<int>(std::lround(12 * out.unit)));
  const int padding = std::max(1, static_cast<int>(std::lround(3 * out.unit)));
  const size_t perSheet = static_cast<size_t>(std::max(1, (height - 2 * padding) / rowHeight - 1));
  for (size_t first = 0; first < rows.size(); first += perSheet)
    out.parts.push_back({first, std::min(rows.size(), first + perSheet)});
  // With no rows, one empty part keeps `parts` non-empty, so the clamp in renderLegendSheet always
  // finds a part.
  if (out.parts.empty()) out.parts.push_back({0, 0});
  return out;
}

}  // namespace

// Draws part `part` of the legend on a sheet of its own, with the title block and border, and
// returns how many such sheets the legend needs.
int renderLegendSheet(CGraphicPlane& doc, platform::Canvas& canvas, const PrintLayout& layout,
                      const SheetRequest& request, int part) {
  const int n = sheetPrintScale(doc, request.printScale);
  const SheetGeometry g = sheetGeometry(layout, request.devicePixelsPerCm, doc.pixelsPerCm, doc.scaleDenominator, n);
  platform::CanvasStateSaver keep(canvas);
  canvas.setViewportOrigin({0, 0});
  canvas.resetClip();
  const TitleBlockPicture none;
  const TitleBlockPicture& picture = request.titleBlock ? *request.titleBlock : none;
  drawTitleBlock(canvas, picture, titleBlockTexts(doc), g.width, g.height, g.titleUnit, g.marginRight, g.marginBottom, n);
  const double cm = request.devicePixelsPerCm;
  const std::vector<LegendRow> rows = legendRows(doc, reports::currentReportContext());
  const int inset = static_cast<int>(std::lround(0.5 * cm));
  // Above the title block.
  const TitleBlockPlace block = titleBlockPlace(picture, g.width, g.height, g.titleUnit, g.marginRight, g.marginBottom);
  const int width = g.frameRight - g.frameLeft - 2 * inset;
  // The legend's area ends above whichever is higher, the frame's bottom or the title block's top,
  // less the insets.
  const int height = std::min(g.frameBottom, block.top) - g.frameTop - 2 * inset;
  const LegendSheets sheets = layOutLegendSheets(canvas, rows, width, std::max(1, height), cm);
  // A part number outside the range falls to the first or last part.
  const auto [first, last] = sheets.parts[static_cast<size_t>(std::clamp(part, 0, static_cast<int>(sheets.parts.size()) - 1))];
  const std::vector<LegendRow> shown(rows.begin() + static_cast<std::ptrdiff_t>(first),
                                     rows.begin() + static_cast<std::ptrdiff_t>(last));
  drawLegend(canvas, shown, {g.frameLeft + inset, g.frameTop + inset}, sheets.unit);
  canvas.setPen(platform::Pen::solid(0, 3));
  const int right = g.width - g.marginRight, bottom = g.height - g.marginBottom;
  canvas.setBrush(platform::Brush::none());
  canvas.line({g.marginLeft, g.marginTop}, {right, g.marginTop});
  canvas.line({g.marginLeft, bottom}, {right, bottom});
  canvas.line({g.marginLeft, g.marginTop}, {g.marginLeft, bottom});
  canvas.line({right, g.marginTop}, {right, bottom});
  return static_cast<int>(sheets.parts.size());
}
