/*
 * Divides the plan's heads and drip lines into sections whose flow each fits within a share of the
 * water source's capacity, then writes that division onto the plan. divide only reads the
 * document. It groups heads by family and works out from each family's total flow how many
 * sections it needs. It then grows each section from the free head farthest from the free heads'
 * centre, adding the nearest free head until the section reaches its share or would exceed
 * capacity, and names and colours it. apply takes divide's Result and sets the section list's
 * size, each object's section number and colour, and the sections' descriptions; a Result that is
 * not ok changes nothing.
 */
#include "design/zoning.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "document/graphic_plane.h"
#include "document/terrain.h"
#include "geometry/polygon.h"
#include "hydraulics/network.h"
#include "objects/polylines.h"
#include "objects/static_sprinkler.h"
#include "platform/i18n.h"
#include "platform/numtext.h"
#include "platform/textcodec.h"
#include "sections/section_list.h"
#include "watering/coverage.h"

namespace zoning {

namespace {

// Project strings are Windows-1250, so UTF-8 literals are converted before they are stored or
// shown.
std::string pl(const char* utf8) { return platform::utf8ToCp1250(utf8); }

// Returns false, leaving f untouched, for any object that is not a head or drip line; divide skips
// those.
bool familyOf(const CWBase& o, Family& f) {
  switch (o.GetType()) {
    case kTypeSprinkler: f = Family::Rotor; return true;
    case kTypeStaticSprinkler: f = Family::Spray; return true;
    case kTypeMicroSprinkler:
    case kTypeMicroHadar: f = Family::Micro; return true;
    case kTypeDripline:
    case kTypeRws: f = Family::Drip; return true;
    default: return false;
  }
}

// A static sprinkler's own flow field is used, and a value isStaticFlowError flags counts as zero;
// NaN, infinite or non-positive flows also give zero, so such heads join a section without adding
// to its flow.
double flowOf(const CWBase& o) {
  double q = o.GetType() == kTypeStaticSprinkler ? static_cast<const CWStaticSprinkler&>(o).flow : o.GetFlow();
  if (o.GetType() == kTypeStaticSprinkler && isStaticFlowError(static_cast<float>(q))) q = 0;
  return std::isfinite(q) && q > 0 ? q : 0.0;
}

// Where a head stands; a drip line in the middle of its vertices.
PointD placeOf(const CWBase& o) {
  // This is the plain mean of the vertices, not a length-weighted middle: (0,0), (4,0), (4,2) give
  // (8/3, 2/3). A drip line without vertices gives (0,0), which is finite and so is not skipped.
  if (o.GetType() == kTypeDripline) {
    const auto& d = static_cast<const CWDripline&>(o);
    if (d.verticesU.empty()) return {};
    double x = 0, y = 0;
    for (const PointD& v : d.verticesU) x += v.x, y += v.y;
    return {x / d.verticesU.size(), y / d.verticesU.size()};
  }
  return network::placeOf(o);
}


// These lower-case names form the counted part of a description and stay Polish, like every stored
// description.
const char* lowerName(Family f) {
  switch (f) {
    case Family::Rotor: return "rotory";
    case Family::Spray: return "zraszacze statyczne";
    case Family::Micro: return "mikrozraszacze";
    case Family::Drip: return "nawadnianie kroplowe";
  }
  return "";
}

// Colours far apart from each other, for the sections in turn.
platform::Colour colourOf(int i) {
  static const platform::Colour table[] = {
      platform::rgb(0, 160, 0),   platform::rgb(0, 90, 200),   platform::rgb(200, 100, 0), platform::rgb(160, 0, 160),
      platform::rgb(0, 150, 150), platform::rgb(200, 0, 40),   platform::rgb(110, 80, 0),  platform::rgb(90, 90, 255),
      platform::rgb(0, 100, 60),  platform::rgb(230, 150, 0),  platform::rgb(120, 0, 60),  platform::rgb(60, 60, 60)};
  // Sections past twelve reuse the table from its start: section 13 gets the second colour.
  return table[static_cast<size_t>(i) % std::size(table)];
}

}  // namespace

std::string familyName(Family f) {
  switch (f) {
    case Family::Rotor: return pl("Rotory");
    case Family::Spray: return pl("Zraszacze statyczne");
    case Family::Micro: return pl("Mikrozraszacze");
    case Family::Drip: return pl("Nawadnianie kroplowe");
  }
  return {};
}

Result divide(const CGraphicPlane& doc, const Options& options) {
  Result out;
  if (!doc.hasWaterSource) {
    out.error = platform::trCp("Zoning", "W projekcie nie ma źródła wody.");
    return out;
  }
  // The negated test also rejects a NaN share, which two plain comparisons would let through.
  if (!(options.capacityShare >= 0.05 && options.capacityShare <= 1.0)) {
    out.error = platform::trCp("Zoning", "Udział wydajności źródła musi wynosić od 5 do 100 %.");
    return out;
  }
  // A missing or zero source capacity gives zero here and is refused next.
  const double capacity = options.capacityShare * doc.sourceCapacity;
  if (!(capacity > 0) || !std::isfinite(capacity)) {
    out.error = platform::trCp("Zoning", "Podaj wydajność źródła wody: bez niej nie da się podzielić instalacji na sekcje.");
    return out;
  }
  out.capacityM3H = capacity;
  // Used only to give the error below in metres.
  const double metresPerUnit = metresPerPlanUnit(doc.scaleDenominator, doc.pixelsPerCm);

  struct Head {
    int object;
    PointD at;
    double flow;
  };
  std::map<Family, std::vector<Head>> families;
  const auto& objects = doc.objects();
  // Kept: the section numbers in use, and how many sections of each family
  // there are already (the new ones are counted on from them).
  std::vector<char> used;
  std::map<Family, std::set<int>> keptOf;
  // With keepSections, objects already in a valid section stay there; `used` marks their numbers
  // so new sections get free ones, and keptOf counts each family's distinct kept numbers so names
  // continue on: two kept rotor sections make the first new one "rotory 3".
  if (options.keepSections)
    for (const auto& o : objects) {
      const int n = o->GetSectionNo();
      if (o->deleted || n < 0 || n >= CSectionList::kMaxSections) continue;
      if (static_cast<size_t>(n) >= used.size()) used.resize(n + 1, 0);
      used[n] = 1;
      if (Family f; familyOf(*o, f)) keptOf[f].insert(n);
    }
  for (size_t i = 0; i < objects.size(); ++i) {
    const CWBase& o = *objects[i];
    Family f;
    if (o.deleted || !familyOf(o, f)) continue;
    // Only heads without a valid section are divided when sections are kept.
    if (options.keepSections && o.GetSectionNo() >= 0 && o.GetSectionNo() < CSectionList::kMaxSections) continue;
    const PointD at = placeOf(o);
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) continue;
    const double q = flowOf(o);
    // One head needing more than capacity fits no section, so the whole division fails, naming
    // that head and its place in metres.
    if (q > capacity + 1e-12) {
      out.error = platform::substituted(
          platform::trCp("Zoning",
                         "%1 (%2; %3 m) sam potrzebuje %4 m3/h, więcej niż %5 m3/h, które może dać sekcji "
                         "źródło wody."),
          {o.GetKindName(), platform::formatFixedComma(at.x * metresPerUnit, 2),
           platform::formatFixedComma(at.y * metresPerUnit, 2), platform::formatFixedComma(q, 3),
           platform::formatFixedComma(capacity, 3)});
      return out;
    }
    // `object` is the index into doc.objects(), which apply later uses.
    families[f].push_back({static_cast<int>(i), at, q});
  }
  if (families.empty()) {
    out.error = platform::trCp("Zoning", "Na planie nie ma zraszaczy ani linii kroplujących do podzielenia na sekcje.");
    return out;
  }

