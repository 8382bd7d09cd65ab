#pragma once
// The main window: menus, status bar, the options bar and the drawing and
// fill toolbars around the plan view of the open project (or the splash
// view while none is open); the project commands (new, open, save, close),
// the drawing tools, undo and the autosave timer. The other commands live in units of their own
// (app/*_commands.h), which the frame wires to its menus and the plan view.

#include <QDialog>
#include <QMainWindow>
#include <QPointer>

#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "app/command_frame.h"
#include "app/design_commands.h"
#include "app/exchange_commands.h"
#include "app/frame_commands.h"
#include "app/object_commands.h"
#include "app/output_commands.h"
#include "app/settings_commands.h"
#include "app/watering_commands.h"
#include "editing/undo_history.h"

class QAction;
class QActionGroup;
class QLabel;
class QStackedWidget;
class QTimer;
class QPrinter;
class CChildView;
class CMainToolBar;
class CPlovSysToolbar;
class CProjWnd;
class CPrimitive;
class CWBase;

class CMainFrame : public QMainWindow, public CommandFrame {
  Q_OBJECT
 public:
  CMainFrame();
  ~CMainFrame() override;

  // The open project's plan view, or null.
  CProjWnd* view() const { return view_; }
  CMUndo& undoHistory() { return undo_; }
  CMainToolBar* optionsBar() const override { return options_; }
  CPlovSysToolbar* equipmentPalette() const override { return palette_; }
  // The action of a command id (menus and toolbars), or null.
  QAction* action(int id) const override;
  // The text of the status bar's first pane.
  QString statusMessage() const;

  // The project named on the command line, opened by command 32901.
  QString projectToOpen;
  void runCommand(int id) override;

  // --- what the command units are handed ------------------------------------------
  QWidget* dialogParent() override { return this; }
  CProjWnd* planView() const override { return view_; }
  CMUndo& history() override { return undo_; }
  bool projectOrTell() override;
  bool scalingOpen() const override;
  void placeAtPlanCorner(QWidget* dialog) override;
  void commandsChanged() override { updateCommandStates(); }
  void setStatus(const QString& text) override;
  QString chooseSaveName(const QString& title, const QString& suggestion, const QString& filter,
                         const QString& suffix) override;
  QString chooseOpenName(const QString& title, const QString& filter, const char* objectName) override;
  void startProject(float scaleDenominator) override;

  // --- project commands -----------------------------------------------------------
  void newProject();
  void openProject();
  // Opens `path` as Open does after its dialog. False when it did not open.
  bool openProjectFile(const QString& path);
  bool save();
  bool saveAs();
  void closeProject();
  // The save prompt: false when the user cancelled (or a save did not happen).
  bool savePrompt();
  // Runs the autosave check of the timer now.
  void autosaveTick();

  // The printer the print command uses: by default Qt's print dialog; false
  // when the user cancelled. (Tests put a printer of their own here.)
  std::function<bool(QPrinter& printer, QWidget* parent)> choosePrinter;

  // The terrain tool state of the drawing and fill toolbars.
  void applyTerrainTool(bool cancel);
  void clearToolButtons() override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void buildMenus();
  void buildToolbars();
  void buildStatusBar();
  QAction* addCommand(QMenu* menu, int id, const QString& text, const QKeySequence& key = {}, bool available = true);
  void updateTitle();
  void updateCommandStates();
  // Replaces the open project's view by one for the document now in the model.
  void installDocument();
  void releaseProject();
  void afterProjectMade();
  // A save to `path` with the user told of a failure; true when written.
  bool writeProject(const QString& path);
  void terrainToolCommand(int id, int tool);
  void fillCommand(int id, int kind);
  void undoCommand(bool redo);
  void paletteTool(int buttonId, int tool);

  CMUndo undo_;
  CProjWnd* view_ = nullptr;
  CChildView* splash_ = nullptr;
  QStackedWidget* centre_ = nullptr;
  CMainToolBar* options_ = nullptr;
  CPlovSysToolbar* palette_ = nullptr;
  QTimer* timer_ = nullptr;
  QLabel* pane0_ = nullptr;
  QLabel* panePointer_ = nullptr;
  QLabel* paneZoom_ = nullptr;
  QLabel* paneScale_ = nullptr;
  std::map<int, QAction*> actions_;
  QActionGroup* fillGroup_ = nullptr;
  // The commands' units.
  ExchangeCommands exchange_{*this};
  DesignCommands design_{*this};
  WateringCommands watering_{*this};
  OutputCommands output_{*this, choosePrinter};
  ObjectCommands objects_{*this};
  SettingsCommands settings_{*this};
};
