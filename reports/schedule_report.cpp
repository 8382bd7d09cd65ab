// The watering schedule report and the controller's programme sheet.

#include <cmath>

#include "document/graphic_plane.h"
#include "platform/message_sink.h"
#include "platform/numtext.h"
#include "platform/textcodec.h"
#include "reports/report_html.h"
#include "reports/reports.h"
#include "sections/section_list.h"

namespace reports {

namespace {

// The body table shared by the schedule and programme reports. kCaption is its shaded single-cell
// heading variant.
constexpr std::string_view kTable =
    "<table width=\"100%\" border=\"1\" cellpaddin=\"2\" cellspacing=\"0\" align=\"center\">";
constexpr std::string_view kCaption =
    "<table width=\"100%\" border=\"1\" cellpaddin=\"0\" cellspacing=\"0\" align=\"center\" bgcolor=\"#f0f0ff\" >";

// Non-finite values show as "-". Other values get a decimal comma with `decimals` places.
std::string fixed(double v, int decimals) {
  if (!std::isfinite(v)) return "-";
  return platform::formatFixedComma(v, decimals);
}

// A one-cell shaded table with the text centred and bold. It is closed at once, so the data table
// follows as its own table.
void caption(HtmlReport& html, std::string_view text) {
  html.put(kCaption);
  html.put("<tr><td align=\"center\"><B>" + std::string(text) + "</B></td></tr></table>");
}

void headerRow(HtmlReport& html, std::initializer_list<const char*> cells) {
  html.put("<tr>");
  // Each cell text is a source key passed through reportText, so headings follow the report
  // language.
  for (const char* c : cells) html.put("<td bgcolor=\"#f0f0ff\" align=\"center\">" + reportText("Reports", c) + "</td>");
  html.put("</tr>");
}

void row(HtmlReport& html, const std::vector<std::string>& cells) {
  html.put("<tr>");
  bool first = true;
  for (const std::string& c : cells) {
    // The first cell is left aligned and the rest are centred. An empty cell gets &nbsp; so it
    // still has content.
    html.put(std::string(first ? "<td>" : "<td align=\"center\">") + (c.empty() ? "&nbsp;" : c) + "</td>");
    first = false;
  }
  html.put("</tr>");
}

std::string description(const ReportContext& ctx, int section) {
  // Section numbers in the schedule start at 1 while the section list is searched by index, hence
  // section - 1. The description is added only when that entry exists (nr is not -1) and is not
  // empty, and it is escaped.
  std::string text = reportText("Reports", "Sekcja") + " " + std::to_string(section);
  if (ctx.sections) {
    const CSectionItem& item = ctx.sections->find(section - 1);
    if (item.nr != -1 && !item.desc.empty()) text += " - " + htmlEscape(item.desc);
  }
  return text;
}

std::string startsText(const std::vector<int>& starts) {
  std::string out;
  // Start times as clock texts separated by commas. No starts give an empty string.
  for (int t : starts) out += (out.empty() ? "" : ", ") + schedule::clockText(t);
  return out;
}

// The common opening of both sheets: head, title, company and project blocks, then a break that
// clears the blocks' float.
void title(HtmlReport& html, const CGraphicPlane& doc, const std::string& text) {
  html.head();
  html.estimateTitle(text);
  html.companyBlock(doc);
  html.projectBlock(doc);
  html.line("<br clear=\"all\"><br>");
}

}  // namespace

std::optional<schedule::Schedule> projectSchedule(const CGraphicPlane& doc, int onlyMonth) {
  // onlyMonth is passed through to makeSchedule. On failure the schedule's own error text is shown
  // and nothing is returned.
  schedule::Schedule s = schedule::makeSchedule(doc, doc.climate, onlyMonth, sectionList().count(), app().sets);
  if (!s.ok) {
    platform::tell(s.error, platform::trCp("Reports", "Info!!"));
    return std::nullopt;
  }
  return s;
}

std::string scheduleHtml(const CGraphicPlane& doc, const ReportContext& ctx, const schedule::Schedule& s) {
  HtmlReport html;
  title(html, doc, reportText("Reports", "HARMONOGRAM NAWADNIANIA"));
  const SiteClimate& c = doc.climate;

  caption(html, reportText("Reports", "Klimat"));
  html.put(kTable);
  html.put("<tr><td colspan=\"9\">" +
           platform::substituted(reportText("Reports", "Źródło danych: %1; szerokość %2°, wysokość %3 m n.p.m."),
                                 {htmlEscape(c.station), fixed(c.latitudeDeg, 2), fixed(c.altitudeM, 0)}) +
           "</td></tr>");
  headerRow(html, {QT_TRANSLATE_NOOP("Reports", "Miesiąc"), QT_TRANSLATE_NOOP("Reports", "T max [°C]"), QT_TRANSLATE_NOOP("Reports", "T min [°C]"), QT_TRANSLATE_NOOP("Reports", "Wilgotność [%]"), QT_TRANSLATE_NOOP("Reports", "Wiatr [m/s]"), QT_TRANSLATE_NOOP("Reports", "Słońce [h/d]"),
                   QT_TRANSLATE_NOOP("Reports", "Opad [mm]"), QT_TRANSLATE_NOOP("Reports", "Opad efektywny [mm]"), QT_TRANSLATE_NOOP("Reports", "ETo [mm/d]")});
  for (const schedule::MonthSchedule& m : s.months) {
    // Climate months are indexed from 0 while month numbers start at 1.
    const ClimateMonth& x = c.months[m.climate.month - 1];
    // "(H)" marks an ETo worked out by Hargreaves rather than Penman-Monteith.
    row(html, {schedule::monthName(m.climate.month, true), fixed(x.tMaxC, 1), fixed(x.tMinC, 1), fixed(x.rhMeanPct, 0),
               fixed(x.windMS, 1), fixed(x.sunshineH, 1), fixed(m.climate.rainMm, 0), fixed(m.climate.effectiveRainMm, 0),
               fixed(m.climate.etoMmDay, 2) + (m.climate.penmanMonteith ? "" : " (H)")});
  }
  html.put("</table>");
  html.line(reportText("Reports", "<p style=\"font-size:10px\">ETo metodą FAO-56 Penman-Monteith; (H) metodą Hargreavesa, gdy znane są "
                   "tylko temperatury. Opad efektywny wg wzoru FAO/AGLW. Potrzeba = współczynnik roślin × ETo × dni − "
                   "opad efektywny.</p>"));

  for (const schedule::MonthSchedule& m : s.months) {
    std::string head = schedule::monthName(m.climate.month, true);
    // Capitalises only the first byte of the month name, using std::toupper on it as an unsigned
    // char.
    if (!head.empty()) head[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(head[0])));
    caption(html, head);
    html.put(kTable);
    headerRow(html, {QT_TRANSLATE_NOOP("Reports", "Sekcja"), QT_TRANSLATE_NOOP("Reports", "Rośliny (KL)"), QT_TRANSLATE_NOOP("Reports", "Gleba"), QT_TRANSLATE_NOOP("Reports", "Potrzeba [mm]"), QT_TRANSLATE_NOOP("Reports", "Opad zraszaczy [mm/h]"), QT_TRANSLATE_NOOP("Reports", "DU lq [%]"), QT_TRANSLATE_NOOP("Reports", "Dni"),
                     QT_TRANSLATE_NOOP("Reports", "Czas [min]"), QT_TRANSLATE_NOOP("Reports", "Cykle × min"), QT_TRANSLATE_NOOP("Reports", "Wsiąkanie [min]"), QT_TRANSLATE_NOOP("Reports", "Start"), QT_TRANSLATE_NOOP("Reports", "Woda [m<sup>3</sup>]"), QT_TRANSLATE_NOOP("Reports", "Koszt")});
    for (const schedule::SectionMonth& x : m.sections) {
      // Sections with no run time show "-" for days, time and cycles. The soak time is shown only
      // when watering is split into more than one cycle.
      const bool watered = x.runTimeMin > 0;
      row(html, {description(ctx, x.section) + (x.note.empty() ? "" : "<br><i>" + htmlEscape(x.note) + "</i>"),
                 plantKindName(x.plant, true) + " (" + fixed(x.kl, 2) + ")", soilKindName(x.soil, true), fixed(x.needMm, 0),
                 fixed(x.precipMmH, 1), fixed(x.duLq, 0), watered ? schedule::daysText(x.days, true) : "-",
                 watered ? std::to_string(x.runTimeMin) : "-",
                 watered ? std::to_string(x.cycles) + " × " + std::to_string(x.cycleMin) : "-",
                 watered && x.cycles > 1 ? std::to_string(x.soakMin) : "-", startsText(x.startMinutes),
                 fixed(x.volumeM3, 2), moneyText(static_cast<float>(x.cost))});
    }
    // The total row needs exactly as many cells as the 13 headings, so eleven are left blank
    // before the volume and cost.
    row(html, {reportText("Reports", "<b>Razem</b>"), "", "", "", "", "", "", "", "", "", "", "<b>" + fixed(m.volumeM3, 2) + "</b>",
               "<b>" + moneyText(static_cast<float>(m.cost)) + "</b>"});
    html.put("</table>");
    // A month's fault follows its table, and faults of single sections follow all the months.
    if (!m.fault.empty()) html.line("<p><b>" + htmlEscape(m.fault) + "</b></p>");
    html.line("<br>");
  }
  for (const std::string& fault : s.sectionFaults) html.line("<p>" + htmlEscape(fault) + "</p>");

