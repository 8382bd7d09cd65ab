#include "hydraulics/friction.h"

#include <cmath>

namespace friction {

namespace {

// The SI form's coefficient (about 10.7 with D in m and Q in m3/s) in mm and m3/h.
constexpr double kCoefficient = 1.131e9;
constexpr double kDiameterExponent = -4.87;

}  // namespace

double headLossM(double flowM3H, double diameterMm, double lengthM, double c) {
  return kCoefficient * std::pow(diameterMm, kDiameterExponent) * std::pow(flowM3H / c, kFlowExponent) * lengthM;
}

double resistance(double lengthM, double diameterMm, double c) {
  return kCoefficient * std::pow(diameterMm, kDiameterExponent) * lengthM / std::pow(c, kFlowExponent);
}

}  // namespace friction
