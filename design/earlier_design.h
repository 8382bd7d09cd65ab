#pragma once
// What an earlier design put in the areas a new design is asked for, so that
// a second run replaces the first instead of stacking on it:
//  - every head (and drip line) standing in one of the areas;
//  - the sections of those heads: a section left with no head elsewhere
//    goes whole (its laterals and its valves); one that keeps heads outside
//    the areas loses only its pipes that lie wholly inside them;
//  - a valve box that held only valves going;
//  - the main's pipes left leading nowhere: a pipe of no section with an end
//    at something going and nothing else there, piece by piece back toward
//    the source (the routing cuts its pipes at every branch).
// Nothing outside the areas goes but what served only what goes.

#include <string>
#include <vector>

class CGraphicPlane;
class CPrimitive;

namespace design {

struct Earlier {
  std::vector<int> objects;  // indices in the object list, in order
  int heads = 0, pipes = 0, valves = 0, boxes = 0;
  bool empty() const { return objects.empty(); }
};

// What would be replaced in `areas` (terrain primitives of `doc`).
Earlier earlierDesign(const CGraphicPlane& doc, const std::vector<const CPrimitive*>& areas);

// "Na wybranych obszarach jest już wcześniejszy projekt (zraszacze: N, rury: M,
// zawory: K)."
// (Windows-1250), the counts as `earlier` has them.
std::string earlierDesignText(const Earlier& earlier);

}  // namespace design
