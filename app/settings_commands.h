#pragma once
// The settings of the program and of the open project: the preferences, the
// project's properties, the VAT rate and price multiplier, the connection
// sets, the extra report elements and the grid.
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>

class CommandFrame;
class CMUndo;
class CProjWnd;

class SettingsCommands {
  Q_DECLARE_TR_FUNCTIONS(CMainFrame)

 public:
  explicit SettingsCommands(CommandFrame& frame) : frame_(frame) {}

  void preferences();
  void projectProperties();
  void priceValue(bool vat);
  void connectionSets();
  void extraElements();
  void gridSettings();

 private:
  CProjWnd* view() const;
  CMUndo& undo();

  CommandFrame& frame_;
};
