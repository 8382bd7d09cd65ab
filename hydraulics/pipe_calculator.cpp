/*
 * Works out the pressure drop and water velocity of one pipe, either from flow, length and outlet
 * count typed into the free calculator, or for a pipe picked on the plan. On the plan the user
 * marks consumers as connected, which sets a flag stored on each consumer object, and points at a
 * pipe, which is kept in doc.pointedPipe. PlanPipeCalculation::compute sums the marked flow,
 * measures the pointed pipe and applies the formulas. apply gives the pointed pipe the chosen
 * catalogue type, and close clears the marks and the pointer so the next calculation starts from
 * nothing. Both calculators list the catalogue's pipe types in case-blind name order.
 */
#include "hydraulics/pipe_calculator.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "document/graphic_plane.h"
#include "hydraulics/friction.h"
#include "objects/micro_sprinklers.h"
#include "objects/polylines.h"
#include "objects/sprinkler.h"
#include "objects/static_sprinkler.h"
#include "partix.h"
#include "platform/i18n.h"
#include "platform/message_sink.h"
#include "platform/numtext.h"

namespace {

// F(n) for n = 0..30, as single-precision values.
constexpr float kOutletFactors[31] = {
    0.0f,   1.0f,   0.639f, 0.535f, 0.486f, 0.457f, 0.435f, 0.425f, 0.415f, 0.409f, 0.408f,
    0.397f, 0.394f, 0.391f, 0.387f, 0.384f, 0.382f, 0.38f,  0.379f, 0.377f, 0.376f, 0.375f,
    0.374f, 0.373f, 0.372f, 0.371f, 0.37f,  0.369f, 0.369f, 0.368f, 0.368f};

// Shown by toggleConnected when, after a flip, the document reports the capacity exceeded; the
// mark stays flipped.
std::string capacityExceededText() { return platform::trCp("PipeCalculator", "Przekroczono wydajność żródła wody"); }

// The order of a sorted list box: letters compare without regard to case.
bool listOrder(const std::string& a, const std::string& b) {
  // Only ASCII A to Z fold to lower case; every other byte, including those of multibyte letters,
  // compares by its unsigned value, so such bytes sort after all ASCII.
  auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char x, char y) { return lower(x) < lower(y); });
}

std::string twoDecimals(double v) { return platform::formatFixed(v, 2); }

void tellInfo(const std::string& text) { platform::tell(text, platform::trCp("PipeCalculator", "Info")); }

}  // namespace

// --- formulas ------------------------------------------------------------------

float OutletFactor(int outlets) {
  // Zero or negative counts take F(0) = 0, which makes FrictionLoss zero; counts above 30 take
  // F(30) = 0.368, so 45 outlets scale the loss like 30.
  if (outlets <= 0) return kOutletFactors[0];
  return kOutletFactors[std::min(outlets, 30)];
}

// The friction loss of a plain pipe, scaled by the outlet factor: one outlet keeps the full loss,
// two keep 0.639 of it.
double FrictionLoss(double q, double d, double l, double f) { return friction::headLossM(q, d, l) * f; }

double Velocity(double q, double d) {
  // d is in millimetres and q in m³/h: q/3600 over the area πd²/4 is q/(900πd²) in m/s. For 1 m³/h
  // in a 20 mm pipe, 900·3.14159·0.0004 = 1.131, so the velocity is 0.88 m/s.
  const double metres = d / 1000.0;
  return q / (metres * metres * 900.0 * 3.14159);
}

int roundHalfDown(float metres) {
  // A length beyond what an int holds (a damaged drawing scale) is the
  // largest one rather than an undefined conversion.
  if (std::isnan(metres)) return 0;
  if (metres > 2147483520.0f) return INT_MAX;  // the largest float below 2^31
  if (metres <= -2147483648.0f) return INT_MIN;
  // Halves go toward zero and everything else to the nearest whole number: 2.5 gives 2 (rest 0,
  // truncated), 2.6 gives 3, 2.4 gives 2, and -2.5 gives -2.
  const float whole = std::floor(metres);
  const float rest = metres - whole - 0.5f;
  if (rest > 0.0f) return static_cast<int>(std::ceil(metres));
  if (rest < 0.0f) return static_cast<int>(whole);
  return static_cast<int>(metres);
}

// Plan units over pixels per centimetre give paper centimetres, times the scale denominator give
// ground centimetres, and over 100 give metres: 500 units at 10 px/cm and 1:200 give 50·200/100 =
// 100 m.
int PipeLengthM(const CWPipe& pipe, float scaleDenominator, float pixelsPerCm) {
  const float metres = pipe.LengthU() / pixelsPerCm * scaleDenominator / 100.0f;
  // A zero pixels-per-centimetre makes the length infinite or NaN, and that counts as 0 m.
  if (!std::isfinite(metres)) return 0;
  return roundHalfDown(metres);
}

// --- the connected consumers ---------------------------------------------------

