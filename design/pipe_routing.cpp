#include "design/pipe_routing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <queue>
#include <set>

#include "document/graphic_plane.h"
#include "document/terrain.h"
#include "geometry/polygon.h"
#include "hydraulics/network.h"
#include "hydraulics/pipe_sizing.h"
#include "objects/polylines.h"
#include "objects/symbols.h"
#include "partix.h"
#include "platform/i18n.h"
#include "platform/numtext.h"
#include "watering/coverage.h"

namespace routing {

namespace {

bool isConsumer(int type) {
  return type == kTypeSprinkler || type == kTypeStaticSprinkler || type == kTypeMicroSprinkler ||
         type == kTypeMicroHadar || type == kTypeRws || type == kTypeDripline;
}

double distance(PointD a, PointD b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The cells of the plan, with what it costs to lay a pipe through each.
struct Grid {
  double x0 = 0, y0 = 0, cell = 1;
  int cols = 0, rows = 0;
  std::vector<unsigned char> closed;  // buildings, water
  std::vector<float> cost;            // per cell entered

  int size() const { return cols * rows; }
  // A cell index from a coordinate, held to 0..n-1 before it becomes an int
  // (a point off the plane, or not a number, lands on the edge).
  static int index(double v, int n) {
    if (!(v >= 0)) return 0;
    if (v > n - 1) return n - 1;
    return static_cast<int>(v);
  }
  int at(PointD p) const {
    return index(std::floor((p.y - y0) / cell), rows) * cols + index(std::floor((p.x - x0) / cell), cols);
  }
  PointD centre(int c) const { return {x0 + (c % cols + 0.5) * cell, y0 + (c / cols + 0.5) * cell}; }
  // Every cell whose centre lies within `r` of `p`.
  template <typename F>
  void around(PointD p, double r, F f) const {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    const int i0 = index(std::floor((p.x - r - x0) / cell), cols), i1 = index(std::floor((p.x + r - x0) / cell), cols);
    const int j0 = index(std::floor((p.y - r - y0) / cell), rows), j1 = index(std::floor((p.y + r - y0) / cell), rows);
    for (int j = j0; j <= j1; ++j)
      for (int i = i0; i <= i1; ++i)
        if (distance(centre(j * cols + i), p) <= r) f(j * cols + i);
  }
  // Every cell a segment passes through (sampled at a quarter cell).
  template <typename F>
  void along(PointD a, PointD b, F f) const {
    const double d = distance(a, b);
    if (!std::isfinite(d)) return;
    const int steps = static_cast<int>(std::clamp(std::ceil(d / (cell / 4)), 1.0, 1e6));
    for (int k = 0; k <= steps; ++k) f(at({a.x + (b.x - a.x) * k / steps, a.y + (b.y - a.y) * k / steps}));
  }
};

constexpr float kOpen = 1.0f;
constexpr float kPaving = 4.0f;
constexpr float kTaken = 8.0f;     // a cell another section's pipe takes
constexpr float kTurn = 0.3f;
constexpr int kDirections = 4;

// A root of a tree: its cell and the point a pipe leaving it starts at.
struct Root {
  int cell;
  PointD at;
};
struct Terminal {
  int cell;
  PointD at;
  int object;  // -1 for a box inlet
};

// A tree on the grid: each cell's parent toward the roots (-1 off the tree,
// -2 a root).
struct Tree {
  std::vector<int> parent;
  std::map<int, PointD> rootAt;       // cell -> point
  std::map<int, PointD> terminalAt;   // cell -> point of its first terminal
  std::map<int, std::vector<PointD>> extraTerminals;  // further terminals in a cell
};

// What another system's pipes make of a cell for a tree: free, crossed (a
// pipe runs straight through it), or barred (a pipe turns, branches or ends
// there, or the source stands there).
enum Foreign : unsigned char { kFree = 0, kCrossed = 1, kBarred = 2 };

// Grows the tree from `roots` to every terminal (Takahashi-Matsuyama on the
// grid, with the cost of turning); `extra` adds to a cell's cost. Where
// another system's pipe lies (`foreign`), the tree may only cross it
// straight, one cell at a time, and never branches from it: a pipe of the
// tree never gets a vertex on another's, which the network would join. The
// terminal no path reaches, or -1.
int growTree(const Grid& g, const std::vector<float>& extra, const std::vector<unsigned char>& foreign,
             const std::vector<Root>& roots, const std::vector<Terminal>& terminals, Tree& tree) {
  const int n = g.size();
  tree.parent.assign(n, -1);
  std::vector<int> inTree;  // the tree's cells, each once
  for (const Root& r : roots) {
    if (tree.parent[r.cell] == -1) inTree.push_back(r.cell);
    tree.parent[r.cell] = -2;
    tree.rootAt.emplace(r.cell, r.at);
  }
  std::vector<int> pending;  // terminal indices
  for (size_t t = 0; t < terminals.size(); ++t) {
    const Terminal& term = terminals[t];
    if (tree.terminalAt.count(term.cell)) {
      tree.extraTerminals[term.cell].push_back(term.at);
      continue;
    }
    tree.terminalAt.emplace(term.cell, term.at);
    if (tree.parent[term.cell] == -1) pending.push_back(static_cast<int>(t));
  }
  std::vector<char> waiting(n, 0);
  for (int t : pending) waiting[terminals[t].cell] = 1;
  int left = static_cast<int>(pending.size());
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<float> dist(static_cast<size_t>(n) * (kDirections + 1), inf);
  std::vector<int> prev(dist.size(), -1);
  std::vector<int> touched;
  const int di[kDirections] = {1, 0, -1, 0}, dj[kDirections] = {0, 1, 0, -1};
  while (left > 0) {
    for (int s : touched) dist[s] = inf, prev[s] = -1;
    touched.clear();
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
    for (int c : inTree) {
      if (foreign[c] != kFree) continue;  // no branch starts on another's pipe
      const int s = c * (kDirections + 1) + kDirections;
      dist[s] = 0;
      touched.push_back(s);
      queue.push({0.0f, s});
    }
    int reached = -1;
    while (!queue.empty()) {
      const auto [d, s] = queue.top();
      queue.pop();
      if (d > dist[s]) continue;
      const int c = s / (kDirections + 1), from = s % (kDirections + 1);
      if (waiting[c]) {
        reached = s;
        break;
      }
      const int ci = c % g.cols, cj = c / g.cols;
      for (int k = 0; k < kDirections; ++k) {
        const int ni = ci + di[k], nj = cj + dj[k];
        if (ni < 0 || nj < 0 || ni >= g.cols || nj >= g.rows) continue;
        const int nc = nj * g.cols + ni;
        if (g.closed[nc] && !waiting[nc]) continue;
        if (foreign[nc] == kBarred && !waiting[nc]) continue;
        // Across another's pipe: straight on, into a free cell.
        if (foreign[c] != kFree && (from == kDirections || from != k || foreign[nc] != kFree)) continue;
        if (foreign[nc] != kFree && waiting[nc]) continue;
        const float step = g.cost[nc] + extra[nc] + (from != kDirections && from != k ? kTurn : 0.0f);
        const int ns = nc * (kDirections + 1) + k;
        if (d + step < dist[ns]) {
          if (dist[ns] == inf) touched.push_back(ns);
          dist[ns] = d + step;
          prev[ns] = s;
          queue.push({dist[ns], ns});
        }
      }
    }
    if (reached < 0) {
      for (int t : pending)
        if (waiting[terminals[t].cell]) return t;
      return -1;
    }
    // The path joins the tree, each cell pointing back toward it.
    for (int s = reached; s >= 0;) {
      const int c = s / (kDirections + 1);
      const int p = prev[s];
      if (tree.parent[c] != -1) break;
      tree.parent[c] = p >= 0 ? p / (kDirections + 1) : -2;
      inTree.push_back(c);
      if (waiting[c]) {
        waiting[c] = 0;
        --left;
      }
      s = p;
    }
  }
  return -1;
}

// The tree cut into pipes: at its roots, branches and terminals; each run in
// one direction one segment, every pipe from its root side outward. No bend
// stands on a cell another system's pipe holds (`foreign`): a bend there is a
// joint the network would read as joining the two; the run goes straight on
// past it (to a terminal off the grid, a little aslant).
std::vector<std::vector<PointD>> pipesOf(const Grid& g, const Tree& tree, const std::vector<unsigned char>& foreign) {
  const int n = g.size();
  std::vector<std::vector<int>> children(n);
  for (int c = 0; c < n; ++c)
    if (tree.parent[c] >= 0) children[tree.parent[c]].push_back(c);
  auto pointOf = [&](int c) {
    if (auto it = tree.terminalAt.find(c); it != tree.terminalAt.end()) return it->second;
    if (auto it = tree.rootAt.find(c); it != tree.rootAt.end()) return it->second;
    return g.centre(c);
  };
  auto stops = [&](int c) { return tree.terminalAt.count(c) || children[c].size() != 1; };
  std::vector<std::vector<PointD>> out;
  std::vector<int> open;
  for (const auto& [c, at] : tree.rootAt) open.push_back(c);
  std::set<int> done;
  while (!open.empty()) {
    const int from = open.back();
    open.pop_back();
    if (!done.insert(from).second) continue;
    for (int child : children[from]) {
      std::vector<PointD> run = {pointOf(from)};
      std::vector<int> cells = {from};
      int c = child;
      for (;;) {
        run.push_back(pointOf(c));
        cells.push_back(c);
        if (stops(c)) break;
        c = children[c].front();
      }
      // Runs in one direction become one segment.
      std::vector<PointD> simple = {run.front()};
      for (size_t k = 1; k + 1 < run.size(); ++k) {
        const PointD a = simple.back(), b = run[k], d = run[k + 1];
        const double cross = (b.x - a.x) * (d.y - b.y) - (b.y - a.y) * (d.x - b.x);
        if (std::abs(cross) > 1e-6 * g.cell * g.cell && foreign[cells[k]] == kFree) simple.push_back(b);
      }
      simple.push_back(run.back());
      out.push_back(std::move(simple));
      open.push_back(c);
    }
    // Further terminals in a cell hang on the first one's point.
    if (auto it = tree.extraTerminals.find(from); it != tree.extraTerminals.end())
      for (const PointD& p : it->second) out.push_back({pointOf(from), p});
  }
  return out;
}

double lengthOf(const std::vector<PointD>& v) {
  double l = 0;
  for (size_t k = 1; k < v.size(); ++k) l += distance(v[k - 1], v[k]);
  return l;
}

std::string place(PointD at, double metresPerUnit) {
  return "(" + platform::formatFixedComma(at.x * metresPerUnit, 2) + "; " +
         platform::formatFixedComma(at.y * metresPerUnit, 2) + " m)";
}

}  // namespace

namespace {

// A section to pipe: its heads no pipe serves yet, its flow, the valve and
// the pipes it has on the plan.
struct Work {
  int section;
  std::vector<Terminal> heads;
  double flow = 0;
  const CWValve* valve = nullptr;  // one the section has
  PointD valveAt;
  std::vector<int> pipes;          // the section's pipes on the plan
};

// A valve box: its inlet, the sections whose valves stand in it, the
// manifold's direction and the laterals'.
struct Box {
  PointD inlet;
  std::vector<size_t> members;  // work indices
  PointD along, away;
  bool bySource = false;  // its laterals leave on the side away from the source
};

// The valves a box holds at most; a manifold of more takes further boxes.
constexpr size_t kValvesPerBox = 6;
// Sections whose nearest head lies within this of the source (metres) have
// their valves in the boxes by the source; one farther has a box by its
// heads.
constexpr double kManifoldReachM = 40.0;
// Who lays a pipe through a cell: nobody, a section, the main (and the
// manifolds), or more than one.
constexpr int kNobody = -1, kMain = -2, kSeveral = -3;

// Routing as a sequence of steps over one plan: the source and the
// catalogue's choices, the sections to pipe, the grid, the valve boxes, the
// laterals and the main. A step that fails leaves its message in the result.
class Router {
 public:
  Router(const CGraphicPlane& doc, const CDBSets* sets, const Options& options)
      : doc_(doc), sets_(sets), options_(options), objects_(doc.objects()) {}

