#pragma once
// CAD drawings and pictures as the site plan: "Importuj plan DXF" (the
// drawing's layers chosen in their dialog and put on the plan as one step of
// its history, on a new project when none is open), and "Wstaw obraz
// rastrowy" with the scaling dialog that gives the plan its drawing scale.

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>

class CommandFrame;
class CMUndo;
class CProjWnd;

class ExchangeCommands {
  Q_DECLARE_TR_FUNCTIONS(CMainFrame)

 public:
  explicit ExchangeCommands(CommandFrame& frame) : frame_(frame) {}

  void importDxf();
  void insertBackground();
  // The scaling dialog works on the open project and goes before it.
  void closeWindows();

 private:
  CProjWnd* view() const;
  CMUndo& undo();
  // Loads the document's background image into the view; false (told) when
  // it cannot be read.
  bool loadBackground();
  void openScaling();

  CommandFrame& frame_;
  QPointer<QDialog> scaling_;
};
