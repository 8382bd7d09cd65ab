#pragma once
// The dialogs that edit one thing on the plan (a shape's fill, a label's
// turn, a text, a head's reduction, a shape's turn and scale), the list of
// the plan's objects, and the calculators of the equipment palette. Each
// change is one step of the history.
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>

#include "platform/canvas.h"

class CPrimitive;
class CWBase;

class CommandFrame;
class CMUndo;
class CProjWnd;

class ObjectCommands {
  Q_DECLARE_TR_FUNCTIONS(CMainFrame)

 public:
  explicit ObjectCommands(CommandFrame& frame) : frame_(frame) {}

  void editFill(CPrimitive* shape);
  void rotateLabel(CWBase* object);
  void editText(CWBase* object);
  void placeText(platform::Point at);
  void reduceRadius(CWBase* object);
  void objectList();
  void transformShape(CPrimitive* shape);
  // The palette's calculators: the pipe calculator (1047), the cable's
  // voltage drop (1045), the main (1048) and lateral pipes.
  void paletteDialog(int buttonId);
  void closeWindows();

 private:
  CProjWnd* view() const;
  CMUndo& undo();

  CommandFrame& frame_;
  QPointer<QDialog> reduction_;
  QPointer<QDialog> objectList_;
  QPointer<QDialog> pipeDialog_;
  QPointer<QDialog> cableDialog_;
};
