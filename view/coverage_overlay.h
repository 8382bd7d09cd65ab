#pragma once
// The watering analysis's precipitation map laid over the terrain: one pixel
// per cell of `cellU` plan units from (originX, originY), with its legend.

#include <string>

#include "platform/canvas.h"
#include "view/overlay.h"

struct CoverageResult;

struct CoverageOverlay : PlanOverlay {
  platform::Image map;  // with alpha
  double originX = 0, originY = 0, cellU = 1;
  double scaleTop = 10;  // mm/h at the top of the colour scale
  std::string title;     // UTF-8, e.g. "Opad: wszystkie sekcje"

  void paintUnderObjects(const CGraphicPlane& doc, platform::Canvas& canvas) const override;
  int legendBoxes() const override { return 1; }
  void paintLegend(platform::Canvas& canvas, int x, int y) const override;
};

// The overlay of an analysis's map.
CoverageOverlay makeCoverageOverlay(const CoverageResult& r, const std::string& title);
