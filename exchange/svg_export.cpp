/*
 * Renders the plan with Qt's SVG generator into a memory buffer and then replaces the target file
 * in one write. The plan painter draws through SvgFigures, which passes each call on to a QPainter
 * canvas. On the way it swaps patterned brushes for solid mean colours and cuts lines and
 * polylines against the current clip itself, holding that clip in device pixels. wholePlanView
 * paints the plan once onto a bounds-recording canvas, then derives the scroll and client size
 * that frame the whole plan.
 */
#include "exchange/svg_export.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cstdint>
#include <cmath>

#include "document/graphic_plane.h"
#include "platform/bounds_canvas.h"
#include "platform/canvas_qpainter.h"
#include "platform/forwarding_canvas.h"
#include "platform/i18n.h"
#include "platform/qt_text.h"
#include "platform/replace_file.h"
#include "platform/textcodec.h"

namespace exchange {

namespace {

using platform::Point;
using platform::Rect;

// What the SVG generator cannot take, given in a form it can: a tiled
// picture fills with the picture's mean colour, and the clip that keeps a
// building's hatch inside its walls is applied to the hatch's lines here,
// since the generator writes no clip paths.
class SvgFigures : public platform::ForwardingCanvas {
 public:
  using ForwardingCanvas::ForwardingCanvas;

  void setBrush(const platform::Brush& b) override {
    // The tiled picture becomes a solid brush of its average colour.
    if (b.style == platform::BrushStyle::Pattern && b.pattern) return d_.setBrush(platform::Brush::solid(meanColour(*b.pattern)));
    d_.setBrush(b);
  }
  void setClipRect(const Rect& r) override {
    // The rectangle becomes a four-corner polygon so that a single clipping path serves every
    // shape.
    clipTo({{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}});
    d_.setClipRect(r);
  }
  void setClipPolygon(const std::vector<Point>& points) override {
    clipTo(points);
    d_.setClipPolygon(points);
  }
  void setClipEllipse(const Rect& box) override {
    std::vector<Point> ring;
    const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
    // Approximates the ellipse with 72 points in 5° steps (π/36), rounded to integer pixels.
    for (int i = 0; i < 72; ++i)
      ring.push_back({static_cast<int>(std::lround(cx + box.width() / 2.0 * std::cos(i * M_PI / 36))),
                      static_cast<int>(std::lround(cy + box.height() / 2.0 * std::sin(i * M_PI / 36)))});
    clipTo(ring);
    d_.setClipEllipse(box);
  }
  void resetClip() override {
    // With clip_ empty, line and polyline pass straight through to the device.
    clip_.clear();
    d_.resetClip();
  }
  void line(Point from, Point to) override {
    if (clip_.empty()) return d_.line(from, to);
    // clip_ is held in device pixels, so the endpoints are shifted by the viewport origin here and
    // shifted back in `at`.
    const Point o = d_.viewportOrigin();
    const double ax = from.x + o.x, ay = from.y + o.y, bx = to.x + o.x, by = to.y + o.y;
    // Where the line crosses the clip's edges, and which pieces lie inside.
    std::vector<double> cuts{0.0, 1.0};
    for (size_t i = 0, j = clip_.size() - 1; i < clip_.size(); j = i++) {
      const double px = clip_[j].x, py = clip_[j].y, qx = clip_[i].x, qy = clip_[i].y;
      const double den = (bx - ax) * (qy - py) - (by - ay) * (qx - px);
      // A zero denominator means the line is parallel to this edge; such an edge gives no
      // crossing.
      if (std::fabs(den) < 1e-12) continue;
      // t runs along the line and u along the edge. A crossing counts only strictly inside the
      // line and on the edge, so 0 and 1 stay as the only ends.
      const double t = ((px - ax) * (qy - py) - (py - ay) * (qx - px)) / den;
      const double u = ((px - ax) * (by - ay) - (py - ay) * (bx - ax)) / den;
      if (t > 0 && t < 1 && u >= 0 && u <= 1) cuts.push_back(t);
    }
    // Sorted cuts split the line into pieces. Each piece is kept when its midpoint is inside.
    // Crossings at t=0.3 and 0.7 of a line whose ends lie outside leave only [0.3,0.7] drawn.
    std::sort(cuts.begin(), cuts.end());
    for (size_t k = 1; k < cuts.size(); ++k) {
      const double t0 = cuts[k - 1], t1 = cuts[k], tm = (t0 + t1) / 2;
      // Near-zero pieces come from duplicate cuts where the line passes through a vertex.
      if (t1 - t0 < 1e-9 || !inside(ax + (bx - ax) * tm, ay + (by - ay) * tm)) continue;
      auto at = [&](double t) {
        return Point{static_cast<int>(std::lround(ax + (bx - ax) * t)) - o.x, static_cast<int>(std::lround(ay + (by - ay) * t)) - o.y};
      };
      d_.line(at(t0), at(t1));
    }
  }
  void polyline(const std::vector<Point>& points) override {
    if (clip_.empty()) return d_.polyline(points);
    // Each segment is clipped on its own, so a clipped polyline is drawn as separate lines.
    for (size_t i = 1; i < points.size(); ++i) line(points[i - 1], points[i]);
  }

