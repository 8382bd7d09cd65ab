/*
 * Builds the plan window's main options toolbar and a separate bar for the irrigation analysis,
 * and turns their clicks into changes on the current plan view or into signals for the frame.
 * Every control gets an object name made from its numeric id, and button() and checkBox() find
 * controls by that name, first in this bar and then in the second bar. Toggles of checkable
 * controls all go through switched(), which changes the view only while a view exists and a
 * project is open, except for ortho, the object-list box, the rain map and the pressure map. The
 * zoom list, the edit filter and the rain-map section list keep their own state and push it to the
 * view through applyZoom(), setEditFilter and applyCoverage().
 */
#include "app/options_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

#include "editing/ui/plan_view.h"
#include "sections/section_list.h"
#include "settings/app_state.h"
#include "widgets/gui_pictures.h"

// Zoom steps in percent, in the order the zoom list shows them and zoomIn() and zoomOut() walk
// them; index 3 is 100%, the list's start and reset value.
const int CMainToolBar::kZoomPercent[14] = {10, 25, 50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1500};

namespace {

// Object name of a control by its id, e.g. 1028 gives "ctl1028"; button() and checkBox() look
// controls up by it.
QString idName(int id) { return QString("ctl%1").arg(id); }

// A list that is filled just before it opens.
class RefreshedCombo : public QComboBox {
 public:
  // Keeps the refill function, which runs on every opening of the list, not when the list is
  // built.
  RefreshedCombo(std::function<void()> refresh, QWidget* parent) : QComboBox(parent), refresh_(std::move(refresh)) {}
  void showPopup() override {
    // Refills first so the popup shows the current entries rather than those of the last opening.
    refresh_();
    QComboBox::showPopup();
  }

 private:
  std::function<void()> refresh_;
};

}  // namespace

