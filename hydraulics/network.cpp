/*
 * Finds the water pressures and flows of a plan's pipe network, one section at a time. analyse has
 * buildGraph turn the plan into points, pieces and nodes, reports heads that reach the source past
 * their own section valve, then gives each section asked for to a fresh SectionSolve.
 * SectionSolve::run takes a fixed order of steps: merge nodes across the open valves, walk out
 * from the source, collect the reachable heads with their flow curves, prune branches that feed
 * nothing, number the unknown node heads, and solve. It then fills in head, pipe and node results
 * and searches for the source pressure the section needs. Pressures are held as metres of water
 * (10 × atm) and reported in atm.
 */
#include "hydraulics/network.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_map>

#include "document/graphic_plane.h"
#include "hydraulics/gradient_solver.h"
#include "hydraulics/head_flow.h"
#include "hydraulics/network_graph.h"
#include "hydraulics/pipe_calculator.h"
#include "objects/polylines.h"
#include "objects/symbols.h"
#include "platform/i18n.h"
#include "platform/numtext.h"

namespace network {

// Only solved sections add to the map, so heads of a section that failed or had no heads are
// absent rather than zero.
std::unordered_map<int, double> headPressures(const Result& result) {
  std::unordered_map<int, double> out;
  for (const SectionResult& s : result.sections)
    if (s.solved)
      for (const HeadResult& h : s.heads) out[h.object] = h.pressureAtm;
  return out;
}

unsigned long long fingerprint(const CGraphicPlane& doc) {
  // Each value's bit pattern is xored into the running hash, which is then multiplied by a fixed
  // odd constant. The result depends on the objects' order, and deleted objects and objects of
  // other types leave it unchanged.
  unsigned long long h = 1469598103934665603ull;
  auto mix = [&h](double v) {
    uint64_t bits;
    // Copying the bytes reads the double's bit pattern without breaking aliasing rules; ints and
    // bools reach mix converted to double first.
    std::memcpy(&bits, &v, sizeof bits);
    h = (h ^ bits) * 1099511628211ull;
  };
  mix(doc.scaleDenominator);
  mix(doc.pixelsPerCm);
  mix(doc.sourcePressure);
  mix(doc.hasWaterSource);
  for (const auto& o : doc.objects()) {
    if (o->deleted) continue;
    const int type = o->GetType();
    if (type == kTypePipe || type == kTypeSet) {
      const auto& line = static_cast<const CWPolyline&>(*o);
      mix(type);
      // This mixes the address of the catalogue element, not its contents. The digest therefore
      // changes when a different element object is attached, and it can be compared only within
      // one run of the program.
      mix(static_cast<double>(reinterpret_cast<uintptr_t>(o->elem)));
      mix(o->kindWord);
      if (type == kTypePipe) mix(static_cast<const CWPipe&>(*o).typeAssigned);
      // The comma operator mixes x and then y for each vertex, so both a moved vertex and a
      // changed vertex count alter the digest.
      for (const PointD& p : line.verticesU) mix(p.x), mix(p.y);
    } else if (type == kTypeValve) {
      const auto& v = static_cast<const CWValve&>(*o);
      mix(type);
      mix(v.posUx), mix(v.posUy), mix(v.isWaterSource), mix(v.GetSectionNo());
    } else if (isHead(type) || type == kTypeDripline) {
      const PointD at = placeOf(*o);
      mix(type);
      mix(at.x), mix(at.y), mix(o->GetSectionNo()), mix(o->GetFlow());
      // The wanted pressure depends on the source pressure, which is mixed in above, so this
      // tracks the pressure each head was chosen for.
      mix(wantedPressure(*o, doc.sourcePressure));
      mix(static_cast<double>(reinterpret_cast<uintptr_t>(o->elem)));
    }
  }
  return h;
}

// The section is shown 1-based and numbers are given with two decimals. A non-finite need, which
// is the NaN left by a failed search, gets the message that no suitable source pressure was found.
std::string sourcePressureText(int section, double needed, double source) {
  const std::string number = std::to_string(section + 1), given = platform::formatFixedComma(source, 2);
  if (!std::isfinite(needed))
    return platform::substituted(
        platform::trCp("Network", "Sekcja %1: nie udało się znaleźć ciśnienia źródła wody, przy którym zraszacze "
                                  "dostaną ciśnienie, dla którego je dobrano (źródło daje %2 atm)."),
        {number, given});
  return platform::substituted(
      platform::trCp("Network", "Sekcja %1 potrzebuje przy źródle wody %2 atm, a źródło daje %3 atm."),
      {number, platform::formatFixedComma(needed, 2), given});
}

// A non-finite need always counts as lacking. For example, with a source of 3.0 atm a need of
// 3.004 is not reported, but 3.006 is.
bool lacksSourcePressure(double needed, double source) {
  return !std::isfinite(needed) || needed > source + kSourcePressureToleranceAtm;
}

namespace {

void warn(std::vector<Warning>& list, const char* kind, int object, std::string text) {
  list.push_back({kind, object, std::move(text)});
}

// One section solved with only its own heads open, as sections are watered
// one at a time: the valves of the section and of no section open, the
// others closed.
class SectionSolve {
 public:
  // res_ carries the section and the source pressure from the start, so the early returns in run
  // still report them.
  SectionSolve(const CGraphicPlane& doc, const Graph& graph, int section)
      : doc_(doc), g_(graph), section_(section), number_(std::to_string(section + 1)) {
    res_.section = section;
    res_.sourcePressureAtm = doc.sourcePressure;
  }