  caption(html, reportText("Reports", "Sezon"));
  html.put(kTable);
  html.put("<tr><td width=\"50%\">" + reportText("Reports", "Woda w sezonie [m<sup>3</sup>]") + "</td><td>" + fixed(s.volumeM3, 1) +
           "</td></tr>");
  html.put("<tr><td>" + reportText("Reports", "Cena wody [zł/m<sup>3</sup>]") + "</td><td>" + moneyText(static_cast<float>(c.pricePerM3)) +
           "</td></tr>");
  html.put("<tr><td>" + reportText("Reports", "Koszt wody w sezonie [zł]") + "</td><td>" + moneyText(static_cast<float>(s.cost)) +
           "</td></tr>");
  html.put("</table><br>");
  html.footer(doc, kVersionSummary);
  return html.take();
}

std::string programmeHtml(const CGraphicPlane& doc, const ReportContext& ctx, const schedule::Schedule& s,
                          int monthIndex) {
  HtmlReport html;
  title(html, doc, reportText("Reports", "PROGRAM STEROWNIKA"));
  // A month index outside the schedule gives a sheet with only the opening and the footer.
  if (monthIndex < 0 || monthIndex >= static_cast<int>(s.months.size())) {
    html.footer(doc, kVersionSummary);
    return html.take();
  }
  const schedule::MonthSchedule& m = s.months[static_cast<size_t>(monthIndex)];
  html.line("<p>" +
            platform::substituted(reportText("Reports", "Miesiąc: <b>%1</b>; podlewanie kończy się o %2."),
                                  {schedule::monthName(m.climate.month, true), schedule::clockText(doc.climate.finishMinute)}) +
            "</p>");
  caption(html, reportText("Reports", "Programy"));
  html.put(kTable);
  headerRow(html, {QT_TRANSLATE_NOOP("Reports", "Program"), QT_TRANSLATE_NOOP("Reports", "Dni podlewania"), QT_TRANSLATE_NOOP("Reports", "Godziny startu"), QT_TRANSLATE_NOOP("Reports", "Stacje"), QT_TRANSLATE_NOOP("Reports", "Czas programu [min]")});
  for (const schedule::Programme& p : m.programmes) {
    std::string stations;
    // The programme's station numbers, separated by commas.
    for (int st : p.stations) stations += (stations.empty() ? "" : ", ") + std::to_string(st);
    row(html, {std::string(1, p.letter), schedule::daysText(p.days, true), startsText(p.startMinutes), stations,
               std::to_string(p.spanMin)});
  }
  html.put("</table><br>");
  caption(html, reportText("Reports", "Stacje (sekcje)"));
  html.put(kTable);
  headerRow(html, {QT_TRANSLATE_NOOP("Reports", "Stacja"), QT_TRANSLATE_NOOP("Reports", "Program"), QT_TRANSLATE_NOOP("Reports", "Czas na start [min]"), QT_TRANSLATE_NOOP("Reports", "Starty"), QT_TRANSLATE_NOOP("Reports", "Razem [min]")});
  for (const schedule::SectionMonth& x : m.sections) {
    // An unwatered section still gets a row so that every station is listed, with zero times.
    if (x.runTimeMin <= 0) {
      row(html, {description(ctx, x.section), "-", "0", "-", "0"});
      continue;
    }
    // The total minutes are the minutes per start times the number of starts; for example 3 starts
    // of 8 min give 24.
    row(html, {description(ctx, x.section), std::string(1, x.programme), std::to_string(x.cycleMin),
               std::to_string(x.cycles), std::to_string(x.cycleMin * x.cycles)});
  }
  html.put("</table>");
  if (!m.fault.empty()) html.line("<p><b>" + htmlEscape(m.fault) + "</b></p>");
  html.line(reportText("Reports", "<p style=\"font-size:10px\">Każdy start programu uruchamia kolejno jego stacje na podany czas; "
                   "kilka startów dzieli podlewanie na cykle z przerwą na wsiąkanie.</p>"));
  html.footer(doc, kVersionSummary);
  return html.take();
}