CMainToolBar::CMainToolBar(std::function<CProjWnd*()> view, QWidget* parent)
    : QToolBar(tr("Opcje"), parent), view_(std::move(view)) {
  setObjectName("optionsBar");
  setAccessibleName(tr("Opcje"));
  setMovable(false);
  setIconSize({32, 32});

  // Checkable buttons (grid, snap, ortho) report their toggles to switched(); the plain ones get
  // their click handlers at the end of the constructor.
  addPictureButton(1009, "foldernew", tr("Nowy projekt"), false);
  addPictureButton(1001, "folder", tr("Otwórz projekt"), false);
  addPictureButton(1011, "foldersave", tr("Zapisz projekt"), false);
  addPictureButton(1012, "print", tr("Drukuj/Opcje drukowania"), false);
  addPictureButton(1006, "pprev", tr("Podgląd wydruku"), false);
  addSeparator();
  addPictureButton(1005, "grid", tr("Włącz/Wyłącz siatkę"), true);
  addPictureButton(1002, "grid2", tr("Włącz/Wyłącz przyciąganie do siatki"), true);
  addPictureButton(1003, "ortho", tr("Włącz/Wyłącz ORTO"), true);
  addSeparator();
  addPictureButton(1007, "loopa_plus", tr("Powiększ widok"), false);
  addPictureButton(1008, "loopa_minus", tr("Pomniejsz widok"), false);

  auto* zoomLabel = new QLabel(tr("Zoom:"), this);
  zoomLabel->setContentsMargins(6, 0, 4, 0);
  addWidget(zoomLabel);
  zoom_ = new QComboBox(this);
  zoom_->setObjectName(idName(1028));
  zoom_->setToolTip(tr("Powiększenie"));
  // A list is named by the label before it; its tooltip describes it.
  zoom_->setAccessibleName(tr("Zoom:"));
  zoom_->setAccessibleDescription(tr("Powiększenie"));
  for (int p : kZoomPercent) zoom_->addItem(QString("%1%").arg(p), p);
  // Index 3 holds 100, so the view starts at 100%.
  zoom_->setCurrentIndex(3);
  zoom_->setFocusPolicy(Qt::TabFocus);
  zoomLabel->setBuddy(zoom_);
  addWidget(zoom_);
  // activated fires only on the user's choice, so setting the index in code does not apply it;
  // zoomIn(), zoomOut() and resetZoom() call applyZoom() themselves.
  connect(zoom_, &QComboBox::activated, this, [this] { applyZoom(); });

  auto* filterLabel = new QLabel(tr("Edytuj"), this);
  filterLabel->setContentsMargins(10, 0, 4, 0);
  addWidget(filterLabel);
  filter_ = new QComboBox(this);
  filter_->setObjectName(idName(1041));
  filter_->setToolTip(tr("Selektywna edycja"));
  filter_->setAccessibleName(tr("Edytuj"));
  filter_->setAccessibleDescription(tr("Selektywna edycja"));
  filter_->addItems({tr("Wszystko"), tr("Teren"), tr("System")});
  filter_->setFocusPolicy(Qt::TabFocus);
  filterLabel->setBuddy(filter_);
  addWidget(filter_);
  // The entry's index, 0 to 2, goes to the view as its edit filter; unlike the zoom list, changes
  // made in code fire this too.
  connect(filter_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (CProjWnd* v = view_()) v->setEditFilter(i);
  });
  addSeparator();

  addCheck(1025, tr("Wybierz z listy"), tr("Wybór obiektu z listy"));
  addCheck(1055, tr("Ukryj tło"), tr("Ukryj/Pokaż bitmapę"));
  addCheck(1021, tr("Wypełnienie"), tr("Włącz/Wyłącz wypełnienia"));
  addCheck(1020, tr("Punkty  kontrolne"), tr("Włącz/Wyłącz punkty kontrolne"));
  addCheck(1022, tr("Zasięgi"), tr("Włącz/Wyłącz zasięgi"));
  addCheck(1023, tr("Opisy"), tr("Włącz/Wyłącz opisy"));
  addCheck(1024, tr("Wydatki"), tr("Włącz/Wyłącz wydatki"));
  addSeparator();
  addCheck(1060, tr("Opad"), tr("Włącz/Wyłącz mapę opadu (mm/h) na terenie do nawadniania (Ctrl+M)"));
  // The section list is rebuilt each time it opens, keeping the chosen section while that section
  // still exists.
  coverageSection_ = new RefreshedCombo([this] { refreshCoverageSections(); }, this);
  coverageSection_->setObjectName("coverageSection");
  coverageSection_->setToolTip(tr("Sekcja, której opad pokazuje mapa"));
  coverageSection_->setAccessibleName(tr("Sekcja opadu"));
  coverageSection_->setFocusPolicy(Qt::TabFocus);
  coverageSection_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // Data -1 is the all-sections entry, which coverageSection() returns as -1.
  coverageSection_->addItem(tr("Wszystkie sekcje"), -1);
  addWidget(coverageSection_);
  connect(coverageSection_, &QComboBox::activated, this, [this] { applyCoverage(); });
  // The analysis itself on a bar of its own, which the frame places beside
  // the drawing tools (the options bar is full on a laptop's screen).
  coverageBar_ = new QToolBar(tr("Analiza nawadniania"), parent);
  // Parented to the window, not to this bar, so findChild on this bar does not reach its controls;
  // button() and checkBox() search it second.
  coverageBar_->setObjectName("coverageBar");
  coverageBar_->setAccessibleName(tr("Analiza nawadniania"));
  coverageBar_->setMovable(false);
  auto* analysis = new QToolButton(coverageBar_);
  analysis->setObjectName(idName(1061));
  analysis->setText(tr("Analiza nawadniania"));
  analysis->setToolTip(tr("Analiza nawadniania: opad, równomierność i czasy pracy sekcji (Ctrl+R)"));
  analysis->setAccessibleName(tr("Analiza nawadniania"));
  analysis->setAutoRaise(true);
  coverageBar_->addWidget(analysis);
  // Buttons without state only emit a command id for the frame to handle.
  connect(analysis, &QToolButton::clicked, this, [this] { emit command(33011); });
  // The pipe network beside it: its map over the plan and its window.
  coverageBar_->addSeparator();
  auto* pressure = new QCheckBox(tr("Ciśnienie"), coverageBar_);
  pressure->setObjectName(idName(1062));
  pressure->setToolTip(tr("Włącz/Wyłącz mapę ciśnienia: prędkość wody w rurach i ciśnienie głowic (Ctrl+Shift+M)"));
  pressure->setAccessibleName(tr("Ciśnienie"));
  pressure->setFocusPolicy(Qt::TabFocus);
  coverageBar_->addWidget(pressure);
  // The pressure box sits on the second bar but still goes through switched().
  connect(pressure, &QCheckBox::toggled, this, [this](bool on) { switched(1062, on); });
  auto* network = new QToolButton(coverageBar_);
  network->setObjectName(idName(1063));
  network->setText(tr("Analiza sieci"));
  network->setToolTip(tr("Analiza hydrauliczna sieci: ciśnienie głowic, przepływ i prędkość w rurach, dobór średnic (Ctrl+H)"));
  network->setAccessibleName(tr("Analiza hydrauliczna sieci"));
  network->setAutoRaise(true);
  coverageBar_->addWidget(network);
  connect(network, &QToolButton::clicked, this, [this] { emit command(33012); });

  // Connected only after every button exists, since button() finds them by name.
  connect(button(1009), &QToolButton::clicked, this, [this] { emit command(32771); });
  connect(button(1001), &QToolButton::clicked, this, [this] { emit command(32772); });
  connect(button(1011), &QToolButton::clicked, this, [this] { emit command(32773); });
  connect(button(1012), &QToolButton::clicked, this, [this] { emit command(32829); });
  connect(button(1006), &QToolButton::clicked, this, [this] { emit command(32828); });
  connect(button(1007), &QToolButton::clicked, this, [this] { zoomIn(); });
  connect(button(1008), &QToolButton::clicked, this, [this] { zoomOut(); });
  // Sets the default states; because the toggled signals are already connected, each state that
  // changes here also passes through switched().
  resetToolbar();
}

