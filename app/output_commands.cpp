/*
 * Carries out the frame's output commands on the current plan view: reports written as HTML and
 * then opened, saved or printed; CSV and PDF exports; DXF and SVG drawings of the plan; the print
 * preview window; printing; and the help page. File names come from the frame's save dialog, and
 * failures reported by the shell calls are shown as messages. The preview window is held through a
 * guarded pointer, so a second request only raises it, and printing from it uses it as parent only
 * while it still exists.
 */
#include "app/output_commands.h"

#include <QDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QScreen>

#include "app/command_frame.h"
#include "editing/ui/plan_view.h"
#include "exchange/dxf_export.h"
#include "exchange/svg_export.h"
#include "platform/file_sys.h"
#include "platform/i18n.h"
#include "platform/message_sink.h"
#include "platform/qt_text.h"
#include "platform/shell.h"
#include "printing/print_job.h"
#include "printing/ui/print_dialogs.h"
#include "printing/ui/print_preview.h"
#include "startup/open_project_print.h"

using platform::cp;

// Null when no plan window is open; each command tests it before touching the document.
CProjWnd* OutputCommands::view() const { return frame_.planView(); }
CMUndo& OutputCommands::undo() { return frame_.history(); }

// use 1 saves to a file the user picks and opens it; 0 and any other value write to a temporary
// path and open it in the word processor (0) or print it. Without a view, only the save command
// tells the user.
void OutputCommands::reportCommand(reports::ReportKind kind, int use) {
  if (!view()) {
    if (use == 1) reports::tellNoProject();
    return;
  }
  const CGraphicPlane& doc = view()->document();
  std::string path;
  if (use == 1) {
    // The suggested name is passed through cp1250ToUtf8 before Qt gets it, and ".html" is
    // appended.
    const QString chosen =
        frame_.chooseSaveName(tr("Zapisz"), QString::fromStdString(platform::cp1250ToUtf8(reports::initialSaveName(kind))) + ".html",
                       tr("Zestawienia (*.html);;Wszystkie pliki (*)"), "html");
    // An empty name writes nothing.
    if (chosen.isEmpty()) return;
    path = chosen.toStdString();
  } else {
    path = reports::temporaryReportPath(kind, use == 0 ? reports::ReportUse::OpenInWordProcessor
                                                       : reports::ReportUse::Print);
  }
  // A failed write ends the command here, with no message from this method.
  if (!reports::writeReport(kind, doc, path)) return;
  platform::ShellResult r;
  switch (use) {
    case 0: r = platform::openInWordProcessor(path); break;
    case 1: r = platform::openWithDefault(path); break;
    default: r = platform::printHtmlFile(path); break;
  }
  if (!r.ok) platform::tell(r.message, cp(tr("Info")), platform::MessageIcon::Error);
}

// Any format other than CSV is handled as PDF: the dialog title, suffix and filter all follow the
// one csv test.
void OutputCommands::exportCommand(reports::ReportKind kind, reports::ExportFormat format) {
  if (!view()) {
    reports::tellNoProject();
    return;
  }
  const bool csv = format == reports::ExportFormat::Csv;
  const QString suffix = csv ? "csv" : "pdf";
  const QString chosen =
      frame_.chooseSaveName(csv ? tr("Eksportuj CSV") : tr("Eksportuj PDF"),
                     QString::fromStdString(platform::cp1250ToUtf8(reports::initialSaveName(kind))) + "." + suffix,
                     csv ? tr("CSV (*.csv);;Wszystkie pliki (*)") : tr("PDF (*.pdf);;Wszystkie pliki (*)"), suffix);
  if (chosen.isEmpty()) return;
  const std::string path = chosen.toStdString();
  if (!reports::exportReport(kind, format, view()->document(), path)) return;
  // The status is set before the file is opened, so it reports the saved file even when opening
  // fails.
  frame_.setStatus(QString("%1 %2").arg(tr("Zapisano plik: "), chosen));
  // The file is written; only showing it may fail, and that is said as such.
  const platform::ShellResult r = platform::openWithDefault(path);
  if (!r.ok)
    platform::tell(cp(tr("Zapisano plik %1. Nie znaleziono programu, który by go pokazał.").arg(chosen)), cp(tr("Info")),
                   platform::MessageIcon::Information);
}

void OutputCommands::exportDxf() {
  // projectOrTell() ends the command when there is no project.
  if (!frame_.projectOrTell()) return;
  const QString path = frame_.chooseSaveName(tr("Eksportuj DXF"), "plan.dxf",
                                      tr("Rysunki DXF (*.dxf);;Wszystkie pliki (*)"), "dxf");
  if (path.isEmpty()) return;
  const dxf::ExportResult r = dxf::exportPlan(view()->document(), path.toStdString());
  if (!r.ok) {
    platform::tell(r.error, cp(tr("Eksportuj DXF")), platform::MessageIcon::Error);
    return;
  }
  // E.g. 120 objects on 4 layers gives "obiektów: 120, warstw: 4".
  frame_.setStatus(tr("Zapisano rysunek DXF: %1 (obiektów: %2, warstw: %3)")
                .arg(path)
                .arg(r.entities)
                .arg(static_cast<int>(r.layers.size())));
}

