// The program driven as a designer drives it: menus, toolbar buttons,
// dialogs, mouse and keys on the plan view.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRegularExpression>
#include <QAbstractButton>
#include <QGroupBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QColorDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QTabBar>
#include <QPrinter>
#include <QSlider>
#include <QPushButton>
#include <QTreeWidget>
#include <QRadioButton>
#include <QSlider>
#include <QAccessible>
#include <QDoubleSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QProgressBar>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <QStatusBar>
#include <cmath>
#include <cstring>
#include <set>
#include <functional>

#include "app/calculation_dialogs.h"
#include "app/command_line.h"
#include "app/coverage_dialog.h"
#include "app/design_dialog.h"
#include "app/dxf_import_dialog.h"
#include "app/layout_dialog.h"
#include "app/main_frame.h"
#include "app/mbutton.h"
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
#include "app/zoning_dialog.h"
#include "editing/shape_transform.h"
#include "editing/ui/background_dialogs.h"
#include "editing/ui/plan_view.h"
#include "editing/ui/transform_dialog.h"
#include "objects/cable_set.h"
#include "objects/catalogue_lookup.h"
#include "objects/polylines.h"
#include "objects/sprinkler.h"
#include "objects/static_sprinkler.h"
#include "objects/symbols.h"
#include "objects/text_dimension.h"
#include "platform/canvas_qpainter.h"
#include "platform/file_sys.h"
#include "platform/folders.h"
#include "platform/i18n.h"
#include "platform/message_sink.h"
#include "platform/numtext.h"
#include "platform/qt_text.h"
#include "platform/recording_canvas.h"
#include "platform/shell.h"
#include "printing/print_job.h"
#include "printing/title_block.h"
#include "printing/ui/print_dialogs.h"
#include "printing/ui/print_preview.h"
#include "reports/report_items.h"
#include "reports/reports.h"
#include "sections/connection_sets.h"
#include "sections/extra_elements.h"
#include "sections/section_list.h"
#include "settings/registry_values.h"
#include "startup/application.h"
#include "tests/support/scene_builder.h"

namespace {

// Expands the build-time artefact folder macro. Several tests save screenshots and rendered
// pictures under it so they can be looked at after a run; a save there is checked only where a
// test wraps it in QVERIFY.
QString artefactDir() { return QStringLiteral(VERDIMO_ARTEFACT_DIR); }

// The answers still waiting for their dialog: a command that showed none
// leaves its answer here, and the answer must not outlive what it refers to.
QObject* pendingAnswers() {
  // Created on the first call and never deleted, so it outlives every test. Each pending answer's
  // timer is made its child, which lets dropPendingAnswers find them all without a separate list.
  static QObject* const parent = new QObject;
  return parent;
}
// Deletes the timers still waiting for a dialog or menu. Only direct children are taken, and those
// are exactly the timers the answer helpers create. A timer whose answer already ran is stopped
// and scheduled by deleteLater, and deleting it here first is harmless. cleanup calls this so an
// answer meant for one test can never fire on a dialog of the next.
void dropPendingAnswers() { qDeleteAll(pendingAnswers()->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)); }

// Runs `answer` on the next modal dialog as soon as it is shown.
void answerNextDialog(std::function<void(QWidget*)> answer) {
  // Parented to the pending-answers object so it can be dropped if no dialog ever comes. The
  // answer is copied into the timer's lambda, but any locals it captures by reference must stay
  // alive until a modal widget actually shows.
  auto* timer = new QTimer(pendingAnswers());
  // Polls every 10 ms. A modal dialog runs its own event loop inside exec(), and the timer keeps
  // firing inside that loop. That is how the answer reaches a dialog while the command that opened
  // it is still blocked.
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    // Any modal widget ends the wait, whatever its class, so the answer must check the class it
    // expects itself. When nothing modal is active, the timer simply fires again 10 ms later.
    if (QWidget* w = QApplication::activeModalWidget()) {
      // Stopped before the answer runs, so an answer that opens another modal window, or takes
      // long, is not entered twice. The timer is removed with deleteLater rather than delete,
      // because it is still inside its own timeout call.
      timer->stop();
      timer->deleteLater();
      // A failing QVERIFY inside the answer returns from the answer only, not from the test
      // function. The tests catch such failures through the flags and values the answer leaves
      // behind, such as an `asked` flag.
      answer(w);
    }
  });
  timer->start();
}

// The drawing scale dialog of a new project answered with `scale`.
void answerScale(const QString& scale) {
  answerNextDialog([scale](QWidget* w) {
    // A new project opens with this dialog. The answer checks both the dialog's class and its
    // Polish title before typing, so a run in another language, or a different dialog coming
    // first, fails here.
    auto* dlg = qobject_cast<CDlgProjScale*>(w);
    QVERIFY(dlg);
    QCOMPARE(dlg->windowTitle(), QString::fromUtf8("Podaj skalę rysunku"));
    dlg->edit()->setText(scale);
    // accept() lets the dialog check the typed text. A text that is no number makes the command
    // show the dialog again, which the scale test relies on by registering a second answer before
    // it accepts.
    dlg->accept();
  });
}

// The water source dialog answered with a pressure and a capacity.
void answerSourceParameters(const QString& pressure, const QString& capacity) {
  answerNextDialog([pressure, capacity](QWidget* w) {
    auto* dlg = qobject_cast<CDlgSourceParams*>(w);
    QVERIFY(dlg);
    // The texts are typed exactly as given, so the decimal sign is whatever the caller passes: "3"
    // and "2" in most tests, "3.5" in the small garden.
    dlg->pressureEdit()->setText(pressure);
    dlg->capacityEdit()->setText(capacity);
    dlg->accept();
  });
}

// Types `path` into a file dialog's name field and accepts it, as a user
// would (selectFile races the dialog's own loading of the folder).
void typeFileName(QFileDialog* dlg, const QString& path) {
  // "fileNameEdit" is the object name of the name field in Qt's own widget-based file dialog. The
  // helper therefore only works when that dialog is used rather than a native one.
  auto* name = dlg->findChild<QLineEdit*>("fileNameEdit");
  QVERIFY(name);
  name->setText(path);
  // Queued, so accept runs after this answer has returned and the dialog's own loop is back in
  // control. The typed name is then in place when the dialog reads it.
  QMetaObject::invokeMethod(dlg, "accept", Qt::QueuedConnection);
}

// Runs `answer` on the next modal dialog of class `Dialog` (one opened over
// another dialog, say) as soon as it is shown.
template <typename Dialog>
void answerNextOf(std::function<void(Dialog*)> answer) {
  // Unlike answerNextDialog, this waits past modal windows of other classes. While an outer dialog
  // is on top the cast fails and polling goes on, so an answer can be registered before the nested
  // dialog it is meant for is opened.
  auto* timer = new QTimer(pendingAnswers());
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    // qobject_cast of a null widget gives null, so the wait also continues while no modal window
    // is active at all.
    if (auto* dlg = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      answer(dlg);
    }
  });
  timer->start();
}

// A push button of `parent` by its text.
QPushButton* buttonNamed(QWidget* parent, const QString& text) {
  // Returns the first button in findChildren order whose text matches exactly, accelerator
  // ampersands included. Returns null when no button matches.
  for (auto* b : parent->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// Runs `answer` on the next popup menu as soon as it is shown.
void answerNextMenu(std::function<void(QMenu*)> answer) {
  auto* timer = new QTimer(pendingAnswers());
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    // activePopupWidget is the open context menu. A menu shown with exec() runs its own loop, and
    // this timer fires inside it.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      timer->stop();
      timer->deleteLater();
      // The answers usually trigger one action and then close the menu. An answer that only closes
      // the menu leaves the command behind it unrun.
      answer(menu);
    }
  });
  timer->start();
}

// Delivers one mouse event straight to `w` with sendEvent, so the effect is in place when the call
// returns. `button` is the button that changed and `held` the buttons still down after the event,
// which is why a release passes NoButton as held.
void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers mods = {}) {
  // The global position is derived from the local one through mapToGlobal. Code that opens menus
  // reads the global position, so it must be consistent with the local one.
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, mods);
  QApplication::sendEvent(w, &e);
}

}  // namespace

