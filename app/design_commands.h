#pragma once
// The designer's commands on the open project: the water source's and the
// system's parameters, the sections, the pipe network's analysis and sizing,
// and the design menu ("Projektowanie"): heads laid out, sections made,
// pipes routed, the whole design. Each change of the plan is one step of its
// history.
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>

#include "hydraulics/pipe_sizing.h"

class CPrimitive;

class CommandFrame;
class CMUndo;
class CProjWnd;

class DesignCommands {
  Q_DECLARE_TR_FUNCTIONS(CMainFrame)

 public:
  explicit DesignCommands(CommandFrame& frame) : frame_(frame) {}

  void sourceParameters();
  void sectionsDialog();
  void systemParameters();
  // "Analiza hydrauliczna sieci" and the pressures' map switch.
  void networkAnalysis();
  void switchNetworkMap();
  // Puts a pipe sizing into the plan as one step of its history.
  void applySizing(const network::SizingResult& sizing);
  // "Zaprojektuj automatycznie": heads, sections, pipes and sizes as one step.
  void designAutomatically();
  // "Poprowadź rury": valves, laterals and the main, sized, as one step.
  void routePipes();
  // "Rozmieść zraszacze" on the area selected on the plan, or on `area`.
  void layOutSelected();
  void layOutHeads(CPrimitive* area);
  // "Podziel na sekcje automatycznie": the heads into sections, one step of
  // the history with the section table.
  void autoZones();
  // Selects object `index` and brings it into the view.
  void showObject(int index);
  // The dialogs that work on the open project go before it.
  void closeWindows();

 private:
  CProjWnd* view() const;
  CMUndo& undo();

  CommandFrame& frame_;
  QPointer<QDialog> sections_;
  QPointer<QDialog> network_;
};
