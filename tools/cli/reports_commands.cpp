/*
 * Implements the report and print commands: a report of an opened project in HTML, CSV or PDF, and
 * the project's sheet printed to PDF. Each command checks all its options before startOrFail
 * starts the session, then opens the project with openOrFail. Values given on the command line are
 * applied to global settings for this run only, namely the VAT, the price multiplier and the print
 * layout and its extras. After that the exporter or printer is called, the session is shut down,
 * and a failed write becomes a CommandError.
 */
#include "tools/cli/reports_commands.h"

#include <QGuiApplication>
#include <memory>
#include <string>

#include "printing/print_job.h"
#include "printing/print_layout.h"
#include "printing/sheet_renderer.h"
#include "reports/reports.h"
#include "startup/application.h"
#include "startup/open_project_print.h"
#include "tools/cli/cli_options.h"
#include "tools/cli/session.h"

namespace cli {
namespace {

int runReportCommand(int argc, char** argv) {
  std::vector<std::string> valued = kCommonOptions;
  valued.insert(valued.end(), {"-o", "--vat", "--multiplier", "--format"});
  Options options(argc, argv, 2, valued);
  options.allowOnly(valued);
  applyCommonOptions(options);
  const auto& words = options.positional();
  if (words.size() != 2) throw UsageError("report needs summary|sections|info|schedule|programme and PROJECT");
  // Without --format the report is written as HTML.
  const std::string formatName = options.value("--format").value_or("html");
  reports::ExportFormat format;
  if (formatName == "html")
    format = reports::ExportFormat::Html;
  else if (formatName == "csv")
    format = reports::ExportFormat::Csv;
  else if (formatName == "pdf")
    format = reports::ExportFormat::Pdf;
  else
    throw UsageError("--format takes html, csv or pdf");
  reports::ReportKind kind;
  if (words[0] == "summary")
    kind = reports::ReportKind::Summary;
  else if (words[0] == "sections")
    kind = reports::ReportKind::Sections;
  else if (words[0] == "info")
    kind = reports::ReportKind::Info;
  else if (words[0] == "schedule")
    kind = reports::ReportKind::Schedule;
  else if (words[0] == "programme")
    kind = reports::ReportKind::Programme;
  else
    throw UsageError("unknown report \"" + words[0] + "\"");
  // CSV is accepted only for the summary, sections and schedule reports; info and programme are
  // refused before any work is done.
  if (format == reports::ExportFormat::Csv && (kind == reports::ReportKind::Info || kind == reports::ReportKind::Programme))
    throw UsageError("--format csv is for the estimates and the schedule (summary, sections, schedule)");
  const auto out = options.value("-o");
  if (!out) throw UsageError("report needs -o OUT");
  const auto vat = options.number("--vat");
  const auto multiplier = options.number("--multiplier");
  // A PDF is laid out with the fonts of a (headless) GUI session.
  std::unique_ptr<QGuiApplication> gui;
  // The GUI session exists only for PDF output; for HTML and CSV gui stays empty.
  if (format == reports::ExportFormat::Pdf) gui = headlessGui();
  startOrFail(options);
  // The values given here hold for this report only; the configuration keeps its own.
  if (vat) reports::setVatPercent(static_cast<float>(*vat), false);
  if (multiplier) reports::setPriceMultiplier(static_cast<float>(*multiplier), false);
  openOrFail(words[1]);
  const bool written = reports::exportReport(kind, format, *application().document, *out);
  shutDown();
  if (!written) throw CommandError("the report was not written");
  return 0;
}

int runPrintCommand(int argc, char** argv) {
  std::vector<std::string> valued = kCommonOptions;
  valued.insert(valued.end(), {"-o", "--scale", "--dpi", "--background", "--legend", "--scale-bar", "--north-arrow",
                               "--north", "--sheets"});
  Options options(argc, argv, 2, valued);
  std::vector<std::string> known = valued;
  known.push_back("--many-sheets");
  options.allowOnly(known);
  applyCommonOptions(options);
  if (options.positional().size() != 1) throw UsageError("print needs PROJECT");
  // The project's own switches unless the command says otherwise.
  auto onOff = [&options](const char* name) {
    const auto v = options.value(name);
    if (v && *v != "on" && *v != "off") throw UsageError(std::string(name) + " takes on or off");
    return v;
  };
  const auto background = onOff("--background");
  const auto legend = onOff("--legend");
  const auto scaleBar = onOff("--scale-bar");
  const auto northArrow = onOff("--north-arrow");
  const auto north = options.number("--north");
  // The negated range also rejects NaN.
  if (north && !(*north >= -360 && *north <= 360)) throw UsageError("--north takes degrees from -360 to 360");
  const auto sheets = options.value("--sheets");
  if (sheets && *sheets != "auto" && *sheets != "1") throw UsageError("--sheets takes auto or 1");
  const bool manySheets = options.value("--many-sheets").has_value();
  const auto out = options.value("-o");
  if (!out) throw UsageError("print needs -o OUT.pdf");
  // A scale of 0 stands for not given; any other value must lie between 1 and kMaxPrintScale.
  const double scale = options.number("--scale").value_or(0);
  if (scale != 0 && !(scale >= 1 && scale <= PrintLayout::kMaxPrintScale))
    throw UsageError("--scale takes the N of 1:N, from 1 to " + std::to_string(PrintLayout::kMaxPrintScale));
  const double dpi = options.number("--dpi").value_or(600);
  // The negated range also rejects NaN; the default of 600 must lie within the allowed
  // resolutions.
  if (!(dpi >= kMinSheetDpi && dpi <= kMaxSheetDpi))
    throw UsageError("--dpi takes a resolution from " + std::to_string(kMinSheetDpi) + " to " +
                     std::to_string(kMaxSheetDpi));

  const auto gui = headlessGui();
  startOrFail(options);
  openOrFail(options.positional()[0]);
  // The overrides are applied after the project is open, so they replace the switches the project
  // brought with it.
  if (background) printLayout().printBackground = *background == "on";
  SheetExtras& extras = printLayout().extras;
  if (legend) extras.legend = *legend == "on";
  if (scaleBar) extras.scaleBar = *scaleBar == "on";
  if (northArrow) extras.northArrow = *northArrow == "on";
  if (north) extras.northDeg = *north;
  if (sheets) extras.split = *sheets == "auto";
  // Splitting can come from the project's layout even without --sheets, so the sheet count is
  // checked whenever split is set.
  if (extras.split) {
    PrintRequest request;
    // The count uses the given scale, or the layout's print scale when none was given.
    request.printScale = scale >= 1 ? static_cast<int>(scale) : printLayout().printScale;
    const double needed = planSheets(*application().document, printLayout(), request).needed;
    // Above kMostSheets the plan is always refused; above kManySheets it is refused unless
    // --many-sheets was given. The session is closed before the error is built.
    if (needed > kMostSheets || (needed > kManySheets && !manySheets)) {
      shutDown();
      const std::string takes = "the plan at this scale takes " + std::to_string(static_cast<long long>(needed)) + " sheets";
      throw CommandError(needed > kMostSheets ? takes + "; more than " + std::to_string(kMostSheets) + " are never made"
                                              : takes + "; more than " + std::to_string(kManySheets) +
                                                    " are printed only with --many-sheets");
    }
  }
  // The scale and resolution are passed as whole numbers, with scale 0 when none was given.
  const int result = printOpenProjectToPdf(*out, static_cast<int>(scale), static_cast<int>(dpi));
  shutDown();
  if (result != 0) throw CommandError("the sheet could not be printed to " + *out);
  return 0;
}

// The group's commands, in the order the help lists them.
const Command kCommands[] = {
    {"report",
     "  report summary|sections|info|schedule|programme PROJECT -o OUT [--format html|csv|pdf] [--vat R]\n"
     "         [--multiplier M]\n"
     "      the summary estimate, the estimate by sections, the project information, the watering\n"
     "      schedule or the controller's programme sheet of its busiest month (HTML by default; CSV\n"
     "      rows of the estimates and the schedule; PDF of any report)\n",
     runReportCommand},
    {"print",
     "  print PROJECT -o OUT.pdf [--scale N] [--dpi D] [--background on|off] [--legend on|off]\n"
     "        [--scale-bar on|off] [--north-arrow on|off] [--north DEG] [--sheets auto|1]\n"
     "        [--many-sheets]\n"
     "      the project's sheet with its title block at 1:N as a PDF of its paper; with the legend\n"
     "      and equipment schedule, a graphic scale bar and a north arrow pointing DEG clockwise\n"
     "      from up when asked (a legend the plan leaves no room for gets a page of its own); with\n"
     "      --sheets auto a plan larger than the sheet at 1:N is cut into a grid of sheets with\n"
     "      match lines and a key plan, one page each (more than 100 only with --many-sheets);\n"
     "      the defaults follow the project's layout\n",
     runPrintCommand},
};

}  // namespace

std::span<const Command> reportsCommands() { return kCommands; }

}  // namespace cli
