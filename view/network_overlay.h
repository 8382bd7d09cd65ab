#pragma once
// The pipe network laid over the plan: each stretch of pipe in the colour of
// its water's velocity, each head in that of its pressure (the colours of the
// precipitation map; what is out of bounds in its warning colour), with the
// legends of both.

#include <vector>

#include "geometry/point.h"
#include "view/overlay.h"

namespace network {
struct Result;
}

struct NetworkOverlay : PlanOverlay {
  struct Stroke {
    PointD a, b;  // plan units
    double velocityMS = 0;
  };
  struct Dot {
    PointD at;
    double pressureAtm = 0;
    bool belowTable = false;
  };
  std::vector<Stroke> strokes;
  std::vector<Dot> dots;
  double lowAtm = 0, highAtm = 0;  // the heads' pressures the scale spans

  void paintOverObjects(const CGraphicPlane& doc, platform::Canvas& canvas) const override;
  int legendBoxes() const override { return 2; }
  void paintLegend(platform::Canvas& canvas, int x, int y) const override;
};

// The overlay of a network's solve: every section, each head in its own,
// each stretch of pipe at its fastest.
NetworkOverlay makeNetworkOverlay(const network::Result& r, const CGraphicPlane& doc);
