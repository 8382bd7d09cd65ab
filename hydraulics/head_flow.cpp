/*
 * Adapts the plan's consumer objects to the network solver. Each free function dispatches on
 * GetType() and casts to the class that type code names, so a type code and its class must agree.
 * HeadFlow evaluates a clone of the consumer, leaving the plan's object untouched, and caches the
 * last pressure it was asked about with the flow found there.
 */
#include "hydraulics/head_flow.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "objects/micro_sprinklers.h"
#include "objects/polylines.h"
#include "objects/sprinkler.h"
#include "objects/static_sprinkler.h"

namespace network {

bool isHead(int type) {
  return type == kTypeSprinkler || type == kTypeStaticSprinkler || type == kTypeMicroSprinkler ||
         type == kTypeMicroHadar || type == kTypeRws;
}

PointD placeOf(const CWBase& o) {
  switch (o.GetType()) {
    case kTypeSprinkler: return static_cast<const CWSprinkler&>(o).posU;
    case kTypeStaticSprinkler: return static_cast<const CWStaticSprinkler&>(o).posU;
    case kTypeMicroSprinkler: return static_cast<const CWMicroSprinkler&>(o).posU;
    case kTypeMicroHadar: return static_cast<const CWMicroSprinklerHadar&>(o).posU;
    case kTypeRws: return static_cast<const CWRwsSprinkler&>(o).posU;
    case kTypeDripline: {
      const auto& d = static_cast<const CWDripline&>(o);
      return d.verticesU.empty() ? PointD{} : d.verticesU.front();
    }
    default: return {};
  }
}

double wantedPressure(const CWBase& o, double sourcePressure) {
  const float source = static_cast<float>(sourcePressure);
  switch (o.GetType()) {
    case kTypeSprinkler: return static_cast<const CWSprinkler&>(o).workingPressure(source);
    case kTypeStaticSprinkler: return static_cast<const CWStaticSprinkler&>(o).workingPressure(source);
    default: return sourcePressure;
  }
}

void evaluateHeadAt(CWBase& head, double p, float scaleDenominator, float pixelsPerCm) {
  // Clamped to ±100 atm, the same range at() uses.
  const float pressure = static_cast<float>(std::clamp(p, -100.0, 100.0));
  switch (head.GetType()) {
    case kTypeSprinkler:
      static_cast<CWSprinkler&>(head).ApplyPressure(pressure, scaleDenominator, pixelsPerCm);
      break;
    case kTypeStaticSprinkler:
      static_cast<CWStaticSprinkler&>(head).ApplyPressureAt(pressure, scaleDenominator, pixelsPerCm);
      break;
    case kTypeMicroSprinkler:
      static_cast<CWMicroSprinkler&>(head).ApplyPressure(pressure, scaleDenominator, pixelsPerCm);
      break;
    case kTypeMicroHadar:
      static_cast<CWMicroSprinklerHadar&>(head).ApplyPressure(pressure, scaleDenominator, pixelsPerCm);
      break;
    case kTypeRws: static_cast<CWRwsSprinkler&>(head).ApplyPressure(pressure); break;
    case kTypeDripline: static_cast<CWDripline&>(head).UpdateFlow(scaleDenominator, pixelsPerCm, pressure); break;
    default: break;
  }
}

// last_ starts as NaN, which compares equal to no pressure, so the first call to at() always
// evaluates.
HeadFlow::HeadFlow(const CWBase& o, float scaleDenominator, float pixelsPerCm)
    : copy_(o.clone()),
      type_(o.GetType()),
      sd_(scaleDenominator),
      ppc_(pixelsPerCm),
      last_(std::numeric_limits<float>::quiet_NaN()) {}

HeadFlow::~HeadFlow() = default;

double HeadFlow::evaluate(float pressure) {
  last_ = pressure;
  float q = std::numeric_limits<float>::quiet_NaN();
  switch (type_) {
    case kTypeSprinkler: {
      auto& s = static_cast<CWSprinkler&>(*copy_);
      s.EvaluateNozzle(s.nozzleNo, pressure);
      q = s.flow;
      break;
    }
    case kTypeStaticSprinkler: {
      auto& s = static_cast<CWStaticSprinkler&>(*copy_);
      evaluateHeadAt(s, pressure, sd_, ppc_);
      q = isStaticFlowError(s.flow) ? std::numeric_limits<float>::quiet_NaN() : s.flow;
      break;
    }
    // The RWS head's flow is read without applying the pressure to it.
    case kTypeRws: q = copy_->GetFlow(); break;
    default:
      evaluateHeadAt(*copy_, pressure, sd_, ppc_);
      q = copy_->GetFlow();
      break;
  }
  // A negative or non-finite flow is stored as NaN, and the cache returns that NaN for the same
  // pressure.
  lastFlow_ = std::isfinite(q) && q >= 0 ? q : std::numeric_limits<double>::quiet_NaN();
  return lastFlow_;
}

bool HeadFlow::belowTable(double p, double& lowest) {
  if (type_ == kTypeRws || type_ == kTypeDripline) return false;
  // The flow at 0 atm is the table's floor; the halving keeps at(lo) on the floor and at(hi) off
  // it, from max(p, 0) up to 20 atm, and forty halvings narrow 20 atm to about 2e-11. A table flat
  // up to 1.5 atm, asked at 1.0, gives lowest about 1.5 and true.
  const double floor = at(0.0);
  if (!std::isfinite(floor) || at(p) != floor) return false;
  double lo = std::max(p, 0.0), hi = 20.0;
  if (at(hi) == floor) return false;  // a table of one point
  for (int i = 0; i < 40; ++i) {
    const double mid = 0.5 * (lo + hi);
    (at(mid) == floor ? lo : hi) = mid;
  }
  lowest = hi;
  return p < hi - 1e-6;
}

}  // namespace network
