/*
 * Chooses a catalogue pipe type for each pipe segment of the network and can write those choices
 * back to the drawing. sizePipes first analyses the whole network. Then, for each solved section
 * with heads, it repeats the analysis with per-segment diameters: first the cheapest type that
 * keeps the velocity down, until the picks stop changing, then wider types on the segments losing
 * most pressure, until the heads' pressure spread is small enough. Picks from all sections are
 * merged, and a final analysis reports what stays unmet and the costs before and after.
 * applySizing turns the per-segment choices into pipe types, splitting a pipe whose segments
 * differ.
 */
#include "hydraulics/pipe_sizing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "document/graphic_plane.h"
#include "hydraulics/pipe_calculator.h"
#include "objects/catalogue_lookup.h"
#include "objects/polylines.h"
#include "partix.h"
#include "platform/i18n.h"
#include "platform/numtext.h"

namespace network {

namespace {

// A null entry gives 0 mm; a non-null one is read as a pipe record.
double innerOf(const CElem* e) { return e ? static_cast<const CRura*>(e->data)->innerDiameter : 0.0; }
// A null entry or null data costs 0, so a segment with no type adds nothing to a cost sum.
double priceOf(const CElem* e) { return e && e->data ? ::priceOf(*e->data) : 0.0; }

const CWPipe* pipeAt(const CGraphicPlane& doc, int object) {
  // Null for an index out of range, a deleted object or any non-pipe, so results for connection
  // sets are skipped wherever this filters.
  if (object < 0 || object >= static_cast<int>(doc.objects().size())) return nullptr;
  const CWBase& o = *doc.objects()[object];
  return !o.deleted && o.GetType() == kTypePipe ? &static_cast<const CWPipe&>(o) : nullptr;
}

// The metres of a pipe's segment on the ground.
double segmentMetres(const CGraphicPlane& doc, const CWPipe& pipe, int k) {
  const PointD a = pipe.verticesU[k], b = pipe.verticesU[k + 1];
  // Segment k runs from vertex k to k+1, so k must be below the vertex count less one; the scale
  // conversion is PipeLengthM's, without the rounding.
  return std::hypot(a.x - b.x, a.y - b.y) * doc.scaleDenominator / (100.0 * doc.pixelsPerCm);
}

CElem* currentType(const CWPipe& pipe) {
  // The pipe's catalogue type only when one is assigned and it is a pipe entry with data;
  // otherwise null, which prices at 0.
  return pipe.typeAssigned && pipe.elem && pipe.elem->data && pipe.elem->kind == kKindPipe ? pipe.elem : nullptr;
}

}  // namespace

std::vector<CElem*> sizingCandidates(CElem* head) {
  std::vector<CElem*> out;
  for (CElem* e = head; e; e = e->next) {
    if (e->kind != kKindPipe || !e->data || e->archived || e->deleted) continue;
    const double d = innerOf(e);
    // Keeps live pipe entries from 2 to 1000 mm inside diameter that have a finite price.
    if (d >= 2.0 && d <= 1000.0 && std::isfinite(priceOf(e))) out.push_back(e);
  }
  // Cheapest first, and the narrower first at equal price, so the first candidate that passes a
  // test is the cheapest one that does.
  std::stable_sort(out.begin(), out.end(), [](const CElem* a, const CElem* b) {
    if (priceOf(a) != priceOf(b)) return priceOf(a) < priceOf(b);
    return innerOf(a) < innerOf(b);
  });
  return out;
}

std::vector<CElem*> sizingCandidates(CElem* head, const std::vector<CElem*>& allowed) {
  std::vector<CElem*> out = sizingCandidates(head);
  // An empty allowed list restricts nothing; otherwise only the listed entries stay, still in
  // price order.
  if (!allowed.empty())
    out.erase(std::remove_if(out.begin(), out.end(),
                             [&](CElem* e) { return std::find(allowed.begin(), allowed.end(), e) == allowed.end(); }),
              out.end());
  return out;
}

SizingResult sizePipes(const CGraphicPlane& doc, const CDBSets* sets, CElem* catalogueHead,
                       const SizingOptions& options) {
  SizingResult out;
  const std::vector<CElem*> candidates = sizingCandidates(catalogueHead, options.allowed);
  if (candidates.empty()) {
    out.error = platform::trCp("Network", "W bazie danych nie ma rur do wyboru.");
    return out;
  }
  Options base;
  base.defaultDiameterMm = options.defaultDiameterMm;
  base.sectionCount = options.sectionCount;
  base.section = options.section;
  // This first analysis only finds the sections to size; if it fails, sizing ends with its error.
  const Result first = analyse(doc, sets, base);
  if (!first.ok) {
    out.error = first.error;
    return out;
  }
  // The cheapest type that carries `q` slowly enough; the widest when none does.
  auto slowEnough = [&](double q) {
    // Candidates are in price order, so the first one fast enough is the cheapest: at a limit of
    // 1.5 m/s, 1 m³/h passes a 16 mm pipe at 1.38 m/s.
    for (CElem* e : candidates)
      if (Velocity(q, innerOf(e)) <= options.maxVelocityMS) return e;
    return *std::max_element(candidates.begin(), candidates.end(),
                             [](const CElem* a, const CElem* b) { return innerOf(a) < innerOf(b); });
  };
  // The cheapest type wider than `e`, if any.
  auto wider = [&](const CElem* e) -> CElem* {
    // Returns the first wider candidate in price order, which need not be the next size up; null
    // once e is the widest.
    for (CElem* c : candidates)
      if (innerOf(c) > innerOf(e) + 1e-9) return c;
    return nullptr;
  };

  // Maps each segment key to its type, merged over all sections.
  std::unordered_map<int64_t, CElem*> chosen;
  for (const SectionResult& start : first.sections) {
    if (!start.solved || start.heads.empty()) continue;
    // Each section is analysed on its own, and its result is read from sections[0].
    Options o = base;
    o.section = start.section;
    std::unordered_map<int64_t, CElem*> pick;
    auto set = [&](int64_t key, CElem* type) {
      // Setting the diameter in the options makes the next analysis use the picked type for that
      // segment.
      pick[key] = type;
      o.segmentDiameterMm[key] = innerOf(type);
    };
    // Sizes by velocity, until the flows they give keep them.
    for (int round = 0; round < 8; ++round) {
      const Result r = analyse(doc, sets, o);
      if (!r.ok || r.sections.empty() || !r.sections[0].solved) break;
      // A segment cut into several pieces takes the largest absolute flow among them; only pipe
      // objects are sized.
      std::unordered_map<int64_t, double> flow;
      for (const PipeResult& p : r.sections[0].pipes)
        if (pipeAt(doc, p.object)) {
          double& q = flow[segmentKey(p.object, p.segment)];
          q = std::max(q, std::abs(p.flowM3H));
        }
      bool changed = false;
      // Runs at most 8 rounds, because a new pick changes the flows, which can change the picks
      // again; the loop stops early once a round changes nothing or the analysis fails.
      for (const auto& [key, q] : flow) {
        CElem* type = slowEnough(q);
        // count is checked first, so an unpicked key is not created as null by the lookup.
        if (pick.count(key) && pick[key] == type) continue;
        set(key, type);
        changed = true;
      }
      if (!changed) break;
    }
    // Then wider pipes where the most pressure is lost, until the heads lie
    // close enough to each other.
    for (int step = 0; step < 400; ++step) {
      const Result r = analyse(doc, sets, o);
      if (!r.ok || r.sections.empty() || !r.sections[0].solved) break;
      if (r.sections[0].pressureSpreadPct <= options.maxSpreadPct) break;
      std::unordered_map<int64_t, double> loss;
      // Losses are summed over a segment's pieces, and only for picked segments.
      for (const PipeResult& p : r.sections[0].pipes)
        if (pick.count(segmentKey(p.object, p.segment))) loss[segmentKey(p.object, p.segment)] += p.lossAtm;
      int64_t best = -1;
      // Because most starts at 0, a segment losing nothing is never widened; each step widens one
      // segment, up to 400 steps.
      double most = 0;
      for (const auto& [key, l] : loss)
        if (l > most && wider(pick[key])) best = key, most = l;
      // No segment can widen further, so the spread stays as it is and is reported below.
      if (best < 0) break;
      set(best, wider(pick[best]));
    }
    for (const auto& [key, type] : pick) {
      CElem*& kept = chosen[key];
      // A segment reached by several sections keeps the widest pick.
      if (!kept || innerOf(type) > innerOf(kept)) kept = type;
    }
  }

  // The sections with the sizes chosen, and what they still miss.
  Options last = base;
  // The last analysis covers the sections chosen in the options, using every chosen diameter.
  for (const auto& [key, type] : chosen) last.segmentDiameterMm[key] = innerOf(type);
  out.after = analyse(doc, sets, last);
  for (const SectionResult& s : out.after.sections) {
    // Sections are numbered from 1 in messages.
    const std::string name = std::to_string(s.section + 1);
    if (!s.solved) continue;
    // Only segments this sizing chose are reported as too fast; a pipe that was never sized keeps
    // its speed unreported.
    for (const PipeResult& p : s.pipes)
      if (p.velocityMS > options.maxVelocityMS && chosen.count(segmentKey(p.object, p.segment)))
        out.unmet.push_back(
            {"fast", p.object,
             platform::substituted(
                 platform::trCp("Network",
                                "Żadna rura z bazy danych nie utrzyma w sekcji %1 prędkości wody do %2 m/s: "
                                "zostaje %3 m/s."),
                 {name, platform::formatFixedComma(options.maxVelocityMS, 1),
                  platform::formatFixedComma(p.velocityMS, 2)})});
    if (s.pressureSpreadPct > options.maxSpreadPct)
      out.unmet.push_back(
          {"spread", -1,
           platform::substituted(
               platform::trCp("Network",
                              "Różnica ciśnień głowic w sekcji %1 zostaje %2 % najwyższego: sekcja jest za długa."),
               {name, platform::formatFixedComma(s.pressureSpreadPct, 1)})});
    for (const HeadResult& h : s.heads)
      if (h.belowTable) {
        out.unmet.push_back({"lowPressure", h.object,
                             platform::substituted(
                                 platform::trCp("Network", "Źródło wody jest za słabe dla sekcji %1: potrzeba %2 atm."),
                                 {name, platform::formatFixedComma(s.requiredSourcePressureAtm, 2)})});
        // One low-pressure entry per section is enough, since its text names the section's
        // required source pressure, not the head.
        break;
      }
  }

  // Every segment of the pipes sized, and the prices.
  const auto& objects = doc.objects();
  for (size_t i = 0; i < objects.size(); ++i) {
    const CWPipe* pipe = pipeAt(doc, static_cast<int>(i));
    if (!pipe) continue;
    // When any segment of a pipe was chosen, all its segments go into choices, the unchosen ones
    // with the current type, so applySizing sees the whole pipe.
    bool sized = false;
    for (size_t k = 0; k + 1 < pipe->verticesU.size(); ++k)
      sized = sized || chosen.count(segmentKey(static_cast<int>(i), static_cast<int>(k)));
    for (size_t k = 0; k + 1 < pipe->verticesU.size(); ++k) {
      const int64_t key = segmentKey(static_cast<int>(i), static_cast<int>(k));
      const double metres = segmentMetres(doc, *pipe, static_cast<int>(k));
      CElem* now = currentType(*pipe);
      auto it = chosen.find(key);
      CElem* then = it != chosen.end() ? it->second : now;
      // A segment of non-finite length stays out of both costs; a segment with no type costs 0.
      if (std::isfinite(metres)) {
        out.costBefore += metres * priceOf(now);
        out.costAfter += metres * priceOf(then);
      }
      if (sized) out.choices.push_back({static_cast<int>(i), static_cast<int>(k), then});
    }
  }
  out.ok = true;
  return out;
}

int applySizing(CGraphicPlane& doc, const SizingResult& sizing, const SizingEdits& edits) {
  // Per pipe, the type of each segment, null where no choice names it.
  std::map<int, std::vector<CElem*>> byPipe;
  for (const SegmentChoice& c : sizing.choices) {
    const CWPipe* pipe = pipeAt(doc, c.object);
    // Choices for pipes deleted since, or for segments the pipe no longer has, are dropped.
    if (!pipe || c.segment < 0 || c.segment + 1 >= static_cast<int>(pipe->verticesU.size())) continue;
    auto& types = byPipe[c.object];
    types.resize(pipe->verticesU.size() - 1, nullptr);
    types[c.segment] = c.type;
  }
  int changed = 0;
  for (auto& [object, types] : byPipe) {
    auto& pipe = static_cast<CWPipe&>(*doc.objects()[object]);
    for (size_t k = 0; k < types.size(); ++k)
      if (!types[k]) types[k] = currentType(pipe);
    CElem* const first = types.front();
    const bool one = std::all_of(types.begin(), types.end(), [first](CElem* t) { return t == first; });
    // With one type for every segment, the pipe is retyped in place only when that type is set and
    // differs; an unchanged pipe is not counted.
    if (one) {
      if (types.front() && types.front() != currentType(pipe)) {
        if (edits.beforeChange) edits.beforeChange(pipe);
        pipe.AssignType(types.front());
        ++changed;
      }
      continue;
    }
    // One pipe for each run of segments of one type, in the old one's place.
    const float zoom = static_cast<float>(doc.zoom);
    // Each run of equal types becomes a clone holding vertices a to b+1, so neighbouring parts
    // share a vertex: types A, A, B give a part over vertices 0 to 2 as A and one over 2 to 3 as
    // B. Rescale with the zoom rebuilds the screen vertices from the plan ones.
    size_t a = 0;
    while (a < types.size()) {
      size_t b = a;
      while (b + 1 < types.size() && types[b + 1] == types[a]) ++b;
      std::unique_ptr<CWBase> copy = pipe.clone();
      auto& part = static_cast<CWPipe&>(*copy);
      part.vertices.clear();
      part.verticesU.clear();
      part.vertexColours.clear();
      for (size_t v = a; v <= b + 1; ++v) part.AddVertexU(pipe.verticesU[v]);
      part.Rescale(zoom);
      // A run with no type keeps whatever type the clone carried.
      if (types[a]) part.AssignType(types[a]);
      part.deleted = 0;
      CWBase* added = doc.addObject(kTypePipe, std::move(copy));
      if (edits.added) edits.added(*added);
      a = b + 1;
    }
    // The old pipe is deselected, then marked deleted; a split counts as one change, just as a
    // retype does.
    if (doc.selected == &pipe) doc.selected = nullptr;
    if (edits.beforeChange) edits.beforeChange(pipe);
    pipe.deleted = 1;
    ++changed;
  }
  return changed;
}

}  // namespace network
