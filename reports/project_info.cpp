// The project information report: the water source, the sections with their
// demand and devices, and the connection sets used on the plan.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "document/graphic_plane.h"
#include "hydraulics/network.h"
#include "objects/polylines.h"
#include "objects/static_sprinkler.h"
#include "platform/numtext.h"
#include "reports/report_html.h"
#include "reports/reports.h"
#include "sections/connection_sets.h"
#include "sections/section_list.h"
#include "watering/coverage.h"

namespace reports {

namespace {

// Opening tag of the bordered full-width table that holds each block's rows; the blocks close it
// themselves with "</table>".
constexpr std::string_view kTable100 =
    "<table width=\"100%\" border=\"1\" cellpaddin=\"0\" cellspacing=\"0\" align=\"center\">";
// The same table shaded light blue, used for each block's caption bar and column headings so they
// stand apart from the white data rows.
constexpr std::string_view kTableBlue =
    "<table width=\"100%\" border=\"1\" cellpaddin=\"0\" cellspacing=\"0\" align=\"center\" bgcolor=\"#f0f0ff\" >";

// A colour 0x00BBGGRR as "rrggbb".
std::string colourText(Colour c) {
  // Six hex digits and the terminating NUL fit in eight bytes, since each masked byte is at most
  // 0xFF and prints as exactly two digits.
  char buf[8];
  // Bytes are printed lowest first, which turns 0x00BBGGRR into red-green-blue order: 0x00FF8000
  // has red 0x00, green 0x80 and blue 0xFF, and gives "0080ff".
  std::snprintf(buf, sizeof buf, "%.2x%.2x%.2x", static_cast<unsigned>(c & 0xFF), static_cast<unsigned>((c >> 8) & 0xFF),
                static_cast<unsigned>((c >> 16) & 0xFF));
  return buf;
}

// Writes a caption bar, then one two-column row each for the source pressure and the source
// capacity, both with two decimals.
void waterSourceBlock(HtmlReport& html, const CGraphicPlane& doc) {
  const std::string caption = reportText("Reports", "<B>Parametry źródła wody</B>");
  const std::string pressure = reportText("Reports", "Ciśnienie [atm.]");
  const std::string capacity = reportText("Reports", "Wydajność [m<sup>3</sup>/h]");
  html.put(kTableBlue);
  html.put("<tr><td align=\"center\">" + caption + "</td></tr></table>");
  html.put(kTable100);
  // Pairs a pointer to each translated label with its value, so both rows come from one loop
  // without copying the labels; the float values are widened to double for formatting.
  for (const auto& [label, value] : {std::pair{&pressure, doc.sourcePressure}, std::pair{&capacity, doc.sourceCapacity}})
    html.put("<tr><td width=\"20%\" >" + *label + "</td><td width=\"80%\" >" +
             platform::formatFixed(static_cast<double>(value), 2) + "</td></tr>");
  html.put("</table><br>");
}

void sectionsBlock(HtmlReport& html, const CGraphicPlane& doc, const ReportContext& ctx,
                   const std::vector<SectionSummary>& sections) {
  const std::string devicesCaption = reportText("Reports", "Ilość urządzeń <br> [szt./m]");
  // With no sections the whole block is left out, caption included.
  if (sections.empty()) return;

  // The colour of a section: that of its first object in plan order.
  std::unordered_map<int, Colour> colours;
  // try_emplace keeps the first colour met for each section number and ignores later objects; null
  // and deleted objects are skipped, so a section whose objects are all deleted has no colour
  // entry.
  for (const auto& o : doc.objects())
    if (o && !o->deleted) colours.try_emplace(o->GetSectionNo(), o->sectionColour);

  html.put(kTableBlue);
  html.put("<tr><td align=\"center\">" + reportText("Reports", "<B>Parametry sekcji</B>") + "</td></tr></table>");
  html.put(kTableBlue);
  html.put("<tr>");
  // Width percentages of the heading cells; the body rows below repeat the same widths so the
  // columns of the two tables line up.
  const std::pair<const char*, std::string> header[] = {{"20", reportText("Reports", "Nr sekcji")},
                                                        {"40", reportText("Reports", "Opis sekcji")},
                                                        {"10", reportText("Reports", "Kolor linii")},
                                                        {"15", reportText("Reports", "Wydatek <br> [m<sup>3</sup>/h]")},
                                                        {"20", devicesCaption}};
  for (const auto& [width, caption] : header)
    html.put(std::string("<td width=\"") + width + "%\" align=\"center\" >" + caption + "</td>");
  html.put("</tr></table>");
  // Rows go into a separate unshaded table, so the headings above stay blue and the data stays
  // white.
  html.put("<table width=\"100%\" border=\"1\" cellpaddin=\"0\" cellspacing=\"0\" align=\"center\"  >");

  int number = 0;
  // Rows follow the order of the given summaries, not the order of section numbers.
  for (const SectionSummary& s : sections) {
    std::string description;
    // Without a section list in the context, or when find returns an item whose nr is -1, the
    // description cell stays empty.
    if (ctx.sections) {
      const CSectionItem& item = ctx.sections->find(s.sectionNo);
      if (item.nr != -1) description = item.desc;
    }
    auto colour = colours.find(s.sectionNo);
    // The devices cell is the device count, extended by the dripline length in whole metres when
    // the section has driplines: 12 devices and 35.4 m give "12 - 35 [m]".
    std::string devices = std::to_string(s.deviceCount);
    if (s.hasDriplines) devices += " - " + platform::formatFixed(static_cast<double>(s.driplineLengthM), 0) + " [m]";
    // Small flows keep four decimals so they do not print as zero: 0.005 gives "0.0050" while
    // 1.234 gives "1.23"; exactly 0.01 still takes four.
    const std::string flow = platform::formatFixed(static_cast<double>(s.flowSum), s.flowSum > 0.01f ? 2 : 4);

    html.put("<tr>");
    // The shown number is the row's position counting from 1, which need not equal sectionNo.
    html.put("<td width=\"20%\" align=\"center\" >" + std::to_string(++number) + "</td>");
    // The description is user text and is escaped before it goes into the cell.
    html.put("<td width=\"40%\" >" + htmlEscape(description) + "</td>");
    // A section with no colour entry gets a white cell (0xFFFFFF gives "ffffff"); the colour is
    // written without '#', and the cell holds only a non-breaking space.
    html.put("<td width=\"10%\"  bgcolor=\"" + colourText(colour == colours.end() ? 0xFFFFFF : colour->second) +
             "\"   >&nbsp</td>");
    html.put("<td width=\"15%\" align=\"center\" >" + flow + "</td>");
    html.put("<td width=\"20%\" align=\"center\" >" + devices + "</td>");
    html.put("</tr>");
  }
  html.put("</table><br>");
}

// Lists each connection set used on the plan with its element names; writes nothing when the
// context has no set catalogue or when no set is used.
void setsBlock(HtmlReport& html, const CGraphicPlane& doc, const ReportContext& ctx) {
  const std::string caption = reportText("Reports", "<B>Zestawy połączeniowe użyte w projekcie</B>");
  const std::string columns = "<tr><td width=\"20%\" bgcolor=\"#f0f0ff\" style=\"text-align:center\">" +
                              reportText("Reports", "Nazwa zestawu") +
                              "</td><td width=\"80%\" bgcolor=\"#f0f0ff\" style=\"text-align:center\">" +
                              reportText("Reports", "Elementy składowe zestawu") + "</td></tr>";
  if (!ctx.sets) return;
  // CUsedSetsReport is built from the plan and the context's catalogue, and its entries give the
  // rows in their own order.
  const CUsedSetsReport used(doc, *ctx.sets);
  if (used.empty()) return;
  html.put(kTableBlue);
  html.put("<tr><td align=\"center\">" + caption + "</td></tr></table>");
  html.put(kTable100);
  html.put(columns);
  for (const CUsedSetsReport::Entry& set : used.entries()) {
    std::string elements;
    // Joins the element names with " - " between them, so A, B and C become "A - B - C"; a set
    // with no elements gets an empty cell.
    for (size_t i = 0; i < set.elementNames.size(); ++i) {
      if (i) elements += " - ";
      elements += set.elementNames[i];
    }
    html.put("<tr><td style=\"vertical-align:top;text-align:center;\" width=\"20%\" >" + htmlEscape(set.name) +
             "</td><td style=\"vertical-align:top;\" width=\"80%\" >" + reportName(elements) + "</td></tr>");
  }
  html.put("</table><br>");
}

// The watering analysis with its default options: per section the watered
// area, the precipitation, its uniformity, the water thrown outside and the
// run time for 25 mm a week in 3 runs.
void coverageBlock(HtmlReport& html, const CGraphicPlane& doc) {
  // Default analysis options, except for the connection sets, which come from the application
  // state and not from a report context.
  CoverageOptions options;
  options.sets = app().sets;
  const CoverageResult r = analyseCoverage(doc, options);
  // The block is left out when the analysis fails or when the whole system has no heads.
  if (!r.ok || r.system.heads == 0) return;
  const std::string caption = reportText("Reports", "<B>Analiza nawadniania</B>");
  html.put(kTableBlue);
  html.put("<tr><td align=\"center\">" + caption + "</td></tr></table>");
  html.put(kTableBlue);
  html.put("<tr>");
  const std::string header[] = {reportText("Reports", "Nr sekcji"),
                                       reportText("Reports", "Powierzchnia nawadniana <br> [m<sup>2</sup>]"),
                                       reportText("Reports", "Opad średni <br> [mm/h]"),
                                       reportText("Reports", "Opad min. - maks. <br> [mm/h]"),
                                       reportText("Reports", "CU <br> [%]"),
                                       reportText("Reports", "DU<sub>lq</sub> <br> [%]"),
                                       reportText("Reports", "Poza terenem <br> [m<sup>3</sup>/h]"),
                                       reportText("Reports", "Czas nawadniania <br> [min]")};
  for (const std::string& h : header) html.put("<td width=\"12%\" align=\"center\" >" + h + "</td>");
  html.put("</tr></table>");
  html.put(kTable100);
  // Writes one row of eight cells from a set of figures; the per-section rows and the whole-system
  // row share it, so both use the same decimals.
  auto row = [&](const std::string& name, const CoverageFigures& f) {
    html.put("<tr>");
    const std::string cells[] = {name,
                                 platform::formatFixed(f.wateredAreaM2, 1),
                                 platform::formatFixed(f.meanMmH, 1),
                                 platform::formatFixed(f.minMmH, 1) + " - " + platform::formatFixed(f.maxMmH, 1),
                                 platform::formatFixed(f.cu, 0),
                                 platform::formatFixed(f.duLq, 0),
                                 platform::formatFixed(f.thrownOutsideM3H, 3),
                                 platform::formatFixed(f.runTimeMin, 0)};
    for (const std::string& c : cells) html.put("<td width=\"12%\" align=\"center\" >" + c + "</td>");
    html.put("</tr>");
  };
  // Section indices in the result count from 0 and are shown counting from 1; the system totals
  // follow as the last row.
  for (const CoverageFigures& f : r.sections) row(std::to_string(f.section + 1), f);
  row(reportText("Reports", "Cały system"), r.system);
  html.put("</table>");
  // Guards against a zero target area: with 200 m2 to water and 30 m2 dry the share is 15, and
  // with no target area it is 0.
  const double dryShare = r.targetAreaM2 > 0 ? 100.0 * r.dryAreaM2 / r.targetAreaM2 : 0;
  // The translated sentence takes the target area, the dry area and the dry share for %1, %2 and
  // %3, in that order.
  html.put(platform::substituted(
      reportText("Reports", "<p>Powierzchnia do nawadniania: %1 m<sup>2</sup>, w tym bez nawadniania: %2 m<sup>2</sup> "
                            "(%3 %). Czas nawadniania dla dawki 25 mm tygodniowo w 3 nawadnianiach, z poprawką na "
                            "DU<sub>lq</sub>.</p><br>"),
      {platform::formatFixed(r.targetAreaM2, 1), platform::formatFixed(r.dryAreaM2, 1), platform::formatFixed(dryShare, 0)}));
}

// The pipe network: per section its flow, the heads' lowest and highest
// pressure and their spread, the fastest segment and the source pressure
// the lowest head needs.
void networkBlock(HtmlReport& html, const CGraphicPlane& doc, const ReportContext& ctx) {
  network::Options options;
  // Passes the number of sections in the list when the context has one; otherwise the option keeps
  // its default.
  if (ctx.sections) options.sectionCount = ctx.sections->count();
  const network::Result r = network::analyse(doc, ctx.sets, options);
  if (!r.ok) return;
  bool any = false;
  // The block appears only if at least one section was solved and has heads; the same test picks
  // the rows below.
  for (const network::SectionResult& s : r.sections) any = any || (s.solved && !s.heads.empty());
  if (!any) return;
  const std::string caption = reportText("Reports", "<B>Hydraulika sieci</B>");
  html.put(kTableBlue);
  html.put("<tr><td align=\"center\">" + caption + "</td></tr></table>");
  html.put(kTableBlue);
  html.put("<tr>");
  const std::string header[] = {reportText("Reports", "Nr sekcji"),
                                       reportText("Reports", "Przepływ <br> [m<sup>3</sup>/h]"),
                                       reportText("Reports", "Ciśnienie głowic min. - maks. <br> [atm]"),
                                       reportText("Reports", "Różnica ciśnień <br> [%]"),
                                       reportText("Reports", "Prędkość maks. <br> [m/s]"),
                                       reportText("Reports", "Potrzebne ciśnienie źródła <br> [atm]"),
                                       reportText("Reports", "Uwagi")};
  for (const std::string& h : header) html.put("<td width=\"14%\" align=\"center\" >" + h + "</td>");
  html.put("</tr></table>");
  html.put(kTable100);
  for (const network::SectionResult& s : r.sections) {
    if (!s.solved || s.heads.empty()) continue;
    double fastest = 0;
    // The fastest pipe velocity of the section; it starts from 0, so a section without pipes shows
    // 0.00.
    for (const network::PipeResult& p : s.pipes) fastest = std::max(fastest, p.velocityMS);
    // A required source pressure that is not finite is shown as "-", and the last cell counts the
    // section's warnings rather than listing them.
    const std::string cells[] = {std::to_string(s.section + 1),
                                 platform::formatFixed(s.flowM3H, 3),
                                 platform::formatFixed(s.minHeadPressureAtm, 2) + " - " +
                                     platform::formatFixed(s.maxHeadPressureAtm, 2),
                                 platform::formatFixed(s.pressureSpreadPct, 1),
                                 platform::formatFixed(fastest, 2),
                                 std::isfinite(s.requiredSourcePressureAtm)
                                     ? platform::formatFixed(s.requiredSourcePressureAtm, 2)
                                     : std::string("-"),
                                 std::to_string(s.warnings.size())};
    html.put("<tr>");
    for (const std::string& c : cells) html.put("<td width=\"14%\" align=\"center\" >" + c + "</td>");
    html.put("</tr>");
  }
  html.put("</table>");
  // A note on the method and limits behind the figures, printed after the table.
  html.put(reportText("Reports", "<p>Ciśnienia i przepływy sekcji nawadnianych pojedynczo, straty tarcia wg "
                                 "Hazena–Williamsa (C = 135); dopuszczalna różnica ciśnień głowic 20 %, prędkość wody "
                                 "do 1,5 m/s.</p><br>"));
}

}  // namespace

// Builds the whole page: head, title, company and project details, then the source, sections,
// coverage, network and sets blocks in that order, and the footer with kVersionSections. Each
// block may leave itself out.
std::string projectInfoHtml(const CGraphicPlane& doc, const ReportContext& ctx,
                            const std::vector<SectionSummary>& sections) {
  HtmlReport html;
  html.head();
  html.line("<Center style=\"font-size:20px;font-weight:bold;\">");
  html.line(reportText("Reports", "INFORMACJE O PROJEKCIE"));
  html.line("</Center>");
  html.line("<br>");
  html.companyBlock(doc);
  html.line("<br/>");
  html.projectBlock(doc);
  html.line("<br/><br/><br/>");
  html.line("<br/><br/>");
  html.line("<br/><br/>");
  waterSourceBlock(html, doc);
  sectionsBlock(html, doc, ctx, sections);
  coverageBlock(html, doc);
  networkBlock(html, doc, ctx);
  setsBlock(html, doc, ctx);
  html.footer(doc, kVersionSections);
  return html.take();
}

std::string projectInfoHtml(const CGraphicPlane& doc, const ReportContext& ctx) {
  // Gathers the section summaries from the plan when the caller supplies none.
  return projectInfoHtml(doc, ctx, GatherSections(doc));
}

}  // namespace reports
