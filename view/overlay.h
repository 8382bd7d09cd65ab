#pragma once
// What a calculation lays over the plan: a map under the objects, marks over
// them, and a legend in the view's bottom-left corner. The calculations fill
// an overlay from their results (the watering analysis its precipitation map,
// the pipe network its velocities and pressures); the plan painter draws
// every overlay of the view through this one interface, so that neither the
// document nor the painter knows the calculations.

#include <functional>
#include <string>

#include "platform/canvas.h"

class CGraphicPlane;

class PlanOverlay {
 public:
  virtual ~PlanOverlay() = default;
  // Over the terrain, under the grid and the irrigation objects.
  virtual void paintUnderObjects(const CGraphicPlane& doc, platform::Canvas& canvas) const;
  // Over the irrigation objects.
  virtual void paintOverObjects(const CGraphicPlane& doc, platform::Canvas& canvas) const;
  // How many legend boxes it shows, and the boxes themselves from (x, y)
  // down, in view pixels.
  virtual int legendBoxes() const { return 0; }
  virtual void paintLegend(platform::Canvas& canvas, int x, int y) const;
};

// A legend box's size and the gap between boxes, in view pixels.
inline constexpr int kLegendBoxWidth = 250;
inline constexpr int kLegendBoxHeight = 74;
inline constexpr int kLegendGap = 8;

// A legend's box at (x, y): a title, the colour bar with five ticks named
// by `tick`, the unit under it and a swatch of the warning colour with its
// name (texts in UTF-8).
void paintLegendBox(platform::Canvas& canvas, int x, int y, const std::string& title,
                    const std::function<std::string(int)>& tick, const std::string& unit, const std::string& warning);

// The colour of the maps' scale at t in 0..1, and the colour of what is out
// of bounds (a dry cell, a fast pipe, a head below its table).
platform::Colour overlayScaleColour(double t);
platform::Colour overlayWarningColour();

// A plan-unit coordinate in view pixels at `zoom`, held within what a device
// takes.
int overlayPixels(double units, double zoom);