// Every private slot is one test. init and cleanup give each test a fresh main window over program
// state that initTestCase starts once and cleanupTestCase shuts down. The tests go through the
// helpers below: trigger runs a command as the menu would, click, drag and rightClick send mouse
// events to the plan's viewport in client coordinates, and the answer helpers reply to the modal
// dialogs and menus those commands open.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // A temporary folder standing in for the user's home. initTestCase points the program's data,
  // project and configuration environment variables into it, and the folder is removed when the
  // test object goes.
  QTemporaryDir home_;
  // Records every message box the program shows, and supplies the reply set in its `answer` field.
  // Questions such as saving changes or replacing a picture are answered without a window. A new
  // recorder per test makes `shown` start empty.
  std::unique_ptr<platform::RecordingMessageSink> messages_;
  // Records what the program hands to the desktop: files opened go into `opened`, files printed go
  // into `printed`, and `openSucceeds` decides whether opening is reported as working.
  std::unique_ptr<platform::RecordingShellBackend> shell_;
  // Owned by the test object; cleanup closes it and then destroys it.
  std::unique_ptr<CMainFrame> frame_;

  // Null while no project is open. The helpers below that go through view() or doc() assume a
  // project is open.
  CProjWnd* view() { return frame_->view(); }
  QWidget* plan() { return view()->viewport(); }
  CGraphicPlane& doc() { return view()->document(); }
  // Runs a command through its QAction, failing when the action is missing or disabled. QVERIFY2
  // returns from this helper only, so the calling test goes on and its later checks fail as well.
  void trigger(int id) {
    QAction* a = frame_->action(id);
    QVERIFY2(a, qPrintable(QString("no command %1").arg(id)));
    QVERIFY2(a->isEnabled(), qPrintable(a->text()));
    a->trigger();
  }
  // Plan-view point (pixels of the plan at the current zoom) to a client point.
  QPoint client(int x, int y) { return {x + view()->scrollOrigin().x, y + view()->scrollOrigin().y}; }
  // A move comes first, so hover state such as the snap marker and the pointer position sits where
  // the press lands; then press and release follow with the same modifiers.
  void click(QPoint at, Qt::KeyboardModifiers mods = {}) {
    sendMouse(plan(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, mods);
    sendMouse(plan(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, mods);
    sendMouse(plan(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, mods);
  }
  // The pointer passes through the midpoint, so code that needs more than one move while the
  // button is down sees a real drag. A press and release at one point would be a click instead.
  void drag(QPoint from, QPoint to) {
    sendMouse(plan(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    const QPoint mid = (from + to) / 2;
    sendMouse(plan(), QEvent::MouseMove, mid, Qt::NoButton, Qt::LeftButton);
    sendMouse(plan(), QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(plan(), QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }
  // Sends no move before the press, unlike click. Depending on the plan's state, the right button
  // finishes a line being drawn or opens a context menu.
  void rightClick(QPoint at) {
    sendMouse(plan(), QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    sendMouse(plan(), QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
  }
  // The scale answer is registered before the command, because trigger blocks inside the dialog's
  // loop until the dialog is answered.
  void newProject(const QString& scale) {
    answerScale(scale);
    trigger(kCmdNew);
    QVERIFY(view());
  }
  // Deleted shapes stay in the terrain list with their flag set, since undo hides rather than
  // removes. Counting only the live ones is what the tests compare.
  int liveTerrain() {
    int n = 0;
    for (const auto& p : doc().terrain()) n += !p->deleted;
    return n;
  }
  // The newest terrain entry cast to CPoly, or null when it is of another class.
  CPoly* lastArea() { return dynamic_cast<CPoly*>(doc().terrain().back().get()); }
  // Scrolls the plan so that plan point `p` stands at (300, 300) of the
  // view, and gives that client point.
  QPoint onScreen(platform::Point p) {
    // client() adds the scroll origin to the plan point, so an origin of 300 minus the point puts
    // the point at (300, 300). For example, plan point (500, 80) gets origin (-200, 220).
    view()->setScrollOrigin({300 - p.x, 300 - p.y});
    return {300, 300};
  }
  void openSample() {
    // Opens the sample project shipped with the program directly, without a file dialog.
    QVERIFY(frame_->openProjectFile(QString(VERDIMO_PROGRAM_DIR) + "/Projekty/Ogrod_przykladowy.prj"));
  }
  template <typename T>
  T* firstObject(int listCode) {
    // Takes the first live object with the list code, cast to T. Gives null when no live object
    // has that code or the object is of another class.
    for (const auto& o : doc().objects())
      if (o->listCode == listCode && !o->deleted) return dynamic_cast<T*>(o.get());
    return nullptr;
  }
  // The text of the newest message box converted from the program's text encoding, or an empty
  // string when nothing has been shown.
  QString lastMessage() { return messages_->shown.empty() ? QString() : platform::toQString(messages_->shown.back().text); }
  // A lawn rectangle from (x0, y0) to (x1, y1) metres on the plan.
  CPrimitive* lawnAt(double x0, double y0, double x1, double y1) {
    // Pixels per metre: 100 cm in a metre, divided by the scale, gives centimetres on the plan,
    // times pixels per centimetre. At 1:100 with 29 pixels a centimetre that is 29, so (2, 2)–(26,
    // 18) m becomes (58, 58)–(754, 522) pixels.
    const double u = 100.0 / doc().scaleDenominator * doc().pixelsPerCm;
    auto lawn = std::make_unique<CRectn>();
    // The shape draws while it is being created, so it is given a canvas that only records, not
    // the view's own canvas.
    platform::RecordingCanvas scratch;
    lawn->dc = &scratch;
    lawn->SetFillKind(kFillLawn);
    // The metre values are truncated to whole pixels by the casts.
    lawn->BeginCreate({static_cast<int>(x0 * u), static_cast<int>(y0 * u)});
    lawn->EndCreate({static_cast<int>(x1 * u), static_cast<int>(y1 * u)});
    // Added to the document as a terrain rectangle. The returned pointer stays owned by the
    // document.
    return doc().addPrimitive(kTerrainRectangle, std::move(lawn));
  }

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    // The environment is set before startUp, so the program reads and writes only inside the
    // temporary home.
    qputenv("VERDIMO_USER_DATA", QFile::encodeName(home_.filePath("data")));
    qputenv("VERDIMO_USER_PROJECTS", QFile::encodeName(home_.filePath("projects")));
    qputenv("VERDIMO_CONFIG", QFile::encodeName(home_.filePath("verdimo.ini")));
    const StartupResult r = startUp();
    // Without a successful start no window can be built, so the start result's message is shown on
    // failure.
    QVERIFY2(r.ok, r.message.c_str());
  }

  void init() {
    // Fresh recorders for every test, made before the frame so that the frame's messages and
    // desktop calls go to them.
    messages_ = std::make_unique<platform::RecordingMessageSink>();
    shell_ = std::make_unique<platform::RecordingShellBackend>();
    frame_ = std::make_unique<CMainFrame>();
    frame_->resize(1280, 900);
    frame_->show();
    // Waits until the window is really shown. Tests that grab the window or read back-buffer
    // pixels need its real size.
    QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
  }

  void cleanup() {
    // Nothing unsaved may keep the window open between tests.
    if (view()) view()->modified = false;
    // Together with the modified flag cleared just above, this lets the window close without a
    // question. Leftover answers are dropped first, so none fires on a dialog that closing might
    // show or on the next test's dialogs.
    dropPendingAnswers();
    frame_->close();
    frame_.reset();
    // Closes the project state held outside the window, so the next test starts with no project
    // open.
    closeProject();
    // The recorders go after the frame, which may still report through them while it closes.
    shell_.reset();
    messages_.reset();
  }

  // The project named when the program starts: a path or a file manager's
  // file:// URI (percent-encoded), made absolute; anything else refused.
  void commandLineNamesOneProjectAsPathOrUri() {
    // One command line, whether it is accepted, and the absolute project path expected; the path
    // is empty when no project is named.
    struct Case {
      QStringList args;
      bool ok;
      QString project;
    };
    // Relative names are made absolute against the process's current folder, so the expected paths
    // are built from it.
    const QString here = QDir::currentPath();
    // The cases cover: no argument; a relative path; an absolute path with a space and a Polish
    // letter; the same path as a percent-encoded file URI; "--" ending the options so that
    // "-plan.prj" is a name; an unknown option; two projects; and a file URI naming a host, which
    // is refused.
    const Case cases[] = {
        {{"verdimo"}, true, ""},
        {{"verdimo", "plan.prj"}, true, here + "/plan.prj"},
        {{"verdimo", "/data/Ogród 1.prj"}, true, "/data/Ogród 1.prj"},
        {{"verdimo", "file:///data/Ogr%C3%B3d%201.prj"}, true, "/data/Ogród 1.prj"},
        {{"verdimo", "--", "-plan.prj"}, true, here + "/-plan.prj"},
        {{"verdimo", "--bogus"}, false, ""},
        {{"verdimo", "a.prj", "b.prj"}, false, ""},
        {{"verdimo", "file://server/share/plan.prj"}, false, ""},
    };
    for (const Case& c : cases) {
      QString project, error;
      // `project` is checked only when the line is accepted, and `error` only when it is refused;
      // a refusal must come with a non-empty message.
      const bool ok = projectArgument(c.args, project, error);
      QCOMPARE(ok, c.ok);
      if (ok) QCOMPARE(project, c.project);
      else QVERIFY(!error.isEmpty());
    }
  }

  // Runs once after the last test; by then cleanup has already closed the window.
  void cleanupTestCase() { shutDown(); }

  void menusNameEveryCommand() {
    // The texts are compared as stored, with the accelerator ampersand and the trailing space of
    // the summary entry.
    const std::pair<int, const char*> items[] = {
        {kCmdNew, "Nowy projekt"}, {kCmdOpen, "Otwórz"}, {kCmdSave, "Zapisz"}, {kCmdSaveAs, "Zapisz jako"},
        {kCmdClose, "Zamknij"}, {kCmdPrintPreview, "Pogląd wydruku"}, {kCmdGrid, "Ustawienia siatki"},
        {kCmdSummaryPrint, "Drukuj raport elementów "}, {kCmdAbout, "&O programie..."}};
    for (auto [id, text] : items) QCOMPARE(frame_->action(id)->text(), QString::fromUtf8(text));
    QCOMPARE(frame_->action(kCmdSaveAs)->shortcut(), QKeySequence("Ctrl+D"));
    QCOMPARE(frame_->action(kCmdExit)->shortcut(), QKeySequence("Alt+X"));
    // Redo may have several shortcuts; Ctrl+Y must be one of them.
    QVERIFY(frame_->action(kCmdRedo)->shortcuts().contains(QKeySequence("Ctrl+Y")));
    QCOMPARE(frame_->windowTitle(), QString("VERDIMO ver. 4.2"));
  }

  // The controls under `root` that assistive technology could not name.
  static QStringList unnamedControls(QWidget* root) {
    // Collects one entry per control that has neither an accessible name nor, for a button,
    // visible text. Each entry names the class, the object name and the window title, so a failure
    // says where to look.
    QStringList unnamed;
    for (QWidget* w : root->findChildren<QWidget*>()) {
      // Only widgets a user operates are counted. Labels, frames and other containers are not
      // asked for names.
      const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                           qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                           qobject_cast<QSlider*>(w) || qobject_cast<QTabBar*>(w);
      // Qt's own helpers (the toolbars' extension buttons, the combo boxes'
      // inner parts, the item views' headers and editors) are named by Qt.
      if (!control || w->objectName().startsWith("qt_") || qobject_cast<QComboBox*>(w->parentWidget()) ||
          QByteArray(w->metaObject()->className()).startsWith("QComboBox") || qobject_cast<QLineEdit*>(w->parentWidget()) ||
          qobject_cast<QAbstractItemView*>(w->parentWidget()) || qobject_cast<QHeaderView*>(w) ||
          qobject_cast<QAbstractItemView*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
        continue;
      // A button's visible text serves as its name, so only unlabelled buttons need an accessible
      // name set.
      const auto* b = qobject_cast<QAbstractButton*>(w);
      if (w->accessibleName().isEmpty() && !(b && !b->text().isEmpty()))
        unnamed << QString("%1 %2 in %3").arg(w->metaObject()->className(), w->objectName(), root->windowTitle());
    }
    return unnamed;
  }

  void everyControlHasAnAccessibleName() {
    // The sample gives the dialogs below a document with terrain, objects and sections to build
    // from.
    QVERIFY(frame_->openProjectFile(QString(VERDIMO_PROGRAM_DIR) + "/Projekty/Ogrod_przykladowy.prj"));
    // The modeless windows open, so that their controls are counted too.
    trigger(kCmdSections);
    CPlovSysToolbar* pal = frame_->equipmentPalette();
    // Buttons 1048 and 1045 of the palette open modeless windows. Their controls then become
    // children of the frame and are counted with it.
    pal->button(1048)->click();
    pal->button(1045)->click();
    // The print preview is opened so its toolbar's controls are counted too.
    trigger(kCmdPrintPreview);
    QStringList unnamed = unnamedControls(frame_.get());
    // The modal dialogs, made as their commands make them.
    CElem* head = application().catalogue.head;
    // The modal dialogs are built directly and never shown. findChildren sees their controls
    // either way, and the vector deletes them when the test ends.
    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.emplace_back(new CDlgCalculator(head));
    dialogs.emplace_back(new CDlgSystemParams(doc()));
    dialogs.emplace_back(new CDlgSettings(app().settings));
    dialogs.emplace_back(new CDlgProjProp(doc(), app().settings));
    dialogs.emplace_back(new CDlgPriceValue(CDlgPriceValue::Kind::Vat, 23));
    dialogs.emplace_back(new CDlgTextIn("opis"));
    dialogs.emplace_back(new CDlgEditSets(*application().sets, application().catalogue, &doc()));
    dialogs.emplace_back(new CDlgAddRepSec(extraReportElements(), application().catalogue));
    dialogs.emplace_back(new CDlgItemProp);
    dialogs.emplace_back(new CBmpProp(doc()));
    dialogs.emplace_back(new CDlgPrintSetup(100));
    dialogs.emplace_back(new CDlgGetMargins(printLayout()));
    dialogs.emplace_back(new CDlgPlanePos(printLayout()));
    dialogs.emplace_back(new CGetPaperSize(29.7, 21));
    dialogs.emplace_back(new CDlgCoverage(doc(), CoverageOptions{}));
    dialogs.emplace_back(new CDlgNetwork(doc(), {}));
    dialogs.emplace_back(new CDlgPipeSizing(doc(), 0, 25));
    dialogs.emplace_back(new CDlgAutoZones(doc()));
    // A layout dialog needs an area to work on, so it is built only when the document has terrain.
    if (!doc().terrain().empty()) dialogs.emplace_back(new CDlgLayout(doc(), *doc().terrain().front(), 0, {}));
    for (const auto& d : dialogs) unnamed << unnamedControls(d.get());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    // Separators and entries that open submenus carry no command, so only the remaining actions
    // must have text.
    for (QAction* a : frame_->menuBar()->findChildren<QAction*>())
      if (!a->isSeparator() && !a->menu()) QVERIFY(!a->text().isEmpty());
    // The preview window is closed here so it does not stay open into cleanup.
    if (auto* preview = frame_->findChild<CPrintViewFrame*>()) preview->close();
  }

  // "Analiza hydrauliczna sieci" solves the sample's sections, its tables
  // sort and lead to the objects; "Dobierz średnice rur" sizes the pipes in
  // one step that undo takes back whole; "Ciśnienie" lays the network over
  // the plan and follows an edit.
  void networkWindowSizingAndPressureMap() {
    // Without a project the command only shows a message, whose text starts with "Musisz
    // najpierw".
    trigger(kCmdNetworkAnalysis);
    QVERIFY(lastMessage().startsWith("Musisz najpierw"));
    openSample();
    trigger(kCmdNetworkAnalysis);
    auto* dlg = frame_->findChild<CDlgNetwork*>();
    QVERIFY(dlg);
    QVERIFY(dlg->isVisible());
    QCOMPARE(dlg->windowTitle(), QString::fromUtf8("Analiza hydrauliczna sieci"));
    QCOMPARE(frame_->action(kCmdNetworkAnalysis)->shortcut(), QKeySequence("Ctrl+H"));
    // The sample has three sections, and the window opens on the first.
    QCOMPARE(dlg->sections()->count(), 3);
    QVERIFY(dlg->result().ok);
    QVERIFY(dlg->result().unconnected.empty());
    QCOMPARE(dlg->currentSection(), 0);
    QCOMPARE(dlg->heads()->topLevelItemCount(), static_cast<int>(dlg->result().sections[0].heads.size()));
    QVERIFY(dlg->summary()->text().contains("atm"));
    // Sorted by pressure, lowest first; a double click selects the head.
    dlg->heads()->sortItems(3, Qt::AscendingOrder);
    // Column 3 holds each head's pressure, with the number stored in UserRole. After the ascending
    // sort, the top row is the lowest head, and its pressure must equal the section's minimum.
    QTreeWidgetItem* lowest = dlg->heads()->topLevelItem(0);
    const double low = lowest->data(3, Qt::UserRole).toDouble();
    QCOMPARE(low, dlg->result().sections[0].minHeadPressureAtm);
    // The double click is emitted directly. kObjectRole holds the head's index in the document's
    // object list, and the selection must become exactly that object.
    emit dlg->heads()->itemDoubleClicked(lowest, 0);
    const int index = lowest->data(0, CDlgNetwork::kObjectRole).toInt();
    QCOMPARE(doc().selected, doc().objects()[index].get());
    // Row 2 is the third section; the pipes tree follows the current section.
    dlg->sections()->setCurrentRow(2);
    QCOMPARE(dlg->currentSection(), 2);
    QVERIFY(dlg->pipes()->topLevelItemCount() > 0);

    // Sizing: the costs, then applied as one step.
    std::vector<std::pair<CWBase*, CElem*>> before;
    // Each live pipe is stored with its catalogue element, so it can be told afterwards which
    // pipes were replaced or given another type.
    for (const auto& o : doc().objects())
      if (!o->deleted && o->GetType() == kTypePipe) before.push_back({o.get(), o->elem});
    bool asked = false;
    // Registered before the button is clicked, because the sizing dialog is modal over the network
    // window and the click returns only after it closes.
    answerNextOf<CDlgPipeSizing>([&](CDlgPipeSizing* sizing) {
      asked = true;
      QCOMPARE(sizing->windowTitle(), QString::fromUtf8("Dobierz średnice rur"));
      // The scope combo is set to the entry whose item data is -1.
      sizing->scope()->setCurrentIndex(sizing->scope()->findData(-1));
      QVERIFY(sizing->costs()->text().contains(QString::fromUtf8("zł")));
      QVERIFY(sizing->sizing().ok);
      buttonNamed(sizing, "Zastosuj")->click();
    });
    dlg->findChild<QPushButton*>("sizePipes")->click();
    QVERIFY(asked);
    QVERIFY(view()->modified);
    int changed = 0;
    // Sizing counts as done when at least one recorded pipe was deleted or carries another
    // element.
    for (auto [pipe, type] : before) changed += pipe->deleted || pipe->elem != type;
    QVERIFY(changed > 0);
    for (const auto& s : dlg->result().sections)
      for (const auto& p : s.pipes) QVERIFY(p.velocityMS <= network::kMaxVelocityMS);
    trigger(kCmdUndo);
    // One undo restores every recorded pipe with its old element, and the live-pipe count below
    // shows no new pipe survives. The whole sizing is therefore a single history step.
    for (auto [pipe, type] : before) {
      QVERIFY(!pipe->deleted);
      QCOMPARE(pipe->elem, type);
    }
    int live = 0;
    for (const auto& o : doc().objects()) live += !o->deleted && o->GetType() == kTypePipe;
    QCOMPARE(live, static_cast<int>(before.size()));
    // Redo must bring the changes back, and a final undo returns the sample to its original pipes
    // for the map checks that follow.
    trigger(kCmdRedo);
    changed = 0;
    for (auto [pipe, type] : before) changed += pipe->deleted || pipe->elem != type;
    QVERIFY(changed > 0);
    trigger(kCmdUndo);

    // The map of the network: on, kept as a picture, and made again after an edit.
    doc().selected = nullptr;
    // With no selection and no scroll, the overlay is drawn for the plan as opened.
    view()->setScrollOrigin({0, 0});
    trigger(kCmdNetworkMap);
    // The options bar's check box 1062 and the menu action are kept in step.
    QVERIFY(frame_->optionsBar()->checkBox(1062)->isChecked());
    QVERIFY(frame_->action(kCmdNetworkMap)->isChecked());
    // renderNow draws the plan into its back buffer at once, which builds the network overlay.
    view()->renderNow();
    const NetworkOverlay* overlay = view()->networkOverlay();
    QVERIFY(overlay);
    QVERIFY(!overlay->strokes.empty());
    QVERIFY(!overlay->dots.empty());
    // Pressures must span a real range, low strictly below high.
    QVERIFY(overlay->lowAtm < overlay->highAtm);
    // The number of strokes is kept to compare after one pipe is hidden.
    const size_t strokes = overlay->strokes.size();
    QVERIFY(view()->backBuffer().save(artefactDir() + "/network_overlay.png"));
    CWPipe* branch = nullptr;
    for (const auto& o : doc().objects())
      if (!o->deleted && o->GetType() == kTypePipe) branch = static_cast<CWPipe*>(o.get());
    // The flag is set directly, not through the history, and cleared again below. refresh and
    // renderNow must notice the change and draw fewer strokes.
    branch->deleted = 1;
    view()->refresh();
    view()->renderNow();
    QVERIFY(view()->networkOverlay());
    QVERIFY(view()->networkOverlay()->strokes.size() < strokes);
    branch->deleted = 0;
    // Toggled off again, the check box clears and the overlay is gone after the next render.
    trigger(kCmdNetworkMap);
    QVERIFY(!frame_->optionsBar()->checkBox(1062)->isChecked());
    view()->renderNow();
    QVERIFY(!view()->networkOverlay());
    dlg->close();
  }

  // "Rozmieść zraszacze" of a lawn: the preview over the plan with its
  // figures, then the rotors placed in one step that undo takes back.
  void rotorsLaidOutInALawn() {
    newProject("100");
    // A lawn of 24 by 16 metres on a new plan at 1:100.
    CPrimitive* area = lawnAt(2, 2, 26, 18);
    const size_t before = doc().objects().size();
    bool asked = false;
    answerNextOf<CDlgLayout>([&](CDlgLayout* dlg) {
      asked = true;
      QCOMPARE(dlg->windowTitle(), QString::fromUtf8("Rozmieść zraszacze"));
      QVERIFY(dlg->bodies()->count() > 0);
      // The spacing starts at 100.0 as the dialog shows it.
      QCOMPARE(dlg->spacing()->value(), 100.0);
      // A new project has no source yet: the pressure is asked.
      buttonNamed(dlg, QString::fromUtf8("Podgląd"))->click();
      // A new project has no source yet, so this preview is refused and the figures mention the
      // missing pressure.
      QVERIFY(!dlg->result().ok);
      QVERIFY(dlg->figures()->text().contains(QString::fromUtf8("ciśnienie")));
      // A comma decimal, as a Polish user types it.
      dlg->pressure()->setText("3,5");
      buttonNamed(dlg, QString::fromUtf8("Podgląd"))->click();
      QVERIFY(dlg->result().ok);
      QVERIFY(dlg->figures()->text().contains("CU"));
      // The plan previews exactly the heads of the result.
      QCOMPARE(view()->previewHeads().size(), dlg->result().heads.size());
      buttonNamed(dlg, "Zastosuj")->click();
    });
    // The signal the plan's context menu uses, emitted directly with the area.
    emit view()->layoutRequested(area);
    QVERIFY(asked);
    // Applying clears the preview from the plan.
    QVERIFY(view()->previewHeads().empty());
    // New objects are appended, so everything from the old size on belongs to the layout; more
    // than four heads must have been placed.
    const size_t placed = doc().objects().size() - before;
    QVERIFY(placed > 4);
    for (size_t i = before; i < doc().objects().size(); ++i) QCOMPARE(doc().objects()[i]->GetType(), kTypeSprinkler);
    QVERIFY(view()->modified);
    trigger(kCmdUndo);
    // Undo flags the placed objects deleted rather than removing them, so their indices stay valid
    // for redo.
    for (size_t i = before; i < doc().objects().size(); ++i) QVERIFY(doc().objects()[i]->deleted);
    trigger(kCmdRedo);
    for (size_t i = before; i < doc().objects().size(); ++i) QVERIFY(!doc().objects()[i]->deleted);

    // From the menu on the selected area: nothing selected is told; sprays
    // of a static body with adjustable nozzles, previewed with their arcs.
    view()->editor().selectPrimitive(nullptr);
    // The message list is cleared so that lastMessage reads what this command says when nothing is
    // selected.
    messages_->shown.clear();
    trigger(kCmdLayOutSelected);
    QVERIFY(lastMessage().contains(QString::fromUtf8("Zaznacz na planie")));
    // With the lawn selected, the same command opens the layout dialog for it.
    view()->editor().selectPrimitive(area);
    const size_t beforeSprays = doc().objects().size();
    asked = false;
    answerNextOf<CDlgLayout>([&](CDlgLayout* dlg) {
      asked = true;
      QVERIFY(!dlg->nozzles()->isEnabled());  // a rotary body brings its nozzles
      // Looks for the first body whose name contains "statycznego"; choosing it must enable the
      // nozzle list.
      int body = -1;
      for (int i = 0; i < dlg->bodies()->count() && body < 0; ++i)
        if (dlg->bodies()->itemText(i).contains("statycznego")) body = i;
      QVERIFY(body >= 0);
      dlg->bodies()->setCurrentIndex(body);
      QVERIFY(dlg->nozzles()->isEnabled());
      QCOMPARE(dlg->nozzles()->currentText(), QString::fromUtf8("Dysze zraszające regulowane"));
      // A lower pressure, "2,1", is typed for the static body.
      dlg->pressure()->setText("2,1");
      buttonNamed(dlg, QString::fromUtf8("Podgląd"))->click();
      QVERIFY2(dlg->result().ok, qPrintable(dlg->figures()->text()));
      QCOMPARE(view()->previewHeads().size(), dlg->result().heads.size());
      // Each static head is previewed as an outline of at least three points.
      for (const auto& h : view()->previewHeads()) QVERIFY(h.outline.size() >= 3);
      buttonNamed(dlg, "Zastosuj")->click();
    });
    trigger(kCmdLayOutSelected);
    QVERIFY(asked);
    // More than four static heads are placed, each appended after the first layout's objects.
    QVERIFY(doc().objects().size() > beforeSprays + 4);
    for (size_t i = beforeSprays; i < doc().objects().size(); ++i)
      QCOMPARE(doc().objects()[i]->GetType(), kTypeStaticSprinkler);
    trigger(kCmdUndo);
    for (size_t i = beforeSprays; i < doc().objects().size(); ++i) QVERIFY(doc().objects()[i]->deleted);
    // Undoing the second layout leaves every object of the first layout live.
    for (size_t i = before; i < beforeSprays; ++i) QVERIFY(!doc().objects()[i]->deleted);
  }

  // "Poprowadź rury" on the model garden: valves, laterals and the main put
  // on the plan and sized, told in a summary, and taken back by one undo.
  void pipesRoutedInOneStep() {
    // The model garden has heads and valves but no pipes, as the first count confirms.
    QVERIFY(frame_->openProjectFile(QString(VERDIMO_PROGRAM_DIR) + "/Projekty/Ogrod_wzorcowy.prj"));
    const size_t before = doc().objects().size();
    auto pipes = [&] {
      int n = 0;
      for (const auto& o : doc().objects()) n += !o->deleted && o->GetType() == kTypePipe;
      return n;
    };
    QCOMPARE(pipes(), 0);
    bool asked = false;
    answerNextOf<CDlgRoute>([&](CDlgRoute* dlg) {
      asked = true;
      QCOMPARE(dlg->windowTitle(), QString::fromUtf8("Poprowadź rury"));
      // The section combo offers one entry more than the project has sections.
      QCOMPARE(dlg->section()->count(), sectionList().count() + 1);
      QVERIFY(dlg->valve()->count() > 1);
      buttonNamed(dlg, QString::fromUtf8("Poprowadź"))->click();
    });
    messages_->shown.clear();
    trigger(kCmdRoutePipes);
    QVERIFY(asked);
    QVERIFY(pipes() > 5);
    // The summary message names three sections that received new pipes.
    QVERIFY(lastMessage().contains(QString::fromUtf8("Sekcji z nowymi rurami: 3")));
    QVERIFY(view()->modified);
    // The routed network, analysed with the application's connection sets, must be solvable and
    // leave nothing unconnected.
    const network::Result net = network::analyse(doc(), application().sets.get());
    QVERIFY(net.ok);
    QVERIFY(net.unconnected.empty());
    trigger(kCmdUndo);
    QCOMPARE(pipes(), 0);
    // Undo hides every object the routing appended.
    for (size_t i = before; i < doc().objects().size(); ++i) QVERIFY(doc().objects()[i]->deleted);
    trigger(kCmdRedo);
    QVERIFY(pipes() > 5);
  }

  // "Zaprojektuj automatycznie" on a lawn: the preview of heads and pipes,
  // then heads, sections, valves and pipes in one step undo takes back.
  void gardenDesignedInOneStep() {
    newProject("100");
    // The source is set on the document directly, without the source dialog.
    doc().sourcePressure = 3.5f;
    doc().sourceCapacity = 3.0f;
    doc().hasWaterSource = 1;
    CPrimitive* area = lawnAt(2, 2, 22, 14);
    const double u = 100.0 / doc().scaleDenominator * doc().pixelsPerCm;
    auto source = std::make_unique<CWValve>();
    // A source one metre from the left, eight metres down: at 1:100 and 29 pixels a metre that is
    // (29, 232).
    source->PlaceAt({static_cast<int>(1 * u), static_cast<int>(8 * u)}, doc().zoom);
    source->SetWaterSource(1);
    doc().addObject(kTypeValve, std::move(source));
    view()->editor().selectPrimitive(area);
    const size_t before = doc().objects().size();
    const int sectionsBefore = sectionList().count();
    bool asked = false;
    answerNextOf<CDlgDesign>([&](CDlgDesign* dlg) {
      asked = true;
      QCOMPARE(dlg->windowTitle(), QString("Zaprojektuj automatycznie"));
      QCOMPARE(dlg->areas()->count(), 1);
      // The lawn selected before the command is the only area listed, and it is checked.
      QCOMPARE(dlg->areas()->item(0)->checkState(), Qt::Checked);  // the selected area
      int body = -1;
      for (int i = 0; i < dlg->bodies()->count() && body < 0; ++i)
        if (dlg->bodies()->itemText(i).contains("statycznego")) body = i;
      // Narrow parts take a static body only beside rotors.
      for (int i = 0; i < dlg->bodies()->count(); ++i) {
        // Each body in turn: the narrow option must be enabled only for a catalogue element of
        // kind kKindSprinkler. A null element leaves it disabled.
        dlg->bodies()->setCurrentIndex(i);
        const auto* e = static_cast<CElem*>(dlg->bodies()->currentData().value<void*>());
        QCOMPARE(dlg->narrow()->isEnabled(), e && e->kind == kKindSprinkler);
      }
      dlg->bodies()->setCurrentIndex(body);
      // Index 2 of the nozzle list is chosen for both previews.
      dlg->nozzles()->setCurrentIndex(2);  // rotary nozzles
      // Stopped while it works: the window stayed live, showed its progress
      // and let "Zatrzymaj" through; nothing is previewed.
      bool sawWork = false;
      // Posted to run at the next pass of an event loop. The design processes events while it
      // works, so this fires during the work, records whether the progress bar was shown with the
      // preview button disabled, and then presses stop.
      QTimer::singleShot(0, dlg, [&] {
        sawWork = dlg->progress()->isVisible() && !buttonNamed(dlg, QString::fromUtf8("Podgląd"))->isEnabled();
        dlg->stopButton()->click();
      });
      // Returns only when the stopped work is over.
      buttonNamed(dlg, QString::fromUtf8("Podgląd"))->click();
      QVERIFY(sawWork);
      QVERIFY(dlg->result().stopped);
      QVERIFY(!dlg->progress()->isVisible());
      QVERIFY(dlg->figures()->text().contains("Przerwano projektowanie"));
      QVERIFY(view()->previewHeads().empty());
      buttonNamed(dlg, QString::fromUtf8("Podgląd"))->click();
      QVERIFY2(dlg->result().ok, qPrintable(dlg->figures()->text()));
      QVERIFY(dlg->figures()->text().contains("Kosztorys"));
      const QStringList lines = dlg->figures()->text().split('\n');
      // The figures contain no repeated line: the set built from the lines is as large as the
      // list.
      QCOMPARE(QSet<QString>(lines.begin(), lines.end()).size(), lines.size());
      // The preview holds one entry per head outline, per pipe run and per valve of the route.
      QCOMPARE(view()->previewHeads().size(),
               dlg->result().headOutlines.size() + dlg->result().pipeRuns.size() + dlg->result().route.valves.size());
      buttonNamed(dlg, "Zastosuj")->click();
    });
    trigger(kCmdDesign);
    QVERIFY(asked);
    QVERIFY(view()->previewHeads().empty());
    int pipes = 0, heads = 0;
    // Only objects appended by the design are counted.
    for (size_t i = before; i < doc().objects().size(); ++i) {
      pipes += doc().objects()[i]->GetType() == kTypePipe;
      heads += doc().objects()[i]->GetType() == kTypeStaticSprinkler;
    }
    QVERIFY(pipes > 3);
    QVERIFY(heads > 4);
    // At least one section exists after applying.
    QVERIFY(sectionList().count() >= 1);
    // The applied network leaves no head unconnected.
    const network::Result net = network::analyse(doc(), application().sets.get());
    QVERIFY(net.unconnected.empty());
    // Counts live objects between two indices of the object list.
    auto live = [this](size_t from, size_t to) {
      int n = 0;
      for (size_t i = from; i < to; ++i) n += !doc().objects()[i]->deleted;
      return n;
    };
    // The end index, the section count and the live count of the first design are kept to compare
    // with the redesign.
    const size_t firstEnd = doc().objects().size();
    const int firstSections = sectionList().count();
    const int firstLive = live(before, firstEnd);

    // Again on the same lawn: asked whether to replace; "Nie" stops.
    auto designAgain = [&](platform::MessageAnswer answer) {
      // Runs the design again with `answer` preset for the replace question. The dialog's answer
      // captures by reference, which holds because it runs while trigger is still blocked inside
      // this lambda.
      const size_t shown = messages_->shown.size();
      messages_->answer = answer;
      answerNextOf<CDlgDesign>([&](CDlgDesign* dlg) {
        int body = -1;
        for (int i = 0; i < dlg->bodies()->count() && body < 0; ++i)
          if (dlg->bodies()->itemText(i).contains("statycznego")) body = i;
        dlg->bodies()->setCurrentIndex(body);
        dlg->nozzles()->setCurrentIndex(2);
        buttonNamed(dlg, QString::fromUtf8("Podgląd"))->click();
        // Exactly one message was shown during the preview: the question about the earlier design.
        QCOMPARE(messages_->shown.size(), shown + 1);
        QVERIFY(platform::toQString(messages_->shown.back().text).contains(QString::fromUtf8("wcześniejszy projekt")));
        if (answer == platform::MessageAnswer::Yes) {
          QVERIFY2(dlg->result().ok, qPrintable(dlg->figures()->text()));
          QVERIFY(dlg->figures()->text().contains(QString::fromUtf8("Zastępuje wcześniejszy projekt")));
          buttonNamed(dlg, "Zastosuj")->click();
        } else {
          // Declined, the preview is not made; rejecting the dialog adds no objects, which the
          // size check after the call confirms.
          QVERIFY(!dlg->result().ok);
          QVERIFY(dlg->figures()->text().contains("Przerwano"));
          dlg->reject();
        }
      });
      trigger(kCmdDesign);
    };
    designAgain(platform::MessageAnswer::No);
    QCOMPARE(doc().objects().size(), firstEnd);
    // Accepted, the redesign replaces the first one.
    designAgain(platform::MessageAnswer::Yes);
    // The first design gone, the second in its place, not beside it.
    QCOMPARE(live(before, firstEnd), 0);
    // The new design has exactly as many live objects as the first, and the section count did not
    // grow.
    QCOMPARE(live(firstEnd, doc().objects().size()), firstLive);
    QCOMPARE(sectionList().count(), firstSections);
    const network::Result again = network::analyse(doc(), application().sets.get());
    QVERIFY(again.unconnected.empty());
    // The replacement network also has no bypasses.
    QVERIFY(again.bypasses.empty());
    // One step back: the first design as it was.
    trigger(kCmdUndo);
    // One undo brings the first design back in full and leaves none of the second alive.
    QCOMPARE(live(before, firstEnd), firstLive);
    QCOMPARE(live(firstEnd, doc().objects().size()), 0);
    trigger(kCmdUndo);
    // A second undo hides the first design too and restores the section count from before it.
    for (size_t i = before; i < doc().objects().size(); ++i) QVERIFY(doc().objects()[i]->deleted);
    QCOMPARE(sectionList().count(), sectionsBefore);
  }

  // "Harmonogram nawadniania" of the sample: its months and sections; "Klimat
  // i gleba" from it puts clay under every section (one undoable step) and
  // the schedule follows with several cycles; an impossible month is refused.
  void wateringScheduleAndItsClimate() {
    openSample();
    // The sample uses its climate data, and the default soil is kept to compare after undo.
    QVERIFY(doc().climate.used);
    const int soilBefore = doc().climate.defaultSoil.soil;
    bool asked = false, climateAsked = false;
    int cyclesSandyLoam = 0, cyclesClay = 0;
    // Sums the cycles of every section for the month currently shown in the combo.
    auto cycles = [](CDlgSchedule* dlg) {
      int n = 0;
      for (const auto& x : dlg->schedule().months[static_cast<size_t>(dlg->month()->currentIndex())].sections) n += x.cycles;
      return n;
    };
    answerNextOf<CDlgSchedule>([&](CDlgSchedule* dlg) {
      asked = true;
      QCOMPARE(dlg->windowTitle(), QString::fromUtf8("Harmonogram nawadniania"));
      QVERIFY2(dlg->schedule().ok, dlg->schedule().error.c_str());
      // Seven months are offered, and the dialog opens on the peak month the schedule reports.
      QCOMPARE(dlg->month()->count(), 7);  // April to October
      QCOMPARE(dlg->month()->currentIndex(), schedule::peakMonthIndex(dlg->schedule()));
      QVERIFY(dlg->table()->rowCount() >= 2);
      cyclesSandyLoam = cycles(dlg);
      // Registered inside the schedule's answer and before its button is clicked. It polls past
      // the schedule dialog until the climate dialog is on top.
      answerNextOf<CDlgClimate>([&](CDlgClimate* climate) {
        climateAsked = true;
        QCOMPARE(climate->windowTitle(), QString::fromUtf8("Klimat i gleba"));
        // Tmin above Tmax is refused and the dialog stays.
        QTableWidgetItem* tMin = climate->monthTable()->item(6, 1);
        // The original text of row 6, column 1 is kept, replaced by 40 and put back after the
        // refusal.
        const QString kept = tMin->text();
        tMin->setText("40");
        messages_->shown.clear();
        buttonNamed(climate, "OK")->click();
        // OK with the impossible value leaves the dialog visible and shows a message naming the
        // minimum temperature.
        QVERIFY(climate->isVisible());
        QVERIFY(lastMessage().contains("minimalna"));
        tMin->setText(kept);
        // Column 2 of the soil table holds a combo per row: row 0 for the project's default soil,
        // the other rows for the sections.
        auto* soil = qobject_cast<QComboBox*>(climate->soilTable()->cellWidget(0, 2));
        soil->setCurrentIndex(soil->findData(static_cast<int>(SoilKind::clay)));
        for (int r = 1; r < climate->soilTable()->rowCount(); ++r) {
          auto* own = qobject_cast<QComboBox*>(climate->soilTable()->cellWidget(r, 2));
          own->setCurrentIndex(own->findData(static_cast<int>(SoilKind::clay)));
        }
        buttonNamed(climate, "OK")->click();
      });
      buttonNamed(dlg, QString::fromUtf8("Klimat i gleba..."))->click();
      // Read after the climate dialog has closed, when the schedule has been worked out again.
      cyclesClay = cycles(dlg);
      dlg->grab().save(artefactDir() + "/schedule_dialog.png");
      buttonNamed(dlg, "Zamknij")->click();
    });
    trigger(kCmdSchedule);
    QVERIFY(asked);
    QVERIFY(climateAsked);
    QCOMPARE(doc().climate.defaultSoil.soil, static_cast<int>(SoilKind::clay));
    // The shown month must need more cycles after the change than before; both counts are printed
    // on failure.
    QVERIFY2(cyclesClay > cyclesSandyLoam, qPrintable(QString("%1 %2").arg(cyclesClay).arg(cyclesSandyLoam)));
    QVERIFY(view()->modified);
    trigger(kCmdUndo);
    // One undo restores the default soil from before the dialog.
    QCOMPARE(doc().climate.defaultSoil.soil, soilBefore);
  }

  // "Podziel na sekcje automatycznie" from the section window: the heads
  // regrouped and the table rebuilt in one step that undo takes back whole.
  void automaticSectionsAreOneStep() {
    openSample();
    // Every live object's section, to compare after undo.
    std::map<const CWBase*, int> before;
    for (const auto& o : doc().objects())
      if (!o->deleted) before[o.get()] = o->GetSectionNo();
    const int sectionsBefore = sectionList().count();
    // The first section's description, to check that undo restores it exactly.
    const std::string firstDescription = sectionList().item(0).desc;
    trigger(kCmdSections);
    auto* sections = frame_->findChild<CDlgSecSel*>();
    QVERIFY(sections);
    bool asked = false;
    int proposed = 0;
    answerNextOf<CDlgAutoZones>([&](CDlgAutoZones* dlg) {
      asked = true;
      // The dialog opens with a share of 90.0.
      QCOMPARE(dlg->share()->value(), 90.0);
      QVERIFY(dlg->result().ok);
      proposed = static_cast<int>(dlg->result().sections.size());
      QCOMPARE(dlg->table()->topLevelItemCount(), proposed);
      // No proposed section may draw more flow than the capacity, with a tolerance of 1e-9.
      for (const zoning::Section& s : dlg->result().sections) QVERIFY(s.flowM3H <= dlg->result().capacityM3H + 1e-9);
      buttonNamed(dlg, "Zastosuj")->click();
    });
    sections->findChild<QPushButton*>("autoZones")->click();
    QVERIFY(asked);
    QCOMPARE(sectionList().count(), proposed);
    // The section window rebuilt its rows to the proposed count.
    QCOMPARE(sections->rowCount(), proposed);
    QVERIFY(view()->modified);
    // The first section's new description contains an en dash with spaces.
    QVERIFY(platform::toQString(sectionList().item(0).desc).contains(QString::fromUtf8(" – ")));
    trigger(kCmdUndo);
    QCOMPARE(sectionList().count(), sectionsBefore);
    QCOMPARE(sectionList().item(0).desc, firstDescription);
    // After undo every object is back in its old section.
    for (const auto& [o, section] : before) QCOMPARE(o->GetSectionNo(), section);
    trigger(kCmdRedo);
    // Redo brings the proposed sections back.
    QCOMPARE(sectionList().count(), proposed);
    sections->close();
  }

  // "Opad" lays the precipitation map over the plan, for all sections or
  // one; "Analiza nawadniania" gives the figures, takes its options (the map
  // follows them) and shows a row's map.
  void wateringAnalysisShowsTheMapAndTheFigures() {
    trigger(kCmdCoverageAnalysis);
    QVERIFY(lastMessage().startsWith("Musisz najpierw"));
    openSample();
    CMainToolBar* bar = frame_->findChild<CMainToolBar*>();
    // Check box 1060 of the main toolbar is the one labelled "Opad".
    QCheckBox* opad = bar->checkBox(1060);
    QCOMPARE(opad->text(), QString("Opad"));
    QVERIFY(!opad->isChecked());
    // The section list is enabled only while the map is on.
    QVERIFY(!bar->coverageSectionList()->isEnabled());
    opad->click();
    QVERIFY(view()->coverageShown());
    QVERIFY(frame_->action(kCmdCoverageMap)->isChecked());
    QVERIFY(bar->coverageSectionList()->isEnabled());
    // grab() paints the view, which fills the coverage part of the view state.
    view()->grab();
    QVERIFY(view()->state().coverage);
    // With no section chosen, the map's title covers all sections.
    QCOMPARE(view()->state().coverage->title, std::string("Opad: wszystkie sekcje"));
    // The list offers the project's sections.
    QCOMPARE(bar->coverageSectionList()->count(), 1 + sectionList().count());
    // Ctrl+M takes it away again.
    QTest::keyClick(frame_.get(), Qt::Key_M, Qt::ControlModifier);
    // The Ctrl+M shortcut turned the map off.
    QVERIFY(!opad->isChecked());
    QVERIFY(!view()->coverageShown());

    trigger(kCmdCoverageAnalysis);
    auto* dlg = frame_->findChild<CDlgCoverage*>();
    QVERIFY(dlg && dlg->isVisible());
    QCOMPARE(dlg->windowTitle(), QString("Analiza nawadniania"));
    const CoverageResult& r = dlg->result();
    QVERIFY(r.ok);
    // One row per section plus a last row for the whole system.
    QCOMPARE(dlg->table()->topLevelItemCount(), static_cast<int>(r.sections.size()) + 1);
    QTreeWidgetItem* system = dlg->table()->topLevelItem(dlg->table()->topLevelItemCount() - 1);
    QCOMPARE(system->text(0), QString::fromUtf8("Cały system"));
    QCOMPARE(system->text(1), QString::number(r.system.heads));
    // Rows are numbered from one, while sections are stored from zero.
    QCOMPARE(dlg->table()->topLevelItem(0)->text(0), QString("Sekcja %1").arg(r.sections[0].section + 1));
    // A cell the analysis cannot take is refused; a good one is used by the map too.
    auto* cell = dlg->findChild<QLineEdit*>();
    QCOMPARE(cell->accessibleName(), QString::fromUtf8("Bok komórki [m]"));
    // A cell side of 0,01 m is refused with a message, and the earlier 0.25 stays.
    cell->setText("0,01");
    buttonNamed(dlg, "Przelicz")->click();
    QVERIFY(lastMessage().startsWith(QString::fromUtf8("Bok komórki")));
    QCOMPARE(dlg->result().cellM, 0.25);
    // 0,5 is taken, and the result is recalculated with it.
    cell->setText("0,5");
    buttonNamed(dlg, "Przelicz")->click();
    QCOMPARE(dlg->result().cellM, 0.5);
    // The heads at the pressure the pipes give them, or at the source's:
    // at the source's they put down more.
    auto* fromNetwork = dlg->findChild<QCheckBox*>("networkPressure");
    QVERIFY(fromNetwork && fromNetwork->isChecked());
    const double piped = dlg->result().system.flowM3H;
    fromNetwork->setChecked(false);
    // Unchecking recalculates at once, and the flow at the source's pressure comes out higher.
    QVERIFY(!dlg->options().networkPressure);
    QVERIFY(dlg->result().system.flowM3H > piped);
    fromNetwork->setChecked(true);
    // Checked again, the flow is exactly what it was.
    QCOMPARE(dlg->result().system.flowM3H, piped);
    // A section's row on the plan.
    dlg->table()->setCurrentItem(dlg->table()->topLevelItem(1));
    // The row's section index is stored in kSectionRole.
    const int section = dlg->table()->topLevelItem(1)->data(0, CDlgCoverage::kSectionRole).toInt();
    buttonNamed(dlg, QString::fromUtf8("Pokaż na planie"))->click();
    // Showing a row turns the map on and sets both the toolbar and the view to that section.
    QVERIFY(opad->isChecked());
    QCOMPARE(bar->coverageSection(), section);
    QCOMPARE(view()->coverageSection(), section);
    view()->grab();
    QVERIFY(view()->state().coverage);
    QCOMPARE(view()->state().coverage->title, "Opad: sekcja " + std::to_string(section + 1));
    // The map's cell in plan units is the cell side in metres times pixels per metre: 0.5 × 100 /
    // scale × pixels per centimetre.
    QCOMPARE(view()->state().coverage->cellU, 0.5 * 100.0 / doc().scaleDenominator * doc().pixelsPerCm);
    // Asked again, the same window comes forward; closing the project closes it.
    trigger(kCmdCoverageAnalysis);
    // Asking again brings the same window forward; there is still only one.
    QCOMPARE(frame_->findChildren<CDlgCoverage*>().size(), qsizetype(1));
    trigger(kCmdClose);
    // QTRY, because the window is deleted after control returns to the event loop, not at once.
    QTRY_VERIFY(!frame_->findChild<CDlgCoverage*>());
  }

  void newProjectAskesTheScaleUntilItIsANumber() {
    // A text that is no number asks again; 200 is taken.
    answerNextDialog([](QWidget* w) {
      // "abc" is rejected. The answer registers the next one before accepting, so the dialog the
      // command shows again is answered with 200.
      auto* dlg = qobject_cast<CDlgProjScale*>(w);
      QVERIFY(dlg);
      dlg->edit()->setText("abc");
      dlg->accept();
      answerScale("200");
    });
    trigger(kCmdNew);
    QVERIFY(view());
    QCOMPARE(doc().scaleDenominator, 200.0f);
    // A new project has 29 pixels a centimetre, so at 1:200 a metre is 14.5 pixels.
    QCOMPARE(doc().pixelsPerCm, 29.0f);
    // "[*]" is Qt's placeholder for the modified mark.
    QCOMPARE(frame_->windowTitle(), QString("VERDIMO ver. 4.2 [Nowy][*]"));
    // The viewport's parent, the plan view, is named for assistive technology.
    QCOMPARE(plan()->parentWidget()->accessibleName(), QString("Plan"));
  }

  void lawnAreaClosesWithinFourPixels() {
    newProject("200");
    // Chooses the lawn fill for the shapes that follow.
    trigger(11100);  // "Trawnik"
    trigger(kCmdArea);
    QVERIFY(frame_->action(kCmdArea)->isChecked());
    const QPoint corners[] = {client(100, 100), client(300, 100), client(300, 250)};
    // Three corners first. The click at (100, 105) lies 5 pixels from the first vertex (100, 100)
    // and becomes a fourth vertex; the click at (100, 104) is 4 pixels off and closes the area
    // instead.
    for (QPoint p : corners) click(p);
    // 5 px from the first vertex: one more vertex.
    click(client(100, 105));
    QCOMPARE(liveTerrain(), 0);
    // 4 px: the area closes on its first vertex.
    click(client(100, 104));
    // The area counts as a shape only once it is closed.
    QCOMPARE(liveTerrain(), 1);
    CPoly* area = lastArea();
    QVERIFY(area);
    QCOMPARE(area->type, static_cast<int>(kTerrainArea));
    // Four vertices: the three corners plus the one at 5 pixels; the closing click adds none.
    QCOMPARE(area->count(), 4);
    QCOMPARE(area->fillKind, static_cast<int>(kFillLawn));
    // The outline colour follows the lawn fill kind.
    QCOMPARE(area->colour, fillKindOutlineColour(kFillLawn));
    // The history holds one toggle for it: the vertex snapshots are gone.
    QCOMPARE(frame_->undoHistory().undoCount(), size_t{1});
    // Only one toggle for the whole area remains in the history, and it is the newest step.
    QVERIFY(frame_->undoHistory().newestUndo()->IsToggle());
    // Undo hides it, redo shows it again; both mark the project changed.
    view()->modified = false;
    // The modified flag is cleared just before, so this shows that undo marks the project changed
    // again.
    trigger(kCmdToolUndo);
    QVERIFY(area->deleted);
    QVERIFY(view()->modified);
    // Redo is triggered through the action directly, without trigger's enabled check.
    frame_->action(kCmdRedo)->trigger();
    QVERIFY(!area->deleted);
  }

  void rectangleByDragAndPolylineByRightButton() {
    newProject("100");
    trigger(kCmdRectangle);
    // A drag from (50, 60) to (150, 120) puts corner 0 at the press and corner 2 at the release.
    drag(client(50, 60), client(150, 120));
    QCOMPARE(liveTerrain(), 1);
    auto* rect = dynamic_cast<CRectn*>(doc().terrain().back().get());
    QVERIFY(rect);
    QCOMPARE(rect->cornerPx[0], (platform::Point{50, 60}));
    QCOMPARE(rect->cornerPx[2], (platform::Point{150, 120}));
    // A click without a drag leaves no rectangle.
    click(client(400, 400));
    // The click at (400, 400) without a drag left the count at one.
    QCOMPARE(liveTerrain(), 1);

    trigger(kCmdPolyline);
    for (QPoint p : {client(200, 200), client(260, 210), client(300, 280)}) click(p);
    // The right click at the last vertex finishes the line without adding a vertex, so three
    // clicks give three vertices.
    rightClick(client(300, 280));
    QCOMPARE(liveTerrain(), 2);
    auto* line = dynamic_cast<CLine*>(doc().terrain().back().get());
    QVERIFY(line);
    QCOMPARE(line->count(), 3);
    // The primitive being drawn is released once the line is finished.
    QVERIFY(doc().toolPrimitive == nullptr);
  }

  void orthoPutsTheVertexStraightBelow() {
    newProject("100");
    trigger(kCmdPolyline);
    click(client(100, 100));
    // Ctrl held on the plan turns ORTO on and shows it on the button.
    QTest::keyPress(view(), Qt::Key_Control);
    // Ctrl held over the plan turns orthogonal mode on, and button 1003 shows it.
    QVERIFY(frame_->optionsBar()->button(1003)->isChecked());
    // From (100, 100) to (110, 130) the pointer moves 10 across and 30 down, so the vertex keeps
    // the x of the previous one: (100, 130).
    click(client(110, 130), Qt::ControlModifier);
    QTest::keyRelease(view(), Qt::Key_Control);
    // Releasing Ctrl turns the mode off again.
    QVERIFY(!frame_->optionsBar()->button(1003)->isChecked());
    auto* line = dynamic_cast<CPoly*>(doc().toolPrimitive.get());
    QVERIFY(line);
    QCOMPARE(line->vertexPx.back(), (platform::Point{100, 130}));
    // The ORTO button does the same.
    frame_->optionsBar()->button(1003)->click();
    // With the button on, from (100, 130) to (160, 140) the larger move is across, 60 against 10,
    // so the vertex keeps y: (160, 130).
    click(client(160, 140));
    QCOMPARE(line->vertexPx.back(), (platform::Point{160, 130}));
    frame_->optionsBar()->button(1003)->click();
    // Esc discards the unfinished line; nothing was finished, so the history stays empty.
    QTest::keyClick(view(), Qt::Key_Escape);
    QVERIFY(doc().toolPrimitive == nullptr);
    QCOMPARE(frame_->undoHistory().undoCount(), size_t{0});
  }

  void snappingTruncatesToTheGrid() {
    newProject("200");
    // A grid of 2 m at 1:200 is 29 pixels.
    answerNextDialog([](QWidget* w) {
      // The grid dialog shows the step in metres, 1 on a new project.
      auto* dlg = qobject_cast<CDlgGrid*>(w);
      QVERIFY(dlg);
      QCOMPARE(dlg->edit()->text(), QString("1"));
      dlg->edit()->setText("2");
      dlg->accept();
    });
    trigger(kCmdGrid);
    QCOMPARE(doc().gridStep, 2.0f);
    // 2 m is 200 cm, which at 1:200 is 1 cm on the plan, and 1 cm is 29 pixels.
    QCOMPARE(gridStepPixels(doc()), 29.0);
    // Option button 1002 turns snapping on.
    frame_->optionsBar()->button(1002)->click();
    QVERIFY(view()->snapToGrid());
    trigger(kCmdRectangle);
    // Snapping truncates to the grid point below: 57 / 29 is 1.97, giving 29.
    drag(client(57, 57), client(200, 200));
    // 58 / 29 is exactly 2, giving 58.
    drag(client(58, 58), client(300, 300));
    auto* first = dynamic_cast<CRectn*>(doc().terrain()[0].get());
    auto* second = dynamic_cast<CRectn*>(doc().terrain()[1].get());
    QCOMPARE(first->cornerPx[0], (platform::Point{29, 29}));
    QCOMPARE(second->cornerPx[0], (platform::Point{58, 58}));
  }

  void snapMarkerFollowsThePointer() {
    // The default grid is 1 m, so grid points lie every 29 pixels and (58, 58) is one of them.
    newProject("100");  // 1 m is 29 pixels
    frame_->optionsBar()->button(1002)->click();
    view()->renderNow();
    // A copy of the plan with no marker drawn, used to compare single pixels.
    const QImage clean = view()->backBuffer().copy();
    // A pixel 3 to the right of grid point (58, 58), where the marker's arm is drawn.
    const QPoint arm = client(58 + 3, 58);
    // (60, 62) is nearest to grid point (58, 58), so the marker is drawn there and the pixel
    // changes.
    sendMouse(plan(), QEvent::MouseMove, client(60, 62), Qt::NoButton, Qt::NoButton);
    QVERIFY(view()->backBuffer().pixel(arm) != clean.pixel(arm));
    // Near (100, 100) another grid point is nearest, so the pixel returns to its clean colour.
    sendMouse(plan(), QEvent::MouseMove, client(100, 100), Qt::NoButton, Qt::NoButton);
    QCOMPARE(view()->backBuffer().pixel(arm), clean.pixel(arm));
    // M held snaps without the marker.
    QTest::keyPress(view(), Qt::Key_M);
    // With M held the pointer still snaps, but no marker is drawn.
    sendMouse(plan(), QEvent::MouseMove, client(60, 62), Qt::NoButton, Qt::NoButton);
    QCOMPARE(view()->backBuffer().pixel(arm), clean.pixel(arm));
    QTest::keyRelease(view(), Qt::Key_M);
  }

  void gridDialogRefusesNoStep() {
    messages_->shown.clear();
    // Run without trigger, since the grid action may be disabled while no project is open.
    frame_->runCommand(kCmdGrid);
    QCOMPARE(messages_->shown.size(), size_t{1});
    QCOMPARE(platform::toQString(messages_->shown[0].text),
             QString::fromUtf8("Musi być otwarty projekt aby ustawić parametry siatki."));
  }

  void zoomStopsAtBothEndsOfTheList() {
    newProject("100");
    CMainToolBar* bar = frame_->optionsBar();
    // Each click of button 1008 on the options bar zooms out one step. Five clicks from 100% reach
    // the end of the list at 10% and stay there.
    for (int i = 0; i < 5; ++i) bar->button(1008)->click();
    QCOMPARE(bar->zoomList()->currentText(), QString("10%"));
    // The document stores the zoom as a float, so the expected value goes through float too.
    QCOMPARE(doc().zoom, static_cast<double>(static_cast<float>(10 * 0.01f)));
    // The range stays at 5000 below 100 %.
    QCOMPARE(view()->scrollRange(), 5000);
    // The scroll range stays 5000 below 100%. Twenty PageUp steps run past the top of the list,
    // which holds at 1500%.
    for (int i = 0; i < 20; ++i) QTest::keyClick(view(), Qt::Key_PageUp);
    QCOMPARE(bar->zoomList()->currentText(), QString("1500%"));
    QCOMPARE(doc().zoom, static_cast<double>(static_cast<float>(1500 * 0.01f)));
    // 75000 is 5000 times the zoom of 15.
    QCOMPARE(view()->scrollRange(), 75000);
    // Home restores 100% and scrolls back to the origin.
    QTest::keyClick(view(), Qt::Key_Home);
    QCOMPARE(bar->zoomList()->currentText(), QString("100%"));
    QCOMPARE(view()->scrollOrigin(), (platform::Point{0, 0}));
  }

  void aLineDrawnAcrossAZoomKeepsItsPlace() {
    newProject("100");
    trigger(kCmdPolyline);
    // At zoom 1 the first vertex lands at plan (600, 400).
    click(client(600, 400));
    QTest::keyClick(view(), Qt::Key_PageUp);
    QCOMPARE(doc().zoom, 2.0);
    // The status bar's zoom label follows the zoom.
    QCOMPARE(frame_->findChild<QLabel*>("statusZoom")->text(), QString("200%"));
    // The second vertex, 100 plan units right of the first, is 200 pixels now.
    click(client(1400, 800));
    rightClick(client(1400, 800));
    QCOMPARE(liveTerrain(), 1);
    auto* line = dynamic_cast<CLine*>(doc().terrain().back().get());
    QVERIFY(line);
    // At zoom 2 each plan unit is two pixels, so the client point (1400, 800) is plan (700, 400);
    // the first vertex keeps its plan place across the zoom.
    QCOMPARE(line->vertexU[0], (PointD{600, 400}));
    QCOMPARE(line->vertexU[1], (PointD{700, 400}));
  }

  void zoomKeepsTheMiddleOfTheView() {
    newProject("100");
    trigger(kCmdRectangle);
    const QPoint middle(plan()->width() / 2, plan()->height() / 2);
    // A 40-pixel square centred on the middle of the viewport.
    drag(middle - QPoint(20, 20), middle + QPoint(20, 20));
    auto* rect = dynamic_cast<CRectn*>(doc().terrain().back().get());
    frame_->optionsBar()->zoomIn();
    QCOMPARE(doc().zoom, 2.0);
    const QPoint centre = client(rect->centreX, rect->centreY);
    // After zooming in, the square's centre is mapped back within 2 pixels (Manhattan) of the
    // viewport's middle.
    QVERIFY2((centre - middle).manhattanLength() <= 2, qPrintable(QString("%1,%2").arg(centre.x()).arg(centre.y())));
  }

  // A press that opens a dialog (the water source's, answered or not): the
  // release goes to the dialog, and the plan still zooms afterwards.
  void zoomWorksAfterAPressOpenedADialog() {
    // Run once with the source dialog rejected and once with it answered.
    for (const bool answered : {false, true}) {
      newProject("100");
      CPlovSysToolbar* pal = frame_->equipmentPalette();
      const QPoint at = client(100, 100);
      if (answered) {
        answerSourceParameters("3", "2");
      } else {
        answerNextDialog([](QWidget* w) {
          QVERIFY(qobject_cast<CDlgSourceParams*>(w));
          static_cast<QDialog*>(w)->reject();
        });
      }
      // Palette button 1011 places a water source; the first one placed asks for its parameters.
      pal->button(1011)->click();
      sendMouse(plan(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
      // The press opens the dialog. The release a user makes goes to the dialog, so the plan never
      // receives one here.
      sendMouse(plan(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
      const double before = doc().zoom;
      frame_->optionsBar()->zoomIn();
      // Zooming must still work although the plan saw a press without a release.
      QVERIFY2(doc().zoom > before, qPrintable(QString("answered %1: zoom stayed %2").arg(answered).arg(doc().zoom)));
      frame_->optionsBar()->resetZoom();
      // resetZoom returns exactly to 1.0, ready for the second round.
      QCOMPARE(doc().zoom, 1.0);
    }
  }

  // A right click while a pipe is being drawn finishes the pipe, though
  // another object stands selected: its context menu does not come.
  void rightClickFinishesTheLineBeingDrawn() {
    newProject("200");
    CPlovSysToolbar* pal = frame_->equipmentPalette();
    answerSourceParameters("3", "2");
    // A source first, so that the equipment tools are allowed.
    pal->button(1011)->click();
    click(client(60, 60));
    CWBase* source = doc().objects().back().get();
    // The source is selected directly, so a right click on the plan could open that object's menu.
    doc().selected = source;
    const size_t before = doc().objects().size();
    bool menuShown = false;
    // Sets the flag if any popup opens. When none does, the answer stays pending and cleanup drops
    // it.
    answerNextMenu([&menuShown](QMenu* menu) {
      menuShown = true;
      menu->close();
    });
    // Button 1008 starts a pipe, as the CWPipe check at the end confirms.
    pal->button(1008)->click();
    click(client(100, 400));
    click(client(300, 400));
    rightClick(client(300, 400));
    // 50 ms gives the 10 ms answer timer time to see a popup, had one opened.
    QTest::qWait(50);
    QVERIFY(!menuShown);
    // The click right after the right button is ignored; the following move commits the pipe.
    click(client(500, 400));
    sendMouse(plan(), QEvent::MouseMove, client(520, 420), Qt::NoButton, Qt::NoButton);
    QCOMPARE(doc().objects().size(), before + 1);
    auto* pipe = dynamic_cast<CWPipe*>(doc().objects().back().get());
    QVERIFY(pipe);
    // Two vertices from the clicks at (100, 400) and (300, 400); the ignored click added none.
    QCOMPARE(pipe->vertexCount(), 2);
  }

  void panWithVAndTheWheel() {
    newProject("100");
    trigger(kCmdPolyline);
    // Holding V switches to the pan tool while no line is being drawn.
    QTest::keyPress(view(), Qt::Key_V);
    QCOMPARE(doc().tool, static_cast<int>(kToolPan));
    // Raw viewport points: dragging by (80, -50) moves the scroll origin by the same amount.
    drag(QPoint(300, 300), QPoint(380, 250));
    QCOMPARE(view()->scrollOrigin(), (platform::Point{80, -50}));
    QTest::keyRelease(view(), Qt::Key_V);
    // Releasing V returns to the tool chosen before.
    QCOMPARE(doc().tool, static_cast<int>(kToolPolyline));
    // While a line is being drawn V keeps the drawing tool.
    click(client(10, 100));
    // One vertex of a polyline is placed, so a line is being drawn now.
    QVERIFY(view()->editor().drawingLine());
    QTest::keyPress(view(), Qt::Key_V);
    QCOMPARE(doc().tool, static_cast<int>(kToolPolyline));
    QTest::keyRelease(view(), Qt::Key_V);
    // The wheel turned toward the user zooms in.
    QWheelEvent wheel(QPointF(100, 100), plan()->mapToGlobal(QPointF(100, 100)), {}, QPoint(0, -120), Qt::NoButton,
                      {}, Qt::NoScrollPhase, false);
    // A vertical angle delta of -120, one notch turned toward the user, zooms one step in: 100% to
    // 200%.
    QApplication::sendEvent(plan(), &wheel);
    QCOMPARE(frame_->optionsBar()->zoomList()->currentText(), QString("200%"));
  }

  void editToolDragsAShapeWithUndo() {
    newProject("100");
    trigger(kCmdCircle);
    // A circle drawn from its centre (200, 200) to a rim point 40 pixels to the right.
    drag(client(200, 200), client(240, 200));
    auto* circle = dynamic_cast<CCircle*>(doc().terrain().back().get());
    QVERIFY(circle);
    QCOMPARE(circle->rimX, 240);
    trigger(kCmdEdit);
    // A press 3 pixels off the centre grabs it; the circle follows.
    drag(client(203, 198), client(303, 248));
    // The press at (203, 198), 3 pixels off the centre, grabs it; the drag moves it by (100, 50),
    // so the centre ends at (300, 250).
    QCOMPARE((platform::Point{circle->centreX, circle->centreY}), (platform::Point{300, 250}));
    trigger(kCmdToolUndo);
    // Undo puts the circle back where it was drawn.
    QCOMPARE((platform::Point{circle->centreX, circle->centreY}), (platform::Point{200, 200}));
    // The context menu's "Usuń obiekt" and the Delete key delete the shape.
    click(client(200, 200));
    // A click on the centre in edit mode selects the circle.
    QCOMPARE(view()->editor().selectedPrimitive(), circle);
    QTest::keyClick(view(), Qt::Key_Delete);
    // The Delete key flags the shape deleted, and undo brings it back.
    QVERIFY(circle->deleted);
    trigger(kCmdToolUndo);
    QVERIFY(!circle->deleted);
  }

  void editFilterKeepsTerrainAndSystemApart() {
    QVERIFY(frame_->openProjectFile(QString(VERDIMO_PROGRAM_DIR) + "/Projekty/Ogrod_przykladowy.prj"));
    trigger(kCmdEdit);
    const CWValve* source = nullptr;
    for (const auto& o : doc().objects())
      if (auto* v = dynamic_cast<const CWValve*>(o.get()); v && v->IsWaterSource()) source = v;
    QVERIFY(source);
    // Index 1 of the filter list takes only terrain, so a click on the source selects nothing.
    frame_->optionsBar()->filterList()->setCurrentIndex(1);  // "Teren"
    click(client(source->posX, source->posY));
    QVERIFY(doc().selected == nullptr);
    // Index 0 takes objects again, and the same click selects the source.
    frame_->optionsBar()->filterList()->setCurrentIndex(0);
    click(client(source->posX, source->posY));
    QCOMPARE(doc().selected, source);
  }

  void theOnlyWaterSourceIsNotDeleted() {
    QVERIFY(frame_->openProjectFile(QString(VERDIMO_PROGRAM_DIR) + "/Projekty/Ogrod_przykladowy.prj"));
    // The title ends with the file name and the modified placeholder.
    QVERIFY(frame_->windowTitle().endsWith("Ogrod_przykladowy.prj][*]"));
    trigger(kCmdEdit);
    CWValve* source = nullptr;
    for (const auto& o : doc().objects())
      if (auto* v = dynamic_cast<CWValve*>(o.get()); v && v->IsWaterSource()) source = v;
    QVERIFY(source);
    click(client(source->posX, source->posY));
    QCOMPARE(doc().selected, source);
    messages_->shown.clear();
    QTest::keyClick(view(), Qt::Key_Delete);
    // Delete on the only source leaves it in place and shows exactly one message, captioned
    // "Info".
    QVERIFY(!source->deleted);
    QCOMPARE(messages_->shown.size(), size_t{1});
    QCOMPARE(platform::toQString(messages_->shown[0].text),
             QString::fromUtf8("To jedyne źródło wody w systemie. Nie można go usunąć."));
    QCOMPARE(messages_->shown[0].caption, std::string("Info"));
  }

  void editToolDragsAnObjectWithUndo() {
    newProject("100");
    // Added directly to the document, placed at (200, 200) and made the water source.
    auto* source = static_cast<CWValve*>(doc().addObject(kTypeValve, std::make_unique<CWValve>()));
    source->PlaceAt({200, 200}, doc().zoom);
    source->SetWaterSource(1);
    trigger(kCmdEdit);
    const platform::Point before{source->posX, source->posY};
    // A press a few pixels off its point takes the point; it follows the pointer.
    drag(client(before.x + 3, before.y + 2), client(before.x + 43, before.y + 22));
    // The press at (+3, +2) from the point and release at (+43, +22) move it by (40, 20).
    QCOMPARE((platform::Point{source->posX, source->posY}), (platform::Point{before.x + 40, before.y + 20}));
    // Dragging marks the project changed, and one undo puts the point back.
    QVERIFY(view()->modified);
    trigger(kCmdToolUndo);
    QCOMPARE((platform::Point{source->posX, source->posY}), before);
    // Select mode only selects.
    trigger(kCmdSelect);
    // In select mode the same drag selects the source and moves nothing.
    drag(client(before.x, before.y), client(before.x + 40, before.y + 20));
    QCOMPARE(doc().selected, source);
    QCOMPARE((platform::Point{source->posX, source->posY}), before);
  }

  void contextMenusOfObjectsAndTerrain() {
    QVERIFY(frame_->openProjectFile(QString(VERDIMO_PROGRAM_DIR) + "/Projekty/Ogrod_przykladowy.prj"));
    trigger(kCmdEdit);
    CWValve* source = nullptr;
    for (const auto& o : doc().objects())
      if (auto* v = dynamic_cast<CWValve*>(o.get()); v && v->IsWaterSource()) source = v;
    QVERIFY(source);
    click(client(source->posX, source->posY));
    QCOMPARE(doc().selected, source);
    // Whether the label shows now, to check that the menu entry flips it.
    const int shown = source->IsLabelShown();
    QStringList texts;
    answerNextMenu([&texts](QMenu* menu) {
      // Each entry's text, with " (off)" added for disabled ones, so a disabled entry would show
      // up in the comparison.
      for (QAction* a : menu->actions()) texts << a->text() + (a->isEnabled() ? "" : " (off)");
      // Triggers the hide/show entry, then the answer closes the menu.
      for (QAction* a : menu->actions())
        if (a->text() == QString::fromUtf8("Ukryj/Pokaż opis")) a->trigger();
      menu->close();
    });
    rightClick(client(source->posX, source->posY));
    QCOMPARE(texts, (QStringList{"Zmien parametry", QString::fromUtf8("Ukryj/Pokaż opis"), "Kopiuj...",
                                 QString::fromUtf8("Usuń obiekt")}));
    QCOMPARE(source->IsLabelShown(), !shown);
    // The D key toggles it back; both are in the history.
    QTest::keyClick(view(), Qt::Key_D);
    // The D key flips the label back; the menu toggle and the key make two history steps.
    QCOMPARE(source->IsLabelShown(), shown);
    QCOMPARE(frame_->undoHistory().undoCount(), size_t{2});

    // A shape of the terrain has its own menu.
    frame_->optionsBar()->filterList()->setCurrentIndex(1);  // "Teren"
    // With the terrain filter chosen, the click below selects a shape rather than objects.
    CPrimitive* shape = nullptr;
    for (const auto& p : doc().terrain())
      if (p->GetType() == kTerrainArea) shape = p.get();
    QVERIFY(shape);
    // The first grip of the area is clicked to select it.
    const auto grips = shape->GripPoints();
    click(client(grips[0].x, grips[0].y));
    QCOMPARE(view()->editor().selectedPrimitive(), shape);
    texts.clear();
    answerNextMenu([&texts](QMenu* menu) {
      for (QAction* a : menu->actions()) texts << a->text();
      menu->close();
    });
    rightClick(client(grips[0].x, grips[0].y));
    // A lawn also lays heads out; other surfaces keep their four commands.
    QCOMPARE(texts, (QStringList{"Transformuj", "Kopiuj...", QString::fromUtf8("Przypisz/Zmień rodzaj wypełnienia"),
                                 QString::fromUtf8("Rozmieść zraszacze"), QString::fromUtf8("Usuń obiekt")}));
    // A lawn's menu has five entries, including the layout entry.
    const int lawnKind = shape->fillKind;
    // The fill is switched to building directly for one menu and put back afterwards, outside the
    // history.
    shape->fillKind = kFillBuilding;
    texts.clear();
    answerNextMenu([&texts](QMenu* menu) {
      for (QAction* a : menu->actions()) texts << a->text();
      menu->close();
    });
    rightClick(client(grips[0].x, grips[0].y));
    // Restored before the comparison, so a failed check does not leave the sample changed.
    shape->fillKind = lawnKind;
    QCOMPARE(texts, (QStringList{"Transformuj", "Kopiuj...", QString::fromUtf8("Przypisz/Zmień rodzaj wypełnienia"),
                                 QString::fromUtf8("Usuń obiekt")}));
  }

  void fillKindOfAShape() {
    newProject("100");
    trigger(11100);  // "Trawnik"
    trigger(kCmdRectangle);
    drag(client(100, 100), client(200, 180));
    CPrimitive* lawn = doc().terrain().back().get();
    trigger(kCmdEdit);
    // The rectangle (100, 100)–(200, 180) has its centre at (150, 140).
    click(client(150, 140));  // its centre
    QCOMPARE(view()->editor().selectedPrimitive(), lawn);
    answerNextDialog([](QWidget* w) {
      auto* dlg = qobject_cast<CDlgFillSel*>(w);
      QVERIFY(dlg);
      QCOMPARE(dlg->windowTitle(), QString::fromUtf8("Przypisz/Zmień wypełnienie"));
      QCOMPARE(dlg->list()->currentText(), QString("Trawnik"));
      QVERIFY(!dlg->swatch()->isEnabled());
      // Entry 7 of the fill list; only for that kind is the colour swatch enabled.
      dlg->list()->setCurrentIndex(7);  // "Inne"
      QVERIFY(dlg->swatch()->isEnabled());
      dlg->accept();
    });
    // The W key opens the fill dialog for the selected shape.
    QTest::keyClick(view(), Qt::Key_W);
    QCOMPARE(lawn->fillKind, static_cast<int>(kFillOther));
    // Accepted without picking a colour, the colour is 0.
    QCOMPARE(lawn->colour, 0u);
    trigger(kCmdToolUndo);
    // Undo restores both the kind and the outline colour.
    QCOMPARE(lawn->fillKind, static_cast<int>(kFillLawn));
    QCOMPARE(lawn->colour, fillKindOutlineColour(kFillLawn));
  }

  void labelOfAPipeTurnsWithTheSlider() {
    QVERIFY(frame_->openProjectFile(QString(VERDIMO_PROGRAM_DIR) + "/Projekty/Ogrod_przykladowy.prj"));
    CWPolyline* pipe = nullptr;
    for (const auto& o : doc().objects())
      if (o->listCode == kTypePipe && !o->deleted) pipe = static_cast<CWPolyline*>(o.get());
    QVERIFY(pipe);
    // The angle is set to 0 first, so the change below is measured from a known value.
    pipe->labelAngle = 0;
    // Its ends touch other objects' points: it is selected as a list would.
    doc().selected = pipe;
    // Holds the angle read inside the answer. The pipe is selected through the document, as a list
    // would select it, since its ends lie on other objects' points.
    int during = -1;
    answerNextDialog([&during, pipe](QWidget* w) {
      auto* dlg = qobject_cast<CDLGRotText*>(w);
      QVERIFY(dlg);
      QCOMPARE(dlg->windowTitle(), QString::fromUtf8("Obróć opis"));
      // The slider drives the label while the dialog is open: 90 degrees is stored as 900, in
      // tenths of a degree.
      dlg->slider()->setValue(90);
      during = pipe->labelAngle;  // live, before the dialog closes
      QCOMPARE(dlg->edit()->text(), QString("90"));
      dlg->accept();
    });
    // The O key opens the turn dialog for the selected object.
    QTest::keyClick(view(), Qt::Key_O);
    QCOMPARE(during, 900);
    QCOMPARE(pipe->labelAngle, 900);
    trigger(kCmdToolUndo);
    // Undo returns the angle to 0.
    QCOMPARE(pipe->labelAngle, 0);
  }

  void textsArePlacedAndEdited() {
    newProject("100");
    trigger(kCmdText);
    QVERIFY(frame_->action(kCmdText)->isChecked());
    answerNextDialog([](QWidget* w) {
      auto* dlg = qobject_cast<CDLGFonSettings*>(w);
      QVERIFY(dlg);
      QCOMPARE(dlg->windowTitle(), QString("Ustawienia tekstu"));
      // The dialog's defaults for a new text.
      QCOMPARE(dlg->textEdit()->text(), QString("Tekst"));
      QCOMPARE(dlg->faceList()->currentText(), QString("Arial"));
      QCOMPARE(dlg->sizeList()->currentText(), QString("10"));
      QCOMPARE(dlg->styleList()->currentText(), QString("Normal"));
      // An en dash and Polish letters must survive the program's text encoding.
      dlg->textEdit()->setText(QString::fromUtf8("Ogród – wejście"));
      dlg->accept();
    });
    // The click on the plan opens the text dialog answered above.
    click(client(300, 200));
    QCOMPARE(doc().objects().size(), size_t{1});
    auto* text = dynamic_cast<CWText*>(doc().objects()[0].get());
    QVERIFY(text);
    QCOMPARE(platform::toQString(text->text), QString::fromUtf8("Ogród – wejście"));
    // The text is placed at the clicked plan point.
    QCOMPARE((platform::Point{text->posX, text->posY}), (platform::Point{300, 200}));
    // Placing it adds one toggle to the history.
    QVERIFY(frame_->undoHistory().newestUndo()->IsToggle());
    // E edits the selected text.
    trigger(kCmdEdit);
    click(client(300, 200));
    QCOMPARE(doc().selected, text);
    answerNextDialog([](QWidget* w) {
      auto* dlg = qobject_cast<CDLGFonSettings*>(w);
      QVERIFY(dlg);
      QCOMPARE(dlg->textEdit()->text(), QString::fromUtf8("Ogród – wejście"));
      // Size index 24 gives a font height of 24, and style index 1 gives weight 700.
      dlg->sizeList()->setCurrentIndex(24);
      dlg->styleList()->setCurrentIndex(1);
      dlg->accept();
    });
    // The E key edits the selected text.
    QTest::keyClick(view(), Qt::Key_E);
    QCOMPARE(text->fontHeight, 24);
    QCOMPARE(text->fontWeight, 700);
  }

  void dimensionLineByThreeClicks() {
    newProject("100");  // 29 pixels a metre
    trigger(kCmdDimension);
    // The first end of the dimension line.
    click(client(100, 300));
    sendMouse(plan(), QEvent::MouseMove, client(250, 300), Qt::NoButton, Qt::NoButton);
    // The second end, 290 pixels from the first: 10 m at 29 pixels a metre. A third click is still
    // needed.
    click(client(390, 300));
    QVERIFY(view()->editor().drawingLine());
    // The third click, off the segment, places the line and completes it.
    click(client(250, 260));
    QCOMPARE(doc().objects().size(), size_t{1});
    auto* line = dynamic_cast<CWDimension*>(doc().objects()[0].get());
    QVERIFY(line);
    QCOMPARE(line->listCode, static_cast<int>(kListCodeDimension));
    QVERIFY(line->complete);
    // The length is computed from the two ends: 290 / 29 = 10.
    QCOMPARE(line->lengthM, 10.0f);
    QVERIFY(doc().toolObject == nullptr);
    // One toggle stands for it; undo hides it.
    QCOMPARE(frame_->undoHistory().undoCount(), size_t{1});
    // After undo the line is hidden and the undo list is empty.
    trigger(kCmdToolUndo);
    QVERIFY(line->deleted);
    // Esc after the first click leaves nothing behind.
    click(client(100, 400));
    // Esc after only the first point discards the line, so the history stays empty.
    QTest::keyClick(view(), Qt::Key_Escape);
    QVERIFY(doc().toolObject == nullptr);
    QCOMPARE(frame_->undoHistory().undoCount(), size_t{0});
  }

  void waterSourceParametersFromItsMenu() {
    QVERIFY(frame_->openProjectFile(QString(VERDIMO_PROGRAM_DIR) + "/Projekty/Ogrod_przykladowy.prj"));
    CWValve* source = nullptr;
    for (const auto& o : doc().objects())
      if (auto* v = dynamic_cast<CWValve*>(o.get()); v && v->IsWaterSource()) source = v;
    QVERIFY(source);
    doc().selected = source;
    // Capacity is kept, to show the dialog changes pressure only.
    const float capacity = doc().sourceCapacity;
    messages_->shown.clear();
    bool stayedOpen = false;
    answerNextDialog([this, &stayedOpen](QWidget* w) {
      auto* dlg = qobject_cast<CDlgSourceParams*>(w);
      QVERIFY(dlg);
      QCOMPARE(dlg->windowTitle(), QString::fromUtf8("Parametry źródła wody"));
      // A pressure of 0 is refused: accept leaves the dialog visible and shows one message. The
      // answer then types "4,25" and accepts again.
      dlg->pressureEdit()->setText("0");
      dlg->accept();
      stayedOpen = dlg->isVisible();
      QCOMPARE(messages_->shown.size(), size_t{1});
      QCOMPARE(platform::toQString(messages_->shown[0].text), QString::fromUtf8("Nieprawidłowe parametry źródła wody."));
      dlg->pressureEdit()->setText("4,25");
      dlg->accept();
    });
    // Triggers "Zmien parametry", which opens the source dialog answered above. Both answers are
    // pending before the right click.
    answerNextMenu([](QMenu* menu) {
      for (QAction* a : menu->actions())
        if (a->text() == "Zmien parametry") a->trigger();
      menu->close();
    });
    rightClick(client(source->posX, source->posY));
    // The second try's "4,25" is stored as 4.25.
    QCOMPARE(doc().sourcePressure, 4.25f);
    QVERIFY(stayedOpen);
    QCOMPARE(doc().sourceCapacity, capacity);
    QCOMPARE(messages_->shown.size(), size_t{2});
    // A second message follows the change, captioned "Informacja".
    QCOMPARE(messages_->shown[1].caption, std::string("Informacja"));
  }

  void paletteToolsPlaceEveryKind() {
    newProject("200");
    CPlovSysToolbar* pal = frame_->equipmentPalette();
    messages_->shown.clear();
    // Without a water source a rotary sprinkler is refused; a pipe is not.
    pal->button(1007)->click();
    // Button 1007 is refused without a source. The tool stays 0, the button unchecked, and the
    // message is compared in the program's encoding through platform::cp.
    QCOMPARE(messages_->shown.size(), size_t{1});
    QCOMPARE(messages_->shown[0].text, platform::cp("Nie wstawiono źródła wody !!!"));
    QCOMPARE(messages_->shown[0].caption, std::string("Info"));
    QCOMPARE(doc().tool, 0);
    QVERIFY(!pal->button(1007)->isChecked());

    // The first water source asks for its parameters; the second does not.
    answerSourceParameters("3", "2");
    pal->button(1011)->click();
    click(client(100, 100));
    // The first source asks for its parameters, and the answers become the project's pressure and
    // capacity.
    QCOMPARE(doc().hasWaterSource, 1);
    QCOMPARE(doc().sourcePressure, 3.0f);
    QCOMPARE(doc().sourceCapacity, 2.0f);
    QCOMPARE(doc().tool, 0);
    bool asked = false;
    // Watches for a parameters dialog on the second source. If a modal dialog appears within 500
    // ms it is rejected and `asked` set, which the check below forbids.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [&asked] {
      if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        asked = true;
        w->reject();
      }
    });
    guard.start(500);
    pal->button(1011)->click();
    click(client(160, 100));
    QVERIFY(!asked);
    // The second source is placed without a question, making two objects.
    QCOMPARE(doc().objects().size(), size_t{2});

    // One of every point kind the palette offers.
    const std::pair<int, int> kinds[] = {{1007, kTypeSprinkler},  {1019, kTypeMicroSprinkler}, {1014, kTypeMicroHadar},
                                         {1026, kTypeRws},        {1021, kTypeValveBox},      {1010, kTypeValve},
                                         {1013, kTypeController}, {1038, kTypeRainSensor}};
    // Objects are placed 60 pixels apart starting at x 160, along y 250.
    int x = 100;
    for (auto [button, code] : kinds) {
      pal->button(button)->click();
      QVERIFY2(pal->button(button)->isChecked(), qPrintable(QString::number(button)));
      x += 60;
      click(client(x, 250));
      // Each tool places an object with the expected list code and a catalogue element.
      QCOMPARE(doc().objects().back()->listCode, code);
      QVERIFY(doc().objects().back()->elem);
      // The tool stays for the next one.
      QCOMPARE(doc().tool, code);
    }
    // A static sprinkler needs its nozzle first.
    messages_->shown.clear();
    // Button 1012 is refused until a nozzle is chosen.
    pal->button(1012)->click();
    QCOMPARE(messages_->shown.size(), size_t{1});
    QCOMPARE(messages_->shown[0].text, platform::cp("Najpierw wybierz dyszę !!!"));

    // No connection set, or no element of a kind: the insert buttons say so.
    pal->refreshSetList(nullptr);
    // With the set list emptied by refreshSetList(nullptr), button 1009 is refused with a message
    // starting "Brak zestawów".
    messages_->shown.clear();
    pal->button(1009)->click();
    QCOMPARE(messages_->shown.size(), size_t{1});
    QVERIFY(platform::toQString(messages_->shown[0].text).startsWith(QString::fromUtf8("Brak zestawów")));
    // With list 1033 cleared, button 1019 is refused because the catalogue offers nothing of that
    // kind, and the tool stays 0.
    pal->list(1033)->clear();
    pal->button(1019)->click();
    QCOMPARE(messages_->shown.size(), size_t{2});
    QCOMPARE(platform::toQString(messages_->shown[1].text), QString::fromUtf8("W bazie danych nie ma elementów tego rodzaju."));
    QCOMPARE(doc().tool, 0);
    // The set list is restored for the rest of the test.
    pal->refreshSetList(application().sets.get());

    // A pipe ends with the right button; the click right after it is ignored
    // and the next move puts it on the plan with one toggle.
    const size_t before = doc().objects().size();
    pal->button(1008)->click();
    click(client(100, 400));
    click(client(300, 400));
    rightClick(client(300, 400));
    // The click right after the right button is ignored; the move below commits the pipe, adding
    // one toggle.
    click(client(500, 400));
    sendMouse(plan(), QEvent::MouseMove, client(520, 420), Qt::NoButton, Qt::NoButton);
    QCOMPARE(doc().objects().size(), before + 1);
    auto* pipe = dynamic_cast<CWPipe*>(doc().objects().back().get());
    QVERIFY(pipe);
    QCOMPARE(pipe->vertexCount(), 2);
    QVERIFY(frame_->undoHistory().newestUndo()->IsToggle());
    // A drip line, a cable and a connection set the same way.
    for (int button : {1018, 1017, 1009}) {
      // Buttons 1018, 1017 and 1009 each draw a three-vertex line finished by the right button;
      // the last makes a connection set the final object.
      pal->button(button)->click();
      click(client(100, 500));
      click(client(200, 520));
      click(client(300, 500));
      rightClick(client(300, 500));
      sendMouse(plan(), QEvent::MouseMove, client(320, 520), Qt::NoButton, Qt::NoButton);
      auto* line = dynamic_cast<CWPolyline*>(doc().objects().back().get());
      QVERIFY2(line && line->vertexCount() == 3, qPrintable(QString::number(button)));
    }
    QCOMPARE(doc().objects().back()->listCode, static_cast<int>(kTypeSet));

    // Saved and opened again, the plan holds the same objects.
    std::vector<int> codes;
    for (const auto& o : doc().objects()) codes.push_back(o->listCode);
    // Saved under the temporary projects folder through the file dialog.
    const QString path = QDir(home_.path()).filePath("projects/paleta.prj");
    answerNextDialog([path](QWidget* w) {
      auto* dlg = qobject_cast<QFileDialog*>(w);
      QVERIFY(dlg);
      typeFileName(dlg, path);
    });
    trigger(kCmdSave);
    QVERIFY(frame_->openProjectFile(path));
    std::vector<int> reopened;
    for (const auto& o : doc().objects()) reopened.push_back(o->listCode);
    // Reopened, the plan has the same list codes in the same order.
    QCOMPARE(reopened, codes);
    // A capacity of 2 travelled with the project.
    QCOMPARE(doc().sourceCapacity, 2.0f);
  }

  void rotaryNozzlesAndRadiusReduction() {
    newProject("100");
    CPlovSysToolbar* pal = frame_->equipmentPalette();
    // Capacity 5 this time.
    answerSourceParameters("3", "5");
    pal->button(1011)->click();
    click(client(50, 50));
    // "Dysze": the nozzle rows of the chosen body; the row chosen is placed.
    QString chosenName;
    answerNextDialog([&chosenName](QWidget* w) {
      auto* dlg = qobject_cast<CDlgNozzle*>(w);
      QVERIFY(dlg);
      QCOMPARE(dlg->windowTitle(), QString::fromUtf8("Wybierz dyszę"));
      // More than two nozzle rows; the dialog opens on row 0, and row 2 is chosen.
      QVERIFY(dlg->rows()->count() > 2);
      QCOMPARE(dlg->rows()->currentRow(), 0);
      dlg->rows()->setCurrentRow(2);
      // The points grid of the chosen row is filled.
      QVERIFY(!dlg->points()->item(0, 0)->text().isEmpty());
      // Beside the grid, the row's curve with the source pressure marked.
      QVERIFY(dlg->curve()->points().size() >= 2);
      // The folder is made first, in case no earlier test made it.
      QDir().mkpath(artefactDir());
      dlg->grab().save(artefactDir() + "/nozzle_dialog.png");
      chosenName = dlg->rows()->item(2)->text();
      dlg->accept();
    });
    pal->button(1006)->click();
    // The palette keeps row 2 and shows its name in line edit ctl1042.
    QCOMPARE(pal->choice().rotaryNozzleRow, 2);
    QCOMPARE(pal->findChild<QLineEdit*>("ctl1042")->text(), chosenName);
    pal->button(1007)->click();
    click(client(300, 300));
    auto* s = dynamic_cast<CWSprinkler*>(doc().objects().back().get());
    QVERIFY(s);
    // The sprinkler placed next takes nozzle number 2.
    QCOMPARE(s->nozzleNo, 2);

    // "Zmień dyszę": a click on the sprinkler opens the dialog on its row.
    pal->button(1015)->click();
    // Button 1015 selects the change-nozzle tool.
    QCOMPARE(doc().tool, static_cast<int>(kToolChangeNozzle));
    answerNextDialog([](QWidget* w) {
      auto* dlg = qobject_cast<CDlgNozzle*>(w);
      QVERIFY(dlg);
      // The dialog opens on the sprinkler's own row, 2.
      QCOMPARE(dlg->rows()->currentRow(), 2);
      dlg->rows()->setCurrentRow(1);
      dlg->accept();
    });
    click(client(300, 300));
    QCOMPARE(s->nozzleNo, 1);
    trigger(kCmdToolUndo);
    // One undo restores the old nozzle.
    QCOMPARE(s->nozzleNo, 2);

    // R: the reduction follows the slider; "Wyjdź" gives the full radius back.
    trigger(kCmdEdit);
    doc().selected = s;
    const int fullRadius = s->radiusPx;
    QTest::keyClick(view(), Qt::Key_R);
    // The R key opens the reduction dialog as a modeless window for the selected sprinkler.
    auto* dlg = frame_->findChild<CDlgReduction*>();
    QVERIFY(dlg);
    QVERIFY(dlg->isVisible());
    QCOMPARE(dlg->slider()->maximum(), 25);
    dlg->slider()->setValue(25);
    // The reduction is the slider value over the maximum of 25: 25 gives 1.0, and the radius
    // shrinks.
    QCOMPARE(s->GetReduction(), 1.0f);
    QVERIFY(s->radiusPx < fullRadius);
    QVERIFY(view()->modified);
    for (auto* b : dlg->findChildren<QPushButton*>())
      if (b->text() == QString::fromUtf8("Wyjdź")) b->click();
    // "Wyjdź" gives the full radius back, with no reduction.
    QCOMPARE(s->GetReduction(), 0.0f);
    QCOMPARE(s->radiusPx, fullRadius);
    // "Ok" keeps it, and it can be undone.
    QTest::keyClick(view(), Qt::Key_R);
    // Waits for the new dialog, since the previous one may linger until its deletion runs.
    QTRY_VERIFY(frame_->findChild<CDlgReduction*>());
    dlg = frame_->findChild<CDlgReduction*>();
    dlg->slider()->setValue(10);
    for (auto* b : dlg->findChildren<QPushButton*>())
      if (b->text() == "Ok") b->click();
    // 10 over 25 gives 0.4, kept by "Ok".
    QCOMPARE(s->GetReduction(), 0.4f);
    trigger(kCmdToolUndo);
    // One undo takes the reduction back to 0.
    QCOMPARE(s->GetReduction(), 0.0f);
  }

  void insertSizesAndDripLineTypes() {
    QVERIFY(frame_->openProjectFile(QString(VERDIMO_PROGRAM_DIR) + "/Projekty/Ogrod_przykladowy.prj"));
    CPlovSysToolbar* pal = frame_->equipmentPalette();
    // "Dysze" of HADAR: the insert's sizes; the one chosen is shown and placed.
    QString size;
    answerNextDialog([&size](QWidget* w) {
      auto* dlg = qobject_cast<CDlgNozzle*>(w);
      QVERIFY(dlg);
      QCOMPARE(dlg->windowTitle(), QString::fromUtf8("Wybierz średnicę dyszy"));
      QVERIFY(dlg->rows()->count() >= 2);
      // The points grid's column 1 shows flow in l/h.
      QCOMPARE(dlg->points()->horizontalHeaderItem(1)->text(), QString("Q [l/h]"));
      dlg->rows()->setCurrentRow(1);
      size = dlg->rows()->item(1)->text();
      dlg->accept();
    });
    // Button 1016 opens the insert-size dialog; the palette keeps row 1 and shows its text in
    // ctl1043.
    pal->button(1016)->click();
    QCOMPARE(pal->choice().hadarInsertRow, 1);
    QCOMPARE(pal->findChild<QLineEdit*>("ctl1043")->text(), size);

    // "Zmień typ": a click on a drip line offers the types, its own selected.
    CWDripline* drip = nullptr;
    // The last live drip line of the sample.
    for (const auto& o : doc().objects())
      if (auto* d = dynamic_cast<CWDripline*>(o.get()); d && !d->deleted) drip = d;
    QVERIFY(drip);
    CElem* before = drip->elem;
    CElem* chosen = nullptr;
    answerNextDialog([&chosen, before](QWidget* w) {
      auto* dlg = qobject_cast<CDlgDripType*>(w);
      QVERIFY(dlg);
      QCOMPARE(dlg->chosen(), before);
      QVERIFY(dlg->list()->count() >= 2);
      // Picks row 1 when row 0 is current and row 0 otherwise, so the choice always differs from
      // the line's own type.
      dlg->list()->setCurrentRow(dlg->list()->currentRow() == 0 ? 1 : 0);
      chosen = dlg->chosen();
      dlg->accept();
    });
    pal->button(1029)->click();
    // Button 1029 selects the drip-type tool.
    QCOMPARE(doc().tool, static_cast<int>(kToolDripType));
    // A click on the line's second vertex opens the type dialog for it.
    click(client(drip->vertices[1].x, drip->vertices[1].y));
    QVERIFY(chosen && chosen != before);
    QCOMPARE(drip->elem, chosen);
    trigger(kCmdToolUndo);
    // Undo restores the old type.
    QCOMPARE(drip->elem, before);
    // The short name is the text inside the angle brackets, so "<16-33>" gives "16-33"; a name
    // without brackets is returned whole.
    QCOMPARE(dripTypeShortName("Linia <16-33> kroplująca"), std::string("16-33"));
    QCOMPARE(dripTypeShortName("Linia bez kodu"), std::string("Linia bez kodu"));
  }

  void staticNozzleChosenThenPlaced() {
    QVERIFY(frame_->openProjectFile(QString(VERDIMO_PROGRAM_DIR) + "/Projekty/Ogrod_przykladowy.prj"));
    CPlovSysToolbar* pal = frame_->equipmentPalette();
    // The list, the parameters, "Anuluj" back to the list, then OK and OK.
    int paramsShown = 0;
    QString name;
    // The answer captures itself by reference. Each branch registers it again before closing its
    // dialog, so every dialog of the chain is answered by the same code.
    std::function<void(QWidget*)> answer = [&](QWidget* w) {
      if (auto* list = qobject_cast<CDlgStaticNozzles*>(w)) {
        QVERIFY(list->list()->count() > 0);
        QCOMPARE(list->list()->currentRow(), 0);
        // Row 0's text, compared later with the palette's field.
        name = list->list()->currentItem()->text();
        answerNextDialog(answer);
        list->accept();
      } else if (auto* params = qobject_cast<CDlgNozzleParams*>(w)) {
        QCOMPARE(params->windowTitle(), QString("Parametry dyszy"));
        QVERIFY(params->points());
        // The first parameters dialog is rejected, which leads back to the list; the second is
        // accepted.
        if (++paramsShown == 1) {
          answerNextDialog(answer);
          params->reject();
        } else {
          params->accept();
        }
      }
    };
    answerNextDialog(answer);
    // Button 1054 opens the static-nozzle list.
    pal->button(1054)->click();
    // The chain runs list, parameters, list, parameters, so two parameter dialogs were shown.
    QCOMPARE(paramsShown, 2);
    QVERIFY(pal->choice().staticNozzle);
    QCOMPARE(pal->findChild<QLineEdit*>("ctl1053")->text(), name);
    pal->button(1012)->click();
    QCOMPARE(doc().tool, static_cast<int>(kTypeStaticSprinkler));
    click(client(700, 500));
    auto* s = dynamic_cast<CWStaticSprinkler*>(doc().objects().back().get());
    QVERIFY(s);
    // The placed sprinkler points to the nozzle record the palette holds.
    QCOMPARE(s->nozzle, pal->choice().staticNozzle);
  }

  void paletteMovesWhenItsBackgroundIsDragged() {
    // 500 pixels high, so the palette with every section open cannot fit.
    frame_->resize(1280, 500);  // shorter than the palette with every section open
    QApplication::processEvents();
    CPlovSysToolbar* pal = frame_->equipmentPalette();
    for (int i = 0; i < pal->sectionCount(); ++i)
      if (!pal->sectionHeading(i)->isChecked()) pal->sectionHeading(i)->click();
    QApplication::processEvents();
    // The palette sits in a widget inside a QScrollArea, two parents up.
    auto* area = qobject_cast<QScrollArea*>(pal->parentWidget()->parentWidget());
    QVERIFY(area);
    QScrollBar* bar = area->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    // The press is at x 4 on the palette's background, away from its buttons.
    sendMouse(pal, QEvent::MouseButtonPress, QPoint(4, 300), Qt::LeftButton, Qt::LeftButton);
    sendMouse(pal, QEvent::MouseMove, QPoint(4, 200), Qt::NoButton, Qt::LeftButton);
    // Moving the pointer up by 100 scrolls the palette down by 100.
    QCOMPARE(bar->value(), 100);
    // Not past its ends.
    sendMouse(pal, QEvent::MouseMove, QPoint(4, 900), Qt::NoButton, Qt::LeftButton);
    // Moving down by 600 from the press would be -500; the scroll stops at 0.
    QCOMPARE(bar->value(), 0);
    sendMouse(pal, QEvent::MouseButtonRelease, QPoint(4, 900), Qt::LeftButton, Qt::NoButton);
  }

  // However a palette button comes to be pressed, it is pressed exactly
  // while its tool is in use.
  void paletteButtonsAndTheToolAgreeHoweverPressed() {
    newProject("200");
    CPlovSysToolbar* pal = frame_->equipmentPalette();
    QPushButton* pipe = pal->button(1008);
    QPushButton* valve = pal->button(1010);
    QPushButton* rotary = pal->button(1007);
    // Drives a button through its accessibility interface, as assistive technology would.
    auto accessible = [](QWidget* w, const QString& action) {
      QAccessibleInterface* ai = QAccessible::queryAccessibleInterface(w);
      QVERIFY(ai && ai->actionInterface());
      ai->actionInterface()->doAction(action);
    };
    // Exactly `b` is pressed among the three buttons (none when it is null) and the plan's tool is
    // `tool`.
    auto pressedIs = [&](QPushButton* b, int tool) {
      for (QPushButton* other : {pipe, valve, rotary}) QCOMPARE(other->isChecked(), other == b);
      QCOMPARE(doc().tool, tool);
    };
    QTest::mouseClick(pipe, Qt::LeftButton);
    pressedIs(pipe, kTypePipe);
    valve->setFocus();
    // Space on a focused button presses it.
    QTest::keyClick(valve, Qt::Key_Space);
    pressedIs(valve, kTypeValve);
    accessible(pipe, QAccessibleActionInterface::toggleAction());
    pressedIs(pipe, kTypePipe);
    accessible(valve, QAccessibleActionInterface::pressAction());
    // The press action may act after the event loop runs, so the tool is waited for.
    QTRY_COMPARE(doc().tool, kTypeValve);
    pressedIs(valve, kTypeValve);
    // setChecked from code must also change the tool.
    pipe->setChecked(true);
    pressedIs(pipe, kTypePipe);
    // The tool in use pressed again goes on.
    QTest::mouseClick(pipe, Qt::LeftButton);
    // Pressing the active tool's button again keeps it pressed and the tool on.
    pressedIs(pipe, kTypePipe);
    // A tool refused leaves no button pressed, whichever way it was asked for.
    messages_->shown.clear();
    accessible(rotary, QAccessibleActionInterface::toggleAction());
    QCOMPARE(lastMessage(), QString::fromUtf8("Nie wstawiono źródła wody !!!"));
    // Refused for want of a source: no button stays pressed and no tool is chosen.
    pressedIs(nullptr, kToolNone);
    rotary->setChecked(true);
    // The same holds when the button is checked from code.
    pressedIs(nullptr, kToolNone);
  }

  // On a laptop's screen every heading of the palette is in sight, any tool
  // can be reached, and the lists tell their elements apart.
  void paletteOnALaptopScreen() {
    frame_->resize(1366, 768);
    openSample();
    QApplication::processEvents();
    CPlovSysToolbar* pal = frame_->equipmentPalette();
    auto* area = qobject_cast<QScrollArea*>(pal->parentWidget()->parentWidget());
    QVERIFY(area);
    // The palette opens scrolled to the top.
    QCOMPARE(area->verticalScrollBar()->value(), 0);
    QVERIFY(pal->sectionCount() >= 10);
    const QRect seen = area->viewport()->rect();
    for (int i = 0; i < pal->sectionCount(); ++i) {
      QToolButton* heading = pal->sectionHeading(i);
      // The heading's rectangle, mapped into the viewport, must lie inside the visible area.
      const QRect at(heading->mapTo(area->viewport(), QPoint(0, 0)), heading->size());
      QVERIFY2(seen.contains(at), qPrintable(heading->text()));
      // Laid out without the original captions' stray spaces, which the
      // accessible names keep.
      QCOMPARE(heading->text(), heading->accessibleName().simplified());
      // A section's body is visible exactly when its heading is checked.
      QCOMPARE(pal->sectionBody(i)->isVisible(), heading->isChecked());
    }
    QToolButton* rotaryHeading = nullptr;
    for (int i = 0; i < pal->sectionCount(); ++i)
      if (pal->sectionHeading(i)->accessibleName() == " Zraszacze obrotowe") rotaryHeading = pal->sectionHeading(i);
    // Found by its accessible name, leading space included.
    QVERIFY(rotaryHeading);
    QCheckBox* grips = frame_->optionsBar()->checkBox(1020);
    QCOMPARE(grips->text(), QString("Punkty kontrolne"));
    // The visible text uses one space, while the accessible name keeps two.
    QCOMPARE(grips->accessibleName(), QString("Punkty  kontrolne"));
    // The palette is no taller than the visible area.
    QVERIFY(pal->height() <= seen.height());
    // "Rysuj rurę": its section opened by its heading, the tool chosen, the
    // button in sight and its section kept open.
    QPushButton* pipe = pal->button(1008);
    int pipeSection = -1;
    for (int i = 0; i < pal->sectionCount(); ++i)
      if (pal->sectionBody(i)->isAncestorOf(pipe)) pipeSection = i;
    QVERIFY(pipeSection >= 0);
    if (!pal->sectionHeading(pipeSection)->isChecked()) QTest::mouseClick(pal->sectionHeading(pipeSection), Qt::LeftButton);
    // Opening a section may animate or lay out later, so visibility is waited for.
    QTRY_VERIFY(pipe->isVisible());
    QTest::mouseClick(pipe, Qt::LeftButton);
    QCOMPARE(doc().tool, kTypePipe);
    // The pipe button has been scrolled at least partly into view.
    QTRY_VERIFY(QRect(pipe->mapTo(area->viewport(), QPoint(0, 0)), pipe->size()).intersects(seen));
    // Every element's full name: the tooltip, and the open list wide enough.
    for (QComboBox* list : pal->findChildren<QComboBox*>()) {
      int widest = 0;
      for (int k = 0; k < list->count(); ++k) {
        QCOMPARE(list->itemData(k, Qt::ToolTipRole).toString(), list->itemText(k));
        // The widest item text, measured in the popup view's font.
        widest = std::max(widest, list->view()->fontMetrics().horizontalAdvance(list->itemText(k)));
      }
      // The open list is at least as wide as its widest item.
      QVERIFY2(list->view()->minimumWidth() >= widest, qPrintable(list->accessibleName()));
      // The combo's own tooltip follows its current text.
      QCOMPARE(list->toolTip(), list->currentText());
    }
    frame_->grab().save(artefactDir() + "/main_window_1366x768_offscreen.png");
  }

  void titleAndAccessibleNameFollowTheProject() {
    QCOMPARE(frame_->windowTitle(), QString("VERDIMO ver. 4.2"));
    // The accessible name is the title without the modified placeholder, which the title carries
    // only while a project is open.
    QCOMPARE(frame_->accessibleName() + (app().projectOpen ? "[*]" : ""), frame_->windowTitle());
    newProject("100");
    QCOMPARE(frame_->windowTitle(), QString("VERDIMO ver. 4.2 [Nowy][*]"));
    QCOMPARE(frame_->accessibleName() + (app().projectOpen ? "[*]" : ""), frame_->windowTitle());
    openSample();
    QVERIFY(frame_->windowTitle().endsWith("Ogrod_przykladowy.prj][*]"));
    QCOMPARE(frame_->accessibleName() + (app().projectOpen ? "[*]" : ""), frame_->windowTitle());
    QAccessibleInterface* ai = QAccessible::queryAccessibleInterface(frame_.get());
    QVERIFY(ai);
    // Assistive technology reads the same name from the window.
    QCOMPARE(ai->text(QAccessible::Name), frame_->accessibleName());
    // Unsaved changes marked in the title bar, the mark gone once saved.
    QVERIFY(!frame_->isWindowModified());
    trigger(kCmdRectangle);
    const QPoint middle(plan()->width() / 2, plan()->height() / 2);
    drag(middle - QPoint(20, 20), middle + QPoint(20, 20));
    QVERIFY(view()->modified);
    // QTRY, because the modified mark reaches the window after the event loop runs.
    QTRY_VERIFY(frame_->isWindowModified());
    const QString copy = home_.filePath("oznaczony.prj");
    answerNextOf<QFileDialog>([copy](QFileDialog* dlg) { typeFileName(dlg, copy); });
    // Save as, answered by typing a name in the file dialog.
    QVERIFY(frame_->saveAs());
    QTRY_VERIFY(!frame_->isWindowModified());
  }

  void objectChosenFromTheList() {
    QVERIFY(frame_->openProjectFile(QString(VERDIMO_PROGRAM_DIR) + "/Projekty/Ogrod_przykladowy.prj"));
    QCheckBox* box = frame_->optionsBar()->checkBox(1025);
    QVERIFY(box->isEnabled());
    box->click();
    // Check box 1025 opens the list but does not stay checked.
    QVERIFY(!box->isChecked());  // it acts as a push button
    auto* list = frame_->findChild<CDlgObjList*>();
    QVERIFY(list);
    QVERIFY(list->isVisible());
    QCOMPARE(list->windowTitle(), QString("Wybierz obiekt"));
    int live = 0;
    for (const auto& o : doc().objects()) live += !o->deleted;
    // One row per live object of the sample.
    QCOMPARE(list->list()->count(), live);
    list->list()->setCurrentRow(2);
    QVERIFY(doc().selected);
    // Choosing row 2 selects that object, whose kind name is the row's text.
    QCOMPARE(platform::toQString(doc().selected->GetKindName()), list->list()->item(2)->text());
    // The names are searched whatever their case and Polish letters.
    auto* search = list->findChild<QLineEdit*>("search");
    QVERIFY(search);
    // "ZAWOR" must match rows containing "zawór" in any case; hidden rows are skipped when
    // counting.
    search->setText("ZAWOR");
    int shown = 0;
    for (int i = 0; i < list->list()->count(); ++i) {
      if (list->list()->item(i)->isHidden()) continue;
      ++shown;
      QVERIFY(list->list()->item(i)->text().contains(QString::fromUtf8("zawór"), Qt::CaseInsensitive));
    }
    QVERIFY(shown > 0);
    search->clear();
    // One window at a time.
    box->click();
    // A second click brings no second list.
    QCOMPARE(frame_->findChildren<CDlgObjList*>().size(), 1);
    // It goes with the project.
    messages_->answer = platform::MessageAnswer::No;
    trigger(kCmdClose);
    // Closing the project, with "No" to saving, closes the list too; QTRY waits for its deletion.
    QTRY_VERIFY(frame_->findChildren<CDlgObjList*>().isEmpty());
  }

  void copyAndPasteThroughTheMenus() {
    newProject("100");
    trigger(11100);
    trigger(kCmdRectangle);
    drag(client(100, 100), client(200, 160));
    CPrimitive* lawn = doc().terrain().back().get();
    trigger(kCmdEdit);
    click(client(150, 130));
    QCOMPARE(view()->editor().selectedPrimitive(), lawn);
    // Registers a menu answer that triggers the entry with exactly this text and closes the menu.
    auto choose = [](const QString& text) {
      answerNextMenu([text](QMenu* menu) {
        for (QAction* a : menu->actions())
          if (a->text() == text) a->trigger();
        menu->close();
      });
    };
    // "Kopiuj..." from the context menu of the selected lawn fills the clipboard.
    choose("Kopiuj...");
    rightClick(client(150, 130));
    QVERIFY(view()->editor().clipboard.hasItem());
    // An empty spot: paste at the click, twice.
    click(client(600, 600));
    // A click on an empty spot clears the selection, so the next menus are the empty plan's, with
    // paste.
    QVERIFY(!view()->editor().selectedPrimitive());
    for (QPoint at : {client(400, 300), client(500, 450)}) {
      // Each paste lands at the point right-clicked: (400, 300), then (500, 450).
      choose("Wklej..");
      rightClick(at);
    }
    QCOMPARE(liveTerrain(), 3);
    auto* second = dynamic_cast<CRectn*>(doc().terrain().back().get());
    QVERIFY(second);
    // The second paste's centre lies at the right-clicked point.
    QCOMPARE((platform::Point{second->centreX, second->centreY}), (platform::Point{500, 450}));
    // The copy keeps the lawn fill.
    QCOMPARE(second->fillKind, static_cast<int>(kFillLawn));
    trigger(kCmdToolUndo);
    // Undo removes only the last paste.
    QCOMPARE(liveTerrain(), 2);
    // Cleared, it pastes nothing.
    choose(QString::fromUtf8("Wyczyść schowek"));
    rightClick(client(700, 300));
    choose("Wklej..");
    rightClick(client(700, 300));
    // After the clipboard is cleared, paste adds nothing.
    QCOMPARE(liveTerrain(), 2);
  }

  // "Wstaw obraz rastrowy" with `image` chosen through "Lokalizuj", the
  // scale `scale` and the scaling option; the dialog's controls are checked
  // by `inspect` before it is answered.
  void insertBackground(const QString& image, const QString& scale, bool fromSegment,
                        std::function<void(CBmpProp*)> inspect = {}) {
    // Captures by value, so nothing of the caller's is referenced later. The file dialog's answer
    // is registered before "Lokalizuj" is clicked and polls past this dialog.
    answerNextOf<CBmpProp>([=](CBmpProp* dlg) {
      if (inspect) inspect(dlg);
      answerNextOf<QFileDialog>([image](QFileDialog* files) { typeFileName(files, image); });
      buttonNamed(dlg, "Lokalizuj")->click();
      dlg->scaleEdit()->setText(scale);
      // check1002 is set as the caller asks; with it checked, the tests below see the scaling
      // window open after the insert.
      dlg->findChild<QCheckBox*>("check1002")->setChecked(fromSegment);
      buttonNamed(dlg, "Wstaw")->click();
    });
    trigger(kCmdRaster);
  }

  void backgroundImageGivesThePlanItsScale() {
    // A photograph 6000 pixels wide with a black scale bar 102 pixels long.
    QImage photo(6000, 400, QImage::Format_RGB32);
    photo.fill(QColor(230, 240, 220));
    // A black bar from x 200 to 301 and y 100 to 107: 102 columns, 8 rows.
    for (int y = 100; y < 108; ++y)
      for (int x = 200; x < 302; ++x) photo.setPixel(x, y, qRgb(0, 0, 0));
    const QString image = home_.filePath("photo.png");
    QVERIFY(photo.save(image));
    const QString broken = home_.filePath("broken.png");
    QFile f(broken);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A file named .png that no image reader can load.
    f.write("not an image");
    f.close();

    // Without a project the command only says so, and no dialog opens.
    trigger(kCmdRaster);  // without a project: told, nothing opens
    QCOMPARE(QString::fromStdString(messages_->shown.back().text),
             QString("Zeby wstawic bitmape musi byc otwarty projekt"));
    newProject("100");
    // An unreadable file: told, no image and no scaling.
    insertBackground(broken, "100", true, [](CBmpProp* dlg) {
      // The placeholder text shown while no file is chosen.
      QCOMPARE(dlg->findChild<QLineEdit*>("edit1018")->text(), QString("........Nie.wybrano......."));
      QCOMPARE(dlg->scaleEdit()->text(), QString("100"));
    });
    // The unreadable file is refused with a message, and neither a background nor the scaling
    // window appears.
    QCOMPARE(platform::toQString(messages_->shown.back().text), QString::fromUtf8("Błąd pliku bitmapy."));
    QVERIFY(!doc().hasBackground);
    QVERIFY(!frame_->findChild<CDlgScale*>());

    insertBackground(image, "250", true);
    QCOMPARE(doc().hasBackground, 1);
    // Inserting the picture sets 28 pixels a centimetre and the scale typed, 250.
    QCOMPARE(doc().pixelsPerCm, 28.0f);
    QCOMPARE(doc().scaleDenominator, 250.0f);
    QCOMPARE(view()->horizontalScrollBar()->minimum(), -7800);
    QCOMPARE(view()->verticalScrollBar()->maximum(), 7800);
    auto* scaling = frame_->findChild<CDlgScale*>();
    QVERIFY(scaling);
    QVERIFY(scaling->isVisible());
    // While the scaling window is open the plan's tool is 97, and the tool commands below leave it
    // unchanged.
    QCOMPARE(doc().tool, 97);
    QCOMPARE(doc().zoom, 1.0);
    // The tool commands wait for the dialog.
    trigger(kCmdRectangle);
    trigger(kCmdEdit);
    QCOMPARE(doc().tool, 97);
    view()->renderNow();
    QImage shot = view()->backBuffer().copy(0, 0, 600, 300);
    shot.save(artefactDir() + "/background-scaling.png");
    // At zoom 1 the picture lies pixel for pixel on the plan, so (250, 104) falls inside the bar.
    QCOMPARE(QColor(view()->backBuffer().pixel(client(250, 104))), QColor(Qt::black));

    // Two points 290 pixels apart, 10 m between them: 1:96.
    click(client(100, 300));
    // The two clicks at (100, 300) and (390, 300) are 290 pixels apart.
    click(client(390, 300));
    QCOMPARE(scaling->pointsEdit()->text(), QString("290"));
    scaling->metresEdit()->setText("10");
    buttonNamed(scaling, "Skaluj")->click();
    // 290 pixels at 28 a centimetre is 10.357 cm; 10 m is 1000 cm, and 1000 / 10.357 is 96.55,
    // shown as 96.
    QCOMPARE(scaling->resultEdit()->text(), QString("96"));
    QVERIFY(std::abs(doc().scaleDenominator - 96.55f) < 0.01f);
    QCOMPARE(frame_->findChild<QLabel*>("statusScale")->text().left(5), QString("1:96."));

    // The framed scale bar: 102 dark columns measure 100.
    buttonNamed(scaling, "Zaznacz odcinek bazowy na rysunku.")->click();
    // The segment button switches the tool to 90; a drag then frames the dark columns to measure.
    QCOMPARE(doc().tool, 90);
    // The frame from (190, 90) to (320, 120) encloses the whole bar.
    drag(client(190, 90), client(320, 120));
    QCOMPARE(scaling->segmentEdit()->text(), QString("100"));
    // A frame with no width leaves the earlier measurement and makes no shape.
    drag(client(190, 90), client(190, 120));  // no width: unchanged
    QCOMPARE(scaling->segmentEdit()->text(), QString("100"));
    QCOMPARE(liveTerrain(), 0);
    scaling->metresEdit()->setText("2,5");
    buttonNamed(scaling, "Skaluj")->click();
    // 100 pixels at 28 a centimetre is 3.571 cm; 2.5 m is 250 cm, and 250 / 3.571 is 70.
    QCOMPARE(scaling->resultEdit()->text(), QString("70"));
    // No metres: refused, the scale stays.
    scaling->metresEdit()->setText("0");
    // Zero metres is refused with a message captioned "Skalowanie", and the scale stays 70.
    buttonNamed(scaling, "Skaluj")->click();
    QCOMPARE(messages_->shown.back().caption, std::string("Skalowanie"));
    QCOMPARE(doc().scaleDenominator, 70.0f);
    // A frame over light pixels only measures 0.
    drag(client(400, 90), client(500, 120));  // nothing dark
    QCOMPARE(scaling->segmentEdit()->text(), QString("0"));

    buttonNamed(scaling, QString::fromUtf8("Użyj wyliczoną skalę"))->click();
    // Using the computed scale closes the window, frees the plan's tool and clears the dialog-open
    // flag.
    QTRY_VERIFY(!frame_->findChild<CDlgScale*>());
    QCOMPARE(doc().tool, 0);
    QCOMPARE(doc().scaleDialogOpen, 0);
    trigger(kCmdRectangle);
    // Tool commands work again.
    QCOMPARE(doc().tool, static_cast<int>(kToolRectangle));

    // A second image is asked about first; Cancel keeps the first.
    messages_->answer = platform::MessageAnswer::Cancel;
    // A second picture asks first; with Cancel as the answer, "Lokalizuj" chooses nothing and the
    // first picture stays.
    answerNextOf<CBmpProp>([&](CBmpProp* dlg) {
      QCOMPARE(dlg->findChild<QLineEdit*>("edit1018")->text(), image);
      buttonNamed(dlg, "Lokalizuj")->click();
      QVERIFY(!dlg->chosen);
      buttonNamed(dlg, "Wstaw")->click();
    });
    trigger(kCmdRaster);
    QCOMPARE(platform::toQString(messages_->shown.back().text), QString("Bitmapa juz jest w projekcje!! Zmienic ja ??"));
    QCOMPARE(QString::fromStdString(doc().backgroundFile), image);
    // Back to Ok for the questions of later steps.
    messages_->answer = platform::MessageAnswer::Ok;

    // "Ukryj tło" hides it.
    frame_->optionsBar()->checkBox(1055)->click();
    // Check box 1055 hides the background for the next render; a second click shows it again.
    view()->renderNow();
    QVERIFY(QColor(view()->backBuffer().pixel(client(250, 104))) != QColor(Qt::black));
    frame_->optionsBar()->checkBox(1055)->click();

    // The image travels in the project: saved, moved elsewhere without the
    // photograph, it opens and prints with it.
    QDir(home_.path()).mkpath("a");
    // Two folders, so the project can move without the photograph.
    QDir(home_.path()).mkpath("b");
    const QString saved = home_.filePath("a/garden.prj"), moved = home_.filePath("b/garden.prj");
    answerNextOf<QFileDialog>([saved](QFileDialog* dlg) { typeFileName(dlg, saved); });
    trigger(kCmdSave);
    QVERIFY(QFile::exists(saved));
    trigger(kCmdClose);
    QVERIFY(QFile::rename(saved, moved));
    // The photograph is deleted, so the reopened project can only show it if the project file
    // carries it.
    QVERIFY(QFile::remove(image));
    QVERIFY(frame_->openProjectFile(moved));
    QCOMPARE(doc().hasBackground, 1);
    QCOMPARE(doc().pixelsPerCm, 28.0f);
    QCOMPARE(doc().scaleDenominator, 70.0f);
    QVERIFY(view()->state().background);
    // The reopened background has the photograph's width of 6000.
    QCOMPARE(view()->state().background->width, 6000);
    view()->renderNow();
    QCOMPARE(QColor(view()->backBuffer().pixel(client(250, 104))), QColor(Qt::black));
    const QString pdf = home_.filePath("garden.pdf");
    QProcess cli;
    // Printed with its background the sheet holds one picture more than
    // without it (the title block has pictures of its own).
    auto printedWidths = [&](const QString& background) {
      // Prints the project with the command-line program at 100 dpi, with the background on or
      // off. An exit failure or unreadable output gives an empty list.
      cli.start(QStringLiteral(VERDIMO_CLI), {"print", moved, "-o", pdf, "--user-data", home_.filePath("cli-data"),
                                              "--dpi", "100", "--background", background});
      cli.waitForFinished(60000);
      QFile out(pdf);
      QStringList widths;
      if (cli.exitCode() != 0 || !out.open(QIODevice::ReadOnly)) return widths;
      const QByteArray bytes = out.readAll();
      // Matches each image object's width where the PDF's dictionary text is readable.
      static const QRegularExpression width("/Subtype /Image\\s+/Width (\\d+)");
      for (auto it = width.globalMatch(QString::fromLatin1(bytes)); it.hasNext();) widths << it.next().captured(1);
      return widths;
    };
    const QStringList with = printedWidths("on"), without = printedWidths("off");
    // The background adds exactly one picture to the sheet.
    QCOMPARE(with.size(), without.size() + 1);
    QVERIFY(!without.isEmpty());

    // A second image replaces the first once the question is answered; the
    // scaling dialog left open goes with the window.
    QImage small(400, 300, QImage::Format_RGB32);
    small.fill(Qt::white);
    const QString second = home_.filePath("second.jpg");
    QVERIFY(small.save(second));
    // The question is answered Ok, so the second picture replaces the first.
    insertBackground(second, "100", true);
    QCOMPARE(view()->state().background->width, 400);
    // The smaller picture gives a horizontal scroll maximum of 5000.
    QCOMPARE(view()->horizontalScrollBar()->maximum(), 5000);
    // The scaling window from this insert is still open; cleanup closes it with the window.
    QVERIFY(frame_->findChild<CDlgScale*>());
  }

  void transformTurnsAndScalesAnArea() {
    newProject("100");
    trigger(kCmdArea);
    // The fourth click, on the first vertex, closes the area with three vertices.
    for (QPoint p : {client(100, 100), client(300, 100), client(300, 200), client(100, 100)}) click(p);
    QCOMPARE(liveTerrain(), 1);
    CPoly* area = lastArea();
    const std::vector<platform::Point> original = area->vertexPx;
    trigger(kCmdEdit);
    click(client(area->centreX, area->centreY));
    QCOMPARE(view()->editor().selectedPrimitive(), area);

    // "Wyjdź" from the context menu's dialog leaves the shape as it was; the
    // turn slider at its right end shows 361 and turns nothing.
    answerNextMenu([](QMenu* menu) {
      // cmd32814 is the object name of the shape menu's transform entry.
      QAction* t = menu->findChild<QAction*>("cmd32814");
      QVERIFY(t && t->isEnabled());
      t->trigger();
      menu->close();
    });
    answerNextOf<CDlgTransform>([&](CDlgTransform* dlg) {
      // The shape is hidden while the dialog previews it.
      QVERIFY(area->deleted);  // the preview stands in for it
      QCOMPARE(view()->outline(), original);
      // At kTurnMax the edit shows 361 and the working outline is unchanged.
      dlg->turnSlider()->setValue(kTurnMax);
      QCOMPARE(dlg->turnEdit()->text(), QString("361"));
      QCOMPARE(dlg->working(), original);
      dlg->turnSlider()->setValue(200);
      // "Wyjdź", even after moving the slider to 200, restores the shape.
      buttonNamed(dlg, QString::fromUtf8("Wyjdź"))->click();
    });
    rightClick(client(area->centreX, area->centreY));
    QVERIFY(!area->deleted);
    QCOMPARE(area->vertexPx, original);
    // The preview outline is emptied.
    QVERIFY(view()->outline().empty());

    // T: a quarter turn at factor 2, applied, then undone.
    answerNextOf<CDlgTransform>([&](CDlgTransform* dlg) {
      // The turn at 180 and the uniform factor at 1000 give the quarter turn and factor 2 of the
      // heading above.
      dlg->turnSlider()->setValue(180);
      dlg->uniformSlider()->setValue(1000);
      // The preview outline has three points.
      QCOMPARE(view()->outline().size(), size_t{3});
      QImage preview = frame_->grab().toImage();
      preview.save(artefactDir() + "/transform-preview.png");
      buttonNamed(dlg, "Zastosuj")->click();
    });
    // The T key opens the transform dialog for the selected shape.
    QTest::keyClick(view(), Qt::Key_T);
    // The turn is about (200, 150), the middle of the bounding box. (100, 100) lies (-100, -50)
    // from it, turns to (-50, 100) and doubles to (-100, 200), giving (100, 350). Likewise (300,
    // 100) gives (100, -50) and (300, 200) gives (300, -50).
    const std::vector<platform::Point> turned{{100, 350}, {100, -50}, {300, -50}};
    QCOMPARE(area->vertexPx, turned);
    // The plan units follow the pixels at zoom 1.
    QCOMPARE(area->vertexU[1].y, -50.0);
    QVERIFY(!area->deleted);
    trigger(kCmdToolUndo);
    QCOMPARE(area->vertexPx, original);
    // Redo brings the turn back.
    trigger(kCmdToolRedo);
    QCOMPARE(area->vertexPx, turned);

    // Separate scaling stretches one way; an open polyline is previewed open.
    trigger(kCmdPolyline);
    // An open polyline of three vertices, finished with the right button.
    for (QPoint p : {client(500, 100), client(600, 100), client(600, 160)}) click(p);
    rightClick(client(600, 160));
    auto* line = dynamic_cast<CLine*>(doc().terrain().back().get());
    QVERIFY(line);
    trigger(kCmdEdit);
    click(client(line->centreX, line->centreY));
    QCOMPARE(view()->editor().selectedPrimitive(), line);
    answerNextOf<CDlgTransform>([&](CDlgTransform* dlg) {
      // Separate scaling with the x slider at 1000 doubles widths only.
      dlg->separateButton()->setChecked(true);
      dlg->xSlider()->setValue(1000);
      buttonNamed(dlg, "Zastosuj")->click();
    });
    QTest::keyClick(view(), Qt::Key_T);
    // Doubled across about x 550, the box's middle: 500 goes to 450 and 600 to 650, with y
    // unchanged.
    QCOMPARE(line->vertexPx, (std::vector<platform::Point>{{450, 100}, {650, 100}, {650, 160}}));
  }

  void pipeCalculatorsAndTheCableDialog() {
    CPlovSysToolbar* pal = frame_->equipmentPalette();
    // "Kalkulator": 3 m3/h through 50 m with one outlet.
    const QString type = QString::fromUtf8("Rura PE 40 mm PN10 <40>");
    // The calculator is modal, so its answer is registered before button 1047 opens it.
    answerNextOf<CDlgCalculator>([&](CDlgCalculator* dlg) {
      dlg->typeList()->setCurrentIndex(dlg->typeList()->findText(type));
      dlg->flowEdit()->setText("3");
      dlg->lengthEdit()->setText("50");
      dlg->outletsEdit()->setText("1");
      buttonNamed(dlg, "Oblicz")->click();
      // The expected figures come from the same library functions: the friction loss for 3, 31.0,
      // 50 m and one outlet's factor, divided by 10, and the velocity, both to two decimals.
      QCOMPARE(dlg->dropEdit()->text(),
               QString::fromStdString(platform::formatFixed(FrictionLoss(3, 31.0, 50, OutletFactor(1)) / 10, 2)));
      QCOMPARE(dlg->velocityEdit()->text(), QString::fromStdString(platform::formatFixed(Velocity(3, 31.0), 2)));
      buttonNamed(dlg, "Zamknij okno")->click();
    });
    pal->button(1047)->click();

    openSample();
    // The main pipe: a count out of range is refused, no pipe pointed at is told.
    pal->button(1048)->click();
    // Button 1048 opened the main-pipe window as a modeless window.
    auto* main = frame_->findChild<CDlgPipeParams*>();
    QVERIFY(main && main->isVisible());
    QCOMPARE(main->windowTitle(), QString::fromUtf8("Parametry rury głównej"));
    main->outletsEdit()->setText("101");
    buttonNamed(main, "Oblicz")->click();
    // 101 outlets are refused with a message captioned with the window's title.
    QCOMPARE(messages_->shown.back().caption, platform::cp("Parametry rury głównej"));
    main->outletsEdit()->setText("3");
    buttonNamed(main, "Oblicz")->click();
    // 3 outlets are taken, but no pipe has been pointed at yet.
    QCOMPARE(lastMessage(), QString("Rurociag nie zostal wybrany z rysunku"));
    // "Wskaż rurę", a click on the pipe's first vertex, "Oblicz", "Zastosuj".
    auto* pipe = firstObject<CWPipe>(kTypePipe);
    QVERIFY(pipe);
    buttonNamed(main, QString::fromUtf8("Wskaż rurę"))->click();
    // "Wskaż rurę" switches the plan to tool 1201.
    QCOMPARE(doc().tool, 1201);
    // onScreen scrolls the pipe's first vertex to (300, 300), and the click lands there.
    click(onScreen(pipe->vertices.front()));
    QCOMPARE(doc().pointedPipe, static_cast<CWBase*>(pipe));
    main->typeList()->setCurrentIndex(main->typeList()->findText(type));
    buttonNamed(main, "Oblicz")->click();
    // The length is filled from the pipe's geometry and the project's scale.
    QCOMPARE(main->lengthEdit()->text().toDouble(), PipeLengthM(*pipe, doc().scaleDenominator, doc().pixelsPerCm) * 1.0);
    QVERIFY(!main->dropEdit()->text().isEmpty());
    buttonNamed(main, "Zastosuj")->click();
    QTRY_VERIFY(!frame_->findChild<CDlgPipeParams*>());
    // Applying closes the window, gives the pipe the chosen type, forgets the pointed pipe and
    // sets tool 1100.
    QCOMPARE(platform::toQString(pipe->elem->data->name), type);
    QCOMPARE(doc().pointedPipe, nullptr);
    QCOMPARE(doc().tool, 1100);

    // The lateral pipes: nothing marked is told; one marked sprinkler counts.
    pal->button(1001)->click();
    // Button 1001 opens the lateral-pipe window.
    auto* lateral = frame_->findChild<CDlgPipeParams*>();
    QVERIFY(lateral);
    buttonNamed(lateral, "Oblicz")->click();
    // With nothing marked, "Oblicz" asks for at least one sprinkler.
    QCOMPARE(lastMessage(), QString("Musi byc zaznaczony przynajmniej jeden zraszacz"));
    auto* sprinkler = firstObject<CWSprinkler>(kTypeSprinkler);
    QVERIFY(sprinkler);
    buttonNamed(lateral, QString::fromUtf8("Wskaż podłączone zraszacze/linie kr."))->click();
    click(onScreen(sprinkler->pos));
    // The click marks the sprinkler through its connected flag.
    QCOMPARE(*connectedFlag(*sprinkler), 1);
    buttonNamed(lateral, "Oblicz")->click();
    QCOMPARE(lastMessage(), QString("Rurociag nie zostal wybrany z rysunku"));
    // One marked sprinkler is counted in edit1030.
    QCOMPARE(lateral->findChild<QLineEdit*>("edit1030")->text(), QString("1"));
    // Closing clears the marks.
    lateral->close();
    QTRY_VERIFY(!frame_->findChild<CDlgPipeParams*>());
    // Closing the window clears the marks.
    QCOMPARE(*connectedFlag(*sprinkler), 0);

    // "Parametry kabli": told without a cable, then a cable measured and typed.
    pal->button(1045)->click();
    // Button 1045 opens the cable window.
    auto* cables = frame_->findChild<CDlgVoltageDrop*>();
    QVERIFY(cables);
    buttonNamed(cables, "Oblicz")->click();
    QCOMPARE(lastMessage(), QString::fromUtf8("Wybierz przewód elektryczny z rysunku."));
    auto* cable = firstObject<CWCable>(kTypeCable);
    QVERIFY(cable);
    buttonNamed(cables, QString::fromUtf8("Wskaż kabel"))->click();
    // "Wskaż kabel" switches the plan to tool 1204.
    QCOMPARE(doc().tool, 1204);
    click(onScreen(cable->vertices.front()));
    buttonNamed(cables, "Oblicz")->click();
    const float metres = CableLengthM(*cable, doc().scaleDenominator, doc().pixelsPerCm);
    // The length, to two decimals, comes from the cable's geometry and the scale.
    QCOMPARE(cables->lengthEdit()->text(), QString::fromStdString(platform::formatFixed(metres, 2)));
    // The element of the cable list's current row.
    const CElem* chosen = cables->calculation().cables()[cables->cableList()->currentIndex()].elem;
    // The voltage drop is recomputed from the length and the chosen cable's cross-section.
    QCOMPARE(cables->dropEdit()->text(),
             QString::fromStdString(platform::formatFixed(VoltageDrop(metres, ParseCrossSection(chosen)), 2)));
    buttonNamed(cables, "Zastosuj")->click();
    QTRY_VERIFY(!frame_->findChild<CDlgVoltageDrop*>());
    QCOMPARE(cable->elem, chosen);
    QCOMPARE(cable->hasType, 1);
    // Applying gives the cable its type and frees the tool.
    QCOMPARE(doc().tool, 0);
  }

  void sectionsAreAddedDescribedAndDeleted() {
    openSample();
    QCOMPARE(sectionList().count(), 3);
    trigger(kCmdSections);
    auto* dlg = frame_->findChild<CDlgSecSel*>();
    QVERIFY(dlg && dlg->isVisible());
    QCOMPARE(dlg->rowCount(), 3);
    QCOMPARE(dlg->rowButton(1)->text(), QString("Sekcja 2"));
    // Asked again, the section window is not opened a second time.
    trigger(kCmdSections);  // one at a time
    QCOMPARE(frame_->findChildren<CDlgSecSel*>().size(), 1);

    // A fourth section, current at once: the marked object goes into it.
    buttonNamed(dlg, QString::fromUtf8("Dodaj sekcję"))->click();
    // A fourth row, checked at once as the current section.
    QCOMPARE(dlg->rowCount(), 4);
    QVERIFY(dlg->rowButton(3)->isChecked());
    dlg->markingBox()->setChecked(true);
    // The marking box switches the plan to the section tool.
    QCOMPARE(doc().tool, static_cast<int>(kToolSection));
    CWSprinkler* moved = nullptr;
    std::map<CWBase*, int> before;
    for (const auto& o : doc().objects())
      if (!o->deleted) before[o.get()] = o->GetSectionNo();
    for (const auto& o : doc().objects())
      if (!o->deleted && o->listCode == kTypeSprinkler) moved = dynamic_cast<CWSprinkler*>(o.get());
    QVERIFY(moved);
    click(onScreen(moved->pos));
    // What lies there first (a pipe's end may) is marked.
    CWBase* marked = doc().selected;
    // Whatever the click took is marked; a pipe's end may lie at the sprinkler's point.
    QVERIFY(marked);
    // Sections count from zero, so 3 is the fourth.
    QCOMPARE(marked->GetSectionNo(), 3);
    // Recorded so that the deletion check below expects its new number.
    before[marked] = 3;
    dlg->markingBox()->setChecked(false);
    QCOMPARE(doc().tool, 0);

    // "..." of row 2: a colour, then the description with Polish letters.
    answerNextOf<QColorDialog>([](QColorDialog* colours) {
      // The colour dialog's answer registers the name dialog's answer, which waits past it.
      colours->setCurrentColor(QColor(10, 20, 30));
      colours->accept();
      answerNextOf<CDlgTextIn>([](CDlgTextIn* names) {
        names->edit()->setText(QString::fromUtf8("Rabata różana"));
        names->reject();  // what was typed stays, however it closes
      });
    });
    // Row 1's edit button belongs to section 2.
    dlg->rowEditButton(1)->click();
    QCOMPARE(sectionList().item(1).desc, platform::cp("Rabata różana"));
    QCOMPARE(sectionList().item(1).color, platform::rgb(10, 20, 30));

    // The system parameters from the dialog: one row per section with consumers.
    answerNextOf<CDlgSystemParams>([&](CDlgSystemParams* params) {
      // Two entries in the source list.
      QCOMPARE(params->sourceList()->topLevelItemCount(), 2);
      QCOMPARE(params->sectionList()->topLevelItemCount(), static_cast<int>(GatherSections(doc()).size()));
      // Row 1 starts with the number and the new description.
      QVERIFY(params->sectionList()->topLevelItem(1)->text(0).startsWith(QString::fromUtf8("2 (Rabata różana)")));
      params->grab().save(artefactDir() + "/system-parameters.png");
      params->accept();
    });
    buttonNamed(dlg, "Parametry hydrauliczne systemu")->click();

    // Deleting section 2 of 4: its objects leave, sections 3 and 4 move down.
    dlg->rowButton(1)->click();
    // Deleting section 2 of 4 shows a warning about reports and renumbering.
    buttonNamed(dlg, QString::fromUtf8("Usuń sekcję"))->click();
    QCOMPARE(lastMessage(), QString::fromUtf8("Usunięcie tej sekcji spowoduje zmiany w raportach i przenumerowanie sekcji!"));
    QCOMPARE(sectionList().count(), 3);
    QCOMPARE(dlg->rowCount(), 3);
    for (const auto& [o, was] : before) {
      // Objects of the deleted section, and those already at 0xFFFFFF, end at 0xFFFFFF. Section 2
      // (stored 2) becomes 1 and 3 becomes 2, while section 0 stays.
      const int expected = was == 0xFFFFFF || was == 1 ? 0xFFFFFF : was > 1 ? was - 1 : was;
      QCOMPARE(o->GetSectionNo(), expected);
    }
    QVERIFY(view()->modified);

    // Past 20 rows the list scrolls.
    while (dlg->rowCount() < 21) buttonNamed(dlg, QString::fromUtf8("Dodaj sekcję"))->click();
    // Rows are added until there are 21; past 20 the row area always shows its scroll bar.
    QCOMPARE(dlg->rowArea()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    dlg->grab().save(artefactDir() + "/sections-dialog.png");
    buttonNamed(dlg, QString::fromUtf8("Wyjdź"))->click();
    // "Wyjdź" closes the window, and QTRY waits for its deletion.
    QTRY_VERIFY(!frame_->findChild<CDlgSecSel*>());
  }

  void preferencesPropertiesAndPrices() {
    // Every setting is copied, to be restored at the end.
    const AppSettings kept = app().settings;
    // Preferences: a width of 4 shows as "2"; "10" stores 20; the size is
    // stored at once, the colours when it closes.
    app().settings.printWidthPipes = 4;
    // The current label height, so that a different size can be chosen: 14 if it is 12, else 12.
    const int height = app().settings.labelFontHeight;
    answerNextOf<CDlgSettings>([&](CDlgSettings* dlg) {
      QCOMPARE(dlg->widthList(1)->currentText(), QString("2"));
      dlg->widthList(1)->setCurrentIndex(9);
      dlg->sizeList()->setCurrentIndex(height == 12 ? 14 : 12);
      dlg->swatch(0)->setColour(platform::rgb(250, 250, 240));
      // Rejecting is enough; the checks below find all three changes stored.
      dlg->reject();
    });
    trigger(kCmdPreferences);
    QCOMPARE(app().settings.printWidthPipes, 20);
    QCOMPARE(app().settings.labelFontHeight, height == 12 ? 14 : 12);
    QCOMPARE(app().settings.backgroundColour, platform::rgb(250, 250, 240));

    // Project properties: told without a project; Polish letters reach the
    // report and the title block.
    trigger(kCmdProperties);
    // Without a project the properties command only says so.
    QCOMPARE(lastMessage(), QString::fromUtf8("Musisz najpierw stworzyć projekt, albo otworzyć istniejący"));
    openSample();
    answerNextOf<CDlgProjProp>([](CDlgProjProp* dlg) {
      // Field 0 of the properties dialog holds the investor.
      dlg->field(0)->setText(QString::fromUtf8("Łucja Żółkiewska"));
      buttonNamed(dlg, "Ok")->click();
    });
    trigger(kCmdProperties);
    QCOMPARE(doc().investor, platform::cp("Łucja Żółkiewska"));
    // The title block reads the same value.
    QCOMPARE(titleBlockTexts(doc()).investor, platform::cp("Łucja Żółkiewska"));
    const QString info = home_.filePath("info.html");
    // The info report is written to a file in the temporary home.
    QVERIFY(reports::writeReport(reports::ReportKind::Info, doc(), info.toStdString()));
    QFile infoFile(info);
    QVERIFY(infoFile.open(QIODevice::ReadOnly));
    // The file holds the name in the program's encoding.
    QVERIFY(infoFile.readAll().contains(QByteArray::fromStdString(platform::cp("Łucja Żółkiewska"))));

    // The multiplier 1.15 kept: prices and the reports follow, the
    // configuration holds it.
    CElem* priced = nullptr;
    // The last priced element of the plan, for comparing prices.
    for (const auto& o : doc().objects())
      if (!o->deleted && o->elem && o->elem->data && reports::reportPrice(*o->elem->data) > 0) priced = o->elem;
    QVERIFY(priced);
    const float price = reports::reportPrice(*priced->data);
    answerNextOf<CDlgPriceValue>([](CDlgPriceValue* dlg) {
      QCOMPARE(dlg->windowTitle(), QString::fromUtf8("Ustawienia mnożnika"));
      dlg->edit()->setText("0");
      // A multiplier of 0 is refused, and the dialog stays open.
      buttonNamed(dlg, "Zachowaj")->click();  // refused, stays open
      QVERIFY(dlg->isVisible());
      dlg->edit()->setText("1,15");
      buttonNamed(dlg, "Zachowaj")->click();
    });
    trigger(kCmdMultiplier);
    QCOMPARE(app().settings.priceMultiplier, 1.15f);
    // The report price follows the multiplier: the old price times 1.15, within 0.011.
    QVERIFY(std::abs(reports::reportPrice(*priced->data) - price * 1.15f) < 0.011f);
    AppSettings stored;
    // Read back from the stored configuration.
    loadRegistryValues(stored);
    QCOMPARE(stored.priceMultiplier, 1.15f);
    const QString summary = home_.filePath("summary.html");
    QVERIFY(reports::writeReport(reports::ReportKind::Summary, doc(), summary.toStdString()));
    QFile summaryFile(summary);
    QVERIFY(summaryFile.open(QIODevice::ReadOnly));
    // The summary shows the price with two decimals and a comma.
    QVERIFY(summaryFile.readAll().contains(QString::number(reports::reportPrice(*priced->data), 'f', 2).replace('.', ',').toLatin1()));
    // The VAT rate for the run only.
    const float vat = app().settings.vatPercent;
    // The VAT answer types 8.
    answerNextOf<CDlgPriceValue>([](CDlgPriceValue* dlg) {
      dlg->edit()->setText("8");
      buttonNamed(dlg, "OK")->click();
    });
    trigger(kCmdVat);
    QCOMPARE(app().settings.vatPercent, 8.0f);
    // Back to what the other tests expect.
    QCOMPARE(vat, kept.vatPercent);
    // Settings, the active multiplier and the stored multiplier are all set back.
    app().settings = kept;
    UpdatePrizeMulFactor(kept.priceMultiplier);
    saveMultiplier(kept.priceMultiplier);
  }

  void connectionSetsAreEditedAndKept() {
    // Without a project: a new set named in the name dialog, a pipe added.
    CDBSets& sets = *application().sets;
    // With no project, the application's own set collection is edited.
    answerNextOf<CDlgEditSets>([&](CDlgEditSets* dlg) {
      answerNextOf<CDlgTextIn>([](CDlgTextIn* names) {
        names->edit()->setText(QString::fromUtf8("Przyłącze"));
        names->accept();
      });
      buttonNamed(dlg, "Dodaj zestaw")->click();
      // The new set is listed with a leading "*".
      QCOMPARE(dlg->setList()->currentText(), QString::fromUtf8("*Przyłącze"));
      // The "Rury" filter lists only pipes.
      buttonNamed(dlg, "Rury")->click();
      QVERIFY(dlg->catalogueList()->count() > 0);
      for (int i = 0; i < dlg->catalogueList()->count(); ++i)
        QVERIFY(dlg->catalogueList()->item(i)->text().startsWith("Rura"));
      // The name search folds case and Polish letters.
      auto* search = dlg->findChild<QLineEdit*>("search");
      QVERIFY(search);
      buttonNamed(dlg, "Wszystkie")->click();
      // The search folds case and Polish letters.
      search->setText("ZLACZKA prosta");
      QVERIFY(dlg->catalogueList()->count() > 0);
      for (int i = 0; i < dlg->catalogueList()->count(); ++i)
        QVERIFY(dlg->catalogueList()->item(i)->text().startsWith(QString::fromUtf8("Złączka")));
      search->clear();
      buttonNamed(dlg, "Rury")->click();
      dlg->catalogueList()->setCurrentRow(0);
      // "->" moves the chosen catalogue row into the set.
      buttonNamed(dlg, "->")->click();
      QCOMPARE(dlg->elementList()->count(), 1);
      // The set now has a pipe.
      QCOMPARE(sets.item(dlg->currentSet()).hasPipe, 1);
      buttonNamed(dlg, QString::fromUtf8("Wyjście"))->click();
    });
    trigger(kCmdSets);
    // The sets file in user data holds the new name.
    QFile file(QString::fromStdString(platform::fileSys().filePath(platform::UserDataDir, "sets.zdb")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains(QByteArray::fromStdString(platform::cp("Przyłącze"))));
    // The palette's list 1024 offers the new set.
    QComboBox* palette = frame_->equipmentPalette()->list(1024);
    QVERIFY(palette->findText(QString::fromUtf8("*Przyłącze")) >= 0);

    // A set placed on the plan: deleting it asks, Cancel keeps both. (An
    // opened project comes with a collection of its own.)
    openSample();
    // After opening, the sets come from the project, so a fresh reference is taken.
    CDBSets& projectSets = *application().sets;
    CWBase* placed = firstObject<CWBase>(kTypeSet);
    QVERIFY(placed);
    // The placed set's kind word finds its record.
    const int index = projectSets.find(static_cast<int32_t>(placed->kindWord));
    QVERIFY(index >= 0);
    const CDBSetItem& set = projectSets.item(index);
    // The name as the dialog lists it: "*" in front when the set did not come from the project.
    const QString name = (set.fromProject() ? QString() : QString("*")) + platform::toQString(set.name);
    // Runs the dialog with `answer` for the deletion question, then sets the answer back to Ok.
    auto deleteIt = [&](platform::MessageAnswer answer) {
      messages_->answer = answer;
      answerNextOf<CDlgEditSets>([&](CDlgEditSets* dlg) {
        dlg->setList()->setCurrentIndex(dlg->setList()->findText(name));
        buttonNamed(dlg, QString::fromUtf8("Usuń zestaw"))->click();
        dlg->accept();
      });
      trigger(kCmdSets);
      messages_->answer = platform::MessageAnswer::Ok;
    };
    deleteIt(platform::MessageAnswer::Cancel);
    // The question warns that the set is in use.
    QVERIFY(lastMessage().startsWith("To jest zestaw"));
    QVERIFY(!placed->deleted);
    // Cancel leaves the object live and the record not erased.
    QCOMPARE(projectSets.item(index).erased, 0);
    deleteIt(platform::MessageAnswer::Ok);
    QVERIFY(placed->deleted);
    // Ok deletes the placed set with the record.
    QCOMPARE(projectSets.item(index).erased, 1);
    QVERIFY(view()->modified);
  }

  void extraReportElementsAreAddedAndRemoved() {
    openSample();
    const int before = extraReportElements().count();
    answerNextOf<CDlgAddRepSec>([&](CDlgAddRepSec* dlg) {
      // Sixteen categories.
      QCOMPARE(dlg->categoryList()->count(), 16);
      const int all = dlg->catalogueList()->count();
      dlg->categoryList()->setCurrentIndex(dlg->categoryList()->findText(QString::fromUtf8("Złączki")));
      dlg->filterBox()->setChecked(true);
      // The filter narrows the catalogue to a smaller, non-empty list.
      QVERIFY(dlg->catalogueList()->count() > 0 && dlg->catalogueList()->count() < all);
      dlg->catalogueList()->setCurrentRow(0);
      // A quantity of 0 is refused; 15 pieces go to section 2.
      answerNextOf<CDlgItemProp>([this](CDlgItemProp* props) {
        // The item dialog lists "Bez sekcji" first; a quantity of 0 is refused with a message, and
        // index 2 then is section 2.
        QCOMPARE(props->sectionList()->itemText(0), QString("Bez sekcji"));
        props->quantityEdit()->setText("0");
        props->accept();
        QCOMPARE(lastMessage(), QString::fromUtf8("Proszę wpisać wartość większą od 0."));
        props->sectionList()->setCurrentIndex(2);
        props->quantityEdit()->setText("15");
        props->accept();
      });
      buttonNamed(dlg, "Dodaj")->click();
      // The newest row of the element view.
      QTreeWidgetItem* row = dlg->elementView()->topLevelItem(dlg->elementView()->topLevelItemCount() - 1);
      QCOMPARE(row->text(0), QString("Sekcja 2"));
      QCOMPARE(row->text(1), dlg->catalogueList()->item(0)->text());
      QCOMPARE(row->text(2), QString("15"));
      dlg->grab().save(artefactDir() + "/extra-elements.png");
      buttonNamed(dlg, QString::fromUtf8("Wyjście"))->click();
    });
    trigger(kCmdExtraElements);
    QCOMPARE(extraReportElements().count(), before + 1);
    const ExtraReportElement added = extraReportElements().records().back();
    // Stored from zero: section 2 is 1.
    QCOMPARE(added.section, 1);
    QCOMPARE(added.quantity, 15.0f);
    QVERIFY(view()->modified);
    // The summary estimate counts it.
    const QString summary = home_.filePath("extra.html");
    QVERIFY(reports::writeReport(reports::ReportKind::Summary, doc(), summary.toStdString()));
    QFile file(summary);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The summary estimate includes the element's name.
    QVERIFY(file.readAll().contains(QByteArray::fromStdString(added.name)));
    // Removed again.
    answerNextOf<CDlgAddRepSec>([](CDlgAddRepSec* dlg) {
      // The last row is removed, and the count goes back.
      QTreeWidget* v = dlg->elementView();
      v->setCurrentItem(v->topLevelItem(v->topLevelItemCount() - 1));
      buttonNamed(dlg, QString::fromUtf8("Usuń element"))->click();
      dlg->accept();
    });
    trigger(kCmdExtraElements);
    QCOMPARE(extraReportElements().count(), before);
  }

  // The pixels of `colour` in `image`, and the box around them.
  static QRect pixelsOf(const QImage& image, QColor colour, int* count = nullptr) {
    // Box of all pixels exactly equal to the colour; it stays empty when there are none.
    QRect box;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == colour) {
          ++n;
          box |= QRect(x, y, 1, 1);
        }
    // The count is written only when a pointer is given.
    if (count) *count = n;
    return box;
  }

  // "Legenda", "Podziałka" and "Północ" in the preview's toolbar: off for a
  // project that never asked for them, on they change the sheet and the
  // layout that the project file keeps.
  void previewSwitchesTheLegendScaleBarAndNorthArrow() {
    openSample();
    trigger(kCmdPrintPreview);
    auto* preview = frame_->findChild<CPrintViewFrame*>();
    QVERIFY(preview && preview->isVisible());
    CPPrevTool* tool = preview->tool();
    // The three switches are all off on the sample.
    QVERIFY(!tool->legend->isChecked() && !tool->scaleBar->isChecked() && !tool->northArrow->isChecked());
    const QImage before = preview->sheet()->picture();
    tool->legend->click();
    tool->scaleBar->click();
    tool->northArrow->click();
    tool->north->setValue(30);
    // Each switch is stored in the print layout, with the arrow's angle of 30.
    QVERIFY(printLayout().extras.legend && printLayout().extras.scaleBar && printLayout().extras.northArrow);
    QCOMPARE(printLayout().extras.northDeg, 30.0);
    const QImage after = preview->sheet()->picture();
    QVERIFY(after != before);
    after.save(artefactDir() + "/print-preview-legend.png");

    // The scale bar is dragged with the mouse; the layout keeps where to.
    CPrintPrevWnd* sheet = preview->sheet();
    // The scale bar's box on the sheet as last drawn.
    const platform::Rect bar = sheet->drawn().scaleBarBox;
    QVERIFY(bar.right > bar.left);
    // The middle of that box, in viewport coordinates.
    const QPoint grab = sheet->sheetOrigin() + QPoint((bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2);
    sendMouse(sheet->viewport(), QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    sendMouse(sheet->viewport(), QEvent::MouseMove, grab + QPoint(60, -40), Qt::NoButton, Qt::LeftButton);
    sendMouse(sheet->viewport(), QEvent::MouseButtonRelease, grab + QPoint(60, -40), Qt::LeftButton, Qt::NoButton);
    const double ppcm = sheet->pixelsPerCm();
    // The move in pixels divided by the sheet's pixels per centimetre: 60 right is +60/ppcm cm and
    // 40 up is -40/ppcm, within 0.05.
    QVERIFY(std::fabs(printLayout().extras.scaleBarDx - 60 / ppcm) < 0.05);
    QVERIFY(std::fabs(printLayout().extras.scaleBarDy + 40 / ppcm) < 0.05);
    // Drawn again, so drawn() holds the new box.
    sheet->picture();
    // The box has moved 60 pixels right, within 1.
    QVERIFY(std::abs(sheet->drawn().scaleBarBox.left - (bar.left + 60)) <= 1);

    // At 1:50 the sample does not fit an A4 sheet: "Podziel na arkusze" is
    // offered, and its sheets are shown one by one.
    tool->legend->click();
    // With the legend off, split is not yet offered at the first scale.
    QVERIFY(!tool->split->isEnabled() || !tool->split->isChecked());
    tool->scaleEdit->setText("50");
    tool->setScale->click();
    // At 1:50 the split button is enabled, and the status bar says why.
    QVERIFY(tool->split->isEnabled());
    QVERIFY(preview->statusBar()->currentMessage().contains(QString::fromUtf8("Podziel na arkusze")));
    tool->split->click();
    QVERIFY(printLayout().extras.split);
    QVERIFY(tool->sheet->maximum() > 1);
    const QImage first = sheet->picture();
    tool->sheet->setValue(2);
    // The spin box counts sheets from 1; the sheet index counts from 0.
    QCOMPARE(sheet->sheetIndex(), 1);
    const QImage second = sheet->picture();
    QVERIFY(second != first);
    second.save(artefactDir() + "/print-preview-sheet-2.png");

    // A scale that would take more than 100 sheets asks first; "Nie" leaves
    // the plan on one sheet.
    messages_->shown.clear();
    // A scale needing more than 100 sheets asks first, and "No" keeps one sheet.
    messages_->answer = platform::MessageAnswer::No;
    tool->scaleEdit->setText("10");
    tool->setScale->click();
    messages_->answer = platform::MessageAnswer::Ok;
    QCOMPARE(messages_->shown.size(), size_t{1});
    QCOMPARE(platform::toQString(messages_->shown[0].caption), QString("Pytanie"));
    QVERIFY(!printLayout().extras.split && !tool->split->isChecked());
    QCOMPARE(tool->sheet->maximum(), 1);
    // Agreed to in the preview, the sheets are not asked about again when
    // the sheet goes to the printer.
    messages_->answer = platform::MessageAnswer::Yes;
    // Through the split button the question is answered Yes, giving more than 100 sheets.
    tool->split->click();
    messages_->answer = platform::MessageAnswer::Ok;
    QVERIFY(printLayout().extras.split);
    QVERIFY(tool->sheet->maximum() > 100);
    const size_t asked = messages_->shown.size();
    bool printerChosen = false;
    // The printer choice is replaced by a function that records the call and cancels printing.
    frame_->choosePrinter = [&](QPrinter&, QWidget*) {
      printerChosen = true;
      return false;
    };
    tool->print->click();
    frame_->choosePrinter = nullptr;
    QVERIFY(printerChosen);
    // Printing asked nothing more.
    QCOMPARE(messages_->shown.size(), asked);
    preview->close();
    // The extras are reset for the tests that follow.
    printLayout().extras = {};
  }

  void printPreviewSetsUpTheSheet() {
    newProject("100");
    // One pipe, 300 plan units long.
    frame_->equipmentPalette()->button(1008)->click();
    // One pipe 300 plan units long, drawn with the pipe tool and committed by the move.
    click(client(100, 100));
    click(client(400, 100));
    rightClick(client(400, 100));
    sendMouse(plan(), QEvent::MouseMove, client(420, 120), Qt::NoButton, Qt::NoButton);
    QVERIFY(firstObject<CWPipe>(kTypePipe));
    // An odd scroll origin, to check that leaving the preview restores it.
    view()->setScrollOrigin({-37, -21});
    const double zoomBefore = doc().zoom;
    const platform::Point scrollBefore = view()->scrollOrigin();

    trigger(kCmdPrintPreview);
    auto* preview = frame_->findChild<CPrintViewFrame*>();
    QVERIFY(preview && preview->isVisible());
    CPPrevTool* tool = preview->tool();
    QCOMPARE(tool->paper->currentText(), QString("A4"));
    QCOMPARE(tool->orientation->currentText(), QString("Poziomo"));
    QCOMPARE(tool->zoomBox->currentText(), QString("100%"));
    QCOMPARE(tool->scaleEdit->text(), QString("100"));
    QCOMPARE(printLayout().printScale, 100);
    // The paper width is stored as a double from the float 29.7.
    QCOMPARE(printLayout().paperWidth, static_cast<double>(29.7f));

    // The slider at 50 halves the pipe on the sheet, not on paper.
    const QColor pipe = platform::toQColor(app().settings.pipeColour);
    // The printed page at 50 before the slider moves.
    const QImage paperBefore = renderSheetImage(doc(), printLayout(), 50, {});
    int full = 0, half = 0;
    const QRect atFull = pixelsOf(preview->sheet()->picture(), pipe, &full);
    tool->lines->setValue(50);
    pixelsOf(preview->sheet()->picture(), pipe, &half);
    // Setting the line slider to 50 halves the pipe's pixel count on the preview, within a tenth.
    QVERIFY2(full > 0 && std::abs(half * 2 - full) <= full / 10, qPrintable(QString("%1 %2").arg(full).arg(half)));
    // The printed page is unchanged: the slider affects the preview only.
    QCOMPARE(renderSheetImage(doc(), printLayout(), 50, {}), paperBefore);
    preview->sheet()->picture().save(artefactDir() + "/print-preview.png");

    // "Ustal skalę" at 1:200 halves the plan; the title block keeps its size.
    tool->scaleEdit->setText("200");
    // At 1:200 the pipe's box is half as wide, within 4 pixels.
    tool->setScale->click();
    QCOMPARE(printLayout().printScale, 200);
    QCOMPARE(preview->sheet()->scale(), 200);
    const QRect atHalf = pixelsOf(preview->sheet()->picture(), pipe);
    QVERIFY2(std::abs(atHalf.width() * 2 - atFull.width()) <= 4,
             qPrintable(QString("%1 %2").arg(atFull.width()).arg(atHalf.width())));
    const SheetGeometry g100 = sheetGeometry(printLayout(), preview->sheet()->pixelsPerCm(), doc().pixelsPerCm,
                                             doc().scaleDenominator, 100);
    const SheetGeometry g200 = sheetGeometry(printLayout(), preview->sheet()->pixelsPerCm(), doc().pixelsPerCm,
                                             doc().scaleDenominator, 200);
    // The title block's unit is the same at both scales, while the plan's scale halves.
    QCOMPARE(g200.titleUnit, g100.titleUnit);
    QCOMPARE(g200.planScale * 2, g100.planScale);

    // "A1" in portrait: the zoom box shows 25 %.
    preview->command(32914)->trigger();
    // After commands 32914 and 32920 the paper is A1 in portrait, and the zoom box shows 25%.
    preview->command(32920)->trigger();
    QCOMPARE(tool->paper->currentText(), QString("A1"));
    QCOMPARE(tool->zoomBox->currentText(), QString("25%"));
    QCOMPARE(printLayout().paperWidth, static_cast<double>(59.4f));
    QVERIFY(preview->command(32920)->isChecked());
    // Margins and plan position through their dialogs.
    answerNextOf<CDlgPlanePos>([](CDlgPlanePos* dlg) {
      // "2,5" and "1" are typed; the check below finds y stored with the opposite sign.
      dlg->xEdit()->setText("2,5");
      dlg->yEdit()->setText("1");
      dlg->accept();
    });
    tool->position->click();
    QCOMPARE(printLayout().planOffsetX, 2.5);
    QCOMPARE(printLayout().planOffsetY, -1.0);

    // Printed from the preview at its scale, without asking; the same page
    // as verdimo-cli prints for the same layout and scale.
    const QString fromPreview = home_.filePath("preview.pdf");
    // Printing goes to a PDF at 600 dpi without a dialog.
    frame_->choosePrinter = [&](QPrinter& printer, QWidget*) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(fromPreview);
      printer.setResolution(600);
      return true;
    };
    preview->command(32842)->trigger();
    frame_->choosePrinter = nullptr;
    const QString saved = home_.filePath("printed.prj"), fromCli = home_.filePath("cli.pdf");
    answerNextOf<QFileDialog>([saved](QFileDialog* dlg) { typeFileName(dlg, saved); });
    // Saved so the command-line program can print the same layout.
    frame_->runCommand(kCmdSave);
    QProcess cli;
    cli.start(QStringLiteral(VERDIMO_CLI), {"print", saved, "-o", fromCli, "--user-data", home_.filePath("cli-data")});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    // Returns the text from "/MediaBox" up to its closing bracket, or an empty array when the file
    // or the key is missing.
    auto mediaBox = [](const QString& path) {
      QFile f(path);
      if (!f.open(QIODevice::ReadOnly)) return QByteArray();
      const QByteArray bytes = f.readAll();
      const int at = bytes.indexOf("/MediaBox");
      return at < 0 ? QByteArray() : bytes.mid(at, bytes.indexOf(']', at) - at);
    };
    QVERIFY(!mediaBox(fromPreview).isEmpty());
    // The preview and the command line print pages of the same size.
    QCOMPARE(mediaBox(fromPreview), mediaBox(fromCli));

    // Back to the project: the plan view as it was.
    preview->command(32848)->trigger();
    // Command 32848 closed the preview; QTRY waits for its deletion.
    QTRY_VERIFY(!frame_->findChild<CPrintViewFrame*>());
    QCOMPARE(doc().zoom, zoomBefore);
    QCOMPARE(view()->scrollOrigin(), scrollBefore);
    QCOMPARE(doc().printing, 0);
    // Zoom, scroll, the printing flag and the pen factor are all as before.
    QCOMPARE(app().previewPenFactor, 1.0f);
  }

  void printCommandAsksTheScale() {
    frame_->runCommand(kCmdPrint);
    // Without a project the print command only says so.
    QCOMPARE(lastMessage(), QString::fromUtf8("Aby właczyć opcje wydruku należy otworzyć projekt"));
    newProject("250");
    int asked = -1;
    answerNextOf<CDlgPrintSetup>([&](CDlgPrintSetup* dlg) {
      // The dialog offers the project's scale, 250.
      asked = dlg->edit()->text().toInt();
      dlg->edit()->setText("500");
      dlg->accept();
    });
    const QString pdf = home_.filePath("scaled.pdf");
    frame_->choosePrinter = [&](QPrinter& printer, QWidget*) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return true;
    };
    trigger(kCmdPrint);
    frame_->choosePrinter = nullptr;
    QCOMPARE(asked, 250);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file starts with a PDF header.
    QVERIFY(file.readAll().startsWith("%PDF"));
  }

  void catalogueBrowserListsFiltersAndPrices() {
    openSample();
    CPartix& cat = application().catalogue;
    // The first priced rotary sprinkler of the plan, for the price test.
    CElem* used = nullptr;
    // The last live rotary sprinkler with an element.
    for (const auto& o : doc().objects())
      if (!o->deleted && o->listCode == kTypeSprinkler && o->elem) used = o->elem;
    QVERIFY(used);
    answerNextDialog([&](QWidget* w) {
      QCOMPARE(w->windowTitle(), QString::fromUtf8("Przeglądanie bazy danych"));
      auto* list = w->findChild<QListWidget*>("list1002");
      auto* tabs = w->findChild<QTabBar*>("tabs1013");
      auto* filter = w->findChild<QPushButton*>("button1082");
      auto* category = w->findChild<QComboBox*>("list1081");
      auto* sub = w->findChild<QComboBox*>("list1086");
      auto* search = w->findChild<QLineEdit*>("search");
      QVERIFY(list && tabs && filter && category && sub && search);
      // One tab per kind, 25 in all.
      QCOMPARE(tabs->count(), 25);
      // Without the filter every element that is neither archived nor deleted.
      int offered = 0;
      // The browser lists every element that has data and is neither archived nor deleted.
      for (CElem* e = cat.head; e; e = e->next) offered += e->data && !e->archived && !e->deleted;
      QCOMPARE(list->count(), offered);
      // An element of every kind shows its page, its tab and its picture.
      auto show = [&](CElem* e) {
        // Searches by catalogue number, bounded to 15 characters since the field need not end in a
        // terminator, then selects the row named like the element and returns its kind's page.
        const QString name = platform::toQString(elementName(e));
        search->setText(platform::toQString(std::string(e->data->catalogueNo, strnlen(e->data->catalogueNo, 15))));
        for (int i = 0; i < list->count(); ++i)
          if (list->item(i)->text() == name) list->setCurrentRow(i);
        return w->findChild<QWidget*>(QString("page%1").arg(e->kind));
      };
      std::set<int> kinds;
      for (CElem* e = cat.head; e; e = e->next) {
        // Only the first element of each kind is shown.
        if (!e->data || e->archived || e->deleted || kinds.count(static_cast<int>(e->kind))) continue;
        kinds.insert(static_cast<int>(e->kind));
        QWidget* page = show(e);
        QVERIFY2(page, qPrintable(QString("kind %1").arg(e->kind)));
        // The current tab's text and kind code come from kPartixKindTable.
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QString::fromUtf8(kPartixKindTable[tabs->currentIndex()].name));
        QCOMPARE(kPartixKindTable[tabs->currentIndex()].code, static_cast<int>(e->kind));
        QWidget* picture = nullptr;
        for (QWidget* c : page->findChildren<QWidget*>())
          if (c->accessibleName() == QString::fromUtf8("zdj./ryc.") && c->width() == 150) picture = c;
        QVERIFY(picture);
        if (e->data->picture[0]) {
          const QImage shot = picture->grab().toImage();
          int lit = 0;
          // Every fifth pixel each way is sampled; one non-black sample is enough.
          for (int y = 0; y < shot.height(); y += 5)
            for (int x = 0; x < shot.width(); x += 5) lit += shot.pixelColor(x, y) != QColor(Qt::black);
          QVERIFY2(lit > 0, qPrintable(QString::fromLatin1(e->data->picture)));
        }
      }
      // All 25 kinds appeared.
      QCOMPARE(static_cast<int>(kinds.size()), 25);
      w->grab().save(artefactDir() + "/catalogue-browser.png");
      // The browser leaves no control unnamed.
      QVERIFY2(unnamedControls(w).isEmpty(), qPrintable(unnamedControls(w).join(", ")));
      // A value typed into a page is gone when the element is chosen again.
      QWidget* page = show(used);
      // A name is typed on the page; setText does not emit textEdited, so that signal is emitted
      // as typing would.
      auto* name = page->findChild<QLineEdit*>("edit1011");
      name->setText("zmieniona");
      emit name->textEdited("zmieniona");
      search->clear();
      // Another row is chosen, then the element again.
      list->setCurrentRow(list->currentRow() == 0 ? 1 : 0);
      page = show(used);
      QCOMPARE(page->findChild<QLineEdit*>("edit1011")->text(), platform::toQString(elementName(used)));
      // The catalogue's own name never took the typed value.
      QCOMPARE(elementName(used).find("zmieniona"), std::string::npos);
      // The search finds by name fragment.
      search->setText("PE 32");
      // Every row found for "PE 32" contains it, in any case.
      QVERIFY(list->count() > 0);
      for (int i = 0; i < list->count(); ++i) QVERIFY(list->item(i)->text().contains("PE 32", Qt::CaseInsensitive));
      // Case and Polish letters do not matter, on either side.
      QStringList valves;
      // The expected list is built from the catalogue with either spelling.
      for (CElem* e = cat.head; e; e = e->next) {
        if (!e->data || e->archived || e->deleted) continue;
        const QString n = platform::toQString(elementName(e));
        if (n.contains(QString::fromUtf8("zawór"), Qt::CaseInsensitive) || n.contains("zawor", Qt::CaseInsensitive))
          valves << n;
      }
      valves.sort();
      QVERIFY(valves.size() >= 2);
      QVERIFY(std::any_of(valves.begin(), valves.end(), [](const QString& n) { return n.startsWith(QString::fromUtf8("Elektrozawór")); }));
      QVERIFY(std::any_of(valves.begin(), valves.end(), [](const QString& n) { return n.startsWith(QString::fromUtf8("Zawór spustowy")); }));
      // Four spellings of the word give the same list.
      for (const char* typed : {"zawor", "ZAWÓR", "Zawór", "zAwOr"}) {
        search->setText(QString::fromUtf8(typed));
        QStringList found;
        for (int i = 0; i < list->count(); ++i) found << list->item(i)->text();
        found.sort();
        QCOMPARE(found, valves);
      }
      search->setText(QString::fromUtf8("złączka"));
      const int withLetters = list->count();
      QVERIFY(withLetters >= 5);
      search->setText("ZLACZKA");
      // With and without Polish letters, the same count.
      QCOMPARE(list->count(), withLetters);
      search->clear();
      // "Studzienki", "okrągłe" with the filter: round valve boxes only.
      filter->click();
      // Category 11 and subcategory 1 with the filter on.
      category->setCurrentIndex(11);
      sub->setCurrentIndex(1);
      QVERIFY(list->count() > 0);
      for (int i = 0; i < list->count(); ++i) {
        // Each row's element is kept in UserRole as a pointer.
        auto* e = static_cast<CElem*>(list->item(i)->data(Qt::UserRole).value<void*>());
        QVERIFY(e->kind == kKindValveBox && static_cast<CStud*>(e->data)->isRound != 0);
      }
      filter->click();
      // The filter off, the full list returns.
      QCOMPARE(list->count(), offered);
      // A final price kept with "Zachowaj".
      page = show(used);
      // The final price dialog is answered with "123,45".
      answerNextDialog([](QWidget* price) {
        QCOMPARE(price->windowTitle(), QString::fromUtf8("Edycja ceny końcowej"));
        price->findChild<QLineEdit*>("editFinal")->setText("123,45");
        buttonNamed(price, "Zachowaj")->click();
      });
      page->findChild<QPushButton*>("button1094")->click();
      // The page's button shows the price with a point.
      QCOMPARE(page->findChild<QPushButton*>("button1094")->text(), QString("123.45"));
      buttonNamed(w, QString::fromUtf8("Wyjście"))->click();
    });
    trigger(kCmdBrowse);
    QCOMPARE(used->data->finalPrice, 123.45f);
    QFile prices(QString::fromStdString(platform::fileSys().filePath(platform::UserDataDir, "prizes.db")));
    QVERIFY(prices.open(QIODevice::ReadOnly));
    // The prices file holds the new price.
    QVERIFY(prices.readAll().contains("123.45"));
    const QString summary = home_.filePath("priced.html");
    QVERIFY(reports::writeReport(reports::ReportKind::Summary, doc(), summary.toStdString()));
    QFile report(summary);
    QVERIFY(report.open(QIODevice::ReadOnly));
    // The summary shows it with a comma.
    QVERIFY(report.readAll().contains("123,45"));
    // Taken back (an empty final price), so that the other tests price as before.
    answerNextDialog([&](QWidget* w) {
      // Searches by catalogue number again; row 0 is then the element.
      auto* search = w->findChild<QLineEdit*>("search");
      search->setText(platform::toQString(std::string(used->data->catalogueNo, strnlen(used->data->catalogueNo, 15))));
      auto* list = w->findChild<QListWidget*>("list1002");
      list->setCurrentRow(0);
      QWidget* page = w->findChild<QWidget*>(QString("page%1").arg(used->kind));
      QVERIFY(page);
      answerNextDialog([](QWidget* price) {
        price->findChild<QLineEdit*>("editFinal")->clear();
        buttonNamed(price, "Zachowaj")->click();
      });
      page->findChild<QPushButton*>("button1094")->click();
      buttonNamed(w, QString::fromUtf8("Wyjście"))->click();
    });
    trigger(kCmdBrowse);
    // A cleared final price is stored as 0.
    QCOMPARE(used->data->finalPrice, 0.0f);
  }

  void catalogueBrowserPagesEditRowsAndInfo() {
    CPartix& cat = application().catalogue;
    CElem* sprinkler = nullptr;
    CElem* base = nullptr;
    for (CElem* e = cat.head; e; e = e->next) {
      if (!e->data || e->archived || e->deleted) continue;
      if (!sprinkler && e->kind == kKindSprinkler) sprinkler = e;
      if (!base && e->kind == kKindHadarBase) base = e;
    }
    QVERIFY(sprinkler && base);
    // The sprinkler's nozzle count in the catalogue, to compare after editing.
    const int nozzles = static_cast<CDBSprinkler*>(sprinkler->data)->nozzleCount;
    // The version may fill its array, so its length is bounded by strnlen.
    const std::string version(cat.version, strnlen(cat.version, sizeof cat.version));
    // The base's first component and its price, restored at the end.
    auto* component = &static_cast<CMicroSprinklerHADAR*>(base->data)->components[0];
    const float componentFinal = component->componentFinalPrice;
    answerNextDialog([&](QWidget* w) {
      auto* list = w->findChild<QListWidget*>("list1002");
      auto* search = w->findChild<QLineEdit*>("search");
      auto choose = [&](CElem* e) {
        search->setText(platform::toQString(elementName(e)));
        // -1 and then 0, so the row change fires even when row 0 was already current.
        list->setCurrentRow(-1);
        list->setCurrentRow(0);
        return w->findChild<QWidget*>(QString("page%1").arg(e->kind));
      };
      // "+" asks a nozzle name and appends it; "-" asks first (Cancel keeps).
      QWidget* page = choose(sprinkler);
      // The nozzle rows list one row per nozzle of the sprinkler.
      auto* rows = page->findChild<QListWidget*>("list1068");
      QCOMPARE(rows->count(), nozzles);
      answerNextDialog([](QWidget* name) {
        QCOMPARE(name->windowTitle(), QString::fromUtf8("Wpisz nazwę"));
        name->findChild<QLineEdit*>("edit1013")->setText("N99");
        buttonNamed(name, "OK")->click();
      });
      // "+" appends the named nozzle and makes it current.
      buttonNamed(page, "+")->click();
      QCOMPARE(rows->count(), nozzles + 1);
      QCOMPARE(rows->currentItem()->text(), QString("N99"));
      page->findChild<QLineEdit*>("edit1056")->setText("2.5");
      // Emitted by hand, as setText does not emit textEdited.
      emit page->findChild<QLineEdit*>("edit1056")->textEdited("2.5");
      // Answers the confirmation box with the given button.
      auto answerQuestion = [](QMessageBox::StandardButton answer) {
        answerNextOf<QMessageBox>([answer](QMessageBox* box) {
          QCOMPARE(box->text(), QString::fromUtf8("Czy napewno chcesz skasować dane ostatniej dyszy ???"));
          box->button(answer)->click();
        });
      };
      answerQuestion(QMessageBox::Cancel);
      buttonNamed(page, "-")->click();
      // Cancel keeps the row; Ok below removes it.
      QCOMPARE(rows->count(), nozzles + 1);
      answerQuestion(QMessageBox::Ok);
      buttonNamed(page, "-")->click();
      QCOMPARE(rows->count(), nozzles);
      // The catalogue itself is untouched.
      QCOMPARE(static_cast<int>(static_cast<CDBSprinkler*>(sprinkler->data)->nozzleCount), nozzles);

      // A HADAR base: its components, a component price for this run only.
      page = choose(base);
      // The base's component tree.
      auto* components = page->findChild<QTreeWidget*>("list1002");
      QVERIFY(components && components->topLevelItemCount() > 0);
      components->setCurrentItem(components->topLevelItem(0));
      answerNextDialog([](QWidget* price) {
        price->findChild<QLineEdit*>("editFinal")->setText("7,5");
        buttonNamed(price, "OK")->click();
      });
      buttonNamed(page, QString::fromUtf8("Edytuj cenę"))->click();
      // "7,5" is shown as "7.50".
      QCOMPARE(components->topLevelItem(0)->text(3), QString("7.50"));

      // "Info Bazy" changes the texts for the run.
      answerNextDialog([](QWidget* info) {
        QCOMPARE(info->windowTitle(), QString("DataBase Info"));
        info->findChildren<QLineEdit*>().front()->setText("2026.12 test");
        buttonNamed(info, "OK")->click();
      });
      // "Info Bazy" changes the catalogue's version text for this run.
      buttonNamed(w, "Info Bazy")->click();
      buttonNamed(w, QString::fromUtf8("Wyjście"))->click();
    });
    trigger(kCmdBrowse);
    QCOMPARE(std::string(cat.version), std::string("2026.12 test"));
    QCOMPARE(component->componentFinalPrice, 7.5f);
    QFile prices(QString::fromStdString(platform::fileSys().filePath(platform::UserDataDir, "prizes.db")));
    // The component price is not written to the prices file, when that file exists.
    if (prices.open(QIODevice::ReadOnly)) QVERIFY(!prices.readAll().contains("7.5"));
    // As they were, for the other tests.
    std::memcpy(cat.version, version.c_str(), version.size() + 1);
    // The component's price is put back for the other tests, after the version was copied back
    // with its terminator.
    component->componentFinalPrice = componentFinal;
  }

  void sectionRowButton() {
    // A section row button on its own, in no window.
    CMButton b;
    b.rowNumber = 2;
    b.setButtonText(platform::cp("Sekcja trawnika"));
    b.resize(160, 22);
    // The face is 0xDCDCDC unselected and 0xFFFFFF selected.
    QCOMPARE(b.faceColour, 0xDCDCDCu);
    QCOMPARE(b.accessibleName(), QString("Sekcja trawnika"));
    b.SetSelected(1);
    QCOMPARE(b.faceColour, 0xFFFFFFu);
    QImage face(b.size(), QImage::Format_RGB32);
    b.render(&face);
    // A point on the face is white; the corner shows the outline.
    QCOMPARE(face.pixelColor(80, 18), QColor(Qt::white));
    QCOMPARE(face.pixelColor(0, 0), QColor(Qt::black));  // the outline
    b.SetSelected(0);
    QCOMPARE(b.faceColour, 0xDCDCDCu);
  }

  // A small garden designed with the palette and the mouse, kept as a
  // picture; what it saves is what opens again.
  void aSmallGardenDesignedWithThePalette() {
    newProject("100");
    CPlovSysToolbar* pal = frame_->equipmentPalette();
    // The house and the lawn.
    trigger(11130);
    // Command 11130 chooses the building fill for the rectangle that follows.
    trigger(kCmdRectangle);
    drag(client(60, 60), client(300, 220));
    trigger(11100);
    trigger(kCmdArea);
    // The fifth click, 1 pixel from the first vertex, closes the lawn.
    for (QPoint p : {client(40, 260), client(900, 260), client(900, 700), client(40, 700), client(41, 261)}) click(p);
    // The source, a box of two valves, a controller.
    answerSourceParameters("3.5", "4");
    // A source, a valve box with two valves inside, and a controller.
    pal->button(1011)->click();
    click(client(320, 240));
    pal->button(1021)->click();
    click(client(380, 240));
    pal->button(1010)->click();
    click(client(370, 240));
    click(client(395, 240));
    pal->button(1013)->click();
    click(client(320, 120));
    // A dozen sprinklers of several kinds on the lawn.
    pal->button(1007)->click();
    // Six rotary sprinklers, then two each of three other kinds: twelve sprinklers in all.
    for (QPoint p : {client(80, 300), client(480, 300), client(860, 300), client(80, 660), client(480, 660),
                     client(860, 660)})
      click(p);
    pal->button(1019)->click();
    for (QPoint p : {client(280, 480), client(680, 480)}) click(p);
    pal->button(1014)->click();
    for (QPoint p : {client(280, 600), client(680, 600)}) click(p);
    pal->button(1026)->click();
    for (QPoint p : {client(200, 400), client(760, 400)}) click(p);
    // Pipes from the valves and a cable to the controller.
    pal->button(1008)->click();
    // Each pipe starts at a valve and ends at a sprinkler; the move after the right button commits
    // it.
    for (QPoint p : {client(370, 240), client(370, 300), client(80, 300)}) click(p);
    rightClick(client(80, 300));
    sendMouse(plan(), QEvent::MouseMove, client(90, 310), Qt::NoButton, Qt::NoButton);
    for (QPoint p : {client(395, 240), client(395, 300), client(860, 300)}) click(p);
    rightClick(client(860, 300));
    sendMouse(plan(), QEvent::MouseMove, client(850, 310), Qt::NoButton, Qt::NoButton);
    pal->button(1017)->click();
    // A cable from the controller toward the valve box.
    for (QPoint p : {client(320, 120), client(380, 120), client(380, 235)}) click(p);
    rightClick(client(380, 235));
    sendMouse(plan(), QEvent::MouseMove, client(390, 230), Qt::NoButton, Qt::NoButton);
    trigger(kCmdEdit);
    view()->renderNow();
    QDir().mkpath(artefactDir());
    QVERIFY(frame_->grab().save(artefactDir() + "/small_garden.png"));

    int sprinklers = 0;
    for (const auto& o : doc().objects())
      sprinklers += o->listCode == kTypeSprinkler || o->listCode == kTypeMicroSprinkler ||
                    o->listCode == kTypeMicroHadar || o->listCode == kTypeRws;
    QCOMPARE(sprinklers, 12);
    std::vector<std::pair<int, float>> flows;
    // List codes and flows in object order.
    for (const auto& o : doc().objects()) flows.push_back({o->listCode, o->GetFlow()});
    const QString path = QDir(home_.path()).filePath("projects/ogrod_maly.prj");
    answerNextDialog([path](QWidget* w) {
      auto* dlg = qobject_cast<QFileDialog*>(w);
      QVERIFY(dlg);
      typeFileName(dlg, path);
    });
    trigger(kCmdSave);
    QVERIFY(frame_->openProjectFile(path));
    std::vector<std::pair<int, float>> reopened;
    for (const auto& o : doc().objects()) reopened.push_back({o->listCode, o->GetFlow()});
    QCOMPARE(reopened.size(), flows.size());
    for (size_t i = 0; i < flows.size(); ++i) {
      QCOMPARE(reopened[i].first, flows[i].first);
      // Reopened, each flow agrees within 1e-4.
      QVERIFY2(std::fabs(reopened[i].second - flows[i].second) < 1e-4f, qPrintable(QString::number(i)));
    }
    // The command line reads the same plan: the same objects with the same flows.
    QProcess cli;
    // The child inherits the environment, including the temporary user-data folders.
    cli.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    cli.start(QStringLiteral(VERDIMO_CLI), {"hydraulics", path});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    // The command line prints JSON with the source capacity and the objects in order.
    const QJsonObject json = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    QCOMPARE(json.value("sourceCapacity").toDouble(), 4.0);
    const QJsonArray objects = json.value("objects").toArray();
    QCOMPARE(static_cast<size_t>(objects.size()), flows.size());
    for (int i = 0; i < objects.size(); ++i) {
      const QJsonObject o = objects[i].toObject();
      QCOMPARE(o.value("listCode").toInt(), flows[static_cast<size_t>(i)].first);
      QVERIFY2(std::fabs(o.value("flow").toDouble() - flows[static_cast<size_t>(i)].second) < 1e-4,
               qPrintable(QString::number(i)));
    }
    // Its summary estimate from the menu is the command line's, byte for byte.
    trigger(kCmdSummaryOpen);
    // The menu writes the summary to temp_z.html in the projects folder.
    const QString fromMenu = QDir(home_.path()).filePath("projects/temp_z.html");
    const QString fromCli = QDir(home_.path()).filePath("summary_cli.html");
    cli.start(QStringLiteral(VERDIMO_CLI), {"report", "summary", path, "-o", fromCli});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    QFile a(fromMenu), b(fromCli);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // The two files are identical byte for byte.
    QCOMPARE(a.readAll(), b.readAll());
  }

  // What testing the model found unguarded: a reduced rotary sprinkler's
  // radius after reopening, and a text of only the euro sign.
  void reducedRadiusAndEuroSignReopen() {
    newProject("100");
    CPlovSysToolbar* pal = frame_->equipmentPalette();
    answerSourceParameters("3", "4");
    pal->button(1011)->click();
    click(client(60, 60));
    pal->button(1007)->click();
    click(client(300, 300));
    auto* s = dynamic_cast<CWSprinkler*>(doc().objects().back().get());
    QVERIFY(s);
    // A reduction of 0.6, and the radius it gives, to compare after reopening.
    s->ReduceRadius(0.6f);
    const int radius = s->radiusPx;
    answerNextDialog([](QWidget* w) {
      auto* dlg = qobject_cast<CDLGFonSettings*>(w);
      QVERIFY(dlg);
      dlg->textEdit()->setText(QString::fromUtf8("€"));
      dlg->accept();
    });
    trigger(kCmdText);
    click(client(500, 100));
    auto* text = dynamic_cast<CWText*>(doc().objects().back().get());
    QVERIFY(text);
    // The euro sign is stored as the single byte 0x80 in the program's text encoding.
    QCOMPARE(text->text, std::string("\x80"));
    const QString path = QDir(home_.path()).filePath("projects/euro.prj");
    answerNextDialog([path](QWidget* w) {
      auto* dlg = qobject_cast<QFileDialog*>(w);
      QVERIFY(dlg);
      typeFileName(dlg, path);
    });
    trigger(kCmdSave);
    QVERIFY(frame_->openProjectFile(path));
    CWSprinkler* again = nullptr;
    CWText* textAgain = nullptr;
    for (const auto& o : doc().objects()) {
      if (auto* x = dynamic_cast<CWSprinkler*>(o.get())) again = x;
      if (auto* x = dynamic_cast<CWText*>(o.get())) textAgain = x;
    }
    QVERIFY(again && textAgain);
    QCOMPARE(again->GetReduction(), 0.6f);
    // The reduction and the reduced radius survive saving and reopening.
    QCOMPARE(again->radiusPx, radius);
    QCOMPARE(platform::toQString(textAgain->text), QString::fromUtf8("€"));
  }

  void untitledProjectsAreAutosavedByNumber() {
    newProject("100");
    trigger(kCmdRectangle);
    drag(client(10, 10), client(90, 60));
    CAutosave& clock = application().autosave;
    // The autosave counter starts at 0.
    QCOMPARE(clock.counter, 0);
    clock.intervalMs = 1;
    clock.enabled = 1;
    for (int i = 1; i <= 3; ++i) {
      // The last tick is set 5 ticks back with an interval of 1, so each tick is due.
      clock.lastTick = CAutosave::nowTicks() - 5;
      frame_->autosaveTick();
      // Files are numbered 1, 2, 3 in the projects folder.
      QVERIFY(QFile::exists(QDir(home_.path()).filePath(QString("projects/autosave%1.prj").arg(i))));
    }
    // The project stays untitled: the next Save still asks for its name.
    QCOMPARE(frame_->windowTitle(), QString("VERDIMO ver. 4.2 [Nowy][*]"));
    // Autosave leaves the project untitled and unsaved.
    QVERIFY(app().projectUntitled);
    QVERIFY(!view()->saved);
  }

  void helpAndAbout() {
    trigger(kCmdHelp);
    // Help is handed to the desktop once, as an existing file.
    QCOMPARE(shell_->opened.size(), size_t{1});
    QVERIFY(QString::fromStdString(shell_->opened[0]).endsWith("/Help/Help.html"));
    QVERIFY(QFile::exists(QString::fromStdString(shell_->opened[0])));
    QString shown;
    answerNextDialog([&shown](QWidget* w) {
      for (auto* label : w->findChildren<QLabel*>()) shown += label->text();
      qobject_cast<QDialog*>(w)->accept();
    });
    trigger(kCmdAbout);
    // The about box shows the program name and version.
    QVERIFY(shown.contains("VERDIMO ver. 4.2 (03.2018)"));
  }

  void saveAskAndReopen() {
    newProject("100");
    trigger(11130);  // "Budynek"
    trigger(kCmdRectangle);
    drag(client(40, 40), client(200, 160));
    const QString path = QDir(home_.path()).filePath("projects/ogrod.prj");
    // Save on a new project asks for the name, offering "nowy".
    answerNextDialog([path](QWidget* w) {
      auto* dlg = qobject_cast<QFileDialog*>(w);
      QVERIFY(dlg);
      // The name offered for a new project is "nowy.prj".
      QVERIFY(dlg->selectedFiles().value(0).endsWith("nowy.prj"));
      typeFileName(dlg, path);
    });
    trigger(kCmdSave);
    QVERIFY(QFile::exists(path));
    QCOMPARE(frame_->windowTitle(), QString("VERDIMO ver. 4.2 [%1][*]").arg(path));
    // The status bar starts with the saved message and the path.
    QVERIFY(frame_->statusMessage().startsWith(QString::fromUtf8("Zapisano plik:  ") + path));
    // A click after saving, then Close: nothing changed, nothing asked.
    trigger(kCmdEdit);
    // A click on an empty spot in edit mode changes nothing.
    click(client(600, 500));
    messages_->shown.clear();
    trigger(kCmdClose);
    // Closing asked nothing.
    QVERIFY(messages_->shown.empty());
    QVERIFY(!view());

    // Reopened, the plan is the same, and saving again writes the same bytes.
    QFile saved(path);
    // The saved bytes, to compare after saving again.
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();
    QVERIFY(frame_->openProjectFile(path));
    QCOMPARE(liveTerrain(), 1);
    QCOMPARE(doc().terrain()[0]->fillKind, static_cast<int>(kFillBuilding));
    trigger(kCmdSave);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Saving the reopened plan writes the same bytes.
    QCOMPARE(saved.readAll(), before);
    saved.close();

    // After a change, Close asks; Cancel keeps the project open.
    trigger(kCmdCircle);
    // A circle is drawn, so the plan has changed.
    drag(client(300, 300), client(330, 300));
    messages_->answer = platform::MessageAnswer::Cancel;
    trigger(kCmdClose);
    // Close asks once; Cancel keeps the project open.
    QCOMPARE(messages_->shown.size(), size_t{1});
    QCOMPARE(platform::toQString(messages_->shown[0].text), QString::fromUtf8("Czy chcesz zapisać zmiany w pliku ???"));
    QCOMPARE(messages_->shown[0].caption, std::string("Pytanie !!!"));
    QVERIFY(view());
    messages_->answer = platform::MessageAnswer::No;
    trigger(kCmdClose);
    // "No" closes without saving.
    QVERIFY(!view());
  }

  void reportsGoToTheDesktop() {
    messages_->shown.clear();
    frame_->runCommand(kCmdSummarySave);
    QCOMPARE(messages_->shown.size(), size_t{1});
    // Without a project the summary command says so.
    QCOMPARE(messages_->shown[0].text, std::string("Musisz najpierw stworzyc projekt, albo otworzyc istniejacy"));
    frame_->runCommand(kCmdSummaryOpen);
    // The second command adds no message.
    QCOMPARE(messages_->shown.size(), size_t{1});

    QVERIFY(frame_->openProjectFile(QString(VERDIMO_PROGRAM_DIR) + "/Projekty/Ogrod_przykladowy.prj"));
    trigger(kCmdSummaryOpen);
    trigger(kCmdInfoPrint);
    const QString projects = QDir(home_.path()).filePath("projects");
    // The summary opened from the menu is written to the projects folder.
    QVERIFY(QFile::exists(projects + "/temp_z.html"));
    QCOMPARE(shell_->printed.size(), size_t{1});
    // The info report goes to the desktop printer with its heading.
    QVERIFY(QString::fromStdString(shell_->printed[0]).contains("INFORMACJE O PROJEKCIE"));

    // The exports: the file chosen, written and handed to the desktop.
    const QString csv = home_.filePath("kosztorys.csv"), pdf = home_.filePath("informacje.pdf");
    answerNextOf<QFileDialog>([csv](QFileDialog* dlg) { typeFileName(dlg, csv); });
    trigger(kCmdSummaryCsv);
    QFile csvFile(csv);
    QVERIFY(csvFile.open(QIODevice::ReadOnly));
    // The CSV starts with its header line, and the file is handed to the desktop.
    QVERIFY(csvFile.readLine().startsWith("section,catalogueNo,name,unit,quantity,unitPrice,value"));
    QCOMPARE(QString::fromStdString(shell_->opened.back()), csv);
    answerNextOf<QFileDialog>([pdf](QFileDialog* dlg) { typeFileName(dlg, pdf); });
    trigger(kCmdInfoPdf);
    QFile pdfFile(pdf);
    QVERIFY(pdfFile.open(QIODevice::ReadOnly));
    // The PDF starts with its header, and the status bar names the file.
    QVERIFY(pdfFile.read(5) == "%PDF-");
    QVERIFY(frame_->statusMessage().endsWith(pdf));
    // No viewer for the file written: said as written, not as a failure.
    shell_->openSucceeds = false;
    // The desktop's opening is made to fail.
    const size_t before = messages_->shown.size();
    const QString again = home_.filePath("informacje2.pdf");
    answerNextOf<QFileDialog>([again](QFileDialog* dlg) { typeFileName(dlg, again); });
    trigger(kCmdInfoPdf);
    QCOMPARE(messages_->shown.size(), before + 1);
    const QString said = platform::toQString(messages_->shown.back().text);
    QVERIFY2(said.startsWith(QString::fromUtf8("Zapisano plik")) && said.contains(again), qPrintable(said));
    // One message says the file was written, without an error icon.
    QVERIFY(messages_->shown.back().icon != platform::MessageIcon::Error);
    shell_->openSucceeds = true;
  }

  void aLargePlanIsDrawnTheSameByTwoThreads() {
    CGraphicPlane plan;
    CMUndo history;
    CPartix& cat = testing_support::shippedCatalogue();
    // Blocks on a grid of 9 columns, 1200 by 900 apart, until 2500 objects; every third block also
    // gets terrain.
    for (int i = 0; plan.objects().size() < 2500; ++i) {
      const platform::Point origin{(i % 9) * 1200, (i / 9) * 900};
      if (i % 3 == 0) testing_support::addEveryTerrain(plan, origin);
      testing_support::addEveryObject(plan, cat, origin, i);
    }
    plan.showFlows = 1;
    for (double zoom : {0.25, 1.0}) {
      // One view per zoom, over the same plan and history.
      CProjWnd view(plan, history);
      view.resize(900, 700);
      view.show();
      view.applyZoom(zoom);
      view.setScrollOrigin({-100, -50});
      view.renderNow();
      // Converted to RGB32, so both images compare in one format.
      const QImage shared = view.backBuffer().convertToFormat(QImage::Format_RGB32);
      QImage alone(shared.size(), QImage::Format_RGB32);
      {
        QPainter p(&alone);
        platform::QPainterCanvas c(p);
        // The view's cull rectangle, dot size and minimum text size are set on the plan for one
        // direct paint and cleared afterwards.
        plan.cullRect = {0, 0, view.viewport()->width(), view.viewport()->height()};
        plan.dotPixels = zoom < CProjWnd::kOverviewZoom ? CProjWnd::kDotPixels : 0;
        plan.minTextPixels = CProjWnd::kMinTextPixels;
        paintPlan(plan, c, view.state());
        plan.cullRect = {};
        plan.dotPixels = plan.minTextPixels = 0;
      }
      // The view's render and the direct paint must agree pixel for pixel.
      QVERIFY2(shared == alone, qPrintable(QString("zoom %1").arg(zoom)));
    }
    // The plan's objects are released before it goes.
    plan.releaseAll();
  }

  // "Importuj plan DXF" with no project open: the file, the layers' dialog
  // (kinds guessed, one switched off, a preview), a new project of the
  // offered scale, one step of the history; the choice remembered for the
  // next drawing; a file that is no drawing leaves the plan as it was.
  void dxfSitePlanImportedAsOneStep() {
    const QString drawing = QString(VERDIMO_SOURCE_DIR) + "/tests/data/dxf/entities.dxf";
    answerNextOf<QFileDialog>([drawing](QFileDialog* dlg) { typeFileName(dlg, drawing); });
    answerNextOf<CDlgDxfImport>([](CDlgDxfImport* dlg) {
      QTableWidget* layers = dlg->layers();
      // The drawing has at least nine layers.
      QVERIFY(layers->rowCount() >= 9);
      int lawn = -1, labels = -1;
      for (int row = 0; row < layers->rowCount(); ++row) {
        if (layers->item(row, 0)->text() == "Trawnik") lawn = row;
        if (layers->item(row, 0)->text() == "Opisy") labels = row;
      }
      QVERIFY(lawn >= 0 && labels >= 0);
      // Column 3 holds each layer's kind, guessed from its name.
      auto* kind = qobject_cast<QComboBox*>(layers->cellWidget(lawn, 3));
      QVERIFY(kind);
      QCOMPARE(kind->currentText(), QString("Trawnik"));
      QVERIFY(!kind->accessibleName().isEmpty());
      // The texts' layer as plain lines: its texts still come.
      layers->item(labels, 0)->setCheckState(Qt::Unchecked);
      // The summary mentions "MESH 1", and the dialog offers scale 100.
      QVERIFY(dlg->summary()->text().contains("MESH 1"));
      QCOMPARE(dlg->scaleBox()->value(), 100);
      dlg->grab().save(artefactDir() + "/dxf_import_dialog.png");
      buttonNamed(dlg, "Importuj")->click();
    });
    trigger(kCmdImportDxf);
    QVERIFY(view());
    // With no project open, the import makes one at the offered scale.
    QCOMPARE(doc().scaleDenominator, 100.0f);
    const int imported = liveTerrain();
    QVERIFY(imported > 10);
    int texts = 0;
    for (const auto& o : doc().objects()) texts += !o->deleted && o->GetType() == kTypeText;
    // No text objects were imported.
    QCOMPARE(texts, 0);
    // The message is converted from the program's encoding.
    QVERIFY(QString::fromStdString(platform::cp1250ToUtf8(messages_->shown.back().text)).startsWith("Zaimportowano"));
    QVERIFY(QString::fromStdString(platform::cp1250ToUtf8(messages_->shown.back().text)).contains("MESH 1"));
    // One undo takes back the whole import, and redo brings it back.
    trigger(kCmdUndo);
    QCOMPARE(liveTerrain(), 0);
    trigger(kCmdRedo);
    QCOMPARE(liveTerrain(), imported);

    // Into the open project: the layer switched off stays off.
    answerNextOf<QFileDialog>([drawing](QFileDialog* dlg) { typeFileName(dlg, drawing); });
    answerNextOf<CDlgDxfImport>([](CDlgDxfImport* dlg) {
      // Into an open project no scale is asked.
      QVERIFY(!dlg->scaleBox());
      for (int row = 0; row < dlg->layers()->rowCount(); ++row)
        if (dlg->layers()->item(row, 0)->text() == "Opisy")
          QCOMPARE(dlg->layers()->item(row, 0)->checkState(), Qt::Unchecked);
      buttonNamed(dlg, "Importuj")->click();
    });
    trigger(kCmdImportDxf);
    // The second import doubles the terrain.
    QCOMPARE(liveTerrain(), 2 * imported);

    // Not a drawing: told, the plan as it was.
    const QString letter = home_.filePath("letter.dxf");
    QFile f(letter);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A text file named .dxf.
    f.write("Dear designer, this is no drawing.\n");
    f.close();
    messages_->shown.clear();
    answerNextOf<QFileDialog>([letter](QFileDialog* dlg) { typeFileName(dlg, letter); });
    trigger(kCmdImportDxf);
    QCOMPARE(messages_->shown.size(), size_t{1});
    QVERIFY(QString::fromStdString(platform::cp1250ToUtf8(messages_->shown[0].text)).contains("DXF"));
    // One message naming DXF, and the plan unchanged.
    QCOMPARE(liveTerrain(), 2 * imported);
  }

  // "Eksportuj DXF" and "Eksportuj SVG" of the sample: the files written
  // where the designer said, and told in the status bar.
  void planExportedAsDxfAndSvg() {
    openSample();
    const QString dxfFile = home_.filePath("plan.dxf"), svgFile = home_.filePath("plan.svg");
    answerNextOf<QFileDialog>([dxfFile](QFileDialog* dlg) { typeFileName(dlg, dxfFile); });
    trigger(kCmdExportDxf);
    QFile dxfOut(dxfFile);
    QVERIFY(dxfOut.open(QIODevice::ReadOnly));
    // The exported file contains "ZRASZACZE".
    QVERIFY(dxfOut.readAll().contains("ZRASZACZE"));
    QVERIFY(frame_->statusMessage().contains(dxfFile));
    // The coverage map is switched on before the SVG export.
    trigger(kCmdCoverageMap);
    answerNextOf<QFileDialog>([svgFile](QFileDialog* dlg) { typeFileName(dlg, svgFile); });
    trigger(kCmdExportSvg);
    QFile svgOut(svgFile);
    QVERIFY(svgOut.open(QIODevice::ReadOnly));
    const QByteArray svg = svgOut.readAll();
    QVERIFY(svg.contains("<svg"));
    QVERIFY(svg.contains(QString::fromUtf8("Opad").toUtf8()));  // the map's legend came with it
    QVERIFY(frame_->statusMessage().contains(svgFile));
  }

  // A picture with a world file sets the drawing scale itself, and says so.
  void aGeoreferencedPictureSetsTheScale() {
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(QColor(200, 220, 190));
    const QString image = home_.filePath("orto.png");
    QVERIFY(photo.save(image));
    QFile world(home_.filePath("orto.pgw"));
    QVERIFY(world.open(QIODevice::WriteOnly));
    // The world file gives 0.05 m per pixel.
    world.write("0.05\n0\n0\n-0.05\n7501234.025\n5789012.975\n");
    world.close();
    newProject("100");
    messages_->shown.clear();
    insertBackground(image, "100", false, {});
    // 0.05 m is 5 cm a pixel; at 28 pixels a centimetre of plan, one plan centimetre is 140 cm,
    // giving 1:140.
    QCOMPARE(doc().scaleDenominator, 140.0f);
    QVERIFY(doc().hasBackground);
    QVERIFY(!messages_->shown.empty());
    // The message mentions the georeference and 1:140.
    QVERIFY(QString::fromStdString(platform::cp1250ToUtf8(messages_->shown.back().text)).contains("georeferencji"));
    QVERIFY(QString::fromStdString(platform::cp1250ToUtf8(messages_->shown.back().text)).contains("1:140"));
  }

  // The texts of a window that do not fit their room: labels (not word
  // wrapped), buttons, check boxes and group boxes narrower than their own
  // text needs.
  static QStringList clippedTexts(QWidget* root) {
    QStringList out;
    // The widest line of a text as the widget's font sets it, accelerators
    // left out.
    const auto textWidth = [](QWidget* w, QString text) {
      // Removes an ampersand not followed by another, so "&Plik" measures as "Plik" and "&&" as
      // "&".
      text.remove(QRegularExpression("&(?!&)"));
      int widest = 0;
      for (const QString& line : text.split('\n')) widest = std::max(widest, w->fontMetrics().horizontalAdvance(line));
      return widest;
    };
    const auto report = [&out](QWidget* w, const QString& text, int need, int room) {
      // Reports the widget, its text, room and need whenever need exceeds room.
      if (need > room) out << QString("%1 \"%2\" (%3 < %4)").arg(w->metaObject()->className(), text).arg(room).arg(need);
    };
    for (QLabel* l : root->findChildren<QLabel*>()) {
      // Skipped: hidden or wrapping labels, pictures, empty and rich text.
      if (!l->isVisible() || l->wordWrap() || !l->pixmap().isNull() || l->text().isEmpty() || Qt::mightBeRichText(l->text()))
        continue;
      report(l, l->text(), textWidth(l, l->text()), l->contentsRect().width());
    }
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
      if (!b->isVisible() || b->text().isEmpty()) continue;
      // A check or radio button is compared by its size hint, with 1 pixel of slack.
      if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
        report(b, b->text(), b->sizeHint().width(), b->width() + 1);
      else
        report(b, b->text(), textWidth(b, b->text()) + (b->icon().isNull() ? 0 : b->iconSize().width()) + 4, b->width());
    }
    for (QGroupBox* g : root->findChildren<QGroupBox*>())
      if (g->isVisible() && !g->title().isEmpty()) report(g, g->title(), textWidth(g, g->title()) + 12, g->width());
    return out;
  }

  // Every dialog the menus open on the sample project, laid out in Polish
  // and in English: no text cut short; the English ones in English (their
  // titles differ from the Polish). Kept: the main window and two dialogs in
  // English.
  void everyDialogFitsItsTextsInBothLanguages() {
    // The commands whose windows are checked on the sample project.
    const int commands[] = {kCmdGrid,          kCmdAbout,         kCmdSystemParameters, kCmdCoverageAnalysis,
                            kCmdNetworkAnalysis, kCmdRoutePipes,   kCmdDesign,           kCmdClimate,
                            kCmdSchedule,      kCmdAutoZonesMenu, kCmdPreferences,      kCmdProperties,
                            kCmdMultiplier,    kCmdVat,           kCmdSets,             kCmdExtraElements,
                            kCmdSections};
    std::map<int, QString> polishTitles;
    for (const platform::Language language : {platform::Language::polish, platform::Language::english}) {
      const bool english = language == platform::Language::english;
      // The language is installed before the window is built, since the menus take their texts
      // when made.
      QVERIFY(platform::installLanguage(language));
      // A window of the language: the menus are made when it is.
      cleanup();
      // A new window in that language, with the sample open.
      init();
      openSample();
      if (english) {
        QCOMPARE(frame_->menuBar()->actions().front()->text(), QString("&File"));
        QApplication::processEvents();
        QVERIFY(frame_->grab().save(artefactDir() + "/main_window_en.png"));
      }
      for (int id : commands) {
        QString title;
        QStringList clipped;
        QSize size;
        const auto inspect = [&](QWidget* w) {
          // Natural size first, with layout settled.
          w->adjustSize();
          QApplication::processEvents();
          title = w->windowTitle();
          clipped = clippedTexts(w);
          size = w->size();
          // One decimal sign in the climate's fields and table: the language's.
          if (id == kCmdClimate) {
            // The other language's decimal sign must not appear in the climate dialog's numbers.
            const QChar other = english ? ',' : '.';
            QStringList numbers;
            for (auto* box : w->findChildren<QDoubleSpinBox*>()) numbers << box->cleanText();
            for (auto* table : w->findChildren<QTableWidget*>())
              for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                  if (table->item(r, c) && !table->item(r, c)->text().isEmpty() && table->item(r, c)->text()[0].isDigit())
                    numbers << table->item(r, c)->text();
            for (const QString& n : numbers) QVERIFY2(!n.contains(other), qPrintable(n));
          }
          if (english && (id == kCmdPreferences || id == kCmdClimate))
            w->grab().save(artefactDir() + QString("/dialog_%1_en.png").arg(id == kCmdPreferences ? "preferences" : "climate"));
          // Dialogs are rejected; other windows are closed.
          if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
          else w->close();
        };
        // The top-level windows before the command, to find any new modeless one.
        const QWidgetList before = QApplication::topLevelWidgets();
        answerNextDialog(inspect);
        messages_->shown.clear();
        frame_->runCommand(id);
        QApplication::processEvents();
        // A window that stays open beside the plan (not modal).
        for (QWidget* w : QApplication::topLevelWidgets())
          if (title.isEmpty() && w->isVisible() && w != frame_.get() && !before.contains(w) && qobject_cast<QDialog*>(w))
            inspect(w);
        // A command that only said something leaves its answer unused.
        dropPendingAnswers();
        // A modeless window was inspected by the loop above. inspect refers to this iteration's
        // locals, so its unused answer was dropped; each command must have shown a window or a
        // message.
        QVERIFY2(!title.isEmpty() || !messages_->shown.empty(), qPrintable(QString("command %1 opened nothing").arg(id)));
        QVERIFY2(clipped.isEmpty(), qPrintable(QString("command %1 (%2): %3").arg(id).arg(title, clipped.join("; "))));
        // On a 1366 x 768 screen, with room for the title bar and a panel.
        QVERIFY2(size.width() <= 1366 && size.height() <= 700,
                 qPrintable(QString("command %1 (%2): %3 x %4").arg(id).arg(title).arg(size.width()).arg(size.height())));
        // Only commands that showed a window get title checks.
        if (title.isEmpty()) continue;
        if (!english) polishTitles[id] = title;
        // The dialogs named in the same words in both languages are the
        // language's own ("Język / Language") or a product's name.
        else if (id != kCmdAbout)
          QVERIFY2(title != polishTitles[id], qPrintable(QString("command %1 still Polish: %2").arg(id).arg(title)));
      }
      // The sample is not saved between languages.
      if (view()) view()->modified = false;
    }
    // Polish is restored and a new window built for the tests that follow.
    QVERIFY(platform::installLanguage(platform::Language::polish));
    cleanup();
    init();
  }

  // The main scenario in English: a new project (its scale asked in
  // English), a lawn, heads laid out through the dialog and undone, the
  // print preview with its toolbar, the DXF import's layers; every window
  // in English with no text cut short.
  void theMainScenarioInEnglish() {
    // English from the start, with a new window.
    QVERIFY(platform::installLanguage(platform::Language::english));
    cleanup();
    init();
    answerNextDialog([](QWidget* w) {
      auto* dlg = qobject_cast<CDlgProjScale*>(w);
      QVERIFY(dlg);
      // The scale dialog asks in English and fits its texts.
      QVERIFY(dlg->windowTitle() != QString::fromUtf8("Podaj skalę rysunku"));
      QVERIFY(clippedTexts(dlg).isEmpty());
      dlg->edit()->setText("100");
      dlg->accept();
    });
    trigger(kCmdNew);
    QVERIFY(view());
    CPrimitive* area = lawnAt(2, 2, 26, 18);
    const size_t before = doc().objects().size();
    answerNextOf<CDlgLayout>([](CDlgLayout* dlg) {
      QCOMPARE(dlg->windowTitle(), QString("Lay out sprinklers"));
      dlg->pressure()->setText("3,5");
      buttonNamed(dlg, "Preview")->click();
      QVERIFY2(dlg->result().ok, qPrintable(dlg->figures()->text()));
      QVERIFY(dlg->figures()->text().contains("CU"));
      const QStringList clipped = clippedTexts(dlg);
      QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
      buttonNamed(dlg, "Apply")->click();
    });
    emit view()->layoutRequested(area);
    // More than four heads are placed, and undo hides them all.
    QVERIFY(doc().objects().size() > before + 4);
    trigger(kCmdUndo);
    for (size_t i = before; i < doc().objects().size(); ++i) QVERIFY(doc().objects()[i]->deleted);

    trigger(kCmdPrintPreview);
    auto* preview = frame_->findChild<CPrintViewFrame*>();
    QVERIFY(preview && preview->isVisible());
    QApplication::processEvents();
    // The preview's legend button is not in Polish.
    QVERIFY(preview->tool()->legend->text() != QString("Legenda"));
    const QStringList clipped = clippedTexts(preview);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
    preview->close();

    const QString drawing = QString(VERDIMO_SOURCE_DIR) + "/tests/data/dxf/entities.dxf";
    answerNextOf<QFileDialog>([drawing](QFileDialog* dlg) { typeFileName(dlg, drawing); });
    answerNextOf<CDlgDxfImport>([](CDlgDxfImport* dlg) {
      QVERIFY(dlg->windowTitle().startsWith("Import DXF"));
      const QStringList clipped = clippedTexts(dlg);
      QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
      // The import dialog is rejected after checking.
      dlg->reject();
    });
    trigger(kCmdImportDxf);
    // Cleared, so closing asks nothing.
    view()->modified = false;
    QVERIFY(platform::installLanguage(platform::Language::polish));
    cleanup();
    init();
  }

  void screenshotOfTheSampleProject() {
    QVERIFY(frame_->openProjectFile(QString(VERDIMO_PROGRAM_DIR) + "/Projekty/Ogrod_przykladowy.prj"));
    QApplication::processEvents();
    QDir().mkpath(artefactDir());
    // A screenshot of the sample project is saved under the artefact folder.
    QVERIFY(frame_->grab().save(artefactDir() + "/main_window.png"));
  }
};

// Creates the application and runs every test slot in order.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