  // The watered areas, in drawing order, for the sections' names.
  std::vector<std::pair<int, std::vector<PointD>>> areas;
  // Areas keep drawing order, so where areas overlap the later one decides a head's area.
  for (const auto& p : doc.terrain())
    if (p && !p->deleted && isWateredSurface(*p))
      if (auto polygon = terrainPolygon(*p, 32); polygon.size() >= 3) areas.push_back({p->fillKind, std::move(polygon)});

  for (auto& entry : families) {
    const Family family = entry.first;
    std::vector<Head>& heads = entry.second;
    double total = 0;
    for (const Head& h : heads) total += h.flow;
    // The fewest sections the flow allows, and an even share for each: total 10 m3/h with capacity
    // 4 gives 3 sections of 3.33. The -1e-9 keeps an exact multiple such as 8/4 from rounding up
    // to 3.
    const int least = std::max(1, static_cast<int>(std::ceil(total / capacity - 1e-9)));
    const double target = total / least;
    std::vector<char> taken(heads.size(), 0);
    size_t left = heads.size();
    int number = static_cast<int>(keptOf[family].size());
    // Each pass makes one section; it always takes its seed, so the loop ends.
    while (left > 0) {
      // The free head farthest from the middle of the free ones.
      double cx = 0, cy = 0;
      for (size_t i = 0; i < heads.size(); ++i)
        if (!taken[i]) cx += heads[i].at.x, cy += heads[i].at.y;
      cx /= static_cast<double>(left), cy /= static_cast<double>(left);
      size_t seed = 0;
      double far = -1;
      for (size_t i = 0; i < heads.size(); ++i) {
        if (taken[i]) continue;
        const double d = std::hypot(heads[i].at.x - cx, heads[i].at.y - cy);
        // Only a clearly larger distance replaces the seed, so ties keep the lowest index and the
        // result is deterministic.
        if (d > far + 1e-9) far = d, seed = i;
      }
      Section s;
      s.family = family;
      std::vector<double> distance(heads.size(), std::numeric_limits<double>::infinity());
      // After each addition, `distance` holds every free head's distance to the nearest head
      // already in the section.
      auto add = [&](size_t i) {
        taken[i] = 1;
        --left;
        s.objects.push_back(heads[i].object);
        s.flowM3H += heads[i].flow;
        for (size_t k = 0; k < heads.size(); ++k)
          if (!taken[k]) distance[k] = std::min(distance[k], std::hypot(heads[k].at.x - heads[i].at.x, heads[k].at.y - heads[i].at.y));
      };
      add(seed);
      // Growth is greedy and stops when the nearest head would overflow: with target 3.33 and
      // capacity 4, a section at 3.0 stops rather than take a 1.5 head. A family can therefore
      // need more sections than `least`.
      while (left > 0 && s.flowM3H < target - 1e-9) {
        size_t next = heads.size();
        for (size_t k = 0; k < heads.size(); ++k)
          if (!taken[k] && (next == heads.size() || distance[k] < distance[next])) next = k;
        if (s.flowM3H + heads[next].flow > capacity + 1e-12) break;
        add(next);
      }
      // The name of the area most of the section stands in.
      std::map<int, int> votes;
      for (int object : s.objects) {
        const PointD at = placeOf(*objects[object]);
        int kind = 0;
        for (const auto& [fill, polygon] : areas)
          if (insidePolygon(polygon, at)) kind = fill;
        if (kind) ++votes[kind];
      }
      ++number;
      const std::string counted = std::string(lowerName(family)) + " " + std::to_string(number);
      int best = 0, most = 0;
      // The map runs in ascending kind and only a larger count wins, so ties go to the lowest
      // kind.
      for (const auto& [kind, n] : votes)
        if (n > most) best = kind, most = n;
      // (stored in the project: Polish whatever language the program speaks)
      s.description = best ? fillKindPolishName(best) + pl(" – ") + pl(counted.c_str())
                           : familyName(family) + " " + std::to_string(number);
      std::sort(s.objects.begin(), s.objects.end());
      out.sections.push_back(std::move(s));
    }
  }
  // Free numbers are assigned lowest first; if too few remain, nothing is returned but the error.
  if (options.keepSections) {
    // The free numbers, lowest first.
    for (int n = 0; out.numbers.size() < out.sections.size() && n < CSectionList::kMaxSections; ++n)
      if (static_cast<size_t>(n) >= used.size() || !used[n]) out.numbers.push_back(n);
    if (out.numbers.size() < out.sections.size()) {
      out.error = platform::trCp("Zoning", "Podział wymaga więcej sekcji, niż może mieć projekt.");
      out.sections.clear();
      out.numbers.clear();
      return out;
    }
  }
  // Without kept sections the sections are numbered by position, so their count alone must fit.
  if (static_cast<int>(out.sections.size()) > CSectionList::kMaxSections) {
    out.error = platform::trCp("Zoning", "Podział wymaga więcej sekcji, niż może mieć projekt.");
    out.sections.clear();
    return out;
  }
  for (size_t i = 0; i < out.sections.size(); ++i)
    out.sections[i].colour = colourOf(out.numbers.empty() ? static_cast<int>(i) : out.numbers[i]);
  out.ok = true;
  return out;
}