void OutputCommands::exportSvg() {
  if (!frame_.projectOrTell()) return;
  const QString path = frame_.chooseSaveName(tr("Eksportuj SVG"), "plan.svg",
                                      tr("Rysunki SVG (*.svg);;Wszystkie pliki (*)"), "svg");
  if (path.isEmpty()) return;
  // The whole plan as the view shows it, with its maps when they are on.
  CGraphicPlane& doc = view()->document();
  // The copy keeps the view's own settings but takes scroll and client area from wholePlanView, so
  // the file covers the whole plan however the window is scrolled or sized.
  PlanViewState shown = view()->state();
  const PlanViewState whole = exchange::wholePlanView(doc);
  shown.scroll = whole.scroll;
  shown.client = whole.client;
  std::string error;
  const bool written = exchange::writePlanSvg(doc, shown, path.toStdString(), error);
  // The view is redrawn whether or not the file was written.
  view()->refresh();
  if (!written) {
    platform::tell(error, cp(tr("Eksportuj SVG")), platform::MessageIcon::Error);
    return;
  }
  frame_.setStatus(tr("Zapisano rysunek SVG: %1").arg(path));
}

void OutputCommands::printPreview() {
  if (!view() || !app().projectOpen) return;
  // An open preview is brought forward instead of a second one being made.
  if (bringForward(preview_)) return;
  // The preview prints with itself as parent while it lives, else with the frame's dialog parent,
  // and passes sheetsAgreed as true, so no split question follows.
  auto* frame = new CPrintViewFrame(view()->document(), view()->background(),
                                    [this](int scale) { printSheet(scale, preview_ ? preview_.data() : frame_.dialogParent(), true); }, frame_.dialogParent());
  // The plan waits while its sheet is set up.
  frame->setWindowModality(Qt::ApplicationModal);
  // The dialog parent is the context, so the handler lasts as long as that widget; it redraws and
  // refocuses the plan only if a view remains.
  QObject::connect(frame, &CPrintViewFrame::closed, frame_.dialogParent(), [this] {
    if (!view()) return;
    view()->refresh();
    view()->setFocus();
  });
  // Becomes null once the frame is deleted; the print callback and closeWindows() test it.
  preview_ = frame;
  // Screen-sized even where no window manager maximises it.
  if (const QScreen* screen = frame_.dialogParent()->screen()) frame->setGeometry(screen->availableGeometry());
  frame->showMaximized();
}

void OutputCommands::printCommand() {
  if (!projectOpenForPrinting() || !view()) return;
  // From the main window the scale is always asked.
  CDlgPrintSetup dlg(static_cast<int>(std::clamp(view()->document().scaleDenominator, 0.0f, 99999.0f)), frame_.dialogParent());
  dlg.exec();
  printSheet(dlg.scale, frame_.dialogParent());
}

void OutputCommands::printSheet(int scale, QWidget* parent, bool sheetsAgreed) {
  if (!view()) return;
  // request points at titleBlock, tiling and background, all locals that live until runPrintJob
  // returns.
  const PrintLayout& layout = printLayout();
  // The split is measured once, for the question and for the sheets.
  const TitleBlockPicture titleBlock = loadTitleBlockPicture();
  PrintRequest request;
  request.printScale = scale;
  request.titleBlock = &titleBlock;
  SheetTiling tiling;
  if (layout.extras.split) {
    // Sheets are planned only when the layout asks for a split; otherwise request.tiling stays
    // unset.
    tiling = planSheets(view()->document(), layout, request);
    request.tiling = &tiling;
    // Unless sheetsAgreed, the user is asked about the number of sheets, and a refusal ends
    // printing.
    if (!sheetsAgreed && !mayMakeSheets(tiling.needed, sheetPrintScale(view()->document(), scale))) return;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(kPrintJobName);
  printer.setPageLayout(sheetPageLayout(layout));
  bool chosen = false;
  // choosePrinter is held by reference, so the function given to the constructor must outlive this
  // object.
  if (choosePrinter) {
    chosen = choosePrinter(printer, parent);
  } else {
    QPrintDialog dlg(&printer, parent);
    // Page range, selection and current page are switched off, leaving whole-document printing
    // only.
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dlg.setOption(QAbstractPrintDialog::PrintSelection, false);
    dlg.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    chosen = dlg.exec() == QDialog::Accepted;
  }
  if (!chosen) return;
  // The shared pointer keeps the background image alive while the job draws it.
  const std::shared_ptr<const platform::Image> background = view()->background();
  request.background = background.get();
  runPrintJob(printer, view()->document(), layout, request);
}

void OutputCommands::openHelp() {
  // The help in the program's language, where there is one.
  std::string path = platform::fileSys().filePath(platform::HelpDir, "Help.html");
  // The English page is used only when its file exists; otherwise Help.html stays.
  if (platform::currentLanguage() == platform::Language::english) {
    const std::string english = platform::fileSys().filePath(platform::HelpDir, "Help_en.html");
    if (QFileInfo::exists(QString::fromStdString(english))) path = english;
  }
  const platform::ShellResult r = platform::openWithDefault(path);
  if (!r.ok) platform::tell(r.message, cp(tr("Info")), platform::MessageIcon::Error);
}

void OutputCommands::closeWindows() {
  // Deletes the preview only if it still exists.
  if (preview_) delete preview_.data();
}
