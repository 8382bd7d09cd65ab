#pragma once
// The heads' flow against pressure: what a head or a drip line draws at the
// pressure at its point, as it evaluates itself from its catalogue tables.
// The network solves flows and pressures together from these curves.

#include <algorithm>
#include <memory>

#include "geometry/point.h"

class CWBase;

namespace network {

// Whether objects of `type` are heads (sprinklers of every kind); drip lines
// are consumers too, but no heads.
bool isHead(int type);

// Where a head or drip line draws its water (its position, a drip line's
// first vertex), plan units.
PointD placeOf(const CWBase& consumer);

// The pressure (atm) a head was chosen for: its design pressure where the
// design gave it one, else the source's.
double wantedPressure(const CWBase& head, double sourcePressure);

// Evaluates a head or drip line at `p` atm as it evaluates itself when the
// source pressure changes (its throw and its flow), at the drawing scale given
// and leaving the application's state alone. Meant for copies.
void evaluateHeadAt(CWBase& head, double p, float scaleDenominator, float pixelsPerCm);

// The flow of a consumer at a pressure, on a copy of its own so that the plan
// stays as it is. The last evaluation is remembered.
class HeadFlow {
 public:
  HeadFlow(const CWBase& o, float scaleDenominator, float pixelsPerCm);
  ~HeadFlow();

  // m3/h at `p` atm; NaN when the head has no flow there. The solver asks
  // the same pressure again and again: that answer is kept.
  double at(double p) {
    const float pressure = static_cast<float>(std::clamp(p, -100.0, 100.0));
    return pressure == last_ ? lastFlow_ : evaluate(pressure);
  }

  // Whether the head's table gives it its lowest flow at `p`: a table that
  // is flat from the lowest pressure up to `p`. The lowest pressure of the
  // table is then found by halving.
  bool belowTable(double p, double& lowest);

 private:
  double evaluate(float pressure);

  std::unique_ptr<CWBase> copy_;
  int type_;
  float sd_, ppc_;
  float last_;
  double lastFlow_ = 0;
};

}  // namespace network
