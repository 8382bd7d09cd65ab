#pragma once
// What the command units of the program (design, watering, output, objects,
// settings) are handed by the main window: the open project's plan view and
// its undo history, the window their dialogs belong to, a place beside the
// plan for a dialog that works on it, and the way to tell the window that a
// command changed what its menus, bars and title show.

#include <QString>
#include <QWidget>

class CMUndo;
class CMainToolBar;
class CPlovSysToolbar;
class CProjWnd;
class QAction;

class CommandFrame {
 public:
  virtual ~CommandFrame() = default;
  // The main window: the parent of the commands' dialogs.
  virtual QWidget* dialogParent() = 0;
  // The open project's plan view, or null.
  virtual CProjWnd* planView() const = 0;
  virtual CMUndo& history() = 0;
  virtual CMainToolBar* optionsBar() const = 0;
  virtual CPlovSysToolbar* equipmentPalette() const = 0;
  // The action of a command id, or null.
  virtual QAction* action(int id) const = 0;
  // Runs the command of a menu id, as the menu does.
  virtual void runCommand(int id) = 0;
  // Whether a project is open; told plainly when none is.
  virtual bool projectOrTell() = 0;
  // Whether the background's scaling dialog holds the plan.
  virtual bool scalingOpen() const = 0;
  // Puts a dialog at the plan's top right corner, clear of what it works on.
  virtual void placeAtPlanCorner(QWidget* dialog) = 0;
  // Every drawing tool and palette button released, the selection cleared.
  virtual void clearToolButtons() = 0;
  // The menus', bars' and status bar's states follow the plan.
  virtual void commandsChanged() = 0;
  virtual void setStatus(const QString& text) = 0;
  // An existing file chosen in the projects folder; empty when cancelled.
  virtual QString chooseOpenName(const QString& title, const QString& filter, const char* objectName) = 0;
  // Replaces the open project by a new empty one at 1:`scaleDenominator`.
  virtual void startProject(float scaleDenominator) = 0;
  // A file to write chosen in the projects folder; empty when cancelled.
  virtual QString chooseSaveName(const QString& title, const QString& suggestion, const QString& filter,
                                 const QString& suffix) = 0;
};

// A window of which one at a time stands comes forward when asked again;
// false when none is open.
inline bool bringForward(QWidget* w) {
  if (!w) return false;
  w->raise();
  w->activateWindow();
  return true;
}