// The icon is composed from the picture and its mask file (name plus "_m.bmp") over the button
// colour; if no image results, the tooltip text is shown on the button instead.
QToolButton* CMainToolBar::addPictureButton(int id, const QString& picture, const QString& tip, bool checkable) {
  auto* b = new QToolButton(this);
  b->setObjectName(idName(id));
  b->setToolTip(tip);
  b->setAccessibleName(tip);
  b->setCheckable(checkable);
  b->setAutoRaise(true);
  const QImage composed = loadComposedPicture(picture + ".bmp", picture + "_m.bmp", palette().button().color());
  if (composed.isNull())
    b->setText(tip);
  else
    b->setIcon(buttonIcon(composed));
  addWidget(b);
  // Only checkable buttons are tied to switched(); plain ones are connected by the caller.
  if (checkable) connect(b, &QToolButton::toggled, this, [this, id](bool on) { switched(id, on); });
  return b;
}

QCheckBox* CMainToolBar::addCheck(int id, const QString& text, const QString& tip) {
  // The caption is shown with its spaces evened out; assistive technology
  // gets it as it is.
  auto* c = new QCheckBox(text.simplified(), this);
  c->setObjectName(idName(id));
  // A click leaves the keyboard with the plan; Tab still reaches the box.
  c->setFocusPolicy(Qt::TabFocus);
  c->setToolTip(tip);
  // E.g. "Punkty  kontrolne" is shown with one space but read out as given, with two.
  c->setAccessibleName(text);
  c->setAccessibleDescription(tip);
  addWidget(c);
  connect(c, &QCheckBox::toggled, this, [this, id](bool on) { switched(id, on); });
  return c;
}

// Searches this bar, then the analysis bar; coverageBar_ must already exist when this is called.
QToolButton* CMainToolBar::button(int id) const {
  QToolButton* b = findChild<QToolButton*>(idName(id));
  return b ? b : coverageBar_->findChild<QToolButton*>(idName(id));
}
QCheckBox* CMainToolBar::checkBox(int id) const {
  QCheckBox* c = findChild<QCheckBox*>(idName(id));
  return c ? c : coverageBar_->findChild<QCheckBox*>(idName(id));
}

void CMainToolBar::switched(int id, bool on) {
  // Ortho is stored before any view or project check, so it follows the button even with no
  // project open.
  if (id == 1003) app().orthoOn = on;
  if (id == 1025) {
    // The box acts as a push button: it never stays checked.
    if (!on) return;
    QCheckBox* box = checkBox(1025);
    // Blocked so that unchecking does not come back here with on false.
    QSignalBlocker block(box);
    box->setChecked(false);
    // The object list is requested only with a view and an open project.
    if (view_() && app().projectOpen) emit objectListRequested();
    return;
  }
  if (id == 1060) {
    // The menu item follows the box, with a project or without.
    applyCoverage();
    emit coverageSwitched(on);
    return;
  }
  if (id == 1062) {
    if (CProjWnd* v = view_(); v && app().projectOpen) v->setNetworkShown(on);
    emit networkSwitched(on);
    return;
  }
  CProjWnd* v = view_();
  // The remaining switches change the plan only with a view and an open project; otherwise the
  // state stays on the control alone.
  if (!v || !app().projectOpen) return;
  CGraphicPlane& doc = v->document();
  switch (id) {
    case 1005: v->setGridShown(on); break;
    // Snapping changes nothing drawn, so it returns without a redraw.
    case 1002: v->setSnapToGrid(on); return;
    case 1003: break;
    case 1055: v->setHideBackground(on); break;
    case 1021:
      // The document keeps the opposite flag: a checked box means noFill is false.
      doc.noFill = !on;
      break;
    case 1020: doc.showGrips = on; break;
    case 1022: doc.showCoverage = on; break;
    case 1023: doc.showLabels = on; break;
    case 1024: doc.showFlows = on; break;
    default: break;
  }
  v->refresh();
}

// -1 for all sections, otherwise the zero-based section index.
int CMainToolBar::coverageSection() const { return coverageSection_->currentData().toInt(); }

