/*
 * Holds two placed plan objects built on the scalable symbol base: a free text drawn in its own
 * font, and a dimension line that measures itself. Every point is kept in pixels at the current
 * zoom and in plan units (pixels times scale, where scale is 1 / zoom), and the pixel values are
 * rebuilt from the plan units on Rescale. A dimension line is built by Start (first point), SetEnd
 * (second point) and Complete (offset point), which ends in Measure filling the label text. Drags
 * draw with an inverting raster op, so drawing the same figure twice restores the screen; each
 * drag step erases the old figure before drawing the new one.
 */
#include "objects/text_dimension.h"

#include <charconv>
#include <cmath>

#include "platform/i18n.h"
#include "platform/numtext.h"

using platform::Brush;
using platform::Pen;
using platform::RasterOp;

// --- free text -------------------------------------------------------------------

CWText::CWText() {
  // The text itself marks its position, so CWSymb::Draw and PickGrip leave out the separate label
  // grip.
  noLabelGrip = 1;
  text = "Tekst";
}

std::unique_ptr<CWBase> CWText::CloneAt(Point target) const {
  // The copy keeps all state, including scale; placeSymbolAt then moves the position and size grip
  // and recomputes their plan units with that scale.
  auto copy = std::make_unique<CWText>(*this);
  copy->placeSymbolAt(target);
  return copy;
}

void CWText::PlaceAt(Point click, double zoom) {
  kindWord = 0;
  // Scale must be set before placeSymbolAt, which converts the click into plan units with it; size
  // is set first too because the size grip is placed size pixels to the right. Example: sizeU 20
  // at zoom 2 gives size 40.
  scale = 1.0 / zoom;
  size = static_cast<int>(sizeU * zoom);
  placeSymbolAt(click);
}

platform::Font CWText::font() const {
  platform::Font f;
  f.face = fontFace;
  // Dividing by scale multiplies by zoom: fontHeight 10 at zoom 2 (scale 0.5) gives 20, plus 1 is
  // 21; the added 1 turns a height truncated to 0 into 1.
  f.height = static_cast<int>(fontHeight / scale) + 1;
  f.weight = fontWeight;
  f.italic = italic != 0;
  f.underline = underline != 0;
  f.escapement = textAngle;
  return f;
}

void CWText::DrawLabel() {
  if (!dc) return;
  platform::CanvasStateSaver keep(*dc);
  dc->setFont(font());
  dc->setTextColour(textColour);
  dc->text({posX, posY}, text);
}

// Only the position grip moves a text; the cross is drawn at the old place, which undoes the cross
// of the previous step, and again at the new place.
void CWText::DragGrip(Point to, Point from) {
  if (!dc || !posGripPicked) return;
  (void)from;
  platform::CanvasStateSaver keep(*dc);
  // The raster op in use is kept in savedRop and put back at the end, so later drawing is not
  // inverted.
  savedRop = static_cast<int>(dc->rasterOp());
  dc->setRasterOp(RasterOp::Not);
  dc->setPen(Pen::solid(0, 2));
  const auto cross = [&](Point c) {
    dc->line({c.x - 5, c.y}, {c.x + 5, c.y});
    dc->line({c.x, c.y - 5}, {c.x, c.y + 5});
  };
  cross({posX, posY});
  placeSymbolAt(to);
  cross({posX, posY});
  dc->setRasterOp(static_cast<RasterOp>(savedRop));
}

void CWText::DrawHighlighted() {
  if (!dc) return;
  platform::CanvasStateSaver keep(*dc);
  dc->setPen(Pen::solid(0, 1));
  // The highlight mark is a cross reaching 5 pixels left and up and 10 pixels right and down from
  // the position.
  dc->line({posX - 5, posY}, {posX + 10, posY});
  dc->line({posX, posY - 5}, {posX, posY + 10});
}

std::string CWText::GetKindName() const { return platform::trCp("Objects", "Wstawiony Tekst"); }

// --- dimension line ----------------------------------------------------------------


CWDimension::CWDimension() { endGripColour = app().settings.systemPointColour; }

// The calibration pair taken here (grid step in pixels and its length in metres times zoom) is
// what Measure uses for snapped lines that run along an axis. All points start on `a`, and the
// end's plan units are copied from those placeSymbolAt just computed.
void CWDimension::Start(Point a, double zoom, int gridStepPixels, float gridStepMetresTimesZoom) {
  kindWord = 0;
  scale = 1.0 / zoom;
  zoomF = static_cast<float>(zoom);
  calibPixels = gridStepPixels;
  calibLength = gridStepMetresTimesZoom;
  placeSymbolAt(a);
  endAx = endBx = a.x;
  endAy = endBy = a.y;
  endAUx = endBUx = posUx;
  endAUy = endBUy = posUy;
  hasEnd = hasOffset = complete = 0;
  updateGeometry();
}

