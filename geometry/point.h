#pragma once
// A point of the plan in plan units (pixels at zoom 1), as the objects, the
// terrain and every calculation on the plan's geometry keep it.

// A point in plan units.
struct PointD {
  double x = 0;
  double y = 0;
  friend bool operator==(const PointD&, const PointD&) = default;
};
