/*
 * The main window: its menus, toolbars, palette dock and status bar, the routing of every command
 * id, and the life of the open project. Each command is a QAction kept in actions_ by id and sent
 * to runCommand, which handles it here or passes it to one of the command helpers (exchange_,
 * output_, design_, watering_, settings_, objects_). A project is a CProjWnd over
 * application().document, stacked over the splash widget in centre_: releaseProject closes the
 * helpers' windows and then deletes the view, installDocument builds a new view and wires its
 * signals, and afterProjectMade resets the bars and tools. A half-second timer drives autosave and
 * the title's unsaved-changes mark.
 */
#include "app/main_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QFileInfo>
#include <QLabel>
#include <QCheckBox>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "app/calculation_dialogs.h"
#include "app/coverage_dialog.h"
#include "app/design_dialog.h"
#include "app/dxf_import_dialog.h"
#include "app/layout_dialog.h"
#include "app/network_dialog.h"
#include "app/object_dialogs.h"
#include "app/options_bar.h"
#include "app/palette.h"
#include "app/routing_dialog.h"
#include "app/schedule_dialog.h"
#include "app/section_dialog.h"
#include "app/set_dialogs.h"
#include "app/settings_dialogs.h"
#include "app/small_dialogs.h"
#include "app/splash_view.h"
#include "app/zoning_dialog.h"
#include "editing/ui/background_dialogs.h"
#include "editing/ui/plan_view.h"
#include "editing/ui/transform_dialog.h"
#include "exchange/dxf_export.h"
#include "exchange/dxf_import.h"
#include "exchange/georef.h"
#include "exchange/svg_export.h"
#include "hydraulics/system_parameters.h"
#include "objects/polylines.h"
#include "objects/sprinkler.h"
#include "objects/text_dimension.h"
#include "platform/canvas_qpainter.h"
#include "platform/file_sys.h"
#include "platform/i18n.h"
#include "platform/message_sink.h"
#include "platform/numtext.h"
#include "platform/qt_text.h"
#include "platform/shell.h"
#include "printing/print_job.h"
#include "printing/ui/print_dialogs.h"
#include "printing/ui/print_preview.h"
#include "sections/extra_elements.h"
#include "sections/section_list.h"
#include "settings/registry_values.h"
#include "settings/settings_file.h"
#include "startup/application.h"
#include "startup/open_project_print.h"
#include "watering/coverage.h"
#include "widgets/gui_pictures.h"

using platform::cp;
using platform::toQString;

namespace {

// The title is cut to this many characters before "[*]" is appended.
constexpr int kTitleLimit = 254;
const char* const kTitleBase = "VERDIMO ver. 4.2";

// The start folder of the open and save dialogs.
QString projectsFolder() { return QString::fromStdString(platform::fileSys().dirPath(platform::UserProjectsDir)); }

// A command whose window comes later is shown but cannot be chosen yet.
struct DrawingButton {
  // The command id the button triggers.
  int id;
  // Untranslated tip text; a null tip turns the entry into a separator.
  const char* tip;
  bool checkable;
  // Index into the 17-image drawing strip, or -1 for none.
  int image;
  // False creates the action disabled.
  bool available;
};

// Toolbar order, with null-tip entries as separators. Image indices 0 to 16 pick from the 17-image
// strip cut in buildToolbars; 5 and 9 are not used.
constexpr DrawingButton kDrawingButtons[] = {
    {kCmdCircle, QT_TRANSLATE_NOOP("CMainFrame", "Rysuj okrąg"), true, 0, true},
    {kCmdEllipse, QT_TRANSLATE_NOOP("CMainFrame", "Rysuj elipsę"), true, 1, true},
    {kCmdRectangle, QT_TRANSLATE_NOOP("CMainFrame", "Rysuj prostokąt"), true, 2, true},
    {kCmdArea, QT_TRANSLATE_NOOP("CMainFrame", "Rysuj obszar"), true, 3, true},
    {kCmdPolyline, QT_TRANSLATE_NOOP("CMainFrame", "Rysuj łamaną"), true, 4, true},
    {kCmdText, QT_TRANSLATE_NOOP("CMainFrame", "Wstaw tekst"), true, 6, true},
    {kCmdRaster, QT_TRANSLATE_NOOP("CMainFrame", "Wstaw obraz rastrowy"), false, 7, true},
    {kCmdDimension, QT_TRANSLATE_NOOP("CMainFrame", "Wymiaruj"), true, 8, true},
    {kCmdPan, QT_TRANSLATE_NOOP("CMainFrame", "Przesuń plan"), true, 10, true},
    {kCmdEdit, QT_TRANSLATE_NOOP("CMainFrame", "Edytuj obiekt"), true, 11, true},
    {kCmdSelect, QT_TRANSLATE_NOOP("CMainFrame", "Zaznacz obiekt"), true, 12, true},
    {0, nullptr, false, -1, false},
    {kCmdToolUndo, QT_TRANSLATE_NOOP("CMainFrame", "Cofnij"), false, 13, true},
    {kCmdToolRedo, QT_TRANSLATE_NOOP("CMainFrame", "Ponów"), false, 14, true},
    {0, nullptr, false, -1, false},
    {kCmdSections, QT_TRANSLATE_NOOP("CMainFrame", "Podział systemu na sekcje"), false, 15, true},
    {kCmdSystemParameters, QT_TRANSLATE_NOOP("CMainFrame", "Parametry hydrauliczne systemu"), false, 16, true},
};

// A fill button's command id, tip and the fill kind it selects; its index in kFillButtons is also
// its index in the 8-image fill strip.
struct FillButton {
  int id;
  const char* tip;
  int kind;
};

// These ids have no case in runCommand's switch; runCommand finds them by searching this table
// after the switch.
constexpr FillButton kFillButtons[] = {
    {11130, QT_TRANSLATE_NOOP("CMainFrame", "Budynek"), kFillBuilding},
    {11160, QT_TRANSLATE_NOOP("CMainFrame", "Nawierzchnia utwardzona"), kFillPaving},
    {11120, QT_TRANSLATE_NOOP("CMainFrame", "Oczko wodne/basen"), kFillWater},
    {11100, QT_TRANSLATE_NOOP("CMainFrame", "Trawnik"), kFillLawn},
    {11110, QT_TRANSLATE_NOOP("CMainFrame", "Żywopłot"), kFillHedge},
    {11140, QT_TRANSLATE_NOOP("CMainFrame", "Drzewo/Krzew"), kFillTrees},
    {11150, QT_TRANSLATE_NOOP("CMainFrame", "Kwiaty"), kFillFlowers},
    {11170, QT_TRANSLATE_NOOP("CMainFrame", "Inne"), kFillOther},
};

// The commands whose pressed state the drawing toolbar shows.
constexpr int kPressable[] = {kCmdCircle, kCmdRectangle, kCmdArea, kCmdEllipse, kCmdPolyline,
                              kCmdText,   kCmdDimension, kCmdEdit, kCmdSelect,  kCmdPan};

}  // namespace