// End and offset point both go to `b`, so the extension lines have no length until Complete moves
// the offset point.
void CWDimension::SetEnd(Point b) {
  endAx = endBx = b.x;
  endAy = endBy = b.y;
  endAUx = endBUx = b.x * scale;
  endAUy = endBUy = b.y * scale;
  hasEnd = 1;
  updateGeometry();
}

// Only the offset point moves here; Measure runs last so that the label text reflects the finished
// line.
void CWDimension::Complete(Point c) {
  endBx = c.x;
  endBy = c.y;
  endBUx = c.x * scale;
  endBUy = c.y * scale;
  hasOffset = 1;
  complete = 1;
  updateGeometry();
  Measure();
}

// Marks the line as finished and rebuilds all pixel coordinates and the normal from the plan-unit
// fields at zoom 1.
void CWDimension::restoreFromPlanUnits() {
  hasEnd = hasOffset = complete = 1;
  Rescale(1.0f);
}

void CWDimension::updateGeometry() {
  const double dx = endAx - posX, dy = endAy - posY;
  const double l = std::sqrt(dx * dx + dy * dy);
  // A line of no length has no direction; its extension lines stay on it.
  normalX = l > 0 ? dy / l : 0.0;
  normalY = l > 0 ? -dx / l : 0.0;
  labelAnchorX = (posX + endAx) / 2;
  labelAnchorY = (posY + endAy) / 2;
}

std::string CWDimension::formatLength(float metres) {
  // Three significant digits in the shortest form; a length of a thousand
  // metres or more (or a vanishing one) would need an exponent there, and is
  // shown with two decimals instead.
  char buf[64];
  // Examples: 12.345 gives "12.3", padded to "12.30 m"; 5 gives "5", then "5.00 m"; 1.234 gives
  // "1.23 m" unchanged; 123.4 gives "123", then "123.00 m"; 1234 gives "1.23e+03", so formatFixed
  // is used.
  const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(metres), std::chars_format::general, 3);
  std::string s(buf, r.ptr);
  if (s.find('e') != std::string::npos) return platform::formatFixed(metres, 2) + " m";
  const auto point = s.find('.');
  if (point == std::string::npos)
    s += ".00";
  else if (s.size() - point - 1 == 1)
    s += "0";
  return s + " m";
}

void CWDimension::Measure() {
  const int dx = endAx - posX, dy = endAy - posY;
  const double pixels = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  const double zoom = 1.0 / scale;
  const bool snapped = app().planView && app().planView->snapToGrid();
  // Only a snapped line that is horizontal or vertical uses the grid calibration. Example: 40
  // pixels, calibPixels 20, calibLength 2.0 at zoom 2 gives 40 / 20 * 2.0 / 2 = 2.0 m.
  if (snapped && (dx == 0 || dy == 0) && calibPixels > 0) {
    lengthM = static_cast<float>(pixels / calibPixels * calibLength / zoom);
  } else {
    // Lines created without a grid step fall back to the drawing scale.
    const DocumentValues s = documentValues();
    // The pixel length is converted with the document's scale denominator and pixels per
    // centimetre, then divided by the current zoom.
    lengthM = static_cast<float>(planUnitsToMetres(pixels, s.scaleDenominator, s.pixelsPerCm) / zoom);
  }
  // The label text is cut to kMaxText characters.
  text = formatLength(lengthM).substr(0, kMaxText);
}

// The midpoint plus the label offset, which is stored in plan units and converted to pixels.
Point CWDimension::labelPoint() const { return labelAnchor({labelAnchorX, labelAnchorY}); }

void CWDimension::MoveLabelTo(Point p) { setLabelOffsetTo(p, {labelAnchorX, labelAnchorY}); }

void CWDimension::Rescale(float zoom) {
  // The base rescales position, size and scale but not zoomF or the end points, which are rebuilt
  // here from plan units before the normal and midpoint are recomputed.
  CWSymb::Rescale(zoom);
  zoomF = zoom;
  endAx = static_cast<int>(zoom * endAUx);
  endAy = static_cast<int>(zoom * endAUy);
  endBx = static_cast<int>(zoom * endBUx);
  endBy = static_cast<int>(zoom * endBUy);
  updateGeometry();
}

void CWDimension::DrawLabel() {
  if (!dc) return;
  platform::CanvasStateSaver keep(*dc);
  const AppSettings& s = app().settings;
  platform::Font f = dc->font();
  f.face = s.labelFontFace;
  f.weight = s.labelFontWeight;
  // Unlike CWText, the label height is multiplied by zoom without adding 1.
  f.height = static_cast<int>(s.labelFontHeight / scale);
  f.escapement = labelAngle;
  dc->setFont(f);
  dc->text(labelPoint(), text);
}