void apply(CGraphicPlane& doc, CSectionList& sections, const Result& result,
           const std::function<void(CWBase&)>& beforeChange) {
  if (!result.ok || result.sections.empty()) return;
  // divide fills `numbers` only when sections were kept, so its emptiness tells the two modes
  // apart.
  const bool kept = !result.numbers.empty();
  auto numberOf = [&](size_t i) { return kept ? result.numbers[i] : static_cast<int>(i); };
  if (kept) {
    // As many entries as the highest number in use, old or new.
    int needed = 1;
    for (int n : result.numbers) needed = std::max(needed, n + 1);
    for (const auto& o : doc.objects())
      if (!o->deleted && o->GetSectionNo() >= 0 && o->GetSectionNo() < CSectionList::kMaxSections)
        needed = std::max(needed, o->GetSectionNo() + 1);
    sections.setCount(needed);
  } else {
    // Without kept sections the list is rebuilt and section i gets number i.
    sections.reset();
    sections.setCount(static_cast<int>(result.sections.size()));
  }
  const auto& objects = doc.objects();
  for (size_t i = 0; i < result.sections.size(); ++i)
    for (int object : result.sections[i].objects) {
      // Indices outside the object list are skipped.
      if (object < 0 || object >= static_cast<int>(objects.size())) continue;
      CWBase& o = *objects[object];
      // Called before each object changes, so a caller can record its prior state.
      if (beforeChange) beforeChange(o);
      o.SetSectionNo(numberOf(i));
      o.SetSectionColour(result.sections[i].colour);
    }
  for (size_t i = 0; i < result.sections.size(); ++i)
    sections.describeSection(doc, numberOf(i), result.sections[i].description, result.sections[i].colour);
  // The first section is selected only when the list was rebuilt.
  if (!kept) sections.select(0);
}

}  // namespace zoning