const int* connectedFlag(const CWBase& o) {
  // Returns the address of the connected flag inside each of the six consumer kinds; any other
  // object gives null, and every caller treats null as an object that cannot be marked.
  switch (o.GetType()) {
    case kTypeSprinkler: return &static_cast<const CWSprinkler&>(o).connected;
    case kTypeStaticSprinkler: return &static_cast<const CWStaticSprinkler&>(o).connected;
    case kTypeMicroHadar: return &static_cast<const CWMicroSprinklerHadar&>(o).connected;
    case kTypeDripline: return &static_cast<const CWDripline&>(o).connected;
    case kTypeRws: return &static_cast<const CWRwsSprinkler&>(o).connected;
    case kTypeMicroSprinkler: return &static_cast<const CWMicroSprinkler&>(o).connected;
    default: return nullptr;
  }
}

// Shares the const overload's switch, so both overloads cover the same kinds.
int* connectedFlag(CWBase& o) { return const_cast<int*>(connectedFlag(static_cast<const CWBase&>(o))); }

// Sums the flow and counts the undeleted consumers whose flag is set. Drip lines first recompute
// their flow from the scale and the source pressure, so the sum writes into the document.
ConnectedFlowSum ConnectedFlow(CGraphicPlane& doc) {
  ConnectedFlowSum sum;
  for (const auto& o : doc.objects()) {
    if (o->deleted) continue;
    const int* mark = connectedFlag(*o);
    if (!mark || !*mark) continue;
    switch (o->GetType()) {
      case kTypeStaticSprinkler: {
        const float flow = static_cast<CWStaticSprinkler&>(*o).flow;
        // A static sprinkler whose flow is an error value adds nothing, but it is still counted
        // below.
        if (!isStaticFlowError(flow)) sum.flow += flow;
        break;
      }
      case kTypeDripline: {
        auto& line = static_cast<CWDripline&>(*o);
        line.UpdateFlow(doc.scaleDenominator, doc.pixelsPerCm, doc.sourcePressure);
        sum.flow += line.flow;
        break;
      }
      default:
        sum.flow += o->GetFlow();
        break;
    }
    ++sum.count;
  }
  return sum;
}

// Returns false, changing nothing, for an object with no connected flag; the capacity check only
// informs the user.
bool toggleConnected(CGraphicPlane& doc, CWBase& object) {
  int* mark = connectedFlag(object);
  if (!mark) return false;
  *mark = *mark ? 0 : 1;
  if (doc.capacityExceeded(-1)) platform::tell(capacityExceededText(), platform::trCp("PipeCalculator", "Informacja"),
                                                platform::MessageIcon::Information);
  return true;
}

CWBase* markConnectedAt(CGraphicPlane& doc, platform::Point p) {
  static const std::vector<int> consumers = {kTypeSprinkler, kTypeStaticSprinkler, kTypeMicroHadar,
                                             kTypeDripline,  kTypeRws,             kTypeMicroSprinkler};
  // Picks only among the consumer kinds; the selection is dropped and a repaint requested whether
  // or not anything was hit.
  CWBase* hit = doc.pickObject(p, 1, consumers);
  doc.selected = nullptr;
  if (hit) toggleConnected(doc, *hit);
  if (doc.requestRepaint) doc.requestRepaint();
  return hit;
}

CWPipe* pointPipeAt(CGraphicPlane& doc, platform::Point p) {
  CWBase* hit = doc.pickObject(p, 0, {kTypePipe});
  doc.selected = nullptr;
  auto* pipe = dynamic_cast<CWPipe*>(hit);
  // A miss keeps whichever pipe was pointed at before.
  if (pipe) doc.pointedPipe = pipe;
  if (doc.requestRepaint) doc.requestRepaint();
  return pipe;
}

CWPipe* pointedPipeOf(const CGraphicPlane& doc) {
  // A pointed pipe deleted since it was pointed at counts as none.
  auto* pipe = dynamic_cast<CWPipe*>(doc.pointedPipe);
  return pipe && !pipe->deleted ? pipe : nullptr;
}

void clearConnectedMarks(CGraphicPlane& doc) {
  // Deleted objects are cleared too.
  for (const auto& o : doc.objects())
    if (int* mark = connectedFlag(*o)) *mark = 0;
}

void selectTool(CGraphicPlane& doc, int code) {
  // The current tool is cancelled before the code changes.
  doc.cancelTool();
  doc.tool = code;
}

// --- pipe types ------------------------------------------------------------------

std::vector<PipeTypeChoice> pipeTypeChoices(CElem* head) {
  std::vector<PipeTypeChoice> out;
  // Keeps the live pipe entries of the catalogue list; the name is read with strnlen so that a
  // name filling its whole buffer is still read only within it.
  for (CElem* e = head; e; e = e->next) {
    if (e->kind != kKindPipe || !e->data || e->archived || e->deleted) continue;
    const auto* pipe = static_cast<const CRura*>(e->data);
    out.push_back({std::string(pipe->name, strnlen(pipe->name, sizeof pipe->name)), e, pipe->innerDiameter});
  }
  // The sort is stable, so names equal but for case keep catalogue order.
  std::stable_sort(out.begin(), out.end(),
                   [](const PipeTypeChoice& a, const PipeTypeChoice& b) { return listOrder(a.name, b.name); });
  return out;
}