void CWDimension::drawArrowhead(Point tip, double ux, double uy, double zoom) {
  // (ux, uy) points from the tip back along the line.
  const double bx = tip.x + ux * 8 * zoom, by = tip.y + uy * 8 * zoom;
  const double px = -uy * 2 * zoom, py = ux * 2 * zoom;
  dc->polygon({tip, {static_cast<int>(bx + px), static_cast<int>(by + py)},
               {static_cast<int>(bx - px), static_cast<int>(by - py)}});
}

void CWDimension::DrawSymbol() {
  if (!dc || !hasEnd) return;
  const Point a{posX, posY}, b{endAx, endAy};
  dc->line(a, b);
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double l = std::sqrt(dx * dx + dy * dy);
  if (l > 0) {
    // Arrowheads are filled in the pen colour; the brush then goes back to none, as drawFigureWith
    // set it.
    dc->setBrush(Brush::solid(dc->pen().colour));
    const double zoom = 1.0 / scale;
    // The head at the end points back toward the start, and the head at the start points toward
    // the end.
    drawArrowhead(b, -dx / l, -dy / l, zoom);
    drawArrowhead(a, dx / l, dy / l, zoom);
    dc->setBrush(Brush::none());
  }
  if (hasOffset) {
    // The extension length is the signed x distance from the end to the offset point, laid along
    // the normal from both ends.
    const double d = endBx - endAx;
    const int ex = static_cast<int>(normalX * d), ey = static_cast<int>(normalY * d);
    dc->line(a, {a.x + ex, a.y + ey});
    dc->line(b, {b.x + ex, b.y + ey});
  }
}

void CWDimension::Draw() {
  if (!dc) return;
  drawFigureWith(Pen::solid(0, 1));
  // The grips drawn are the position, the end once it exists, and the label if shown.
  if (!showGrips) return;
  drawGrip({posX, posY}, posGripColour);
  if (hasEnd) drawGrip({endAx, endAy}, endGripColour);
  if (labelShown) drawGrip(labelPoint(), app().settings.systemPointColour);
}

void CWDimension::ResetGrips() {
  // The base clears the position and size grips; the end grip is this class's own.
  CWSymb::ResetGrips();
  endGripColour = app().settings.systemPointColour;
  endGripPicked = 0;
}

int CWDimension::PickGrip(Point p, int mode) {
  // The end wins over the position, which wins over the label. Mode 1 allows only the position
  // grip, and any other mode except 0 picks nothing. A hit redraws to show the picked colour.
  if (mode == 0 && hasEnd && hitGrip(p, {endAx, endAy})) {
    endGripColour = kPickedGripColour;
    endGripPicked = 1;
  } else if ((mode == 0 || mode == 1) && hitGrip(p, {posX, posY})) {
    posGripColour = kPickedGripColour;
    posGripPicked = 1;
  } else if (mode == 0 && labelShown && hitGrip(p, labelPoint())) {
    labelGripPicked = 1;
  } else {
    return 0;
  }
  Draw();
  return 1;
}

void CWDimension::DragGrip(Point to, Point) {
  if (!dc) return;
  platform::CanvasStateSaver keep(*dc);
  savedRop = static_cast<int>(dc->rasterOp());
  dc->setRasterOp(RasterOp::Not);
  const Pen pen = Pen::solid(0, 2);
  if (posGripPicked || endGripPicked) {
    // Drawing the figure again at its old place with the inverting raster op erases the previous
    // step's drawing.
    drawFigureWith(pen);  // erases the figure at its old place
    if (posGripPicked) {
      posX = to.x;
      posY = to.y;
      posUx = posX * scale;
      posUy = posY * scale;
    } else {
      // The offset point follows the end.
      endBx += to.x - endAx;
      endBy += to.y - endAy;
      endAx = to.x;
      endAy = to.y;
      endAUx = endAx * scale;
      endAUy = endAy * scale;
      endBUx = endBx * scale;
      endBUy = endBy * scale;
    }
    updateGeometry();
    drawFigureWith(pen);
    // The label text is remeasured on every step of the drag.
    Measure();
  } else if (labelGripPicked) {
    dc->setPen(pen);
    const Point old = labelPoint();
    // A 7 by 7 outline around the label anchor, erased at the old place and drawn at the new one.
    dc->rectangle({old.x - 3, old.y - 3, old.x + 4, old.y + 4});
    MoveLabelTo(to);
    const Point now = labelPoint();
    dc->rectangle({now.x - 3, now.y - 3, now.x + 4, now.y + 4});
  }
  dc->setRasterOp(static_cast<RasterOp>(savedRop));
}

void CWDimension::DrawHighlighted() { drawFigureWith(Pen::solid(app().settings.highlightColour, 2)); }

std::string CWDimension::GetKindName() const { return platform::trCp("Objects", "Linie wymiarujące"); }
