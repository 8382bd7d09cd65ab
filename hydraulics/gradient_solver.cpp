/*
 * Runs the Newton iteration of the global gradient method over the pipes named in live. Each
 * iteration linearises every live pipe's loss about its present flow and every node's demand about
 * its present head. It assembles the symmetric system of the unknown heads, factorises it with
 * Eigen's SimplicialLDLT, solves for the heads and then derives the new flows from them. The
 * pattern is analysed on the first solve only and reused, so later solves on one solver must give
 * a matrix of the same nonzero pattern.
 */
#include "hydraulics/gradient_solver.h"

#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>

#include <algorithm>
#include <cmath>

#include "hydraulics/friction.h"
#include "hydraulics/head_flow.h"

namespace network {

namespace {

constexpr double kExponent = friction::kFlowExponent;
// The Newton iterations stop when no flow changes by more than this share
// of the section's flow and no pressure by more than this head (m).
constexpr double kFlowTolerance = 1e-7;
constexpr double kHeadToleranceM = 1e-6;
constexpr int kMaxIterations = 200;

}  // namespace

// The pattern of the system is analysed once and kept for every later solve
// of the same network (a search over the source pressure solves it again).
struct GradientSolver::Factorisation {
  Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> solver;
  bool analysed = false;
};

GradientSolver::GradientSolver(std::vector<int> unknown, int unknowns)
    : unknown_(std::move(unknown)),
      unknowns_(unknowns),
      nodeDemand_(unknown_.size(), 0.0),
      nodeSlope_(unknown_.size(), 0.0),
      factorisation_(std::make_unique<Factorisation>()) {}

GradientSolver::~GradientSolver() = default;

bool GradientSolver::solve(const std::vector<Pipe>& pipes, const std::vector<int>& live,
                           const std::vector<Demand>& demands, std::vector<double>& H, std::vector<double>& Q,
                           int& iterations) {
  const int nodeCount = static_cast<int>(unknown_.size());
  const int m = unknowns_;
  std::vector<double>& nodeDemand = nodeDemand_;
  std::vector<double>& nodeSlope = nodeSlope_;
  auto& solver = factorisation_->solver;
  // Flows are floored at 1e-6 m3/h and the derivative at 1e-12, so a pipe at zero flow, whose
  // derivative n r |Q|^0.852 would be zero, gets a large finite conductance rather than an
  // infinite one.
  const double qMin = 1e-6;
  for (iterations = 1; iterations <= kMaxIterations; ++iterations) {
    // The demands and their slopes at the present heads.
    std::fill(nodeDemand.begin(), nodeDemand.end(), 0.0);
    std::fill(nodeSlope.begin(), nodeSlope.end(), 0.0);
    double total = 0;
    for (const Demand& h : demands) {
      // Heads become pressures at 10 m per atm; the slope is a central difference 0.005 atm either
      // side, so flows of 0.50 and 0.51 m3/h give 1 m3/h per atm, 0.1 per metre. Only a positive
      // finite slope is kept, leaving each diagonal term non-negative.
      const double p = H[h.node] / 10.0, d = 0.005;
      const double q = h.flow->at(p);
      const double slope = (h.flow->at(p + d) - h.flow->at(p - d)) / (2 * d) / 10.0;  // per metre
      nodeDemand[h.node] += std::isfinite(q) ? q : 0.0;
      nodeSlope[h.node] += std::isfinite(slope) && slope > 0 ? slope : 0.0;
      total += std::isfinite(q) ? q : 0.0;
    }
    // The system of the unknown heads.
    std::vector<Eigen::Triplet<double>> t;
    t.reserve(live.size() * 4 + demands.size());
    Eigen::VectorXd b = Eigen::VectorXd::Zero(m);
    std::vector<double> conductance(pipes.size(), 0.0);
    for (int k : live) {
      const Pipe& p = pipes[k];
      const double aq = std::max(std::abs(Q[k]), qMin);
      const double g = kExponent * p.r * std::pow(aq, kExponent - 1);
      const double c = 1.0 / std::max(g, 1e-12);
      conductance[k] = c;
      const int a = p.from, bn = p.to;
      // Newton on h = r |Q|^0.852 Q gives the new flow Q(1 - 1/n) + c(Ha - Hb) with c = 1/g, the
      // same update applied to the flows below; the first part enters each end's row as a
      // constant, and a known head moves to the right side.
      const double carried = Q[k] * (1 - 1 / kExponent);
      const int ia = unknown_[a], ib = unknown_[bn];
      if (ia >= 0) {
        t.emplace_back(ia, ia, c);
        b[ia] -= carried;
        if (ib >= 0) t.emplace_back(ia, ib, -c);
        else b[ia] += c * H[bn];
      }
      if (ib >= 0) {
        t.emplace_back(ib, ib, c);
        b[ib] += carried;
        if (ia >= 0) t.emplace_back(ib, ia, -c);
        else b[ib] += c * H[a];
      }
    }
    for (int n = 0; n < nodeCount; ++n) {
      const int i = unknown_[n];
      if (i < 0 || (nodeDemand[n] == 0 && nodeSlope[n] == 0)) continue;
      t.emplace_back(i, i, nodeSlope[n]);
      // The demand linearised as D + s(Hnew - H): s joins the diagonal and the constant part goes
      // to the right side.
      b[i] += -nodeDemand[n] + nodeSlope[n] * H[n];
    }
    Eigen::SparseMatrix<double> A(m, m);
    A.setFromTriplets(t.begin(), t.end());
    if (!factorisation_->analysed) {
      solver.analyzePattern(A);
      factorisation_->analysed = true;
    }
    solver.factorize(A);
    if (solver.info() != Eigen::Success) return false;
    const Eigen::VectorXd x = solver.solve(b);
    if (solver.info() != Eigen::Success) return false;
    // The new heads, then the new flows from them.
    double headChange = 0, flowChange = 0;
    for (int n = 0; n < nodeCount; ++n)
      if (unknown_[n] >= 0) {
        const double v = x[unknown_[n]];
        // A non-finite head ends the solve with false, the heads of nodes before it already
        // overwritten in this step.
        if (!std::isfinite(v)) return false;
        headChange = std::max(headChange, std::abs(v - H[n]));
        H[n] = v;
      }
    for (int k : live) {
      const Pipe& p = pipes[k];
      const double q = Q[k] * (1 - 1 / kExponent) + conductance[k] * (H[p.from] - H[p.to]);
      flowChange = std::max(flowChange, std::abs(q - Q[k]));
      Q[k] = q;
    }
    // At least two steps are always taken. The flow test scales with the total demand floored at
    // 1e-3 m3/h: a total of 2 m3/h allows changes up to 2e-7.
    if (iterations > 1 && flowChange <= kFlowTolerance * std::max(total, 1e-3) && headChange <= kHeadToleranceM)
      return true;
  }
  return false;
}

}  // namespace network