  Result run() {
    if (findSource() && chooseTypes() && gatherSections() && chooseValveType()) {
      makeGrid();
      if (placeBoxes() && routeLaterals() && routeMain()) out_.ok = true;
    }
    return std::move(out_);
  }

 private:
  bool fail(std::string message) {
    out_.error = std::move(message);
    return false;
  }
  bool findSource();
  bool chooseTypes();
  bool gatherSections();
  bool chooseValveType();
  void makeGrid();
  bool placeBoxes();
  bool routeLaterals();
  bool routeMain();
  // The cost of a cell a tree may not take: taken by pipes, reserved for
  // boxes; the heads' surroundings are added by the caller.
  void baseCosts(std::vector<float>& extra) const {
    for (int c = 0; c < g_.size(); ++c) extra[c] = taken_[c] + (reserved_[c] ? 1e6f : 0.0f);
  }
  // A run of `owner` (a section, or kMain) through the grid: the cells it
  // passes and the cells of its vertices.
  void claim(const std::vector<PointD>& run, int owner);
  // The cells of other owners' pipes as a tree of `owner` finds them.
  void foreignFor(int owner, std::vector<unsigned char>& foreign) const;

  const CGraphicPlane& doc_;
  const CDBSets* sets_;
  const Options& options_;
  const std::vector<std::unique_ptr<CWBase>>& objects_;
  Result out_;
  double unitsPerMetre_ = 0, metresPerUnit_ = 0;
  PointD sourceAt_;
  CElem* lateralType_ = nullptr;
  CElem* mainType_ = nullptr;
  CElem* boxType_ = nullptr;
  CElem* valveType_ = nullptr;
  std::vector<Work> work_;
  Grid g_;
  double clearance_ = 0;
  std::vector<std::pair<int, PointD>> allHeads_;  // section, point
  std::vector<float> taken_;                      // pipes already there
  std::vector<char> reserved_;                    // the boxes' cells
  std::vector<int> pipeOwner_, vertexOwner_;      // who lays pipes through a cell, who turns there
  std::vector<unsigned char> foreign_;
  std::vector<Box> boxes_;
  std::vector<float> extra_;
};

bool Router::findSource() {
  unitsPerMetre_ = metresToPlanUnits(1.0, doc_.scaleDenominator, doc_.pixelsPerCm);
  if (!(unitsPerMetre_ > 0) || !std::isfinite(unitsPerMetre_))
    return fail(platform::trCp("Routing", "Skala rysunku projektu jest niepoprawna."));
  metresPerUnit_ = 1 / unitsPerMetre_;
  const CWValve* source = nullptr;
  for (const auto& o : objects_)
    if (!o->deleted && o->GetType() == kTypeValve && static_cast<const CWValve&>(*o).isWaterSource)
      source = static_cast<const CWValve*>(o.get());
  if (!source || !doc_.hasWaterSource)
    return fail(platform::trCp("Routing", "W projekcie nie ma źródła wody: wstaw je, zanim poprowadzisz rury."));
  sourceAt_ = {source->posUx, source->posUy};
  if (!std::isfinite(sourceAt_.x) || !std::isfinite(sourceAt_.y) || std::abs(sourceAt_.x) > 1e9 ||
      std::abs(sourceAt_.y) > 1e9)
    return fail(platform::trCp("Routing", "Źródło wody leży poza planem."));
  return true;
}

bool Router::chooseTypes() {
  const std::vector<CElem*> pipes = network::sizingCandidates(options_.catalogue, options_.allowedPipes);
  lateralType_ = options_.lateralPipe ? options_.lateralPipe : pipes.empty() ? nullptr : pipes.front();
  mainType_ = options_.mainPipe ? options_.mainPipe : lateralType_;
  if (!lateralType_ || lateralType_->kind != kKindPipe || !mainType_ || mainType_->kind != kKindPipe)
    return fail(platform::trCp("Routing", "W bazie danych nie ma rur z podaną średnicą wewnętrzną."));
  if (options_.valve && (options_.valve->kind != kKindValve || !options_.valve->data))
    return fail(platform::trCp("Routing", "Wybrany element bazy danych nie jest zaworem."));
  boxType_ = options_.valveBox;
  if (!boxType_)
    for (CElem* e = options_.catalogue; e && !boxType_; e = e->next)
      if (e->kind == kKindValveBox && e->data && !e->archived && !e->deleted) boxType_ = e;
  return true;
}

bool Router::gatherSections() {
  // The heads already served: those the network finds in their section.
  const network::Result now = network::analyse(doc_, sets_);
  std::set<int> served;
  if (now.ok)
    for (const network::SectionResult& s : now.sections)
      for (const network::HeadResult& h : s.heads) served.insert(h.object);

  // The sections to route and their heads.
  int count = options_.sectionCount;
  if (count < 0) {
    count = 0;
    for (const auto& o : objects_)
      if (!o->deleted && o->GetSectionNo() >= 0 && o->GetSectionNo() < kNoSection) count = std::max(count, o->GetSectionNo() + 1);
  }
  if (options_.section >= count || options_.section < -1)
    return fail(platform::trCp("Routing", "Projekt nie ma takiej sekcji."));
  for (int s = 0; s < count; ++s) {
    if (options_.section >= 0 && s != options_.section) continue;
    Work w;
    w.section = s;
    for (size_t i = 0; i < objects_.size(); ++i) {
      const CWBase& o = *objects_[i];
      if (o.deleted || o.GetSectionNo() != s) continue;
      if (isConsumer(o.GetType())) {
        w.flow += std::max(0.0f, o.GetFlow());
        if (!served.count(static_cast<int>(i))) {
          const PointD at = network::placeOf(o);
          if (std::isfinite(at.x) && std::isfinite(at.y) && std::abs(at.x) < 1e9 && std::abs(at.y) < 1e9)
            w.heads.push_back({0, at, static_cast<int>(i)});
        }
      } else if (o.GetType() == kTypeValve && !static_cast<const CWValve&>(o).isWaterSource && !w.valve) {
        w.valve = static_cast<const CWValve*>(&o);
        w.valveAt = {w.valve->posUx, w.valve->posUy};
      } else if (o.GetType() == kTypePipe) {
        w.pipes.push_back(static_cast<int>(i));
      }
    }
    if (!w.heads.empty()) work_.push_back(std::move(w));
  }
  if (work_.empty())
    return fail(options_.section >= 0
                    ? platform::trCp("Routing",
                                     "Wszystkie głowice tej sekcji są już połączone rurami (albo sekcja nie ma głowic).")
                    : platform::trCp("Routing", "Żadna głowica planu nie czeka na rury: wszystkie są połączone albo "
                                                "nie należą do sekcji."));
  return true;
}

bool Router::chooseValveType() {
  valveType_ = options_.valve;
  for (Work& w : work_) {
    if (w.valve || valveType_) continue;
    for (CElem* e = options_.catalogue; e && !valveType_; e = e->next) {
      if (e->kind != kKindValve || !e->data || e->archived || e->deleted) continue;
      const auto* v = static_cast<const CZawor*>(e->data);
      if (!(v->flowMax > 0) || v->flowMax >= w.flow) valveType_ = e;
    }
  }
  if (!valveType_ && std::any_of(work_.begin(), work_.end(), [](const Work& w) { return !w.valve; }))
    return fail(platform::trCp("Routing", "W bazie danych nie ma zaworu, który przeniesie wydatek sekcji."));
  return true;
}

void Router::claim(const std::vector<PointD>& run, int owner) {
  auto take = [owner](int& cell) { cell = cell == kNobody || cell == owner ? owner : kSeveral; };
  for (size_t k = 1; k < run.size(); ++k) g_.along(run[k - 1], run[k], [&](int c) { take(pipeOwner_[c]); });
  for (const PointD& v : run) take(vertexOwner_[g_.at(v)]);
}

void Router::foreignFor(int owner, std::vector<unsigned char>& foreign) const {
  foreign.assign(g_.size(), kFree);
  for (int c = 0; c < g_.size(); ++c) {
    if (vertexOwner_[c] != kNobody && vertexOwner_[c] != owner) foreign[c] = kBarred;
    else if (pipeOwner_[c] != kNobody && pipeOwner_[c] != owner) foreign[c] = kCrossed;
  }
  // A lateral keeps off the source's cell (the grid's cells are centred on
  // the source): the source there would feed it past its valve.
  if (owner != kMain) foreign[g_.at(sourceAt_)] = kBarred;
  // No pipe runs through a valve box: a pipe starting at a valve would become
  // that valve's outlet. The trees' own starts and ends are freed by them.
  for (int c = 0; c < g_.size(); ++c)
    if (reserved_[c]) foreign[c] = kBarred;
}

void Router::makeGrid() {
  // The grid over the plan: its areas, heads, pipes and the source.
  double x0 = sourceAt_.x, y0 = sourceAt_.y, x1 = sourceAt_.x, y1 = sourceAt_.y;
  auto grow = [&](PointD p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::abs(p.x) > 1e9 || std::abs(p.y) > 1e9) return;
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  };
  std::vector<std::vector<PointD>> closedAreas, paving;
  for (const auto& t : doc_.terrain()) {
    if (!t || t->deleted) continue;
    std::vector<PointD> poly = terrainPolygon(*t, 48);
    // A damaged outline (a point off the plane) closes nothing.
    if (poly.size() < 3 || !std::all_of(poly.begin(), poly.end(), [](PointD p) {
          return std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x) < 1e9 && std::abs(p.y) < 1e9;
        }))
      continue;
    for (const PointD& p : poly) grow(p);
    if (t->fillKind == kFillBuilding || t->fillKind == kFillWater) closedAreas.push_back(std::move(poly));
    else if (t->fillKind == kFillPaving) paving.push_back(std::move(poly));
  }
  for (const auto& o : objects_)
    if (!o->deleted && isConsumer(o->GetType())) grow(network::placeOf(*o));
  for (const Work& w : work_)
    if (w.valve) grow(w.valveAt);
  Grid& g = g_;
  g.cell = std::max(0.1, options_.cellM) * unitsPerMetre_;
  const double margin = 3 * unitsPerMetre_;
  x0 -= margin, y0 -= margin, x1 += margin, y1 += margin;
  while ((x1 - x0) / g.cell * (y1 - y0) / g.cell > 600000.0) g.cell *= 1.5;
  out_.cellM = g.cell / unitsPerMetre_;
  // The grid's cells meet at the source, so that runs from it are straight.
  g.x0 = sourceAt_.x - g.cell / 2 - std::ceil((sourceAt_.x - x0) / g.cell) * g.cell;
  g.y0 = sourceAt_.y - g.cell / 2 - std::ceil((sourceAt_.y - y0) / g.cell) * g.cell;
  g.cols = static_cast<int>(std::ceil((x1 - g.x0) / g.cell)) + 1;
  g.rows = static_cast<int>(std::ceil((y1 - g.y0) / g.cell)) + 1;
  g.closed.assign(g.size(), 0);
  g.cost.assign(g.size(), kOpen);
  auto rasterise = [&](const std::vector<PointD>& poly, auto mark) {
    double a0 = 1e300, b0 = 1e300, a1 = -1e300, b1 = -1e300;
    for (const PointD& p : poly) a0 = std::min(a0, p.x), b0 = std::min(b0, p.y), a1 = std::max(a1, p.x), b1 = std::max(b1, p.y);
    const int i0 = Grid::index((a0 - g.x0) / g.cell, g.cols), i1 = Grid::index((a1 - g.x0) / g.cell, g.cols);
    const int j0 = Grid::index((b0 - g.y0) / g.cell, g.rows), j1 = Grid::index((b1 - g.y0) / g.cell, g.rows);
    for (int j = j0; j <= j1; ++j)
      for (int i = i0; i <= i1; ++i)
        if (insidePolygon(poly, g.centre(j * g.cols + i))) mark(j * g.cols + i);
  };
  for (const auto& poly : paving) rasterise(poly, [&](int c) { g.cost[c] = kPaving; });
  for (const auto& poly : closedAreas) rasterise(poly, [&](int c) { g.closed[c] = 1; });
  // Terminals standing in a closed cell (a tap on a wall) may leave it.
  g.closed[g.at(sourceAt_)] = 0;