 private:
  static platform::Colour meanColour(const platform::Image& image) {
    // An empty picture gives white.
    if (image.pixels.empty()) return 0xFFFFFF;
    unsigned long long r = 0, g = 0, b = 0;
    for (uint32_t p : image.pixels) {
      // Pixels are read with red in bits 16–23, then repacked with blue high, e.g. 0x00FF0000
      // averages to 0x000000FF.
      r += (p >> 16) & 0xFF;
      g += (p >> 8) & 0xFF;
      b += p & 0xFF;
    }
    const unsigned long long n = image.pixels.size();
    // Colours are 0x00BBGGRR.
    return static_cast<platform::Colour>((b / n) << 16 | (g / n) << 8 | (r / n));
  }
  void clipTo(const std::vector<Point>& logical) {
    const Point o = d_.viewportOrigin();
    clip_.clear();
    for (const Point& p : logical) clip_.push_back({p.x + o.x, p.y + o.y});
    // Fewer than three points cannot enclose anything, so the clip is treated as none.
    if (clip_.size() < 3) clip_.clear();
  }
  // Even-odd ray cast: each edge crossed to the right of the point flips the result. Horizontal
  // edges fail the first test, so they never divide by zero.
  bool inside(double x, double y) const {
    bool in = false;
    for (size_t i = 0, j = clip_.size() - 1; i < clip_.size(); j = i++)
      if ((clip_[i].y > y) != (clip_[j].y > y) &&
          x < (clip_[j].x - clip_[i].x) * (y - clip_[i].y) / static_cast<double>(clip_[j].y - clip_[i].y) + clip_[i].x)
        in = !in;
    return in;
  }

  std::vector<Point> clip_;  // device pixels; empty for none
};

}  // namespace

bool writePlanSvg(CGraphicPlane& doc, const PlanViewState& view, const std::string& path, std::string& error) {
  // A client of zero or less is raised to 1×1 so the generator gets a valid size and view box.
  const int width = std::max(1, view.client.cx), height = std::max(1, view.client.cy);
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(width, height));
    svg.setViewBox(QRect(0, 0, width, height));
    svg.setTitle(QString::fromUtf8("VERDIMO"));
    svg.setDescription(platform::toQString(doc.objectName));
    QPainter painter;
    if (!painter.begin(&svg)) {
      error = platform::trCp("Svg", "Nie można utworzyć rysunku SVG.");
      return false;
    }
    {
      platform::QPainterCanvas device(painter);
      SvgFigures canvas(device);
      paintPlan(doc, canvas, view);
    }
    painter.end();
  }
  if (!platform::replaceFile(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))) {
    // The path goes into the message in Windows-1250, matching the encoding of `error`.
    error = platform::substituted(platform::trCp("Svg", "Nie można zapisać pliku %1."), {platform::utf8ToCp1250(path)});
    return false;
  }
  return true;
}

PlanViewState wholePlanView(CGraphicPlane& doc, int margin) {
  PlanViewState view;
  platform::BoundsCanvas bounds;
  PlanViewState measure;
  // With the grid off and a client of 2^30 on each side, the painter draws everything onto the
  // bounds canvas, which records only the extent.
  measure.gridShown = 0;
  measure.client = {1 << 30, 1 << 30};
  paintPlan(doc, bounds, measure);
  if (bounds.empty()) {
    // Nothing drawn: an empty plan gets an 800×600 view with no scroll.
    view.client = {800, 600};
    return view;
  }
  const platform::Rect b = bounds.bounds();
  // The plan's corner at the margin: the logical origin moves as far.
  view.scroll = {margin - b.left, margin - b.top};
  // A vector drawing has no pixels to run out of: the whole plan, however
  // large, held only to what the painter's integers take.
  constexpr int kMostSide = 1 << 26;
  auto side = [&](int from, int to) {
    // The span plus both margins is computed in 64 bits and clamped to [16, 2^26]: left -150,
    // right 850 and margin 20 give 1040.
    return static_cast<int>(std::clamp<int64_t>(int64_t{to} - from + 2 * margin, 16, kMostSide));
  };
  view.client = {side(b.left, b.right), side(b.top, b.bottom)};
  return view;
}

}  // namespace exchange
