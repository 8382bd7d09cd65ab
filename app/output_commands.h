#pragma once
// What the open project gives out: the reports opened, saved and printed,
// their CSV and PDF exports, the plan as DXF and SVG, the print preview and
// the printed sheet, and the help.
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>

#include <QPrinter>
#include <functional>

#include "reports/reports.h"

class CommandFrame;
class CMUndo;
class CProjWnd;

class OutputCommands {
  Q_DECLARE_TR_FUNCTIONS(CMainFrame)

 public:
  // The printer the print command uses: the frame's chooser when it has one
  // (tests put theirs there), else Qt's print dialog.
  OutputCommands(CommandFrame& frame, const std::function<bool(QPrinter&, QWidget*)>& choosePrinter)
      : frame_(frame), choosePrinter(choosePrinter) {}

  // use 0 opens the report in the word processor, 1 saves it, 2 prints it.
  void reportCommand(reports::ReportKind kind, int use);
  // "Eksportuj CSV" / "Eksportuj PDF": the file chosen, written and opened.
  void exportCommand(reports::ReportKind kind, reports::ExportFormat format);
  // "Eksportuj DXF" and "Eksportuj SVG": the plan for CAD programs and as a
  // vector drawing.
  void exportDxf();
  void exportSvg();
  // "Pogląd wydruku" and "Drukuj".
  void printPreview();
  void printCommand();
  // Prints the sheet at 1:`scale`; a split into many sheets is asked about
  // first unless the preview has asked already (`sheetsAgreed`).
  void printSheet(int scale, QWidget* parent, bool sheetsAgreed = false);
  void openHelp();
  void closeWindows();

 private:
  CProjWnd* view() const;
  CMUndo& undo();

  CommandFrame& frame_;
  const std::function<bool(QPrinter&, QWidget*)>& choosePrinter;
  QPointer<QWidget> preview_;
};