  // What each tree must keep clear of: the cells next to every head (of
  // another section, or any for the main), and the pipes on the plan.
  clearance_ = std::max(0.6 * unitsPerMetre_, 0.75 * g.cell);
  for (const auto& o : objects_)
    if (!o->deleted && isConsumer(o->GetType())) allHeads_.push_back({o->GetSectionNo(), network::placeOf(*o)});
  taken_.assign(g.size(), 0.0f);
  pipeOwner_.assign(g.size(), kNobody);
  vertexOwner_.assign(g.size(), kNobody);
  for (const auto& o : objects_) {
    if (o->deleted || o->GetType() != kTypePipe) continue;
    const auto& p = static_cast<const CWPipe&>(*o);
    for (size_t k = 1; k < p.verticesU.size(); ++k) g.along(p.verticesU[k - 1], p.verticesU[k], [&](int c) { taken_[c] = kTaken; });
    const int section = p.GetSectionNo();
    claim(p.verticesU, section >= 0 && section < kNoSection ? section : kMain);
  }
}

bool Router::placeBoxes() {
  const Grid& g = g_;
  // The valves: the sections near the source have theirs in boxes by the
  // source, a manifold of up to six valves each; a section far from it a box
  // near its heads toward the source, shared by the sections whose boxes come
  // within 6 m.
  std::vector<size_t> bySource;
  for (size_t k = 0; k < work_.size(); ++k) {
    Work& w = work_[k];
    for (Terminal& t : w.heads) t.cell = g.at(t.at);
    if (w.valve) continue;
    const Terminal* nearest = &w.heads.front();
    for (const Terminal& t : w.heads)
      if (distance(t.at, sourceAt_) < distance(nearest->at, sourceAt_)) nearest = &t;
    const double gap = distance(nearest->at, sourceAt_);
    if (gap <= kManifoldReachM * unitsPerMetre_) {
      bySource.push_back(k);
      continue;
    }
    PointD at = nearest->at;
    if (gap > 0) {
      const double step = std::min(2 * unitsPerMetre_, gap / 2);
      at = {at.x + (sourceAt_.x - at.x) / gap * step, at.y + (sourceAt_.y - at.y) / gap * step};
    }
    bool joined = false;
    for (Box& b : boxes_)
      if (distance(b.inlet, at) <= 6 * unitsPerMetre_ && b.members.size() < kValvesPerBox) {
        b.members.push_back(k);
        joined = true;
        break;
      }
    if (!joined) boxes_.push_back({at, {k}, {}, {}});
  }
  for (size_t first = 0; first < bySource.size(); first += kValvesPerBox) {
    // A box a metre and a half from the source toward its sections' heads.
    const std::vector<size_t> members(bySource.begin() + static_cast<std::ptrdiff_t>(first),
                                      bySource.begin() + static_cast<std::ptrdiff_t>(
                                                             std::min(bySource.size(), first + kValvesPerBox)));
    PointD centre{0, 0};
    size_t count = 0;
    for (size_t k : members)
      for (const Terminal& t : work_[k].heads) centre.x += t.at.x, centre.y += t.at.y, ++count;
    centre = {centre.x / static_cast<double>(count), centre.y / static_cast<double>(count)};
    const double gap = distance(centre, sourceAt_);
    const PointD toHeads = gap > 0 ? PointD{(centre.x - sourceAt_.x) / gap, (centre.y - sourceAt_.y) / gap} : PointD{1, 0};
    const double step = std::min(1.5 * unitsPerMetre_, gap / 2);
    Box b{{sourceAt_.x + toHeads.x * step, sourceAt_.y + toHeads.y * step}, members, {}, {}, true};
    // The manifold across the way to the heads.
    const bool alongX = std::abs(toHeads.y) >= std::abs(toHeads.x);
    b.along = alongX ? PointD{1, 0} : PointD{0, 1};
    boxes_.push_back(b);
  }
  // Each box: the inlet on a free cell with room for its valves in a row,
  // the laterals leaving on the side of its heads.
  reserved_.assign(g.size(), 0);
  const double valveStep = 2 * g.cell;
  // No box stands on a head.
  std::vector<char> nearHead(g.size(), 0);
  for (const auto& head : allHeads_) g.around(head.second, clearance_, [&](int c) { nearHead[c] = 1; });
  for (Box& b : boxes_) {
    const int n = static_cast<int>(b.members.size());
    if (b.along.x == 0 && b.along.y == 0) {
      const PointD toSource{sourceAt_.x - b.inlet.x, sourceAt_.y - b.inlet.y};
      const bool alongX = std::abs(toSource.y) >= std::abs(toSource.x);
      b.along = alongX ? PointD{1, 0} : PointD{0, 1};
      b.away = alongX ? PointD{0, toSource.y > 0 ? -1.0 : 1.0} : PointD{toSource.x > 0 ? -1.0 : 1.0, 0};
    }
    // A box stands on open ground where it can, on paving only where not.
    bool onOpenGround = true;
    auto cellsFor = [&](PointD inlet, std::vector<int>& cells) {
      // By the source the laterals leave on the side away from it.
      if (b.bySource) {
        const double side = (inlet.x - sourceAt_.x) * b.along.y - (inlet.y - sourceAt_.y) * b.along.x;
        b.away = side >= 0 ? PointD{b.along.y, -b.along.x} : PointD{-b.along.y, b.along.x};
      }
      cells.clear();
      cells.push_back(g.at(inlet));
      for (int k = 1; k <= n; ++k) {
        const PointD v{inlet.x + b.along.x * valveStep * k, inlet.y + b.along.y * valveStep * k};
        for (int m = 0; m <= 2; ++m) cells.push_back(g.at({v.x + b.away.x * g.cell * m, v.y + b.away.y * g.cell * m}));
        cells.push_back(g.at({v.x - b.along.x * g.cell, v.y - b.along.y * g.cell}));
        cells.push_back(g.at({v.x + b.along.x * g.cell, v.y + b.along.y * g.cell}));
      }
      // The source and the cells round it stay free for the main to leave by;
      // no box stands on a pipe already laid.
      for (int c : cells)
        if (g.closed[c] || reserved_[c] || nearHead[c] || pipeOwner_[c] != kNobody || vertexOwner_[c] != kNobody ||
            (onOpenGround && g.cost[c] != kOpen) ||
            distance(g.centre(c), sourceAt_) < 1.5 * g.cell)
          return false;
      return true;
    };
    // The nearest cell centre (spiralling out) where all of it fits.
    std::vector<int> cells;
    const int start = g.at(b.inlet);
    bool found = false;
    for (int pass = 0; pass < 2 && !found; ++pass, onOpenGround = false)
      for (int r = 0; r < 40 && !found; ++r)
        for (int dj = -r; dj <= r && !found; ++dj)
          for (int di = -r; di <= r && !found; ++di) {
            if (std::max(std::abs(di), std::abs(dj)) != r) continue;
            const int i = start % g.cols + di, j = start / g.cols + dj;
            if (i < 1 || j < 1 || i >= g.cols - 1 || j >= g.rows - 1) continue;
            const PointD c = g.centre(j * g.cols + i);
            if (cellsFor(c, cells)) b.inlet = c, found = true;
          }
    if (!found)
      return fail(platform::substituted(
          platform::trCp("Routing", "Nie ma miejsca na studzienkę zaworów przy głowicach sekcji %1."),
          {std::to_string(work_[b.members.front()].section + 1)}));
    for (int c : cells) reserved_[c] = 1;
    const PointD last{b.inlet.x + b.along.x * valveStep * n, b.inlet.y + b.along.y * valveStep * n};
    out_.pipes.push_back({{b.inlet, last}, mainType_, kNoSection});
    claim({b.inlet, last}, kMain);
    for (int k = 0; k < n; ++k) {
      Work& w = work_[b.members[k]];
      w.valveAt = {b.inlet.x + b.along.x * valveStep * (k + 1), b.inlet.y + b.along.y * valveStep * (k + 1)};
      out_.valves.push_back({w.valveAt, valveType_, w.section});
    }
    if (!boxType_) continue;
    // The box drawn round its valves' symbols (ten plan units each way of a
    // valve) with a margin; the inlet, a step before the first, outside it.
    const double h = 15;
    const PointD first{b.inlet.x + b.along.x * valveStep, b.inlet.y + b.along.y * valveStep};
    const PointD across{b.along.y, -b.along.x};  // the box's second side, as a turned box lays it
    NewBox box;
    box.type = boxType_;
    box.at = {first.x - b.along.x * h - across.x * h, first.y - b.along.y * h - across.y * h};
    box.widthU = (n - 1) * valveStep + 2 * h;
    box.lengthU = 2 * h;
    box.along = b.along;
    out_.boxes.push_back(box);
  }
  return true;
}

bool Router::routeLaterals() {
  const Grid& g = g_;
  // The laterals, section by section.
  extra_.assign(g.size(), 0.0f);
  std::vector<float>& extra = extra_;
  for (Work& w : work_) {
    SectionRoute summary;
    summary.section = w.section;
    summary.heads = static_cast<int>(w.heads.size());
    summary.flowM3H = w.flow;
    summary.newValve = !w.valve;
    std::fill(extra.begin(), extra.end(), 0.0f);
    baseCosts(extra);
    // Another section's head: the cells round it and its own cell (which a
    // coarse grid may centre farther off than the clearance).
    for (const auto& [section, at] : allHeads_)
      if (section != w.section) {
        g.around(at, clearance_, [&](int c) { extra[c] = 1e6f; });
        extra[g.at(at)] = 1e6f;
      }
    // The roots: the section's own pipes where it has them, else the valve
    // with a first run leaving it away from the manifold.
    std::vector<Root> roots;
    for (int i : w.pipes) {
      const auto& p = static_cast<const CWPipe&>(*objects_[i]);
      for (size_t k = 1; k < p.verticesU.size(); ++k)
        g.along(p.verticesU[k - 1], p.verticesU[k], [&](int c) {
          roots.push_back({c, nearestOnSegment(p.verticesU[k - 1], p.verticesU[k], g.centre(c))});
          extra[c] = 0;
        });
    }
    if (roots.empty()) {
      PointD away{0, 0};
      for (const Box& b : boxes_)
        for (size_t m : b.members)
          if (&work_[m] == &w) away = b.away;
      if (away.x == 0 && away.y == 0) {
        const double gap = distance(w.valveAt, sourceAt_);
        away = gap > 0 ? PointD{(w.valveAt.x - sourceAt_.x) / gap, (w.valveAt.y - sourceAt_.y) / gap} : PointD{1, 0};
      }
      const PointD first{w.valveAt.x + away.x * 2 * g.cell, w.valveAt.y + away.y * 2 * g.cell};
      const int c = g.at(first);
      roots.push_back({c, g.centre(c)});
      extra[c] = 0;
      out_.pipes.push_back({{w.valveAt, g.centre(c)}, lateralType_, w.section});
      summary.lateralM += distance(w.valveAt, g.centre(c)) * metresPerUnit_;
      // Its first run leaves the manifold at the valve: only the far end is
      // the section's own.
      claim({g.centre(c)}, w.section);
    }
    for (const Terminal& t : w.heads) extra[t.cell] = 0;
    // No lateral passes another section's head: it would cut that head off.
    foreignFor(w.section, foreign_);
    for (const auto& [section, at] : allHeads_)
      if (section != w.section) {
        g.around(at, clearance_, [&](int c) { foreign_[c] = kBarred; });
        foreign_[g.at(at)] = kBarred;
      }
    for (const Terminal& t : w.heads)
      if (foreign_[t.cell] == kBarred) foreign_[t.cell] = kFree;
    for (const Root& r : roots) foreign_[r.cell] = kFree;
    Tree tree;
    const int lost = growTree(g, extra, foreign_, roots, w.heads, tree);
    if (lost >= 0) {
      const CWBase& o = *objects_[w.heads[lost].object];
      out_.errorObject = w.heads[lost].object;
      return fail(platform::substituted(
          platform::trCp(
              "Routing",
              "%1 %2 jest odcięty od zaworu sekcji budynkami albo wodą: nie da się do niego poprowadzić rury."),
          {o.GetKindName(), place(w.heads[lost].at, metresPerUnit_)}));
    }
    for (std::vector<PointD>& run : pipesOf(g, tree, foreign_)) {
      summary.lateralM += lengthOf(run) * metresPerUnit_;
      for (size_t k = 1; k < run.size(); ++k) g.along(run[k - 1], run[k], [&](int c) { taken_[c] = kTaken; });
      claim(run, w.section);
      out_.pipes.push_back({std::move(run), lateralType_, w.section});
    }
    out_.sections.push_back(summary);
  }
  return true;
}

bool Router::routeMain() {
  const Grid& g = g_;
  std::vector<float>& extra = extra_;
  // The main from the source to every box, and to a valve of the plan no
  // pipe reaches yet.
  std::vector<Terminal> inlets;
  for (const Box& b : boxes_) inlets.push_back({g.at(b.inlet), b.inlet, -1});
  for (const Work& w : work_)
    if (w.valve) {
      bool onPipe = false;
      for (const auto& o : objects_) {
        if (o->deleted || o->GetType() != kTypePipe) continue;
        const auto& p = static_cast<const CWPipe&>(*o);
        for (size_t k = 1; k < p.verticesU.size() && !onPipe; ++k)
          onPipe = distance(nearestOnSegment(p.verticesU[k - 1], p.verticesU[k], w.valveAt), w.valveAt) <= 0.25 * unitsPerMetre_ &&
                   distance(p.verticesU.front(), w.valveAt) > 0.25 * unitsPerMetre_;
      }
      if (!onPipe) inlets.push_back({g.at(w.valveAt), w.valveAt, -1});
    }
  if (inlets.empty()) return true;
  baseCosts(extra);
  for (const auto& [section, at] : allHeads_) g.around(at, clearance_, [&](int c) { extra[c] = 1e6f; });
  for (const Terminal& t : inlets) extra[t.cell] = 0;
  std::vector<Root> roots = {{g.at(sourceAt_), sourceAt_}};
  extra[roots.front().cell] = 0;
  foreignFor(kMain, foreign_);
  for (const auto& head : allHeads_) {
    g.around(head.second, clearance_, [&](int c) { foreign_[c] = kBarred; });
    foreign_[g.at(head.second)] = kBarred;
  }
  for (const Terminal& t : inlets) foreign_[t.cell] = kFree;
  foreign_[roots.front().cell] = kFree;
  Tree tree;
  if (growTree(g, extra, foreign_, roots, inlets, tree) >= 0)
    return fail(platform::trCp("Routing", "Od źródła wody do studzienki zaworów nie da się poprowadzić rury: drogę "
                                          "zamykają budynki albo woda."));
  for (std::vector<PointD>& run : pipesOf(g, tree, foreign_)) {
    out_.mainM += lengthOf(run) * metresPerUnit_;
    claim(run, kMain);
    out_.pipes.push_back({std::move(run), mainType_, kNoSection});
  }
  return true;
}

}  // namespace

