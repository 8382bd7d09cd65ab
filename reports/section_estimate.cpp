// The cost estimate by sections: for every section the elements that belong
// to it by category, then the elements of no section, then the totals.

#include <algorithm>

#include "document/graphic_plane.h"
#include "partix.h"
#include "reports/report_html.h"
#include "reports/reports.h"
#include "sections/section_list.h"

namespace reports {
namespace {

// Ties a catalogue kind to the caption written above that kind's rows in each section.
struct CategoryCaption {
  int kind;
  const char* caption;  // UTF-8; trailing spaces belong to the caption
};

// Gives the order in which categories are written inside every section. Each kind from 0 to 24
// appears once, and writeCategories writes no kind that is missing from this table.
constexpr CategoryCaption kCategories[] = {
    {6, QT_TRANSLATE_NOOP("Reports", "Zraszacze statyczne - obudowy ")},
    {19, QT_TRANSLATE_NOOP("Reports", "Zraszacze statyczne - Dysze statyczne „okrąg” nieregulowane ")},
    {7, QT_TRANSLATE_NOOP("Reports", "Zraszacze statyczne - Dysze statyczne „okrąg” regulowane ")},
    {8, QT_TRANSLATE_NOOP("Reports", "Zraszacze statyczne - Dysze statyczne „prostokąt” nieregulowane ")},
    {20, QT_TRANSLATE_NOOP("Reports", "Zraszacze statyczne - Dysze rotacyjne „okrąg” nieregulowane ")},
    {17, QT_TRANSLATE_NOOP("Reports", "Zraszacze statyczne - Dysze rotacyjne „okrąg” regulowane ")},
    {21, QT_TRANSLATE_NOOP("Reports", "Zraszacze statyczne - Dysze rotacyjne „prostokąt” nieregulowane ")},
    {0, QT_TRANSLATE_NOOP("Reports", "Zraszacze obrotowe")},
    {24, QT_TRANSLATE_NOOP("Reports", "Mikrozraszacze ")},
    {16, QT_TRANSLATE_NOOP("Reports", "Mikrozraszacze HADAR - podstawy ")},
    {13, QT_TRANSLATE_NOOP("Reports", "Mikrozraszacze HADAR - wkładki zraszające ")},
    {15, QT_TRANSLATE_NOOP("Reports", "Mikrozraszacze HADAR - dysze ")},
    {22, QT_TRANSLATE_NOOP("Reports", "Seria RWS")},
    {9, QT_TRANSLATE_NOOP("Reports", "Linie kroplujące ")},
    {1, QT_TRANSLATE_NOOP("Reports", "Sterowniki")},
    {2, QT_TRANSLATE_NOOP("Reports", "Zawory elektromagnetyczne ")},
    {14, QT_TRANSLATE_NOOP("Reports", "Czujniki opadu deszczu ")},
    {23, QT_TRANSLATE_NOOP("Reports", "Czujniki wilgotności gleby ")},
    {11, QT_TRANSLATE_NOOP("Reports", "Filtry ")},
    {10, QT_TRANSLATE_NOOP("Reports", "Regulatory ciśnienia ")},
    {12, QT_TRANSLATE_NOOP("Reports", "Studzienki ")},
    {4, QT_TRANSLATE_NOOP("Reports", "Złączki")},
    {3, QT_TRANSLATE_NOOP("Reports", "Rury")},
    {18, QT_TRANSLATE_NOOP("Reports", "Przewody elektryczne ")},
    {5, QT_TRANSLATE_NOOP("Reports", "Inne ")},
};

// The captions as report text, in the reports' language.
std::vector<std::string> captions() {
  // Rebuilt on every call, with one caption per kCategories entry at the same index;
  // writeCategories relies on this when it pairs caption[c] with kCategories[c].
  std::vector<std::string> out;
  for (const CategoryCaption& c : kCategories) out.push_back(reportText("Reports", c.caption));
  return out;
}

// The first catalogue element of kind 16: the base every HADAR extra element
// stands for.
const CElem* firstHadarBase(const CPartix* catalogue) {
  // A null catalogue yields no base, and entries without data are passed over because the caller
  // casts data to the base record.
  if (!catalogue) return nullptr;
  for (const CElem* e = catalogue->head; e; e = e->next)
    if (e->kind == kKindHadarBase && e->data) return e;
  return nullptr;
}

// Appends the extras to the list. An extra of any other kind becomes one item worth quantity times
// price. A base extra expands into one item per component of the first catalogue base, each with
// the extra's quantity and the component's price, so quantity 3 and a component price of 2.5 give
// a row worth 7.5. A base extra is dropped when the catalogue holds no base.
void addExtras(const std::vector<ExtraReportElement>& extras, const ReportContext& ctx, CReportItemList& list) {
  for (const ExtraReportElement& x : extras) {
    if (x.kind != kKindHadarBase) {
      CReportItem i;
      i.kind = x.kind;
      i.section = x.section;
      i.catNo = x.catalogueNo;
      i.name = x.name;
      i.quantity = x.quantity;
      i.price = x.price;
      i.value = x.quantity * x.price;
      list.add(std::move(i));
      continue;
    }
    const CElem* base = firstHadarBase(ctx.catalogue);
    if (!base) continue;
    const auto* rec = static_cast<const CMicroSprinklerHADAR*>(base->data);
    // Keeps the loop inside the components array: a negative count reads nothing, and a count
    // above the array size reads only the array's entries.
    const int n = std::clamp(rec->componentCount, 0, static_cast<int>(std::size(rec->components)));
    for (int c = 0; c < n; ++c) {
      const HadarComponent& comp = rec->components[c];
      CReportItem i;
      i.kind = kKindHadarBase;
      i.section = x.section;
      i.catNo = fieldText(comp.componentCatNo);
      i.name = fieldText(comp.componentName);
      i.quantity = x.quantity;
      i.price = reportPrice(comp);
      i.value = i.quantity * i.price;
      list.add(std::move(i));
    }
  }
}

// Writes the categories of one section in kCategories order. A kind with no bucket, or with an
// empty one, gets no header, and each kind that is written closes its own table.
void writeCategories(HtmlReport& html, const CReportItemList::KindBuckets& kinds) {
  const std::vector<std::string>& caption = captions();
  for (size_t c = 0; c < std::size(kCategories); ++c) {
    auto it = kinds.find(kCategories[c].kind);
    if (it == kinds.end() || it->second.empty()) continue;
    html.categoryHeader(caption[c]);
    for (const CReportItem* i : it->second) html.sectionRow(*i);
    html.closeTable();
  }
}

// For position 2 and description Front, the text is the bold translated word, the number 2, two
// spaces, a dash and Front. An empty description ends the text right after the number, and only
// the description is HTML-escaped.
std::string sectionHeadingText(int position, const std::string& description) {
  std::string text = "<B> " + reportText("Reports", "Sekcja") + " " + std::to_string(position);
  if (description.empty()) return text + " </B>";
  return text + "  - " + htmlEscape(description) + " </B>";
}

}  // namespace

// Fails only when the extra elements cannot be resolved, which happens before any HTML is built.
// Plan items and then the extras go into one list, which is grouped by section number and then by
// kind.
std::optional<Estimate> sectionEstimate(const CGraphicPlane& doc, const ReportContext& ctx) {
  const std::string title = reportText("Reports", "KOSZTORYS Z PODZIAŁEM NA SEKCJE");

  std::vector<ExtraReportElement> extras;
  if (!resolveExtraElements(ctx, extras)) return std::nullopt;
  CReportItemList items;
  gatherReportItems(doc, ctx, items);
  addExtras(extras, ctx, items);
  const std::map<int, CReportItemList::KindBuckets> buckets = items.bySectionAndKind();

  HtmlReport html;
  html.head();
  html.estimateTitle(title);
  html.line("");
  html.companyBlock(doc);
  html.line("<br/>");
  html.projectBlock(doc);
  html.line("<br/><br/><br/><br/><br/><br/><br/>");
  html.columnHeader();

  // Without a section table the count is zero, so the next loop writes every numbered bucket under
  // its own number.
  const int count = ctx.sections ? ctx.sections->count() : 0;
  std::vector<int> listed;
  for (int i = 0; i < count; ++i) {
    const CSectionItem& section = ctx.sections->item(i);
    auto it = buckets.find(section.nr);
    // Recorded before the bucket check, so the next loop only has to skip numbers that have a
    // table entry.
    listed.push_back(section.nr);
    if (it == buckets.end()) continue;
    // Headings and row labels use the position in the table, not section.nr: the third table entry
    // with number 7 is headed and labelled 3.
    html.sectionHeading(sectionHeadingText(i + 1, section.desc));
    html.setRowSection(std::to_string(i + 1));
    writeCategories(html, it->second);
  }
  // Items in a section the table does not hold (a damaged or inconsistent
  // project) are listed under their own number rather than left out.
  for (const auto& [number, kinds] : buckets) {
    if (number == kNoSection || std::find(listed.begin(), listed.end(), number) != listed.end()) continue;
    // A section the table does not hold is shown one above its stored number, so number 4 appears
    // as 5.
    html.sectionHeading(sectionHeadingText(number + 1, std::string()));
    html.setRowSection(std::to_string(number + 1));
    writeCategories(html, kinds);
  }
  // Items with no section come last, and their rows get an empty section label.
  if (auto it = buckets.find(kNoSection); it != buckets.end()) {
    html.sectionHeading(reportText("Reports", "<B>Pozostałe elementy</B>"));
    html.setRowSection({});
    writeCategories(html, it->second);
  }

  html.totals(ctx.vatPercent);
  html.footer(doc, kVersionSections);
  Estimate e;
  // The net total and the rows are read from the report before its HTML is taken.
  e.netTotal = html.netTotal();
  e.rows = html.takeRows();
  e.html = html.take();
  return e;
}

// Produces the same report as sectionEstimate and keeps only its HTML.
std::optional<std::string> sectionEstimateHtml(const CGraphicPlane& doc, const ReportContext& ctx) {
  std::optional<Estimate> e = sectionEstimate(doc, ctx);
  if (!e) return std::nullopt;
  return std::move(e->html);
}

}  // namespace reports
