#pragma once
// The global gradient method (Todini and Pilati, 1988, as in EPANET) for the
// heads at a network's nodes and the flows in its pipes: Newton steps on the
// node equations (flow in equals flow out and demand) and the pipe equations
// (the head difference equals the friction loss r |Q|^0.852 Q), the demands
// following the pressure through each head's own curve. Each step solves
// the symmetric system of the unknown heads with a sparse Cholesky (LDL^T)
// factorisation, so looped mains solve as readily as trees.

#include <memory>
#include <vector>

namespace network {

class HeadFlow;

class GradientSolver {
 public:
  struct Pipe {
    int from = 0, to = 0;  // nodes
    double r = 0;          // resistance, h = r |Q|^0.852 Q (m, m3/h)
  };
  struct Demand {
    int node = 0;
    HeadFlow* flow = nullptr;  // what the head draws at a pressure
  };

  // `unknown[n]` is node n's place among the `unknowns` heads solved for, or
  // -1 for a node whose head is given (the source) or that takes no part.
  GradientSolver(std::vector<int> unknown, int unknowns);
  ~GradientSolver();

  // Newton steps from the heads H (m, every node) and flows Q (m3/h, every
  // pipe), over the pipes `live` names, until no flow changes by more than a
  // ten-millionth of the demand and no head by more than a micrometre;
  // H and Q hold the answer. False when a step fails or 200 do not settle.
  bool solve(const std::vector<Pipe>& pipes, const std::vector<int>& live, const std::vector<Demand>& demands,
             std::vector<double>& H, std::vector<double>& Q, int& iterations);

 private:
  struct Factorisation;
  std::vector<int> unknown_;
  int unknowns_;
  // The demands and their slopes at each node, kept from solve to solve.
  std::vector<double> nodeDemand_, nodeSlope_;
  std::unique_ptr<Factorisation> factorisation_;
};

}  // namespace network