Result route(const CGraphicPlane& doc, const CDBSets* sets, const Options& options) {
  return Router(doc, sets, options).run();
}

std::vector<CWBase*> apply(CGraphicPlane& doc, const Result& result) {
  std::vector<CWBase*> added;
  if (!result.ok) return added;
  const double zoom = doc.zoom > 0 ? doc.zoom : 1.0;
  auto pixels = [&](PointD u) {
    return platform::Point{static_cast<int>(std::lround(u.x * zoom)), static_cast<int>(std::lround(u.y * zoom))};
  };
  for (const NewBox& b : result.boxes) {
    auto box = std::make_unique<CWValveBox>();
    box->elem = b.type;
    if (b.widthU > 0 && b.lengthU > 0) {
      box->widthU = static_cast<float>(b.widthU);
      box->lengthU = static_cast<float>(b.lengthU);
      // Turned as dragging its handle turns it: the width along `along`.
      const float c = static_cast<float>(b.along.x), s = static_cast<float>(b.along.y);
      box->turn11 = c;
      box->turn12 = s;
      box->turn21 = s;
      box->turn22 = -c;
    }
    box->PlaceAt(pixels(b.at), zoom);
    added.push_back(doc.addObject(kTypeValveBox, std::move(box)));
  }
  for (const NewValve& v : result.valves) {
    auto valve = std::make_unique<CWValve>();
    valve->elem = v.type;
    valve->PlaceAt(pixels(v.at), zoom);
    // Where the laterals and the manifold meet it, in plan units.
    valve->posUx = v.at.x;
    valve->posUy = v.at.y;
    valve->SetSectionNo(v.section);
    added.push_back(doc.addObject(kTypeValve, std::move(valve)));
  }
  for (const NewPipe& p : result.pipes) {
    // A run longer than a polyline holds goes on in another pipe.
    size_t from = 0;
    while (from + 1 < p.vertices.size()) {
      auto pipe = std::make_unique<CWPipe>();
      pipe->scale = 1.0 / zoom;
      size_t k = from;
      for (; k < p.vertices.size() && pipe->AddVertexU(p.vertices[k]); ++k) {
      }
      if (p.type) pipe->AssignType(p.type);
      if (p.section != kNoSection) pipe->SetSectionNo(p.section);
      added.push_back(doc.addObject(kTypePipe, std::move(pipe)));
      from = k - 1;
      if (k >= p.vertices.size()) break;
    }
  }
  return added;
}

Piped routeAndSize(CGraphicPlane& doc, const CDBSets* sets, const Options& options, const network::SizingEdits& edits) {
  Piped out;
  out.route = route(doc, sets, options);
  if (!out.route.ok) {
    out.error = out.route.error;
    out.errorObject = out.route.errorObject;
    return out;
  }
  out.added = apply(doc, out.route);
  if (edits.added)
    for (CWBase* o : out.added) edits.added(*o);
  network::SizingOptions sizing;
  sizing.section = options.section;
  sizing.sectionCount = options.sectionCount;
  sizing.allowed = options.allowedPipes;
  out.sizing = network::sizePipes(doc, sets, options.catalogue, sizing);
  if (out.sizing.ok) network::applySizing(doc, out.sizing, edits);
  out.ok = true;
  return out;
}

}  // namespace routing