// The status panes must exist before updateCommandStates runs at the end, since it writes to them;
// the splash is centre_'s first page until a project is installed.
CMainFrame::CMainFrame() {
  setObjectName("mainFrame");
  updateTitle();
  const QString icon = QString::fromStdString(platform::fileSys().filePath(platform::GuiDir, "verdimo.png"));
  if (QFileInfo::exists(icon)) setWindowIcon(QIcon(icon));
  centre_ = new QStackedWidget(this);
  splash_ = new CChildView(centre_);
  centre_->addWidget(splash_);
  setCentralWidget(centre_);
  buildMenus();
  buildToolbars();
  buildStatusBar();
  // One 500 ms timer serves both the autosave check and the unsaved-changes mark.
  timer_ = new QTimer(this);
  timer_->setObjectName("timer275");
  timer_->setInterval(500);
  connect(timer_, &QTimer::timeout, this, &CMainFrame::autosaveTick);
  // The title bar marks unsaved changes (Qt's [*]); many places change the
  // plan, so the mark follows the view's flag as the clock ticks.
  connect(timer_, &QTimer::timeout, this, [this] { setWindowModified(view_ && view_->modified); });
  timer_->start();
  // No project is open at start.
  app().projectOpen = 0;
  updateCommandStates();
}

// The timer stops first, so no tick runs while the project is released.
CMainFrame::~CMainFrame() {
  timer_->stop();
  releaseProject();
  undo_.clearAll();
}

