/*
 * Collects the materials of a plan into priced report items and estimate lines for the reports.
 * gatherReportItems clears a CReportItemList and hands every live object of the document to a
 * Gatherer, which turns it into items by object type. The items are tagged with the object's
 * section, and items with the same section, kind and catalogue number are merged. CEstimateGroup
 * keeps a separate name-sorted list that is merged by catalogue number alone. The helpers clamp
 * quantities, convert plan lengths to metres and find the nozzles that belong to a HADAR insert
 * row.
 */
#include "reports/report_items.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

#include "document/graphic_plane.h"
#include "objects/cable_set.h"
#include "objects/catalogue_lookup.h"
#include "objects/micro_sprinklers.h"
#include "objects/polylines.h"
#include "objects/static_sprinkler.h"
#include "objects/symbols.h"
#include "partix.h"
#include "platform/i18n.h"
#include "platform/message_sink.h"
#include "sections/connection_sets.h"
#include "sections/extra_elements.h"
#include "sections/section_list.h"

namespace reports {

// --- prices and names --------------------------------------------------------

float reportPrice(const CData& data) { return priceOf(data); }

float reportPrice(const HadarComponent& c) { return priceOf(c); }

// Replaces each angle bracket with a space, so a catalogue name cannot open or close a tag in the
// HTML. "Pipe <16>" becomes "Pipe  16 ".
std::string reportName(std::string_view name) {
  std::string out(name);
  for (char& ch : out)
    if (ch == '<' || ch == '>') ch = ' ';
  return out;
}

// Rounds up in double and clamps to the int range. NaN fails the first test and gives INT_MIN; for
// example 2.1 gives 3 and -0.5 gives 0.
int64_t roundUpQuantity(float quantity) {
  const double up = std::ceil(static_cast<double>(quantity));
  if (!(up > INT_MIN)) return INT_MIN;  // NaN as well
  if (up > INT_MAX) return INT_MAX;
  return static_cast<int64_t>(up);
}

// Truncates toward zero, clamped to the int range. NaN gives 0, so 3.9 gives 3 and -3.9 gives -3.
int integerPart(float value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<float>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

// --- report items ------------------------------------------------------------

size_t CReportItemList::KeyHash::operator()(const Key& k) const {
  // Mixes the hash of the catalogue number with the section (multiplied) and the kind (shifted),
  // so that the same catalogue number in different sections or kinds lands in different buckets.
  const size_t h = std::hash<std::string>()(std::get<2>(k));
  return h ^ (static_cast<size_t>(std::get<0>(k)) * 0x9E3779B97F4A7C15ull) ^ (static_cast<size_t>(std::get<1>(k)) << 7);
}

// The name is not part of the key. When the key already exists, the first item keeps its name and
// price, and only the quantity and value are summed.
void CReportItemList::add(CReportItem item) {
  item.name = reportName(item.name);
  Key key{item.section, item.kind, item.catNo};
  auto it = index_.find(key);
  if (it != index_.end()) {
    CReportItem& existing = items_[it->second];
    existing.quantity += item.quantity;
    existing.value += item.value;
    return;
  }
  // The index stores positions in items_. Items are only ever appended, so stored positions stay
  // valid until clear.
  index_.emplace(std::move(key), items_.size());
  items_.push_back(std::move(item));
}

void CReportItemList::clear() {
  items_.clear();
  index_.clear();
}

// True when at least one item belongs to `section`. An empty list gives false.
bool CReportItemList::hasSection(int section) const {
  return std::any_of(items_.begin(), items_.end(), [&](const CReportItem& i) { return i.section == section; });
}

std::vector<CReportItem> CReportItemList::filter(int section, int kind) const {
  std::vector<CReportItem> out;
  for (const CReportItem& i : items_)
    if (i.section == section && i.kind == kind) out.push_back(i);
  // The stable sort leaves items with equal names in the order they were added.
  std::stable_sort(out.begin(), out.end(), [](const CReportItem& a, const CReportItem& b) { return a.name < b.name; });
  return out;
}

// Returns a copy of the items ordered by section, each section keeping its insertion order.
std::vector<CReportItem> CReportItemList::sortedBySection() const {
  std::vector<CReportItem> out = items_;
  std::stable_sort(out.begin(), out.end(),
                   [](const CReportItem& a, const CReportItem& b) { return a.section < b.section; });
  return out;
}

// The buckets hold pointers into items_, so they are usable only while the list is left unchanged.
std::map<int, CReportItemList::KindBuckets> CReportItemList::bySectionAndKind() const {
  std::map<int, KindBuckets> out;
  for (const CReportItem& i : items_) out[i.section][i.kind].push_back(&i);
  for (auto& [section, kinds] : out)
    for (auto& [kind, bucket] : kinds)
      std::stable_sort(bucket.begin(), bucket.end(),
                       [](const CReportItem* a, const CReportItem* b) { return a->name < b->name; });
  return out;
}

// --- estimate groups ---------------------------------------------------------

void CEstimateGroup::add(std::string_view name, std::string_view catNo, float price, float q) {
  // Lines are merged by catalogue number only, regardless of name or price.
  auto it = byCatNo_.find(std::string(catNo));
  if (it != byCatNo_.end()) {
    CEstimateLine& line = lines_[it->second];
    line.total += q;
    // Each merge adds q to the count, or 1 when q is 0, then truncates. A count of 2 with q = 0
    // becomes 3; with q = 2.7 it becomes integerPart(4.7) = 4.
    line.count = integerPart(static_cast<float>(line.count) + (q == 0.0f ? 1.0f : q));
    return;
  }
  CEstimateLine line;
  line.name = reportName(name);
  line.catNo = std::string(catNo);
  line.total = q;
  // A new line counts at least one: q = 0.5 gives 1, and q = 3.9 gives 3.
  line.count = q > 1.0f ? integerPart(q) : 1;
  line.price = price;
  // After the last line of an equal or smaller name: the group stays sorted
  // and equal names keep the order in which they came.
  auto at = std::upper_bound(lines_.begin(), lines_.end(), line.name,
                             [](const std::string& n, const CEstimateLine& l) { return n < l.name; });
  // Inserting shifts every later line one place. The loop below raises each stored index at or
  // past pos so the map still points at the same lines. For example, inserting at 1 moves an index
  // of 1 to 2 and leaves 0 alone.
  const size_t pos = static_cast<size_t>(at - lines_.begin());
  lines_.insert(at, std::move(line));
  for (auto& [key, index] : byCatNo_)
    if (index >= pos) ++index;
  byCatNo_.emplace(std::string(catNo), pos);
}

void CEstimateGroup::add(const CElem& element, float q) {
  // Elements without catalogue data add nothing.
  if (!element.data) return;
  add(fieldText(element.data->name), fieldText(element.data->catalogueNo), reportPrice(*element.data), q);
}

// --- gathering ----------------------------------------------------------------

ReportContext currentReportContext() {
  // Copies the catalogue, sets and VAT rate from app(), and takes the addresses of the section
  // list and the extra report elements.
  ReportContext ctx;
  ctx.catalogue = app().catalogue;
  ctx.sets = app().sets;
  ctx.sections = &sectionList();
  ctx.extras = &extraReportElements();
  ctx.vatPercent = app().settings.vatPercent;
  return ctx;
}

// Turns plan units into metres: units over pixels per cm gives plan centimetres, the scale
// denominator gives real centimetres, and dividing by 100 gives metres. For example, 200 units at
// 10 per cm and scale 1:100 give 20 m. A zero pixelsPerCm gives 0.
float polylineMetres(float lengthU, const CGraphicPlane& doc) {
  if (!(doc.pixelsPerCm != 0.0f)) return 0.0f;
  return lengthU / doc.pixelsPerCm * doc.scaleDenominator / 100.0f;
}

namespace {

// The three characters of a nozzle code: what follows the first "<" of a
// nozzle's name, or what starts a row name, cut at three.
std::string codeAfterBracket(const std::string& name, bool& found) {
  // substr takes at most three characters, fewer when the name ends sooner. A name without "<"
  // reports found = false.
  const size_t lt = name.find('<');
  found = lt != std::string::npos;
  return found ? name.substr(lt + 1, 3) : std::string();
}

}  // namespace

// Walks the catalogue's linked list once. It keeps only HADAR nozzles with data whose name
// contains "<", grouped by the code that follows it, in catalogue order.
HadarNozzleIndex::HadarNozzleIndex(const CPartix* catalogue) {
  if (!catalogue) return;
  for (CElem* e = catalogue->head; e; e = e->next) {
    if (e->kind != kKindHadarNozzle || !e->data) continue;
    bool found = false;
    std::string code = codeAfterBracket(fieldText(e->data->name), found);
    if (found) byCode_[code].push_back(e);
  }
}

// Looks up the first three characters of the row name. A function-local static empty vector stands
// in when no group matches, so the returned reference is always valid.
const std::vector<CElem*>& HadarNozzleIndex::nozzlesFor(std::string_view rowName) const {
  static const std::vector<CElem*> none;
  auto it = byCode_.find(std::string(rowName.substr(0, 3)));
  return it == byCode_.end() ? none : it->second;
}

// An empty result when there are no sets or no set has `key`.
std::vector<CElem*> setElements(const CDBSets* sets, uint32_t key) {
  if (!sets) return {};
  const int i = sets->find(static_cast<int32_t>(key));
  if (i < 0) return {};
  return sets->item(i).availableElements();
}

// Fails unless the insert is a HADAR insert with data and nozzleRow is inside its rows array. On
// success rowName holds that row's name.
bool hadarRowName(const CWMicroSprinklerHadar& unit, std::string& rowName) {
  const CElem* insert = unit.insert;
  if (!insert || !insert->data || insert->kind != kKindHadarInsert) return false;
  const auto* rec = static_cast<const CWkladka*>(insert->data);
  if (unit.nozzleRow < 0 || unit.nozzleRow >= static_cast<int>(std::size(rec->rows))) return false;
  rowName = fieldText(rec->rows[unit.nozzleRow].rowName);
  return true;
}

namespace {

// Turns one plan object into report items for the list; section_ carries the object's section into
// every item it adds.
class Gatherer {
 public:
  Gatherer(const CGraphicPlane& doc, const ReportContext& ctx, CReportItemList& list)
      : doc_(doc), ctx_(ctx), list_(list), nozzles_(ctx.catalogue) {}

  void object(const CWBase& o) {
    // Set before the switch, because item() stamps each item with section_.
    section_ = o.GetSectionNo();
    switch (o.GetType()) {
      case kTypeSprinkler: element(kKindSprinkler, o.elem, 1.0f); break;
      case kTypePipe:
        // Pipes without an assigned type are left out of the reports.
        if (static_cast<const CWPipe&>(o).typeAssigned) element(kKindPipe, o.elem, metres(o));
        break;
      case kTypeSet:
        // Each element of the set is counted by its kind. Fittings count one piece each, pipes
        // take the length of the set object, and other kinds are skipped.
        for (CElem* e : setElements(ctx_.sets, o.kindWord)) {
          if (!e || !e->data) continue;
          if (e->kind == kKindFitting) element(kKindFitting, e, 1.0f);
          else if (e->kind == kKindPipe) element(kKindPipe, e, metres(o));
        }
        break;
      case kTypeValve:
        // Valves marked as the water source are not counted as materials.
        if (!static_cast<const CWValve&>(o).IsWaterSource()) element(kKindValve, o.elem, 1.0f);
        break;
      case kTypeController: element(kKindController, o.elem, 1.0f); break;
      case kTypeStaticSprinkler: {
        const CElem* nozzle = static_cast<const CWStaticSprinkler&>(o).nozzle;
        // The nozzle is added under its own kind only when it is a static nozzle kind. The body is
        // added in every case.
        if (nozzle && isStaticNozzleKind(static_cast<int>(nozzle->kind)))
          element(static_cast<int>(nozzle->kind), nozzle, 1.0f);
        element(kKindStaticBody, o.elem, 1.0f);
        break;
      }
      case kTypeMicroHadar: hadar(static_cast<const CWMicroSprinklerHadar&>(o)); break;
      case kTypeDripline: element(kKindDripLine, o.elem, metres(o)); break;
      case kTypeCable:
        if (o.hasType) element(kKindCable, o.elem, metres(o));
        break;
      case kTypeFilter: element(kKindFilter, o.elem, 1.0f); break;
      case kTypeRegulator: element(kKindRegulator, o.elem, 1.0f); break;
      case kTypeValveBox: element(kKindValveBox, o.elem, 1.0f); break;
      case kTypeRainSensor:
        // Only rain and soil sensor elements are counted, each under its own kind.
        if (o.elem && (o.elem->kind == kKindRainSensor || o.elem->kind == kKindSoilSensor))
          element(static_cast<int>(o.elem->kind), o.elem, 1.0f);
        break;
      case kTypeRws: element(kKindRws, o.elem, 1.0f); break;
      case kTypeMicroSprinkler: element(kKindMicroSprinkler, o.elem, 1.0f); break;
      default: break;
    }
  }

 private:
  // Treats the object as a polyline and converts its length to metres through the document's
  // scale.
  float metres(const CWBase& o) const { return polylineMetres(static_cast<const CWPolyline&>(o).LengthU(), doc_); }

  void item(int kind, std::string catNo, std::string name, float price, float q) {
    CReportItem i;
    i.kind = kind;
    i.section = section_;
    i.catNo = std::move(catNo);
    i.name = std::move(name);
    i.quantity = q;
    i.price = price;
    // The value is worked out per item. Because add() sums values on merge, a merged item's value
    // is the sum of each addition's value, not the total quantity times one price.
    i.value = q * price;
    list_.add(std::move(i));
  }

  void element(int kind, const CElem* e, float q) {
    if (!e || !e->data) return;
    item(kind, fieldText(e->data->catalogueNo), fieldText(e->data->name), reportPrice(*e->data), q);
  }

  void hadar(const CWMicroSprinklerHadar& unit) {
    const CElem* base = unit.elem;
    if (base && base->data && base->kind == kKindHadarBase) {
      const auto* rec = static_cast<const CMicroSprinklerHADAR*>(base->data);
      // Clamps the stated component count to the array size, so a bad count never reads past it.
      // Each component counts one piece under the base kind.
      const int n = std::clamp(rec->componentCount, 0, static_cast<int>(std::size(rec->components)));
      for (int c = 0; c < n; ++c) {
        const HadarComponent& comp = rec->components[c];
        item(kKindHadarBase, fieldText(comp.componentCatNo), fieldText(comp.componentName), reportPrice(comp), 1.0f);
      }
    }
    element(kKindHadarInsert, unit.insert, 1.0f);
    std::string row;
    // The nozzles come from the catalogue group whose code matches the start of the insert's
    // chosen row name. Each matching nozzle counts one piece.
    if (hadarRowName(unit, row))
      for (const CElem* nozzle : nozzles_.nozzlesFor(row)) element(kKindHadarNozzle, nozzle, 1.0f);
  }

  const CGraphicPlane& doc_;
  const ReportContext& ctx_;
  CReportItemList& list_;
  HadarNozzleIndex nozzles_;
  int section_ = kNoSection;
};

}  // namespace

// Works on a copy, so resolving leaves the shared list unchanged. Without a catalogue every
// element counts as missing. On any missing element the user is warned and out stays empty; an
// empty or absent list succeeds with an empty out.
bool resolveExtraElements(const ReportContext& ctx, std::vector<ExtraReportElement>& out) {
  out.clear();
  if (!ctx.extras || ctx.extras->empty()) return true;
  CExtraReportElements copy = *ctx.extras;
  const int missing = ctx.catalogue ? copy.resolve(*ctx.catalogue) : copy.count();
  if (missing > 0) {
    platform::tell(missingElementMessage(), platform::trCp("Reports", "Info!!"), platform::MessageIcon::Warning);
    return false;
  }
  out = copy.records();
  return true;
}

void gatherReportItems(const CGraphicPlane& doc, const ReportContext& ctx, CReportItemList& list) {
  // Clearing first makes each call rebuild the items from scratch. Null and deleted objects are
  // skipped.
  list.clear();
  Gatherer g(doc, ctx, list);
  for (const auto& o : doc.objects())
    if (o && !o->deleted) g.object(*o);
}

}  // namespace reports
