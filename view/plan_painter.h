#pragma once
// Painting a plan as the plan view shows it: background, terrain, grid,
// objects with their labels, flows and the selection, and the overlays the
// calculations fill (view/overlay.h) with their legends.

#include <string>
#include <vector>

#include "document/graphic_plane.h"
#include "platform/canvas.h"
#include "view/coverage_overlay.h"
#include "view/network_overlay.h"

// The display switches the plan view owns, and what painting needs of it.
struct PlanViewState {
  int gridShown = 1;
  int hideBackground = 0;
  int snapToGrid = 0;
  int editFilter = 0;  // 0 "Wszystko", 1 "Teren", 2 "System"
  int printPreviewVisible = 0;
  platform::Point scroll;     // the view's scroll offset (logical origin on the device)
  platform::Size client;      // the client area in pixels
  const platform::Image* background = nullptr;  // the loaded background image
  const CoverageOverlay* coverage = nullptr;     // the precipitation map, when shown
  const NetworkOverlay* network = nullptr;       // the pressures of the pipe network, when shown

  // The overlays shown, from the bottom of the legends' stack up.
  std::vector<const PlanOverlay*> overlays() const;
};

// The grid step in pixels at the document's zoom.
double gridStepPixels(const CGraphicPlane& doc);

// The grid from the canvas's logical origin at the document's zoom, its line
// numbers along the top and left edges of the view.
void paintGrid(CGraphicPlane& doc, platform::Canvas& canvas, const PlanViewState& view);

void paintPlan(CGraphicPlane& doc, platform::Canvas& canvas, const PlanViewState& view);

// What the overlays draw over the objects.
void paintOverlaysOverObjects(const CGraphicPlane& doc, platform::Canvas& canvas, const PlanViewState& view);
// The overlays' legends stacked up from the view's bottom-left corner.
void paintOverlayLegends(platform::Canvas& canvas, const PlanViewState& view);
// What paintPlan draws under the objects: background, terrain, grid. False
// when the objects are not to be drawn (the print preview covers the plan).
bool paintPlanUnderObjects(CGraphicPlane& doc, platform::Canvas& canvas, const PlanViewState& view);