// Returns null for an id never registered.
QAction* CMainFrame::action(int id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

// The action is parented to the frame, stored under its id (a second call with the same id
// replaces the map entry) and runs runCommand when triggered; availability is kept both as the
// enabled state and as a dynamic property.
QAction* CMainFrame::addCommand(QMenu* menu, int id, const QString& text, const QKeySequence& key, bool available) {
  auto* a = new QAction(text, this);
  a->setObjectName(QString("cmd%1").arg(id));
  if (!key.isEmpty()) a->setShortcut(key);
  a->setEnabled(available);
  a->setProperty("available", available);
  if (menu) menu->addAction(a);
  actions_[id] = a;
  connect(a, &QAction::triggered, this, [this, id] { runCommand(id); });
  return a;
}

void CMainFrame::buildMenus() {
  QMenuBar* bar = menuBar();
  QMenu* file = bar->addMenu(tr("&Plik"));
  addCommand(file, kCmdNew, tr("Nowy projekt"), QKeySequence("Ctrl+N"));
  addCommand(file, kCmdOpen, tr("Otwórz"), QKeySequence("Ctrl+O"));
  addCommand(file, kCmdSave, tr("Zapisz"), QKeySequence("Ctrl+S"));
  addCommand(file, kCmdSaveAs, tr("Zapisz jako"), QKeySequence("Ctrl+D"));
  addCommand(file, kCmdClose, tr("Zamknij"), QKeySequence("Ctrl+Q"));
  file->addSeparator();
  addCommand(file, kCmdImportDxf, tr("Importuj plan DXF..."));
  addCommand(file, kCmdExportDxf, tr("Eksportuj DXF..."));
  addCommand(file, kCmdExportSvg, tr("Eksportuj SVG..."));
  file->addSeparator();
  addCommand(file, kCmdPrintPreview, tr("Pogląd wydruku"), QKeySequence("Ctrl+G"));
  addCommand(file, kCmdPrint, tr("Drukuj"), QKeySequence("Ctrl+F"));
  file->addSeparator();
  addCommand(file, kCmdProperties, tr("Właściwości"), QKeySequence("Ctrl+I"));
  file->addSeparator();
  addCommand(file, kCmdExit, tr("Wyjście"), QKeySequence("Alt+X"));

  QMenu* viewMenu = bar->addMenu(tr("&Widok"));
  // Checkable and checked from the start, since the status bar begins visible; runCommand reads
  // the check to show or hide it.
  QAction* status = addCommand(viewMenu, kCmdStatusBar, tr("&Pasek statusu"));
  status->setCheckable(true);
  status->setChecked(true);
  // The two map items are checkable; their check marks also follow the toolbar's switch signals
  // wired in buildToolbars.
  QAction* map = addCommand(viewMenu, kCmdCoverageMap, tr("Mapa opadu"), QKeySequence("Ctrl+M"));
  map->setCheckable(true);
  QAction* pressureMap = addCommand(viewMenu, kCmdNetworkMap, tr("Mapa ciśnienia"), QKeySequence("Ctrl+Shift+M"));
  pressureMap->setCheckable(true);

  QMenu* settings = bar->addMenu(tr("Ustawienia"));
  addCommand(settings, kCmdPreferences, tr("Preferencje"));
  addCommand(settings, kCmdGrid, tr("Ustawienia siatki"));

  QMenu* base = bar->addMenu(tr("Baza elementów"));
  addCommand(base, kCmdBrowse, tr("Przeglądaj"), QKeySequence("Ctrl+P"));
  addCommand(base, kCmdSets, tr("Zestawy"), QKeySequence("Ctrl+1"));

  QMenu* design = bar->addMenu(tr("Projektowanie"));
  addCommand(design, kCmdLayOutSelected, tr("Rozmieść zraszacze w zaznaczonym obszarze"),
             QKeySequence("Ctrl+Shift+L"));
  addCommand(design, kCmdAutoZonesMenu, tr("Podziel na sekcje automatycznie"));
  addCommand(design, kCmdRoutePipes, tr("Poprowadź rury"));
  design->addSeparator();
  addCommand(design, kCmdDesign, tr("Zaprojektuj automatycznie"));
  design->addSeparator();
  addCommand(design, kCmdClimate, tr("Klimat i gleba..."));
  addCommand(design, kCmdSchedule, tr("Harmonogram nawadniania"));

  QMenu* reportsMenu = bar->addMenu(tr("Raporty"));
  QMenu* prices = reportsMenu->addMenu(tr("Ustawienia"));
  addCommand(prices, kCmdMultiplier, tr("Ceny - mnożnik"));
  addCommand(prices, kCmdVat, tr("Ceny - podatek VAT"));
  QMenu* sections = reportsMenu->addMenu(tr("Kosztorys z podziałem na sekcje"));
  addCommand(sections, kCmdExtraElements, tr("Dodaj do raportu elementy z bazy danych"));
  addCommand(sections, kCmdSectionsOpen, tr("Otwórz w MS Word"));
  addCommand(sections, kCmdSectionsSave, tr("Zapisz raport elementów"));
  addCommand(sections, kCmdSectionsPrint, tr("Drukuj raport elementów"));
  sections->addSeparator();
  addCommand(sections, kCmdSectionsCsv, tr("Eksportuj CSV"));
  addCommand(sections, kCmdSectionsPdf, tr("Eksportuj PDF"));
  QMenu* summary = reportsMenu->addMenu(tr("Kosztorys zbiorczy"));
  addCommand(summary, kCmdSummaryOpen, tr("Otwórz w MS Word"));
  addCommand(summary, kCmdSummarySave, tr("Zapisz raport elementów"));
  addCommand(summary, kCmdSummaryPrint, tr("Drukuj raport elementów "));
  summary->addSeparator();
  addCommand(summary, kCmdSummaryCsv, tr("Eksportuj CSV"));
  addCommand(summary, kCmdSummaryPdf, tr("Eksportuj PDF"));
  QMenu* info = reportsMenu->addMenu(tr("Informacje o projekcie"));
  addCommand(info, kCmdInfoOpen, tr("Otwórz w MS Word"));
  addCommand(info, kCmdInfoSave, tr("Zapisz "));
  addCommand(info, kCmdInfoPrint, tr("Drukuj"));
  info->addSeparator();
  addCommand(info, kCmdInfoPdf, tr("Eksportuj PDF"));
  QMenu* watering = reportsMenu->addMenu(tr("Harmonogram nawadniania"));
  addCommand(watering, kCmdScheduleSave, tr("Zapisz "));
  addCommand(watering, kCmdSchedulePrint, tr("Drukuj"));
  watering->addSeparator();
  addCommand(watering, kCmdScheduleCsv, tr("Eksportuj CSV"));
  addCommand(watering, kCmdSchedulePdf, tr("Eksportuj PDF"));
  watering->addSeparator();
  addCommand(watering, kCmdProgrammePrint, tr("Drukuj program sterownika"));
  reportsMenu->addSeparator();
  addCommand(reportsMenu, kCmdCoverageAnalysis, tr("Analiza nawadniania"), QKeySequence("Ctrl+R"));
  addCommand(reportsMenu, kCmdNetworkAnalysis, tr("Analiza hydrauliczna sieci"), QKeySequence("Ctrl+H"));

  QMenu* help = bar->addMenu(tr("&Pomoc"));
  addCommand(help, kCmdHelp, tr("Pomoc"), QKeySequence::HelpContents);
  addCommand(help, kCmdAbout, tr("&O programie..."));

  // Keys without a menu item: undo and redo as the frame has them, and as
  // Qt applications have them.
  QAction* undo = addCommand(nullptr, kCmdUndo, tr("Cofnij"));
  // Undo and redo have no menu item; adding them to the frame itself makes their shortcuts work.
  undo->setShortcuts({QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")});
  QAction* redo = addCommand(nullptr, kCmdRedo, tr("Ponów"));
  redo->setShortcuts({QKeySequence("Ctrl+A"), QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")});
  addAction(undo);
  addAction(redo);
  // Every shortcut works window-wide, whichever child has focus, including actions that sit only
  // on toolbars.
  for (auto& [id, a] : actions_) a->setShortcutContext(Qt::WindowShortcut);
}

void CMainFrame::buildToolbars() {
  // The bar gets a lambda that reads view_ each time, so it sees the current view as projects open
  // and close.
  options_ = new CMainToolBar([this] { return view_; }, this);
  addToolBar(Qt::TopToolBarArea, options_);
  connect(options_, &CMainToolBar::command, this, &CMainFrame::runCommand);
  connect(options_, &CMainToolBar::objectListRequested, this, [this] { objects_.objectList(); });
  // The toolbar's coverage and network switches keep the Widok menu's check marks in step.
  connect(options_, &CMainToolBar::coverageSwitched, this, [this](bool on) {
    if (QAction* a = action(kCmdCoverageMap)) a->setChecked(on);
  });
  connect(options_, &CMainToolBar::networkSwitched, this, [this](bool on) {
    if (QAction* a = action(kCmdNetworkMap)) a->setChecked(on);
  });

  // The drawing toolbars start on a new row below the options bar.
  addToolBarBreak(Qt::TopToolBarArea);

  // The button face colour is passed to loadComposedPicture along with each strip and its mask.
  const QColor face = palette().button().color();
  auto* drawing = new QToolBar(tr("Rysowanie"), this);
  drawing->setObjectName("drawingToolbar");
  drawing->setIconSize({25, 25});
  // The drawing strip is cut into 17 images, each 25 pixels wide.
  const auto images = cutStrip(loadComposedPicture("toolbar1a.bmp", "toolbar1amask.bmp", face), 25, 17);
  for (const DrawingButton& b : kDrawingButtons) {
    if (!b.tip) {
      drawing->addSeparator();
      continue;
    }
    const QString tip = platform::qtr("CMainFrame", b.tip);
    QAction* a = addCommand(nullptr, b.id, tip, {}, b.available);
    a->setToolTip(tip);
    a->setStatusTip(tip);
    a->setCheckable(b.checkable);
    // A missing or null image leaves the action without an icon.
    if (b.image >= 0 && !images[static_cast<size_t>(b.image)].isNull())
      a->setIcon(buttonIcon(images[static_cast<size_t>(b.image)]));
    drawing->addAction(a);
    // The toolbar's button widget gets the tip as its accessible name too.
    if (QWidget* w = drawing->widgetForAction(a)) w->setAccessibleName(tip);
  }
  addToolBar(Qt::TopToolBarArea, drawing);
  // The watering analysis beside the drawing tools.
  addToolBar(Qt::TopToolBarArea, options_->coverageBar());

  auto* fills = new QToolBar(tr("Wypełnienia"), this);
  fills->setObjectName("fillToolbar");
  fills->setIconSize({32, 32});
  const auto fillImages = cutStrip(loadComposedPicture("toolbar2.bmp", "toolbar2mask.bmp", face), 32, 8);
  // ExclusiveOptional: at most one fill button is pressed, and none may be.
  fillGroup_ = new QActionGroup(this);
  fillGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  // Index i pairs each fill button with the i-th of the eight images cut from the fill strip.
  for (size_t i = 0; i < std::size(kFillButtons); ++i) {
    const FillButton& b = kFillButtons[i];
    const QString tip = platform::qtr("CMainFrame", b.tip);
    QAction* a = addCommand(nullptr, b.id, tip);
    a->setToolTip(tip);
    a->setCheckable(true);
    a->setActionGroup(fillGroup_);
    if (!fillImages[i].isNull()) a->setIcon(buttonIcon(fillImages[i]));
    fills->addAction(a);
    if (QWidget* w = fills->widgetForAction(a)) w->setAccessibleName(tip);
  }
  addToolBar(Qt::LeftToolBarArea, fills);

  // The palette is made without a parent; setWidget gives it to the scroll area, which then owns
  // it.
  palette_ = new CPlovSysToolbar(application().catalogue, application().sets.get());
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(palette_);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The width allows the palette's preferred width plus 24 pixels for the vertical scroll bar,
  // with horizontal scrolling off.
  scroll->setMinimumWidth(palette_->sizeHint().width() + 24);
  palette_->setDragBar(scroll->verticalScrollBar());
  palette_->followHeightOf(scroll->viewport());
  auto* dock = new QDockWidget(tr("Elementy systemu"), this);
  dock->setObjectName("paletteDock");
  dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  dock->setWidget(scroll);
  addDockWidget(Qt::RightDockWidgetArea, dock);
  connect(palette_, &CPlovSysToolbar::toolRequested, this, &CMainFrame::paletteTool);
  connect(palette_, &CPlovSysToolbar::dialogRequested, this, [this](int buttonId) { objects_.paletteDialog(buttonId); });
  connect(palette_, &CPlovSysToolbar::rotaryNozzlesRequested, this, [this] {
    // With no rotary body chosen there is nothing to edit.
    CElem* body = palette_->choice().rotaryBody;
    if (!body) return;
    CDlgNozzle dlg(body, 0, this);
    dlg.exec();
    // The dialog's row is passed to the palette after exec; the exec result is not checked.
    palette_->setRotaryNozzleRow(dlg.row());
  });
  connect(palette_, &CPlovSysToolbar::staticNozzleRequested, this, [this] {
    // The list, then the chosen nozzle's parameters; "Anuluj" there goes
    // back to the list, cancelling the list changes nothing.
    for (;;) {
      // Each round opens a new list; cancelling it or choosing nothing ends the loop, accepted
      // parameters store the nozzle, and rejected parameters start another round.
      CDlgStaticNozzles list(this);
      if (list.exec() != QDialog::Accepted || !list.chosen()) return;
      CDlgNozzleParams params(list.chosen(), this);
      if (params.exec() == QDialog::Accepted) {
        palette_->setStaticNozzle(list.chosen());
        return;
      }
    }
  });
  connect(palette_, &CPlovSysToolbar::insertNozzlesRequested, this, [this] {
    CElem* insert = palette_->choice().hadarInsert;
    if (!insert) return;
    // forInsert returns a dialog the unique_ptr owns and deletes when the lambda ends.
    std::unique_ptr<CDlgNozzle> dlg(CDlgNozzle::forInsert(insert, 0, this));
    dlg->exec();
    palette_->setInsertNozzleRow(dlg->row());
  });
}

// The palette asks for a placing tool. The checks run in order: no view, scaling dialog open,
// water source, static nozzle, sets, then a kind the catalogue lacks; every refusal releases the
// palette buttons.
void CMainFrame::paletteTool(int buttonId, int tool) {
  (void)buttonId;
  if (!view_) {
    clearToolButtons();
    palette_->releasePaletteButtons();
    return;
  }
  CGraphicPlane& doc = view_->document();
  if (doc.scaleDialogOpen) {
    // The scaling dialog holds the plan's tool until it closes.
    palette_->releasePaletteButtons();
    return;
  }
  const PaletteChoice& c = palette_->choice();
  // Shows the reason, cancels and clears the view's tool and releases the palette; it returns
  // void, so "return refuse(...)" both refuses and ends.
  auto refuse = [&](const QString& text) {
    platform::tell(cp(text), cp(tr("Info")));
    view_->cancelTool();
    view_->setTool(kToolNone);
    palette_->releasePaletteButtons();
  };
  // Heads and drip kinds need a water source on the plan first.
  const bool needsSource = tool == kTypeSprinkler || tool == kTypeStaticSprinkler || tool == kTypeMicroHadar ||
                           tool == kTypeDripline || tool == kTypeRws;
  if (needsSource && !doc.hasWaterSource) return refuse(tr("Nie wstawiono źródła wody !!!"));
  // A static body without a nozzle is refused here; a missing static body is caught by the empty
  // check below.
  if (tool == kTypeStaticSprinkler && c.staticBody && !c.staticNozzle) return refuse(tr("Najpierw wybierz dyszę !!!"));
  // Placing a set needs a set list and a chosen set id other than 0.
  if (tool == kTypeSet && (!application().sets || c.setId == 0))
    return refuse(tr("Brak zestawów połączeniowych. Zestaw tworzy się w oknie \"Zestawy\"."));
  // A kind the catalogue has no element of cannot be placed.
  const bool empty = (tool == kTypeSprinkler && !c.rotaryBody) || (tool == kTypeStaticSprinkler && !c.staticBody) ||
                     (tool == kTypeMicroSprinkler && !c.microElem) || (tool == kTypeMicroHadar && (!c.hadarBase || !c.hadarInsert)) ||
                     (tool == kTypeRws && !c.rwsElem) || (tool == kTypeDripline && !c.dripLineType) ||
                     (tool == kTypeValveBox && !c.valveBoxElem) || (tool == kTypeValve && !c.valveElem) ||
                     (tool == kTypeController && !c.controllerElem) || (tool == kTypeRainSensor && !c.sensorElem);
  // Refused when the chosen kind's palette entry has no catalogue element, for example a micro
  // head lacking its base or its insert.
  if (empty) return refuse(tr("W bazie danych nie ma elementów tego rodzaju."));
  // The running tool is cancelled before the new one is set, and the drawing buttons are released
  // because the palette tool takes their place.
  view_->cancelTool();
  view_->setTool(tool);
  for (int id : kPressable)
    if (QAction* a = action(id)) a->setChecked(false);
}

// The message pane stretches (factor 1); pointer, zoom and scale are permanent panes on the right.
void CMainFrame::buildStatusBar() {
  QStatusBar* bar = statusBar();
  pane0_ = new QLabel(tr("Gotów"), bar);
  pane0_->setObjectName("statusPane0");
  panePointer_ = new QLabel(bar);
  panePointer_->setObjectName("statusPointer");
  panePointer_->setToolTip(tr("Położenie wskaźnika na planie [m]"));
  paneZoom_ = new QLabel(bar);
  paneZoom_->setObjectName("statusZoom");
  paneScale_ = new QLabel(bar);
  paneScale_->setObjectName("statusScale");
  bar->addWidget(pane0_, 1);
  bar->addPermanentWidget(panePointer_);
  bar->addPermanentWidget(paneZoom_);
  bar->addPermanentWidget(paneScale_);
}

QString CMainFrame::statusMessage() const { return pane0_->text(); }
void CMainFrame::setStatus(const QString& text) { pane0_->setText(text); }

// An untitled project, or one with no path, is named "Nowy"; with no project open the title is
// just the base.
void CMainFrame::updateTitle() {
  QString name = tr("Nowy");
  if (!app().projectUntitled && !app().projectPath.empty()) name = QString::fromStdString(app().projectPath);
  QString title = app().projectOpen ? QString("%1 [%2]").arg(kTitleBase, name) : QString(kTitleBase);
  // The cut happens before "[*]" is added, so the marker is never cut off.
  if (title.size() > kTitleLimit) title.truncate(kTitleLimit);
  // "[*]" shows as "*" while the project has unsaved changes, as nothing else.
  setWindowTitle(app().projectOpen ? title + "[*]" : title);
  // The mark is set now as well, since the timer updates it only every 500 ms.
  setWindowModified(view_ && view_->modified);
  // Assistive technology says which project is open.
  setAccessibleName(title);
}

// Undo and redo are on only while a view exists. Zoom shows as a whole percentage (1.25 gives
// "125%") and the scale as "1:N", for example "1:200"; with no view all three panes are cleared.
void CMainFrame::updateCommandStates() {
  const bool open = view_ != nullptr;
  for (int id : {kCmdToolUndo, kCmdToolRedo, kCmdUndo, kCmdRedo})
    if (QAction* a = action(id)) a->setEnabled(open);
  if (view_) {
    paneZoom_->setText(QString("%1%").arg(qRound(view_->document().zoom * 100)));
    paneScale_->setText(QString("1:%1").arg(static_cast<double>(view_->document().scaleDenominator)));
  } else {
    paneZoom_->clear();
    paneScale_->clear();
    panePointer_->clear();
  }
}

// --- commands -------------------------------------------------------------------------

void CMainFrame::runCommand(int id) {
  // Handled ids return from their case; any other id falls through to the fill-button search after
  // the switch.
  switch (id) {
    case kCmdNew: newProject(); return;
    case kCmdOpen: openProject(); return;
    // projectToOpen is set by the caller before this command is queued, and the save question
    // comes first.
    case kCmdOpenNamed:
      if (savePrompt()) openProjectFile(projectToOpen);
      return;
    case kCmdSave: save(); return;
    case kCmdSaveAs:
      if (!view_) {
        platform::tell(cp(tr("Musisz najpierw stworzyc nowy projekt, albo otworzyc istniejacy")), cp(tr("Info !!!!")));
        return;
      }
      saveAs();
      return;
    case kCmdClose: closeProject(); return;
    case kCmdImportDxf: exchange_.importDxf(); return;
    case kCmdExportDxf: output_.exportDxf(); return;
    case kCmdExportSvg: output_.exportSvg(); return;
    case kCmdExit: close(); return;
    // Qt has already flipped the check when the action triggers, so the bar follows it.
    case kCmdStatusBar: statusBar()->setVisible(action(kCmdStatusBar)->isChecked()); return;
    case kCmdGrid: settings_.gridSettings(); return;
    // The second argument follows the menu order: 0 for the open item, 1 for save, 2 for print.
    case kCmdSectionsOpen: output_.reportCommand(reports::ReportKind::Sections, 0); return;
    case kCmdSectionsSave: output_.reportCommand(reports::ReportKind::Sections, 1); return;
    case kCmdSectionsPrint: output_.reportCommand(reports::ReportKind::Sections, 2); return;
    case kCmdSummaryOpen: output_.reportCommand(reports::ReportKind::Summary, 0); return;
    case kCmdSummarySave: output_.reportCommand(reports::ReportKind::Summary, 1); return;
    case kCmdSummaryPrint: output_.reportCommand(reports::ReportKind::Summary, 2); return;
    case kCmdInfoOpen: output_.reportCommand(reports::ReportKind::Info, 0); return;
    case kCmdInfoSave: output_.reportCommand(reports::ReportKind::Info, 1); return;
    case kCmdInfoPrint: output_.reportCommand(reports::ReportKind::Info, 2); return;
    case kCmdSectionsCsv: output_.exportCommand(reports::ReportKind::Sections, reports::ExportFormat::Csv); return;
    case kCmdSectionsPdf: output_.exportCommand(reports::ReportKind::Sections, reports::ExportFormat::Pdf); return;
    case kCmdSummaryCsv: output_.exportCommand(reports::ReportKind::Summary, reports::ExportFormat::Csv); return;
    case kCmdSummaryPdf: output_.exportCommand(reports::ReportKind::Summary, reports::ExportFormat::Pdf); return;
    case kCmdInfoPdf: output_.exportCommand(reports::ReportKind::Info, reports::ExportFormat::Pdf); return;
    case kCmdHelp: output_.openHelp(); return;
    case kCmdAbout: {
      CAboutDlg dlg(this);
      dlg.exec();
      return;
    }
    // Keyboard and toolbar undo and redo share one handler.
    case kCmdUndo: case kCmdToolUndo: undoCommand(false); return;
    case kCmdRedo: case kCmdToolRedo: undoCommand(true); return;
    case kCmdCircle: terrainToolCommand(id, kToolCircle); return;
    case kCmdEllipse: terrainToolCommand(id, kToolEllipse); return;
    case kCmdRectangle: terrainToolCommand(id, kToolRectangle); return;
    case kCmdArea: terrainToolCommand(id, kToolArea); return;
    case kCmdPolyline: terrainToolCommand(id, kToolPolyline); return;
    // Text and dimension pass kTypeText and kListCodeDimension as their tool values.
    case kCmdText: terrainToolCommand(id, kTypeText); return;
    case kCmdDimension: terrainToolCommand(id, kListCodeDimension); return;
    case kCmdRaster: exchange_.insertBackground(); return;
    case kCmdPrintPreview: output_.printPreview(); return;
    case kCmdPrint: output_.printCommand(); return;
    case kCmdSections: design_.sectionsDialog(); return;
    case kCmdSystemParameters: design_.systemParameters(); return;
    case kCmdCoverageAnalysis: watering_.coverageAnalysis(); return;
    case kCmdCoverageMap: watering_.switchCoverageMap(); return;
    case kCmdNetworkAnalysis: design_.networkAnalysis(); return;
    case kCmdLayOutSelected: design_.layOutSelected(); return;
    case kCmdRoutePipes: design_.routePipes(); return;
    case kCmdDesign: design_.designAutomatically(); return;
    case kCmdClimate: watering_.editClimate(); return;
    case kCmdSchedule: watering_.showSchedule(); return;
    case kCmdScheduleSave: output_.reportCommand(reports::ReportKind::Schedule, 1); return;
    case kCmdSchedulePrint: output_.reportCommand(reports::ReportKind::Schedule, 2); return;
    case kCmdScheduleCsv: output_.exportCommand(reports::ReportKind::Schedule, reports::ExportFormat::Csv); return;
    case kCmdSchedulePdf: output_.exportCommand(reports::ReportKind::Schedule, reports::ExportFormat::Pdf); return;
    case kCmdProgrammePrint: output_.reportCommand(reports::ReportKind::Programme, 2); return;
    case kCmdAutoZonesMenu:
      if (projectOrTell()) design_.autoZones();
      return;
    case kCmdNetworkMap: design_.switchNetworkMap(); return;
    case kCmdPreferences: settings_.preferences(); return;
    case kCmdProperties: settings_.projectProperties(); return;
    case kCmdMultiplier: case kCmdVat: settings_.priceValue(id == kCmdVat); return;
    case kCmdSets: settings_.connectionSets(); return;
    case kCmdBrowse:
      // The catalogue window runs first; the extra report elements are re-resolved after it
      // closes.
      DataBaseViewWindow();
      // A final price may have changed: the extra elements take it.
      extraReportElements().resolve(application().catalogue);
      return;
    case kCmdExtraElements: settings_.extraElements(); return;
    // Ignored while scaling is open. Otherwise the edit tool is set with select mode 0, all
    // buttons are cleared and this one is pressed.
    case kCmdEdit:
      if (scalingOpen()) return;
      if (view_) {
        view_->setTool(kToolEdit);
        view_->setSelectMode(0);
      }
      clearToolButtons();
      action(id)->setChecked(true);
      return;
    // Pan sets kToolPan; Select sets the edit tool with select mode 1. Both cancel the running
    // tool first.
    case kCmdSelect: case kCmdPan:
      if (scalingOpen()) return;
      if (view_) {
        view_->cancelTool();
        view_->setTool(id == kCmdPan ? kToolPan : kToolEdit);
        if (id == kCmdSelect) view_->setSelectMode(1);
      }
      clearToolButtons();
      action(id)->setChecked(true);
      return;
    default: break;
  }
  // Ids outside the switch are looked up among the fill buttons; an unknown id does nothing.
  for (const FillButton& b : kFillButtons)
    if (b.id == id) fillCommand(id, b.kind);
}

// Releases the drawing and palette buttons and drops both the document's selection and the
// editor's, then redraws.
void CMainFrame::clearToolButtons() {
  for (int id : kPressable)
    if (QAction* a = action(id)) a->setChecked(false);
  if (palette_) palette_->releasePaletteButtons();
  if (view_) {
    view_->document().selected = nullptr;
    view_->editor().clearSelection();
    view_->refresh();
  }
}

// With cancel, the remembered terrain tool restarts; in every case the current fill kind and
// colour are copied into the document's tool fields. Nothing happens while scaling is open.
void CMainFrame::applyTerrainTool(bool cancel) {
  if (!view_) return;
  CGraphicPlane& doc = view_->document();
  if (doc.scaleDialogOpen) return;
  if (cancel) {
    view_->cancelTool();
    view_->setTool(app().currentTerrainTool);
  }
  doc.toolKind = app().currentFillKind;
  doc.toolColour = app().currentTerrainColour;
}

bool CMainFrame::scalingOpen() const { return view_ && view_->document().scaleDialogOpen; }

// While scaling is open the press is undone, since Qt checked the action when it triggered.
void CMainFrame::terrainToolCommand(int id, int tool) {
  if (scalingOpen()) {
    action(id)->setChecked(false);
    return;
  }
  clearToolButtons();
  action(id)->setChecked(true);
  // The tool is remembered in app(), so applyTerrainTool and later fill changes keep using it.
  app().currentTerrainTool = tool;
  applyTerrainTool(true);
}

// The Other kind takes the line colour from settings; every other kind takes its outline colour
// from fillKindOutlineColour.
void CMainFrame::fillCommand(int id, int kind) {
  app().currentFillKind = kind;
  app().currentTerrainColour =
      kind == kFillOther ? app().settings.terrainLineColour : fillKindOutlineColour(kind);
  // The fill buttons act as a group: the one chosen stays pressed.
  action(id)->setChecked(true);
  // False leaves the running tool alone and changes only its kind and colour.
  applyTerrainTool(false);
}

// Does nothing without a view and an open project.
void CMainFrame::undoCommand(bool redo) {
  if (!view_ || !app().projectOpen) return;
  CGraphicPlane& doc = view_->document();
  // An area or polyline half drawn stays as it is; its own snapshots are in the history.
  if (redo)
    undo_.redo(doc);
  else
    undo_.undo(doc);
  // A selected primitive that the undo or redo deleted is taken out of the selection.
  if (view_->editor().selectedPrimitive() && view_->editor().selectedPrimitive()->deleted)
    view_->editor().clearSelection();
  view_->refresh();
}

// --- projects --------------------------------------------------------------------------

bool CMainFrame::savePrompt() {
  // Nothing is asked when there is no view, when the view's saved flag is set, or when it is
  // unmodified.
  if (!view_ || view_->saved || !view_->modified) return true;
  const platform::MessageAnswer answer = platform::messages().show(
      {cp(tr("Czy chcesz zapisać zmiany w pliku ???")), cp(tr("Pytanie !!!")), platform::MessageIcon::Question,
       platform::MessageButtons::YesNoCancel});
  // Cancel stops the caller; Yes returns whatever the save returns; No goes on without saving.
  if (answer == platform::MessageAnswer::Cancel) return false;
  // Work is never dropped because its save did not happen.
  if (answer == platform::MessageAnswer::Yes) return save();
  return true;
}

void CMainFrame::releaseProject() {
  // The dialogs that work on the view and its project go before it.
  objects_.closeWindows();
  // The helpers close their windows even when there is no view.
  exchange_.closeWindows();
  design_.closeWindows();
  watering_.closeWindows();
  output_.closeWindows();
  if (!view_) return;
  CProjWnd* v = view_;
  // The document is detached only when the application's document is the one this view shows, so
  // deleting the view leaves it intact.
  if (application().document.get() == &v->document()) v->detachDocument();
  view_ = nullptr;
  centre_->removeWidget(v);
  delete v;
  // The history is reset after the view is gone, since its snapshots belong to that project.
  undo_.reset();
}

void CMainFrame::installDocument() {
  // The view works on application().document and shares the frame's undo_ history.
  view_ = new CProjWnd(*application().document, undo_, centre_);
  view_->setCoverageOptions(watering_.coverageOptions());
  centre_->addWidget(view_);
  centre_->setCurrentWidget(view_);
  connect(view_, &CProjWnd::statusText, this, &CMainFrame::setStatus);
  connect(view_, &CProjWnd::pointerAt, this, [this](double x, double y) {
    // Example: pointer at (3.456, 12) shows "x: 3.46 m  y: 12.00 m".
    panePointer_->setText(QString("x: %1 m  y: %2 m").arg(x, 0, 'f', 2).arg(y, 0, 'f', 2));
  });
  connect(view_, &CProjWnd::zoomInRequested, options_, &CMainToolBar::zoomIn);
  connect(view_, &CProjWnd::zoomOutRequested, options_, &CMainToolBar::zoomOut);
  connect(view_, &CProjWnd::zoomResetRequested, options_, &CMainToolBar::resetZoom);
  connect(view_, &CProjWnd::orthoChanged, options_, &CMainToolBar::setOrthoButton);
  connect(view_, &CProjWnd::gridToggled, options_, &CMainToolBar::setGridButton);
  connect(view_, &CProjWnd::zoomed, this, [this] { updateCommandStates(); });
  connect(view_, &CProjWnd::fillKindRequested, this, [this](CPrimitive* shape) { objects_.editFill(shape); });
  connect(view_, &CProjWnd::transformRequested, this, [this](CPrimitive* shape) { objects_.transformShape(shape); });
  connect(view_, &CProjWnd::layoutRequested, this, [this](CPrimitive* area) { design_.layOutHeads(area); });
  connect(view_, &CProjWnd::labelRotationRequested, this, [this](CWBase* object) { objects_.rotateLabel(object); });
  connect(view_, &CProjWnd::textEditRequested, this, [this](CWBase* object) { objects_.editText(object); });
  connect(view_, &CProjWnd::textPlacementRequested, this, [this](platform::Point at) { objects_.placeText(at); });
  connect(view_, &CProjWnd::sourceParametersRequested, this, [this] { design_.sourceParameters(); });
  PlanEditor& editor = view_->editor();
  // The editor points at the palette's choice object, which lives as long as palette_.
  editor.palette = &palette_->choice();
  // The dialogs a press on the plan opens take its release with them.
  editor.askSourceParameters = [this]() -> std::optional<SourceParameters> {
    // Source parameters start at 0, 0; a cancelled dialog yields no value.
    CDlgSourceParams dlg(0, 0, this);
    const bool accepted = dlg.exec() == QDialog::Accepted;
    view_->forgetPress();
    if (!accepted) return std::nullopt;
    return SourceParameters{dlg.pressure(), dlg.capacity()};
  };
  editor.onToolReleased = [this] { palette_->releasePaletteButtons(); };
  // The nozzle row is returned whether the dialog was accepted or not.
  editor.chooseNozzle = [this](CWBase& sprinkler) {
    auto& s = static_cast<CWSprinkler&>(sprinkler);
    CDlgNozzle dlg(s.elem, s.nozzleNo, this);
    dlg.exec();
    view_->forgetPress();
    return dlg.row();
  };
  connect(view_, &CProjWnd::reductionRequested, this, [this](CWBase* object) { objects_.reduceRadius(object); });
  // A cancelled dialog yields null, meaning no new type.
  editor.chooseDripType = [this](CWBase& drip) -> CElem* {
    CDlgDripType dlg(drip.elem, this);
    const bool accepted = dlg.exec() == QDialog::Accepted;
    view_->forgetPress();
    return accepted ? dlg.chosen() : nullptr;
  };
}

// The toolbar is reset first, then the document's display switches, the grid, snapping and
// background; the tool is cleared, and the history is reset so that building the project cannot be
// undone.
void CMainFrame::afterProjectMade() {
  palette_->refreshSetList(application().sets.get());
  options_->resetToolbar();
  options_->selectAllFilter();
  options_->resetZoom();
  // The switches of the bar hold for the new view.
  CGraphicPlane& doc = view_->document();
  doc.showGrips = 1;
  doc.noFill = 0;
  doc.showCoverage = 1;
  doc.showLabels = 1;
  doc.showFlows = 0;
  view_->setGridShown(true);
  view_->setSnapToGrid(false);
  view_->setHideBackground(false);
  // Every project starts without a tool.
  view_->setTool(0);
  clearToolButtons();
  applyTerrainTool(false);
  undo_.reset();
  // A new or freshly opened project starts unmodified and not yet saved by this frame.
  view_->modified = false;
  view_->saved = false;
  updateTitle();
  updateCommandStates();
  setStatus(tr("Gotów"));
  view_->setFocus();
}

// The save question comes first; only then is the old project released and a new one made and
// installed.
void CMainFrame::newProject() {
  if (!savePrompt()) return;
  releaseProject();
  ::newProject();
  installDocument();
  updateTitle();
  // The drawing scale, asked until it is a number.
  unsigned denominator = 0;
  // The scale dialog is shown again while its denominator is 0, so the project never gets a zero
  // scale; exec's result is not used.
  do {
    CDlgProjScale dlg(this);
    dlg.exec();
    denominator = dlg.denominator;
  } while (denominator == 0);
  CGraphicPlane& doc = view_->document();
  // The plan's units per centimetre are fixed at kPlanUnitsPerCm for every new project.
  doc.pixelsPerCm = kPlanUnitsPerCm;
  doc.scaleDenominator = static_cast<float>(denominator);
  afterProjectMade();
}

// The same as newProject but without the save question or the scale dialog: the caller supplies
// the scale, as the DXF import does.
void CMainFrame::startProject(float scaleDenominator) {
  releaseProject();
  ::newProject();
  installDocument();
  updateTitle();
  CGraphicPlane& made = view_->document();
  made.pixelsPerCm = kPlanUnitsPerCm;
  made.scaleDenominator = scaleDenominator;
  afterProjectMade();
}

// Qt's own dialog, not the native one, with an object name so it can be found; an empty string
// means cancelled.
QString CMainFrame::chooseOpenName(const QString& title, const QString& filter, const char* objectName) {
  QFileDialog dlg(this, title, projectsFolder(), filter);
  dlg.setObjectName(objectName);
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  dlg.setFileMode(QFileDialog::ExistingFile);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
  return dlg.selectedFiles().front();
}

void CMainFrame::openProject() {
  if (!savePrompt()) return;
  const QString path = chooseOpenName(tr("Otwórz"), tr("Projekty (*.prj);;Wszystkie pliki (*)"), "openDialog");
  if (!path.isEmpty()) openProjectFile(path);
}

// The file is read before anything is released, so a failed open leaves the current project as it
// was.
bool CMainFrame::openProjectFile(const QString& path) {
  const std::string file = path.toStdString();
  const ProjectResult r = ::openProject(file);
  if (!r.ok) {
    // The open project stays as it was.
    platform::tell(r.message, r.caption.empty() ? cp(tr("Info!!")) : r.caption, platform::MessageIcon::Error);
    return false;
  }
  releaseProject();
  installDocument();
  CGraphicPlane& doc = view_->document();
  // The document records the path it was opened from.
  doc.fileName = file;
  // Opening read the image and set the drawing scale by it; a plan whose
  // image cannot be read goes on without it.
  if (application().background)
    view_->setBackground(application().background);
  else if (doc.hasBackground)
    platform::tell(cp(tr("Błąd pliku bitmapy.")), cp(tr("Błąd")), platform::MessageIcon::Error);
  // A non-empty message after a successful open is shown afterwards as a notice.
  afterProjectMade();
  if (!r.message.empty()) platform::tell(r.message, r.caption.empty() ? cp(tr("Info")) : r.caption);
  return true;
}

// True only with both a view and an open project; otherwise the user is told.
bool CMainFrame::projectOrTell() {
  if (view_ && app().projectOpen) return true;
  platform::tell(cp(tr("Musisz najpierw stworzyć projekt, albo otworzyć istniejący")), cp(tr("Info !!!!")));
  return false;
}

void CMainFrame::placeAtPlanCorner(QWidget* dialog) {
  // The plan's top right corner keeps the dialog clear of what it works on.
  dialog->adjustSize();
  // Needs a view. Example: a viewport 1000 pixels wide and a dialog 300 wide place the dialog at x
  // 684, y 16 within the viewport, mapped to the screen.
  QWidget* plan = view_->viewport();
  dialog->move(plan->mapToGlobal(QPoint(plan->width() - dialog->width() - 16, 16)));
}

// The suffix is added when the user types none: "plan" becomes "plan.prj".
QString CMainFrame::chooseSaveName(const QString& title, const QString& suggestion, const QString& filter,
                                   const QString& suffix) {
  QFileDialog dlg(this, title, projectsFolder(), filter);
  dlg.setObjectName("saveDialog");
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setFileMode(QFileDialog::AnyFile);
  dlg.setDefaultSuffix(suffix);
  dlg.selectFile(suggestion);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
  return dlg.selectedFiles().front();
}

// On success the path, the saved and modified flags and projectOpen are updated, then the title
// and status; a non-empty message is shown as a notice.
bool CMainFrame::writeProject(const QString& path) {
  const ProjectResult r = saveOpenProject(path.toStdString());
  if (!r.ok) {
    platform::tell(r.message, r.caption.empty() ? cp(tr("Info!!")) : r.caption, platform::MessageIcon::Error);
    return false;
  }
  view_->document().fileName = path.toStdString();
  view_->saved = true;
  view_->modified = false;
  app().projectOpen = 1;
  updateTitle();
  setStatus(QString("%1 %2").arg(tr("Zapisano plik: "), path));
  if (!r.message.empty()) platform::tell(r.message, r.caption.empty() ? cp(tr("Info")) : r.caption);
  return true;
}

// An untitled project, or one with no path, goes through saveAs.
bool CMainFrame::save() {
  if (!view_) {
    platform::tell(cp(tr("Musisz najpierw stworzyc nowy projekt, albo otworzyc istniejacy")), cp(tr("Info !!!!")));
    return false;
  }
  if (app().projectUntitled || app().projectPath.empty()) return saveAs();
  return writeProject(QString::fromStdString(app().projectPath));
}

bool CMainFrame::saveAs() {
  if (!view_) return false;
  const QString path = chooseSaveName(tr("Zapisz jako"), "nowy.prj",
                                      tr("Projekty (*.prj);;Wszystkie pliki (*)"), "prj");
  if (path.isEmpty()) return false;
  return writeProject(path);
}

// After the release the splash comes back and the bars and panes are cleared.
void CMainFrame::closeProject() {
  if (!view_) return;
  if (!savePrompt()) return;
  releaseProject();
  ::closeProject();
  palette_->refreshSetList(application().sets.get());
  centre_->setCurrentWidget(splash_);
  updateTitle();
  updateCommandStates();
  clearToolButtons();
  setStatus(tr("Gotów"));
}

// Refusing at the save question keeps the window open; otherwise autosave and the timer stop and
// the project flags are cleared.
void CMainFrame::closeEvent(QCloseEvent* e) {
  if (view_ && !savePrompt()) {
    e->ignore();
    return;
  }
  application().autosave.stop();
  app().projectOpen = 0;
  app().projectUntitled = 0;
  timer_->stop();
  e->accept();
}

void CMainFrame::autosaveTick() {
  // Never while a dialog or message is open (a command may be half done and
  // the project's tables half read) nor while the user is drawing or
  // dragging: the save waits for the next tick.
  if (!view_ || QApplication::activeModalWidget() || QApplication::activePopupWidget() || view_->busy()) return;
  // autosave.isDue decides when a save happens; before that the tick returns.
  if (!application().autosave.isDue()) return;
  if (app().projectUntitled) {
    // An untitled project is kept as autosave1.prj, autosave2.prj, ... in the
    // projects folder and stays untitled: the user still chooses its name.
    const std::string path = platform::fileSys().filePath(platform::UserProjectsDir, application().autosave.fileName());
    // The current document is written under the autosave name; the project's own path and untitled
    // flag do not change.
    ProjectIo io = projectIo(view_->document());
    const ProjectResult r = saveProject(io, path);
    if (r.ok) setStatus(QString("%1 %2").arg(tr("Zapisano plik: "), QString::fromStdString(path)));
    else platform::tell(r.message, r.caption.empty() ? cp(tr("Info!!")) : r.caption, platform::MessageIcon::Error);
    return;
  }
  // A titled project is written to its own path, which also clears the modified flag and shows the
  // status.
  writeProject(QString::fromStdString(app().projectPath));
}

// --- one object's dialogs ------------------------------------------------------------------

// --- the designer's dialogs --------------------------------------------------------------------

// --- settings ---------------------------------------------------------------------------

// --- reports and help ---------------------------------------------------------------------

// --- printing --------------------------------------------------------------------------------------