  SectionResult run();

 private:
  // A consumer of the section that the source reaches, with its flow curve.
  struct Open {
    int consumer;
    int node;
    std::unique_ptr<HeadFlow> flow;
    double wanted;  // the pressure it was chosen for
  };

  // A plan point goes first to its node in the graph and then to the node that stands for its
  // group once this section's valves are open. nodeOf_ must be filled by openValves before this is
  // used.
  int nodeAt(int point) const { return nodeOf_[g_.node[point]]; }
  void openValves();
  void reachFromSource();
  void openHeads();
  void pruneDeadBranches();
  void numberUnknowns();
  bool solveAt(double sourceHead, int& iterations);
  void hangPrunedBranches();
  void headResults();
  void pipeResults();
  void nodeResults();
  void requiredSourcePressure();

  const CGraphicPlane& doc_;
  const Graph& g_;
  const int section_;
  const std::string number_;
  SectionResult res_;

  std::vector<int> nodeOf_;  // the node of each node with the section's valves open
  int sourceNode_ = 0;
  std::vector<std::vector<int>> around_;  // the pieces at each node
  std::vector<char> reached_;
  std::vector<Open> heads_;
  std::vector<char> live_;                  // pieces that carry water
  std::vector<std::pair<int, int>> pruned_;  // pieces taken off, with their leaf end, in order
  std::vector<int> unknown_;
  int unknowns_ = 0;
  std::vector<int> livePieces_;
  std::vector<GradientSolver::Pipe> pipes_;
  std::vector<GradientSolver::Demand> demands_;
  std::unique_ptr<GradientSolver> solver_;
  std::vector<double> H_, Q_;
  // This is negative when some head gets less than it was chosen for. requiredSourcePressure
  // starts from it, so headResults must run first.
  double margin_ = 0;  // the least of the heads' pressure less what each was chosen for
};

SectionResult SectionSolve::run() {
  openValves();
  reachFromSource();
  openHeads();
  // A section with no usable head returns unsolved before pruning, so its pipe and node lists stay
  // empty.
  if (heads_.empty()) {
    warn(res_.warnings, "noHeads", -1,
         platform::substituted(platform::trCp("Network", "Sekcja %1 nie ma odbiorników podłączonych do sieci."),
                               {number_}));
    return std::move(res_);
  }
  pruneDeadBranches();
  numberUnknowns();

  // The source head in metres is 10 × atm, so 3 atm gives 30 m. Every node starts at that head and
  // every live piece starts at a flow of 0.1 as the solver's starting guess.
  const double sourceHead = 10.0 * doc_.sourcePressure;
  H_.assign(g_.nodeCount, sourceHead);
  Q_.assign(g_.pieces.size(), 0.0);
  for (int k : livePieces_) Q_[k] = 0.1;
  int iterations = 0;
  // With no unknowns (every head sits on the source node) there is nothing to solve; the section
  // counts as solved with 0 iterations.
  const bool solved = unknowns_ == 0 || solveAt(sourceHead, iterations);
  res_.iterations = iterations;
  // A solve that does not converge leaves solved false and returns with no head, pipe or node
  // results.
  if (!solved) {
    warn(res_.warnings, "notConverged", -1,
         platform::substituted(
             platform::trCp("Network", "Nie udało się obliczyć sieci: Sekcja %1 — obliczenia nie zbiegły się."),
             {number_}));
    return std::move(res_);
  }
  res_.solved = true;
  // hangPrunedBranches must come before pipeResults and nodeResults so that pruned nodes have a
  // pressure. headResults must come before requiredSourcePressure, which reads margin_.
  hangPrunedBranches();
  headResults();
  pipeResults();
  nodeResults();
  requiredSourcePressure();
  if (lacksSourcePressure(res_.requiredSourcePressureAtm, doc_.sourcePressure))
    warn(res_.warnings, "sourcePressure", -1,
         sourcePressureText(section_, res_.requiredSourcePressureAtm, doc_.sourcePressure));
  return std::move(res_);
}

// Each valve of this section, and each valve of no section, merges its inlet node with its outlet
// node, so an open valve becomes a joint with no loss. Other sections' valves keep the two nodes
// apart, and valves with no inlet on a pipe are skipped.
void SectionSolve::openValves() {
  Joins open;
  for (int n = 0; n < g_.nodeCount; ++n) open.add();
  for (const Valve& v : g_.valves)
    if (v.inlet >= 0 && (v.section == section_ || v.section == kNoSection))
      open.join(g_.node[v.inlet], g_.node[v.outlet]);
  // Each node maps to the node that stands for its group. These are still node indices, so arrays
  // sized by nodeCount can be indexed with them.
  nodeOf_.resize(g_.nodeCount);
  for (int n = 0; n < g_.nodeCount; ++n) nodeOf_[n] = open.find(n);
}

// Pieces whose two ends merged into one node are left out of the adjacency, since they link no two
// distinct nodes. A breadth-first walk from the source node then marks every node the source
// reaches through this section's open valves.
void SectionSolve::reachFromSource() {
  around_.assign(g_.nodeCount, {});
  for (size_t k = 0; k < g_.pieces.size(); ++k) {
    const int a = nodeAt(g_.pieces[k].from), b = nodeAt(g_.pieces[k].to);
    if (a == b) continue;
    around_[a].push_back(static_cast<int>(k));
    around_[b].push_back(static_cast<int>(k));
  }
  sourceNode_ = nodeAt(g_.source);
  reached_.assign(g_.nodeCount, 0);
  std::vector<int> queue{sourceNode_};
  reached_[sourceNode_] = 1;
  for (size_t qi = 0; qi < queue.size(); ++qi)
    for (int k : around_[queue[qi]]) {
      const int a = nodeAt(g_.pieces[k].from), b = nodeAt(g_.pieces[k].to);
      // Each piece in around_[n] has n at one end, so the other end is the neighbour.
      const int other = a == queue[qi] ? b : a;
      if (!reached_[other]) reached_[other] = 1, queue.push_back(other);
    }
}

// Only consumers of this section that sit on a network point are taken. One the source cannot
// reach is warned of and skipped. A head whose flow curve gives a non-finite flow at the source
// pressure is skipped as having no table.
void SectionSolve::openHeads() {
  const auto& objects = doc_.objects();
  for (size_t c = 0; c < g_.consumers.size(); ++c) {
    const Consumer& con = g_.consumers[c];
    if (con.section != section_ || con.point < 0) continue;
    const CWBase& o = *objects[con.object];
    const int n = nodeAt(con.point);
    if (!reached_[n]) {
      warn(
          res_.warnings, "unconnected", con.object,
          platform::substituted(
              platform::trCp("Network", "%1 %2 nie dostaje wody: Sekcja %3 nie jest z nim połączona przez swój zawór."),
              {kindName(o), placeText(placeOf(o), g_.metresPerUnit), number_}));
      continue;
    }
    auto flow = std::make_unique<HeadFlow>(o, doc_.scaleDenominator, doc_.pixelsPerCm);
    if (!std::isfinite(flow->at(doc_.sourcePressure))) {
      warn(res_.warnings, "noFlowTable", con.object,
           platform::substituted(
               platform::trCp("Network", "%1 %2 nie ma w katalogu wydajności dla tego ciśnienia; pominięto go."),
               {kindName(o), placeText(placeOf(o), g_.metresPerUnit)}));
      continue;
    }
    // The HeadFlow lives on the heap, so the pointer that numberUnknowns gives the solver stays
    // valid even if heads_ grows.
    heads_.push_back({static_cast<int>(c), n, std::move(flow), wantedPressure(o, doc_.sourcePressure)});
  }
}

// A node's degree counts its live pieces, and only pieces on the reached side of the network
// become live. A leaf has degree 1, has no head and is not the source. Removing a leaf's piece can
// turn its neighbour into a leaf. For example, with a chain source–A–B–C and a head only at A, BC
// is pruned, then AB, and A stays because it has demand. Loops are never pruned, since their nodes
// keep degree 2 or more.
void SectionSolve::pruneDeadBranches() {
  // Branches that feed nothing carry no water: taken off leaf by leaf, and
  // given the pressure of where they leave the rest.
  std::vector<int> degree(g_.nodeCount, 0);
  std::vector<char> demand(g_.nodeCount, 0);
  live_.assign(g_.pieces.size(), 0);
  for (const Open& h : heads_) demand[h.node] = 1;
  for (size_t k = 0; k < g_.pieces.size(); ++k) {
    const int a = nodeAt(g_.pieces[k].from), b = nodeAt(g_.pieces[k].to);
    if (a == b || !reached_[a]) continue;
    live_[k] = 1;
    ++degree[a], ++degree[b];
  }
  std::vector<int> leaves;
  for (int n = 0; n < g_.nodeCount; ++n)
    if (reached_[n] && degree[n] == 1 && !demand[n] && n != sourceNode_) leaves.push_back(n);
  while (!leaves.empty()) {
    const int n = leaves.back();
    leaves.pop_back();
    // around_[n] also lists pieces already pruned, so those are skipped. A leaf has only one live
    // piece left.
    for (int k : around_[n]) {
      if (!live_[k]) continue;
      live_[k] = 0;
      pruned_.push_back({k, n});
      const int a = nodeAt(g_.pieces[k].from), b = nodeAt(g_.pieces[k].to);
      const int other = a == n ? b : a;
      --degree[n];
      if (--degree[other] == 1 && !demand[other] && other != sourceNode_) leaves.push_back(other);
    }
  }
}

// Indices are given in piece order to the non-source ends of live pieces, then to any head node
// still without one. Nodes left at -1 are not solved for.
void SectionSolve::numberUnknowns() {
  // The unknowns: the heads (m) at every node still in, but the source's.
  unknown_.assign(g_.nodeCount, -1);
  for (size_t k = 0; k < g_.pieces.size(); ++k)
    if (live_[k]) {
      livePieces_.push_back(static_cast<int>(k));
      for (int n : {nodeAt(g_.pieces[k].from), nodeAt(g_.pieces[k].to)})
        if (n != sourceNode_ && unknown_[n] < 0) unknown_[n] = unknowns_++;
    }
  for (const Open& h : heads_)
    if (h.node != sourceNode_ && unknown_[h.node] < 0) unknown_[h.node] = unknowns_++;
  // The solver reads only the pieces that carry water.
  pipes_.resize(g_.pieces.size());
  for (int k : livePieces_) pipes_[k] = {nodeAt(g_.pieces[k].from), nodeAt(g_.pieces[k].to), g_.pieces[k].r};
  for (const Open& h : heads_) demands_.push_back({h.node, h.flow.get()});
  solver_ = std::make_unique<GradientSolver>(unknown_, unknowns_);
}

// H_ and Q_ are updated in place, so each call starts from the previous solution.
// requiredSourcePressure relies on this for its trials.
bool SectionSolve::solveAt(double sourceHead, int& iterations) {
  H_[sourceNode_] = sourceHead;
  return solver_->solve(pipes_, livePieces_, demands_, H_, Q_, iterations);
}

// Going backwards through the pruning order hangs the pieces next to the living network first. For
// the chain above, the pruned list is (BC, C) then (AB, B), so B takes A's head and C then takes
// B's.
void SectionSolve::hangPrunedBranches() {
  // The pieces taken off: no flow, the pressure of where they hang.
  for (auto it = pruned_.rbegin(); it != pruned_.rend(); ++it) {
    const Piece& p = g_.pieces[it->first];
    const int a = nodeAt(p.from), b = nodeAt(p.to);
    const int leaf = it->second, other = a == leaf ? b : a;
    H_[leaf] = H_[other];
  }
}

// Each head's pressure is H / 10. Its flow is read from its curve at that pressure, and a
// non-finite flow counts as 0. Together the heads give the section's total flow, the lowest and
// highest pressure, and the smallest margin above the wanted pressure.
void SectionSolve::headResults() {
  const auto& objects = doc_.objects();
  double minP = std::numeric_limits<double>::infinity(), maxP = -minP, margin = minP;
  for (const Open& h : heads_) {
    HeadResult hr;
    hr.object = g_.consumers[h.consumer].object;
    hr.pressureAtm = H_[h.node] / 10.0;
    const double q = h.flow->at(hr.pressureAtm);
    hr.flowM3H = std::isfinite(q) ? q : 0.0;
    res_.flowM3H += hr.flowM3H;
    minP = std::min(minP, hr.pressureAtm);
    maxP = std::max(maxP, hr.pressureAtm);
    margin = std::min(margin, hr.pressureAtm - h.wanted);
    hr.belowTable = h.flow->belowTable(hr.pressureAtm, hr.lowestTablePressureAtm);
    const CWBase& o = *objects[hr.object];
    if (hr.belowTable)
      warn(res_.warnings, "lowPressure", hr.object,
           platform::substituted(
               platform::trCp("Network", "%1 %2: ciśnienie %3 atm jest niższe od najniższego w tabeli dyszy (%4 atm)."),
               {kindName(o), placeText(placeOf(o), g_.metresPerUnit), platform::formatFixedComma(hr.pressureAtm, 2),
                platform::formatFixedComma(hr.lowestTablePressureAtm, 2)}));
    res_.heads.push_back(hr);
  }
  margin_ = margin;
  res_.minHeadPressureAtm = minP;
  res_.maxHeadPressureAtm = maxP;
  // The spread is taken as a share of the highest pressure. With a highest of 3.0 and a lowest of
  // 2.4 it is exactly 20 % and not reported, while a lowest of 2.3 gives 23.3 % and is reported.
  res_.pressureSpreadPct = maxP > 0 ? 100.0 * (maxP - minP) / maxP : 0.0;
  if (res_.pressureSpreadPct > kMaxPressureSpreadPct)
    warn(res_.warnings, "spread", -1,
         platform::substituted(
             platform::trCp("Network",
                            "Różnica ciśnień głowic w sekcji %1 wynosi %2 % najwyższego (dopuszczalne 20 %)."),
             {number_, platform::formatFixedComma(res_.pressureSpreadPct, 1)}));
  // The capacity check runs only when a positive source capacity is set. The 1e-9 keeps rounding
  // from raising a warning when the flow equals the capacity.
  if (doc_.sourceCapacity > 0 && res_.flowM3H > doc_.sourceCapacity + 1e-9)
    warn(res_.warnings, "capacity", -1,
         platform::substituted(
             platform::trCp("Network", "Przepływ sekcji %1 (%2 m3/h) przekracza wydajność źródła wody (%3 m3/h)."),
             {number_, platform::formatFixedComma(res_.flowM3H, 2),
              platform::formatFixedComma(doc_.sourceCapacity, 2)}));
}

// Every reached piece between two distinct nodes is listed, pruned ones included with zero flow.
// The flow's sign follows the piece's from→to direction, and the loss r·|Q|^n is in metres of
// water divided by 10 to give atm.
void SectionSolve::pipeResults() {
  for (size_t k = 0; k < g_.pieces.size(); ++k) {
    const Piece& p = g_.pieces[k];
    const int a = nodeAt(p.from), b = nodeAt(p.to);
    if (!reached_[a] || a == b) continue;
    PipeResult pr;
    pr.object = g_.links[p.link].object;
    pr.segment = p.segment;
    pr.offsetM = p.offsetM;
    pr.lengthM = p.lengthM;
    pr.innerDiameterMm = p.diameterMm;
    pr.assumedDiameter = p.assumed;
    pr.flowM3H = live_[k] ? Q_[k] : 0.0;
    pr.velocityMS = Velocity(std::abs(pr.flowM3H), p.diameterMm);
    pr.lossAtm = p.r * std::pow(std::abs(pr.flowM3H), friction::kFlowExponent) / 10.0;
    pr.startPressureAtm = H_[a] / 10.0;
    pr.endPressureAtm = H_[b] / 10.0;
    if (pr.velocityMS > kMaxVelocityMS)
      warn(res_.warnings, "fast", pr.object,
           platform::substituted(
               platform::trCp("Network", "Prędkość wody %1 m/s w rurze %2 przekracza 1,5 m/s."),
               {platform::formatFixedComma(pr.velocityMS, 2),
                placeText(g_.links[p.link].pts[p.segment], g_.metresPerUnit)}));
    res_.pipes.push_back(pr);
  }
}

// Each reached node is listed once, at the plan position of the lowest-numbered point that maps to
// it.
void SectionSolve::nodeResults() {
  std::vector<char> listed(g_.nodeCount, 0);
  for (size_t pt = 0; pt < g_.points.size(); ++pt) {
    const int n = nodeAt(static_cast<int>(pt));
    if (!reached_[n] || listed[n]) continue;
    listed[n] = 1;
    res_.nodes.push_back({g_.points[pt], H_[n] / 10.0});
  }
}

// Nothing is searched when the margin is already within 1e-4 or there are no unknowns, and the
// need is then the actual source pressure.
void SectionSolve::requiredSourcePressure() {
  // The source pressure that gives every head at least the pressure it was
  // chosen for, the one with the least to spare exactly: a secant search
  // over the source pressure.
  double h0 = 10.0 * doc_.sourcePressure, f0 = margin_;
  res_.requiredSourcePressureAtm = doc_.sourcePressure;
  if (!(std::abs(f0) > 1e-4 && unknowns_ > 0)) return;
  // The first trial raises the source head by the shortfall. For example, with a source of 3 atm
  // and a margin of −0.4 atm, h0 = 30 m and h1 = 34 m.
  double h1 = h0 - 10.0 * f0, f1 = 0;
  const std::vector<double> keptH = H_, keptQ = Q_;
  bool found = false;
  for (int i = 0; i < 20; ++i) {
    int its = 0;
    if (!solveAt(h1, its)) break;
    double low = std::numeric_limits<double>::infinity();
    for (const Open& h : heads_) low = std::min(low, H_[h.node] / 10.0 - h.wanted);
    f1 = low;
    if (std::abs(f1) <= 1e-4) {
      found = true;
      break;
    }
    // With equal margins the secant would divide by zero, so the step instead moves the head by
    // the margin itself.
    const double next = f1 == f0 ? h1 - 10.0 * f1 : h1 - f1 * (h1 - h0) / (f1 - f0);
    h0 = h1, f0 = f1, h1 = next;
  }
  // If a trial solve fails or 20 trials do not bring the margin within 1e-4, the need is NaN,
  // which lacksSourcePressure treats as lacking.
  res_.requiredSourcePressureAtm = found ? h1 / 10.0 : std::numeric_limits<double>::quiet_NaN();
  // The solution at the real source pressure is put back, undoing the trial solves.
  H_ = keptH;
  Q_ = keptQ;
}

// Heads a section's water reaches past its valve: for each section, with its
// own valves closed and every other valve open, the heads of the section the
// source still reaches run whenever another section runs. For each such
// head the way back to the source is followed to where it leaves the pipes
// of the head's section. One report for each section and meeting pipe.
void findBypasses(const CGraphicPlane& doc, const Graph& g, Result& out) {
  // Sections are taken from consumers that sit on a point and have a real, non-negative section
  // number, without duplicates and in ascending order.
  std::vector<int> sections;
  for (const Consumer& c : g.consumers)
    if (c.point >= 0 && c.section != kNoSection && c.section >= 0 &&
        std::find(sections.begin(), sections.end(), c.section) == sections.end())
      sections.push_back(c.section);
  std::sort(sections.begin(), sections.end());
  const auto& objects = doc.objects();
  std::vector<std::vector<int>> around(g.nodeCount);
  std::vector<int> via(g.nodeCount);
  for (int section : sections) {
    Joins open;
    for (int n = 0; n < g.nodeCount; ++n) open.add();
    for (const Valve& v : g.valves)
      if (v.inlet >= 0 && v.section != section) open.join(g.node[v.inlet], g.node[v.outlet]);
    auto nodeAt = [&](int point) { return open.find(g.node[point]); };
    for (auto& a : around) a.clear();
    for (size_t k = 0; k < g.pieces.size(); ++k) {
      const int a = nodeAt(g.pieces[k].from), b = nodeAt(g.pieces[k].to);
      if (a == b) continue;
      around[a].push_back(static_cast<int>(k));
      around[b].push_back(static_cast<int>(k));
    }
    // Breadth first from the source, each node remembering the piece it was
    // reached by.
    const int source = nodeAt(g.source);
    // In via, −2 marks a node not reached, −1 the source, and any other value the piece the node
    // was reached by.
    std::fill(via.begin(), via.end(), -2);
    via[source] = -1;
    std::vector<int> queue{source};
    for (size_t qi = 0; qi < queue.size(); ++qi)
      for (int k : around[queue[qi]]) {
        const int a = nodeAt(g.pieces[k].from), b = nodeAt(g.pieces[k].to);
        const int other = a == queue[qi] ? b : a;
        if (via[other] == -2) via[other] = k, queue.push_back(other);
      }
    std::vector<int> told;  // meeting pipes of this section
    for (const Consumer& c : g.consumers) {
      if (c.point < 0 || c.section != section) continue;
      int n = nodeAt(c.point);
      // A head the source cannot reach with its own valves closed is not fed past its valve.
      if (via[n] == -2) continue;
      // Toward the source until a piece of another section, or the source.
      int meeting = -1;
      PointD at = g.points[c.point];
      // The walk follows the via pieces, one node nearer the source each time. meeting ends as the
      // last pipe object passed. When the walk reaches the source still on this section's pipes,
      // meeting is the last such pipe and at is its end toward the source. A head on the source
      // node leaves meeting at −1 and at at the head.
      for (int k = via[n]; k >= 0; k = via[n]) {
        const Piece& p = g.pieces[k];
        const int object = g.links[p.link].object;
        const bool fromHere = nodeAt(p.from) == n;
        meeting = object;
        if (objects[object]->GetSectionNo() != section) {
          // at is the end of the other section's piece that touches this section's pipes, which is
          // where the way leaves them.
          at = g.points[fromHere ? p.from : p.to];
          break;
        }
        at = g.points[fromHere ? p.to : p.from];
        n = nodeAt(fromHere ? p.to : p.from);
      }
      // The list of pipes already reported also holds −1, so only one head with no meeting pipe is
      // reported for each section.
      if (std::find(told.begin(), told.end(), meeting) != told.end()) continue;
      told.push_back(meeting);
      out.bypasses.push_back({section, c.object, meeting, at});
      const CWBase& head = *objects[c.object];
      warn(out.warnings, "bypass", c.object,
           platform::substituted(
               platform::trCp("Network", "Sekcja %1 jest zasilana z pominięciem swojego zaworu: %2 %3 łączy się ze "
                                         "źródłem przez rurę „%4” w %5. Ta głowica pracuje także wtedy, gdy pracuje "
                                         "inna sekcja."),
               {std::to_string(section + 1), kindName(head), placeText(placeOf(head), g.metresPerUnit),
                meeting >= 0 ? pipeName(*objects[meeting]) : std::string(), placeText(at, g.metresPerUnit)}));
    }
  }
}

// The sections asked for: one, or every section of the table (or of the
// objects' section numbers).
std::vector<int> sectionsToSolve(const Options& options, const Graph& g) {
  std::vector<int> sections;
  // One section asked for is returned as it is, with no range check.
  if (options.section >= 0) return {options.section};
  int count = options.sectionCount;
  if (count < 0) {
    count = 0;
    // The count is 1 plus the highest section number below 10000, taken also from consumers not on
    // a pipe. Sections 0 and 3 give a count of 4, so sections 1 and 2 are solved too and get the
    // no-heads warning.
    for (const Consumer& c : g.consumers)
      if (c.section != kNoSection && c.section >= 0 && c.section < 10000) count = std::max(count, c.section + 1);
  }
  for (int s = 0; s < count; ++s) sections.push_back(s);
  return sections;
}

}  // namespace

Result analyse(const CGraphicPlane& doc, const CDBSets* sets, const Options& options) {
  Result out;
  Graph graph;
  // If the graph cannot be built, out returns with ok false and the builder's error text.
  if (!buildGraph(doc, sets, options, graph, out)) return out;
  findBypasses(doc, graph, out);
  // Each SectionSolve is a temporary that reads the shared graph and the document, and the
  // sections come out in ascending order.
  for (int s : sectionsToSolve(options, graph)) out.sections.push_back(SectionSolve(doc, graph, s).run());
  out.ok = true;
  return out;
}

}  // namespace network
