/*
 * A canvas that paints nothing and only gathers the bounding box of what is drawn on it, in
 * coordinates shifted by its origin, along with the colour of the first item added. Each primitive
 * turns into a rectangle, widened by half the pen width where it has an outline. Items drawn with
 * a null pen, and with a null brush where they fill, add nothing. Arcs add only the extreme points
 * they pass, and texts add a box estimated from the font height.
 */
#include "platform/bounds_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {
// The largest coordinate a text's box is given.
constexpr int64_t kMaxExtent = 1'000'000'000;
}  // namespace

// A null pen adds no margin; otherwise width 1 gives 1 and width 4 gives 3.
int BoundsCanvas::penMargin() const { return pen_.style == PenStyle::Null ? 0 : std::max(1, pen_.width) / 2 + 1; }

// The first rectangle sets the box and every later one widens it. Only the first colour is kept.
void BoundsCanvas::add(Rect r, int margin, Colour c) {
  r = {r.left + origin_.x - margin, r.top + origin_.y - margin, r.right + origin_.x + margin,
       r.bottom + origin_.y + margin};
  if (r.right < r.left) std::swap(r.left, r.right);
  if (r.bottom < r.top) std::swap(r.top, r.bottom);
  if (empty_) {
    box_ = r;
    empty_ = false;
  } else {
    box_ = {std::min(box_.left, r.left), std::min(box_.top, r.top), std::max(box_.right, r.right),
            std::max(box_.bottom, r.bottom)};
  }
  if (!colourSeen_) {
    colour_ = c;
    colourSeen_ = true;
  }
}

void BoundsCanvas::addBox(const Rect& r, bool filled) {
  const bool outlined = pen_.style != PenStyle::Null;
  // A shape counts if it has an outline, or if it is filled with a brush that isn't null; the
  // outline colour wins.
  if (!outlined && !(filled && brush_.style != BrushStyle::Null)) return;
  add(r, penMargin(), outlined ? pen_.colour : brush_.colour);
}

void BoundsCanvas::line(Point from, Point to) {
  if (pen_.style == PenStyle::Null) return;
  // Right and bottom are exclusive, hence the +1: a width-1 line from (0,0) to (10,0) at origin
  // zero adds {-1,-1,12,2}.
  add({std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x) + 1, std::max(from.y, to.y) + 1},
      penMargin(), pen_.colour);
}

void BoundsCanvas::polyline(const std::vector<Point>& points) {
  for (size_t i = 1; i < points.size(); ++i) line(points[i - 1], points[i]);
}

void BoundsCanvas::polygon(const std::vector<Point>& points) {
  if (points.empty()) return;
  Rect r{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Point& p : points) {
    r.left = std::min(r.left, p.x);
    r.top = std::min(r.top, p.y);
    r.right = std::max(r.right, p.x);
    r.bottom = std::max(r.bottom, p.y);
  }
  // The polygon's vertices are boxed and treated as filled, so a brush alone also counts.
  addBox({r.left, r.top, r.right + 1, r.bottom + 1}, true);
}

void BoundsCanvas::arc(const Rect& box, Point start, Point end) {
  if (pen_.style == PenStyle::Null) return;
  // Drawn as the painting canvas draws it: counter-clockwise on the screen
  // from the start radial to the end radial, the whole outline when they meet.
  const double left0 = box.left, top0 = box.top, right0 = box.right, bottom0 = box.bottom;
  const double cx = (left0 + right0) / 2, cy = (top0 + bottom0) / 2;
  const double rx = std::fabs(right0 - left0) / 2, ry = std::fabs(bottom0 - top0) / 2;
  auto angle = [&](Point p) {
    const double dx = p.x - cx, dy = cy - p.y;
    return (dx == 0 && dy == 0) ? 0.0 : std::atan2(dy, dx);
  };
  const double a0 = angle(start);
  // Angles are measured with y pointing up, and the span is brought into (0, 2π]; equal radials
  // give a full circle.
  double span = angle(end) - a0;
  while (span <= 1e-9) span += 2 * M_PI;
  while (span > 2 * M_PI) span -= 2 * M_PI;
  // A full or non-finite span adds the whole box as an outline only.
  if (!std::isfinite(span) || span >= 2 * M_PI - 1e-9) return addBox(box, false);
  double left = 0, top = 0, right = 0, bottom = 0;
  bool first = true;
  auto take = [&](double a) {
    const double x = cx + rx * std::cos(a), y = cy - ry * std::sin(a);
    left = first ? x : std::min(left, x);
    right = first ? x : std::max(right, x);
    top = first ? y : std::min(top, y);
    bottom = first ? y : std::max(bottom, y);
    first = false;
  };
  take(a0);
  take(a0 + span);
  // The points due east, north, west and south the arc passes.
  for (int k = static_cast<int>(std::ceil(a0 / (M_PI / 2))); k * (M_PI / 2) < a0 + span; ++k) take(k * (M_PI / 2));
  add({static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)), static_cast<int>(std::ceil(right)) + 1,
       static_cast<int>(std::ceil(bottom)) + 1},
      penMargin(), pen_.colour);
}

void BoundsCanvas::fillRect(const Rect& r, Colour c) { add(r, 0, c); }

Size BoundsCanvas::textExtent(const std::string& text) const {
  // In 64 bits and held to what a device can take: a damaged file can ask
  // for letters of any height.
  const int64_t h = std::clamp<int64_t>(font_.height, 1, kMaxExtent);
  // The width is estimated as 3/5 of the height per character, plus 1: 10 characters at height 20
  // give 121 by 20.
  const int64_t w = static_cast<int64_t>(std::min<size_t>(text.size(), kMaxExtent)) * h * 3 / 5 + 1;
  return {static_cast<int>(std::min<int64_t>(w, kMaxExtent)), static_cast<int>(h)};
}

void BoundsCanvas::text(Point at, const std::string& text) {
  const Size s = textExtent(text);
  // A turned text may reach as far as its length in any direction.
  const int64_t reach = font_.escapement % 3600 == 0 ? 0 : std::max(s.cx, s.cy);
  auto held = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -kMaxExtent, kMaxExtent)); };
  add({held(at.x - reach), held(at.y - reach), held(int64_t{at.x} + s.cx + reach), held(int64_t{at.y} + s.cy + reach)},
      0, text_);
}

}  // namespace platform
