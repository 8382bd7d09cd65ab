#pragma once
// The watering commands on the open project: the watering analysis and its
// precipitation map, the site's climate and soil ("Klimat i gleba", one step
// of the history) and the watering schedule.
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>

#include "watering/coverage.h"

class CommandFrame;
class CMUndo;
class CProjWnd;

class WateringCommands {
  Q_DECLARE_TR_FUNCTIONS(CMainFrame)

 public:
  explicit WateringCommands(CommandFrame& frame) : frame_(frame) {}

  // "Analiza nawadniania" and the "Mapa opadu" switch.
  void coverageAnalysis();
  void switchCoverageMap();
  // "Klimat i gleba" (one undoable step when accepted; true then) and
  // "Harmonogram nawadniania".
  bool editClimate();
  void showSchedule();
  // What the map and the analysis are made with (kept between projects).
  const CoverageOptions& coverageOptions() const { return coverageOptions_; }
  void closeWindows();

 private:
  CProjWnd* view() const;
  CMUndo& undo();

  CommandFrame& frame_;
  QPointer<QDialog> coverage_;
  CoverageOptions coverageOptions_;
};