std::string scheduleCsv(const schedule::Schedule& s) {
  // Records end with CRLF. Days and start times are joined with spaces, so a list stays inside one
  // field; numbers use a decimal point through formatFixed.
  std::string out =
      "month,section,plants,soil,needMm,precipMmH,duLq,days,runTimeMin,cycles,cycleMin,soakMin,startTimes,volumeM3,cost\r\n";
  for (const schedule::MonthSchedule& m : s.months) {
    for (const schedule::SectionMonth& x : m.sections) {
      std::string days, starts;
      for (int d : x.days) days += (days.empty() ? "" : " ") + std::to_string(d);
      for (int t : x.startMinutes) starts += (starts.empty() ? "" : " ") + schedule::clockText(t);
      // Plants and soil appear as kind keys, not translated names, so the values do not depend on
      // the report language.
      out += std::to_string(m.climate.month) + ',' + std::to_string(x.section) + ',' +
             plantKindKey(x.plant) + ',' + soilKindKey(x.soil) + ',' + platform::formatFixed(x.needMm, 1) + ',' +
             platform::formatFixed(x.precipMmH, 2) + ',' + platform::formatFixed(x.duLq, 1) + ',' + days + ',' +
             std::to_string(x.runTimeMin) + ',' + std::to_string(x.cycles) + ',' + std::to_string(x.cycleMin) + ',' +
             std::to_string(x.soakMin) + ',' + starts + ',' + platform::formatFixed(x.volumeM3, 3) + ',' +
             platform::formatFixed(x.cost, 2) + "\r\n";
    }
  }
  return out;
}

}  // namespace reports