void CMainToolBar::refreshCoverageSections() {
  // The choice is carried over by its data, not its position: with data 4 ("Sekcja 5") chosen and
  // only three sections left, findData gives -1 and the list falls back to all sections.
  const int chosen = coverageSection();
  // Blocked so that clearing and refilling emit no index changes.
  QSignalBlocker block(coverageSection_);
  coverageSection_->clear();
  coverageSection_->addItem(tr("Wszystkie sekcje"), -1);
  // Without an open project only the all-sections entry remains.
  if (app().projectOpen)
    for (int i = 0; i < sectionList().count(); ++i) coverageSection_->addItem(tr("Sekcja %1").arg(i + 1), i);
  const int at = coverageSection_->findData(chosen);
  coverageSection_->setCurrentIndex(at < 0 ? 0 : at);
}

void CMainToolBar::applyCoverage() {
  QCheckBox* box = checkBox(1060);
  // The section list can be used only while the rain map is on.
  coverageSection_->setEnabled(box->isChecked());
  if (CProjWnd* v = view_(); v && app().projectOpen) v->setCoverageShown(box->isChecked(), coverageSection());
}

// If the box is already on, the new section is applied directly; otherwise checking the box runs
// switched(1060), which applies it and emits coverageSwitched.
void CMainToolBar::showCoverage(int section) {
  refreshCoverageSections();
  const int at = coverageSection_->findData(section);
  coverageSection_->setCurrentIndex(at < 0 ? 0 : at);
  QCheckBox* box = checkBox(1060);
  if (box->isChecked())
    applyCoverage();
  else
    box->setChecked(true);
}

void CMainToolBar::resetToolbar() {
  // Grid on, snap and ortho off; below, fill, grips, coverage and labels on, and background
  // hiding, flows, rain map and pressure map off.
  const std::pair<int, bool> buttons[] = {{1005, true}, {1002, false}, {1003, false}};
  for (auto [id, on] : buttons) button(id)->setChecked(on);
  const std::pair<int, bool> checks[] = {{1055, false}, {1020, true}, {1021, true}, {1022, true},
                                         {1023, true},  {1024, false}, {1060, false}, {1062, false}};
  for (auto [id, on] : checks) checkBox(id)->setChecked(on);
  refreshCoverageSections();
  coverageSection_->setCurrentIndex(0);
  coverageSection_->setEnabled(false);
  // Set directly as well, since unchecking an ortho button that is already unchecked emits no
  // toggle.
  app().orthoOn = 0;
}

// Back to 100%; the origin is reset whenever a view exists, even when applyZoom() stops for lack
// of a project.
void CMainToolBar::resetZoom() {
  zoom_->setCurrentIndex(3);
  applyZoom();
  if (CProjWnd* v = view_()) v->resetOrigin();
}

void CMainToolBar::zoomIn() {
  CProjWnd* v = view_();
  // Without a view, without an open project or while the document's tool is 90, the list index
  // stays unchanged.
  if (!v || !app().projectOpen || v->document().tool == 90) return;
  // Stops at the last step, 1500%.
  if (zoom_->currentIndex() >= zoom_->count() - 1) return;
  zoom_->setCurrentIndex(zoom_->currentIndex() + 1);
  applyZoom();
}

void CMainToolBar::zoomOut() {
  CProjWnd* v = view_();
  if (!v || !app().projectOpen || v->document().tool == 90) return;
  // Stops at the first step, 10%.
  if (zoom_->currentIndex() <= 0) return;
  zoom_->setCurrentIndex(zoom_->currentIndex() - 1);
  applyZoom();
}

void CMainToolBar::applyZoom() {
  CProjWnd* v = view_();
  if (!v || !app().projectOpen || v->document().tool == 90) return;
  // Percent to factor, computed in float: 200 gives 2.0, 10 gives 0.1.
  const double z = static_cast<float>(zoom_->currentData().toInt() * 0.01f);
  v->applyZoom(z);
}

// Blocked so that setting the button from outside does not run switched(); app().orthoOn is left
// to the caller.
void CMainToolBar::setOrthoButton(bool on) {
  QSignalBlocker block(button(1003));
  button(1003)->setChecked(on);
}

void CMainToolBar::setGridButton(bool on) {
  // Blocked so that showing the grid state does not call back into the view through switched().
  QSignalBlocker block(button(1005));
  button(1005)->setChecked(on);
}

bool CMainToolBar::isSnapChecked() const { return button(1002)->isChecked(); }

// The view gets filter 0 directly as well, since choosing index 0 when it is already current emits
// no currentIndexChanged.
void CMainToolBar::selectAllFilter() {
  filter_->setCurrentIndex(0);
  if (CProjWnd* v = view_()) v->setEditFilter(0);
}
