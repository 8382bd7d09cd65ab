#pragma once
// The pipe network as the plan draws it: the pipes and the connection sets
// that carry a pipe are its links, cut into pieces at every vertex, T joint,
// head and valve; points nearer than the join tolerance are one node; the
// water source, the section valves (an inlet and an outlet each) and the
// consumers (heads and drip lines) sit on its points. What cannot join the
// network is reported as it is found.

#include <algorithm>
#include <string>
#include <vector>

#include "geometry/point.h"
#include "hydraulics/network.h"

class CDBSets;
class CGraphicPlane;
class CWBase;

namespace network {

// Points joined into one: union-find with path halving, the smaller index
// the root.
struct Joins {
  std::vector<int> parent;
  int add() {
    parent.push_back(static_cast<int>(parent.size()));
    return parent.back();
  }
  int find(int a) {
    while (parent[a] != a) a = parent[a] = parent[parent[a]];
    return a;
  }
  void join(int a, int b) {
    a = find(a), b = find(b);
    if (a != b) parent[std::max(a, b)] = std::min(a, b);
  }
};

// A pipe, or a connection set that carries one.
struct Link {
  int object = -1;
  std::vector<PointD> pts;  // plan units
  std::vector<int> point;   // the point of each vertex
  double diameterMm = 0;
  bool assumed = false;
};

// A head or drip line.
struct Consumer {
  int object = -1;
  int point = -1;  // -1: on no pipe
  int section = kNoSection;
};

// A section valve: its inlet on the pipe that feeds it, its outlet where the
// pipes it feeds start.
struct Valve {
  int object = -1;
  int section = kNoSection;
  int inlet = -1;
  int outlet = -1;
  int outletPipes = 0;  // pipes that start at it
};

// One stretch of pipe between two points of the network: a whole segment or
// the part of one between cuts.
struct Piece {
  int link = 0;
  int segment = 0;
  int from = 0, to = 0;  // points
  double offsetM = 0;    // from the segment's start
  double lengthM = 0;
  double diameterMm = 0;
  bool assumed = false;
  double r = 0;  // Hazen-Williams resistance
};

struct Graph {
  double metresPerUnit = 0;
  std::vector<PointD> points;
  std::vector<Link> links;
  std::vector<Piece> pieces;
  std::vector<int> node;  // the node of each point
  int nodeCount = 0;
  std::vector<Consumer> consumers;
  std::vector<Valve> valves;
  int source = -1;  // the water source's point
};

// Builds the network of `doc`; what does not join it goes to `out`'s
// warnings and unconnected objects. False, with `out.error`, when there is
// no network to solve (no water source, or one on no pipe; a damaged scale).
bool buildGraph(const CGraphicPlane& doc, const CDBSets* sets, const Options& options, Graph& graph, Result& out);

// A place as the messages give it, "(x; y m)", and an object's kind.
std::string placeText(PointD u, double metresPerUnit);
std::string kindName(const CWBase& o);
// A pipe by its catalogue type, or by its kind when it has none.
std::string pipeName(const CWBase& pipe);

}  // namespace network