// --- the free calculator -----------------------------------------------------------

PipeCalculator::PipeCalculator(CElem* head) : types_(pipeTypeChoices(head)) {
  // Selecting the first type also sets the diameter; with no types the selection is left as
  // initialised.
  if (!types_.empty()) selectType(0);
}

void PipeCalculator::selectType(int index) {
  // An index out of range keeps the previous type and diameter.
  if (index < 0 || index >= static_cast<int>(types_.size())) return;
  selected_ = index;
  diameter = types_[index].innerDiameter;
}

void PipeCalculator::setFlowText(std::string_view text) { flow = platform::parseUserDecimal(text); }
void PipeCalculator::setLengthText(std::string_view text) { length = platform::parseUserDecimal(text); }
void PipeCalculator::setOutletsText(std::string_view text) { outlets = platform::parseUserDecimal(text); }

bool PipeCalculator::compute() {
  if (selected_ < 0) return false;
  // The count is truncated; the table ends at 30 outlets.
  const int n = outlets >= 30.0 ? 30 : outlets > 0.0 ? static_cast<int>(outlets) : 0;
  // 4.7 outlets count as 4, so F = 0.486; the drop shown is a tenth of FrictionLoss, to two
  // decimals.
  pressureDropText = twoDecimals(FrictionLoss(flow, diameter, length, OutletFactor(n)) / 10.0);
  velocityText = twoDecimals(Velocity(flow, diameter));
  return true;
}

// --- the calculators of a pipe on the plan ---------------------------------------

PlanPipeCalculation::PlanPipeCalculation(Kind kind, CElem* head) : kind_(kind), types_(pipeTypeChoices(head)) {
  if (!types_.empty()) selected_ = 0;
}

void PlanPipeCalculation::selectType(int index) {
  if (index >= 0 && index < static_cast<int>(types_.size())) selected_ = index;
}

bool PlanPipeCalculation::setOutletCount(int n) {
  // A count outside 0..kMaxOutlets is refused and the previous count kept.
  if (n < 0 || n > kMaxOutlets) return false;
  outlets_ = n;
  return true;
}

bool PlanPipeCalculation::compute(CGraphicPlane& doc) {
  // The marked consumers give the flow for every kind; only the outlet count differs. The main
  // pipe takes the count set by setOutletCount and stops at zero without a message; the other
  // kinds take the number of marked consumers.
  const ConnectedFlowSum connected = ConnectedFlow(doc);
  int n = 0;
  if (kind_ == Kind::MainPipe) {
    n = outlets_;
    if (n == 0) return false;
  } else {
    n = connected.count;
    if (n == 0) {
      tellInfo(platform::trCp("PipeCalculator", "Musi byc zaznaczony przynajmniej jeden zraszacz"));
      return false;
    }
    results.flow = twoDecimals(connected.flow);
    results.outlets = std::to_string(n);
  }
  const CWPipe* pipe = pointedPipeOf(doc);
  if (!pipe) {
    tellInfo(platform::trCp("PipeCalculator", "Rurociag nie zostal wybrany z rysunku"));
    return false;
  }
  // The length is measured before the type check, so flow and length are filled in even when no
  // type is selected.
  const int lengthM = PipeLengthM(*pipe, doc.scaleDenominator, doc.pixelsPerCm);
  results.flow = twoDecimals(connected.flow);
  results.length = twoDecimals(lengthM);
  // Without a pipe type there is no diameter to compute with.
  if (selected_ < 0) return false;
  const double d = types_[selected_].innerDiameter;
  // Counts above 30 use F(30); for example 12 marked heads of 0.2 m³/h give q = 2.4 with F =
  // 0.394.
  results.pressureDrop = twoDecimals(FrictionLoss(connected.flow, d, lengthM, OutletFactor(std::min(n, 30))) / 10.0);
  results.velocity = twoDecimals(Velocity(connected.flow, d));
  return true;
}

void PlanPipeCalculation::apply(CGraphicPlane& doc) {
  // The type goes only to a live pointed pipe while a type is selected; close runs in every case.
  if (CWPipe* pipe = pointedPipeOf(doc); pipe && selected_ >= 0) {
    pipe->AssignType(types_[selected_].elem);
    selectTool(doc, kToolSelect);
  }
  close(doc);
}

void PlanPipeCalculation::close(CGraphicPlane& doc) {
  // Clears every connected mark and the pointed pipe, so the next calculation starts with nothing
  // marked.
  clearConnectedMarks(doc);
  doc.pointedPipe = nullptr;
  selectTool(doc, kToolSelect);
  if (doc.requestRepaint) doc.requestRepaint();
}
