/*
 * Builds a plan overlay from a coverage analysis and paints it. makeCoverageOverlay copies the
 * grid's origin and cell size, chooses the top of the colour scale, and colours every cell into an
 * image with alpha against that top. paintUnderObjects stretches the image over the grid's extent
 * at the current zoom. paintLegend labels the scale in mm/h, from dry up to scaleTop, with comma
 * decimals.
 */
#include "view/coverage_overlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "document/graphic_plane.h"
#include "platform/i18n.h"
#include "platform/textcodec.h"
#include "watering/coverage.h"

CoverageOverlay makeCoverageOverlay(const CoverageResult& r, const std::string& title) {
  CoverageOverlay o;
  o.title = title;
  o.originX = r.originX;
  o.originY = r.originY;
  o.cellU = r.cellU;
  // The scale top is fixed before the pixels are made, because each cell's colour is computed
  // relative to it.
  o.scaleTop = coverageScaleTop(r);
  o.map.width = r.cols;
  o.map.height = r.rows;
  o.map.alpha = true;
  const std::vector<unsigned> px = coverageMapPixels(r, o.scaleTop);
  o.map.pixels.assign(px.begin(), px.end());
  return o;
}

void CoverageOverlay::paintUnderObjects(const CGraphicPlane& doc, platform::Canvas& canvas) const {
  // An overlay with no cells draws nothing.
  if (map.width <= 0) return;
  const double z = doc.zoom;
  const auto px = [z](double u) { return overlayPixels(u, z); };
  // The image covers cols × cellU by rows × cellU plan units from the origin, so each cell's pixel
  // is stretched to its cell's size at this zoom.
  const platform::Rect dest{px(originX), px(originY), px(originX + map.width * cellU), px(originY + map.height * cellU)};
  canvas.drawImage(dest, map, {0, 0, map.width, map.height});
}

void CoverageOverlay::paintLegend(platform::Canvas& canvas, int x, int y) const {
  // From dry to the top of the scale.
  const auto tick = [this](int k) {
    // Ticks are quarters of scaleTop: with 10, k = 1 gives 2.5 (non-integer below 10, so "%.1f"),
    // which is printed as "2,5"; k = 2 gives "5".
    const double v = scaleTop * k / 4.0;
    char text[32];
    std::snprintf(text, sizeof text, v < 10 && v != std::floor(v) ? "%.1f" : "%.0f", v);
    std::string s = text;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
  };
  paintLegendBox(canvas, x, y, title, tick, "mm/h", platform::cp1250ToUtf8(platform::trCp("PlanPainter", "sucho")));
}
