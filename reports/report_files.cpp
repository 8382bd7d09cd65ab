// Report files of the user projects folder, writing a report to a file, and
// the VAT rate and price multiplier the estimates use.

#include "partix.h"
#include "platform/folders.h"
#include "platform/message_sink.h"
#include "platform/textcodec.h"
#include "reports/report_html.h"
#include "reports/reports.h"
#include "settings/app_state.h"
#include "settings/registry_values.h"
#include "settings/settings_file.h"

namespace reports {

// Each report kind has its own file name in the projects folder; only the summary estimate differs
// between printing and other uses, and a value outside the enum falls back to the print name.
std::string temporaryReportName(ReportKind kind, ReportUse use) {
  switch (kind) {
    case ReportKind::Summary: return use == ReportUse::Print ? "temp.html" : "temp_z.html";
    case ReportKind::Sections: return "temp_s.html";
    case ReportKind::Info: return "temp_i.html";
    case ReportKind::Schedule: return "temp_h.html";
    case ReportKind::Programme: return "temp_p.html";
  }
  return "temp.html";
}

std::string temporaryReportPath(ReportKind kind, ReportUse use) {
  return platform::joinPath(platform::userProjectsDir(), temporaryReportName(kind, use));
}

// The default name offered when saving, without an extension; an unlisted kind gives an empty
// name.
std::string initialSaveName(ReportKind kind) {
  switch (kind) {
    case ReportKind::Summary: return "Kosztorys zbiorczy";
    case ReportKind::Sections: return "Kosztorys sekcje";
    case ReportKind::Info: return "Informacje";
    case ReportKind::Schedule: return "Harmonogram nawadniania";
    case ReportKind::Programme: return "Program sterownika";
  }
  return {};
}

// Filter pairs of description and pattern, separated by '|' and ended by "||": HTML reports first,
// then all files.
std::string saveDialogFilter() { return "Zestawienia (*.html)|*.html|Wszystkie pliki (*.*)|*.*||"; }

// Builds the report's HTML and writes it to path, replacing any file there. The schedule and
// programme need projectSchedule to succeed; when it or an estimate yields nothing, false is
// returned with no message here.
bool writeReport(ReportKind kind, const CGraphicPlane& doc, const std::string& path, const ReportContext& ctx) {
  std::optional<std::string> text;
  switch (kind) {
    case ReportKind::Summary: text = summaryEstimateHtml(doc, ctx); break;
    case ReportKind::Sections: text = sectionEstimateHtml(doc, ctx); break;
    case ReportKind::Info: text = projectInfoHtml(doc, ctx); break;
    case ReportKind::Schedule:
    case ReportKind::Programme:
      if (auto s = projectSchedule(doc))
        text = kind == ReportKind::Schedule ? scheduleHtml(doc, ctx, *s) : programmeHtml(doc, ctx, *s, schedule::peakMonthIndex(*s));
      break;
  }
  if (!text) return false;  // the user has been told why
  // A write failure is reported to the user with the path converted to the message encoding.
  if (!writeFileReplacing(path, *text)) {
    platform::tell(platform::substituted(platform::trCp("Reports", "Nie udało się zapisać raportu w pliku %1"),
                                         {platform::utf8ToCp1250(path)}),
                   platform::trCp("Reports", "Info!!"), platform::MessageIcon::Error);
    return false;
  }
  return true;
}

bool writeReport(ReportKind kind, const CGraphicPlane& doc, const std::string& path) {
  return writeReport(kind, doc, path, currentReportContext());
}

void tellNoProject() {
  platform::tell(platform::trCp("Reports", "Musisz najpierw stworzyc projekt, albo otworzyc istniejacy"),
                 platform::trCp("Reports", "Info !!!!"));
}

namespace {

// Status 0 means the value was stored; any other status tells the user and gives false.
bool stored(int status) {
  if (status == 0) return true;
  platform::tell(platform::trCp("Reports", "Nie udało się zachować ustawienia w konfiguracji użytkownika."),
                 platform::trCp("Reports", "Info!!"), platform::MessageIcon::Error);
  return false;
}

}  // namespace

// The in-memory setting changes even when storing fails; with store false nothing is saved and the
// result is true.
bool setVatPercent(float percent, bool store) {
  app().settings.vatPercent = percent;
  return !store || stored(saveVat(percent));
}

bool setPriceMultiplier(float multiplier, bool store) {
  app().settings.priceMultiplier = multiplier;
  // The multiplier is also handed to UpdatePrizeMulFactor before it is stored.
  UpdatePrizeMulFactor(multiplier);
  return !store || stored(saveMultiplier(multiplier));
}

}  // namespace reports
